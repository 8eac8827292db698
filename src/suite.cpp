// The whole suite's windows: made once, in the program's fixed order, and registered.
#include "suite.h"

#include "blackjack/blackjackwindow.h"
#include "keno/kenowindow.h"
#include "platform/widgets/soundform.h"
#include "scratch/scratchwindow.h"
#include "shell/aboutdialog.h"
#include "shell/creditsdialog.h"
#include "shell/mainwindow.h"
#include "shell/statsdialog.h"
#include "slots/slotswindow.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

namespace velmora {

void createSuiteWindows() {
    createMainWindow();
    createOtherWindows();
}

void createMainWindow() {
    mainform = new Tmainform;
}

void createOtherWindows() {
    // Each window is given mainform as its parent, so createMainWindow must have run first. The
    // parent link is what lets destroySuiteWindows delete a single object, and the registrations
    // below are calls on mainform itself.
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

    // Only the seven game windows are registered here, each under its own GameId. The sound,
    // bankroll, about and statistics windows are made above but get no entry.
    mainform->setGameWindow(GameId::Keno, kenoform);
    mainform->setGameWindow(GameId::BlackJack, bjackform);
    mainform->setGameWindow(GameId::JacksOrBetter, studform);
    mainform->setGameWindow(GameId::JokersWild, jokersform);
    mainform->setGameWindow(GameId::DeucesWild, deucesform);
    mainform->setGameWindow(GameId::Slots, slotform);
    mainform->setGameWindow(GameId::ScratchCard, scratchform);
}

void destroySuiteWindows() {
    delete mainform; // the others are its children
    // Deleting the parent frees the children but leaves these globals pointing at freed memory, so
    // each one is cleared by hand. A window added to createOtherWindows needs its line here too. A
    // second call does nothing, because delete accepts a null pointer.
    mainform = nullptr;
    jokersform = nullptr;
    deucesform = nullptr;
    studform = nullptr;
    soundform = nullptr;
    bjackform = nullptr;
    scratchform = nullptr;
    brollform = nullptr;
    aboutregform = nullptr;
    kenoform = nullptr;
    slotform = nullptr;
    statsform = nullptr;
}

} // namespace velmora
