// Tests of the slot machine's rules: tables, line pay, the stake, reel draws and stops.
#include "core/rules/random.h"
#include "core/rules/slots.h"

#include <QtTest>

using namespace velmora;

// Registers the enum with Qt's meta type system, through which addColumn and QFETCH store the
// values of a data row.
Q_DECLARE_METATYPE(SlotSymbol)

namespace {

// The first clock millisecond whose reseed draws the stop count d = 8..14, found once. Millisecond
// 0 draws 0, and a draw below 8 spins 10.
constexpr std::uint32_t ClockForStopCount[] = {17, 20, 0, 24, 26, 28, 30};

// The table starts at d = 8, so d must lie in 8..14; nothing checks it. For d = 12 the index is 4
// and the clock 26; for d = 10 it is 2 and the clock 0, whose draw of 0 spins 10.
std::uint32_t clockForStopCount(int d) {
    return ClockForStopCount[d - 8];
}

using Line = std::array<SlotSymbol, 3>;

// One 100 ms round of the three timers, in the order they fall due.
void lockstepRound(SlotState& state, PlayerLedger& ledger, std::vector<ReelTick>* ticks) {
    for (int reel = 0; reel < ReelCount; ++reel) {
        // The test is <= because a reel with stop count n takes n + 1 ticks: n that change it and
        // one more that stops it. The spinning flag is read again for each reel, since a tick that
        // settles the spin clears it in the middle of a round.
        if (state.spinning && state.reelTicks[reel] <= state.reelStops[reel]) {
            const ReelTick tick = tickReel(state, ledger, reel);
            // Callers that only follow the state pass null and collect no ticks.
            if (ticks) {
                ticks->push_back(tick);
            }
        }
    }
}

} // namespace

// Drives the slot rules without real timers: a fixed clock decides the random draws, startSpin
// takes the stake and sets the stop counts, and tickReel is then called by hand until the last
// reel settles the spin. The tests share a state, a ledger and the global random seed, which init
// resets before every test and data row, so no test depends on another. Functions ending in _data
// supply the rows for the test of the same name.
class TestSlots : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The seed is global and outlives the test object's members, so it needs its own reset; a
        // value left by an earlier test would change the draws of the next.
        seed = 0;
        ledger_ = PlayerLedger{};
        state_ = SlotState{};
    }
    // Runs after a failed test too, so a fixed clock never carries over into the next one.
    void cleanup() { setClockSource({}); }

    void reelTableCounts_data();
    void reelTableCounts();
    void linePays_data();
    void linePays();
    void settleSpinPaysAndCues_data();
    void settleSpinPaysAndCues();
    void onlyMiddleRowCounts();
    void betEqualToCreditsIsAccepted();
    void betAboveCreditsIsRefused();
    void secondSpinWhileSpinningDoesNothing();
    void chooseBet_data();
    void chooseBet();
    void stopCountFromDraw_data();
    void stopCountFromDraw();
    void reelsStopInOrder_data();
    void reelsStopInOrder();
    void tickDrawsBottomMiddleTop();
    void tickWithoutSpinDoesNothing();
    void lastReelToStopPays();
    void completeSpinMatchesTheTimers_data();
    void completeSpinMatchesTheTimers();

private:
    // The clock goes in before startSpin, which seeds the draws from it. The lambda copies ms, so
    // it stays valid after this helper returns and gives the same time for the whole spin. The bet
    // is set directly on the state, not through chooseBet.
    void startWithClock(std::uint32_t ms, std::int32_t bet = 1) {
        setClockSource([ms] { return ms; });
        state_.currentBet = bet;
        const SpinStart start = startSpin(state_, ledger_);
        QVERIFY(start.started);
    }

    SlotState state_;
    PlayerLedger ledger_;
};

// The runs follow one another without a gap: 6 + 11 + 8 + 6 + 4 + 1 = 36, so the dollar holds only
// the last index, 35.
void TestSlots::reelTableCounts_data() {
    QTest::addColumn<SlotSymbol>("symbol");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("cherry") << SlotSymbol::Cherry << 0 << 6;
    QTest::newRow("face") << SlotSymbol::Face << 6 << 11;
    QTest::newRow("star") << SlotSymbol::Star << 17 << 8;
    QTest::newRow("ant") << SlotSymbol::Ant << 25 << 6;
    QTest::newRow("chick") << SlotSymbol::Chick << 31 << 4;
    QTest::newRow("dollar") << SlotSymbol::Dollar << 35 << 1;
}

void TestSlots::reelTableCounts() {
    QFETCH(SlotSymbol, symbol);
    QFETCH(int, first);
    QFETCH(int, count);
    // Checked first so that the loop below stays inside the table.
    QCOMPARE(reelSymbols.size(), std::size_t{36});
    for (int i = 0; i < 36; ++i) {
        // Compares in both directions: the symbol must fill its own range and appear nowhere else,
        // so a stray copy fails as surely as a missing one.
        const bool inRange = i >= first && i < first + count;
        QCOMPARE(reelSymbols[i] == symbol, inRange);
    }
}

// Per coin bet, three of a kind pays 1000 for dollars, 500 for chicks, 100 for ants, 50 for stars,
// 20 for faces and 5 for cherries. Otherwise two cherries pay 3 and one pays 1, wherever they
// stand on the line: two at bet 4 give 12.
void TestSlots::linePays_data() {
    QTest::addColumn<Line>("line");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("pay");
    using S = SlotSymbol;
    QTest::newRow("three dollars, bet 5") << Line{S::Dollar, S::Dollar, S::Dollar} << 5 << 5000;
    QTest::newRow("three cherries, bet 1: 5 not 5 + 3")
        << Line{S::Cherry, S::Cherry, S::Cherry} << 1 << 5;
    QTest::newRow("three faces, bet 2") << Line{S::Face, S::Face, S::Face} << 2 << 40;
    QTest::newRow("three stars, bet 3") << Line{S::Star, S::Star, S::Star} << 3 << 150;
    QTest::newRow("three ants, bet 4") << Line{S::Ant, S::Ant, S::Ant} << 4 << 400;
    QTest::newRow("three chicks, bet 1") << Line{S::Chick, S::Chick, S::Chick} << 1 << 500;
    QTest::newRow("two cherries and a dollar, bet 4")
        << Line{S::Cherry, S::Cherry, S::Dollar} << 4 << 12;
    QTest::newRow("cherry, dollar, cherry, bet 2")
        << Line{S::Cherry, S::Dollar, S::Cherry} << 2 << 6;
    QTest::newRow("one cherry and two faces, bet 3") << Line{S::Face, S::Cherry, S::Face} << 3 << 3;
    QTest::newRow("one cherry last, bet 5") << Line{S::Star, S::Ant, S::Cherry} << 5 << 5;
    QTest::newRow("face, star, ant") << Line{S::Face, S::Star, S::Ant} << 5 << 0;
    // Only cherries pay for fewer than three; two of the dearest symbol earn nothing.
    QTest::newRow("two dollars and a chick") << Line{S::Dollar, S::Dollar, S::Chick} << 5 << 0;
}

void TestSlots::linePays() {
    QFETCH(Line, line);
    QFETCH(int, bet);
    QFETCH(int, pay);
    QCOMPARE(linePay(line, bet), pay);
}

void TestSlots::settleSpinPaysAndCues_data() {
    QTest::addColumn<Line>("line");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("won");
    // The cue travels as an int, so its enum needs no registration as a meta type.
    QTest::addColumn<int>("cue");
    using S = SlotSymbol;
    QTest::newRow("three dollars")
        << Line{S::Dollar, S::Dollar, S::Dollar} << 5 << 5000 << int(CueWinner);
    // This win only returns the stake, 2 for 2, and still gets the winner's cue.
    QTest::newRow("one cherry") << Line{S::Cherry, S::Face, S::Face} << 2 << 2 << int(CueWinner);
    QTest::newRow("nothing") << Line{S::Face, S::Star, S::Ant} << 3 << 0 << int(CueNoWin);
}

// Builds a finished spin by hand, so no reel is drawn and no stake taken. Settling adds the win
// and nothing else: with bet 3 and no win the 7 credits stay 7, because the stake is startSpin's
// business.
void TestSlots::settleSpinPaysAndCues() {
    QFETCH(Line, line);
    QFETCH(int, bet);
    QFETCH(int, won);
    QFETCH(int, cue);
    ledger_.credits = 7;
    state_.currentBet = bet;
    state_.spinning = true;
    state_.lineSymbols = line;
    const SpinSettlement settlement = settleSpin(state_, ledger_);
    QCOMPARE(settlement.won, won);
    QCOMPARE(int(settlement.cue), cue);
    QCOMPARE(state_.lastWin, won);
    QCOMPARE(ledger_.credits, 7 + won);
    QCOMPARE(state_.spinning, false);
}

// The rows above and below the line are full of cherries, which at bet 5 would pay 25 if either of
// them counted.
void TestSlots::onlyMiddleRowCounts() {
    using S = SlotSymbol;
    state_.spinning = true;
    state_.currentBet = 5;
    state_.reels = {ReelColumn{S::Cherry, S::Face, S::Cherry},
                    ReelColumn{S::Cherry, S::Star, S::Cherry},
                    ReelColumn{S::Cherry, S::Ant, S::Cherry}};
    // Settlement goes by lineSymbols, which a tick normally fills from index 1 of the column; here
    // it is set by hand to match the reels.
    state_.lineSymbols = {S::Face, S::Star, S::Ant};
    const SpinSettlement settlement = settleSpin(state_, ledger_);
    QCOMPARE(settlement.won, 0);
    QCOMPARE(settlement.cue, CueNoWin);
}

void TestSlots::betEqualToCreditsIsAccepted() {
    ledger_.credits = 4;
    // The fields are played, net won and bet, in that order. The start makes them 3, -3 and 10:
    // one more game, the stake of 4 added to the 6 bet, and the net win left alone.
    ledger_.stats(GameId::Slots) = GameStats{2, -3, 6};
    startWithClock(1000, 4);
    QCOMPARE(ledger_.credits, 0);
    QCOMPARE(ledger_.stats(GameId::Slots).played, 3);
    QCOMPARE(ledger_.stats(GameId::Slots).bet, 10);
    QCOMPARE(ledger_.stats(GameId::Slots).netWon, -3);
    QCOMPARE(state_.spinning, true);
    QCOMPARE(state_.reelTicks, (std::array<int, 3>{0, 0, 0}));
    // The credits stay at 0 until the last reel stops.
    while (state_.reelTicks[2] < state_.reelStops[2]) {
        // The loop ends when reel 3 has made its last change and only its stopping tick is due.
        // The round after the loop delivers that tick and settles.
        lockstepRound(state_, ledger_, nullptr);
        QCOMPARE(ledger_.credits, 0);
    }
    lockstepRound(state_, ledger_, nullptr);
    QCOMPARE(state_.spinning, false);
    // The stake emptied the ledger, so what it holds now is the win alone.
    QCOMPARE(ledger_.credits, state_.lastWin);
}

void TestSlots::betAboveCreditsIsRefused() {
    ledger_.credits = 4;
    state_.currentBet = 5;
    setClockSource([] { return 1234u; });
    // Differs from the clock's 1234, so a reseed or a draw made before the credit check would show
    // up in the seed.
    seed = 99;
    const SlotState before = state_;
    const SpinStart start = startSpin(state_, ledger_);
    QCOMPARE(start.started, false);
    QCOMPARE(start.refusal, std::string("You do not have enough credits to bet that much."));
    QCOMPARE(ledger_.credits, 4);
    QCOMPARE(ledger_.stats(GameId::Slots).played, 0);
    QCOMPARE(ledger_.stats(GameId::Slots).bet, 0);
    QCOMPARE(state_.spinning, false);
    QCOMPARE(state_.reels, before.reels);
    QCOMPARE(seed, 99u); // not reseeded
}

void TestSlots::lastReelToStopPays() {
    // Reel 3 run past its stop while reels 1 and 2 still turn: nothing is paid until the last
    // of them stops, and then exactly once.
    startWithClock(700, 2);
    // Read after the start, so the stake of 2 is already gone and only the win can still move the
    // credits.
    const std::int32_t afterStake = ledger_.credits;
    ReelTick tick;
    // Reels are numbered from 0 here, so index 2 is reel 3. The loop runs it alone to its stop, an
    // order the timers never produce.
    while (!(tick = tickReel(state_, ledger_, 2)).stopped) {
    }
    QCOMPARE(tick.settled, false);
    QVERIFY(state_.spinning);
    while (!(tick = tickReel(state_, ledger_, 0)).stopped) {
    }
    QCOMPARE(tick.settled, false);
    while (!(tick = tickReel(state_, ledger_, 1)).stopped) {
    }
    // Reel 2 settles because it is the last still turning, not because of its number.
    QCOMPARE(tick.settled, true);
    QCOMPARE(state_.spinning, false);
    QCOMPARE(ledger_.credits, afterStake + state_.lastWin);
    // A late tick after the settlement must not pay a second time.
    QCOMPARE(tickReel(state_, ledger_, 2).settled, false);
}

void TestSlots::secondSpinWhileSpinningDoesNothing() {
    startWithClock(500, 2);
    const std::int32_t credits = ledger_.credits;
    const auto stops = state_.reelStops;
    // One round moves the tick counts to 1, so a second start that reset them to 0 would be seen
    // below.
    lockstepRound(state_, ledger_, nullptr);
    const SpinStart again = startSpin(state_, ledger_);
    QCOMPARE(again.started, false);
    // An empty refusal tells a start ignored during a spin from one turned down for lack of
    // credits, which carries a message.
    QVERIFY(again.refusal.empty());
    QCOMPARE(ledger_.credits, credits);
    QCOMPARE(ledger_.stats(GameId::Slots).played, 1);
    QCOMPARE(state_.reelTicks, (std::array<int, 3>{1, 1, 1}));
    QCOMPARE(state_.reelStops, stops);
}

// The test starts from bet 2, so a refused row expects 2 and an accepted one a different bet. The
// row for a running spin asks for 4, a valid bet, leaving the spin as the only reason to refuse; 0
// and 6 lie just outside 1..5.
void TestSlots::chooseBet_data() {
    QTest::addColumn<bool>("spinning");
    QTest::addColumn<int>("bet");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("currentBet");
    QTest::newRow("bet 1") << false << 1 << true << 1;
    QTest::newRow("bet 5") << false << 5 << true << 5;
    QTest::newRow("while spinning") << true << 4 << false << 2;
    QTest::newRow("0 is no bet") << false << 0 << false << 2;
    QTest::newRow("6 is no bet") << false << 6 << false << 2;
}

void TestSlots::chooseBet() {
    QFETCH(bool, spinning);
    QFETCH(int, bet);
    QFETCH(bool, chosen);
    QFETCH(int, currentBet);
    state_.currentBet = 2;
    state_.spinning = spinning;
    // Qualified because the test method of the same name hides the free function inside this
    // class.
    QCOMPARE(velmora::chooseBet(state_, bet), chosen);
    QCOMPARE(state_.currentBet, currentBet);
}

// Draws 0 to 7 give 10 and draws from 8 to 14 give themselves, so the rows sit on both sides of
// the step between 7 and 8.
void TestSlots::stopCountFromDraw_data() {
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("d");
    QTest::newRow("draw 0 spins 10") << 0 << 10;
    QTest::newRow("draw 4 spins 10") << 4 << 10;
    QTest::newRow("draw 7 spins 10") << 7 << 10;
    QTest::newRow("draw 8 spins 8") << 8 << 8;
    QTest::newRow("draw 9 spins 9") << 9 << 9;
    QTest::newRow("draw 10 spins 10") << 10 << 10;
    QTest::newRow("draw 13 spins 13") << 13 << 13;
    QTest::newRow("draw 14 spins 14") << 14 << 14;
}

void TestSlots::stopCountFromDraw() {
    QFETCH(int, draw);
    QFETCH(int, d);
    QCOMPARE(velmora::stopCountFromDraw(draw), d);
}

void TestSlots::reelsStopInOrder_data() {
    QTest::addColumn<int>("d");
    for (int d = 8; d <= 14; ++d) {
        QTest::addRow("d = %d", d) << d;
    }
}

// Driven the way the three timers deliver their ticks, reel r changes reelStops[r] times and
// stops at the next tick; the reels stop 1, 2, 3 and only the last stop settles.
void TestSlots::reelsStopInOrder() {
    QFETCH(int, d);
    startWithClock(clockForStopCount(d));
    // The later reels run 5 and 13 changes longer than the first: for d = 8 the stop counts are 8,
    // 13 and 21.
    QCOMPARE(state_.reelStops, (std::array<int, 3>{d, d + 5, d + 13}));

    std::vector<ReelTick> ticks;
    int rounds = 0;
    while (state_.spinning) {
        lockstepRound(state_, ledger_, &ticks);
        ++rounds;
        // Turns a spin that never settles into a failure instead of an endless loop; the longest
        // one, d = 14, takes 28 rounds.
        QVERIFY(rounds <= 30);
    }
    // Reel 3 changes d + 13 times and needs one more round to stop.
    QCOMPARE(rounds, d + 14);

    std::array<int, 3> changes{};
    std::vector<std::pair<int, int>> stops; // reel, round
    int settledCount = 0;
    std::array<int, 3> seen{};
    for (const ReelTick& tick : ticks) {
        // Counts the ticks of one reel, which equals the round number because a turning reel gets
        // exactly one tick a round.
        ++seen[tick.reel];
        if (tick.changed) {
            ++changes[tick.reel];
        }
        if (tick.stopped) {
            stops.emplace_back(tick.reel, seen[tick.reel]);
        }
        settledCount += tick.settled ? 1 : 0;
    }
    QCOMPARE(changes, (std::array<int, 3>{d, d + 5, d + 13}));
    // With d = 8 the stops fall in rounds 9, 14 and 22.
    const std::vector<std::pair<int, int>> expected = {{0, d + 1}, {1, d + 6}, {2, d + 14}};
    QCOMPARE(stops, expected);
    QCOMPARE(settledCount, 1);
    QVERIFY(ticks.back().settled);
}

// With the clock at 37000 each tick draws the bottom, middle and top of its reel, in that
// order; the columns the first three rounds show, worked out once.
void TestSlots::tickDrawsBottomMiddleTop() {
    using S = SlotSymbol;
    const std::uint32_t ms = 37000;
    startWithClock(ms);
    // Reseeded from the clock after the stop count was drawn.
    QCOMPARE(seed, ms);
    // Indexed by round, then reel. The columns come from one running sequence of draws, so a
    // single extra or missing draw shifts the ones after it.
    const ReelColumn expected[3][ReelCount] = {
        {{S::Star, S::Ant, S::Cherry}, {S::Cherry, S::Face, S::Ant}, {S::Star, S::Star, S::Face}},
        {{S::Cherry, S::Cherry, S::Chick},
         {S::Face, S::Cherry, S::Star},
         {S::Face, S::Chick, S::Ant}},
        {{S::Cherry, S::Cherry, S::Face},
         {S::Ant, S::Cherry, S::Chick},
         {S::Chick, S::Ant, S::Face}}};
    for (int round = 0; round < 3; ++round) {
        for (int reel = 0; reel < ReelCount; ++reel) {
            const ReelTick tick = tickReel(state_, ledger_, reel);
            // No reel can stop within three rounds, as the lowest stop count is 8.
            QVERIFY(tick.changed);
            QCOMPARE(tick.column, expected[round][reel]);
            QCOMPARE(state_.reels[reel], tick.column);
            QCOMPARE(state_.lineSymbols[reel], expected[round][reel][1]);
        }
    }
}

void TestSlots::tickWithoutSpinDoesNothing() {
    // A known seed shows that an idle tick draws nothing.
    seed = 5;
    const SlotState before = state_;
    const ReelTick tick = tickReel(state_, ledger_, 2);
    QCOMPARE(tick.changed, false);
    QCOMPARE(tick.stopped, false);
    QCOMPARE(tick.settled, false);
    QCOMPARE(state_.reelTicks, before.reelTicks);
    QCOMPARE(seed, 5u);
    // 100 is what a fresh ledger holds.
    QCOMPARE(ledger_.credits, 100);
}

void TestSlots::completeSpinMatchesTheTimers_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("rounds");     // whole timer rounds before the window closes
    QTest::addColumn<int>("extraTicks"); // ticks of the next round already delivered
    QTest::newRow("at once") << 10 << 0 << 0;
    QTest::newRow("mid spin") << 10 << 4 << 0;
    // Reel 1 stands at 5 ticks and the others at 4, so completing must go on with reel 2; starting
    // again at reel 1 would hand the draws to the wrong reels.
    QTest::newRow("reel 1 ticked ahead") << 12 << 4 << 1;
    QTest::newRow("reels 1 and 2 ticked ahead") << 9 << 6 << 2;
    QTest::newRow("reel 1 stopped") << 8 << 9 << 0;
    QTest::newRow("only reel 3 left") << 14 << 20 << 0;
    // Of the 25 rounds for d = 11 only the last is missing, and in it only reel 3 still turns.
    QTest::newRow("last tick due") << 11 << 24 << 0;
}

// Closing the window finishes the spin with the same draws the timers would have made.
void TestSlots::completeSpinMatchesTheTimers() {
    QFETCH(int, d);
    QFETCH(int, rounds);
    QFETCH(int, extraTicks);
    ledger_.credits = 50;
    startWithClock(clockForStopCount(d), 3);
    // Copied after the start, so both runs have the same stop counts and have paid the same stake.
    SlotState timersState = state_;
    PlayerLedger timersLedger = ledger_;
    const std::uint32_t seedAtStart = seed;

    // The spin as the timers run it to the end.
    std::vector<ReelTick> timerTicks;
    while (timersState.spinning) {
        lockstepRound(timersState, timersLedger, &timerTicks);
    }
    const std::uint32_t seedAtEnd = seed;

    // The same spin, closed part way.
    seed = seedAtStart;
    std::vector<ReelTick> ticks;
    for (int i = 0; i < rounds; ++i) {
        lockstepRound(state_, ledger_, &ticks);
    }
    for (int reel = 0; reel < extraTicks; ++reel) {
        ticks.push_back(tickReel(state_, ledger_, reel));
    }
    const std::vector<ReelTick> rest = completeSpin(state_, ledger_);
    ticks.insert(ticks.end(), rest.begin(), rest.end());

    QCOMPARE(state_.spinning, false);
    QVERIFY(!rest.empty());
    QVERIFY(rest.back().settled);
    // Equal seeds at the end show that both runs made the same number of draws.
    QCOMPARE(seed, seedAtEnd);
    QCOMPARE(ticks.size(), timerTicks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        QCOMPARE(ticks[i].reel, timerTicks[i].reel);
        QCOMPARE(ticks[i].column, timerTicks[i].column);
    }
    QCOMPARE(state_.reels, timersState.reels);
    QCOMPARE(state_.lineSymbols, timersState.lineSymbols);
    QCOMPARE(state_.lastWin, timersState.lastWin);
    QCOMPARE(ledger_.credits, timersLedger.credits);
    // The 50 credits less the stake of 3, plus the win.
    QCOMPARE(ledger_.credits, 47 + state_.lastWin);
    // With the spin over there is nothing left to complete, so a second close pays nothing.
    QVERIFY(completeSpin(state_, ledger_).empty());
}

// Runs the tests with a core application and no GUI. The moc include that follows is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSlots)
#include "tst_slots.moc"
