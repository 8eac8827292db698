// The odds window: opened from the menu and from the manual, its figures against the engine,
// its work on threads stopped by closing, by another bet and by deleting it, and the manual's
// listed returns against the engine; the poker pages' machine choice and the pay table editor
// that saves the player's own tables into it.
#include "common/windowtest.h"
#include "core/odds.h"
#include "core/odds/paytablefile.h"
#include "core/odds/pokerengine.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/keno.h"
#include "platform/odds/oddsjobs.h"
#include "platform/storage/paytablestore.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/layoutscale.h"
#include "platform/widgets/messages.h"
#include "shell/bankrollpage.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "shell/oddswindow.h"
#include "shell/paytableeditor.h"
#include "shell/riskchart.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

using Rows = QList<QStringList>;

// The entries of a page's table, block after block, header and blank rows left out; `perRow`
// columns to an entry.
Rows tableRows(QWidget* page, int perRow = 4) {
    Rows rows;
    // A null page, or one with no grid named "table", gives an empty list, so a comparison with
    // the expected rows fails on its contents instead of crashing.
    auto* grid = page ? page->findChild<AlignGrid*>(QStringLiteral("table")) : nullptr;
    if (!grid)
        return rows;
    // Blocks stand side by side with one empty column between them, hence the step of perRow + 1.
    // With 4 columns to an entry and 9 in the grid, blocks start at columns 0 and 5; a block that
    // would run past the last column is not read.
    for (int first = 0; first + perRow <= grid->columnCount(); first += perRow + 1)
        for (int r = 1; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < perRow; ++c)
                row << grid->cell(first + c, r);
            // A shorter last block leaves rows with nothing in them. A row counts as blank only
            // when all its cells are empty, so an entry with one missing figure is still returned
            // and shows up in the comparison.
            if (!row.join(QString()).isEmpty())
                rows << row;
        }
    return rows;
}

// The expected form of one table row, in the page's column order: name, pay, chance, odds. The
// English locale groups thousands whatever the computer's settings are, so 1000 becomes "1,000"; a
// pay of 0 becomes an en dash.
QStringList entry(const QString& name, std::int32_t pays, double chance) {
    return {name, pays > 0 ? QLocale(QLocale::English).toString(pays) : QStringLiteral("\u2013"),
            chanceText(chance), oneInText(chance)};
}

QString figure(QWidget* page) {
    return test::text(page, QStringLiteral("returnFigure"));
}

QString deviation(QWidget* page) {
    return test::text(page, QStringLiteral("deviationFigure"));
}

// The pages show the deviation, while the engines give the variance, so the root is taken here
// before rounding to two decimals: a variance of 1.6875 has the root 1.299 and reads "1.30".
QString deviationOf(double variance) {
    return figureLocale().toString(std::sqrt(variance), 'f', 2);
}

const VideoPokerMachine& builtIn(const QString& id) {
    // An unknown id gives this empty machine instead of a null dereference. It is static because
    // the function returns a reference, which must stay valid after the call.
    static const VideoPokerMachine none;
    const VideoPokerMachine* machine = findBuiltInMachine(id.toStdString());
    return machine ? *machine : none;
}

// The page on which a suite machine is the first choice. Anything that is neither Jacks or Better
// nor Jokers Wild falls through to Deuces Wild, so a further machine would need a case of its own
// here.
GameId pageOf(Machine machine) {
    return machine == Machine::JacksOrBetter ? GameId::JacksOrBetter
           : machine == Machine::JokersWild  ? GameId::JokersWild
                                             : GameId::DeucesWild;
}

// A stand-in for any machine's analysis that answers at once from the pays: the return is
// every line's pay at the bet added up, over 100 credits staked, so a page's figure says which
// pays were analysed.
MachineAnalysis quickAnalysis(const VideoPokerMachine& machine, int coins,
                              const std::function<bool(int, int)>&) {
    // For example, pays at 5 coins that add up to 600 give 600 / (100 x 5) = 1.2, a return of 120
    // %. Changing one pay by 5 at that bet moves the figure by 0.01, enough for a test to see
    // which pays were used. The progress callback is ignored, so an empty one may be passed.
    MachineAnalysis result;
    result.coins = coins;
    result.total = 100;
    // One count for each paying line and a last one for the hands that pay nothing, the same
    // layout that presetFigures reads with chance(lineCount()). The 1 and the 99 add up to the
    // total of 100.
    result.counts.assign(std::size_t(machine.lineCount()) + 1, 0);
    result.counts.front() = 1;
    result.counts.back() = 99;
    for (int line = 0; line < machine.lineCount(); ++line)
        result.returnRate += double(machine.pay(line, coins)) / (100.0 * coins);
    result.variance = 4;
    result.complete = true;
    return result;
}

// The quick stand-in with a service of its own, and the player's tables in a folder of the
// test's own.
struct QuickOdds {
    // The order of the members matters: they are destroyed in reverse, so the window goes first,
    // while the service it was given and the folder it lists still exist.
    OddsService service;
    QTemporaryDir folder;
    std::unique_ptr<OddsWindow> window;
    explicit QuickOdds(GameId game) {
        OddsEngine engine;
        engine.service = &service;
        engine.analyseTable = quickAnalysis;
        window = std::make_unique<OddsWindow>(nullptr, engine);
        // The folder is set before a page is turned to and before the test shows the window.
        // Showing reads the folder again, so a test may put files into it after constructing this
        // and still find them listed.
        window->setPayTableFolder(folder.path());
        window->showGame(game);
    }
};

// What the editor's grid holds, cell by cell, set as a player's typing would leave it.
void setPay(PayTableEditor* editor, int line, int coins, const QString& text) {
    // Columns count from 0 and coins from 1, so 3 coins is column 2. The text is set on the item
    // itself and does not pass through the cell's line edit, which lets failedSaveTold put "lots"
    // in a cell where typing would drop the letters.
    QTableWidgetItem* item = editor->paysTable->item(line, coins - 1);
    QVERIFY(item);
    item->setText(text);
}

// Records the messages and answers the questions while it lives.
struct Told {
    std::vector<std::string> infos;
    QStringList questions;
    // What each question is answered with. It is read when the question is asked, so a test may
    // set it after construction, as clashAsks does.
    bool answer = true;
    Told() {
        // Both sinks hold a pointer to this object, so it has to stay where it was constructed
        // until the destructor replaces them.
        setInfoSink([this](const std::string& text) { infos.push_back(text); });
        setConfirmSink([this](const QString&, const QString& text) {
            questions << text;
            return answer;
        });
    }
    // The message sink goes back to the silent one that initTestCase installed and the question
    // sink is cleared. Left in place, they would write through a pointer to an object that is
    // gone.
    ~Told() {
        setInfoSink([](const std::string&) {});
        setConfirmSink({});
    }
};

// A stand-in for the poker engine that works until it is told to stop (or for 20 s, which a
// test then reports), recording each call.
struct SlowEngine {
    // One call of the engine: what was asked for, and whether it ended because the progress
    // callback returned false. A call still running, or one that ran out its 20 s, keeps stopped
    // at false.
    struct Call {
        Machine machine;
        int bet;
        bool stopped = false;
    };
    // Guards the list of calls, which workers append to while the test's thread reads it. The
    // running count is atomic instead, so a test can poll it without the lock.
    std::mutex mutex;
    std::vector<Call> calls;
    std::atomic<int> running{0};

    // Runs on a worker's thread. The call is entered in the list before running goes up, so a test
    // that has seen running reach 1 can count on call(0) being there.
    PokerAnalysis analyse(Machine machine, int bet, const ProgressCallback& progress) {
        // An index rather than a reference into the list: when one bet replaces another, a second
        // call may append while this one still runs, and the vector may then move its elements.
        std::size_t index;
        {
            std::lock_guard lock(mutex);
            calls.push_back({machine, bet});
            index = calls.size() - 1;
        }
        ++running;
        PokerAnalysis result;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The count goes round from 0 to 999 with a pause of 2 ms at each step, so one pass takes
        // about two seconds or more. That makes the progress bar move soon after the start, and
        // the worker asks often whether to go on.
        for (int done = 0; std::chrono::steady_clock::now() < end; done = (done + 1) % 1000) {
            if (!progress(done, 1000)) {
                std::lock_guard lock(mutex);
                // Marked as stopped before running goes down. A test that waits for running to be
                // 0 can therefore check stopped straight away, without polling for it.
                calls[index].stopped = true;
                --running;
                return result; // complete stays false
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Reached only when nobody stopped the work in 20 s. The return of 9.99 would read as 999
        // %, which cannot be mistaken for a real machine's figure.
        result.complete = true;
        result.returnRate = 9.99;
        --running;
        return result;
    }
    std::size_t callCount() {
        std::lock_guard lock(mutex);
        return calls.size();
    }
    // A copy taken under the lock, so the caller holds nothing that a worker may change. An index
    // not reached yet gives a blank call with stopped false, which lets a test poll
    // call(0).stopped before the worker has begun.
    Call call(std::size_t i) {
        std::lock_guard lock(mutex);
        return i < calls.size() ? calls[i] : Call{Machine::JacksOrBetter, 0, false};
    }
    // Its figures are its own: they are kept by a service of its own, not the program's.
    OddsService service;
    // The engine's function points back to this object, so it must outlive the workers. That is
    // why the tests wait for running to fall to 0 before they return.
    OddsEngine engine() {
        OddsEngine e;
        e.service = &service;
        e.analyse = [this](Machine m, int bet, const ProgressCallback& p) {
            return analyse(m, bet, p);
        };
        return e;
    }
};

// Where the manual's link to `href` sits in the browser's viewport; null when it has none.
QPoint linkPosition(QTextBrowser* browser, const QString& href) {
    // Walks the text fragment by fragment, because a link is a property of a fragment's character
    // format. The first fragment whose target equals href is the one used; a later link to the
    // same place is not looked at.
    QTextDocument* doc = browser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(doc);
            // The middle of the link's text, so that the click falls inside it and not on an edge
            // where the neighbouring text begins.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor);
            // Scrolling has to come before the rectangle is taken: cursorRect answers in viewport
            // coordinates, and a link further down the page would otherwise lie outside the part
            // that can be clicked.
            browser->ensureCursorVisible();
            return browser->cursorRect(cursor).center();
        }
    return {};
}

// The engine's figure behind a key of the manual: "keno 3", "jacksorbetter 5", "slots", ...
double engineReturn(const QString& key) {
    // Kept for the whole run, since helpListsEngineReturns asks for the same figure up to three
    // times for one match, and the suite's page repeats keys of the single pages. Without it each
    // request would analyse a poker machine again.
    static std::map<QString, double> known;
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const QStringList parts = key.split(QLatin1Char(' '));
    // The number is the count of picks for Keno and the bet for poker. A key without one, such as
    // "slots", has no second part; value(1) is then an empty string and n is 0, which those
    // branches do not use.
    const int n = parts.value(1).toInt();
    // Stays NaN for a key that no branch knows, and the caller reports that as an unknown figure.
    // BlackJack's function gives the net result per credit, so 1 is added to make it a return like
    // the others: -0.02 would be 98 %.
    double value = NAN;
    if (parts[0] == QLatin1String("keno"))
        value = kenoReturn(n);
    else if (parts[0] == QLatin1String("slots"))
        value = slotsReturn();
    else if (parts[0] == QLatin1String("scratch"))
        value = scratchReturn();
    else if (parts[0] == QLatin1String("blackjack"))
        value = 1.0 + blackjackReturn();
    else if (parts[0] == QLatin1String("jacksorbetter"))
        value = analyseMachine(Machine::JacksOrBetter, n).returnRate;
    else if (parts[0] == QLatin1String("jokerswild"))
        value = analyseMachine(Machine::JokersWild, n).returnRate;
    else if (parts[0] == QLatin1String("deuceswild"))
        value = analyseMachine(Machine::DeucesWild, n).returnRate;
    known[key] = value;
    return value;
}

} // namespace

class TestOddsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menuOpensWindow();
    void helpLinkOpensPage_data();
    void helpLinkOpensPage();
    void usableOverModalGame();
    void kenoPage_data();
    void kenoPage();
    void slotsPage();
    void scratchPage();
    void blackjackPage();
    void pokerPage_data();
    void pokerPage();
    void closingStopsWork();
    void otherBetStopsWork();
    void deletingMidWork_data();
    void deletingMidWork();
    void presetFigures_data();
    void presetFigures();
    void editorSavesTable();
    void clashAsks_data();
    void clashAsks();
    void typedPays_data();
    void typedPays();
    void failedSaveTold_data();
    void failedSaveTold();
    void unusableTableListed();
    void figuresShownWhole_data();
    void figuresShownWhole();
    void helpListsEngineReturns_data();
    void helpListsEngineReturns();
    void deviationOnEveryPage_data();
    void deviationOnEveryPage();
    void bankrollChecksQuestion_data();
    void bankrollChecksQuestion();
    void bankrollFigures_data();
    void bankrollFigures();
    void bankrollCancel();
    void helpLinkOpensBankroll();

private:
    std::unique_ptr<Tmainform> makeMainWindow();

    // The program folder for the whole run, removed together with the test object. Tables of the
    // player's own do not go here; the tests that save them set a folder on the window.
    QTemporaryDir dir_;
};

// Runs once before the tests. The standard paths and the program folder are redirected before
// InitLedger is called, so whatever it looks up through them is found in the test's places and not
// in the user's.
void TestOddsWindow::initTestCase() {
    QVERIFY(dir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    setProgramDirOverride(dir_.path().toStdString());
    // Messages are dropped by default. A test that wants to read them constructs a Told, whose
    // destructor installs a silent sink again.
    setInfoSink([](const std::string&) {});
    InitLedger();
}

// Runs after each test row, including one that failed and returned early. A window made with new,
// as in deletingMidWork, can then still be on the screen, and hiding it keeps it away from the
// next test's clicks and exposure waits.
void TestOddsWindow::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<OddsWindow*>(w))
            w->hide();
}

// Gives null when the window system never shows the window, and callers check for that with
// QVERIFY. The macro cannot be used here because it returns without a value.
std::unique_ptr<Tmainform> TestOddsWindow::makeMainWindow() {
    auto w = std::make_unique<Tmainform>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

void TestOddsWindow::menuOpensWindow() {
    auto w = makeMainWindow();
    QVERIFY(w);
    // Made on first use only: starting the suite costs nothing for it.
    QCOMPARE(w->findChild<OddsWindow*>(), nullptr);

    // The menu's action creates the window as a child of the main window. The next checks make
    // sure that oddsWindow() hands out that same object and not a second one.
    w->Odds1->trigger();
    OddsWindow* odds = w->findChild<OddsWindow*>();
    QVERIFY(odds);
    QCOMPARE(odds, w->oddsWindow());
    QVERIFY(odds->isVisible());
    QCOMPARE(odds->isModal(), false);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(odds->windowTitle(), QStringLiteral("Velmora Casino - Odds"));
    QCOMPARE(odds->currentGame(), GameId::JacksOrBetter);
    QCOMPARE(odds->pages->currentWidget(), odds->page(GameId::JacksOrBetter));
    // One entry for each game and two more after them, Bankroll and Casino BlackJack, so their
    // rows are GameCount and GameCount + 1. Adding a game moves both down, and the indexes here
    // follow.
    QCOMPARE(odds->gameList->count(), GameCount + 2);
    QCOMPARE(odds->gameList->item(3)->text(), QStringLiteral("Keno"));
    QCOMPARE(odds->gameList->item(GameCount)->text(), QStringLiteral("Bankroll"));
    QCOMPARE(odds->gameList->item(GameCount + 1)->text(), QStringLiteral("Casino BlackJack"));

    // A click in the list turns the page; the menu opens the window again on that page.
    QListWidget* list = odds->gameList;
    // Sent to the viewport, because visualItemRect answers in the viewport's coordinates and the
    // list widget itself does not take the clicks on its items. Row 5 is Slots.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(5)).center());
    QCOMPARE(odds->currentGame(), GameId::Slots);
    QCOMPARE(odds->pages->currentWidget(), odds->page(GameId::Slots));
    test::click(odds, QStringLiteral("closeButton"));
    QVERIFY(!odds->isVisible());
    // Closing only hides the window. The same object comes back with the page it had, so the
    // second trigger has to show Slots and not the Jacks or Better page of the first opening.
    w->Odds1->trigger();
    QVERIFY(odds->isVisible());
    QCOMPARE(odds->currentGame(), GameId::Slots);

    // The statistics keep their place in the same menu.
    QCOMPARE(w->Stats1->parent(), w->StatsMenu1);
    // The odds window is a window of its own, so it has to go together with the main one;
    // otherwise it would stay on the screen alone.
    QVERIFY(w->close());
    QVERIFY(!odds->isVisible());
}

// Each row names a help topic, a link on it and the game whose page must open. The three poker
// machines share the topic "poker", so there only the link's target tells them apart. Games travel
// as int and are compared as int.
void TestOddsWindow::helpLinkOpensPage_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("href");
    QTest::addColumn<int>("game");
    QTest::newRow("keno") << "keno"
                          << "odds:keno" << int(GameId::Keno);
    QTest::newRow("blackjack") << "blackjack"
                               << "odds:blackjack" << int(GameId::BlackJack);
    QTest::newRow("jacks or better") << "poker"
                                     << "odds:jacksorbetter" << int(GameId::JacksOrBetter);
    QTest::newRow("jokers wild") << "poker"
                                 << "odds:jokerswild" << int(GameId::JokersWild);
    QTest::newRow("deuces wild") << "poker"
                                 << "odds:deuceswild" << int(GameId::DeucesWild);
    QTest::newRow("slots") << "slots"
                           << "odds:slots" << int(GameId::Slots);
    QTest::newRow("scratch card") << "scratch"
                                  << "odds:scratch" << int(GameId::ScratchCard);
}

void TestOddsWindow::helpLinkOpensPage() {
    QFETCH(QString, topic);
    QFETCH(QString, href);
    QFETCH(int, game);
    auto w = makeMainWindow();
    QVERIFY(w);
    HelpWindow* help = w->helpWindow();
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->showTopic(topic);
    // Taken before the click, to compare with afterwards. An odds link that the browser followed
    // as an ordinary page would change the source or add a step to the history.
    const QUrl page = help->browser->source();
    const int history = help->browser->backwardHistoryCount();

    // The topic has to be showing in an exposed window by now, since the position is worked out
    // from the document's layout and scrolling. A null point means the link is missing and gets
    // its own message.
    const QPoint at = linkPosition(help->browser, href);
    QVERIFY2(!at.isNull(), qPrintable("the page has no link " + href));
    QTest::mouseClick(help->browser->viewport(), Qt::LeftButton, {}, at);

    OddsWindow* odds = w->findChild<OddsWindow*>();
    QVERIFY2(odds, "the link opened no odds window");
    QVERIFY(odds->isVisible());
    QCOMPARE(int(odds->currentGame()), game);
    // The manual stays on its page, with nothing new in its history.
    QCOMPARE(help->browser->source(), page);
    QCOMPARE(help->browser->backwardHistoryCount(), history);
    help->hide();
}

// A game window runs modally and would block any other window; the odds window opened from
// inside it (its help's link) is given to the game, so clicks reach it, and comes back to the
// main window when the game closes.
void TestOddsWindow::usableOverModalGame() {
    auto w = makeMainWindow();
    QVERIFY(w);
    GameDialog game(w.get());
    game.resize(300, 200);
    // Both results are written inside the timer's callback and checked after exec has returned. If
    // the callback finds no window or the click is dropped, picksAfterClick stays 0 and the
    // comparison with 4 fails.
    bool reached = false;
    int picksAfterClick = 0;
    // exec does not return until the dialog closes, so the work is queued first and runs in the
    // dialog's own event loop. The first line of the callback confirms that the game really is the
    // active modal window at that moment.
    QTimer::singleShot(0, &game, [&] {
        reached = QApplication::activeModalWidget() == &game;
        // Setting an odds address on the browser takes the place of clicking the help's link. The
        // search below is recursive because the odds window then belongs to the game dialog, which
        // is itself a child of the main window.
        w->helpWindow()->browser->setSource(QUrl(QStringLiteral("odds:keno")));
        OddsWindow* odds = w->findChild<OddsWindow*>(QString(), Qt::FindChildrenRecursively);
        if (odds && QTest::qWaitForWindowExposed(odds)) {
            QWidget* button = test::control(odds->page(GameId::Keno), QStringLiteral("picks4"));
            // Through the window system, where a blocked window drops the click.
            QTest::mouseClick(odds->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(odds, button->rect().center()));
            picksAfterClick = odds->kenoPicks();
        }
        // Stands outside the condition, so the dialog closes even when no odds window came up.
        // Without it exec would never return and the test would hang.
        game.reject();
    });
    game.exec();
    QVERIFY(reached);
    OddsWindow* odds = w->oddsWindow();
    QCOMPARE(odds->currentGame(), GameId::Keno);
    QCOMPARE(picksAfterClick, 4);
    // The window has been handed back to the main window, or it would have been destroyed with the
    // dialog. Giving a widget a new parent hides it in Qt, so the check below that it is still
    // visible is a separate one.
    QCOMPARE(odds->parentWidget(), w.get());
    QVERIFY(odds->isVisible());
}

// For two picks the sum runs 20/80 x 19/79 = 380/6,320 = 0.0601, and times 15 that is 0.9019. From
// three picks on the literal is empty, and the page is compared with the engine alone.
void TestOddsWindow::kenoPage_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("literal"); // a figure worked out by hand, where it is short
    // One spot: drawn 20 times in 80, paid 3: 3 x 1/4.
    QTest::newRow("1 pick") << 1 << "75.00 %";
    // Two spots: both drawn, 20/80 x 19/79, paid 15.
    QTest::newRow("2 picks") << 2 << "90.19 %";
    for (int picks = 3; picks <= KenoMaxPicks; ++picks)
        QTest::addRow("%d picks", picks) << picks << QString();
}

// Clicks the button for the count of picks, then compares the return and the whole table. The
// button's name is built from the number, so 4 picks is "picks4".
void TestOddsWindow::kenoPage() {
    QFETCH(int, picks);
    QFETCH(QString, literal);
    OddsWindow odds;
    odds.showGame(GameId::Keno);
    odds.show();
    QWidget* page = odds.page(GameId::Keno);
    test::click(page, QStringLiteral("picks%1").arg(picks));
    QCOMPARE(odds.kenoPicks(), picks);
    QCOMPARE(figure(page), percentText(kenoReturn(picks)));
    if (!literal.isEmpty())
        QCOMPARE(figure(page), literal);
    Rows expected;
    // The table runs from all picks hit down to none, so n picks make n + 1 rows: 4 picks give 4,
    // 3, 2, 1 and 0 hits. A single hit is written without the plural s.
    for (int hits = picks; hits >= 0; --hits)
        expected << entry(hits == 1 ? QStringLiteral("1 hit") : QStringLiteral("%1 hits").arg(hits),
                          kenoMultiplier(hits, picks), kenoHitChance(picks, hits));
    QCOMPARE(tableRows(page), expected);
}

// The figures below are worked out from the published tables alone, not by the window's code.
// Slots: each reel shows one of 36 entries (6 cherries, 11 faces, 8 stars, 6 ants, 4 chicks,
// 1 dollar), so three chicks come 4^3 times in 36^3 = 46,656 lines, two cherries
// 3 x 6^2 x 30 times; the return adds up each line's chance times its pay.
void TestOddsWindow::slotsPage() {
    OddsWindow odds;
    odds.showGame(GameId::Slots);
    odds.show();
    QWidget* page = odds.page(GameId::Slots);
    // Three chicks come 64 times in 46,656, or 1 in 729, and pay 500, which adds 0.686 to the
    // return. Two cherries come 3,240 times and pay 3, adding 0.208. All eight paying lines
    // together make 2.8682.
    QCOMPARE(figure(page), QStringLiteral("286.82 %"));
    // These literals also fix how figures are written: three significant digits below 1 %, as in
    // 0.137 %, two decimals from there on, as in 1.10 %, and a decimal in short odds such as 1 in
    // 91.1 but none in 1 in 216.
    const Rows expected = {
        {"3 x dollar", "1,000", "0.00214 %", "1 in 46,656"},
        {"3 x chick", "500", "0.137 %", "1 in 729"},
        {"3 x ant", "100", "0.463 %", "1 in 216"},
        {"3 x star", "50", "1.10 %", "1 in 91.1"},
        {"3 x face", "20", "2.85 %", "1 in 35.1"},
        {"3 x cherry", "5", "0.463 %", "1 in 216"},
        {"2 x cherry", "3", "6.94 %", "1 in 14.4"},
        {"1 x cherry", "1", "34.72 %", "1 in 2.9"},
        {"No win", "\u2013", "53.32 %", "1 in 1.9"},
    };
    QCOMPARE(tableRows(page), expected);
}

// Scratch Card: six of the pool's 163 tokens (6 50s, 12 20s, 18 10s, 27 5s, 40 2s, 60 1s),
// every set of six alike, C(163, 6) in all; a card pays the sum of the values it shows three
// times or more, so two values shown three times each make the mixed multipliers (70 = 50 + 20).
void TestOddsWindow::scratchPage() {
    OddsWindow odds;
    odds.showGame(GameId::ScratchCard);
    odds.show();
    QWidget* page = odds.page(GameId::ScratchCard);
    // C(163, 6) is 23,733,959,256. The 70X card needs three of the six 50s and three of the twelve
    // 20s, which is 20 x 220 = 4,400 sets, or 1 in 5,394,082. The 55X card has 20 x 2,925 = 58,500
    // sets, or 1 in 405,709.
    QCOMPARE(figure(page), QStringLiteral("131.58 %"));
    // The multiplier is the pay, so the table has no Pays column.
    const Rows expected = {
        {"70X", "0.0000185 %", "1 in 5,394,082"},
        {"60X", "0.0000688 %", "1 in 1,454,287"},
        {"55X", "0.000246 %", "1 in 405,709"},
        {"52X", "0.000833 %", "1 in 120,111"},
        {"51X", "0.00288 %", "1 in 34,678"},
        {"50X", "0.0500 %", "1 in 1,998"},
        {"30X", "0.000756 %", "1 in 132,208"},
        {"25X", "0.00271 %", "1 in 36,883"},
        {"22X", "0.00916 %", "1 in 10,919"},
        {"21X", "0.0317 %", "1 in 3,153"},
        {"20X", "0.501 %", "1 in 200"},
        {"15X", "0.0101 %", "1 in 9,944"},
        {"12X", "0.0340 %", "1 in 2,944"},
        {"11X", "0.118 %", "1 in 850"},
        {"10X", "1.69 %", "1 in 59.2"},
        {"7X", "0.122 %", "1 in 821"},
        {"6X", "0.422 %", "1 in 237"},
        {"5X", "5.22 %", "1 in 19.1"},
        {"3X", "1.42 %", "1 in 70.2"},
        {"2X", "14.25 %", "1 in 7.0"},
        {"1X", "36.87 %", "1 in 2.7"},
        {"0X", "39.23 %", "1 in 2.5"},
    };
    // Three columns to an entry here, so tableRows steps by 4 from block to block. With the
    // default of 4 columns it would mix cells of neighbouring blocks.
    QCOMPARE(tableRows(page, 3), expected);
}

void TestOddsWindow::blackjackPage() {
    OddsWindow odds;
    odds.showGame(GameId::BlackJack);
    odds.show();
    QWidget* page = odds.page(GameId::BlackJack);
    // The figure is worked out on a thread, so the page may be showing no number yet. The engine
    // gives the net result per credit, which is why 1 is added for the expected return.
    QTRY_VERIFY(!odds.blackjackBusy());
    QCOMPARE(figure(page), percentText(1.0 + blackjackReturn()));
    // The rules are checked by short phrases, so the text around them can be reworded, but each of
    // these six rules has to stay on the page.
    const QString rules = test::text(page, QStringLiteral("rules"));
    for (const char* rule : {"stands on all 17s", "no hole card", "3 to 1", "9, 10 or 11",
                             "ace counted as 1", "no split"})
        QVERIFY2(rules.contains(QLatin1String(rule)), rule);
}

// Three real analyses with a different machine and bet in each row, so the lowest, a middle and
// the highest bet are all covered without running the whole grid of machines and bets.
void TestOddsWindow::pokerPage_data() {
    QTest::addColumn<int>("machine");
    QTest::addColumn<int>("bet");
    QTest::newRow("Jacks or Better, bet 1") << int(Machine::JacksOrBetter) << 1;
    QTest::newRow("Jokers Wild, bet 5") << int(Machine::JokersWild) << 5;
    QTest::newRow("Deuces Wild, bet 3") << int(Machine::DeucesWild) << 3;
}

void TestOddsWindow::pokerPage() {
    QFETCH(int, machine);
    QFETCH(int, bet);
    const auto m = Machine(machine);
    const GameId game = m == Machine::JacksOrBetter ? GameId::JacksOrBetter
                        : m == Machine::JokersWild  ? GameId::JokersWild
                                                    : GameId::DeucesWild;
    OddsWindow odds;
    odds.showGame(game);
    odds.show();
    QWidget* page = odds.page(game);
    test::click(page, QStringLiteral("bet%1").arg(bet));
    QCOMPARE(odds.pokerBet(m), bet);
    // The window uses the real engine here, on a worker's thread, so the wait is far longer than
    // the default of QTRY_VERIFY. Once the work is done the progress bar has to be hidden again.
    QTRY_VERIFY_WITH_TIMEOUT(!odds.pokerBusy(), 30000);
    QVERIFY(!test::control<QProgressBar>(page, QStringLiteral("progress"))->isVisible());

    const PokerAnalysis analysis = analyseMachine(m, bet);
    QVERIFY(analysis.complete);
    QCOMPARE(figure(page), percentText(analysis.returnRate));
    Rows expected;
    // Rows follow the order of the machine's pay table, while finalChance is indexed by category,
    // so each row looks its own chance up. Index 0 is the hand that pays nothing, which the page
    // lists last.
    const PayTable& table = payTable(m);
    for (const PayRow& row : table.rows)
        expected << entry(QString::fromUtf8(row.name), table.pay(row.category, bet),
                          analysis.finalChance[std::size_t(row.category)]);
    expected << entry(QStringLiteral("No paying hand"), 0, analysis.finalChance[0]);
    QCOMPARE(tableRows(page), expected);
    // The standard deviation beside it, from the engine that analyses any machine.
    QCOMPARE(deviation(page), deviationOf(analysePokerMachine(suiteMachineTable(m), bet).variance));
    QCOMPARE(odds.shownMachine(game).id, suiteMachineTable(m).id);

    // Kept for the run: back on this bet the figures are there at once, with no new work.
    const int other = bet == 1 ? 2 : 1;
    test::click(page, QStringLiteral("bet%1").arg(other));
    QTRY_VERIFY_WITH_TIMEOUT(!odds.pokerBusy(), 30000);
    test::click(page, QStringLiteral("bet%1").arg(bet));
    // Checked at once and without a wait on purpose. If the kept figures were not used, the click
    // would have started a worker and the page would be busy now.
    QVERIFY(!odds.pokerBusy());
    QCOMPARE(figure(page), percentText(analysis.returnRate));
}

void TestOddsWindow::closingStopsWork() {
    SlowEngine slow;
    OddsWindow odds(nullptr, slow.engine());
    odds.show();
    // The default page is Jacks or Better, so showing the window starts its analysis. The bar is
    // looked at only after the worker has reported in, since nothing is certain to be under way
    // before that.
    QTRY_COMPARE(slow.running.load(), 1);
    // The worker's progress reaches the bar while the window goes on taking events.
    auto* bar =
        test::control<QProgressBar>(odds.page(GameId::JacksOrBetter), QStringLiteral("progress"));
    QVERIFY(bar->isVisible());
    QTRY_VERIFY(bar->value() > 0);
    // While the work runs the figure is an ellipsis. The same is expected after closing, as the
    // result of the stopped call is incomplete and must not be shown.
    QCOMPARE(figure(odds.page(GameId::JacksOrBetter)), QStringLiteral("\u2026"));

    odds.close();
    // The window counts as idle as soon as it is closed, but the worker notices only at its next
    // progress call. So the first is checked at once and the second is waited for.
    QVERIFY(!odds.pokerBusy());
    QTRY_COMPARE(slow.running.load(), 0);
    QCOMPARE(slow.callCount(), std::size_t(1));
    QVERIFY(slow.call(0).stopped);
    QCOMPARE(figure(odds.page(GameId::JacksOrBetter)), QStringLiteral("\u2026"));

    // Nothing half-done was kept: opened again, the work starts over.
    odds.show();
    // A second call proves that the incomplete result was not put into the service. Had it been
    // kept, showing the window would have found figures there and started no worker.
    QTRY_COMPARE(slow.callCount(), std::size_t(2));
    odds.close();
    QTRY_COMPARE(slow.running.load(), 0);
}

void TestOddsWindow::otherBetStopsWork() {
    SlowEngine slow;
    OddsWindow odds(nullptr, slow.engine());
    odds.showGame(GameId::DeucesWild);
    odds.show();
    QTRY_COMPARE(slow.running.load(), 1);
    // The click has to end the first call and start another with the new bet. Stopping and
    // starting happen on threads, so both are polled for; the machine and the bet of the second
    // call are then read from the recorded list.
    test::click(odds.page(GameId::DeucesWild), QStringLiteral("bet4"));
    QTRY_VERIFY(slow.call(0).stopped);
    QTRY_COMPARE(slow.callCount(), std::size_t(2));
    QCOMPARE(slow.call(1).machine, Machine::DeucesWild);
    QCOMPARE(slow.call(1).bet, 4);
    // The figures for bet 4 are still being worked out, so the page must still be busy: the first
    // call's end must not be taken for the end of the second.
    QVERIFY(odds.pokerBusy());
    odds.close();
    QTRY_COMPARE(slow.running.load(), 0);
}

void TestOddsWindow::deletingMidWork_data() {
    QTest::addColumn<bool>("poker");
    QTest::newRow("poker analysis") << true;
    QTest::newRow("BlackJack figure") << false;
}

// The window goes while a worker still runs: the poker work is stopped, BlackJack's figure
// (which cannot be stopped) runs on to be kept, and nothing reaches the deleted window.
void TestOddsWindow::deletingMidWork() {
    QFETCH(bool, poker);
    SlowEngine slow;
    // These let the test hold BlackJack's worker in the middle of its work: the first flag tells
    // that it has begun, the second lets it finish. They are atomic because two threads use them.
    std::atomic<bool> blackjackStarted{false};
    std::atomic<bool> blackjackGo{false};
    OddsEngine engine = slow.engine();
    // The function takes no progress callback, so there is no way to tell it to stop. It spins
    // until the test releases it and then gives 0.5, a figure whose value the test does not look
    // at, only that it was kept.
    engine.blackjack = [&] {
        blackjackStarted = true;
        while (!blackjackGo)
            std::this_thread::yield();
        return 0.5;
    };
    // Made with new so that the test picks the moment of deletion, in the middle of the work,
    // which a window on the stack would not allow.
    auto* odds = new OddsWindow(nullptr, engine);
    odds->showGame(poker ? GameId::JacksOrBetter : GameId::BlackJack);
    odds->show();
    if (poker)
        QTRY_COMPARE(slow.running.load(), 1);
    else
        QTRY_VERIFY(blackjackStarted.load());
    // The window goes first and the worker is released afterwards. The other way round, the figure
    // might arrive while the window still exists, and the case under test would be missed.
    delete odds;
    blackjackGo = true;
    if (poker) {
        QTRY_COMPARE(slow.running.load(), 0);
        QVERIFY(slow.call(0).stopped);
    } else {
        QTRY_VERIFY(slow.service.cached(blackjackReturnKey()).has_value());
    }
    // Anything still queued for the window would arrive here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Several rows choose a machine on a page of another family, such as Jacks or Better 9/6 on the
// Deuces Wild page, because each box offers them all. An empty literal or root skips that check
// and leaves the comparison with the engine.
void TestOddsWindow::presetFigures_data() {
    QTest::addColumn<int>("machine"); // the page's own
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("bet");
    QTest::addColumn<QString>("literal"); // the published return, where there is one
    QTest::addColumn<QString>("root");    // the published variance's square root
    QTest::newRow("Jacks or Better 9/6 at 5 coins")
        << int(Machine::JacksOrBetter) << "jacks-9-6" << 5 << "99.54 %"
        << "4.42";
    QTest::newRow("Jacks or Better 9/6 at 4 coins")
        << int(Machine::DeucesWild) << "jacks-9-6" << 4 << "98.37 %" << QString();
    QTest::newRow("Double Double Bonus 9/6")
        << int(Machine::JokersWild) << "double-double-bonus-9-6" << 5 << "98.98 %" << QString();
    QTest::newRow("Deuces Wild full pay")
        << int(Machine::JacksOrBetter) << "deuces-full-pay" << 5 << "100.76 %" << QString();
    QTest::newRow("Joker Poker at 1 coin")
        << int(Machine::DeucesWild) << "joker-kings" << 1 << QString() << QString();
    // Another page's suite machine shows what its own page shows.
    QTest::newRow("Velmora Jokers Wild on the Jacks page")
        << int(Machine::JacksOrBetter) << "suite-jokers" << 2 << QString() << QString();
}

// A machine chosen in a page's box shows its pay table at the bet, its exact return and
// deviation, and each line's chance, all the engine's.
void TestOddsWindow::presetFigures() {
    QFETCH(int, machine);
    QFETCH(QString, id);
    QFETCH(int, bet);
    QFETCH(QString, literal);
    QFETCH(QString, root);
    const GameId game = pageOf(Machine(machine));
    // An empty folder of the test's own, so the boxes list only machines that come with the
    // program, whatever tables the user may have saved.
    QTemporaryDir tables;
    OddsWindow odds;
    odds.setPayTableFolder(tables.path());
    odds.showGame(game);
    odds.show();
    QWidget* page = odds.page(game);
    auto* box = test::control<QComboBox>(page, QStringLiteral("machineBox"));
    // The first entry of a page's box is that page's own suite machine. The end of this test
    // relies on it when it goes back with index 0.
    QCOMPARE(box->itemData(0).toString(),
             QString::fromStdString(suiteMachineTable(Machine(machine)).id));
    box->setCurrentIndex(box->findData(id));
    test::click(page, QStringLiteral("bet%1").arg(bet));
    QTRY_VERIFY_WITH_TIMEOUT(!odds.pokerBusy(), 30000);

    const VideoPokerMachine& chosen = builtIn(id);
    QCOMPARE(odds.shownMachine(game).id, chosen.id);
    QCOMPARE(box->currentText(), QString::fromStdString(chosen.name));
    const MachineAnalysis analysis = analysePokerMachine(chosen, bet);
    QVERIFY(analysis.complete);
    Rows expected;
    double returnRate = analysis.returnRate;
    // A family that belongs to one of the suite's machines is compared with that machine's own
    // analysis, the same one its own page shows, with chances by category. Any other family is
    // read line by line from the general engine.
    if (const std::optional<Machine> suite = familyInfo(chosen.family).suiteMachine) {
        const PokerAnalysis own = analyseMachine(*suite, bet);
        const PayTable& table = payTable(*suite);
        for (const PayRow& row : table.rows)
            expected << entry(QString::fromUtf8(row.name), table.pay(row.category, bet),
                              own.finalChance[std::size_t(row.category)]);
        expected << entry(QStringLiteral("No paying hand"), 0, own.finalChance[0]);
        returnRate = own.returnRate;
    } else {
        const PokerFamilyInfo& family = familyInfo(chosen.family);
        for (int line = 0; line < chosen.lineCount(); ++line)
            expected << entry(QString::fromUtf8(family.lines[std::size_t(line)].name),
                              std::int32_t(chosen.pay(line, bet)), analysis.chance(line));
        // The chance after the last paying line is that of the hands which pay nothing. With 9
        // lines, numbered 0 to 8, it is chance(9).
        expected << entry(QStringLiteral("No paying hand"), 0, analysis.chance(chosen.lineCount()));
    }
    QCOMPARE(figure(page), percentText(returnRate));
    if (!literal.isEmpty())
        QCOMPARE(figure(page), literal);
    // Both kinds of machine take the deviation from the general engine's variance. Where a
    // published root is given, it is compared as the text on the page, to two decimals.
    QCOMPARE(deviation(page), deviationOf(analysis.variance));
    if (!root.isEmpty())
        QCOMPARE(deviation(page), root);
    QCOMPARE(tableRows(page), expected);
    // The note has to name the size of the family's deck, so a 52-card family needs the words
    // "52-card" in it.
    const int deck = familyInfo(chosen.family).deckSize;
    QVERIFY(test::text(page, QStringLiteral("note")).contains(QStringLiteral("%1-card").arg(deck)));

    // The page's own machine again: its figures as before.
    box->setCurrentIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(!odds.pokerBusy(), 30000);
    QCOMPARE(figure(page), percentText(analyseMachine(Machine(machine), bet).returnRate));
}

// A table edited from a preset and saved is the page's choice, in every page's box, with the
// figures of its own pays; edited and saved again under its name, the figures follow the new
// pays; deleted, it is gone and the page is back on its own machine.
void TestOddsWindow::editorSavesTable() {
    // Constructed before the window and so destroyed after it: a message or question that comes up
    // while the window is going still finds its sink.
    Told told;
    QuickOdds quick(GameId::JacksOrBetter);
    OddsWindow& odds = *quick.window;
    QVERIFY(odds.choosePokerMachine(GameId::JacksOrBetter, QStringLiteral("jacks-9-6")));
    odds.choosePokerBet(Machine::JacksOrBetter, 5);
    odds.show();
    QWidget* page = odds.page(GameId::JacksOrBetter);
    QTRY_VERIFY(!odds.pokerBusy());
    // A copy of the preset that is changed along with the editor's cells below. The expected
    // figures are worked out from it, so the test does not read them back from the window.
    VideoPokerMachine table = builtIn(QStringLiteral("jacks-9-6"));
    QCOMPARE(figure(page), percentText(quickAnalysis(table, 5, {}).returnRate));

    test::click(page, QStringLiteral("editButton"));
    // A QPointer turns null when the editor is deleted. The later waits for !editor use this to
    // see that a successful save or delete has closed the editor and disposed of it.
    QPointer<PayTableEditor> editor = odds.findChild<PayTableEditor*>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->nameEdit->text(), QStringLiteral("My Jacks or Better 9/6"));
    QCOMPARE(editor->paysTable->rowCount(), 9);
    QVERIFY(!editor->deleteButton->isEnabled()); // a preset is nobody's file
    editor->nameEdit->setText(QStringLiteral("Short 8/5"));
    for (int coins = 1; coins <= 5; ++coins) {
        setPay(editor, 3, coins, QString::number(8 * coins));
        setPay(editor, 4, coins, QString::number(5 * coins));
        table.pays[3][std::size_t(coins - 1)] = 8 * coins;
        table.pays[4][std::size_t(coins - 1)] = 5 * coins;
    }
    QTest::mouseClick(editor->saveButton, Qt::LeftButton);
    QCOMPARE(told.infos.size(), std::size_t(0));
    QTRY_VERIFY(!editor);
    // The file's name is made from the table's name, with the space and the slash turned into
    // hyphens: "Short 8/5" becomes "Short-8-5.json". The name shown in the box keeps its own
    // spelling.
    const QString path = quick.folder.filePath(QStringLiteral("Short-8-5.json"));
    QVERIFY(QFileInfo::exists(path));

    auto* box = test::control<QComboBox>(page, QStringLiteral("machineBox"));
    // For a table of the player's own the box holds the file's path as its data, where a built-in
    // machine has its id. Both are what choosePokerMachine takes.
    QCOMPARE(box->currentData().toString(), path);
    QCOMPARE(box->currentText(), QStringLiteral("Short 8/5"));
    QVERIFY(odds.shownMachine(GameId::JacksOrBetter).pays == table.pays);
    QVERIFY(test::control<QComboBox>(odds.page(GameId::DeucesWild), QStringLiteral("machineBox"))
                ->findData(path) >= 0);
    QTRY_VERIFY(!odds.pokerBusy());
    QCOMPARE(figure(page), percentText(quickAnalysis(table, 5, {}).returnRate));
    QCOMPARE(tableRows(page).value(3).value(1), QStringLiteral("40"));
    QCOMPARE(tableRows(page).value(4).value(1), QStringLiteral("25"));

    // Its own name again: replaced without a question, and figured from the new pays.
    editor = odds.editPayTable(GameId::JacksOrBetter);
    QVERIFY(editor);
    QCOMPARE(editor->nameEdit->text(), QStringLiteral("Short 8/5"));
    QVERIFY(editor->deleteButton->isEnabled());
    for (int coins = 1; coins <= 5; ++coins) {
        setPay(editor, 4, coins, QString::number(4 * coins));
        table.pays[4][std::size_t(coins - 1)] = 4 * coins;
    }
    QTest::mouseClick(editor->saveButton, Qt::LeftButton);
    QTRY_VERIFY(!editor);
    QCOMPARE(told.questions, QStringList());
    QCOMPARE(box->currentData().toString(), path);
    QTRY_VERIFY(!odds.pokerBusy());
    // The path and the name are the same as before and only the flush has changed, from 25 to 20
    // at 5 coins, which lowers the return by 0.01. Figures kept for the earlier contents of the
    // file must therefore not be shown for the new ones.
    QCOMPARE(figure(page), percentText(quickAnalysis(table, 5, {}).returnRate));
    QCOMPARE(tableRows(page).value(4).value(1), QStringLiteral("20"));

    // Deleted, after asking.
    editor = odds.editPayTable(GameId::JacksOrBetter);
    QTest::mouseClick(editor->deleteButton, Qt::LeftButton);
    // Exactly one question in the whole test: neither the first save nor the save over the table's
    // own file asked anything. The question has to name the file that is about to go.
    QCOMPARE(told.questions.size(), 1);
    QVERIFY2(told.questions[0].contains(QLatin1String("Short-8-5.json")),
             qPrintable(told.questions[0]));
    QTRY_VERIFY(!editor);
    QVERIFY(!QFileInfo::exists(path));
    // The entry has left the box and the page has fallen back to its first one, the suite's own
    // machine.
    QCOMPARE(box->findData(path), -1);
    QCOMPARE(odds.shownMachine(GameId::JacksOrBetter).id, std::string("suite-jacks"));
}

void TestOddsWindow::clashAsks_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("replace") << true;
    QTest::newRow("keep") << false;
}

// Saving under the name of another of the player's tables asks first; No keeps it as it was.
void TestOddsWindow::clashAsks() {
    QFETCH(bool, answer);
    Told told;
    // Set before anything is asked. The sink reads it when the question comes up during save().
    told.answer = answer;
    QuickOdds quick(GameId::DeucesWild);
    const QString taken = quick.folder.filePath(QStringLiteral("Taken.json"));
    // The table already there is of another family than the one being edited. That makes it
    // possible to tell from the file's family alone, later on, which of the two was kept.
    QVERIFY(savePayTable(quick.folder.path(), QStringLiteral("Taken"),
                         builtIn(QStringLiteral("bonus-8-5")))
                .ok());
    OddsWindow& odds = *quick.window;
    QVERIFY(odds.choosePokerMachine(GameId::DeucesWild, QStringLiteral("deuces-nsu")));
    odds.show();
    QPointer<PayTableEditor> editor = odds.editPayTable(GameId::DeucesWild);
    QVERIFY(editor);
    editor->nameEdit->setText(QStringLiteral("Taken"));
    // save() reports whether the table was written, so it has to agree with the player's answer.
    QCOMPARE(editor->save(), answer);
    QCOMPARE(told.questions.size(), 1);
    QVERIFY2(told.questions[0].contains(QLatin1String("Taken.json")),
             qPrintable(told.questions[0]));
    // Read back from the disk and not from the window, so the check covers what the file really
    // holds: Deuces Wild after Yes, the Bonus Poker table as it was after No.
    const PayTableRead read = readPayTableFile(QFile::encodeName(taken).toStdString());
    QVERIFY(read.machine);
    QCOMPARE(int(read.machine->family),
             int(answer ? PokerFamily::DeucesWild : PokerFamily::BonusPoker));
    if (answer) {
        QTRY_VERIFY(!editor);
    } else {
        // After No the editor stays open for another name, and the page keeps the machine it had.
        QVERIFY(editor->isVisible());
        QCOMPARE(odds.shownMachine(GameId::DeucesWild).id, std::string("deuces-nsu"));
    }
}

// Characters that are no digits are dropped as they are typed and the rest is kept, so "1,000"
// becomes 1000 and "7.5" becomes 75. An entry that is empty or above 1,000,000 is not taken, and
// the cell goes back to its 250.
void TestOddsWindow::typedPays_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // what the cell holds after Enter
    QTest::newRow("a number") << "1234"
                              << "1234";
    QTest::newRow("letters among digits") << "12x3"
                                          << "123";
    QTest::newRow("a sign") << "-5"
                            << "5";
    QTest::newRow("thousands marked") << "1,000"
                                      << "1000";
    QTest::newRow("a fraction") << "7.5"
                                << "75";
    QTest::newRow("the most") << "1000000"
                              << "1000000";
    QTest::newRow("over the most") << "2000000"
                                   << "250"; // as it was
    QTest::newRow("nothing") << ""
                             << "250";
}

// A pay cell takes whole numbers from 0 to the most a line may pay, as they are typed.
void TestOddsWindow::typedPays() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QuickOdds quick(GameId::JacksOrBetter);
    OddsWindow& odds = *quick.window;
    QVERIFY(odds.choosePokerMachine(GameId::JacksOrBetter, QStringLiteral("jacks-9-6")));
    odds.show();
    QPointer<PayTableEditor> editor = odds.editPayTable(GameId::JacksOrBetter);
    QVERIFY(editor);
    // The top line at one coin. Its 250 is checked first because two of the rows expect the cell
    // to return to that value.
    QTableWidgetItem* royal = editor->paysTable->item(0, 0);
    QCOMPARE(royal->text(), QStringLiteral("250"));
    editor->paysTable->setCurrentItem(royal);
    // Opens the cell's line edit, which exists only while the cell is being edited. The keys go to
    // that widget, so they pass through the same checks as a player's typing.
    editor->paysTable->editItem(royal);
    auto* cell = editor->paysTable->findChild<QLineEdit*>();
    QVERIFY(cell);
    cell->selectAll();
    // The old value is removed with a key of its own. For the row that types nothing this leaves
    // the edit empty, where selecting alone would leave 250 in it.
    QTest::keyClick(cell, Qt::Key_Delete);
    QTest::keyClicks(cell, typed);
    QTest::keyClick(cell, Qt::Key_Return);
    // The view takes the cell's text at its next turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(royal->text(), kept);
}

// Each row breaks one thing and gives a part of the message expected for it. The two rows about
// pays also fix that the message names the number of coins and repeats the text that was refused.
void TestOddsWindow::failedSaveTold_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("told");
    QTest::newRow("folder cannot be made") << "folder"
                                           << "could not be saved";
    QTest::newRow("pay not a number") << "pay"
                                      << "Flush at 3 coins: \"lots\" is not a whole number";
    QTest::newRow("pay too high") << "high"
                                  << "at 5 coins: \"1000001\" is not a whole number";
    QTest::newRow("name of no letter") << "name"
                                       << "no letter or digit";
    QTest::newRow("no name") << "blank"
                             << "Give the pay table a name";
}

// A table that cannot be saved is told in a message; the editor stays open with the player's
// pays, and nothing is written or listed.
void TestOddsWindow::failedSaveTold() {
    QFETCH(QString, problem);
    QFETCH(QString, told);
    Told messages;
    QuickOdds quick(GameId::JacksOrBetter);
    OddsWindow& odds = *quick.window;
    // An ordinary file stands where the path needs a folder, so "file/paytables" cannot be created
    // on any system. This makes the save fail without depending on access rights.
    if (problem == QLatin1String("folder")) {
        QFile blocker(quick.folder.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        odds.setPayTableFolder(blocker.fileName() + QStringLiteral("/paytables"));
    }
    odds.show();
    QPointer<PayTableEditor> editor = odds.editPayTable(GameId::JacksOrBetter);
    QVERIFY(editor);
    // Counted before the attempt, to show at the end that the failed save added no entry to the
    // box.
    const int entries =
        test::control<QComboBox>(odds.page(GameId::JacksOrBetter), QStringLiteral("machineBox"))
            ->count();
    if (problem == QLatin1String("pay"))
        setPay(editor, 4, 3, QStringLiteral("lots"));
    else if (problem == QLatin1String("high"))
        setPay(editor, 0, 5, QStringLiteral("1000001"));
    else if (problem == QLatin1String("name"))
        editor->nameEdit->setText(QStringLiteral("../.."));
    else if (problem == QLatin1String("blank"))
        editor->nameEdit->setText(QStringLiteral("   "));
    QTest::mouseClick(editor->saveButton, Qt::LeftButton);
    // One message for one failed save. The count is checked before the first entry is read,
    // because the list could be empty.
    QCOMPARE(messages.infos.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(messages.infos[0]).contains(told), messages.infos[0].c_str());
    QVERIFY(editor && editor->isVisible());
    // This looks at the folder made for the test, also in the row where the window was pointed to
    // a path below the blocking file.
    QCOMPARE(QDir(quick.folder.path()).entryList({QStringLiteral("*.json")}), QStringList());
    QCOMPARE(
        test::control<QComboBox>(odds.page(GameId::JacksOrBetter), QStringLiteral("machineBox"))
            ->count(),
        entries);
}

// A file in the folder that is not a table is listed as one that cannot be used, saying why,
// and cannot be chosen; the good one beside it can.
void TestOddsWindow::unusableTableListed() {
    QuickOdds quick(GameId::JokersWild);
    const QString bad = quick.folder.filePath(QStringLiteral("broken.json"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text breaks off after the colon, so it fails as JSON before the contents can be looked
    // at as a pay table.
    file.write("{ \"family\": ");
    file.close();
    QVERIFY(savePayTable(quick.folder.path(), QStringLiteral("Fine"),
                         builtIn(QStringLiteral("joker-kings")))
                .ok());
    OddsWindow& odds = *quick.window;
    odds.show(); // reads the folder again
    auto* box =
        test::control<QComboBox>(odds.page(GameId::JokersWild), QStringLiteral("machineBox"));
    // The broken file is listed by its file name, as there is no readable table name to show. The
    // full path and the reason are in the entry's tooltip.
    const int at = box->findText(QStringLiteral("broken.json (cannot be used)"));
    QVERIFY(at >= 0);
    const QString why = box->itemData(at, Qt::ToolTipRole).toString();
    QVERIFY2(why.contains(bad) && why.contains(QLatin1String("not JSON")), qPrintable(why));
    // A combo box has no call that tells whether an entry can be chosen, so the item behind it is
    // asked. Choosing the same file by its path has to be refused as well.
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    QVERIFY(model && !model->item(at)->isEnabled());
    QVERIFY(!odds.choosePokerMachine(GameId::JokersWild, bad));
    QVERIFY(odds.choosePokerMachine(GameId::JokersWild,
                                    quick.folder.filePath(QStringLiteral("Fine.json"))));
    // The saved table carries the name it was saved under and not that of the preset it was copied
    // from.
    QCOMPARE(odds.shownMachine(GameId::JokersWild).name, std::string("Fine"));
}

void TestOddsWindow::figuresShownWhole_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<double>("factor");   // 0: the screen's own
    QTest::addColumn<QString>("machine"); // a poker page's choice; empty: its own
    // The same set of pages twice, the second time at double size. The suffix keeps the row names
    // apart, so a failure tells which scale it belongs to.
    for (const double factor : {0.0, 2.0}) {
        const QByteArray at = factor > 0 ? QByteArray(" at 2.0") : QByteArray();
        QTest::newRow("Jokers Wild" + at) << int(GameId::JokersWild) << factor << QString();
        // The longest table and names, and a return over 100 %.
        QTest::newRow("Double Double Bonus" + at)
            << int(GameId::JacksOrBetter) << factor << "double-double-bonus-10-6";
        QTest::newRow("Deuces Wild full pay" + at)
            << int(GameId::DeucesWild) << factor << "deuces-full-pay";
        QTest::newRow("Keno" + at) << int(GameId::Keno) << factor << QString();
        QTest::newRow("Slots" + at) << int(GameId::Slots) << factor << QString();
        QTest::newRow("Scratch Card" + at) << int(GameId::ScratchCard) << factor << QString();
        QTest::newRow("BlackJack" + at) << int(GameId::BlackJack) << factor << QString();
    }
}

// Every figure and name fits its cell, the return its panel and the rules their box, at the
// window's own scale and at twice the size.
void TestOddsWindow::figuresShownWhole() {
    QFETCH(int, game);
    QFETCH(double, factor);
    QFETCH(QString, machine);
    // The override is in force only while the window is being constructed and is taken back on the
    // next line. A check that fails later on can then not leave the doubled scale behind for other
    // tests.
    LayoutScale::setFactorOverride(factor);
    OddsWindow odds;
    LayoutScale::setFactorOverride(0);
    odds.showGame(GameId(game));
    if (!machine.isEmpty())
        QVERIFY(odds.choosePokerMachine(GameId(game), machine));
    odds.show();
    QWidget* page = odds.page(GameId(game));
    // The longest table Keno has, and its longest odds.
    if (GameId(game) == GameId::Keno)
        odds.chooseKenoPicks(KenoMaxPicks);
    // Nothing is measured before the real figures are in. An ellipsis would fit almost anywhere,
    // which is also why the text has to end in " %" below.
    QTRY_VERIFY_WITH_TIMEOUT(!odds.pokerBusy() && !odds.blackjackBusy(), 30000);

    auto* shown = test::control<QLabel>(page, QStringLiteral("returnFigure"));
    QVERIFY(shown->text().endsWith(QLatin1String(" %")));
    QVERIFY2(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->width(),
             qPrintable(shown->text()));
    // The rules are wrapped text, so it is the height needed at the label's present width that has
    // to fit. Pages without such a label skip this.
    if (auto* rules = page->findChild<QLabel*>(QStringLiteral("rules")))
        QVERIFY(rules->heightForWidth(rules->width()) <= rules->height());
    if (auto* box = page->findChild<QComboBox*>(QStringLiteral("machineBox"))) {
        // The deviation, the machine's name in its box, the heading clear of the editor's
        // button, and the return clear of the deviation.
        for (const char* name : {"deviationTitle", "deviationFigure"}) {
            auto* label = test::control<QLabel>(page, QString::fromLatin1(name));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        auto* figure = test::control<QLabel>(page, QStringLiteral("deviationFigure"));
        // The return stands at the right of its label, so its text begins at the right edge less
        // the text's width. With the edge at 400 and a text 120 wide that is 280, and the
        // deviation's label has to end before it.
        QVERIFY(figure->geometry().right() <
                shown->geometry().right() - shown->fontMetrics().horizontalAdvance(shown->text()));
        // The style is asked for the part of the box that shows the text. The whole width would
        // count the arrow as room for the name.
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width(),
                 qPrintable(box->currentText()));
        auto* heading = test::control<Label3D>(page, QStringLiteral("heading"));
        QVERIFY(heading->x() + heading->fontMetrics().horizontalAdvance(heading->text()) <
                test::control(page, QStringLiteral("editButton"))->x());
        auto* edit = test::control<BevelPanel>(page, QStringLiteral("editButton"));
        QVERIFY(edit->fontMetrics().horizontalAdvance(edit->caption()) < edit->width());
    }
    // The BlackJack page has no table of chances, so the checks below do not apply to it.
    if (GameId(game) == GameId::BlackJack)
        return;

    auto* grid = test::control<AlignGrid>(page, QStringLiteral("table"));
    QVERIFY(grid->rowCount() > 2);
    const QFontMetrics metrics(grid->font());
    // Has to be the same as the padding AlignGrid draws with. A text 50 wide needs a column of at
    // least 50 + 2 x 3 = 56; a smaller value here would pass texts that are cut off on the screen.
    constexpr int CellPadding = 3; // AlignGrid's, on each side
    for (int c = 0; c < grid->columnCount(); ++c)
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QString text = grid->cell(c, r);
            QVERIFY2(metrics.horizontalAdvance(text) + 2 * CellPadding <= grid->columnWidth(c),
                     qPrintable(QStringLiteral("\"%1\" in column %2").arg(text).arg(c)));
        }
    // Columns that are each wide enough can still add up to more than the grid, so the last one's
    // right edge is checked against its width, and the box around the grid against the note below
    // it.
    QVERIFY(grid->cellRect(grid->columnCount() - 1, 0).right() < grid->width());
    QVERIFY(grid->parentWidget()->geometry().bottom() <
            test::control(page, QStringLiteral("note"))->geometry().top());
}

// The keys that a page must list, each exactly once. Poker lists every machine at the lowest and
// the highest bet. For the suite's page the two Keno entries are named by their rank, so this list
// need not know which counts of picks they are.
void TestOddsWindow::helpListsEngineReturns_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("keys");
    const QStringList poker = {"jacksorbetter 1", "jacksorbetter 5", "jokerswild 1",
                               "jokerswild 5",    "deuceswild 1",    "deuceswild 5"};
    QStringList keno;
    for (int picks = 1; picks <= KenoMaxPicks; ++picks)
        keno << QStringLiteral("keno %1").arg(picks);
    QTest::newRow("keno") << "keno" << keno;
    QTest::newRow("poker") << "poker" << poker;
    QTest::newRow("slots") << "slots" << QStringList{"slots"};
    QTest::newRow("scratch") << "scratch" << QStringList{"scratch"};
    QTest::newRow("blackjack") << "blackjack" << QStringList{"blackjack"};
    // The suite's page: Keno from its lowest return to its highest.
    QTest::newRow("suite") << "suite"
                           << poker + QStringList{"keno low", "keno high", "blackjack", "slots",
                                                  "scratch"};
}

// Every return the manual lists is the engine's, to two decimals of a percent.
void TestOddsWindow::helpListsEngineReturns() {
    QFETCH(QString, page);
    QFETCH(QStringList, keys);
    // Read as raw HTML from the program's resources, because the data-odds attributes that carry
    // the keys are needed and the browser's document is not where they can be found.
    QFile file(QStringLiteral(":/help/%1.html").arg(page));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    // Keno's lowest and highest return, for the suite's page.
    int low = 1, high = 1;
    for (int picks = 2; picks <= KenoMaxPicks; ++picks) {
        if (kenoReturn(picks) < kenoReturn(low))
            low = picks;
        if (kenoReturn(picks) > kenoReturn(high))
            high = picks;
    }

    QStringList found;
    // Captures the key, a word with an optional number such as "keno 3", and the text from the end
    // of that tag up to the next one. A tag nested inside the element would cut the shown text
    // short and fail the comparison.
    const QRegularExpression figure(
        QStringLiteral("data-odds=\"([a-z]+(?: [0-9]+)?)\"[^>]*>([^<]*)<"));
    for (auto it = figure.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        QString key = match.captured(1);
        const QString shown = match.captured(2).trimmed();
        // A misspelt key gives NaN and is reported by name. Without this it would only appear as a
        // difference between two texts.
        QVERIFY2(!std::isnan(engineReturn(key)), qPrintable("unknown figure " + key));
        QVERIFY2(shown == percentText(engineReturn(key)),
                 qPrintable(QStringLiteral("%1: the manual says \"%2\", the engine %3")
                                .arg(key, shown, percentText(engineReturn(key)))));
        // On the suite's page a Keno key is renamed by its rank: with the lowest return at 2
        // picks, "keno 2" becomes "keno low". Any other count keeps its own key, which is not in
        // the expected list and so fails the last comparison.
        if (page == QLatin1String("suite") && key.startsWith(QLatin1String("keno "))) {
            const int picks = key.mid(5).toInt();
            key = picks == low && !found.contains(QStringLiteral("keno low"))
                      ? QStringLiteral("keno low")
                  : picks == high ? QStringLiteral("keno high")
                                  : key;
        }
        found << key;
    }
    // Sorted because the manual may list its figures in any order. Duplicates stay in, so a figure
    // that is missing, extra or listed twice makes the lists differ.
    found.sort();
    keys.sort();
    QCOMPARE(found, keys);
}

// ---- standard deviations and the Bankroll page ---------------------------------------------

// Each page's deviation per credit staked, against the engine's distribution of the round and,
// for one spot of Keno, against a figure worked by hand: it pays 3 (a net of +2) a quarter of
// the time and loses 1 otherwise, a mean of -0.25 and a variance of 0.25 x 4 + 0.75 x 1 -
// 0.0625 = 1.6875, a deviation of 1.299.
void TestOddsWindow::deviationOnEveryPage_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("literal");
    QTest::newRow("keno, 1 spot") << int(GameId::Keno) << 1 << "1.30";
    QTest::newRow("keno, 4 spots") << int(GameId::Keno) << 4 << QString();
    QTest::newRow("keno, 10 spots") << int(GameId::Keno) << 10 << QString();
    QTest::newRow("slots") << int(GameId::Slots) << 0 << QString();
    QTest::newRow("scratch card") << int(GameId::ScratchCard) << 0 << QString();
    QTest::newRow("blackjack") << int(GameId::BlackJack) << 0 << QString();
}

void TestOddsWindow::deviationOnEveryPage() {
    QFETCH(int, game);
    QFETCH(int, picks);
    QFETCH(QString, literal);
    OddsWindow odds;
    odds.showGame(GameId(game));
    odds.show();
    QWidget* page = odds.page(GameId(game));
    if (picks)
        test::click(page, QStringLiteral("picks%1").arg(picks));
    QTRY_VERIFY_WITH_TIMEOUT(!odds.blackjackBusy(), 20000);
    OutcomeDistribution round;
    // Each page is compared with the distribution of one round of its game. BlackJack is the
    // default case, and its distribution is fetched once the page has finished its own work.
    switch (GameId(game)) {
    case GameId::Keno:
        round = *kenoOutcomes(picks);
        break;
    case GameId::Slots:
        round = slotsOutcomes();
        break;
    case GameId::ScratchCard:
        round = scratchOutcomes();
        break;
    default:
        round = blackjackOutcomes();
        break;
    }
    // The variance is taken per credit staked and not per round, so that the deviation can be set
    // beside the return, which is per credit too.
    QCOMPARE(deviation(page), deviationOf(round.variancePerCredit()));
    if (!literal.isEmpty())
        QCOMPARE(deviation(page), literal);
    QCOMPARE(test::text(page, QStringLiteral("deviationTitle")),
             QStringLiteral("STANDARD DEVIATION"));
    // Beside the return, not over it.
    const QRect figureBox = test::control(page, QStringLiteral("returnFigure"))->geometry();
    const QRect deviationBox = test::control(page, QStringLiteral("deviationFigure"))->geometry();
    const QRect captionBox = test::control(page, QStringLiteral("returnCaption"))->geometry();
    QVERIFY(!figureBox.intersects(deviationBox));
    QVERIFY(!captionBox.intersects(deviationBox));
}

namespace {

// A question as it is typed, all of it text, so that a test can also enter what is no number. An
// empty target means none.
struct Asked {
    QString game, bet, bankroll, rounds, target;
};

// Fills in the fields and starts nothing; the caller clicks the work button or calls workOut().
// The game is given by its key, such as "keno-4" or "suite-jacks", and an unknown key fails here.
void ask(BankrollPage* page, const Asked& asked) {
    QVERIFY(page->chooseGame(asked.game));
    page->betEdit->setText(asked.bet);
    page->bankrollEdit->setText(asked.bankroll);
    page->roundsEdit->setText(asked.rounds);
    page->targetEdit->setText(asked.target);
}

} // namespace

// Each row has a single wrong field among good ones, so the message can come only from the check
// on that field. A bet is checked twice over: as a whole number of at least 1, and against what
// the chosen game takes.
void TestOddsWindow::bankrollChecksQuestion_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("bet");
    QTest::addColumn<QString>("bankroll");
    QTest::addColumn<QString>("rounds");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    const QString credits = QStringLiteral("The bet must be a whole number of credits, 1 or more.");
    const QString bankroll =
        QStringLiteral("The bankroll must be a whole number of credits, 1 to 1,000,000,000,000.");
    const QString rounds = QStringLiteral("The rounds must be a whole number, 1 to 100,000.");
    const QString target = QStringLiteral(
        "The target must be a whole number of credits above the bankroll, or left empty.");
    QTest::newRow("bet 0") << "slots"
                           << "0"
                           << "200"
                           << "100"
                           << "" << credits;
    QTest::newRow("bet in words") << "slots"
                                  << "two"
                                  << "200"
                                  << "100"
                                  << "" << credits;
    QTest::newRow("bet above the table's") << "slots"
                                           << "7"
                                           << "200"
                                           << "100"
                                           << ""
                                           << "Slots takes a bet of 1 to 5 credits.";
    QTest::newRow("scratch bet off its steps")
        << "scratch"
        << "3"
        << "200"
        << "100"
        << ""
        << "Scratch Card takes a bet of 2 to 10 credits in steps of 2.";
    QTest::newRow("six coins") << "suite-jacks"
                               << "6"
                               << "200"
                               << "100"
                               << ""
                               << "A poker machine takes a bet of 1 to 5 coins.";
    QTest::newRow("bankroll empty") << "keno-4"
                                    << "1"
                                    << ""
                                    << "100"
                                    << "" << bankroll;
    QTest::newRow("bankroll negative") << "keno-4"
                                       << "1"
                                       << "-5"
                                       << "100"
                                       << "" << bankroll;
    QTest::newRow("bankroll with a fraction") << "keno-4"
                                              << "1"
                                              << "2.5"
                                              << "100"
                                              << "" << bankroll;
    // Seventeen digits, which still fit a 64-bit number. The entry is refused for being over the
    // limit in the message, not for being unreadable.
    QTest::newRow("bankroll far too big") << "keno-4"
                                          << "1"
                                          << "99999999999999999"
                                          << "100"
                                          << "" << bankroll;
    QTest::newRow("rounds 0") << "keno-4"
                              << "1"
                              << "200"
                              << "0"
                              << "" << rounds;
    QTest::newRow("rounds above the most") << "keno-4"
                                           << "1"
                                           << "200"
                                           << "100001"
                                           << "" << rounds;
    QTest::newRow("target below the bankroll") << "keno-4"
                                               << "1"
                                               << "200"
                                               << "100"
                                               << "150" << target;
    // The target has to lie above the bankroll. One equal to it is refused, since it would be
    // reached before the first round.
    QTest::newRow("target at the bankroll") << "keno-4"
                                            << "1"
                                            << "200"
                                            << "100"
                                            << "200" << target;
    QTest::newRow("target in words") << "keno-4"
                                     << "1"
                                     << "200"
                                     << "100"
                                     << "lots" << target;
}

void TestOddsWindow::bankrollChecksQuestion() {
    QFETCH(QString, game);
    QFETCH(QString, bet);
    QFETCH(QString, bankroll);
    QFETCH(QString, rounds);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QuickOdds odds(GameId::Keno);
    odds.window->showBankroll();
    odds.window->show();
    BankrollPage* page = odds.window->bankrollPage();
    QCOMPARE(odds.window->pages->currentWidget(), static_cast<QWidget*>(page));
    ask(page, {game, bet, bankroll, rounds, target});
    test::click(page, QStringLiteral("workButton"));
    // The whole message is compared, so its wording, the limits in it and the name of the game are
    // fixed by the rows above.
    QCOMPARE(page->message->text(), message);
    QVERIFY(page->message->isVisible());
    // A refused question starts no work and leaves no answer. The figure keeps its dash and the
    // chart has nothing to draw.
    QVERIFY(!page->busy());
    QVERIFY(!page->answer());
    QCOMPARE(test::text(page, QStringLiteral("ruinFigure")), QStringLiteral("\u2013"));
    QVERIFY(page->ruinChart->empty());
    // What was typed stays, to be put right.
    QCOMPARE(page->bankrollEdit->text(), bankroll);
}

// The page's figures against bankrollRisk called directly. A bet above 1 is given to the engine
// as the round at that bet in credits, so its own common-divisor grid, not the page's units of
// the bet, makes the expected figures.
void TestOddsWindow::bankrollFigures_data() {
    // Two rows look at leftovers: 101 credits at a bet of 3 are 33 bets with 2 credits over, and 7
    // credits do not cover a single bet of 10. The poker row gives its bet in coins.
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("bet");
    QTest::addColumn<qlonglong>("bankroll");
    QTest::addColumn<qlonglong>("rounds");
    QTest::addColumn<qlonglong>("target"); // 0: none
    QTest::newRow("keno, 4 spots, to a target") << "keno-4" << 1 << 50LL << 200LL << 80LL;
    QTest::newRow("slots at 3 credits") << "slots" << 3 << 100LL << 300LL << 0LL;
    QTest::newRow("slots at 3, a bankroll off the bet") << "slots" << 3 << 101LL << 50LL << 160LL;
    QTest::newRow("blackjack at 4") << "blackjack" << 4 << 40LL << 120LL << 0LL;
    QTest::newRow("scratch, not one bet covered") << "scratch" << 10 << 7LL << 20LL << 0LL;
    QTest::newRow("jacks, 5 coins") << "suite-jacks" << 5 << 200LL << 400LL << 300LL;
}

void TestOddsWindow::bankrollFigures() {
    QFETCH(QString, game);
    QFETCH(int, bet);
    QFETCH(qlonglong, bankroll);
    QFETCH(qlonglong, rounds);
    QFETCH(qlonglong, target);
    // A service of the test's own, so the answer is worked out here and cannot be one that an
    // earlier test left behind.
    OddsService service;
    OddsEngine engine;
    engine.service = &service;
    OddsWindow odds(nullptr, engine);
    odds.showBankroll();
    odds.show();
    BankrollPage* page = odds.bankrollPage();
    ask(page, {game, QString::number(bet), QString::number(bankroll), QString::number(rounds),
               target ? QString::number(target) : QString()});
    test::click(page, QStringLiteral("workButton"));
    // An empty message shows that the question was accepted. Checked before the wait, it makes a
    // refused question fail at once and with its reason.
    QVERIFY2(page->message->text().isEmpty(), qPrintable(page->message->text()));
    QTRY_VERIFY_WITH_TIMEOUT(!page->busy(), 20000);
    QVERIFY2(page->answer(), qPrintable(page->message->text()));

    const bool poker = game.startsWith(QLatin1String("suite-"));
    // The poker engine takes the coins itself, since a machine's pays need not grow evenly with
    // them. For the other games the round at one credit is scaled up to the bet.
    std::optional<OutcomeDistribution> round =
        poker ? pokerOutcomes(suiteMachineTable(Machine::JacksOrBetter), bet)
              : atBet(*gameOutcomes(game.toStdString(), 1), bet);
    QVERIFY(round);
    RiskQuestion question{bankroll, rounds, std::nullopt};
    if (target)
        question.target = target;
    std::string why;
    const std::optional<RiskResult> expected = bankrollRisk(*round, question, &why);
    QVERIFY2(expected, why.c_str());
    const RiskResult& shown = *page->answer()->result;
    // The page and the test add up the same chances on different grids, so the last digits may
    // differ by rounding. The tolerance leaves room for that and for nothing larger.
    QVERIFY(std::abs(shown.ruin - expected->ruin) < 1e-12);
    QVERIFY(std::abs(shown.target - expected->target) < 1e-12);
    for (std::size_t q = 0; q < RiskPercentiles.size(); ++q) {
        // The percentiles are compared exactly, first as numbers and then as the text of the
        // label, whose name ends in the percentile it shows.
        QCOMPARE(shown.percentiles[q], expected->percentiles[q]);
        QCOMPARE(test::text(page, QStringLiteral("percentile%1").arg(RiskPercentiles[q])),
                 wholeText(expected->percentiles[q]));
    }
    // Below a millionth a chance is shown as "< 0.0001 %".
    auto shownChance = [](double chance) {
        return chance > 0 && chance < 1e-6 ? QStringLiteral("< 0.0001 %") : chanceText(chance);
    };
    QCOMPARE(test::text(page, QStringLiteral("ruinFigure")), shownChance(expected->ruin));
    QCOMPARE(test::text(page, QStringLiteral("targetFigure")),
             target ? shownChance(expected->target) : QStringLiteral("no target"));
    // The curve is the engine's, round by round.
    QCOMPARE(page->ruinChart->points(int(rounds)).size(), std::size_t(rounds) + 1);
    QVERIFY(std::abs(page->ruinChart->points(int(rounds)).back().y() - expected->ruin) < 1e-12);
    // One round at the bet, in credits.
    const QString perRound = test::text(page, QStringLiteral("roundFigure"));
    // This deviation is that of the round at the full bet, in credits, and not per credit staked
    // as on the games' pages.
    QVERIFY2(perRound.contains(figureLocale().toString(std::sqrt(round->variance()), 'f', 2)),
             qPrintable(perRound));
    // The charts hold the answer: the end's bars carry its chances, the percentiles in range.
    QVERIFY(!page->ruinChart->empty());
    QVERIFY(!page->endChart->empty());
    // The bars need not reach the thinnest ends of the distribution, so up to a hundredth may be
    // missing from the sum. More than 1 would mean that a chance was counted twice; the 1e-9 is
    // for rounding.
    double inBars = 0;
    for (const EndChart::Bar& bar : page->endChart->bars(200))
        inBars += bar.chance;
    QVERIFY2(inBars > 0.99 && inBars < 1 + 1e-9, qPrintable(QString::number(inBars)));
    // Grabbing the page makes it paint, so the charts' drawing code runs with a real answer in
    // them.
    QVERIFY(!page->grab().isNull());
}

void TestOddsWindow::bankrollCancel() {
    OddsService service;
    OddsEngine engine;
    engine.service = &service;
    OddsWindow odds(nullptr, engine);
    odds.showBankroll();
    odds.show();
    BankrollPage* page = odds.bankrollPage();
    // A long walk: seconds of work, stopped at once.
    ask(page, {QStringLiteral("slots"), QStringLiteral("1"), QStringLiteral("1000000"),
               QStringLiteral("100000"), QString()});
    // workOut() returns true once the question is accepted and the work has started, so busy() can
    // be checked without waiting for the thread.
    QVERIFY(page->workOut());
    QVERIFY(page->busy());
    QVERIFY(page->progress->isVisible());
    QVERIFY(page->cancelButton->isEnabled());
    test::click(page, QStringLiteral("cancelButton"));
    // Cancelling takes effect on the page at once, whatever the worker is doing at that moment;
    // the wait below gives a late result time to turn up.
    QVERIFY(!page->busy());
    QVERIFY(!page->progress->isVisible());
    QVERIFY(!page->cancelButton->isEnabled());
    QVERIFY(!page->answer());
    // Nothing arrives later, and nothing was kept.
    QTest::qWait(50);
    QVERIFY(!page->answer());
    // Leaving the page stops the work too.
    QVERIFY(page->workOut());
    // The work is started a second time first, which also shows that a cancelled page can be used
    // again. After the turn of the page a message is left there, so the missing answer is
    // accounted for.
    odds.showGame(GameId::Slots);
    QVERIFY(!page->busy());
    QVERIFY(!page->message->text().isEmpty());
}

void TestOddsWindow::helpLinkOpensBankroll() {
    auto w = makeMainWindow();
    QVERIFY(w);
    HelpWindow* help = w->helpWindow();
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The link to the Bankroll page is on the suite's page of the manual. The page belongs to no
    // game, so bankrollShown() is asked here where the other link test compares currentGame().
    help->showTopic(QStringLiteral("suite"));
    const QString href = QStringLiteral("odds:bankroll");
    const QPoint at = linkPosition(help->browser, href);
    QVERIFY2(!at.isNull(), qPrintable("the page has no link " + href));
    QTest::mouseClick(help->browser->viewport(), Qt::LeftButton, {}, at);
    OddsWindow* odds = w->findChild<OddsWindow*>();
    QVERIFY(odds);
    QVERIFY(odds->isVisible());
    QVERIFY(odds->bankrollShown());
    // The menu opens it again on the same page.
    odds->hide();
    // Hiding the window does not change the page it is on, so opening it from the menu must bring
    // the Bankroll page back and not the last game.
    w->Odds1->trigger();
    QVERIFY(odds->bankrollShown());
    help->hide();
}

// Supplies main() with a QApplication and runs the slots in the order they are declared. The moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TestOddsWindow)
#include "tst_oddswindow.moc"
