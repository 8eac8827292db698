// Keno rules: the pay table and its lines, the draw, picks, bet, Play's checks and settlement.
#include "core/rules/keno.h"
#include "core/rules/random.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace velmora;

namespace {

// The clock time the tests run at: 12 hours in milliseconds plus 34,567, so 43,234,567. Play takes
// its seed from the clock, so holding the clock here lets a test work out the draw beforehand and
// choose picks that hit or miss.
constexpr std::uint32_t FixedMillis = 12 * 3600 * 1000 + 34567;

// Order and blank entries are kept, because payLines compares by position as well as by text.
QStringList toQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& t : texts)
        list << QString::fromStdString(t);
    return list;
}

// The draw Play will make when the clock stands at FixedMillis.
KenoDrawn fixedDraw() {
    // The seed is one shared variable that each draw moves on, so it is set again on every call;
    // without that, two calls would give two different draws.
    seed = FixedMillis;
    return drawNumbers();
}

// A number 1..80 that the fixed draw does not hold (the i-th such number).
int missNumber(const KenoDrawn& drawn, int i) {
    // The ball search comes first in the condition, so i goes down only on numbers outside the
    // draw. With i = 1 the first such number lowers it to 0 and the second is returned. Slot 0 of
    // the draw holds 0 and never matches, as n starts at 1.
    for (int n = 1; n <= KenoSpots; ++n)
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end() && i-- == 0)
            return n;
    // A draw leaves 80 - 20 = 60 numbers out, so i from 0 to 59 finds one. A larger i ends here
    // with 0, which kenoPick refuses as a spot.
    return 0;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The random seed is shared by them all and init does not reset it, so a test
// that calls drawNumbers directly must set the seed first.
class TestKeno : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and again before every data row, so no row sees credits or
    // counters left by the one before it.
    void init() {
        setClockSource([] { return FixedMillis; });
        ledger = PlayerLedger{};
        ledger.credits = 100;
    }
    // Qt Test calls this after a failed row too, so the fixed clock never outlasts the test that
    // used it.
    void cleanup() { setClockSource({}); }

    void payTable_data();
    void payTable();
    void payLines_data();
    void payLines();
    void drawHoldsTwentyDistinctNumbers();
    void everyNumberCanBeDrawn();
    void drawRedrawsRepeats_data();
    void drawRedrawsRepeats();
    void picks_data();
    void picks();
    void bet_data();
    void bet();
    void playChecks_data();
    void playChecks();
    void playStartsDraw();
    void settlement_data();
    void settlement();
    void boardClosedDuringDraw();
    void picksStayForNextDraw();
    void finishDrawSettlesAtOnce();
    void tickWithoutDrawDoesNothing();
    void countersAtTheTopOfTheirRange();

private:
    // Picks `hits` numbers of the fixed draw and `picks - hits` others, sets the bet and plays.
    KenoGame playForced(int picks, int hits, int bet);

    // Shared by the test bodies and playForced, which takes the bet out of it. A test that needs
    // other credits or counters must set them before it calls playForced.
    PlayerLedger ledger;
};

// What a ticket pays, as a player reads it off the pay table: so many to 1 on the bet.
void TestKeno::payTable_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("toOne");
    QTest::newRow("1 pick, 1 hit pays 3 to 1") << 1 << 1 << 3;
    QTest::newRow("2 picks, 2 hits pay 15 to 1") << 2 << 2 << 15;
    QTest::newRow("2 picks, 1 hit pays nothing") << 2 << 1 << 0;
    QTest::newRow("3 picks, 2 hits pay 2 to 1") << 3 << 2 << 2;
    QTest::newRow("4 picks, 4 hits pay 80 to 1") << 4 << 4 << 80;
    QTest::newRow("5 picks, 3 hits pay 3 to 1") << 5 << 3 << 3;
    QTest::newRow("5 picks, 5 hits pay 750 to 1") << 5 << 5 << 750;
    QTest::newRow("6 picks, 6 hits pay 1199 to 1") << 6 << 6 << 1199;
    QTest::newRow("7 picks, 3 hits pay 1 to 1") << 7 << 3 << 1;
    QTest::newRow("7 picks, 7 hits pay 4000 to 1") << 7 << 7 << 4000;
    QTest::newRow("8 picks, 3 hits pay nothing") << 8 << 3 << 0;
    QTest::newRow("8 picks, 7 hits pay 1199 to 1") << 8 << 7 << 1199;
    QTest::newRow("8 picks, 8 hits pay 6000 to 1") << 8 << 8 << 6000;
    QTest::newRow("9 picks, 4 hits pay 1 to 1") << 9 << 4 << 1;
    QTest::newRow("9 picks, 9 hits pay 7500 to 1") << 9 << 9 << 7500;
    QTest::newRow("10 picks, 4 hits pay nothing") << 10 << 4 << 0;
    QTest::newRow("10 picks, 7 hits pay 150 to 1") << 10 << 7 << 150;
    QTest::newRow("10 picks, 10 hits pay 10000 to 1") << 10 << 10 << 10000;
    QTest::newRow("no picks pay nothing") << 0 << 0 << 0;
    // This row is why payTable compares with fewer hits only when hits do not exceed picks: 2 hits
    // on 3 picks pay 2, more than the 0 expected here.
    QTest::newRow("more hits than picks pay nothing") << 3 << 4 << 0;
    // payTable also uses these numbers as indexes into the table, so the table needs a row for 11
    // hits although a ticket holds ten picks at most.
    QTest::newRow("eleven hits pay nothing") << 10 << 11 << 0;
}

void TestKeno::payTable() {
    QFETCH(int, picks);
    QFETCH(int, hits);
    QFETCH(int, toOne);
    // Both lookups take hits first and picks second, the reverse of the data columns. Swapping
    // them would read another ticket: 3 picks with 2 hits pay 2, while 2 picks with 3 hits are
    // impossible.
    QCOMPARE(kenoMultiplier(hits, picks), toOne);
    QCOMPARE(kenoPayTable()[hits][picks], toOne);
    // The table only pays more for more hits on the same ticket.
    for (int fewer = 0; fewer < hits && hits <= picks; ++fewer)
        QVERIFY(kenoMultiplier(fewer, picks) <= toOne);
}

// There are always eleven lines, and a line's place gives its number of hits, counted from 1.
// Counts that pay nothing keep a blank line, so with 6 picks the first two are blank and "3 hits"
// stands third.
void TestKeno::payLines_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<QStringList>("lines");
    const QString e;
    QTest::newRow("no picks") << 0 << QStringList(11, e);
    QTest::newRow("1 pick") << 1 << QStringList{"1 hits pay 3 to 1", e, e, e, e, e, e, e, e, e, e};
    QTest::newRow("3 picks")
        << 3 << QStringList{e, "2 hits pay 2 to 1", "3 hits pay 45 to 1", e, e, e, e, e, e, e, e};
    QTest::newRow("6 picks") << 6
                             << QStringList{e,
                                            e,
                                            "3 hits pay 3 to 1",
                                            "4 hits pay 4 to 1",
                                            "5 hits pay 75 to 1",
                                            "6 hits pay 1199 to 1",
                                            e,
                                            e,
                                            e,
                                            e,
                                            e};
    QTest::newRow("10 picks") << 10
                              << QStringList{e,
                                             e,
                                             e,
                                             e,
                                             "5 hits pay 5 to 1",
                                             "6 hits pay 25 to 1",
                                             "7 hits pay 150 to 1",
                                             "8 hits pay 500 to 1",
                                             "9 hits pay 4000 to 1",
                                             "10 hits pay 10000 to 1",
                                             e};
}

void TestKeno::payLines() {
    QFETCH(int, picks);
    QFETCH(QStringList, lines);
    // Held in a variable so that both iterators below come from the same container.
    const auto actual = kenoPayLines(picks);
    QCOMPARE(toQt({actual.begin(), actual.end()}), lines);
}

void TestKeno::drawHoldsTwentyDistinctNumbers() {
    for (std::uint32_t s = 0; s < 3000; ++s) {
        // The starting seeds lie 7919 apart, the last being 2999 x 7919 = 23,749,081. That fits in
        // 32 bits without wrapping, so the 3000 seeds all differ.
        seed = s * 7919u;
        const KenoDrawn drawn = drawNumbers();
        // The balls fill slots 1 to 20 and slot 0 stays 0, so a ball's index is its place in the
        // draw.
        QCOMPARE(drawn[0], 0);
        QSet<int> numbers;
        for (int k = 1; k <= KenoBalls; ++k) {
            QVERIFY2(drawn[k] >= 1 && drawn[k] <= KenoSpots, qPrintable(QString::number(s)));
            numbers.insert(drawn[k]);
        }
        // A set drops repeats, so it reaches 20 only when all the balls differ.
        QCOMPARE(numbers.size(), KenoBalls);
    }
}

void TestKeno::everyNumberCanBeDrawn() {
    // Every number turns up as every ball position's number over consecutive draws.
    seed = 0;
    // Indexed by ball position, then by number, both from 1. Over 5000 draws each pair is expected
    // about 5000 / 80 = 62 times, and the fixed starting seed makes the outcome the same on every
    // run.
    std::array<std::array<bool, KenoSpots + 1>, KenoBalls + 1> seen{};
    for (int draw = 0; draw < 5000; ++draw) {
        const KenoDrawn drawn = drawNumbers();
        for (int k = 1; k <= KenoBalls; ++k)
            seen[k][drawn[k]] = true;
    }
    for (int k = 1; k <= KenoBalls; ++k)
        QCOMPARE(int(std::count(seen[k].begin() + 1, seen[k].end(), true)), KenoSpots);
}

// Known seeds and the twenty balls they draw: a number that comes up again is drawn again, and
// the draw uses exactly the calls it needs, so the seed after it tells how many there were.
void TestKeno::drawRedrawsRepeats_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<QList<int>>("balls");
    QTest::addColumn<quint32>("after");
    QTest::addColumn<int>("calls");
    // The calls are the twenty balls plus one for each repeat: 21 here, 23 in the next row.
    QTest::newRow("seed 0: one repeat")
        << 0u
        << QList<int>{1, 3, 69, 17, 22, 54, 26, 13, 30, 35, 7, 38, 6, 68, 5, 24, 74, 62, 27, 56}
        << 2996491197u << 21;
    QTest::newRow("seed 104729: three repeats")
        << 104729u
        << QList<int>{32, 31, 18, 70, 16, 63, 51, 49, 8, 60, 34, 21, 69, 76, 7, 62, 17, 66, 24, 27}
        << 1411079840u << 23;
}

void TestKeno::drawRedrawsRepeats() {
    QFETCH(quint32, start);
    QFETCH(QList<int>, balls);
    QFETCH(quint32, after);
    QFETCH(int, calls);
    seed = start;
    const KenoDrawn drawn = drawNumbers();
    QCOMPARE(drawn[0], 0);
    QCOMPARE(QList<int>(drawn.begin() + 1, drawn.end()), balls);
    QCOMPARE(seed, after);
    // Starts over and makes the bare random calls alone. Landing on the same seed ties the draw to
    // that number of calls, which the list of balls could not show.
    seed = start;
    for (int i = 0; i < calls; ++i)
        randomBelow(KenoSpots);
    QCOMPARE(seed, after);
}

void TestKeno::picks_data() {
    QTest::addColumn<int>("before"); // spots 1..before already picked
    QTest::addColumn<int>("spot");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("pickedAfter");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<QStringList>("refusals");
    QTest::newRow("first pick") << 0 << 80 << true << true << 1 << QStringList{};
    QTest::newRow("tenth pick") << 9 << 40 << true << true << 10 << QStringList{};
    QTest::newRow("eleventh refused")
        << 10 << 40 << false << false << 10
        << QStringList{"You have already selected the maxmimum of 10 spots"};
    // The limit of ten holds for new spots only; a full ticket must still let a spot go.
    QTest::newRow("unpick at ten") << 10 << 3 << true << false << 9 << QStringList{};
    QTest::newRow("unpick the only") << 1 << 1 << true << false << 0 << QStringList{};
    // Spots outside 1 to 80 are ignored without a message, unlike an eleventh pick.
    QTest::newRow("off the board") << 0 << 81 << false << false << 0 << QStringList{};
    QTest::newRow("index zero") << 0 << 0 << false << false << 0 << QStringList{};
}

void TestKeno::picks() {
    QFETCH(int, before);
    QFETCH(int, spot);
    QFETCH(bool, changed);
    QFETCH(bool, pickedAfter);
    QFETCH(int, countAfter);
    QFETCH(QStringList, refusals);
    KenoGame game;
    for (int n = 1; n <= before; ++n)
        QVERIFY(kenoPick(game, n).changed);
    const KenoPickResult r = kenoPick(game, spot);
    QCOMPARE(r.changed, changed);
    QCOMPARE(r.picked, pickedAfter);
    QCOMPARE(toQt(r.refusals), refusals);
    QCOMPARE(game.pickCount, countAfter);
    // The count is stored apart from the flags, so both are checked: a pick or unpick that changed
    // just one of them would fail here.
    QCOMPARE(static_cast<int>(std::count(game.picked.begin(), game.picked.end(), true)),
             countAfter);
    QCOMPARE(game.picked[0], false);
}

void TestKeno::bet_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("after");
    QTest::newRow("up from 1") << 1 << true << true << 2;
    QTest::newRow("up at 10") << 10 << true << false << 10;
    QTest::newRow("down from 10") << 10 << false << true << 9;
    QTest::newRow("down at 1") << 1 << false << false << 1;
}

void TestKeno::bet() {
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(bool, changed);
    QFETCH(int, after);
    KenoGame game;
    game.currentBet = start;
    QCOMPARE(up ? kenoBetUp(game) : kenoBetDown(game), changed);
    QCOMPARE(game.currentBet, after);
}

void TestKeno::playChecks_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("credits");
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<int>("creditsAfter");
    const QString noPicks =
        "You have not selected any spots. Click on the spots you wish to select.";
    const QString poor = "You do not have enough credits to bet that much.";
    QTest::newRow("no picks") << 0 << 1 << 100 << QStringList{noPicks} << 100;
    QTest::newRow("bet above credits") << 3 << 5 << 4 << QStringList{poor} << 4;
    // Play runs both checks and reports both failures, the missing spots first, instead of
    // stopping at the first one.
    QTest::newRow("both, in order") << 0 << 5 << 4 << QStringList{noPicks, poor} << 4;
    QTest::newRow("bet equal to credits") << 3 << 5 << 5 << QStringList{} << 0;
    QTest::newRow("no credits") << 1 << 1 << 0 << QStringList{poor} << 0;
}

void TestKeno::playChecks() {
    QFETCH(int, picks);
    QFETCH(int, bet);
    QFETCH(int, credits);
    QFETCH(QStringList, refusals);
    QFETCH(int, creditsAfter);
    KenoGame game;
    for (int n = 1; n <= picks; ++n)
        kenoPick(game, n);
    game.currentBet = bet;
    ledger.credits = credits;
    // A copy, to show below that a refused Play leaves the numbers of the last draw in place.
    const KenoGame before = game;

    const KenoPlayResult r = kenoPlay(game, ledger);
    QCOMPARE(toQt(r.refusals), refusals);
    QCOMPARE(r.started, refusals.isEmpty());
    QCOMPARE(ledger.credits, creditsAfter);
    QCOMPARE(game.boardOpen, !r.started);
    QCOMPARE(ledger.stats(GameId::Keno).played, r.started ? 1 : 0);
    QCOMPARE(ledger.stats(GameId::Keno).bet, r.started ? bet : 0);
    if (!r.started)
        QCOMPARE(game.drawn, before.drawn);
}

// Takes the first balls of the fixed draw as hits, then numbers outside it until the ticket is
// full: 3 picks with 1 hit are ball 1 and the two lowest numbers not drawn. The picks must not
// exceed ten, since kenoPick refuses more and the filling loop waits for the count; hits must not
// exceed picks, and the ledger must cover the bet.
KenoGame TestKeno::playForced(int picks, int hits, int bet) {
    const KenoDrawn drawn = fixedDraw();
    KenoGame game;
    for (int k = 1; k <= hits; ++k)
        kenoPick(game, drawn[k]);
    for (int i = 0; game.pickCount < picks; ++i)
        kenoPick(game, missNumber(drawn, i));
    game.currentBet = bet;
    const KenoPlayResult r = kenoPlay(game, ledger);
    // Qt's check macros leave with a bare return, which a function returning a game cannot use, so
    // a failed start ends the whole run.
    if (!r.started)
        qFatal("forced play did not start");
    return game;
}

void TestKeno::playStartsDraw() {
    // The fields are games played, net won and total bet. One game at 7 credits turns 4 into 5 and
    // 12 into 19.
    ledger.stats(GameId::Keno) = GameStats{4, -7, 12};
    KenoGame game = playForced(3, 1, 7);
    QCOMPARE(ledger.credits, 93);
    QCOMPARE(ledger.stats(GameId::Keno).played, 5);
    QCOMPARE(ledger.stats(GameId::Keno).bet, 19);
    QCOMPARE(ledger.stats(GameId::Keno).netWon, -7); // the main window books net wins
    QCOMPARE(game.drawn, fixedDraw());
    QCOMPARE(game.drawStep, 0);
    QCOMPARE(game.hitCount, 0);
    QCOMPARE(game.boardOpen, false);
    // A second Play while the draw runs changes nothing and says nothing.
    const KenoPlayResult again = kenoPlay(game, ledger);
    QCOMPARE(again.started, false);
    QVERIFY(again.refusals.empty());
    QCOMPARE(ledger.credits, 93);
    QCOMPARE(ledger.stats(GameId::Keno).played, 5);
}

void TestKeno::settlement_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("cue");
    // The win is the table's figure times the bet: 2 hits on 4 picks pay 2, so a bet of 3 wins 6.
    QTest::newRow("4 picks 2 hits") << 4 << 2 << 3 << 6 << int(CueWinner);
    QTest::newRow("10 picks 4 hits") << 10 << 4 << 10 << 0 << int(CueNoWin);
    QTest::newRow("10 picks 0 hits") << 10 << 0 << 1 << 0 << int(CueNoWin);
    QTest::newRow("10 of 10 at 10") << 10 << 10 << 10 << 100000 << int(CueWinner);
    QTest::newRow("6 of 6") << 6 << 6 << 1 << 1199 << int(CueWinner);
    QTest::newRow("7 of 8") << 8 << 7 << 2 << 2398 << int(CueWinner);
    QTest::newRow("1 of 1") << 1 << 1 << 1 << 3 << int(CueWinner);
    QTest::newRow("2 picks 1 hit") << 2 << 1 << 5 << 0 << int(CueNoWin);
}

void TestKeno::settlement() {
    QFETCH(int, picks);
    QFETCH(int, hits);
    QFETCH(int, bet);
    QFETCH(int, won);
    QFETCH(int, cue);
    // Set before Play takes the bet. Ten credits just cover the largest bet in the rows, leaving
    // 0.
    ledger.credits = 10;
    KenoGame game = playForced(picks, hits, bet);
    QCOMPARE(ledger.credits, 10 - bet);
    int hitsSeen = 0;
    // Stops after 19 balls, because the twentieth tick also settles the game. Until then no
    // credits may move.
    for (int k = 1; k < KenoBalls; ++k) {
        const KenoTickResult t = kenoTick(game, ledger);
        QCOMPARE(t.ball, k);
        QCOMPARE(t.number, game.drawn[k]);
        QCOMPARE(t.hit, game.picked[t.number]);
        QCOMPARE(t.drawGoesOn, true);
        QCOMPARE(t.settled, false);
        hitsSeen += t.hit;
        QCOMPARE(game.hitCount, hitsSeen);
        QCOMPARE(ledger.credits, 10 - bet);
    }
    const KenoTickResult last = kenoTick(game, ledger);
    QCOMPARE(last.ball, KenoBalls);
    QCOMPARE(last.drawGoesOn, false);
    QCOMPARE(last.settled, true);
    QCOMPARE(game.hitCount, hits);
    QCOMPARE(last.won, won);
    QCOMPARE(game.lastWin, won);
    QCOMPARE(int(last.cue), cue);
    QCOMPARE(ledger.credits, 10 - bet + won);
    QCOMPARE(game.boardOpen, true);
    QCOMPARE(game.pickCount, picks);
}

void TestKeno::boardClosedDuringDraw() {
    // Two picks and a bet of 4 lie well inside their limits, so the refusals below can only come
    // from the running draw.
    KenoGame game = playForced(2, 0, 4);
    const KenoGame before = game;
    QCOMPARE(kenoPick(game, before.drawn[1]).changed, false);
    QCOMPARE(kenoPick(game, missNumber(before.drawn, 0)).changed, false); // a picked one
    QCOMPARE(kenoClear(game), false);
    QCOMPARE(kenoBetUp(game), false);
    QCOMPARE(kenoBetDown(game), false);
    QCOMPARE(game.picked, before.picked);
    QCOMPARE(game.pickCount, 2);
    QCOMPARE(game.currentBet, 4);
}

void TestKeno::picksStayForNextDraw() {
    KenoGame game = playForced(4, 2, 3);
    const auto picked = game.picked;
    kenoFinishDraw(game, ledger);
    QCOMPARE(game.picked, picked);
    QCOMPARE(game.pickCount, 4);
    QCOMPARE(game.currentBet, 3);
    // Read after the first draw has paid (100 - 3 + 6 = 103), so the next check sees the second
    // bet alone.
    const int credits = ledger.credits;
    QCOMPARE(kenoPlay(game, ledger).started, true); // same spots, same bet
    QCOMPARE(ledger.credits, credits - 3);
    QCOMPARE(ledger.stats(GameId::Keno).played, 2);
    QCOMPARE(ledger.stats(GameId::Keno).bet, 6);
    QCOMPARE(kenoClear(game), false);
    kenoFinishDraw(game, ledger);
    QCOMPARE(kenoClear(game), true);
    QCOMPARE(game.pickCount, 0);
    QCOMPARE(int(std::count(game.picked.begin(), game.picked.end(), true)), 0);
}

void TestKeno::finishDrawSettlesAtOnce() {
    KenoGame game = playForced(4, 2, 5);
    kenoTick(game, ledger);
    kenoTick(game, ledger);
    const std::vector<KenoTickResult> rest = kenoFinishDraw(game, ledger);
    QCOMPARE(int(rest.size()), KenoBalls - 2);
    QCOMPARE(rest.front().ball, 3);
    QCOMPARE(rest.back().settled, true);
    // 2 hits on 4 picks pay 2, times the bet of 5.
    QCOMPARE(rest.back().won, 10);
    QCOMPARE(ledger.credits, 100 - 5 + 10);
    QCOMPARE(game.boardOpen, true);
    // With the draw settled there is nothing left to finish, so a second call cannot pay the win
    // twice.
    QVERIFY(kenoFinishDraw(game, ledger).empty());
}

void TestKeno::tickWithoutDrawDoesNothing() {
    KenoGame game = newKenoGame();
    const KenoGame before = game;
    const KenoTickResult t = kenoTick(game, ledger);
    // Balls count from 1, so 0 means that none was drawn.
    QCOMPARE(t.ball, 0);
    QCOMPARE(t.settled, false);
    QCOMPARE(game.drawStep, before.drawStep);
    QCOMPARE(game.lastWin, 0);
    QCOMPARE(ledger.credits, 100);
}

void TestKeno::countersAtTheTopOfTheirRange() {
    // A hand-edited file can leave the balance and counters at their limit; they stop there
    // instead of wrapping round to negative.
    constexpr std::int32_t Top = std::numeric_limits<std::int32_t>::max();
    ledger.stats(GameId::Keno) = GameStats{Top, 0, Top};
    ledger.credits = Top;
    KenoGame game = playForced(1, 1, 1);
    QCOMPARE(ledger.credits, Top - 1);
    QCOMPARE(ledger.stats(GameId::Keno).played, Top);
    QCOMPARE(ledger.stats(GameId::Keno).bet, Top);
    kenoFinishDraw(game, ledger);
    // The win is recorded in full although the balance has room for only 1 of the 3 credits: Top -
    // 1 + 3 would pass the limit, so it stops at Top.
    QCOMPARE(game.lastWin, 3);
    QCOMPARE(ledger.credits, Top);
}

QTEST_GUILESS_MAIN(TestKeno)
#include "tst_keno.moc"
