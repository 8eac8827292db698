// The yardstick for start-up: a bare Qt Widgets main window of about the suite's size.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    window.setCentralWidget(new QLabel("Hello"));
    window.statusBar()->showMessage("Ready");
    window.resize(620, 460);
    window.show();
    return app.exec();
}
