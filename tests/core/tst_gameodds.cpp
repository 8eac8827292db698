// Keno's, the slot machine's and the scratch card's exact returns against counting done another
// way (ball by ball, every line of the reels, token by token), and against long seeded runs
// through the games' own round functions.
#include "common/statcheck.h"
#include "common/walkingclock.h"
#include "core/odds.h"
#include "core/records/ledger.h"
#include "core/rules/keno.h"
#include "core/rules/random.h"
#include "core/rules/scratch.h"
#include "core/rules/slots.h"

#include <QtTest>

#include <map>
#include <random>

using namespace velmora;

namespace {

// The chance of each number of hits, the balls drawn one at a time: a ball hits with the
// picks not yet hit over the numbers not yet drawn.
std::vector<double> hitsBallByBall(int picks) {
    std::vector<double> chance(picks + 1, 0.0);
    chance[0] = 1;
    for (int drawn = 0; drawn < KenoBalls; ++drawn) {
        std::vector<double> next(picks + 1, 0.0);
        const int left = KenoSpots - drawn;
        for (int hits = 0; hits <= picks; ++hits) {
            if (chance[hits] == 0)
                continue;
            const double hit = double(picks - hits) / left;
            if (hits < picks)
                next[hits + 1] += chance[hits] * hit;
            next[hits] += chance[hits] * (1 - hit);
        }
        chance = next;
    }
    return chance;
}

using test::WalkingClock;

} // namespace

class TestGameOdds : public QObject {
    Q_OBJECT
private slots:
    void kenoAgainstBallByBall_data() {
        QTest::addColumn<int>("picks");
        for (int picks = 1; picks <= KenoMaxPicks; ++picks)
            QTest::addRow("%d picks", picks) << picks;
    }

    void kenoAgainstBallByBall() {
        QFETCH(int, picks);
        const std::vector<double> chance = hitsBallByBall(picks);
        double paid = 0, total = 0;
        for (int hits = 0; hits <= picks; ++hits) {
            QVERIFY(std::abs(kenoHitChance(picks, hits) - chance[hits]) < 1e-12);
            paid += chance[hits] * kenoMultiplier(hits, picks);
            total += kenoHitChance(picks, hits);
        }
        QVERIFY(std::abs(total - 1) < 1e-12);
        QVERIFY(std::abs(kenoReturn(picks) - paid) < 1e-12);
        QCOMPARE(kenoHitChance(picks, picks + 1), 0.0);
    }

    // One pick hits when its number is among the 20 of 80 drawn: a quarter of the time, paid
    // 3 to 1.
    void kenoOnePickByHand() {
        QCOMPARE(kenoHitChance(1, 1), 0.25);
        QCOMPARE(kenoReturn(1), 0.25 * kenoMultiplier(1, 1));
    }

    void slotsAgainstEveryLine() {
        double paid = 0;
        std::map<std::string, double> byLine;
        for (SlotSymbol a : reelSymbols)
            for (SlotSymbol b : reelSymbols)
                for (SlotSymbol c : reelSymbols)
                    paid += linePay({a, b, c}, 1);
        paid /= 36.0 * 36.0 * 36.0;
        QVERIFY(std::abs(slotsReturn() - paid) < 1e-12);
        // Three dollars: one of the 36 positions on each reel.
        const std::vector<SlotLineOdds> lines = slotsLineOdds();
        QCOMPARE(lines.front().line, std::string("3 x dollar"));
        QVERIFY(std::abs(lines.front().chance - 1 / (36.0 * 36.0 * 36.0)) < 1e-15);
        QCOMPARE(lines.front().pays, 1000);
    }

    // The six squares opened one by one from the pool, each token of those left equally
    // likely: the chance of each multiplier, counted over what the squares show.
    void scratchAgainstTokenByToken() {
        std::map<std::vector<int>, double> shown{{std::vector<int>(6, 0), 1.0}};
        for (int square = 0; square < ScratchSquares; ++square) {
            std::map<std::vector<int>, double> next;
            for (const auto& [counts, chance] : shown)
                for (int row = 0; row < 6; ++row) {
                    const int left = ScratchValueTokens[row] - counts[row];
                    if (left <= 0)
                        continue;
                    std::vector<int> more = counts;
                    ++more[row];
                    next[more] += chance * left / double(ScratchTokens - square);
                }
            shown = next;
        }
        std::map<std::int32_t, double> byMultiplier;
        for (const auto& [counts, chance] : shown) {
            std::int32_t multiplier = 0;
            for (int row = 0; row < 6; ++row)
                if (counts[row] >= 3)
                    multiplier += ScratchValues[row];
            byMultiplier[multiplier] += chance;
        }
        const std::vector<ScratchMultiplierOdds> odds = scratchMultiplierOdds();
        QCOMPARE(odds.size(), byMultiplier.size());
        double paid = 0;
        for (const ScratchMultiplierOdds& o : odds) {
            QVERIFY2(std::abs(o.chance - byMultiplier[o.multiplier]) < 1e-12,
                     qPrintable(QString::number(o.multiplier)));
            paid += o.chance * o.multiplier;
        }
        QVERIFY(std::abs(scratchReturn() - paid) < 1e-12);
        // Two values shown three times each pay both: 50 and 20 make 70.
        QVERIFY(byMultiplier.count(70) == 1);
    }

    // Spins and cards played through the games' own round functions, with the clock walking:
    // what they pay per credit lands within four standard errors of the exact return.
    void slotsSimulated() {
        WalkingClock clock(7);
        PlayerLedger ledger;
        SlotState state;
        const int spins = 2000000;
        test::Sample perCredit;
        for (int i = 0; i < spins; ++i) {
            ledger.credits = 1000000;
            QVERIFY(startSpin(state, ledger).started);
            const std::vector<ReelTick> ticks = completeSpin(state, ledger);
            perCredit.add(ticks.back().settlement.won / double(state.currentBet));
        }
        test::withinFourStandardErrors(perCredit, slotsReturn());
    }

    void scratchSimulated() {
        WalkingClock clock(11);
        PlayerLedger ledger;
        ScratchGame game;
        const int cards = 1000000;
        test::Sample perCredit;
        for (int i = 0; i < cards; ++i) {
            ledger.credits = 1000000;
            QVERIFY(scratchPlay(game, ledger).started);
            const std::vector<ScratchTickResult> ticks = scratchFinishCard(game, ledger);
            perCredit.add(ticks.back().won / double(game.currentBet));
        }
        test::withinFourStandardErrors(perCredit, scratchReturn());
    }
};

QTEST_APPLESS_MAIN(TestGameOdds)
#include "tst_gameodds.moc"
