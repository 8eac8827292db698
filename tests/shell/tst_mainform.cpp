// The main window: booking of game visits, the menu commands, hints, size rule and saving.
#include "common/keytest.h"
#include "common/windowtest.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"
#include "platform/widgets/messages.h"
#include "shell/aboutdialog.h"
#include "shell/bankrollpage.h"
#include "shell/casinochartpage.h"
#include "shell/creditsdialog.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "shell/oddswindow.h"
#include "shell/statsdialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// A stand-in game window: during its modal visit it changes the credits by `change` (a
// stake taken is negative, a win paid positive) and closes itself.
class VisitGame : public GameDialog {
public:
    int change = 0;
    // Counts the showings, so a test can tell that a game opened exactly once, or not at all.
    int visits = 0;

protected:
    // The work waits in a zero timer because the show event arrives before the modal loop is
    // running. The timer fires from inside that loop, and close() then ends it, so the click or
    // key that opened the game returns to the test. With no close() here the test would hang in
    // the visit.
    void showEvent(QShowEvent* event) override {
        GameDialog::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            ++visits;
            // The visit alters the credits and nothing else. A net won figure that shows up
            // afterwards must therefore have been booked by the main window.
            ledger().credits += change;
            close();
        });
    }
};

using test::control;

// A menu command, or the item that opens a submenu, by its name.
QAction* menuItem(Tmainform* w, const QString& name) {
    // A submenu is tried first because the name sits on the QMenu, while the bar holds the menu's
    // own action. A plain command has no QMenu of its name and falls through to the action search,
    // which gives null for an unknown name.
    if (auto* menu = w->findChild<QMenu*>(name))
        return menu->menuAction();
    return w->findChild<QAction*>(name);
}

// Runs `step` once the next modal window is up (it is called from inside exec()).
void whenModal(std::function<void(QWidget*)> step) {
    // Queue this before the command that opens the window: exec() blocks the caller, and the zero
    // timer is run by its event loop. If no modal window is up when the timer fires, `step` is
    // handed null.
    QTimer::singleShot(0, [step] { step(QApplication::activeModalWidget()); });
}

} // namespace

// The ledger, the two message sinks and the three global forms are shared by all the tests here.
// initTestCase() sets them up once, while init() and cleanup() run around every data row, so
// whatever a row changes must be reset there or by the test itself.
class TestMainform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gameButtonBooksVisit_data();
    void gameButtonBooksVisit();
    void gameWithoutWindowDoesNothing();
    void functionKeysOpenTheGames_data();
    void functionKeysOpenTheGames();
    void gameButtonsInOrder_data();
    void gameButtonsInOrder();
    void creditsPanelFollowsTimer();
    void newGame_data();
    void newGame();
    void soundToggle_data();
    void soundToggle();
    void menuMatchesTable_data();
    void menuMatchesTable();
    void hintGoesToPanel1_data();
    void hintGoesToPanel1();
    void hintWhileBrowsingMenu();
    void sizeRule_data();
    void sizeRule();
    void closeWritesConfig_data();
    void closeWritesConfig();
    void creditsCommand();
    void statsCommandShowsSnapshot();
    void aboutCommand();
    void helpCommandOpensContents();
    void helpLinksResolve_data();
    void helpLinksResolve();
    void windowsMadeOnFirstNeed_data();
    void windowsMadeOnFirstNeed();

private:
    // Gives null when the window is not exposed in time, so a caller checks the result before
    // using it. The caller owns the window, which goes away at the end of the test function.
    std::unique_ptr<Tmainform> makeMainWindow(int screenWidth = 640);
    // Has to name the same folder that initTestCase() passes to setProgramDirOverride(), or the
    // file checks would look in the wrong place.
    QString configFile() const { return dir_.path() + QStringLiteral("/orv.cfg"); }

    // The folder is deleted together with this object, so configuration files written by the tests
    // do not outlive the run.
    QTemporaryDir dir_;
    // Filled by the sinks in place of message boxes, which would otherwise wait for a user. init()
    // empties both lists, so the sizes the tests compare count one row's messages.
    std::vector<std::string> notices_;
    std::vector<QString> questions_;
    // The reply given to the next question. It is read when the question is asked, so a test may
    // set it at any time before triggering the command.
    bool answer_ = false;
};

void TestMainform::initTestCase() {
    QVERIFY(dir_.isValid());
    // Comes before any window is made, so that reading and writing the configuration happens in
    // the temporary folder and not beside the program.
    setProgramDirOverride(dir_.path().toStdString());
    setInfoSink([this](const std::string& text) { notices_.push_back(text); });
    setConfirmSink([this](const QString& title, const QString& text) {
        // Title and text are kept as one string with a bar between them, which lets newGame()
        // check both in a single comparison, as in "Confirm|Starting a new game...".
        questions_.push_back(title + QStringLiteral("|") + text);
        return answer_;
    });
    InitLedger();
    // These forms are globals which the main window's commands open, so they are made once here
    // and reused by every test. Tests compare the active modal window with these pointers to see
    // that the right one came up.
    brollform = new Tbrollform;
    statsform = new Tstatsform;
    aboutregform = new Taboutregform;
}

void TestMainform::init() {
    // With no file on disk a new main window is expected to start at 100 credits. Many tests count
    // on that without setting the ledger, even when an earlier row has left other figures in it.
    QFile::remove(configFile());
    notices_.clear();
    questions_.clear();
    answer_ = false;
    LayoutScale::setScreenWidthOverride(640);
}

void TestMainform::cleanup() {
    // The statistics form outlives the main window of a test. Left open, it would keep its old
    // figures in the next row, because choosing Stats while it is visible does not refresh them.
    statsform->hide();
    LayoutScale::setScreenWidthOverride(0);
}

std::unique_ptr<Tmainform> TestMainform::makeMainWindow(int screenWidth) {
    // Set ahead of the constructor so that the window is laid out for this width from the start.
    LayoutScale::setScreenWidthOverride(screenWidth);
    auto w = std::make_unique<Tmainform>();
    w->show();
    // Mouse clicks, key presses and pictures need a window that is really on screen, and show()
    // alone does not wait for that.
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

void TestMainform::gameButtonBooksVisit_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("change");
    // Credits start at 100, so a change of -20 must leave 80 on the panel, -20 as Keno's net won
    // and 0 for the other games.
    QTest::newRow("Keno from 100 to 80") << "Button3D1" << int(GameId::Keno) << -20;
    // A visit that leaves the credits alone must still open and close normally and book 0.
    QTest::newRow("Keno visit without play") << "Button3D1" << int(GameId::Keno) << 0;
    QTest::newRow("BlackJack win") << "Button3D2" << int(GameId::BlackJack) << 35;
    QTest::newRow("Jacks or Better") << "Button3D3" << int(GameId::JacksOrBetter) << -5;
    QTest::newRow("Jokers Wild") << "Button3D4" << int(GameId::JokersWild) << -1;
    QTest::newRow("Deuces Wild") << "Button3D5" << int(GameId::DeucesWild) << 12;
    QTest::newRow("Slots") << "Button3D6" << int(GameId::Slots) << -3;
    QTest::newRow("Scratch Card") << "Button3D7" << int(GameId::ScratchCard) << 8;
}

void TestMainform::gameButtonBooksVisit() {
    QFETCH(QString, button);
    QFETCH(int, game);
    QFETCH(int, change);
    auto w = makeMainWindow();
    QVERIFY(w);
    VisitGame visit;
    visit.change = change;
    for (GameId g : AllGames)
        w->setGameWindow(g, &visit);
    ledger().stats(GameId::Keno).netWon = 0;

    // Returns after the modal visit has ended, so the booking can be checked at once with no
    // waiting.
    test::click(w.get(), button);

    QCOMPARE(visit.visits, 1);
    QCOMPARE(visit.isVisible(), false);
    QCOMPARE(ledger().credits, 100 + change);
    QCOMPARE(test::text(w.get(), "StatusPanel0"), QStringLiteral("Credits: %1").arg(100 + change));
    // Looks at every game, so a change booked to the wrong one fails twice: once where it is
    // missing and once where it landed.
    for (GameId g : AllGames)
        QCOMPARE(ledger().stats(g).netWon, int(g) == game ? change : 0);
}

void TestMainform::functionKeysOpenTheGames_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("game"); // the place of the game in AllGames and on the buttons
    // Relies on the F keys having consecutive codes in Qt. For i = 2 the row is F3, the third
    // entry of AllGames, and later Button3D3.
    for (int i = 0; i < GameCount; ++i)
        QTest::addRow("F%d, %s", i + 1, gameDisplayName(AllGames[i])) << int(Qt::Key_F1 + i) << i;
}

void TestMainform::functionKeysOpenTheGames() {
    QFETCH(int, key);
    QFETCH(int, game);
    auto w = makeMainWindow();
    QVERIFY(w);
    // Unlike the button test, each game gets its own window here, so the list of counts tells
    // which one a key opened.
    std::array<VisitGame, GameCount> visits;
    for (int g = 0; g < GameCount; ++g)
        w->setGameWindow(AllGames[g], &visits[std::size_t(g)]);
    const auto counts = [&] {
        QList<int> n;
        for (const VisitGame& v : visits)
            n << v.visits;
        return n;
    };
    auto* button = control<Button3D>(w.get(), QStringLiteral("Button3D%1").arg(game + 1));
    // The tooltip has to name the key that works, for example "(F3)" on Button3D3.
    QVERIFY2(button->toolTip().contains(QStringLiteral("(F%1)").arg(game + 1)),
             qPrintable(button->toolTip()));

    // A held key, or the key in a chord, opens nothing.
    test::repeatKey(w.get(), key);
    test::pressKey(w.get(), key, Qt::ControlModifier);
    QCOMPARE(counts(), QList<int>(GameCount, 0));

    // For game = 2 the counts must go from seven zeros to 0, 0, 1, 0, 0, 0, 0, which also rules
    // out a second game opening.
    test::pressKey(w.get(), key);
    QList<int> expected(GameCount, 0);
    expected[game] = 1;
    QCOMPARE(counts(), expected);
    QCOMPARE(visits[std::size_t(game)].isVisible(), false);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // A disabled button's key opens nothing.
    button->setEnabled(false);
    // The counts are compared with the earlier list, so the single visit from before stays and no
    // second one is added.
    test::pressKey(w.get(), key);
    QCOMPARE(counts(), expected);
}

void TestMainform::gameWithoutWindowDoesNothing() {
    auto w = makeMainWindow();
    QVERIFY(w);
    QCOMPARE(w->gameWindow(GameId::Slots), nullptr);
    // No window was set for Slots, so the click must come straight back. Credits, net won and the
    // absence of a modal window show that no visit was started or booked.
    QTest::mouseClick(w->Button3D6, Qt::LeftButton);
    QCOMPARE(ledger().credits, 100);
    QCOMPARE(ledger().stats(GameId::Slots).netWon, 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMainform::gameButtonsInOrder_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    const char* const captions[] = {"Keno",        "BlackJack", "Jacks or Better", "Jokers Wild",
                                    "Deuces Wild", "Slots",     "Scratch Card"};
    // The position in this list fixes the button's number: "Slots" has index 5 and is looked for
    // on Button3D6.
    for (int i = 0; i < GameCount; ++i)
        QTest::newRow(captions[i]) << i << QString::fromLatin1(captions[i]);
}

void TestMainform::gameButtonsInOrder() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    auto w = makeMainWindow();
    QVERIFY(w);
    auto* first = control<Button3D>(w.get(), QStringLiteral("Button3D1"));
    auto* b = control<Button3D>(w.get(), QStringLiteral("Button3D%1").arg(index + 1));
    QCOMPARE(b->text(), caption);
    // One column of equal buttons, top to bottom, in the right half of the window.
    QCOMPARE(b->size(), first->size());
    QCOMPARE(b->x(), first->x());
    // Both sides are truth values. The first button is compared with itself and must give false;
    // the others must lie below it. Their order among themselves is not checked here.
    QCOMPARE(b->y() > first->y(), index > 0);
    QVERIFY(b->x() > w->centralWidget()->width() / 2);
    QVERIFY(b->geometry().bottom() < w->centralWidget()->height());
    QCOMPARE(b->font().bold() && b->font().italic(), true);
    // This size belongs to the 640 pixel screen that makeMainWindow() uses by default.
    QCOMPARE(b->font().pixelSize(), 25);
}

void TestMainform::creditsPanelFollowsTimer() {
    auto w = makeMainWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Velmora Casino"));
    QCOMPARE(test::text(w.get(), "StatusPanel0"), QStringLiteral("Credits: 100"));
    QCOMPARE(w->Timer2->interval(), 1000);
    QCOMPARE(w->Timer2->isActive(), true);
    test::saveShot(w.get(), "shell-main");
    ledger().credits = -7;
    // The timer's handler is called directly, which saves waiting out the one second interval. The
    // ledger was changed behind the window's back, so the panel can show -7 only by reading it
    // again. Negative credits are shown as they are.
    w->Timer2Timer();
    QCOMPARE(test::text(w.get(), "StatusPanel0"), QStringLiteral("Credits: -7"));
    QCOMPARE(w->Timer2->isActive(), true);
}

void TestMainform::newGame_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("credits");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("netWon");
    // On No, the 37 credits and each game's 4 played and -20 net won stay as the test set them. On
    // Yes the credits become the bankroll of 5000 and the figures go to 0.
    QTest::newRow("No changes nothing") << false << 37 << 4 << -20;
    QTest::newRow("Yes restores the bankroll") << true << 5000 << 0 << 0;
}

void TestMainform::newGame() {
    QFETCH(bool, yes);
    QFETCH(int, credits);
    QFETCH(int, played);
    QFETCH(int, netWon);
    auto w = makeMainWindow();
    QVERIFY(w);
    // The ledger is filled after the window is made, because a new window brings its own starting
    // figures. The bankroll differs from the credits, so the test can tell which of the two New
    // uses.
    ledger().bankroll = 5000;
    ledger().credits = 37;
    ledger().soundOn = false;
    for (GameId g : AllGames)
        ledger().stats(g) = GameStats{4, -20, 40};
    // A text the window would not write itself. The panel must be rewritten after the question in
    // both rows, even where No leaves the credits at 37.
    w->StatusPanel0->setText(QStringLiteral("stale"));
    answer_ = yes;

    w->New1->trigger();

    QCOMPARE(questions_.size(), std::size_t(1));
    QCOMPARE(questions_[0],
             QStringLiteral("Confirm|Starting a new game will reset your credits and stats.\n\r"
                            "Continue?"));
    QCOMPARE(ledger().credits, credits);
    // Bankroll and sound are settings, not results, so they must survive a new game.
    QCOMPARE(ledger().bankroll, 5000);
    QCOMPARE(ledger().soundOn, false);
    for (GameId g : AllGames) {
        QCOMPARE(ledger().stats(g).played, played);
        QCOMPARE(ledger().stats(g).netWon, netWon);
        // Ties the stake total to the played count: 4 played gives the 40 set above, and 0 played
        // gives 0, so one expression covers both rows.
        QCOMPARE(ledger().stats(g).bet, played * 10);
    }
    QCOMPARE(test::text(w.get(), "StatusPanel0"), QStringLiteral("Credits: %1").arg(credits));
    QVERIFY(!QFile::exists(configFile())); // New writes nothing
}

void TestMainform::soundToggle_data() {
    QTest::addColumn<bool>("soundAtStart");
    QTest::newRow("on in the file") << true;
    QTest::newRow("off in the file") << false;
}

void TestMainform::soundToggle() {
    QFETCH(bool, soundAtStart);
    // Resets the ledger before saving, so that the file holds start values plus the chosen sound
    // setting. The file must be written before the window is made, since the menu item's first
    // state is expected to come from it.
    InitLedger();
    ledger().soundOn = soundAtStart;
    QVERIFY(SaveConfig());
    auto w = makeMainWindow();
    QVERIFY(w);
    QCOMPARE(w->Sound1->isCheckable(), true);
    QCOMPARE(w->Sound1->isChecked(), soundAtStart);

    w->Sound1->trigger();
    QCOMPARE(ledger().soundOn, !soundAtStart);
    QCOMPARE(w->Sound1->isChecked(), !soundAtStart);
    // The second trigger must bring back the starting state, so the ledger and the tick mark are
    // seen to move together in both directions.
    w->Sound1->trigger();
    QCOMPARE(ledger().soundOn, soundAtStart);
    QCOMPARE(w->Sound1->isChecked(), soundAtStart);
}

void TestMainform::menuMatchesTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("holder"); // the menu bar or the submenu holding the item
    QTest::newRow("File1") << "File1"
                           << "&Game"
                           << ""
                           << "bar";
    QTest::newRow("New1") << "New1"
                          << "&New"
                          << "Start a new game"
                          << "File1";
    QTest::newRow("Quit1") << "Quit1"
                           << "&Quit"
                           << "Quit the game"
                           << "File1";
    QTest::newRow("Options1") << "Options1"
                              << "&Options"
                              << "Game options"
                              << "bar";
    QTest::newRow("Sound1") << "Sound1"
                            << "&Sound"
                            << "Toggle sound on/off"
                            << "Options1";
    QTest::newRow("Bankroll1") << "Bankroll1"
                               << "&Credits"
                               << "Set credits amount"
                               << "Options1";
    QTest::newRow("StatsMenu1") << "StatsMenu1"
                                << "&Stats"
                                << ""
                                << "bar";
    QTest::newRow("Stats1") << "Stats1"
                            << "&Statistics"
                            << ""
                            << "StatsMenu1";
    QTest::newRow("Odds1") << "Odds1"
                           << "&Odds"
                           << "The odds and exact return of every game"
                           << "StatsMenu1";
    // About and Help are commands placed directly on the bar, with no submenu under them, so their
    // holder is "bar".
    QTest::newRow("About1") << "About1"
                            << "&About"
                            << "About this game"
                            << "bar";
    QTest::newRow("Help1") << "Help1"
                           << "&Help"
                           << "Help on playing the game"
                           << "bar";
}

void TestMainform::menuMatchesTable() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, holder);
    auto w = makeMainWindow();
    QVERIFY(w);
    QAction* action = menuItem(w.get(), name);
    QVERIFY2(action, qPrintable("no menu item " + name));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->statusTip(), hint);
    // The menu items carry no shortcut of their own; the function keys belong to the game buttons.
    QCOMPARE(action->shortcut(), QKeySequence());
    // For the bar this lists the actions of its submenus as well as plain commands, which is why
    // menuItem() hands back the menu's action for a name such as "File1".
    const QList<QAction*> held = holder == QLatin1String("bar")
                                     ? w->menuBar()->actions()
                                     : control<QMenu>(w.get(), holder)->actions();
    QVERIFY(held.contains(action));

    QStringList bar;
    for (QAction* a : w->menuBar()->actions())
        bar << a->text();
    // The full list is compared, so a missing, extra or misplaced entry on the bar fails in every
    // row.
    QCOMPARE(bar, QStringList({"&Game", "&Options", "&Stats", "&About", "&Help"}));
    QCOMPARE(w->menuBar()->objectName(), QStringLiteral("MainMenu1"));
}

void TestMainform::hintGoesToPanel1_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("New1") << "New1"
                          << "Start a new game";
    QTest::newRow("Quit1") << "Quit1"
                           << "Quit the game";
    QTest::newRow("Options1") << "Options1"
                              << "Game options";
    QTest::newRow("Sound1") << "Sound1"
                            << "Toggle sound on/off";
    QTest::newRow("Bankroll1") << "Bankroll1"
                               << "Set credits amount";
    // An item without a hint must clear the panel, not leave the previous item's hint standing.
    QTest::newRow("Stats1 has none") << "Stats1"
                                     << "";
    QTest::newRow("Odds1") << "Odds1"
                           << "The odds and exact return of every game";
    QTest::newRow("About1") << "About1"
                            << "About this game";
    QTest::newRow("Help1") << "Help1"
                           << "Help on playing the game";
}

void TestMainform::hintGoesToPanel1() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    auto w = makeMainWindow();
    QVERIFY(w);
    QAction* action = menuItem(w.get(), name);
    QVERIFY2(action, qPrintable("no menu item " + name));
    // Puts an old text in place, so the empty hint of Stats1 can be told apart from a hint that
    // was not handled at all.
    w->StatusPanel1->setText(QStringLiteral("previous"));
    // What a menu does for its highlighted item: the item's status tip, sent from the bar.
    action->showStatusText(w->menuBar());
    QCOMPARE(test::text(w.get(), "StatusPanel1"), hint);
    QCOMPARE(test::text(w.get(), "StatusPanel0"), QStringLiteral("Credits: 100"));
    // A QMainWindow shows status tips as a temporary status bar message by default, and such a
    // message hides the bar's ordinary widgets. The tip must go to the panel instead, with the
    // credits still in view.
    QCOMPARE(w->statusBar()->currentMessage(), QString());
}

void TestMainform::hintWhileBrowsingMenu() {
    auto w = makeMainWindow();
    QVERIFY(w);
    QMenuBar* bar = w->menuBar();
    // Goes through real mouse events, where hintGoesToPanel1() sends the tip by hand. The popup
    // opens and the tips arrive through the event loop, hence the retrying checks that follow.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(w->File1->menuAction()).center());
    QTRY_VERIFY(w->File1->isVisible());
    QTest::mouseMove(w->File1, w->File1->actionGeometry(w->New1).center());
    QTRY_COMPARE(test::text(w.get(), "StatusPanel1"), QStringLiteral("Start a new game"));
    w->File1->hide();
    // Closing the menu must remove the hint, or it would stay beside the credits with no menu
    // open.
    QTRY_COMPARE(test::text(w.get(), "StatusPanel1"), QString());
    QCOMPARE(test::text(w.get(), "StatusPanel0"), QStringLiteral("Credits: 100"));
}

void TestMainform::sizeRule_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("panel0");
    // Whether the background is the one made at build time for the window's size (copied, not
    // stretched, for the first frame), which the build makes for the size most screens give.
    QTest::addColumn<bool>("bakedBackground");
    QTest::newRow("640 keeps the design size") << 640 << 564 << 380 << 200 << false;
    // A tenth more than the design size, in whole pixels: 564 becomes 620 (from 620.4), 380
    // becomes 418 and the first panel's 200 becomes 220.
    QTest::newRow("800 grows by a tenth") << 800 << 620 << 418 << 220 << true;
}

void TestMainform::sizeRule() {
    QFETCH(int, screenWidth);
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, panel0);
    QFETCH(bool, bakedBackground);
    // At another pixel density the expected numbers in the table do not apply, so the row is
    // skipped, not failed.
    if (LayoutScale::screenPpi() != 96)
        QSKIP("the design sizes hold on a 96 ppi screen");
    auto w = makeMainWindow(screenWidth);
    QVERIFY(w);
    QCOMPARE(w->centralWidget()->size(), QSize(clientWidth, clientHeight));
    auto* background = qobject_cast<BackgroundLabel*>(w->Image1);
    QVERIFY(background);
    // Loads the picture now, so that its size and format can be checked without depending on a
    // paint having happened.
    background->loadPicture();
    // Each of the two comparisons is expected to be false in the 640 row: there the picture must
    // differ from the client area in size, and its format must not be RGB888.
    QCOMPARE(background->image().size() == QSize(clientWidth, clientHeight), bakedBackground);
    QCOMPARE(background->image().format() == QImage::Format_RGB888, bakedBackground);
    QCOMPARE(w->StatusPanel0->width(), panel0);
    // One and a half times the first panel: 300 for 200, and 330 for 220.
    QCOMPARE(w->StatusPanel1->width(), panel0 * 3 / 2);
    QCOMPARE(w->Image1->geometry(), w->centralWidget()->rect());
    // Fixed: menu bar, client area and status bar, no resizing and no maximise box.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->height(), w->menuBar()->height() + clientHeight + w->statusBar()->height());
    QCOMPARE(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), false);
    QCOMPARE(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), true);
}

void TestMainform::closeWritesConfig_data() {
    QTest::addColumn<bool>("quitCommand");
    QTest::newRow("close box") << false;
    QTest::newRow("Game > Quit") << true;
}

void TestMainform::closeWritesConfig() {
    QFETCH(bool, quitCommand);
    auto w = makeMainWindow();
    QVERIFY(w);
    // Set after the window is made, so that its start-up does not replace them. The values differ
    // from one another, so two fields written in the wrong order would show up in the lines below.
    ledger().credits = 1234;
    ledger().soundOn = false;
    ledger().bankroll = 750;
    ledger().stats(GameId::Keno) = GameStats{3, -350, 60};
    statsform->show();
    // Shows that the file found later was written by closing, not by making the window or changing
    // the ledger.
    QVERIFY(!QFile::exists(configFile()));

    if (quitCommand)
        w->Quit1->trigger();
    else
        QVERIFY(w->close());

    QCOMPARE(w->isVisible(), false);
    QCOMPARE(statsform->isVisible(), false); // the program ends with the main window
    QFile file(configFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line and an empty piece after
    // the last one, so 24 lines give 25 pieces. The 24 are credits, sound and bankroll, then three
    // figures for each of the seven games: 3 + 7 * 3.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 25); // 24 lines, each ended by CR LF
    QCOMPARE(lines[0], QByteArray("1234\r"));
    QCOMPARE(lines[1], QByteArray("N\r"));
    QCOMPARE(lines[2], QByteArray("750\r"));
    // A game's three lines follow the order of GameStats: played, net won, bet. Keno comes first,
    // with 3, -350 and 60.
    QCOMPARE(lines[3], QByteArray("3\r"));
    QCOMPARE(lines[4], QByteArray("-350\r"));
    QCOMPARE(lines[5], QByteArray("60\r"));
    QCOMPARE(lines[24], QByteArray());
}

void TestMainform::creditsCommand() {
    auto w = makeMainWindow();
    QVERIFY(w);
    bool wasModal = false;
    // Queued before the command is triggered, as trigger() does not return until the dialog is
    // closed by the click in here.
    whenModal([&](QWidget* modal) {
        wasModal = modal == brollform;
        brollform->item(7)->setChecked(true); // "5000"
        QTest::mouseClick(brollform->BitBtn1, Qt::LeftButton);
    });
    w->Bankroll1->trigger();
    QVERIFY(wasModal);
    QCOMPARE(notices_.size(), std::size_t(1));
    QCOMPARE(ledger().bankroll, 5000);
    // Confirming the dialog changes the bankroll alone. The credits in play stay at 100 until a
    // new game takes the amount over, as the last lines check.
    QCOMPARE(ledger().credits, 100);
    QCOMPARE(test::text(w.get(), "StatusPanel0"), QStringLiteral("Credits: 100"));

    answer_ = true;
    w->New1->trigger();
    QCOMPARE(ledger().credits, 5000);
}

void TestMainform::statsCommandShowsSnapshot() {
    auto w = makeMainWindow();
    QVERIFY(w);
    VisitGame keno;
    keno.change = -20;
    w->setGameWindow(GameId::Keno, &keno);
    // Plays a real visit first, so the -20 read from the grid has come the whole way from button
    // to ledger to statistics window.
    QTest::mouseClick(w->Button3D1, Qt::LeftButton);

    w->Stats1->trigger();
    QCOMPARE(statsform->isVisible(), true);
    // Being modeless, the window does not hold up trigger(), so the checks can run while it is
    // open.
    QCOMPARE(statsform->isModal(), false);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(statsform->sg->cell(3, 1), QStringLiteral("-20"));

    // Chosen again while open: brought forward, figures unchanged.
    ledger().stats(GameId::Keno).netWon = 500;
    // The ledger now says 500, yet the open grid must still say -20: the figures are taken when
    // the window opens and stay put while it is visible.
    w->Stats1->trigger();
    QCOMPARE(statsform->isVisible(), true);
    QCOMPARE(statsform->sg->cell(3, 1), QStringLiteral("-20"));
}

void TestMainform::aboutCommand() {
    auto w = makeMainWindow();
    QVERIFY(w);
    bool wasModal = false;
    whenModal([&](QWidget* modal) {
        // The result is kept and checked after trigger() returns. The OK click follows whatever
        // window came up.
        wasModal = modal == aboutregform;
        QTest::mouseClick(aboutregform->OKButton, Qt::LeftButton);
    });
    w->About1->trigger();
    QVERIFY(wasModal);
    QCOMPARE(aboutregform->isVisible(), false);
    // The OK button must end the dialog as accepted; closing it some other way would give a
    // different result.
    QCOMPARE(aboutregform->result(), int(QDialog::Accepted));
}

void TestMainform::helpCommandOpensContents() {
    auto w = makeMainWindow();
    QVERIFY(w);
    HelpWindow* help = w->helpWindow();
    QVERIFY(help);
    // Moves to another topic first. Otherwise the contents page might simply have been there from
    // the start, and the Help command would prove nothing.
    help->showTopic(QStringLiteral("keno"));
    QCOMPARE(help->browser->source(), QUrl(QStringLiteral("qrc:/help/keno.html")));

    w->Help1->trigger();
    QCOMPARE(help->isVisible(), true);
    QCOMPARE(help->isModal(), false);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(w->isEnabled(), true);
    QCOMPARE(help->browser->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
    QVERIFY(help->browser->toHtml().contains(QStringLiteral("name=\"contents\"")));
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Keno")));
    test::saveShot(help, "shell-help");
    help->showTopic(QStringLiteral("poker"));
    test::saveShot(help, "shell-help-poker");
    // The help window is modeless and could stay behind, so closing the main window has to hide it
    // too.
    QVERIFY(w->close());
    QCOMPARE(help->isVisible(), false);
}

// Pairs each topic with a phrase its page must contain, so a page that exists but holds the wrong
// text is also caught.
void TestMainform::helpLinksResolve_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("mustMention");
    QTest::newRow("contents") << "contents"
                              << "Contents";
    QTest::newRow("suite") << "suite"
                           << "orv.cfg";
    QTest::newRow("keno") << "keno"
                          << "1199";
    QTest::newRow("blackjack") << "blackjack"
                               << "4 times your stake";
    QTest::newRow("poker") << "poker"
                           << "Deuces Wild";
    QTest::newRow("slots") << "slots"
                           << "1000";
    QTest::newRow("scratch") << "scratch"
                             << "163 tokens";
}

void TestMainform::helpLinksResolve() {
    QFETCH(QString, topic);
    QFETCH(QString, mustMention);
    const QUrl url = HelpWindow::topicUrl(topic);
    // QFile wants the ":/" form of a resource name, not the qrc URL. The path of
    // "qrc:/help/keno.html" is "/help/keno.html", so a colon in front is enough.
    QFile page(QStringLiteral(":") + url.path());
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(url.toString()));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(mustMention));
    // Every link of the page leads to a page of the manual or of the odds window.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    // The pattern stops at a quote or a "#", so a link to "keno.html#top" is checked as
    // "keno.html". A link made of a fragment alone does not match and is passed over.
    for (auto it = href.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (target.startsWith(QLatin1String("odds:"))) {
            // The five characters of "odds:" are cut off, and the rest must be a game's page name
            // or one of the two other pages of the odds window.
            QVERIFY2(oddsPageGame(target.mid(5)) || target.mid(5) == bankrollPageName() ||
                         target.mid(5) == casinoChartPageName(),
                     qPrintable(target));
            continue;
        }
        // Any other target is taken as a file in the manual's resource folder, so a link that
        // leads outside the manual fails here.
        QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target), qPrintable(target));
    }
}

// At start-up the other windows are made once the main window is drawn; a command that needs
// one sooner makes them first, and they are made only once.
void TestMainform::windowsMadeOnFirstNeed_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("game button") << "game button";
    QTest::newRow("Credits") << "Credits";
    QTest::newRow("Stats") << "Stats";
    QTest::newRow("About") << "About";
}

// Plays the same command twice against a maker that counts its calls. The count must be 0 before
// the first round and 1 from then on.
void TestMainform::windowsMadeOnFirstNeed() {
    QFETCH(QString, command);
    auto w = makeMainWindow();
    QVERIFY(w);
    VisitGame keno;
    int made = 0;
    // The maker also supplies the Keno window, so the click that causes it to run has a game to
    // open.
    w->setWindowMaker([&] {
        ++made;
        w->setGameWindow(GameId::Keno, &keno);
    });
    QCOMPARE(made, 0);
    for (int round = 1; round <= 2; ++round) {
        if (command == QLatin1String("game button")) {
            QTest::mouseClick(w->Button3D1, Qt::LeftButton);
            QCOMPARE(keno.visits, round); // the window made by the first click is the one used
        } else {
            // Credits and About open modally and must be closed from inside their own loop. Stats
            // is modeless, so the step may be handed null, which the check lets pass.
            whenModal([](QWidget* modal) {
                if (modal)
                    modal->close();
            });
            QAction* action = command == QLatin1String("Credits") ? w->Bankroll1
                              : command == QLatin1String("Stats") ? w->Stats1
                                                                  : w->About1;
            action->trigger();
            QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        }
        QCOMPARE(made, 1);
    }
    // Stands for the start-up call arriving after a command has already made the windows: it must
    // not run the maker again.
    w->makeWindows();
    QCOMPARE(made, 1);
}

// Creates the application object the widgets need and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestMainform)
#include "tst_mainform.moc"
