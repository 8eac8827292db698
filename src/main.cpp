// Program start: the application, the lock on the player's file, the main window (the others
// are made on first need, each once, in a fixed order), then the event loop; and the end of the
// session, however it comes.
#include "core/records/configfile.h"
#include "platform/art/windowicon.h"
#include "platform/storage/historynotice.h"
#include "platform/storage/ledgersave.h"
#include "platform/storage/roundhistory.h"
#include "platform/system/quitsignals.h"
#include "platform/system/singleinstance.h"
#include "platform/system/translation.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/noticebox.h"
#include "platform/widgets/suitestyle.h"
#include "shell/displaychoices.h"
#include "shell/mainwindow.h"
#include "suite.h"

#include <QApplication>
#include <QSessionManager>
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
    // The desktop's language, before any text is made; English loads no catalogue.
    installTranslation(desktopLanguage());
    // The desktop's style, with the icons no first frame shows read only when drawn.
    installSuiteStyle();
    QApplication::setApplicationName("Velmora Casino");
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    QApplication::setWindowIcon(applicationIcon());

    // One ledger per player file: a second start on the same file wakes the running suite and
    // leaves before it reads anything.
    locateConfigFile();
    ensureConfigFolder();
    const std::string target = configTarget();
    SingleInstance guard(QString::fromStdString(target.empty() ? configPath() : target));
    switch (guard.claim()) {
    case SingleInstance::Claim::AlreadyRunning:
        guard.wakeOwner();
        return 0;
    case SingleInstance::Claim::Owner:
        removeSaveLeftovers(); // no other copy can be saving now
        break;
    case SingleInstance::Claim::Unlocked:
        break;
    }

    installInfoBox();
    // The round history's notices in a box that leaves the keys to the game.
    setHistoryNoticeSink(historyNoticeBox);
    // The player's size and deck choices, before the first window is laid out.
    loadPreferences();
    // The main window goes up on its own; the others are made, once and in their fixed order,
    // when one of its buttons or menu items first needs one. A session that only looks at the
    // balance never pays for eleven windows.
    createMainWindow();
    mainform->setWindowMaker([] {
        createOtherWindows();
        historyNeeded();
    });
    QObject::connect(&guard, &SingleInstance::wakeRequested, mainform, &Tmainform::bringToFront);

    // A logout, a closed terminal or Ctrl+C ends the session as Game > Quit does.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, mainform, &Tmainform::requestQuit);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, mainform,
                     [](QSessionManager&) { mainform->requestQuit(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, mainform, &Tmainform::endSession);

    // From here on the ledger is saved as rounds end, not only at the close.
    startLedgerSaves([] { return mainform->ledgerText(); });
    mainform->show();
    // The round history opens when a window that records or shows rounds is first made.
    openHistoryOnFirstNeed();
    const int status = app.exec();
    const bool saved = mainform->lastSaveOk();
    closeHistory(); // after the last round the session's end finished
    destroySuiteWindows();
    return status != 0 ? status : saved ? 0 : 1;
}
