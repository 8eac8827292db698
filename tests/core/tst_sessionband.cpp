// A session's band against every way a few rounds of two small games can go, counted here one
// by one; the mean path against the sum of the games' means; the luck of sessions far above
// and far below; a game at a bet; and the refusals.
#include "core/odds/kenoodds.h"
#include "core/odds/risk.h"
#include "core/odds/sessionband.h"
#include "core/odds/slotsodds.h"

#include <QtTest>

#include <map>

using namespace velmora;

namespace {

OutcomeDistribution game(const char* name, std::vector<NetOutcome> outcomes) {
    OutcomeDistribution made;
    made.machine = name;
    made.stake = 1;
    made.outcomes = std::move(outcomes);
    return made;
}

// Two games with results on different steps, so the common unit and the shifts both count.
const std::vector<OutcomeDistribution>& smallGames() {
    static const std::vector<OutcomeDistribution> games = {
        game("small-a", {{-2, 0.5}, {0, 0.2}, {4, 0.3}}),
        game("small-b", {{-2, 0.6}, {6, 0.3}, {10, 0.1}}),
    };
    return games;
}

using Distribution = std::map<std::int64_t, double>;

// Every path of the rounds, one at a time: the distribution after each round.
std::vector<Distribution> enumerated(const std::vector<OutcomeDistribution>& games,
                                     const std::vector<std::uint32_t>& order) {
    std::vector<Distribution> after;
    Distribution now = {{0, 1.0}};
    for (const std::uint32_t g : order) {
        Distribution next;
        for (const auto& [net, chance] : now)
            for (const NetOutcome& outcome : games[g].outcomes)
                next[net + outcome.net] += chance * outcome.chance;
        after.push_back(next);
        now = next;
    }
    return after;
}

std::int64_t percentPoint(const Distribution& d, double fraction) {
    double sum = 0;
    for (const auto& [net, chance] : d) {
        sum += chance;
        if (sum >= fraction - 1e-12)
            return net;
    }
    return d.rbegin()->first;
}

} // namespace

class TestSessionBand : public QObject {
    Q_OBJECT

private slots:
    void againstEnumeration_data() {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("actual");
        QTest::newRow("one round of a") << QList<int>{0} << 0;
        QTest::newRow("a tie at the start's net") << QList<int>{0, 0} << -4;
        QTest::newRow("mixed, middling") << QList<int>{0, 1, 0, 0, 1, 1} << 2;
        QTest::newRow("mixed, a net no path reaches") << QList<int>{1, 0, 1, 0} << 3;
        QTest::newRow("mixed, above every path") << QList<int>{1, 1, 0, 1, 0, 0, 1} << 100;
        QTest::newRow("mixed, below every path") << QList<int>{0, 1, 1, 0, 1} << -50;
    }
    void againstEnumeration() {
        QFETCH(QList<int>, order);
        QFETCH(int, actual);
        std::vector<std::uint32_t> rounds(order.begin(), order.end());
        const std::vector<Distribution> expected = enumerated(smallGames(), rounds);
        std::string why;
        const auto band = sessionBand(smallGames(), rounds, actual, 2000, &why);
        QVERIFY2(band, why.c_str());
        QVERIFY(band->complete);
        QCOMPARE(band->points.size(), rounds.size() + 1);
        QCOMPARE(band->points.front().rounds, std::int64_t(0));
        double mean = 0;
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            const SessionBandPoint& point = band->points[r + 1];
            QCOMPARE(point.rounds, std::int64_t(r + 1));
            mean += smallGames()[rounds[r]].mean();
            QVERIFY(std::abs(point.mean - mean) < 1e-12);
            QCOMPARE(point.low, percentPoint(expected[r], 0.05));
            QCOMPARE(point.high, percentPoint(expected[r], 0.95));
        }
        double below = 0, level = 0;
        for (const auto& [net, chance] : expected.back()) {
            if (net < actual)
                below += chance;
            if (net == actual)
                level += chance;
        }
        QVERIFY2(std::abs(band->below - below) < 1e-12,
                 qPrintable(QString::number(band->below) + " vs " + QString::number(below)));
        QVERIFY(std::abs(band->level - level) < 1e-12);
        QVERIFY(band->dropped < 1e-12);
    }

    // A long session of real games: the mean path is the sum of the rounds' means, the band
    // lies around it, and sessions far out have the luck one expects.
    void luckOfFarSessions_data() {
        QTest::addColumn<int>("fromMean"); // the actual net less the mean path's end
        QTest::addColumn<double>("leastBelow");
        QTest::addColumn<double>("mostBelow");
        // 3,000 rounds with a deviation of a few hundred credits at the end.
        QTest::newRow("far above") << 2500 << 0.999999 << 1.0;
        QTest::newRow("far below") << -1500 << 0.0 << 1e-6;
        QTest::newRow("at the mean") << 0 << 0.3 << 0.7;
    }
    void luckOfFarSessions() {
        QFETCH(int, fromMean);
        QFETCH(double, leastBelow);
        QFETCH(double, mostBelow);
        const std::vector<OutcomeDistribution> games = {*kenoOutcomes(4), *kenoOutcomes(1),
                                                        scratchOutcomesAtTwo()};
        std::vector<std::uint32_t> order;
        double mean = 0;
        for (int r = 0; r < 3000; ++r) {
            order.push_back(std::uint32_t(r % 3 == 2 ? 1 : r % 7 == 0 ? 2 : 0));
            mean += games[order.back()].mean();
        }
        const auto band = sessionBand(games, order, std::llround(mean) + fromMean, 100);
        QVERIFY(band);
        QCOMPARE(band->points.size(), std::size_t(101));
        QCOMPARE(band->points.back().rounds, std::int64_t(3000));
        QVERIFY(std::abs(band->points.back().mean - mean) < 1e-6 * std::abs(mean));
        for (const SessionBandPoint& point : band->points) {
            QVERIFY(point.low <= point.mean + 1e-9);
            QVERIFY(point.high >= point.mean - 1e-9);
        }
        QVERIFY2(band->below >= leastBelow && band->below <= mostBelow,
                 qPrintable(QString::number(band->below, 'g', 12)));
        QVERIFY(band->dropped < 1e-9);
    }

    void pointsOfLongSessions_data() {
        QTest::addColumn<qlonglong>("rounds");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("count");
        QTest::newRow("fewer than the points") << 5LL << 10 << 5;
        QTest::newRow("as many") << 2000LL << 2000 << 2000;
        QTest::newRow("many more") << 123'457LL << 2000 << 2000;
        QTest::newRow("none") << 0LL << 2000 << 0;
    }
    void pointsOfLongSessions() {
        QFETCH(qlonglong, rounds);
        QFETCH(int, most);
        QFETCH(int, count);
        const std::vector<std::int64_t> at = bandRounds(rounds, most);
        QCOMPARE(int(at.size()), count);
        for (std::size_t i = 1; i < at.size(); ++i)
            QVERIFY(at[i] > at[i - 1]);
        if (count) {
            QVERIFY(at.front() >= 1);
            QCOMPARE(at.back(), std::int64_t(rounds));
        }
    }

    // A bet of b stakes b and wins b times as much: the deviation per credit stays, the
    // variance grows by b squared.
    void gameAtBet_data() {
        QTest::addColumn<int>("bet");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
        QTest::newRow("5") << 5;
    }
    void gameAtBet() {
        QFETCH(int, bet);
        const OutcomeDistribution reels = slotsOutcomes();
        const auto scaled = atBet(reels, bet);
        QVERIFY(scaled);
        QCOMPARE(scaled->stake, std::int64_t(bet));
        QVERIFY(std::abs(scaled->mean() - bet * reels.mean()) < 1e-9);
        QVERIFY(std::abs(scaled->variance() - double(bet) * bet * reels.variance()) < 1e-6);
        QVERIFY(std::abs(scaled->deviationPerCredit() - reels.deviationPerCredit()) < 1e-12);
        QVERIFY(!atBet(reels, 0));
    }

    void noRounds() {
        const auto band = sessionBand(smallGames(), {}, 0);
        QVERIFY(band);
        QCOMPARE(band->points.size(), std::size_t(1));
        QCOMPARE(band->below, 0.0);
        QCOMPARE(band->level, 1.0);
    }

    void refusals_data() {
        QTest::addColumn<int>("fault");
        QTest::newRow("chances short of 1") << 0;
        QTest::newRow("a chance above 1") << 1;
        QTest::newRow("a round naming no game") << 2;
        QTest::newRow("a result out of range") << 3;
    }
    void refusals() {
        QFETCH(int, fault);
        std::vector<OutcomeDistribution> games = smallGames();
        std::vector<std::uint32_t> order = {0, 1};
        if (fault == 0)
            games[1].outcomes[0].chance = 0.5;
        if (fault == 1)
            games[0].outcomes = {{1, 1.5}, {-1, -0.5}};
        if (fault == 2)
            order.push_back(2);
        if (fault == 3)
            games[0].outcomes[2].net = std::int64_t(1) << 50;
        std::string why;
        QVERIFY(!sessionBand(games, order, 0, 2000, &why));
        QVERIFY(!why.empty());
    }

    void stopped() {
        std::vector<std::uint32_t> order(1000, 0);
        int calls = 0;
        const auto band = sessionBand(smallGames(), order, 0, 2000, nullptr,
                                      [&](std::int64_t, std::int64_t) { return ++calls < 3; });
        QVERIFY(band);
        QVERIFY(!band->complete);
        QCOMPARE(calls, 3);
    }

private:
    // The scratch card at a bet of 2, so that the session's unit stays 1 but its steps differ.
    static OutcomeDistribution scratchOutcomesAtTwo() { return *atBet(scratchOutcomes(), 2); }
};

QTEST_APPLESS_MAIN(TestSessionBand)
#include "tst_sessionband.moc"
