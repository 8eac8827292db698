// Scratch card rules: the pool, its shuffle, the bet, the ticks of a card and its payout.
#include "core/records/ledger.h"
#include "core/rules/random.h"
#include "core/rules/scratch.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

using namespace velmora;

// Plays scratch cards with the clock held still, so that the shuffle, and with it the card, is
// known in advance. A card runs in a fixed order: the bet steps set the stake, scratchPlay takes
// it and shuffles the pool, six calls of scratchTick show the squares and a seventh pays;
// scratchFinishCard runs whatever ticks are left. Tests share `book`, whose credits and scratch
// card figures these calls change and which is refilled before each test. Chosen cards are made by
// arranging the pool before the shuffle.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The time 14:07:00.303 as milliseconds of the day, 50820303. CardSources holds for this value, so
// the two must change together.
constexpr std::uint32_t FixedMillis = 14 * 3600 * 1000 + 7 * 60 * 1000 + 303;

// Where the shuffle at FixedMillis takes the tokens that land on squares 1..6 from, found
// once: the token at 82 goes to square 1, the one at 143 to square 2, and so on.
constexpr std::array<int, 6> CardSources = {82, 143, 103, 136, 81, 87};

// Moves tokens of the pool so that the shuffle at FixedMillis puts `squares` at positions 1..6.
// The pool keeps its 163 tokens: each wanted token is exchanged with the one in its place.
void arrangeCard(TokenPool& pool, const std::vector<int>& squares) {
    // Targets already filled; a later search must not take a token back out of them.
    std::vector<int> placed;
    for (int k = 1; k <= 6; ++k) {
        const int target = CardSources[std::size_t(k - 1)];
        // Takes the first free token of the wanted value. For a 5 on square 1 in a fresh pool that
        // is position 36, which swaps with the 2 at 82. If no such token is left nothing moves, so
        // a card may ask for no more of a value than the pool holds, such as six 50s.
        for (int p = 0; p < 163; ++p) {
            const bool taken = std::find(placed.begin(), placed.end(), p) != placed.end();
            if (!taken && pool[std::size_t(p)] == squares[std::size_t(k - 1)]) {
                std::swap(pool[std::size_t(p)], pool[std::size_t(target)]);
                break;
            }
        }
        placed.push_back(target);
    }
}

// The first `n` tokens of a pool.
std::vector<int> firstTokens(const TokenPool& pool, int n) {
    return std::vector<int>(pool.begin(), pool.begin() + n);
}

} // namespace

class TestScratch : public QObject {
    Q_OBJECT

    PlayerLedger book;
    // Looks the figures up in `book` on each call, so no reference is kept across the new ledger
    // that init() assigns.
    GameStats& stats() { return book.stats(GameId::ScratchCard); }

private slots:
    void init() {
        book = PlayerLedger{};
        book.credits = 100;
        setClockSource([] { return FixedMillis; });
    }
    void cleanup() { setClockSource({}); }

    void poolInItsFirstOrder();
    void shuffleFromSeedZero();
    void shuffleStartsFromTheLastOrder();
    void betSteps_data();
    void betSteps();
    void cards_data();
    void cards();
    void playRefused();
    void exactCreditsAccepted();
    void betFixedWhileUncovering();
    void tickWithoutCard();
    void finishAtOnce();
    void payoutStopsAtTheLimit();
};

void TestScratch::poolInItsFirstOrder() {
    const TokenPool pool = newTokenPool();
    // The checks sit at the edges of the blocks: 20 at positions 6 and 17, with 10 next at 18,
    // means twelve 20s. The counts in the loop below cover what lies between.
    QCOMPARE(pool[0], 50);
    QCOMPARE(pool[5], 50);
    QCOMPARE(pool[6], 20);
    QCOMPARE(pool[17], 20);
    QCOMPARE(pool[18], 10);
    QCOMPARE(pool[36], 5);
    QCOMPARE(pool[62], 5);
    QCOMPARE(pool[63], 2);
    QCOMPARE(pool[102], 2);
    QCOMPARE(pool[103], 1);
    QCOMPARE(pool[162], 1);
    for (std::size_t row = 0; row < ScratchValues.size(); ++row) {
        QCOMPARE(int(std::count(pool.begin(), pool.end(), ScratchValues[row])),
                 ScratchValueTokens[row]);
        QCOMPARE(scratchRow(ScratchValues[row]), int(row));
    }
    // No token carries a 3, so it has no row and gives -1.
    QCOMPARE(scratchRow(3), -1);
    QCOMPARE(ScratchGame{}.tokenPool, pool);
    QCOMPARE(ScratchGame{}.currentBet, 2);
}

void TestScratch::shuffleFromSeedZero() {
    // shufflePool is handed nothing but the pool, so its seed is fixed through the clock.
    setClockSource([] { return 0u; });
    TokenPool pool = newTokenPool();
    shufflePool(pool);
    // Worked out by hand: the first draw of 162 from seed 0 is 0 and is drawn again; the next
    // is 5, so position 0 takes the 50 at position 5; then 139, 32, 44, 108, 51, 26.
    QCOMPARE(firstTokens(pool, 16),
             (std::vector<int>{50, 20, 10, 5, 1, 5, 10, 5, 1, 1, 10, 20, 2, 1, 5, 1}));
    TokenPool sorted = pool;
    std::sort(sorted.begin(), sorted.end());
    TokenPool first = newTokenPool();
    std::sort(first.begin(), first.end());
    QCOMPARE(sorted, first); // the same 163 tokens
}

void TestScratch::shuffleStartsFromTheLastOrder() {
    ScratchGame game;
    QVERIFY(scratchPlay(game, book).started);
    const TokenPool once = game.tokenPool;
    // Positions 1 to 6 are the tokens that lay at 82, 143, 103, 136, 81 and 87 of the first order:
    // 2 1 1 1 2 2. The 50 in front of them is not on the card.
    QCOMPARE(firstTokens(once, 11), (std::vector<int>{50, 2, 1, 1, 1, 2, 2, 1, 2, 5, 1}));
    // The first card has to end here: a play while a card is being uncovered is ignored.
    scratchFinishCard(game, book);
    QVERIFY(scratchPlay(game, book).started); // the same millisecond again
    // The same seed makes the same moves, but on the order the first card left behind, so other
    // tokens come to the front.
    QCOMPARE(firstTokens(game.tokenPool, 11),
             (std::vector<int>{1, 1, 10, 1, 20, 20, 1, 1, 5, 2, 10}));
    QVERIFY(std::is_permutation(once.begin(), once.end(), game.tokenPool.begin()));
}

void TestScratch::betSteps_data() {
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("lastChanged"); // the last arrow's answer
    QTest::newRow("one up") << 1 << 0 << 4 << 1;
    QTest::newRow("up to 10") << 4 << 0 << 10 << 1;
    // Four steps of 2 lead from the starting bet of 2 to 10; the fifth answers false and leaves
    // the bet alone.
    QTest::newRow("no higher than 10") << 5 << 0 << 10 << 0;
    QTest::newRow("down at 2") << 0 << 1 << 2 << 0;
    QTest::newRow("10 then down twice") << 4 << 2 << 6 << 1;
}

void TestScratch::betSteps() {
    QFETCH(int, ups);
    QFETCH(int, downs);
    QFETCH(int, bet);
    QFETCH(int, lastChanged);
    ScratchGame game;
    bool changed = false;
    for (int i = 0; i < ups; ++i)
        changed = scratchBetUp(game);
    for (int i = 0; i < downs; ++i)
        changed = scratchBetDown(game);
    QCOMPARE(game.currentBet, bet);
    QCOMPARE(int(changed), lastChanged);
}

void TestScratch::cards_data() {
    QTest::addColumn<std::vector<int>>("squares");
    QTest::addColumn<int>("bet");
    // The column is how often the value has shown so far, at most 3: four 1s give 1, 2, 3, 3.
    QTest::addColumn<std::vector<int>>("marks"); // per tick: the mark column that turns red
    // The sum of the values shown at least three times, each taken once: 50 + 20 = 70, while six
    // 2s give 2 and not 4.
    QTest::addColumn<int>("multiplier");
    QTest::newRow("5 5 1 5 1 1") << std::vector<int>{5, 5, 1, 5, 1, 1} << 4
                                 << std::vector<int>{1, 2, 1, 3, 2, 3} << 6;
    QTest::newRow("1 1 1 1 2 2") << std::vector<int>{1, 1, 1, 1, 2, 2} << 2
                                 << std::vector<int>{1, 2, 3, 3, 1, 2} << 1;
    QTest::newRow("every value once")
        << std::vector<int>{50, 20, 10, 5, 2, 1} << 10 << std::vector<int>{1, 1, 1, 1, 1, 1} << 0;
    QTest::newRow("three 50s") << std::vector<int>{50, 2, 50, 1, 50, 2} << 6
                               << std::vector<int>{1, 1, 2, 1, 3, 2} << 50;
    QTest::newRow("three 50s and three 20s") << std::vector<int>{20, 50, 20, 50, 50, 20} << 10
                                             << std::vector<int>{1, 1, 2, 2, 3, 3} << 70;
    QTest::newRow("six 2s count once")
        << std::vector<int>{2, 2, 2, 2, 2, 2} << 8 << std::vector<int>{1, 2, 3, 3, 3, 3} << 2;
    QTest::newRow("pairs pay nothing")
        << std::vector<int>{10, 10, 5, 5, 1, 1} << 2 << std::vector<int>{1, 2, 1, 2, 1, 2} << 0;
}

void TestScratch::cards() {
    QFETCH(std::vector<int>, squares);
    QFETCH(int, bet);
    QFETCH(std::vector<int>, marks);
    QFETCH(int, multiplier);
    ScratchGame game;
    // A row's bet must be one the arrows can reach, 2 to 10 in twos; above 10 the step is refused
    // and this loop would not end.
    while (game.currentBet < bet)
        scratchBetUp(game);
    // The arranging must come before the play, whose shuffle then carries the chosen tokens to
    // positions 1 to 6.
    arrangeCard(game.tokenPool, squares);
    const TokenPool before = game.tokenPool;

    const ScratchPlayResult play = scratchPlay(game, book);
    QCOMPARE(play.started, true);
    QVERIFY(play.refusals.empty());
    QVERIFY(std::is_permutation(before.begin(), before.end(), game.tokenPool.begin()));
    QCOMPARE(std::vector<int>(game.tokenPool.begin() + 1, game.tokenPool.begin() + 7), squares);
    QCOMPARE(book.credits, 100 - bet);
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, bet);
    QCOMPARE(stats().netWon, 0); // the main window books it
    QCOMPARE(game.revealStep, 0);
    QCOMPARE(game.uncovering, true);

    for (int k = 1; k <= 6; ++k) {
        const ScratchTickResult tick = scratchTick(game, book);
        const int value = squares[std::size_t(k - 1)];
        QCOMPARE(tick.square, k);
        QCOMPARE(tick.value, value);
        QCOMPARE(tick.row, scratchRow(value));
        QCOMPARE(tick.markColumn, marks[std::size_t(k - 1)]);
        QCOMPARE(tick.cue, CueSpin);
        QCOMPARE(tick.finished, false);
        QCOMPARE(game.revealStep, k);
        QCOMPARE(book.credits, 100 - bet);
    }
    // The seventh tick shows no square and pays instead: three 50s at a bet of 6 win 300, so the
    // credits go from 100 to 94 to 394.
    const ScratchTickResult paid = scratchTick(game, book);
    QCOMPARE(paid.square, 0);
    QCOMPARE(paid.finished, true);
    QCOMPARE(paid.multiplier, multiplier);
    QCOMPARE(paid.won, multiplier * bet);
    QCOMPARE(paid.cue, multiplier > 0 ? CueWinner : CueNoWin);
    QCOMPARE(game.revealStep, 7);
    QCOMPARE(game.uncovering, false);
    QCOMPARE(game.lastWin, multiplier * bet);
    QCOMPARE(book.credits, 100 - bet + multiplier * bet);
    QCOMPARE(stats().played, 1);
    QCOMPARE(stats().bet, bet);

    // Nothing after the payout changes anything.
    const ScratchTickResult late = scratchTick(game, book);
    QCOMPARE(late.square, 0);
    QCOMPARE(late.finished, false);
    QCOMPARE(book.credits, 100 - bet + multiplier * bet);
}

void TestScratch::playRefused() {
    ScratchGame game;
    scratchBetUp(game);
    scratchBetUp(game); // 6
    book.credits = 5;
    const TokenPool before = game.tokenPool;
    const std::uint32_t seedBefore = seed;
    const ScratchPlayResult result = scratchPlay(game, book);
    QCOMPARE(result.started, false);
    QCOMPARE(result.refusals,
             std::vector<std::string>{"You do not have enough credits to bet that much."});
    QCOMPARE(book.credits, 5);
    QCOMPARE(stats().played, 0);
    QCOMPARE(stats().bet, 0);
    QCOMPARE(game.uncovering, false);
    QCOMPARE(game.tokenPool, before);
    QCOMPARE(seed, seedBefore); // not even reseeded
}

void TestScratch::exactCreditsAccepted() {
    ScratchGame game;
    scratchBetUp(game); // 4
    // Just the bet and no more: a play is refused only when the credits are below the bet.
    book.credits = 4;
    QCOMPARE(scratchPlay(game, book).started, true);
    QCOMPARE(book.credits, 0);
    for (int k = 1; k <= 6; ++k)
        scratchTick(game, book);
    QCOMPARE(book.credits, 0); // until the payout
    const ScratchTickResult paid = scratchTick(game, book);
    // The stake emptied the account, so the credits now are exactly the payout.
    QCOMPARE(book.credits, paid.won);
}

void TestScratch::betFixedWhileUncovering() {
    ScratchGame game;
    scratchBetUp(game); // 4
    QVERIFY(scratchPlay(game, book).started);
    scratchTick(game, book);
    QCOMPARE(scratchBetUp(game), false);
    QCOMPARE(scratchBetDown(game), false);
    QCOMPARE(game.currentBet, 4);
    // A second PLAY while the card runs is ignored, not refused.
    const ScratchPlayResult again = scratchPlay(game, book);
    QCOMPARE(again.started, false);
    QVERIFY(again.refusals.empty());
    QCOMPARE(book.credits, 96);
    QCOMPARE(stats().played, 1);
    QCOMPARE(game.revealStep, 1);
}

void TestScratch::tickWithoutCard() {
    ScratchGame game;
    const ScratchTickResult tick = scratchTick(game, book);
    QCOMPARE(tick.square, 0);
    QCOMPARE(tick.finished, false);
    QCOMPARE(game.revealStep, 0);
    QCOMPARE(book.credits, 100);
    QVERIFY(scratchFinishCard(game, book).empty());
}

void TestScratch::finishAtOnce() {
    ScratchGame game;
    arrangeCard(game.tokenPool, {5, 5, 1, 5, 1, 1});
    QVERIFY(scratchPlay(game, book).started);
    scratchTick(game, book);
    scratchTick(game, book);
    const std::vector<ScratchTickResult> rest = scratchFinishCard(game, book);
    // Two squares were shown by hand, so four remain, and the payout makes the fifth result.
    QCOMPARE(int(rest.size()), 5);
    QCOMPARE(rest[0].square, 3);
    QCOMPARE(rest[0].value, 1);
    QCOMPARE(rest[3].square, 6);
    QCOMPARE(rest[3].markColumn, 3);
    QCOMPARE(rest[4].finished, true);
    // Three 5s and three 1s at a bet of 2: (5 + 1) * 2 = 12.
    QCOMPARE(rest[4].won, 12);
    QCOMPARE(book.credits, 100 - 2 + 12);
    QCOMPARE(game.uncovering, false);
}

void TestScratch::payoutStopsAtTheLimit() {
    ScratchGame game;
    arrangeCard(game.tokenPool, {50, 50, 50, 1, 1, 1});
    // The stake first brings the credits to 2 below the maximum; adding the win of 102 would pass
    // it by 100 and overflow, so the sum has to stop at the maximum.
    book.credits = std::numeric_limits<std::int32_t>::max();
    // One below the maximum, so that adding the stake of 2 has to stop there too.
    stats().bet = std::numeric_limits<std::int32_t>::max() - 1;
    QVERIFY(scratchPlay(game, book).started);
    QCOMPARE(stats().bet, std::numeric_limits<std::int32_t>::max());
    const std::vector<ScratchTickResult> ticks = scratchFinishCard(game, book);
    // The win is reported in full, (50 + 1) * 2 = 102, even though the credits have room for only
    // 2 of it.
    QCOMPARE(ticks.back().won, 102);
    QCOMPARE(book.credits, std::numeric_limits<std::int32_t>::max());
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
QTEST_GUILESS_MAIN(TestScratch)
#include "tst_scratch.moc"
