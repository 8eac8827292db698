// Program start: the application, the main window, the other windows once it is drawn (each
// once, in a fixed order), then the event loop.
#include "platform/firstpaint.h"
#include "platform/messages.h"
#include "shell/menu.h"
#include "suite.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Without any display Qt would abort with a long message; say plainly what to do instead.
bool displayAvailable(int argc, char** argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    if (!displayAvailable(argc, argv)) {
        std::fprintf(stderr, "velmora-casino: no display found (DISPLAY is not set); to run "
                             "without a screen use: xvfb-run -a velmora-casino\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora Casino");
    installInfoBox();
    // The main window goes up on its own; the others are made once it has been drawn, or
    // sooner if one of its buttons or menu items asks for one.
    createMainWindow();
    mainform->setWindowMaker(createOtherWindows);
    afterFirstPaint(mainform, [] { mainform->makeWindows(); });
    mainform->show();
    const int status = app.exec();
    destroySuiteWindows();
    return status;
}
