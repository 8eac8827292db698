// The main window: layout, menu, status bar, the game buttons and the end of the program.
#include "shell/mainwindow.h"

#include "casinoblackjack/casinoblackjackwindow.h"
#include "core/records/configfile.h"
#include "core/records/showinfo.h"
#include "core/text/text.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/ledgersave.h"
#include "platform/storage/preferencesfile.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/frontwindow.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/palette.h"
#include "shell/aboutdialog.h"
#include "shell/bankrollpage.h"
#include "shell/casinochartpage.h"
#include "shell/creditsdialog.h"
#include "shell/displaychoices.h"
#include "shell/help.h"
#include "shell/historywindow.h"
#include "shell/oddswindow.h"
#include "shell/statsdialog.h"
#include "trainer/trainerwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <cstdint>
#include <map>
#include <utility>

namespace velmora {

Tmainform* mainform = nullptr;

namespace {

using namespace palette;

// The layout is drawn for 96 pixels per inch on a client area of 564 x 380.
constexpr int DesignPpi = 96;
constexpr int ClientWidth = 564;
constexpr int ClientHeight = 380;
// A main window narrower than this on a screen wider than 700 pixels grows by a tenth.
constexpr int ScaleUpBelow = 590;
constexpr double ScaleUpFactor = 110.0 / 100.0;

constexpr int ButtonWidth = 236;
constexpr int ButtonHeight = 42;
constexpr int ButtonGap = 8;
constexpr int Margin = 14;

// The letters of the whole suite: DejaVu ships with every machine we build on, so the
// layout's text fits the same everywhere.
} // namespace

Tmainform::Tmainform(QWidget* parent)
    : QMainWindow(parent),
      scale_(LayoutScale::forWindow(DesignPpi, ClientWidth, ScaleUpBelow, ScaleUpFactor)) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Velmora Casino"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(scale_(ClientWidth), scale_(ClientHeight));
    setCentralWidget(client);
    buildClientArea(client);
    buildMenu();
    buildStatusBar();
    // The window is exactly its client area plus the menu and status bars, and stays so.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &Tmainform::Timer2Timer);
    Timer2->start();

    FormCreate();
}

Tmainform::~Tmainform() = default;

void Tmainform::buildClientArea(QWidget* client) {
    Image1 = new BackgroundLabel(client, QStringLiteral("Image1"), QStringLiteral("palmbeach"),
                                 QColor(0x3d, 0x8f, 0xc4));
    Image1->setGeometry(client->rect());

    Label3D1 = new Label3D(client, QStringLiteral("Label3D1"));
    Label3D1->setText(QStringLiteral("VELMORA CASINO"));
    Label3D1->setColor(Green);
    Label3D1->setTransparent(true);
    Label3D1->setFont(scale_.font(suiteFont(), 25, true, true));
    Label3D1->setGeometry(scale_.rect(Margin - 4, 8, 286, 40));

    const QFont captionFont = scale_.font(suiteFont(), 25, true, true);
    const int x = ClientWidth - Margin - ButtonWidth;
    const int top = (ClientHeight - 7 * ButtonHeight - 6 * ButtonGap) / 2;
    struct Entry {
        Button3D** button;
        const char* name;
        void (Tmainform::*handler)();
    };
    const Entry entries[GameCount] = {
        {&Button3D1, "Button3D1", &Tmainform::Button1Click},
        {&Button3D2, "Button3D2", &Tmainform::BitBtn3Click},
        {&Button3D3, "Button3D3", &Tmainform::BitBtn4Click},
        {&Button3D4, "Button3D4", &Tmainform::BitBtn5Click},
        {&Button3D5, "Button3D5", &Tmainform::BitBtn6Click},
        {&Button3D6, "Button3D6", &Tmainform::BitBtn1Click},
        {&Button3D7, "Button3D7", &Tmainform::BitBtn7Click},
    };
    for (int i = 0; i < GameCount; ++i) {
        auto* button = new Button3D(QString::fromStdString(nameText(gameDisplayName(AllGames[i]))),
                                    client, QString::fromLatin1(entries[i].name));
        button->setFont(captionFont);
        button->setTextColor(Green);
        button->setGeometry(
            scale_.rect(x, top + i * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight));
        connect(button, &Button3D::clicked, this, entries[i].handler);
        *entries[i].button = button;
        button->setToolTip(tr("Play %1 (F%2)").arg(button->text()).arg(i + 1));
    }
}

void Tmainform::buildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = MainMenu1->addMenu(tr("&Game"));
    File1->setObjectName(QStringLiteral("File1"));
    New1 = File1->addAction(tr("&New"));
    New1->setObjectName(QStringLiteral("New1"));
    New1->setStatusTip(tr("Start a new game"));
    connect(New1, &QAction::triggered, this, &Tmainform::New1Click);
    Practice1 = File1->addAction(tr("&Practice"));
    Practice1->setObjectName(QStringLiteral("Practice1"));
    Practice1->setShortcut(QKeySequence(Qt::Key_F8));
    Practice1->setShortcutContext(Qt::WidgetShortcut); // F8 is this window's key, below
    Practice1->setStatusTip(
        tr("The video poker trainer: practice credits, the coach and the analyser"));
    connect(Practice1, &QAction::triggered, this, &Tmainform::Practice1Click);
    CasinoBlackjack1 = File1->addAction(tr("&Casino BlackJack"));
    CasinoBlackjack1->setObjectName(QStringLiteral("CasinoBlackjack1"));
    CasinoBlackjack1->setShortcut(QKeySequence(Qt::Key_F9));
    CasinoBlackjack1->setShortcutContext(Qt::WidgetShortcut); // F9 is this window's key, below
    CasinoBlackjack1->setStatusTip(
        tr("BlackJack as casinos deal it: the house's rules, a shoe, splits, the coach "
           "and the count"));
    connect(CasinoBlackjack1, &QAction::triggered, this, &Tmainform::CasinoBlackjack1Click);
    Quit1 = File1->addAction(tr("&Quit"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Quit1->setStatusTip(tr("Quit the game"));
    connect(Quit1, &QAction::triggered, this, &Tmainform::Quit1Click);

    Options1 = MainMenu1->addMenu(tr("&Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    Options1->menuAction()->setStatusTip(tr("Game options"));
    Sound1 = Options1->addAction(tr("&Sound"));
    Sound1->setObjectName(QStringLiteral("Sound1"));
    Sound1->setStatusTip(tr("Toggle sound on/off"));
    Sound1->setCheckable(true);
    connect(Sound1, &QAction::triggered, this, &Tmainform::Sound1Click);
    Bankroll1 = Options1->addAction(tr("&Credits"));
    Bankroll1->setObjectName(QStringLiteral("Bankroll1"));
    Bankroll1->setStatusTip(tr("Set credits amount"));
    connect(Bankroll1, &QAction::triggered, this, &Tmainform::Bankroll1Click);
    Coach1 = Options1->addAction(tr("C&oach"));
    Coach1->setObjectName(QStringLiteral("Coach1"));
    Coach1->setStatusTip(
        tr("Show the best play and the cost of every mistake in video poker and BlackJack"));
    Coach1->setCheckable(true);
    connect(Coach1, &QAction::triggered, this, &Tmainform::Coach1Click);
    // The preferences are read when the menu first opens, not at start-up.
    connect(Options1, &QMenu::aboutToShow, this,
            [this] { Coach1->setChecked(CoachStore::instance().enabled()); });
    buildDisplayOptions();

    buildStatsMenu();

    // About and Help are commands on the bar itself, not submenus.
    About1 = MainMenu1->addAction(tr("&About"));
    About1->setObjectName(QStringLiteral("About1"));
    About1->setStatusTip(tr("About this game"));
    connect(About1, &QAction::triggered, this, &Tmainform::About1Click);
    Help1 = MainMenu1->addAction(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->setStatusTip(tr("Help on playing the game"));
    connect(Help1, &QAction::triggered, this, &Tmainform::Help1Click);
}

// Stats gathers what the player can look up about the games: the figures of their own play
// and what each game pays back. Each entry is one action, in the order of the menu.
void Tmainform::buildStatsMenu() {
    StatsMenu1 = MainMenu1->addMenu(tr("&Stats"));
    StatsMenu1->setObjectName(QStringLiteral("StatsMenu1"));

    Stats1 = StatsMenu1->addAction(tr("&Statistics"));
    Stats1->setObjectName(QStringLiteral("Stats1"));
    connect(Stats1, &QAction::triggered, this, &Tmainform::Stats1Click);

    Odds1 = StatsMenu1->addAction(tr("&Odds"));
    Odds1->setObjectName(QStringLiteral("Odds1"));
    Odds1->setStatusTip(tr("The odds and exact return of every game"));
    connect(Odds1, &QAction::triggered, this, &Tmainform::Odds1Click);

    History1 = StatsMenu1->addAction(tr("&History"));
    History1->setObjectName(QStringLiteral("History1"));
    History1->setStatusTip(tr("Every round played: the bankroll chart and the rounds"));
    connect(History1, &QAction::triggered, this, &Tmainform::History1Click);
}

void Tmainform::buildStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    auto panel = [this](const char* name, int width) {
        auto* label = new QLabel(StatusBar1);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(scale_(width));
        label->setIndent(scale_(3));
        StatusBar1->addWidget(label);
        return label;
    };
    StatusPanel0 = panel("StatusPanel0", 200);
    StatusPanel1 = panel("StatusPanel1", 300);
}

void Tmainform::FormCreate() {
    // Hints need no wiring here: the menu sends the status tip of its highlighted item to
    // this window as a StatusTip event, which event() hands to ShowHint. The size rule was
    // applied when the layout was built (scale_), so that positions and fonts grow together.
    InitLedger();
    Sound1->setChecked(ledger().soundOn);
    ledgerChanged();
}

void Tmainform::FormShow() {
    setWindowTitle(QStringLiteral("Velmora Casino"));
    showCredits();
}

void Tmainform::showCredits() {
    StatusPanel0->setText(tr("Credits: %1").arg(QString::number(ledger().credits)));
}

void Tmainform::Timer2Timer() {
    showCredits();
}

void Tmainform::setGameWindow(GameId game, QDialog* window) {
    gameWindows_[static_cast<int>(game)] = window;
}

QDialog* Tmainform::gameWindow(GameId game) const {
    return gameWindows_[static_cast<int>(game)];
}

void Tmainform::setWindowMaker(std::function<void()> make) {
    windowMaker_ = std::move(make);
}

void Tmainform::makeWindows() {
    if (auto make = std::exchange(windowMaker_, nullptr))
        make();
}

void Tmainform::playGame(GameId game) {
    makeWindows();
    QDialog* window = gameWindow(game);
    if (!window)
        return;
    visitOpen_ = true;
    visitGame_ = game;
    visitCreditsBefore_ = ledger().credits;
    window->exec();
    // The application may have ended every event loop at once (the session is ending): the
    // window is then still up with its round in flight, and is closed as its close box would.
    if (window->isVisible())
        window->close();
    showCredits();
    bookVisit();
}

void Tmainform::bookVisit() {
    // Booked once, whether the visit ended with the window or the session ended first.
    if (!std::exchange(visitOpen_, false))
        return;
    GameStats& stats = ledger().stats(visitGame_);
    stats.netWon = addCapped(stats.netWon, std::int64_t{ledger().credits} - visitCreditsBefore_);
    ledgerChanged();
}

std::string Tmainform::ledgerText() const {
    if (!visitOpen_)
        return configText();
    // The visit in progress as if it ended now: a kill in the middle of it loses none of the
    // net result of its settled rounds.
    PlayerLedger now = ledger();
    GameStats& stats = now.stats(visitGame_);
    stats.netWon = addCapped(stats.netWon, std::int64_t{now.credits} - visitCreditsBefore_);
    return configText(now);
}

void Tmainform::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F8 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            Practice1->trigger();
        return;
    }
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            CasinoBlackjack1->trigger();
        return;
    }
    const int game = event->key() - Qt::Key_F1;
    if (game < 0 || game >= GameCount || event->modifiers() != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key opens its game once, not again each time the game closes.
    if (event->isAutoRepeat())
        return;
    Button3D* const buttons[GameCount] = {Button3D1, Button3D2, Button3D3, Button3D4,
                                          Button3D5, Button3D6, Button3D7};
    clickControl(buttons[game]);
}

void Tmainform::Button1Click() {
    playGame(GameId::Keno);
}

void Tmainform::BitBtn3Click() {
    playGame(GameId::BlackJack);
}

void Tmainform::BitBtn4Click() {
    playGame(GameId::JacksOrBetter);
}

void Tmainform::BitBtn5Click() {
    playGame(GameId::JokersWild);
}

void Tmainform::BitBtn6Click() {
    playGame(GameId::DeucesWild);
}

void Tmainform::BitBtn1Click() {
    playGame(GameId::Slots);
}

void Tmainform::BitBtn7Click() {
    playGame(GameId::ScratchCard);
}

void Tmainform::New1Click() {
    // The line feed comes before the carriage return, as the question has always read.
    if (confirmYesNo(tr("Confirm"), tr("Starting a new game will reset your credits and stats.\n\r"
                                       "Continue?")))
        newGame();
    showCredits();
    ledgerChanged();
}

void Tmainform::Quit1Click() {
    close();
}

void Tmainform::Sound1Click() {
    // A sound already playing plays on; only new cues follow the switch.
    ledger().soundOn = !ledger().soundOn;
    Sound1->setChecked(ledger().soundOn);
    ledgerChanged();
}

void Tmainform::Coach1Click() {
    if (!CoachStore::instance().setEnabled(Coach1->isChecked()))
        ShowInfo((Coach1->isChecked() ? tr("%1 The coach stays on until the suite closes.")
                                      : tr("%1 The coach stays off until the suite closes."))
                     .arg(settingsProblem())
                     .toStdString());
}

void Tmainform::Bankroll1Click() {
    makeWindows();
    if (brollform)
        brollform->exec();
    showCredits();
}

void Tmainform::Stats1Click() {
    makeWindows();
    if (!statsform)
        return;
    if (statsform->isVisible()) {
        // Already open: only bring it forward; its figures stay the snapshot they were.
        bringWindowToFront(statsform);
        return;
    }
    statsform->show();
}

void Tmainform::About1Click() {
    makeWindows();
    if (aboutregform)
        aboutregform->exec();
}

HelpWindow* Tmainform::helpWindow() {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        connect(help_.get(), &HelpWindow::oddsRequested, this, [this](const QString& page) {
            if (const auto game = oddsPageGame(page)) {
                showOdds(*game);
            } else if (page.compare(bankrollPageName(), Qt::CaseInsensitive) == 0) {
                oddsWindow()->showBankroll();
                Odds1Click();
            } else if (page.compare(casinoChartPageName(), Qt::CaseInsensitive) == 0) {
                oddsWindow()->showCasinoChart();
                Odds1Click();
            }
        });
    }
    return help_.get();
}

OddsWindow* Tmainform::oddsWindow() {
    if (!odds_)
        odds_ = new OddsWindow(this);
    return odds_;
}

void Tmainform::showOdds(GameId game) {
    OddsWindow* odds = oddsWindow();
    odds->showGame(game);
    QWidget* modal = QApplication::activeModalWidget();
    odds->openOver(modal && modal != odds ? modal : this);
}

void Tmainform::Odds1Click() {
    // The page the player looked at last, a game's or the Bankroll page; the first machine the
    // first time.
    if (odds_ && (odds_->bankrollShown() || odds_->casinoChartShown())) {
        QWidget* modal = QApplication::activeModalWidget();
        odds_->openOver(modal && modal != odds_ ? modal : this);
        return;
    }
    showOdds(odds_ ? odds_->currentGame() : GameId::JacksOrBetter);
}

TrainerWindow* Tmainform::trainerWindow() {
    if (!trainer_) {
        trainer_ = new TrainerWindow(this);
        connect(trainer_, &TrainerWindow::helpRequested, this, [this] {
            HelpWindow* help = helpWindow();
            help->showTopic(QStringLiteral("trainer"));
            bringWindowToFront(help);
        });
    }
    return trainer_;
}

void Tmainform::Practice1Click() {
    bringWindowToFront(trainerWindow());
}

CasinoBlackjackWindow* Tmainform::casinoBlackjackWindow() {
    if (!casinoBlackjack_)
        casinoBlackjack_ = new CasinoBlackjackWindow(this);
    return casinoBlackjack_;
}

void Tmainform::CasinoBlackjack1Click() {
    // A modal visit staking from the balance like the seven games', but nothing is booked into
    // their counters: the table's rounds move the credits alone, saved as each step moves them.
    CasinoBlackjackWindow* window = casinoBlackjackWindow();
    window->exec();
    if (window->isVisible())
        window->close();
    showCredits();
    ledgerChanged();
}

HistoryWindow* Tmainform::historyWindow() {
    if (!history_)
        history_ = std::make_unique<HistoryWindow>();
    return history_.get();
}

void Tmainform::History1Click() {
    bringWindowToFront(historyWindow());
}

void Tmainform::Help1Click() {
    HelpWindow* help = helpWindow();
    help->showTopic(QStringLiteral("contents"));
    bringWindowToFront(help);
}

void Tmainform::ShowHint(const QString& hint) {
    StatusPanel1->setText(hint);
}

bool Tmainform::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Panel 0 keeps the credits; the hint goes to panel 1 alone.
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void Tmainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!placed_) {
        placed_ = true;
        centreOnScreen(this);
    }
    FormShow();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void Tmainform::closeModalWindows() {
    // Innermost first: a message box over a game window, then the game window. Closing a game
    // window finishes its round; a dialog that refused to close is hidden all the same.
    for (int i = 0; i < 32; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        modal->close();
        if (modal->isVisible())
            modal->hide();
    }
}

void Tmainform::requestQuit() {
    if (std::exchange(quitting_, true))
        return;
    // Nobody may be there to answer a box now: a failed save is reported on standard error.
    setInfoSink(nullptr);
    quitWhenUnwound();
}

void Tmainform::quitWhenUnwound() {
    closeModalWindows();
    // Each closed window returns from its own event loop first, and the game's visit is booked
    // on the way out; only then does this window close, back in the main loop.
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(10, this, &Tmainform::quitWhenUnwound);
        return;
    }
    close();
}

void Tmainform::endSession() {
    if (saved_)
        return;
    closeModalWindows();
    bookVisit();
    FormClose();
}

void Tmainform::bringToFront() {
    bringWindowToFront(this);
    // A game window open over this one is what the player wants to see.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}

void Tmainform::FormClose() {
    // The close box and Game > Quit both end here: the ledger is written, then the program
    // ends, so the windows that may stand open beside this one go too.
    // A save of the running session still being written finishes first, so this one is last.
    stopLedgerSaves();
    lastSaveOk_ = SaveConfig();
    saved_ = true;
    if (statsform)
        statsform->hide();
    if (help_)
        help_->hide();
    if (history_)
        history_->hide();
    if (odds_)
        odds_->hide();
    if (trainer_)
        trainer_->hide();
}

// Options > Size and Options > Four-colour deck: how the suite looks, for players with large
// screens, poor sight or eyes that tell red from green poorly.
void Tmainform::buildDisplayOptions() {
    Options1->addSeparator();
    Size1 = Options1->addMenu(tr("Si&ze"));
    Size1->setObjectName(QStringLiteral("Size1"));
    Size1->menuAction()->setStatusTip(tr("The size of the windows"));
    auto* sizes = new QActionGroup(Size1);
    // Underlined digits that differ from each other: 1, 5, 0 and 2.
    const std::map<int, QString> captions = {
        {100, tr("&100 %")},
        {125, tr("12&5 %")},
        {150, tr("15&0 %")},
        {200, tr("&200 %")},
    };
    for (const int percent : SizeChoices) {
        QAction* size = Size1->addAction(captions.at(percent));
        size->setObjectName(QStringLiteral("Size%1").arg(percent));
        size->setStatusTip(tr("Windows at %1 % of their size").arg(percent));
        size->setCheckable(true);
        size->setChecked(percent == sizeChoice());
        sizes->addAction(size);
        connect(size, &QAction::triggered, this, [this, percent] { SizeClick(percent); });
    }

    FourColour1 = Options1->addAction(tr("&Four-colour deck"));
    FourColour1->setObjectName(QStringLiteral("FourColour1"));
    FourColour1->setStatusTip(
        tr("Clubs green and diamonds blue, so every suit has a colour of its own"));
    FourColour1->setCheckable(true);
    FourColour1->setChecked(fourColourDeck());
    connect(FourColour1, &QAction::triggered, this, &Tmainform::FourColour1Click);
}

void Tmainform::SizeClick(int percent) {
    const int before = sizeChoice();
    setSizeChoice(percent);
    for (QAction* size : Size1->actions())
        size->setChecked(size->objectName() == QStringLiteral("Size%1").arg(sizeChoice()));
    if (sizeChoice() == before)
        return;
    // This window is the one the player looks at: it is built again at once at the new size.
    // The game windows and dialogs take it when they are made; one made earlier in the session
    // keeps its own, since building it again would lose the round it may hold.
    scale_ = LayoutScale::forWindow(DesignPpi, ClientWidth, ScaleUpBelow, ScaleUpFactor);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(scale_(ClientWidth), scale_(ClientHeight));
    setCentralWidget(client); // the old area goes, its controls with it
    buildClientArea(client);
    buildStatusBar();
    showCredits();
    if (isVisible()) {
        layout()->activate();
        centreOnScreen(this);
    }
}

void Tmainform::FourColour1Click() {
    setFourColourDeck(!fourColourDeck());
    FourColour1->setChecked(fourColourDeck());
}

} // namespace velmora
