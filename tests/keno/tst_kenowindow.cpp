// The keno window: clicks on spots and buttons, the ball-by-ball draw, labels and the booking.
#include "common/gamekeys.h"
#include "common/keytest.h"
#include "common/windowtest.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/random.h"
#include "keno/kenowindow.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/spinbutton.h"
#include "shell/mainwindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace velmora;

namespace {

// 9 hours, 15 minutes and 421 ms, or 33,300,421 in all. The clock source set in initTestCase
// returns this value, and fixedDraw seeds with it, so the window and the expected draw start from
// the same number.
constexpr std::uint32_t FixedMillis = 9 * 3600 * 1000 + 15 * 60 * 1000 + 421;
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);
const QColor Blue(0, 0, 255);

// The numbers Play draws with the clock fixed at FixedMillis.
KenoDrawn fixedDraw() {
    // The generator's state is one global that the window also uses. It is saved and put back, so
    // working out the expected balls in the middle of a test does not shift what the window draws
    // next.
    const std::uint32_t saved = seed;
    seed = FixedMillis;
    const KenoDrawn drawn = drawNumbers();
    seed = saved;
    return drawn;
}

// Balls are counted from 1 and slot 0 holds none, so the search starts one past begin. A value
// left in slot 0 would otherwise count as drawn.
bool isDrawn(const KenoDrawn& drawn, int n) {
    return std::find(drawn.begin() + 1, drawn.end(), n) != drawn.end();
}

} // namespace

// Drives a real Tkenoform through its named controls and compares labels, colours, the form's game
// state and the ledger with what the rules give. Qt Test calls init before each test or data row
// and cleanup after it, so a test meets a new window, 100 credits, a bet of 1 and no messages.
// Time does not run by itself here: the clock is fixed and the balls come from calls to tick,
// which makes a draw repeatable from start to end.
class TestKenoform : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<Tkenoform> form;
    // The messages the program has shown since init, oldest first. Tests compare the whole list,
    // so an extra or repeated message fails as surely as a missing one.
    QStringList infos;

    // Asked anew for each lookup rather than stored, because standBoard and createdLayout replace
    // the form in the middle of a test.
    QWidget* testedWindow() const override { return form.get(); }
    BevelPanel* spot(int n) { return panel(QStringLiteral("ProPanel%1").arg(n)); }
    // Ball 1 is named with a small letter, shape1, while the others run from Shape2 to Shape20.
    // The name has to be built in these two ways to find the control.
    BallShape* ball(int k) {
        return control<BallShape>(k == 1 ? QStringLiteral("shape1")
                                         : QStringLiteral("Shape%1").arg(k));
    }
    // The number on ball k sits in a label five further on: ball 1 has Label6 and ball 20 has
    // Label25. The pay lines follow directly from Label26.
    QLabel* ballLabel(int k) { return label(QStringLiteral("Label%1").arg(k + 5)); }
    // Gives 15 strings, blank ones included, so that a position has a fixed meaning: index i is
    // the line for i + 1 hits. Index 3, for example, is the line for 4 hits.
    QStringList payLines() {
        QStringList lines;
        for (int i = 26; i <= 40; ++i)
            lines << text(QStringLiteral("Label%1").arg(i));
        return lines;
    }
    void clickSpot(int n) { click(QStringLiteral("ProPanel%1").arg(n)); }
    // Does one timer step by hand. The timer is stopped first so that it cannot also fire from the
    // event loop and draw a second ball. The handler starts it again while balls remain, which is
    // why tests can still check isActive after a tick.
    void tick() {
        form->Timer1->stop();
        form->Timer1Timer();
    }
    // Picks `hits` numbers that the fixed draw holds and `picks - hits` that it does not.
    QList<int> pickForced(int picks, int hits) {
        const KenoDrawn drawn = fixedDraw();
        QList<int> chosen;
        // Hits are spread over the draw rather than bunched at its start: two hits are balls 1 and
        // 3, ten are balls 1, 3, 5 and so on to 19. With 20 balls, ten is the most this step can
        // give.
        for (int k = 1; k <= hits; ++k)
            chosen << drawn[2 * k - 1]; // every other ball
        // Fills up with the lowest numbers that miss. The loop has no upper bound, but 60 of the
        // 80 spots are never drawn, far more than the ten picks a game allows.
        for (int n = 1; chosen.size() < picks; ++n)
            if (!isDrawn(drawn, n))
                chosen << n;
        for (int n : chosen)
            clickSpot(n);
        return chosen;
    }
    // A reference into the global ledger, so assigning to it resets the figures the window books
    // into.
    GameStats& stats() { return ledger().stats(GameId::Keno); }

private slots:
    // Both hooks are program-wide and set once for the whole run. The message hook captures this
    // and not a form, so it stays valid while windows come and go.
    void initTestCase() {
        setInfoSink([this](const std::string& t) { infos << QString::fromStdString(t); });
        setClockSource([] { return FixedMillis; });
    }

    // The ledger is set before the window is made and shown, because showing it copies the credits
    // into Label3. Sound is off so that draws run silently.
    void init() {
        ledger().credits = 100;
        ledger().soundOn = false;
        stats() = GameStats{};
        infos.clear();
        form = std::make_unique<Tkenoform>();
        form->show();
    }
    void cleanup() { form.reset(); }

    void createdLayout();
    void picksShowPayLines_data();
    void picksShowPayLines();
    void tenthAndEleventhPick();
    void betStaysWithinOneToTen();
    void playRefused_data();
    void playRefused();
    void betEqualToCredits();
    void drawShowsBallsOneByOne_data();
    void drawShowsBallsOneByOne();
    void clicksIgnoredDuringDraw();
    void picksStayAfterDraw();
    void clearWithNoPicks();
    void clearAfterDrawKeepsTheBalls();
    void reshowChangesOnlyCaptionAndCredits();
    void closingMidDrawIsBookedByMainWindow();

    // The keys.
    void keysDoWhatClicksDo_data();
    void keysDoWhatClicksDo();
    void keysDoNothingWhenUnusableOrHeld_data();
    void keysDoNothingWhenUnusableOrHeld();
    void cursorMovesAndPicks_data();
    void cursorMovesAndPicks();
    void spacePicksAsAClickDoes();
    void aTypedNumberEnds_data();
    void aTypedNumberEnds();
    void keysAreInTheTooltips();
    void spokenNames();

private:
    // A fresh window, shown, with spots 3 and 7 picked when `picked`, the bet raised when
    // `raised`.
    void standBoard(bool picked, bool raised) {
        // Calls the per-test hooks directly, so credits, figures and messages start afresh along
        // with the window. Two boards stood with the same arguments therefore look the same, balls
        // included, and can be compared as text.
        cleanup();
        seed = FixedMillis; // the balls a new window shows come from the generator as it stands
        init();
        if (picked) {
            clickSpot(3);
            clickSpot(7);
        }
        // Two steps up make the bet 3, which leaves room for a key that lowers it. At the starting
        // bet of 1 such a key would change nothing and the check would prove nothing.
        if (raised)
            spin(true, 2);
    }
    // The credits come from the ledger itself and not only from the label, so a change that
    // reaches one but not the other still makes two states differ.
    QString shown() {
        return test::shownState(form.get()) + QStringLiteral("\ncredits %1").arg(ledger().credits);
    }
    QWidget* cursor() { return control(QStringLiteral("spotcursor")); }
    // The key checks' view of this window, stood as the running row's "picked" and "raised"
    // say.
    test::GameKeys gameKeys() {
        // QFETCH reads the data row now running, so this works only in tests whose rows have the
        // columns "picked" and "raised".
        QFETCH(bool, picked);
        QFETCH(bool, raised);
        // The form is reached through this at the time of the call, since standing the board
        // replaces it. The two flags are copied, because the lambdas outlive this function's
        // locals.
        return {[this] { return form.get(); }, [=, this] { standBoard(picked, raised); },
                [this] { return shown(); }};
    }
};

// Each row: the key, the control whose click it stands for, and the board it meets.
void TestKenoform::keysDoWhatClicksDo_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<bool>("raised");
    // Play needs at least one pick, otherwise it is refused with a message. The rows for Enter
    // therefore ask for a picked board.
    QTest::newRow("Enter plays") << int(Qt::Key_Return) << "Panel3" << true << false;
    QTest::newRow("keypad Enter plays") << int(Qt::Key_Enter) << "Panel3" << true << false;
    QTest::newRow("C clears") << int(Qt::Key_C) << "Panel4" << true << false;
    QTest::newRow("+ raises the bet") << int(Qt::Key_Plus) << "SpinButton1 up" << false << false;
    QTest::newRow("= raises the bet") << int(Qt::Key_Equal) << "SpinButton1 up" << false << false;
    // The only row with a raised bet: from 3 the key has somewhere to go, from 1 it would not.
    QTest::newRow("- lowers the bet") << int(Qt::Key_Minus) << "SpinButton1 down" << false << true;
    QTest::newRow("Escape leaves") << int(Qt::Key_Escape) << "Panel2" << true << false;
}

void TestKenoform::keysDoWhatClicksDo() {
    QFETCH(int, key);
    QFETCH(QString, control);
    test::keyDoesWhatClickDoes(gameKeys(), key, control);
}

void TestKenoform::keysDoNothingWhenUnusableOrHeld_data() {
    // Qt Test finds rows by the test's name plus _data, so this test needs its own function to
    // share the rows above.
    keysDoWhatClicksDo_data();
}

void TestKenoform::keysDoNothingWhenUnusableOrHeld() {
    QFETCH(int, key);
    QFETCH(QString, control);
    test::keyDoesNothingWhenUnusableOrHeld(gameKeys(), key, control);
}

// Each row: the keys pressed, in order, and the spot the cursor is on after them. The first
// key only shows the cursor where it is, on spot 1.
void TestKenoform::cursorMovesAndPicks_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("spot");
    QTest::newRow("first key shows") << QList<int>{Qt::Key_Right} << 1;
    QTest::newRow("right") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
    // The board has eight spots to a row. The first Down shows the cursor on 1, the second takes
    // it to 9, and Right to 10.
    QTest::newRow("down a row") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << 10;
    QTest::newRow("left stops at 1") << QList<int>{Qt::Key_Left, Qt::Key_Left} << 1;
    QTest::newRow("up stops at 1") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 1;
    QTest::newRow("down stops at 80")
        << QList<int>{Qt::Key_8, Qt::Key_0, Qt::Key_Down, Qt::Key_Right} << 80;
    // Unlike an arrow, a digit moves the cursor even as the first key: it shows up on 6 at once.
    QTest::newRow("one digit") << QList<int>{Qt::Key_6} << 6;
    QTest::newRow("two digits") << QList<int>{Qt::Key_1, Qt::Key_7} << 17;
    // A number has at most two digits. After 17 the 4 starts a new one, and the 2 makes it 42.
    QTest::newRow("two more digits")
        << QList<int>{Qt::Key_1, Qt::Key_7, Qt::Key_4, Qt::Key_2} << 42;
    // 95 is beyond the last spot, 80, so the 5 does not join the 9 and counts as a new first
    // digit.
    QTest::newRow("off the board starts again") << QList<int>{Qt::Key_9, Qt::Key_5} << 5;
    QTest::newRow("leading zero") << QList<int>{Qt::Key_0, Qt::Key_8} << 8;
    // The 3 and the arrow put the cursor on 4. A zero names no spot by itself, so the cursor stays
    // there.
    QTest::newRow("a lone zero stays") << QList<int>{Qt::Key_3, Qt::Key_Right, Qt::Key_0} << 4;
    // The 2 goes to spot 2 and Left to 1, which drops the typed 2. The 5 then means 5 and not 25.
    QTest::newRow("an arrow forgets a digit")
        << QList<int>{Qt::Key_2, Qt::Key_Left, Qt::Key_5} << 5;
}

void TestKenoform::cursorMovesAndPicks() {
    QFETCH(QList<int>, keys);
    QFETCH(int, spot);
    QVERIFY(cursor()->isHidden());
    for (int key : keys)
        test::pressKey(form.get(), key);
    QVERIFY(cursor()->isVisible());
    // The fetched int named spot hides the method of that name, hence this->. Geometry is relative
    // to the parent, so equal rectangles mean the same place only together with the equal parents
    // checked next.
    QCOMPARE(cursor()->geometry(), this->spot(spot)->geometry());
    QCOMPARE(cursor()->parentWidget(), this->spot(spot)->parentWidget());

    // Space picks the spot under the cursor, and again unpicks it; a held Space picks once.
    test::pressKey(form.get(), Qt::Key_Space);
    // If the repeat acted like a fresh press, it would unpick the spot and the count below would
    // be 0.
    test::repeatKey(form.get(), Qt::Key_Space);
    QVERIFY(form->game().picked[std::size_t(spot)]);
    QCOMPARE(form->game().pickCount, 1);
    QCOMPARE(this->spot(spot)->fontColor(), Yellow);
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 1"));
    test::pressKey(form.get(), Qt::Key_Space);
    QCOMPARE(form->game().pickCount, 0);
}

void TestKenoform::spacePicksAsAClickDoes() {
    standBoard(false, false); // its balls as the board compared with below shows them
    // Before any key has shown the cursor, Space only shows it: a pick needs a visible spot.
    test::pressKey(form.get(), Qt::Key_Space);
    QVERIFY(cursor()->isVisible());
    QCOMPARE(form->game().pickCount, 0);

    test::pressKey(form.get(), Qt::Key_2);
    test::pressKey(form.get(), Qt::Key_5);
    test::pressKey(form.get(), Qt::Key_Space);
    test::saveShot(form.get(), QStringLiteral("keno-cursor"));
    cursor()->hide(); // the one thing a click does not show
    const QString keyed = shown();
    standBoard(false, false);
    clickSpot(25);
    QCOMPARE(shown(), keyed);

    // While the balls are drawn the board takes no pick, by key as by click.
    clickSpot(3);
    click("Panel3");
    // Spot 3 is already picked, so a Space that got through would unpick it. The count must stay
    // at 2, for spots 25 and 3, and the credits at 99, for a single bet of 1.
    test::pressKey(form.get(), Qt::Key_3);
    test::pressKey(form.get(), Qt::Key_Space);
    test::pressKey(form.get(), Qt::Key_Return); // PLAY is unusable mid-draw
    QVERIFY(form->game().picked[3]);
    QCOMPARE(form->game().pickCount, 2);
    QCOMPARE(ledger().credits, 99);
}

void TestKenoform::keysAreInTheTooltips() {
    QVERIFY(panel("Panel3")->toolTip().contains("(Enter)"));
    QVERIFY(panel("Panel4")->toolTip().contains("(C)"));
    QVERIFY(panel("Panel2")->toolTip().contains("(Esc)"));
    QVERIFY(panel("Panel5")->toolTip().contains("Space"));
    QVERIFY(control("SpinButton1")->toolTip().contains("(+)"));
}

// Each row: keys, and the spots picked after them. Space, Clear, Play, the round's end and the
// end of a visit each end a typed number: the next digit starts a new one.
void TestKenoform::aTypedNumberEnds_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("picked");
    // Were a number not ended by Space, the 1 and the 2 would join into 12 and the picks would
    // come out wrong.
    QTest::newRow("space") << QList<int>{Qt::Key_1,     Qt::Key_Space, Qt::Key_2,
                                         Qt::Key_Space, Qt::Key_3,     Qt::Key_Space}
                           << QList<int>{1, 2, 3};
    // Clear drops the 3, so 4 and 5 make 45. Had the 3 been kept, 3 and 4 would have made 34 and
    // the 5 would have stood alone.
    QTest::newRow("clear") << QList<int>{Qt::Key_3,     Qt::Key_C, Qt::Key_4,    Qt::Key_5,
                                         Qt::Key_Space, Qt::Key_6, Qt::Key_Space}
                           << QList<int>{6, 45};
    // -1 stands for a whole round, drawn to its end; -2 for leaving the game and coming back.
    QTest::newRow("a round") << QList<int>{Qt::Key_7, Qt::Key_Space, Qt::Key_1,
                                           -1,        Qt::Key_2,     Qt::Key_Space}
                             << QList<int>{2, 7};
    // The 1 is forgotten when the window is hidden and shown again, so the 4 is spot 4 and not 14.
    QTest::newRow("a visit") << QList<int>{Qt::Key_1, -2, Qt::Key_4, Qt::Key_Space}
                             << QList<int>{4};
}

void TestKenoform::aTypedNumberEnds() {
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, picked);
    for (int key : keys) {
        if (key == -1) {
            // Play is accepted here only because the row has picked spot 7 before it. The ticks
            // then take the draw to its end, and the pick made in it stays for the next game.
            test::pressKey(form.get(), Qt::Key_Return);
            for (int k = 1; k <= KenoBalls; ++k)
                tick();
        } else if (key == -2) {
            form->hide();
            form->show();
        } else {
            test::pressKey(form.get(), key);
        }
    }
    // Gathered by spot number and not in the order of picking, so the rows list their expected
    // spots in rising order.
    QList<int> got;
    for (int n = 1; n <= KenoSpots; ++n)
        if (form->game().picked[n])
            got << n;
    QCOMPARE(got, picked);
}

// What a screen reader hears through a draw: each spot, picked and hit, and the win.
void TestKenoform::spokenNames() {
    QCOMPARE(test::spokenName(spot(17)), QStringLiteral("Spot 17"));
    QCOMPARE(test::spokenRole(spot(17)), QAccessible::Button);
    const QList<int> chosen = pickForced(4, 2);
    for (int n : chosen)
        QCOMPARE(test::spokenName(spot(n)), QStringLiteral("Spot %1, picked").arg(n));
    test::pressKey(form.get(), Qt::Key_1);
    test::pressKey(form.get(), Qt::Key_7);
    // Compared with the spot's own spoken name rather than fixed words, because 17 may itself be
    // among the picks.
    QCOMPARE(test::spokenName(cursor()), QStringLiteral("Cursor on ") + test::spokenName(spot(17)));

    test::pressKey(form.get(), Qt::Key_Return);
    for (int k = 1; k <= KenoBalls; ++k)
        tick();
    QCOMPARE(text("GAMEOVERTEXT"), QStringLiteral("GAME OVER"));
    const KenoDrawn drawn = fixedDraw();
    for (int n : chosen)
        QCOMPARE(test::spokenName(spot(n)),
                 QStringLiteral("Spot %1, picked%2").arg(n).arg(isDrawn(drawn, n) ? ", hit" : ""));
    QCOMPARE(test::spokenName(label("Label2")), text("Label2"));
    QCOMPARE(test::spokenName(label("GAMEOVERTEXT")), QStringLiteral("GAME OVER"));

    // The next draw clears the hits; the picks stay.
    test::pressKey(form.get(), Qt::Key_Return);
    for (int n : chosen)
        QCOMPARE(test::spokenName(spot(n)), QStringLiteral("Spot %1, picked").arg(n));
    // This Escape comes in the middle of the second draw, before its first ball, and must still
    // leave the game.
    test::pressKey(form.get(), Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

void TestKenoform::createdLayout() {
    // The window from init goes first, so that the next one is built from a known seed and its
    // opening balls can be predicted.
    form.reset();
    seed = 4242;
    const std::uint32_t firstSeed = seed;
    form = std::make_unique<Tkenoform>();
    QCOMPARE(seed, FixedMillis); // reseeded from the clock after the first draw
    // The constructor draws its opening balls and then reseeds from the clock. Setting the old
    // seed again replays that same draw for comparison.
    seed = firstSeed;
    const KenoDrawn first = drawNumbers();
    form->show();

    QCOMPARE(form->windowTitle(), QStringLiteral("Velmora Casino Keno"));
    const LayoutScale expected = LayoutScale::compute(120, 600, 610, 1.3, LayoutScale::screenPpi(),
                                                      LayoutScale::screenWidth());
    QCOMPARE(form->layoutScale().factor(), expected.factor());
    QCOMPARE(form->size(), QSize(expected(600), expected(440)));
    QCOMPARE(form->Timer1->interval(), 90);
    QCOMPARE(form->Timer1->isActive(), false);
    QCOMPARE(form->findChild<QTimer*>("Timer1"), form->Timer1);

    QCOMPARE(label("Label5")->isVisible(), false);
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(ball(k)->isVisible());
        QCOMPARE(ball(k)->brushColor(), Maroon);
        QCOMPARE(ballLabel(k)->text(), QString::number(first[k]));
        QCOMPARE(ballLabel(k)->geometry(), ball(k)->geometry());
        if (k > 1)
            QVERIFY(ball(k)->x() < ball(k - 1)->x()); // ball 1 at the right end
    }
    // The balls run from right to left, so ball 20 is the leftmost. If it clears the hits label,
    // so do the others.
    QVERIFY(ball(20)->x() > label("Label5")->geometry().right());

    for (int n = 1; n <= 80; ++n) {
        QCOMPARE(spot(n)->caption(), QString::number(n));
        QCOMPARE(spot(n)->fontColor(), QColor(Qt::black));
        QCOMPARE(spot(n)->parentWidget(), panel("Panel5"));
    }
    // Eight columns by ten rows: 1 to 8 fill the top row, 9 starts the next one below 1, and the
    // last row runs from 73 to 80.
    QCOMPARE(spot(8)->y(), spot(1)->y());
    QVERIFY(spot(8)->x() > spot(1)->x());
    QCOMPARE(spot(9)->x(), spot(1)->x());
    QCOMPARE(spot(73)->x(), spot(1)->x());
    QCOMPARE(spot(80)->y(), spot(73)->y());
    QVERIFY(spot(73)->y() > spot(65)->y());

    QCOMPARE(payLines(), QStringList(15, QString()));
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 0"));
    QCOMPARE(text("GAMEOVERTEXT"), QString());
    QCOMPARE(text("Label1"), QStringLiteral("Bet: 1"));
    QCOMPARE(text("Label2"), QStringLiteral("Won: 0"));
    QCOMPARE(text("Label3"), QStringLiteral("Credits: 100"));
    QCOMPARE(panel("Panel2")->caption(), QStringLiteral("&Exit"));
    QCOMPARE(panel("Panel3")->caption(), QStringLiteral("Play"));
    QCOMPARE(panel("Panel4")->caption(), QStringLiteral("Clear"));
    QCOMPARE(panel("Panel3")->usable(), true);
    QCOMPARE(panel("Panel3")->color(), Yellow);
}

// A line's place in the list is its number of hits, and a count that pays nothing leaves its line
// blank. With 4 picks, for instance, the first line is empty because one hit pays nothing.
void TestKenoform::picksShowPayLines_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<QStringList>("lines"); // Label26..Label40
    const QString e;
    QTest::newRow("1 pick") << 1
                            << QStringList{
                                   "1 hits pay 3 to 1", e, e, e, e, e, e, e, e, e, e, e, e, e, e};
    QTest::newRow("4 picks") << 4 << QStringList{e,
                                                 "2 hits pay 2 to 1",
                                                 "3 hits pay 5 to 1",
                                                 "4 hits pay 80 to 1",
                                                 e,
                                                 e,
                                                 e,
                                                 e,
                                                 e,
                                                 e,
                                                 e,
                                                 e,
                                                 e,
                                                 e,
                                                 e};
    QTest::newRow("8 picks") << 8
                             << QStringList{e,
                                            e,
                                            e,
                                            "4 hits pay 2 to 1",
                                            "5 hits pay 15 to 1",
                                            "6 hits pay 100 to 1",
                                            "7 hits pay 1199 to 1",
                                            "8 hits pay 6000 to 1",
                                            e,
                                            e,
                                            e,
                                            e,
                                            e,
                                            e,
                                            e};
}

void TestKenoform::picksShowPayLines() {
    QFETCH(int, picks);
    QFETCH(QStringList, lines);
    // Picks multiples of seven, so they are scattered over the rows. The colour check below
    // inverts this: with 4 picks, 28 gives 28 / 7 = 4 and is yellow, while 35 gives 5 and stays
    // black.
    for (int n = 1; n <= picks; ++n)
        clickSpot(n * 7);
    QCOMPARE(payLines(), lines);
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: %1").arg(picks));
    for (int n = 1; n <= 80; ++n)
        QCOMPARE(spot(n)->fontColor(), n % 7 == 0 && n / 7 <= picks ? Yellow : QColor(Qt::black));
    QVERIFY(infos.isEmpty());
}

void TestKenoform::tenthAndEleventhPick() {
    for (int n = 1; n <= 10; ++n)
        clickSpot(n);
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 10"));
    QCOMPARE(spot(10)->fontColor(), Yellow);
    QVERIFY(infos.isEmpty());

    clickSpot(11);
    QCOMPARE(infos, QStringList{"You have already selected the maxmimum of 10 spots"});
    QCOMPARE(spot(11)->fontColor(), QColor(Qt::black));
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 10"));

    // At the limit of ten a click on a picked spot still unpicks it, and does so without another
    // message.
    clickSpot(3);
    QCOMPARE(spot(3)->fontColor(), QColor(Qt::black));
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 9"));
    QCOMPARE(payLines()[3], QStringLiteral("4 hits pay 1 to 1")); // the 9-pick table
    QCOMPARE(infos.size(), 1);
}

// Four steps up from 1 give 5. Eight more would give 13 but stop at 10, and twelve down from there
// stop at 1.
void TestKenoform::betStaysWithinOneToTen() {
    spin(true, 4);
    QCOMPARE(text("Label1"), QStringLiteral("Bet: 5"));
    spin(true, 8);
    QCOMPARE(text("Label1"), QStringLiteral("Bet: 10"));
    QCOMPARE(form->game().currentBet, 10);
    spin(false, 12);
    QCOMPARE(text("Label1"), QStringLiteral("Bet: 1"));
    QCOMPARE(form->game().currentBet, 1);
}

void TestKenoform::playRefused_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("betUps");
    QTest::addColumn<int>("credits");
    QTest::addColumn<QStringList>("messages");
    const QString noPicks =
        "You have not selected any spots. Click on the spots you wish to select.";
    const QString poor = "You do not have enough credits to bet that much.";
    QTest::newRow("no picks") << 0 << 0 << 100 << QStringList{noPicks};
    // Four steps up make the bet 5, one more than the 4 credits held. The last row uses the same
    // figures without picks, to show that the first refusal does not keep the second from being
    // told.
    QTest::newRow("bet above credits") << 2 << 4 << 4 << QStringList{poor};
    QTest::newRow("both, one after the other") << 0 << 4 << 4 << QStringList{noPicks, poor};
}

void TestKenoform::playRefused() {
    QFETCH(int, picks);
    QFETCH(int, betUps);
    QFETCH(int, credits);
    QFETCH(QStringList, messages);
    ledger().credits = credits;
    for (int n = 1; n <= picks; ++n)
        clickSpot(n);
    spin(true, betUps);
    // The opening balls are noted before the click, since a refused game must leave them on show
    // and not clear the board as a real draw does.
    const QStringList ballsBefore = [&] {
        QStringList t;
        for (int k = 1; k <= 20; ++k)
            t << ballLabel(k)->text();
        return t;
    }();

    click("Panel3");
    QCOMPARE(infos, messages);
    QCOMPARE(ledger().credits, credits);
    QCOMPARE(stats().played, 0);
    QCOMPARE(form->Timer1->isActive(), false);
    QCOMPARE(panel("Panel3")->usable(), true);
    QCOMPARE(label("Label5")->isVisible(), false);
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(ball(k)->isVisible());
        QCOMPARE(ballLabel(k)->text(), ballsBefore[k - 1]);
    }
}

// A bet may use up the last credit: 3 credits cover a bet of 3. The stake goes at once, leaving 0,
// so after the draw the credits are exactly the win: 9 if spot 40 came up, at 3 to 1, or else 0.
void TestKenoform::betEqualToCredits() {
    ledger().credits = 3;
    form->FormShow();
    clickSpot(40);
    spin(true, 2);
    click("Panel3");
    QVERIFY(infos.isEmpty());
    QCOMPARE(ledger().credits, 0);
    QCOMPARE(text("Label3"), QStringLiteral("Credits: 0"));
    QCOMPARE(form->Timer1->isActive(), true);
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, 3);
    for (int k = 1; k <= 20; ++k)
        tick();
    QCOMPARE(ledger().credits, form->game().lastWin);
}

void TestKenoform::drawShowsBallsOneByOne_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("won");
    // Two hits of four pay 2 to 1, so a bet of 3 wins 6. The second row has hits that pay nothing,
    // and the third is the top prize at the highest bet.
    QTest::newRow("4 picks, 2 hits") << 4 << 2 << 3 << 6;
    QTest::newRow("10 picks, 4 hits") << 10 << 4 << 2 << 0;
    QTest::newRow("10 of 10 at bet 10") << 10 << 10 << 10 << 100000;
}

void TestKenoform::drawShowsBallsOneByOne() {
    QFETCH(int, picks);
    QFETCH(int, hits);
    QFETCH(int, bet);
    QFETCH(int, won);
    const KenoDrawn drawn = fixedDraw();
    const QList<int> chosen = pickForced(picks, hits);
    spin(true, bet - 1);
    QCOMPARE(text("Label2"), QStringLiteral("Won: 0"));
    click("Panel3");

    // The stake is taken and the game counted when Play is clicked, before any ball shows. The win
    // is added only with the last ball.
    QCOMPARE(ledger().credits, 100 - bet);
    QCOMPARE(text("Label3"), QStringLiteral("Credits: %1").arg(100 - bet));
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, bet);
    QCOMPARE(form->Timer1->isActive(), true);
    QCOMPARE(panel("Panel3")->usable(), false);
    QCOMPARE(panel("Panel3")->color(), QColor(Qt::white));
    QCOMPARE(text("Label5"), QStringLiteral("HITS: 0"));
    QVERIFY(label("Label5")->isVisible());
    for (int k = 1; k <= 20; ++k)
        QVERIFY(!ball(k)->isVisible() && !ballLabel(k)->isVisible());

    int hitsSoFar = 0;
    for (int k = 1; k <= 20; ++k) {
        tick();
        const int n = drawn[k];
        const bool hit = chosen.contains(n);
        hitsSoFar += hit;
        QVERIFY(ball(k)->isVisible() && ballLabel(k)->isVisible());
        QCOMPARE(ballLabel(k)->text(), QString::number(n));
        QCOMPARE(ball(k)->brushColor(), hit ? Blue : Maroon);
        // Compares two truth values, so it checks both ways: a hit must turn navy and a miss must
        // not.
        QCOMPARE(spot(n)->color() == Navy, hit);
        QCOMPARE(text("Label5"), QStringLiteral("HITS: %1").arg(hitsSoFar));
        if (k < 20) {
            QVERIFY(!ball(k + 1)->isVisible());
            QCOMPARE(form->Timer1->isActive(), true);
            QCOMPARE(text("GAMEOVERTEXT"), QString());
            QCOMPARE(text("Label2"), QStringLiteral("Won: 0")); // the last win until settled
        }
    }
    // Makes sure the forced picks met the balls as planned, since the expected win rests on that
    // number of hits.
    QCOMPARE(hitsSoFar, hits);
    QCOMPARE(form->Timer1->isActive(), false);
    QCOMPARE(text("Label2"), QStringLiteral("Won: %1").arg(won));
    QCOMPARE(ledger().credits, 100 - bet + won);
    QCOMPARE(text("Label3"), QStringLiteral("Credits: %1").arg(100 - bet + won));
    QCOMPARE(text("GAMEOVERTEXT"), QStringLiteral("GAME OVER"));
    QCOMPARE(panel("Panel3")->usable(), true);
    QCOMPARE(panel("Panel3")->color(), Yellow);
    QVERIFY(infos.isEmpty());
    // No tick after the twentieth changes anything.
    form->Timer1Timer();
    // A late tick must not settle the game again, or the win would be paid twice.
    QCOMPARE(ledger().credits, 100 - bet + won);
    if (picks == 4)
        test::saveShot(form.get(), QStringLiteral("kenoform"));
}

void TestKenoform::clicksIgnoredDuringDraw() {
    const QList<int> chosen = pickForced(3, 1);
    spin(true, 1);
    click("Panel3");
    tick();
    // The lowest spot not yet picked. The loop ends because only three are.
    const int free = [&] {
        for (int n = 1;; ++n)
            if (!chosen.contains(n))
                return n;
    }();

    clickSpot(free);
    clickSpot(chosen[0]);
    click("Panel4");
    spin(true);
    spin(false);
    click("Panel3");     // disabled
    form->Panel3Click(); // and refused if it came anyway
    QCOMPARE(spot(free)->fontColor(), QColor(Qt::black));
    QCOMPARE(spot(chosen[0])->fontColor(), Yellow);
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 3"));
    QCOMPARE(text("Label1"), QStringLiteral("Bet: 2"));
    QCOMPARE(ledger().credits, 98);
    QCOMPARE(stats().played, 1);
    // One tick was given, so one ball is out. A second start would have set the step back, and the
    // credits would show another stake of 2.
    QCOMPARE(form->game().drawStep, 1);
    QCOMPARE(ball(2)->isVisible(), false);
    QVERIFY(infos.isEmpty());
}

void TestKenoform::picksStayAfterDraw() {
    const QList<int> chosen = pickForced(4, 2);
    spin(true, 1);
    click("Panel3");
    for (int k = 1; k <= 20; ++k)
        tick();
    // The bet of 2 wins 4 at 2 to 1, which makes 102. The second Play takes 2 again and brings the
    // credits to 100, while the booked bets add up to 4.
    QCOMPARE(ledger().credits, 100 - 2 + 4);
    for (int n : chosen)
        QCOMPARE(spot(n)->fontColor(), Yellow);
    QCOMPARE(spot(chosen[0])->color(), Navy);
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 4"));

    click("Panel3"); // the same spots with the same bet
    QCOMPARE(ledger().credits, 100);
    QCOMPARE(stats().played, 2);
    QCOMPARE(stats().bet, 4);
    QCOMPARE(text("GAMEOVERTEXT"), QString());
    QCOMPARE(spot(chosen[0])->color() == Navy, false); // the last draw's hits are gone
    for (int n : chosen)
        QCOMPARE(spot(n)->fontColor(), Yellow);
    QCOMPARE(text("Label2"), QStringLiteral("Won: 4"));
}

void TestKenoform::clearWithNoPicks() {
    click("Panel4");
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 0"));
    QCOMPARE(payLines(), QStringList(15, QString()));
    QVERIFY(infos.isEmpty());
}

// Clear removes the picks and the navy of their hits but leaves the finished game's results:
// balls, hit count, win and GAME OVER. With no picks left, the next Play is refused.
void TestKenoform::clearAfterDrawKeepsTheBalls() {
    const QList<int> chosen = pickForced(4, 2);
    click("Panel3");
    for (int k = 1; k <= 20; ++k)
        tick();
    click("Panel4");
    QCOMPARE(text("Label4"), QStringLiteral("SELECTED: 0"));
    QCOMPARE(payLines(), QStringList(15, QString()));
    for (int n = 1; n <= 80; ++n) {
        QCOMPARE(spot(n)->fontColor(), QColor(Qt::black));
        QVERIFY(spot(n)->color() != Navy);
    }
    QCOMPARE(text("Label5"), QStringLiteral("HITS: 2"));
    QCOMPARE(text("Label2"), QStringLiteral("Won: 2"));
    QCOMPARE(text("GAMEOVERTEXT"), QStringLiteral("GAME OVER"));
    QCOMPARE(ball(20)->isVisible(), true);
    click("Panel3");
    QCOMPARE(infos, QStringList{"You have not selected any spots. Click on the spots you wish "
                                "to select."});
}

void TestKenoform::reshowChangesOnlyCaptionAndCredits() {
    pickForced(4, 2);
    click("Panel3");
    for (int k = 1; k <= 20; ++k)
        tick();
    form->hide();
    // The title and the credits are changed while the window is hidden, so the checks below can
    // tell that showing it sets both again. Label3 is left out of the before and after lists for
    // that reason.
    form->setWindowTitle(QStringLiteral("elsewhere"));
    ledger().credits = 555;
    const QStringList before = {text("Label1"),       text("Label2"),       text("Label4"),
                                text("Label5"),       text("GAMEOVERTEXT"), ballLabel(1)->text(),
                                ballLabel(20)->text()};
    const QColor ballColor = ball(7)->brushColor();

    form->show();
    QCOMPARE(form->windowTitle(), QStringLiteral("Velmora Casino Keno"));
    QCOMPARE(text("Label3"), QStringLiteral("Credits: 555"));
    const QStringList after = {text("Label1"),       text("Label2"),       text("Label4"),
                               text("Label5"),       text("GAMEOVERTEXT"), ballLabel(1)->text(),
                               ballLabel(20)->text()};
    QCOMPARE(after, before);
    QCOMPARE(ball(7)->brushColor(), ballColor);
    QVERIFY(ball(20)->isVisible());
}

void TestKenoform::closingMidDrawIsBookedByMainWindow() {
    // Declared before the main window and so destroyed after it: the folder that the program
    // directory points to exists for as long as the main window does.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setProgramDirOverride(dir.path().toStdString() + "/");
    Tmainform main;
    main.setGameWindow(GameId::Keno, form.get());
    form->hide();
    // Credits and figures are set again once the main window exists, so the amounts checked at the
    // end start from known values.
    ledger().credits = 100;
    stats() = GameStats{};

    const QList<int> chosen = pickForced(4, 2);
    spin(true, 2); // bet 3, two hits pay 6
    // Queued beforehand, because Button1Click returns only when the game has been left. The lambda
    // runs from the event loop inside that call, and its captures by reference hold since this
    // function is still waiting there.
    QTimer::singleShot(0, form.get(), [&] {
        click("Panel3");
        for (int k = 1; k <= 5; ++k)
            tick();
        click("Panel2"); // "&Exit" in the middle of the draw
    });
    main.Button1Click();

    QCOMPARE(form->isVisible(), false);
    QCOMPARE(form->Timer1->isActive(), false);
    // Five balls were ticked by hand. Leaving finished the other fifteen, so the game is settled
    // in full and not dropped.
    QCOMPARE(form->game().drawStep, 20);
    QCOMPARE(form->game().boardOpen, true);
    QCOMPARE(ledger().credits, 100 - 3 + 6);
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, 3);
    // The net is the win less the stake: 6 - 3 = 3. The credits agree, at 100 - 3 + 6 = 103.
    QCOMPARE(stats().netWon, 3);
    QCOMPARE(text("Label2"), QStringLiteral("Won: 6"));
    QCOMPARE(text("Label5"), QStringLiteral("HITS: 2"));
    QCOMPARE(text("GAMEOVERTEXT"), QStringLiteral("GAME OVER"));
    QCOMPARE(panel("Panel3")->usable(), true);
    const KenoDrawn drawn = fixedDraw();
    // The balls completed by leaving must carry the same numbers and colours as if they had been
    // drawn one by one.
    for (int k = 1; k <= 20; ++k) {
        QCOMPARE(ballLabel(k)->text(), QString::number(drawn[k]));
        QCOMPARE(ball(k)->brushColor(), chosen.contains(drawn[k]) ? Blue : Maroon);
    }
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestKenoform)
#include "tst_kenowindow.moc"
