// The generator: its known sequence, the clock seed, and repeatability.
#include "core/rules/random.h"

#include <QtTest>

using namespace velmora;

// Pins the shared generator behind randomBelow to fixed numbers, so that a change in its
// arithmetic fails a comparison. The tests write the global `seed` directly, or load it through
// setClockSource and seedFromClock, then draw and look at the values and often at the seed left
// behind. As `seed` outlives a test, each test that checks draws sets it first.
class TestRandom : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, so a fixed clock set by one never reaches the next.
    void cleanup() { setClockSource({}); }

    void knownSequenceFromZero() {
        seed = 0;
        QList<int> got;
        for (int i = 0; i < 6; ++i)
            got << randomBelow(52);
        QCOMPARE(got, QList<int>({0, 1, 44, 10, 14, 34}));
        QCOMPARE(seed, 2884733762u);
    }

    void rangeOneAdvancesSeed() {
        seed = 0;
        QCOMPARE(randomBelow(1), 0);
        // A range of 1 can only give 0, yet the seed still moves: 0 goes to 1, and 1 goes to 1 *
        // 134775813 + 1 = 134775814.
        QCOMPARE(seed, 1u);
        QCOMPARE(randomBelow(1), 0);
        QCOMPARE(seed, 134775814u);
    }

    // Seeds and the draws they give, worked out once and kept as numbers: a changed multiplier,
    // increment, wrap or scaling of the range shows as other draws or another seed after.
    void knownDraws_data() {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<int>("range");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<quint32>("after");
        QTest::newRow("seed 12345, 37 numbers")
            << 12345u << 37 << QList<int>{14, 10, 2, 20, 23, 12} << 1467157059u;
        QTest::newRow("the day's last millisecond, 80 spots")
            << 86399999u << 80 << QList<int>{57, 79, 27, 18, 12, 6} << 364024377u;
        // Seed 1 is where seed 0 stands after one draw: five draws on, both meet.
        QTest::newRow("seed 1, 1000 numbers")
            << 1u << 1000 << QList<int>{31, 861, 202, 272, 671} << 2884733762u;
        // The top seed is -1 modulo 2^32, so the step gives 1 - 134775813, which wraps to
        // 4160191484; times 10 and divided by 2^32 that is 9.69, drawn as 9.
        QTest::newRow("the top seed wraps") << 0xFFFFFFFFu << 10 << QList<int>{9} << 4160191484u;
        QTest::newRow("the largest range")
            << 0xFFFFFFFFu << 2147483647 << QList<int>{2080095741} << 4160191484u;
    }
    void knownDraws() {
        QFETCH(quint32, start);
        QFETCH(int, range);
        QFETCH(QList<int>, draws);
        QFETCH(quint32, after);
        seed = start;
        QList<int> got;
        for (qsizetype i = 0; i < draws.size(); ++i)
            got << randomBelow(range);
        QCOMPARE(got, draws);
        QCOMPARE(seed, after);
    }

    void clockSeed_data() {
        QTest::addColumn<quint32>("millis");
        QTest::newRow("00:00:00.250") << 250u;
        QTest::newRow("00:00:01.000") << 1000u;
        QTest::newRow("23:59:59.999") << 86399999u;
    }
    void clockSeed() {
        QFETCH(quint32, millis);
        setClockSource([millis] { return millis; });
        seedFromClock();
        QCOMPARE(seed, millis);
    }

    void sameMillisecondSameDraws() {
        setClockSource([] { return 4242u; });
        seedFromClock();
        QList<int> first, second;
        for (int i = 0; i < 20; ++i)
            first << randomBelow(80);
        seedFromClock();
        for (int i = 0; i < 20; ++i)
            second << randomBelow(80);
        QCOMPARE(first, second);
    }

    void systemClockIsTimeOfDay() { QVERIFY(utcMillisOfDay() < 86400000u); }

    void everyValueReachable() {
        seed = 12345;
        QVector<int> seen(37, 0);
        for (int i = 0; i < 20000; ++i)
            ++seen[randomBelow(37)];
        // count(0) is the number of counters still at zero, not the draws of the value 0; in 20000
        // draws a number comes up about 540 times.
        QCOMPARE(seen.count(0), 0);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
