// The generator: its known sequence, the clock seed, and repeatability.
#include "core/random.h"

#include <QtTest>

using namespace velmora;

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setClockSource({}); }

    void knownSequenceFromZero() {
        seed = 0;
        QList<int> got;
        for (int i = 0; i < 6; ++i)
            got << randomBelow(52);
        QCOMPARE(got, QList<int>({0, 1, 44, 10, 14, 34}));
    }

    void rangeOneAdvancesSeed() {
        seed = 0;
        QCOMPARE(randomBelow(1), 0);
        QCOMPARE(seed, 1u);
        QCOMPARE(randomBelow(1), 0);
        QCOMPARE(seed, 134775814u);
    }

    void wrapsModulo32Bits() {
        seed = 0xFFFFFFFFu;
        randomBelow(10);
        QCOMPARE(seed, 0xFFFFFFFFu * 134775813u + 1u);
        seed = 0xFFFFFFFFu;
        QVERIFY(randomBelow(2147483647) < 2147483647);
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
        QCOMPARE(seen.count(0), 0);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
