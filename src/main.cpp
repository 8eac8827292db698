// Program start: the application, every window once in a fixed order, then the event loop.
#include "blackjack/bjack.h"
#include "cards/deuces.h"
#include "cards/jokers.h"
#include "cards/stud.h"
#include "keno/kenof2.h"
#include "platform/messages.h"
#include "scratch/scratch.h"
#include "shell/aboutreg.h"
#include "shell/broll.h"
#include "shell/menu.h"
#include "shell/mysound.h"
#include "shell/stats.h"
#include "slots/slot.h"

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

    // The main window first: its creation loads the ledger, which the others show.
    mainform = new Tmainform;
    jokersform = new Tjokersform(mainform);
    deucesform = new Tdeucesform(mainform);
    studform = new Tstudform(mainform);
    soundform = new Tsoundform(mainform);
    bjackform = new Tbjackform(mainform);
    scratchform = new Tscratchform(mainform);
    brollform = new Tbrollform(mainform);
    aboutregform = new Taboutregform(mainform);
    kenoform = new Tkenoform(mainform);
    slotform = new Tslotform(mainform);
    statsform = new Tstatsform(mainform);

    mainform->setGameWindow(GameId::Keno, kenoform);
    mainform->setGameWindow(GameId::BlackJack, bjackform);
    mainform->setGameWindow(GameId::JacksOrBetter, studform);
    mainform->setGameWindow(GameId::JokersWild, jokersform);
    mainform->setGameWindow(GameId::DeucesWild, deucesform);
    mainform->setGameWindow(GameId::Slots, slotform);
    mainform->setGameWindow(GameId::ScratchCard, scratchform);

    mainform->show();
    const int status = app.exec();
    delete mainform;
    return status;
}
