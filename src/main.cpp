// Program start: the application, every window once, then the event loop.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora Casino");
    return 0;
}
