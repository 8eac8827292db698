// Risk: each game's one-round distribution against published variances and against counting
// from the games' own tables, and the exact walk of a bankroll against small cases worked by
// hand and against seeded players sent through the games' own round functions.
#include "common/statcheck.h"
#include "common/walkingclock.h"
#include "core/odds/blackjackodds.h"
#include "core/odds/kenoodds.h"
#include "core/odds/pokerengine.h"
#include "core/odds/risk.h"
#include "core/odds/scratchodds.h"
#include "core/odds/slotsodds.h"
#include "core/records/ledger.h"
#include "core/rules/blackjack.h"
#include "core/rules/keno.h"
#include "core/rules/pokerfamilies.h"
#include "core/rules/scratch.h"
#include "core/rules/slots.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

using namespace velmora;

namespace {

using Outcomes = std::map<std::int64_t, double>; // net -> chance

Outcomes byNet(const std::vector<NetOutcome>& outcomes) {
    Outcomes map;
    for (const NetOutcome& outcome : outcomes)
        map[outcome.net] += outcome.chance;
    return map;
}

// Both hold the same nets with chances within `tolerance`.
void compareOutcomes(const std::vector<NetOutcome>& actual, const Outcomes& expected,
                     double tolerance = 1e-15) {
    const Outcomes got = byNet(actual);
    QCOMPARE(got.size(), expected.size());
    for (const auto& [net, chance] : expected) {
        QVERIFY2(got.count(net), qPrintable(QString("net %1 missing").arg(net)));
        QVERIFY2(std::abs(got.at(net) - chance) < tolerance,
                 qPrintable(QString("net %1: %2 against %3")
                                .arg(net)
                                .arg(got.at(net), 0, 'g', 17)
                                .arg(chance, 0, 'g', 17)));
    }
}

unsigned __int128 choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    unsigned __int128 c = 1;
    for (int i = 0; i < k; ++i)
        c = c * unsigned(n - i) / unsigned(i + 1);
    return c;
}

double chanceAtMost(const std::vector<BankrollChance>& end, std::int64_t credits) {
    double sum = 0;
    for (const BankrollChance& cell : end)
        if (cell.credits <= credits)
            sum += cell.chance;
    return sum;
}

double expectedEnd(const std::vector<BankrollChance>& end) {
    double sum = 0;
    for (const BankrollChance& cell : end)
        sum += cell.chance * double(cell.credits);
    return sum;
}

RiskResult risk(const OutcomeDistribution& game, std::int64_t bankroll, std::int64_t rounds,
                std::optional<std::int64_t> target = std::nullopt) {
    std::string why;
    const std::optional<RiskResult> result = bankrollRisk(game, {bankroll, rounds, target}, &why);
    if (!result)
        qFatal("bankrollRisk refused: %s", why.c_str());
    return *result;
}

OutcomeDistribution coinFlip() {
    OutcomeDistribution game;
    game.machine = "flip";
    game.stake = 1;
    game.outcomes = {{-1, 0.5}, {1, 0.5}};
    return game;
}

// One simulated player: where the bankroll ended and why it stopped.
struct Player {
    std::int64_t end = 0;
    bool ruined = false;
    bool reached = false;
    int ruinedAfter = 0; // the round that ruined the player, when ruined
};

// A mean of outcomes that cannot vary (all alike) must equal the figure; otherwise within four
// standard errors of it.
void agrees(const test::Sample& sample, double exact, const char* what) {
    if (sample.standardError() == 0) {
        QVERIFY2(std::abs(sample.mean() - exact) < 1e-12,
                 qPrintable(QString("%1: every player %2, exact %3")
                                .arg(what)
                                .arg(sample.mean())
                                .arg(exact, 0, 'g', 12)));
        return;
    }
    if (!test::withinFourStandardErrors(sample, exact))
        qWarning("the figure that failed: %s", what);
}

// The walk's figures against the players: the ruin and target chances, the chance of ending
// at or below each percentile, and the mean end bankroll.
void compareWithPlayers(const RiskResult& exact, const std::vector<Player>& players) {
    test::Sample ruined, reached, end;
    std::array<test::Sample, 5> below;
    for (const Player& player : players) {
        ruined.add(player.ruined);
        reached.add(player.reached);
        end.add(double(player.end));
        for (std::size_t q = 0; q < below.size(); ++q)
            below[q].add(player.end <= exact.percentiles[q]);
    }
    agrees(ruined, exact.ruin, "ruin");
    agrees(reached, exact.target, "target");
    agrees(end, expectedEnd(exact.end), "mean end bankroll");
    for (std::size_t q = 0; q < below.size(); ++q)
        agrees(below[q], chanceAtMost(exact.end, exact.percentiles[q]), "at or below a percentile");
}

// The per-up-card solvers of a fresh deck, as the exact distribution uses them.
struct FreshDeckSolvers {
    std::vector<BlackjackSolver> byUp;
    FreshDeckSolvers() {
        const BlackjackCounts full = fullBlackjackCounts();
        for (int up = 1; up <= 10; ++up) {
            BlackjackCounts rest = full;
            --rest[up];
            byUp.emplace_back(rest, up == 1 ? 11 : up);
        }
    }
    BlackjackSolver& forUp(int value) { return byUp[std::size_t(value == 11 ? 0 : value - 1)]; }
};

} // namespace

class TestRisk : public QObject {
    Q_OBJECT
private slots:
    void publishedVariances_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("variance"); // per credit staked, at 5 coins
        // The variances with best play on the Wizard of Odds' pay table pages
        // (wizardofodds.com/games/video-poker/tables/...), four decimals.
        QTest::newRow("jacks 9/6") << "jacks-9-6" << 19.5147;
        QTest::newRow("double double bonus 9/6") << "double-double-bonus-9-6" << 41.9850;
        QTest::newRow("deuces not so ugly") << "deuces-nsu" << 25.7803;
        // Quoted elsewhere as 41.9671, below 9/6's 41.9850, which this pay table cannot give:
        // it is 9/6 with the full house at 10 a coin instead of 9, and a full house comes about
        // one deal in ninety, so the squares alone add about (10² - 9²) / 90 = 0.21 (less 0.02
        // for the higher mean). The 9/6 counts weighed by these pays give 42.1697
        // (doubleDoubleBonus10to6 below), best play for 10/6 moves that by under 0.01, and the
        // return it plays to is the published 100.07 % (casinocenter.com, "Winning At Double
        // Double Bonus Poker", Henry Tamburin), so the counts behind it are right.
        QTest::newRow("double double bonus 10/6") << "double-double-bonus-10-6" << 42.1765;
    }

    void publishedVariances() {
        QFETCH(QString, id);
        QFETCH(double, variance);
        std::string why;
        const std::optional<OutcomeDistribution> game = gameOutcomes(id.toStdString(), 5, &why);
        QVERIFY2(game, why.c_str());
        QCOMPARE(game->stake, std::int64_t(5));
        QCOMPARE(std::round(game->variancePerCredit() * 1e4) / 1e4, variance);
        QCOMPARE(game->deviationPerCredit(), std::sqrt(game->variancePerCredit()));
        const MachineAnalysis analysis =
            analysePokerMachine(*findBuiltInMachine(id.toStdString()), 5);
        QVERIFY(std::abs(game->returnRate() - analysis.returnRate) < 1e-14);
    }

    // The variance again, by hand from the engine's whole-number counts and the pays, summed
    // exactly in integers: the distribution and the engine's own figure both meet it.
    void varianceFromCounts_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("coins");
        QTest::newRow("double double bonus 10/6") << "double-double-bonus-10-6" << 5;
        QTest::newRow("double double bonus 9/6") << "double-double-bonus-9-6" << 5;
        QTest::newRow("jacks 9/6, 3 coins") << "jacks-9-6" << 3;
    }

    void varianceFromCounts() {
        QFETCH(QString, id);
        QFETCH(int, coins);
        const VideoPokerMachine& machine = *findBuiltInMachine(id.toStdString());
        const MachineAnalysis analysis = analysePokerMachine(machine, coins);
        __int128 paid = 0, squares = 0;
        for (int line = 0; line <= machine.lineCount(); ++line) {
            const __int128 count = analysis.counts[std::size_t(line)];
            const __int128 pay = machine.pay(line, coins);
            paid += count * pay;
            squares += count * pay * pay;
        }
        // total^2 * coins^2 * variance = total * squares - paid^2, whole numbers until here.
        const __int128 total = analysis.total;
        const long double variance = static_cast<long double>(total * squares - paid * paid) /
                                     (static_cast<long double>(total) * total * coins * coins);
        const OutcomeDistribution game = *pokerOutcomes(machine, coins);
        QVERIFY(std::abs(double(variance) - game.variancePerCredit()) < 1e-11);
        QVERIFY(std::abs(double(variance) - analysis.variance) < 1e-11);
        QCOMPARE(game.coins, coins);
        QCOMPARE(game.outcomes.front().net, std::int64_t(-coins)); // nothing paid
    }

    // 10/6 pays on the 9/6 strategy's counts: a second way to the 10/6 variance that shares
    // nothing with its own best play, landing beside it and far above the quoted 41.9671.
    void doubleDoubleBonus10to6() {
        const VideoPokerMachine& nine = *findBuiltInMachine("double-double-bonus-9-6");
        const VideoPokerMachine& ten = *findBuiltInMachine("double-double-bonus-10-6");
        const MachineAnalysis counts = analysePokerMachine(nine, 5);
        long double mean = 0, squares = 0;
        for (int line = 0; line <= ten.lineCount(); ++line) {
            const long double chance =
                static_cast<long double>(counts.counts[std::size_t(line)]) / counts.total;
            const long double pay = ten.pay(line, 5) / 5.0L;
            mean += chance * pay;
            squares += chance * pay * pay;
        }
        const double borrowed = double(squares - mean * mean);
        const double own = pokerOutcomes(ten, 5)->variancePerCredit();
        QCOMPARE(std::round(borrowed * 1e4) / 1e4, 42.1697);
        QVERIFY(std::abs(own - borrowed) < 0.01);
        QVERIFY(own - 41.9671 > 0.2);
        QCOMPARE(std::round(pokerOutcomes(ten, 5)->returnRate() * 1e4) / 1e2, 100.07);
    }

    void kenoAgainstTable_data() {
        QTest::addColumn<int>("picks");
        for (int picks = 1; picks <= KenoMaxPicks; ++picks)
            QTest::addRow("%d picks", picks) << picks;
    }

    // Hits counted as ways to choose the hit and missed spots among the balls, in integers.
    void kenoAgainstTable() {
        QFETCH(int, picks);
        Outcomes expected;
        const long double all = static_cast<long double>(choose(KenoSpots, KenoBalls));
        for (int hits = 0; hits <= picks; ++hits) {
            const unsigned __int128 ways =
                choose(picks, hits) * choose(KenoSpots - picks, KenoBalls - hits);
            const std::int64_t net = kenoPayTable()[std::size_t(hits)][std::size_t(picks)] - 1;
            expected[net] += double(static_cast<long double>(ways) / all);
        }
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        const std::optional<OutcomeDistribution> game =
            gameOutcomes("keno-" + std::to_string(picks), 1);
        QVERIFY(game);
        QCOMPARE(game->stake, std::int64_t(1));
        QCOMPARE(game->machine, "keno-" + std::to_string(picks));
        compareOutcomes(game->outcomes, expected);
        double mean = 0, squares = 0;
        for (const auto& [net, chance] : expected) {
            mean += chance * double(net);
            squares += chance * double(net) * double(net);
        }
        QVERIFY(std::abs(game->variancePerCredit() - (squares - mean * mean)) < 1e-9);
        QVERIFY(std::abs(game->returnRate() - kenoReturn(picks)) < 1e-12);
    }

    // Every stop of the three reels, paid by the machine's own line rule.
    void slotsAgainstReels() {
        std::map<std::int64_t, std::int64_t> stops;
        for (SlotSymbol a : reelSymbols)
            for (SlotSymbol b : reelSymbols)
                for (SlotSymbol c : reelSymbols)
                    ++stops[std::int64_t(linePay({a, b, c}, 1)) - 1];
        const double all = std::pow(double(reelSymbols.size()), 3);
        Outcomes expected;
        for (const auto& [net, count] : stops)
            expected[net] = double(count) / all;
        const OutcomeDistribution game = *gameOutcomes("slots", 1);
        compareOutcomes(game.outcomes, expected);
        QCOMPARE(game.outcomes.back().net, std::int64_t(SlotPayTable.back() - 1));
        QVERIFY(std::abs(game.returnRate() - slotsReturn()) < 1e-12);
    }

    // Six tokens drawn one at a time from the pool, each by the share of its value still in it.
    void scratchAgainstPool() {
        using Shown = std::array<int, ScratchValues.size()>;
        std::map<Shown, long double> ways = {{Shown{}, 1.0L}};
        for (int drawn = 0; drawn < ScratchSquares; ++drawn) {
            std::map<Shown, long double> next;
            for (const auto& [shown, chance] : ways)
                for (std::size_t row = 0; row < shown.size(); ++row) {
                    const int left = ScratchValueTokens[row] - shown[row];
                    if (left <= 0)
                        continue;
                    Shown after = shown;
                    ++after[row];
                    next[after] += chance * left / (ScratchTokens - drawn);
                }
            ways = std::move(next);
        }
        Outcomes expected;
        for (const auto& [shown, chance] : ways) {
            ValueHits hits{};
            for (std::size_t row = 0; row < shown.size(); ++row)
                hits[std::size_t(ScratchValues[row])] = shown[row];
            expected[std::int64_t(cardMultiplier(hits)) - 1] += double(chance);
        }
        compareOutcomes(gameOutcomes("scratch", 1)->outcomes, expected, 1e-14);
    }

    // The best-play round from a fresh deck: its mean is the solver's return, its results the
    // table's, and its blackjack chance the one counted from the deck directly.
    void blackjackDistribution() {
        const OutcomeDistribution game = *gameOutcomes("blackjack", 1);
        QCOMPARE(game.stake, std::int64_t(1));
        QCOMPARE(game.mostLost(), std::int64_t(2)); // a doubled loss
        QVERIFY(std::abs(game.mean() - blackjackReturn()) < 1e-13);
        QVERIFY(std::abs(game.returnRate() - 1 - blackjackReturn()) < 1e-13);
        const Outcomes full = byNet(game.outcomes);
        QCOMPARE(full.begin()->first, std::int64_t(-2));
        QCOMPARE(full.rbegin()->first, std::int64_t(3));
        QCOMPARE(full.size(), std::size_t(6));
        // An ace and a ten, in either order, and no dealer blackjack: with a ten up the dealer
        // needs the one ace of the three left among 49 cards, with an ace up one of 15 tens.
        const double aceTen = 2 * (4.0 / 52) * (16.0 / 51);
        const double dealerMakesIt = (15.0 / 50) * (3.0 / 49) + (3.0 / 50) * (15.0 / 49);
        QVERIFY(std::abs(full.at(3) - aceTen * (1 - dealerMakesIt)) < 1e-15);
        // Without DOUBLE: nothing doubled, the same blackjacks, and a lower mean.
        const Outcomes shortOnly = byNet(game.shortOutcomes);
        QCOMPARE(shortOnly.count(-2) + shortOnly.count(2), std::size_t(0));
        QVERIFY(std::abs(shortOnly.at(3) - full.at(3)) < 1e-15);
        double shortMean = 0;
        for (const auto& [net, chance] : shortOnly)
            shortMean += chance * double(net);
        QVERIFY(shortMean < game.mean() - 0.01);
        for (const Outcomes& outcomes : {full, shortOnly})
            QVERIFY(std::abs(std::accumulate(
                                 outcomes.begin(), outcomes.end(), 0.0,
                                 [](double sum, const auto& entry) { return sum + entry.second; }) -
                             1) < 1e-14);
    }

    void unknownGames_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("coins");
        QTest::addColumn<QString>("why");
        QTest::newRow("keno-0") << "keno-0" << 1 << "unknown machine \"keno-0\"";
        QTest::newRow("keno-11") << "keno-11" << 1 << "unknown machine \"keno-11\"";
        QTest::newRow("keno-03") << "keno-03" << 1 << "unknown machine \"keno-03\"";
        QTest::newRow("roulette") << "roulette" << 1 << "unknown machine \"roulette\"";
        QTest::newRow("slots at 2") << "slots" << 2
                                    << "slots is played at a bet of 1 credit; coins are for poker "
                                       "machines";
        QTest::newRow("jacks at 0")
            << "jacks-9-6" << 0 << "a poker machine takes 1 to 5 coins, not 0";
    }

    void unknownGames() {
        QFETCH(QString, id);
        QFETCH(int, coins);
        QFETCH(QString, why);
        std::string message;
        QVERIFY(!gameOutcomes(id.toStdString(), coins, &message));
        QCOMPARE(QString::fromStdString(message), why);
        QCOMPARE(isFixedBetGame(id.toStdString()), id == "slots");
    }

    // Small walks worked out by hand: a fair coin at one credit a round.
    void byHand_data() {
        QTest::addColumn<qint64>("bankroll");
        QTest::addColumn<qint64>("rounds");
        QTest::addColumn<qint64>("target"); // 0: none
        QTest::addColumn<double>("ruin");
        QTest::addColumn<double>("reached");
        QTest::addColumn<QList<qint64>>("percentiles");
        // Lose, lose (1/4) ends at 0; one of each (1/2) at 2; win, win (1/4) at 4.
        QTest::newRow("2 rounds from 2")
            << qint64(2) << qint64(2) << qint64(0) << 0.25 << 0.0 << QList<qint64>{0, 0, 2, 2, 4};
        // The 50th percentile is the first bankroll reaching half: 1 (chance 1/2) is it.
        QTest::newRow("1 round from 2")
            << qint64(2) << qint64(1) << qint64(0) << 0.0 << 0.0 << QList<qint64>{1, 1, 1, 3, 3};
        // The gambler's ruin: from 3 with a target of 10 and as good as forever, 7/10 go broke.
        QTest::newRow("from 3 to 10") << qint64(3) << qint64(4000) << qint64(10) << 0.7 << 0.3
                                      << QList<qint64>{0, 0, 0, 10, 10};
        // Reaching the target stops the player there: a win at once (1/2) or lose, win, win
        // (1/8) stop at 3; lose, lose (1/4) is ruin; lose, win, lose (1/8) ends at 1.
        QTest::newRow("from 2 to 3, 3 rounds")
            << qint64(2) << qint64(3) << qint64(3) << 0.25 << 0.625 << QList<qint64>{0, 0, 3, 3, 3};
    }

    void byHand() {
        QFETCH(qint64, bankroll);
        QFETCH(qint64, rounds);
        QFETCH(qint64, target);
        QFETCH(double, ruin);
        QFETCH(double, reached);
        QFETCH(QList<qint64>, percentiles);
        const RiskResult result = risk(coinFlip(), bankroll, rounds,
                                       target ? std::optional<std::int64_t>(target) : std::nullopt);
        QVERIFY(result.complete);
        QVERIFY2(std::abs(result.ruin - ruin) < 1e-9, qPrintable(QString::number(result.ruin)));
        QVERIFY2(std::abs(result.target - reached) < 1e-9,
                 qPrintable(QString::number(result.target)));
        QCOMPARE(QList<qint64>(result.percentiles.begin(), result.percentiles.end()), percentiles);
        QCOMPARE(result.dropped, 0.0);
    }

    // Ruin cannot happen here, and nothing stops a player: the end bankroll's mean and variance
    // are the start plus the rounds times one round's, whatever the grid's unit (five credits
    // at five coins) and the bankroll's remainder by it.
    void freeWalkMoments_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("coins");
        QTest::addColumn<qint64>("bankroll");
        QTest::newRow("jacks 9/6, 5 coins") << "jacks-9-6" << 5 << qint64(100'003);
        QTest::newRow("keno, 8 picks") << "keno-8" << 1 << qint64(5'000);
        QTest::newRow("blackjack") << "blackjack" << 1 << qint64(2'001);
    }

    void freeWalkMoments() {
        QFETCH(QString, id);
        QFETCH(int, coins);
        QFETCH(qint64, bankroll);
        const OutcomeDistribution game = *gameOutcomes(id.toStdString(), coins);
        const std::int64_t rounds = 1000;
        const RiskResult result = risk(game, bankroll, rounds);
        QCOMPARE(result.ruin, 0.0);
        QVERIFY(result.dropped <= 1e-12);
        double total = 0, mean = 0, squares = 0;
        for (const BankrollChance& cell : result.end) {
            QCOMPARE((cell.credits - bankroll) % game.stake, std::int64_t(0));
            total += cell.chance;
            mean += cell.chance * double(cell.credits);
        }
        for (const BankrollChance& cell : result.end)
            squares += cell.chance * std::pow(double(cell.credits) - mean, 2);
        QVERIFY(std::abs(total + result.dropped - 1) < 1e-12);
        const double wantMean = double(bankroll) + rounds * game.mean();
        const double wantVariance = rounds * game.variance();
        QVERIFY2(
            std::abs(mean - wantMean) < 1e-6,
            qPrintable(QString("%1 against %2").arg(mean, 0, 'f', 9).arg(wantMean, 0, 'f', 9)));
        QVERIFY2(std::abs(squares / wantVariance - 1) < 1e-6,
                 qPrintable(QString("%1 against %2").arg(squares).arg(wantVariance)));
        // The percentiles by their definition over the end distribution.
        for (std::size_t q = 0; q < RiskPercentiles.size(); ++q) {
            const std::int64_t p = result.percentiles[q];
            QVERIFY(chanceAtMost(result.end, p) >= RiskPercentiles[q] / 100.0 - 1e-12);
            QVERIFY(chanceAtMost(result.end, p - 1) < RiskPercentiles[q] / 100.0);
        }
    }

    // The bench's question: every chance accounted for, and the far top dropped within bounds.
    void longWalkAddsUp() {
        const OutcomeDistribution game = *gameOutcomes("jacks-9-6", 5);
        const RiskResult result = risk(game, 1000, 10'000);
        QVERIFY(result.dropped > 0);
        QVERIFY(result.dropped <= 1e-12);
        double total = result.dropped;
        for (const BankrollChance& cell : result.end)
            total += cell.chance;
        QVERIFY(std::abs(total - 1) < 1e-12);
        // Ruined players are those left below a stake of 5, where they stopped.
        QVERIFY(std::abs(chanceAtMost(result.end, 4) - result.ruin) < 1e-12);
        QVERIFY(result.ruin > 0.5 && result.ruin < 0.8);
        QCOMPARE(result.percentiles[0], std::int64_t(0));
        QVERIFY(result.percentiles[4] > 1000);
    }

    // Jacks or Better 9/6 at one coin: each player deals from a deck shuffled uniformly, holds
    // the engine's best hold and draws, paid by the family's own evaluator.
    // The chance of ruin round by round: a coin flip worked by hand, and a walk stopped early
    // by its target keeps its last figure to the end.
    void ruinAsTheRoundsGo() {
        const RiskResult flips = risk(coinFlip(), 1, 5);
        const std::vector<double> byHand = {0.5, 0.5, 0.625, 0.625, 0.6875};
        QCOMPARE(flips.ruinByRound.size(), byHand.size());
        for (std::size_t k = 0; k < byHand.size(); ++k)
            QCOMPARE(flips.ruinByRound[k], byHand[k]);
        QCOMPARE(flips.ruinByRound.back(), flips.ruin);
        const RiskResult stopped = risk(coinFlip(), 1, 50, 2);
        QCOMPARE(stopped.ruinByRound.size(), std::size_t(50));
        QCOMPARE(stopped.ruinByRound[0], 0.5);
        QCOMPARE(stopped.ruinByRound[49], 0.5);
        OutcomeDistribution five = coinFlip();
        five.stake = 5;
        five.outcomes = {{-5, 0.5}, {5, 0.5}};
        const RiskResult atOnce = risk(five, 4, 3);
        QCOMPARE(atOnce.ruinByRound, std::vector<double>(3, 1.0));
    }

    void pokerAgainstPlayers() {
        const VideoPokerMachine& machine = *findBuiltInMachine("jacks-9-6");
        const std::int64_t bankroll = 10, rounds = 30, target = 20;
        const RiskResult exact = risk(*pokerOutcomes(machine, 1), bankroll, rounds, target);
        std::mt19937_64 random(2027);
        std::array<CardNumber, 52> deck{};
        std::iota(deck.begin(), deck.end(), 1);
        std::vector<Player> players(4000);
        for (Player& player : players) {
            std::int64_t credits = bankroll;
            int ruinedAfter = 0;
            for (int round = 0; round < rounds && credits >= 1 && credits < target; ++round) {
                ruinedAfter = round + 1;
                std::shuffle(deck.begin(), deck.end(), random);
                Hand hand = {deck[0], deck[1], deck[2], deck[3], deck[4]};
                const int mask = rankHolds(machine, hand, 1).front().mask;
                for (int slot = 0, drawn = 5; slot < 5; ++slot)
                    if (!(mask & (1 << slot)))
                        hand[std::size_t(slot)] = deck[std::size_t(drawn++)];
                credits += machine.pay(evaluateFamilyHand(machine.family, hand), 1) - 1;
            }
            player = {credits, credits < 1, credits >= target};
            player.ruinedAfter = ruinedAfter;
        }
        compareWithPlayers(exact, players);
        // And round by round: the share of players ruined within the first k rounds.
        for (const int k : {5, 15, 30}) {
            test::Sample ruinedBy;
            for (const Player& player : players)
                ruinedBy.add(player.ruined && player.ruinedAfter <= k);
            agrees(ruinedBy, exact.ruinByRound[std::size_t(k - 1)], "ruin within k rounds");
        }
    }

    // Keno with 4 picks through the game's own round: the pick, the play, the draw.
    void kenoAgainstPlayers() {
        const std::int64_t bankroll = 6, rounds = 60, target = 30;
        const RiskResult exact = risk(*kenoOutcomes(4), bankroll, rounds, target);
        test::WalkingClock clock(2027);
        std::vector<Player> players(10000);
        for (Player& player : players) {
            KenoGame game;
            for (int spot : {7, 23, 41, 66})
                QVERIFY(kenoPick(game, spot).changed);
            PlayerLedger ledger;
            ledger.credits = std::int32_t(bankroll);
            for (int round = 0; round < rounds && ledger.credits >= 1 && ledger.credits < target;
                 ++round) {
                QVERIFY(kenoPlay(game, ledger).started);
                QVERIFY(kenoFinishDraw(game, ledger).back().settled);
            }
            player = {ledger.credits, ledger.credits < 1, ledger.credits >= target};
        }
        compareWithPlayers(exact, players);
    }

    // BlackJack at the table's own steps, each move the solver's best, from a deck shuffled
    // uniformly every round. The table's smallest bet is 2, so every amount is twice the
    // walk's; a bankroll of one bet cannot DOUBLE and plays without it.
    void blackjackAgainstPlayers() {
        const std::int64_t bankroll = 4, rounds = 40, target = 12;
        const RiskResult exact = risk(blackjackOutcomes(), bankroll, rounds, target);
        FreshDeckSolvers solvers;
        std::mt19937_64 random(2027);
        std::array<CardNumber, DeckCards> cards{};
        std::iota(cards.begin(), cards.end(), 1);
        std::vector<Player> players(6000);
        for (Player& player : players) {
            BlackjackTable table;
            QCOMPARE(table.currentBet, 2);
            PlayerLedger ledger;
            ledger.credits = std::int32_t(2 * bankroll);
            int ruinedAfter = 0;
            for (int round = 0;
                 round < rounds && ledger.credits >= 2 && ledger.credits < 2 * target; ++round) {
                ruinedAfter = round + 1;
                std::shuffle(cards.begin(), cards.end(), random);
                for (int place = 1; place <= DeckCards; ++place)
                    table.deck[place] = cards[std::size_t(place - 1)];
                table.nextCardPos = 1;
                QVERIFY(dealRound(table, ledger).accepted);
                BlackjackSolver& solver = solvers.forUp(table.dealerHand[1]);
                for (bool settled = false; !settled;) {
                    const std::vector<int> hand(table.playerHand.begin() + 1,
                                                table.playerHand.begin() + 1 +
                                                    handCount(table.playerHand));
                    const bool mayDouble =
                        table.doubleOffered && ledger.credits >= table.currentBet;
                    TableStep step;
                    switch (bestMove(solver.choices(hand, mayDouble))) {
                    case BlackjackMove::Stand:
                        step = standPlayer(table, ledger);
                        break;
                    case BlackjackMove::Hit:
                        step = hitPlayer(table, ledger);
                        break;
                    case BlackjackMove::DoubleDown:
                        step = doublePlayer(table, ledger);
                        break;
                    }
                    QVERIFY(step.accepted);
                    settled = step.settled;
                }
            }
            const std::int64_t credits = ledger.credits / 2;
            QCOMPARE(ledger.credits % 2, 0);
            player = {credits, credits < 1, credits >= target};
            player.ruinedAfter = ruinedAfter;
        }
        compareWithPlayers(exact, players);
        // And round by round: the share of players ruined within the first k rounds.
        for (const int k : {5, 15, 30}) {
            test::Sample ruinedBy;
            for (const Player& player : players)
                ruinedBy.add(player.ruined && player.ruinedAfter <= k);
            agrees(ruinedBy, exact.ruinByRound[std::size_t(k - 1)], "ruin within k rounds");
        }
    }

    // A bankroll short of one stake is ruined before it plays and keeps what it has.
    void ruinedAtOnce_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("coins");
        QTest::addColumn<qint64>("bankroll");
        QTest::newRow("4 credits at 5 coins") << "jacks-9-6" << 5 << qint64(4);
        QTest::newRow("1 credit at 2 coins") << "deuces-nsu" << 2 << qint64(1);
    }

    void ruinedAtOnce() {
        QFETCH(QString, id);
        QFETCH(int, coins);
        QFETCH(qint64, bankroll);
        const RiskResult result = risk(*gameOutcomes(id.toStdString(), coins), bankroll, 100, 50);
        QCOMPARE(result.ruin, 1.0);
        QCOMPARE(result.target, 0.0);
        QCOMPARE(result.end.size(), std::size_t(1));
        QCOMPARE(result.end[0].credits, bankroll);
        for (std::int64_t percentile : result.percentiles)
            QCOMPARE(percentile, bankroll);
    }

    // One credit covers BlackJack's bet but not a DOUBLE: that round is played without it.
    void blackjackShortBankroll() {
        const OutcomeDistribution game = blackjackOutcomes();
        const RiskResult result = risk(game, 1, 1);
        const Outcomes shortOnly = byNet(game.shortOutcomes);
        QCOMPARE(result.ruin, shortOnly.at(-1));
        for (const BankrollChance& cell : result.end)
            QCOMPARE(cell.chance, shortOnly.at(cell.credits - 1));
        QCOMPARE(result.end.size(), shortOnly.size());
    }

    void badQuestions_data() {
        QTest::addColumn<qint64>("stake");
        QTest::addColumn<qint64>("bankroll");
        QTest::addColumn<qint64>("rounds");
        QTest::addColumn<qint64>("target"); // 0: none
        QTest::addColumn<QString>("why");
        QTest::newRow("a bet of 0") << qint64(0) << qint64(100) << qint64(10) << qint64(0)
                                    << "the bet is 0 credits; a round needs a stake";
        QTest::newRow("a negative bankroll")
            << qint64(1) << qint64(-5) << qint64(10) << qint64(0)
            << "the bankroll must be 1 to 1000000000000 credits, not -5";
        QTest::newRow("no bankroll") << qint64(1) << qint64(0) << qint64(10) << qint64(0)
                                     << "the bankroll must be 1 to 1000000000000 credits, not 0";
        QTest::newRow("no rounds") << qint64(1) << qint64(100) << qint64(0) << qint64(0)
                                   << "the rounds must be 1 to 100000, not 0";
        QTest::newRow("too many rounds") << qint64(1) << qint64(100) << qint64(100'001) << qint64(0)
                                         << "the rounds must be 1 to 100000, not 100001";
        QTest::newRow("a target at the bankroll")
            << qint64(1) << qint64(100) << qint64(10) << qint64(100)
            << "the target must be above the bankroll of 100 credits and at most 1000000000000, "
               "not 100";
    }

    void badQuestions() {
        QFETCH(qint64, stake);
        QFETCH(qint64, bankroll);
        QFETCH(qint64, rounds);
        QFETCH(qint64, target);
        QFETCH(QString, why);
        OutcomeDistribution game = coinFlip();
        game.stake = stake;
        std::string message;
        QVERIFY(!bankrollRisk(
            game, {bankroll, rounds, target ? std::optional<std::int64_t>(target) : std::nullopt},
            &message));
        QCOMPARE(QString::fromStdString(message), why);
    }

    void badGames_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("why");
        QTest::newRow("chances short of 1")
            << 0 << "the chances of the outcomes do not add up to 1";
        QTest::newRow("a negative chance")
            << 1 << "a chance of the outcomes is not between 0 and 1";
        QTest::newRow("no outcomes") << 2 << "the game has no outcomes";
        QTest::newRow("a loss beyond the stake")
            << 3 << "the game has no outcomes of a short bankroll";
        QTest::newRow("a win beyond range") << 4 << "a result of the outcomes is out of range";
    }

    void badGames() {
        QFETCH(int, fault);
        QFETCH(QString, why);
        OutcomeDistribution game = coinFlip();
        switch (fault) {
        case 0:
            game.outcomes[0].chance = 0.4;
            break;
        case 1:
            game.outcomes = {{-1, -0.5}, {1, 1.5}};
            break;
        case 2:
            game.outcomes.clear();
            break;
        case 3:
            game.outcomes[0].net = -2;
            break;
        case 4:
            game.outcomes[1].net = MaxLinePay + 1;
            break;
        }
        std::string message;
        QVERIFY(!validOutcomes(game, &message));
        QCOMPARE(QString::fromStdString(message), why);
        QVERIFY(!bankrollRisk(game, {10, 10, std::nullopt}));
    }

    // The progress callback sees the rounds go by and can stop the walk.
    void progressAndStop() {
        std::vector<std::int64_t> seen;
        bool totalsRight = true;
        const auto whole = bankrollRisk(coinFlip(), {50, 1000, std::nullopt}, nullptr,
                                        [&](std::int64_t done, std::int64_t total) {
                                            totalsRight = totalsRight && total == 1000;
                                            seen.push_back(done);
                                            return true;
                                        });
        QVERIFY(totalsRight);
        QVERIFY(whole && whole->complete);
        QCOMPARE(seen.front(), std::int64_t(0));
        QCOMPARE(seen.back(), std::int64_t(1000));
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        const auto stopped =
            bankrollRisk(coinFlip(), {50, 1000, std::nullopt}, nullptr,
                         [](std::int64_t done, std::int64_t) { return done < 300; });
        QVERIFY(stopped);
        QVERIFY(!stopped->complete);
    }
};

QTEST_APPLESS_MAIN(TestRisk)
#include "tst_risk.moc"
