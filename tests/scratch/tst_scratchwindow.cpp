// The scratch card window: PLAY, the squares opening tick by tick, the marks, labels and booking.
#include "common/gamekeys.h"
#include "common/keytest.h"
#include "common/windowtest.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/random.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/soundform.h"
#include "platform/widgets/spinbutton.h"
#include "scratch/scratchwindow.h"
#include "shell/mainwindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace velmora;

namespace {

// 21 hours, 44 minutes and 17 milliseconds, in milliseconds: 75600000 + 2640000 + 17 = 78240017.
// One fixed value makes each shuffle repeatable.
constexpr std::uint32_t FixedMillis = 21 * 3600 * 1000 + 44 * 60 * 1000 + 17;
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor Maroon(128, 0, 0);

// Moves tokens of the pool so that PLAY at FixedMillis uncovers `squares`. The shuffle's
// exchanges depend only on the seed, so shuffling the positions 0..162 themselves shows where
// each uncovered token comes from.
void arrangeCard(TokenPool& pool, const QList<int>& squares) {
    // Starts with each position holding its own number. After the shuffle from[k] tells which
    // position the token at place k came from.
    TokenPool from{};
    for (int i = 0; i < ScratchTokens; ++i)
        from[std::size_t(i)] = i;
    // The clock gives the shuffle its seed, so it has to read the same here as at the later PLAY.
    // The source in use before is put back right after the shuffle.
    const ClockSource clock = setClockSource([] { return FixedMillis; });
    shufflePool(from);
    setClockSource(clock);
    QList<int> placed;
    // The squares are uncovered from places 1 to 6 of the shuffled pool; place 0 is not used. If
    // from[1] is 40 and the first square is to be 5, a token worth 5 is moved to position 40, and
    // the shuffle then brings it to place 1.
    for (int k = 1; k <= ScratchSquares; ++k) {
        const int target = from[std::size_t(k)];
        for (int p = 0; p < ScratchTokens; ++p)
            if (!placed.contains(p) && pool[std::size_t(p)] == squares[k - 1]) {
                // An exchange, so the pool keeps the same tokens and only their order changes. The
                // caller must not ask for more tokens of one value than the pool holds.
                std::swap(pool[std::size_t(p)], pool[std::size_t(target)]);
                break;
            }
        // Positions already filled are left out of later searches. For 5, 5 the second search
        // could otherwise pick up the first 5 and move it away again.
        placed << target;
    }
}

} // namespace

// init() gives each test a new window, 100 credits and empty statistics, so the tests do not
// depend on one another. The clock, the info sink and the sound window are set up once for all of
// them.
class TestScratchform : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<Tscratchform> form;
    // The messages that would have opened a box, in order; a test that expects none checks that
    // the list is empty.
    QStringList infos;

    // Asked for afresh rather than stored, because init() replaces the window for each test, and
    // standCard() does so even within one.
    QWidget* testedWindow() const override { return form.get(); }
    AlignGrid* draw() { return control<AlignGrid>("draw"); }
    AlignGrid* card() { return control<AlignGrid>("card"); }
    // Reads the grid row by row, left to right, so the square at (column, row) has index row * 2 +
    // column: index 3 is column 1 of row 1. The tests rely on this being the order in which
    // squares open.
    QStringList squares() {
        QStringList s;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                s << draw()->cell(column, row);
        return s;
    }
    // Per row of the multiplier card, how many marks are red; -1 when a red mark follows a
    // black one.
    QList<int> redMarks() {
        // A mark counts if it is red and all marks before it were red too. For red, black, red the
        // count is 1 after the second mark, the third finds 1 instead of 2, and the row gives -1.
        // A colour that is neither red nor black gives -1 as well, and no later mark brings the
        // count back.
        QList<int> marks;
        for (int row = 0; row < 6; ++row) {
            int red = 0;
            for (int column = 1; column <= 3; ++column) {
                const QColor c = card()->cellBackground(column, row);
                if (c == Red && red == column - 1)
                    ++red;
                else if (c != Black)
                    red = -1;
            }
            marks << red;
        }
        return marks;
    }
    // The cue PlayCue last asked the sound window for, then forgotten.
    QString takeCue() {
        // Reading also clears the name, so an empty result means that no cue was asked for since
        // the last call. Tests call it after a step to tie a cue to that step.
        const QString name = soundform->Wave1->WaveName;
        soundform->Wave1->WaveName.clear();
        return name;
    }
    void tick() {
        // Stands in for one timeout, so that a test need not wait a second for it. The timer is
        // stopped first; where a test finds it active after a tick, the handler has started it
        // again.
        form->Timer1->stop();
        form->Timer1Timer();
    }
    // Returns a reference into the ledger, so assigning to it resets the booked figures
    // themselves.
    GameStats& stats() { return ledger().stats(GameId::ScratchCard); }

private slots:
    void initTestCase() {
        // Messages go into a list here, since a real box would block the test until someone
        // answered it.
        setInfoSink([this](const std::string& t) { infos << QString::fromStdString(t); });
        setClockSource([] { return FixedMillis; });
        // PlayCue needs the sound window, and takeCue() reads the cue's name from it.
        if (!soundform)
            soundform = new Tsoundform;
    }
    void cleanupTestCase() {
        delete soundform;
        soundform = nullptr;
    }

    void init() {
        // Set before the window is created and shown, because showing it writes the credits into
        // their label.
        ledger().credits = 100;
        ledger().soundOn = true;
        stats() = GameStats{};
        infos.clear();
        form = std::make_unique<Tscratchform>();
        form->show();
        // Drops any cue left from an earlier test or from opening the window.
        takeCue();
    }
    void cleanup() { form.reset(); }

    void createdLayout();
    void cardOpensSquareBySquare_data();
    void cardOpensSquareBySquare();
    void playRefused();
    void exactCreditsAccepted();
    void betArrows();
    void betArrowsIgnoredWhileUncovering();
    void nextCardClearsTheLast();
    void reshowRewritesOnlyCredits();
    void closingMidCardIsBookedByMainWindow();

    void keysDoWhatClicksDo_data();
    void keysDoWhatClicksDo();
    void keysDoNothingWhenUnusableOrHeld_data();
    void keysDoNothingWhenUnusableOrHeld();
    void keysAreInTheTooltips();
    void spokenNames();

private:
    // A fresh card, with the bet raised once when `raised`.
    void standCard(bool raised) {
        // The key checks need more than one fresh card within a single row, so the steps Qt Test
        // runs around a test are repeated here by hand. This destroys the old window: pointers to
        // its controls must not be kept across the call.
        cleanup();
        init();
        if (raised)
            spin(true);
    }
    QString shown() {
        // The credits are added to the window's state, so that a key and a click also differ if
        // they charge differently.
        return test::shownState(form.get()) + QStringLiteral("\ncredits %1").arg(ledger().credits);
    }
    // The key checks' view of this card, stood as the running row's "raised" says.
    test::GameKeys gameKeys() {
        // QFETCH reads from the row that is running, so this may be called only in a test whose
        // data has a "raised" column. The window is handed over as a function, because standing a
        // new card replaces it.
        QFETCH(bool, raised);
        return {[this] { return form.get(); }, [=, this] { standCard(raised); },
                [this] { return shown(); }};
    }
};

// Each row: the key, the control whose click it stands for, and whether the bet is raised.
void TestScratchform::keysDoWhatClicksDo_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("raised");
    QTest::newRow("Enter plays") << int(Qt::Key_Return) << "playbutton" << false;
    QTest::newRow("keypad Enter plays") << int(Qt::Key_Enter) << "playbutton" << true;
    QTest::newRow("Space plays") << int(Qt::Key_Space) << "playbutton" << false;
    QTest::newRow("+ raises the bet") << int(Qt::Key_Plus) << "SpinButton1 up" << false;
    QTest::newRow("= raises the bet") << int(Qt::Key_Equal) << "SpinButton1 up" << false;
    // Needs the raised bet: at 2 the bet is already the lowest, and neither key nor click would
    // change anything that could be compared.
    QTest::newRow("- lowers the bet") << int(Qt::Key_Minus) << "SpinButton1 down" << true;
    QTest::newRow("Escape leaves") << int(Qt::Key_Escape) << "Panel2" << false;
}

void TestScratchform::keysDoWhatClicksDo() {
    QFETCH(int, key);
    QFETCH(QString, control);
    test::keyDoesWhatClickDoes(gameKeys(), key, control);
}

void TestScratchform::keysDoNothingWhenUnusableOrHeld_data() {
    // The same keys and controls, so a key added to that table is checked here too.
    keysDoWhatClicksDo_data();
}

void TestScratchform::keysDoNothingWhenUnusableOrHeld() {
    QFETCH(int, key);
    QFETCH(QString, control);
    test::keyDoesNothingWhenUnusableOrHeld(gameKeys(), key, control);
    // A failed check inside the helper leaves only the helper, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;

    // PLAY is unusable while the squares open: Enter then buys no second card.
    standCard(false);
    test::pressKey(form.get(), Qt::Key_Return);
    QCOMPARE(ledger().credits, 98);
    test::pressKey(form.get(), Qt::Key_Return);
    QCOMPARE(ledger().credits, 98);
}

void TestScratchform::keysAreInTheTooltips() {
    QVERIFY(panel("playbutton")->toolTip().contains("(Enter, Space)"));
    QVERIFY(panel("Panel2")->toolTip().contains("(Esc)"));
    QVERIFY(control("SpinButton1")->toolTip().contains("(+)"));
}

// What a screen reader hears through a card: each square and mark, and the win.
void TestScratchform::spokenNames() {
    QCOMPARE(test::spokenName(draw()), QStringLiteral("Squares"));
    QCOMPARE(test::spokenRole(draw()), QAccessible::Table);
    // Column 0 is spoken as its text, such as "50X", and the marks by the same text and their
    // number, such as "50X mark 2".
    QCOMPARE(test::spokenCell(card(), 0, 0), card()->cell(0, 0));
    QCOMPARE(test::spokenCell(card(), 2, 0), card()->cell(0, 0) + QStringLiteral(" mark 2"));
    test::pressKey(form.get(), Qt::Key_Return);
    // Six ticks open the squares and the seventh pays out, which is what shows the game over
    // label.
    for (int square = 1; square <= 7; ++square)
        tick();
    QVERIFY(label("gameovertext")->isVisible());

    QList<int> numbers;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            const QString name = test::spokenCell(draw(), column, row);
            const QString value = draw()->cell(column, row);
            QVERIFY(!value.isEmpty());
            QVERIFY2(name.startsWith(QStringLiteral("Square ")) &&
                         name.endsWith(QStringLiteral(": ") + value),
                     qPrintable(name));
            // Takes the number out of the name: for "Square 3: 5" the second word is "3:", and
            // without its last character it gives 3.
            numbers << name.section(' ', 1, 1).chopped(1).toInt();
        }
    // Sorted, because what counts is that the numbers 1 to 6 each occur once, whatever cell they
    // belong to.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 6}));
    // After the payout the three marks of all six rows are checked, and ", lit" must be spoken for
    // exactly those painted red.
    for (int row = 0; row < 6; ++row)
        for (int column = 1; column <= 3; ++column)
            QCOMPARE(test::spokenCell(card(), column, row),
                     QStringLiteral("%1 mark %2%3")
                         .arg(card()->cell(0, row))
                         .arg(column)
                         .arg(card()->cellBackground(column, row) == Red ? ", lit" : ""));
    QCOMPARE(test::spokenName(label("wontext")), text("wontext"));
    QCOMPARE(test::spokenName(label("gameovertext")), label("gameovertext")->text());
}

void TestScratchform::createdLayout() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Velmora Casino - Scratch Card"));
    // The expected scale is worked out from the screen the test runs on, so the size check holds
    // for any resolution.
    const LayoutScale expected = LayoutScale::compute(120, 560, 0, 1.0, LayoutScale::screenPpi(),
                                                      LayoutScale::screenWidth());
    QCOMPARE(form->layoutScale().factor(), expected.factor());
    QCOMPARE(form->size(), QSize(expected(560), expected(400)));
    QCOMPARE(form->findChild<QTimer*>("Timer1"), form->Timer1);
    QCOMPARE(form->Timer1->interval(), 1000);
    QCOMPARE(form->Timer1->isActive(), false);

    // Before the first card the squares show the six values once each; PLAY clears them.
    QCOMPARE(squares(), (QStringList{"50", "20", "10", "5", "2", "1"}));
    // The grid is there to be looked at: disabled, it takes no clicks and moves no selection.
    QCOMPARE(draw()->isEnabled(), false);
    QCOMPARE(draw()->parentWidget(), panel("ProPanel1"));
    QCOMPARE(panel("ProPanel1")->color(), Maroon);
    QCOMPARE(draw()->cellBackground(1, 2), Maroon);
    QCOMPARE(draw()->cellFontColor(0, 0), Yellow);
    QCOMPARE(draw()->columnWidth(0), draw()->columnWidth(1));
    QCOMPARE(draw()->rowHeight(0), draw()->rowHeight(2));
    // The last cell has to end inside the grid, or scaling would have cut off squares.
    QVERIFY(draw()->cellRect(1, 2).bottomRight().x() < draw()->width());
    QVERIFY(draw()->cellRect(1, 2).bottom() < draw()->height());

    QCOMPARE(card()->isEnabled(), false);
    QCOMPARE(card()->parentWidget(), panel("ProPanel2"));
    QCOMPARE(panel("ProPanel2")->color(), Black);
    QStringList multipliers;
    for (int row = 0; row < 6; ++row) {
        multipliers << card()->cell(0, row);
        QCOMPARE(card()->cellFontColor(0, row), Red);
        // row % 4 runs through 0, 1, 2, 3, 0, 1, so this loop over the rows also compares the
        // widths of all four columns used here.
        QCOMPARE(card()->columnWidth(row % 4), card()->columnWidth(0));
    }
    QCOMPARE(multipliers, (QStringList{"50X", "20X", "10X", "5X", "2X", "1X"}));
    QVERIFY(card()->font().bold());
    QCOMPARE(redMarks(), QList<int>(6, 0));

    QCOMPARE(label("gameovertext")->isVisible(), false);
    QCOMPARE(text("gameovertext"), QStringLiteral("GAME OVER"));
    QCOMPARE(text("bettext"), QStringLiteral("Bet: 2"));
    QCOMPARE(text("wontext"), QStringLiteral("Won: 0"));
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: 100"));
    QCOMPARE(panel("Panel2")->caption(), QStringLiteral("EXIT"));
    QCOMPARE(panel("playbutton")->caption(), QStringLiteral("PLAY"));
    QCOMPARE(panel("playbutton")->usable(), true);
    QCOMPARE(panel("playbutton")->color(), Yellow);
    QCOMPARE(panel("Panel2")->usable(), true);
}

void TestScratchform::cardOpensSquareBySquare_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("betUps");
    QTest::addColumn<QList<int>>("marks"); // red marks per row at the end, "50X" first
    QTest::addColumn<int>("won");
    QTest::addColumn<QString>("endCue");
    // One step up makes the bet 4. Three 5s pay 5 * 4 = 20 and three 1s pay 1 * 4 = 4, together
    // 24.
    QTest::newRow("5 5 1 5 1 1 pays 6 x bet")
        << QList<int>{5, 5, 1, 5, 1, 1} << 1 << QList<int>{0, 0, 0, 3, 0, 3} << 24 << "winner";
    // At bet 2 the three 1s pay 2. The fourth 1 adds neither a mark nor a payout, and two 2s are
    // one short.
    QTest::newRow("1 1 1 1 2 2 returns the stake")
        << QList<int>{1, 1, 1, 1, 2, 2} << 0 << QList<int>{0, 0, 0, 0, 2, 3} << 2 << "winner";
    // The bet is 2 + 2 * 4 = 10, and no value comes three times, so nothing is won and the losing
    // cue plays.
    QTest::newRow("every value once")
        << QList<int>{50, 20, 10, 5, 2, 1} << 4 << QList<int>{1, 1, 1, 1, 1, 1} << 0 << "winno";
    // The bet is 6, so three 50s pay 50 * 6 = 300. The other values get one mark each.
    QTest::newRow("three 50s") << QList<int>{2, 50, 1, 50, 50, 10} << 2
                               << QList<int>{3, 0, 1, 0, 1, 1} << 300 << "winner";
}

void TestScratchform::cardOpensSquareBySquare() {
    QFETCH(QList<int>, values);
    QFETCH(int, betUps);
    QFETCH(QList<int>, marks);
    QFETCH(int, won);
    QFETCH(QString, endCue);
    // The bet starts at 2 and a click on the arrow adds 2.
    const int bet = 2 + 2 * betUps;
    spin(true, betUps);
    // Done before PLAY, since PLAY shuffles the pool and the arrangement is made for exactly that
    // shuffle.
    arrangeCard(form->game().tokenPool, values);

    click("playbutton");
    QVERIFY(infos.isEmpty());
    // The stake is taken and booked as soon as PLAY is clicked, not at the payout.
    QCOMPARE(ledger().credits, 100 - bet);
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: %1").arg(100 - bet));
    QCOMPARE(text("wontext"), QStringLiteral("Won: 0"));
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, bet);
    QCOMPARE(panel("playbutton")->usable(), false);
    QCOMPARE(panel("playbutton")->color(), QColor(Qt::white));
    QCOMPARE(form->Timer1->isActive(), true);
    QCOMPARE(squares(), QStringList(6, QString()));
    QCOMPARE(redMarks(), QList<int>(6, 0));
    QCOMPARE(takeCue(), QString());

    // The marks expected so far, worked out beside the window: each opened value adds one to its
    // row of the card, up to three.
    QList<int> hits(6, 0);
    for (int k = 1; k <= 6; ++k) {
        tick();
        const int value = values[k - 1];
        const int row = scratchRow(value);
        hits[row] = std::min(hits[row] + 1, 3);
        QStringList shown(6, QString());
        for (int i = 0; i < k; ++i)
            shown[i] = QString::number(values[i]);
        QCOMPARE(squares(), shown);
        QCOMPARE(redMarks(), hits);
        QCOMPARE(takeCue(), QStringLiteral("spin"));
        // tick() stopped the timer, so an active one shows that the handler has set it going for
        // the next step. This holds after the sixth square too, because the payout still needs its
        // own tick.
        QCOMPARE(form->Timer1->isActive(), true);
        QCOMPARE(label("gameovertext")->isVisible(), false);
        QCOMPARE(text("wontext"), QStringLiteral("Won: 0"));
        // Even when a third mark has already completed a win, neither the credits nor the label
        // may give it away before the payout.
        QCOMPARE(ledger().credits, 100 - bet);
    }

    // The seventh tick opens nothing. It pays, shows the game over label, makes PLAY usable again
    // and leaves the timer stopped.
    tick();
    QCOMPARE(form->Timer1->isActive(), false);
    QCOMPARE(takeCue(), endCue);
    QCOMPARE(redMarks(), marks);
    QCOMPARE(text("wontext"), QStringLiteral("Won: %1").arg(won));
    QCOMPARE(ledger().credits, 100 - bet + won);
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: %1").arg(100 - bet + won));
    QCOMPARE(label("gameovertext")->isVisible(), true);
    QCOMPARE(panel("playbutton")->usable(), true);
    QCOMPARE(panel("playbutton")->color(), Yellow);
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, bet);
    QVERIFY(infos.isEmpty());

    // A stray tick after the payout changes nothing.
    form->Timer1Timer();
    QCOMPARE(ledger().credits, 100 - bet + won);
    QCOMPARE(takeCue(), QString());
    // Taken for one row only, the one whose first value is 5.
    if (values.first() == 5)
        test::saveShot(form.get(), QStringLiteral("scratchform"));
}

void TestScratchform::playRefused() {
    ledger().credits = 5;
    // The window is already open, so its show handler is called directly to bring the changed
    // credits into the label.
    form->FormShow();
    spin(true, 2); // 6
    // A copy from before the click. A refused PLAY must not even shuffle, so the pool has to be
    // equal to it afterwards.
    const TokenPool pool = form->game().tokenPool;
    click("playbutton");
    QCOMPARE(infos, QStringList{"You do not have enough credits to bet that much."});
    QCOMPARE(ledger().credits, 5);
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: 5"));
    QCOMPARE(stats().played, 0);
    QCOMPARE(stats().bet, 0);
    QCOMPARE(form->Timer1->isActive(), false);
    QCOMPARE(panel("playbutton")->usable(), true);
    QCOMPARE(squares(), (QStringList{"50", "20", "10", "5", "2", "1"}));
    QCOMPARE(form->game().tokenPool, pool);
    QCOMPARE(takeCue(), QString());
}

void TestScratchform::exactCreditsAccepted() {
    // Bet and credits are both 4: a bet that uses up the credits is still accepted.
    ledger().credits = 4;
    form->FormShow();
    spin(true);
    // The third 10 comes last, so the win of 10 * 4 = 40 is complete only with the sixth square.
    arrangeCard(form->game().tokenPool, {10, 2, 10, 1, 5, 10});
    click("playbutton");
    QVERIFY(infos.isEmpty());
    QCOMPARE(ledger().credits, 0);
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: 0"));
    for (int k = 1; k <= 6; ++k)
        tick();
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: 0")); // until the payout
    tick();
    QCOMPARE(ledger().credits, 40);
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: 40"));
}

void TestScratchform::betArrows() {
    spin(true);
    QCOMPARE(text("bettext"), QStringLiteral("Bet: 4"));
    // Five steps from 4 would lead to 14, but the bet stops at 10.
    spin(true, 5);
    QCOMPARE(text("bettext"), QStringLiteral("Bet: 10"));
    QCOMPARE(form->game().currentBet, 10);
    spin(false, 3);
    QCOMPARE(text("bettext"), QStringLiteral("Bet: 4"));
    // Three steps down from 4 would go below zero; the bet stops at 2.
    spin(false, 3);
    QCOMPARE(text("bettext"), QStringLiteral("Bet: 2"));
    QCOMPARE(form->game().currentBet, 2);
}

void TestScratchform::betArrowsIgnoredWhileUncovering() {
    spin(true); // 4
    click("playbutton");
    tick();
    spin(true, 2);
    spin(false);
    // Calls the handler without the control, so the handler itself must refuse the change while a
    // card is open.
    form->SpinButton1UpClick();
    QCOMPARE(text("bettext"), QStringLiteral("Bet: 4"));
    QCOMPARE(form->game().currentBet, 4);
    click("playbutton");     // white and disabled
    form->playbuttonClick(); // and ignored if it came anyway
    QCOMPARE(ledger().credits, 96);
    QCOMPARE(stats().played, 1);
    QCOMPARE(form->game().revealStep, 1);
    QVERIFY(infos.isEmpty());
    // Tick 1 was made above; these open the other five squares and pay out. After that the arrow
    // works again and takes the bet from 4 to 6.
    for (int k = 2; k <= 7; ++k)
        tick();
    spin(true);
    QCOMPARE(text("bettext"), QStringLiteral("Bet: 6"));
}

void TestScratchform::nextCardClearsTheLast() {
    arrangeCard(form->game().tokenPool, {5, 5, 1, 5, 1, 1});
    click("playbutton");
    for (int k = 1; k <= 7; ++k)
        tick();
    // Three 5s and three 1s pay 6 times the bet of 2, so 100 - 2 + 12 = 110.
    QCOMPARE(ledger().credits, 110);
    QCOMPARE(label("gameovertext")->isVisible(), true);

    click("playbutton");
    QCOMPARE(label("gameovertext")->isVisible(), false);
    QCOMPARE(text("wontext"), QStringLiteral("Won: 0"));
    QCOMPARE(squares(), QStringList(6, QString()));
    QCOMPARE(redMarks(), QList<int>(6, 0));
    // The step count starts again with each card, and the second stake leaves 110 - 2 = 108.
    QCOMPARE(form->game().revealStep, 0);
    QCOMPARE(ledger().credits, 108);
    QCOMPARE(stats().played, 2);
    QCOMPARE(stats().bet, 4);
    tick();
    // The second card was not arranged, so it is unknown which row gets the mark. The sum over all
    // rows must still be 1; a mark left over from the first card would make it larger.
    int red = 0;
    for (int n : redMarks())
        red += n;
    QCOMPARE(red, 1); // the new card's first square only
}

void TestScratchform::reshowRewritesOnlyCredits() {
    arrangeCard(form->game().tokenPool, {1, 1, 1, 1, 2, 2});
    click("playbutton");
    for (int k = 1; k <= 7; ++k)
        tick();
    form->hide();
    // Changed while the window is hidden, as another game would do. Showing it again has to pick
    // up the new figure and leave the finished card as it was.
    ledger().credits = 555;
    // squares() returns a new list, so the two labels are added to that list and not to anything
    // in the window.
    const QStringList before = squares() << text("bettext") << text("wontext");
    const QList<int> marks = redMarks();
    form->show();
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: 555"));
    QCOMPARE(squares() << text("bettext") << text("wontext"), before);
    QCOMPARE(redMarks(), marks);
    QCOMPARE(label("gameovertext")->isVisible(), true);
}

void TestScratchform::closingMidCardIsBookedByMainWindow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Set before the main window is created, so that it works with the temporary directory from
    // the start.
    setProgramDirOverride(dir.path().toStdString() + "/");
    Tmainform main;
    main.setGameWindow(GameId::ScratchCard, form.get());
    // init() has already shown the window, but here the main window has to open it. The ledger is
    // reset only after the main window exists, so nothing done at its creation counts.
    form->hide();
    ledger().credits = 100;
    stats() = GameStats{};

    spin(true, 2); // bet 6
    arrangeCard(form->game().tokenPool, {5, 5, 1, 5, 1, 1});
    // BitBtn7Click() returns only after the card window is closed, so the play is queued
    // beforehand and runs in the event loop of the open window.
    QTimer::singleShot(0, form.get(), [&] {
        click("playbutton");
        tick();
        tick();
        // Forgets the cue of the second square, so that the check after closing sees only cues
        // asked for while closing.
        takeCue();
        click("Panel2"); // EXIT with four squares still covered
    });
    main.BitBtn7Click();

    QCOMPARE(form->isVisible(), false);
    QCOMPARE(form->Timer1->isActive(), false);
    QCOMPARE(takeCue(), QString()); // the rest opened without a sound
    // The same count as after a card played to its end: six squares and the payout.
    QCOMPARE(form->game().revealStep, 7);
    QCOMPARE(squares(), (QStringList{"5", "5", "1", "5", "1", "1"}));
    QCOMPARE(redMarks(), (QList<int>{0, 0, 0, 3, 0, 3}));
    QCOMPARE(text("wontext"), QStringLiteral("Won: 36"));
    // isHidden() and not isVisible(), because a label in a closed window is never visible. This
    // asks whether the label itself has been switched on.
    QCOMPARE(label("gameovertext")->isHidden(), false);
    QCOMPARE(panel("playbutton")->usable(), true);
    // The bet of 6 wins 6 * 6 = 36 for three 5s and three 1s, which leaves 130 credits.
    QCOMPARE(ledger().credits, 100 - 6 + 36);
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, 6);
    // What was won less the stake: 36 - 6 = 30.
    QCOMPARE(stats().netWon, 30);
}

QTEST_MAIN(TestScratchform)
#include "tst_scratchwindow.moc"
