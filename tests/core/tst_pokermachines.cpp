// The built-in machines and the engine's whole-machine analysis: the presets as casinos pay
// them, and the engine's figures against the figures published for those pay tables.
#include "core/odds/pokerengine.h"

#include <QtTest>

#include <numeric>
#include <set>
#include <string>

using namespace velmora;

class TestPokerMachines : public QObject {
    Q_OBJECT

private slots:
    void presetsPayAsCasinos_data();
    void presetsPayAsCasinos();
    void publishedFigures_data();
    void publishedFigures();
    void countsAreWholeAndAddUp();
    void badMachinesGiveNothing();
};

void TestPokerMachines::presetsPayAsCasinos_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<qint64>>("pays");
    // Every family's royal: 250 a coin up to four coins, 4,000 at five.
    QTest::newRow("jacks royal") << "jacks-9-6"
                                 << "royal-flush" << QList<qint64>{250, 500, 750, 1000, 4000};
    QTest::newRow("deuces natural royal")
        << "deuces-nsu"
        << "natural-royal-flush" << QList<qint64>{250, 500, 750, 1000, 4000};
    QTest::newRow("joker natural royal")
        << "joker-kings"
        << "natural-royal-flush" << QList<qint64>{250, 500, 750, 1000, 4000};
    QTest::newRow("jacks 8/5 full house") << "jacks-8-5"
                                          << "full-house" << QList<qint64>{8, 16, 24, 32, 40};
    QTest::newRow("jacks 6/5 flush") << "jacks-6-5"
                                     << "flush" << QList<qint64>{5, 10, 15, 20, 25};
    QTest::newRow("double double aces with kicker")
        << "double-double-bonus-9-6"
        << "four-aces-with-2-4" << QList<qint64>{400, 800, 1200, 1600, 2000};
    QTest::newRow("double double low quads with kicker")
        << "double-double-bonus-10-6"
        << "four-2-4-with-a-4" << QList<qint64>{160, 320, 480, 640, 800};
    QTest::newRow("deuces full pay five of a kind")
        << "deuces-full-pay"
        << "five-of-a-kind" << QList<qint64>{15, 30, 45, 60, 75};
    QTest::newRow("bonus deluxe two pair") << "bonus-deluxe-9-6"
                                           << "two-pair" << QList<qint64>{1, 2, 3, 4, 5};
    // The suite's own tables, exactly as its windows pay.
    QTest::newRow("suite jacks royal")
        << "suite-jacks"
        << "royal-flush" << QList<qint64>{750, 1500, 2250, 3000, 4000};
    QTest::newRow("suite deuces straight flush")
        << "suite-deuces"
        << "straight-flush" << QList<qint64>{13, 26, 39, 52, 65};
}

void TestPokerMachines::presetsPayAsCasinos() {
    QFETCH(QString, id);
    QFETCH(QString, line);
    QFETCH(QList<qint64>, pays);
    const VideoPokerMachine* machine = findBuiltInMachine(id.toStdString());
    QVERIFY(machine);
    QVERIFY(validMachine(*machine));
    const int index = lineIndex(machine->family, line.toStdString());
    QVERIFY(index >= 0);
    for (int coins = 1; coins <= 5; ++coins)
        QCOMPARE(machine->pay(index, coins), pays[coins - 1]);
}

void TestPokerMachines::publishedFigures_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("coins");
    QTest::addColumn<double>("returnPercent");
    QTest::addColumn<double>("variance"); // negative: none published here
    // Returns and variances with best play as the Wizard of Odds publishes them for these pay
    // tables (wizardofodds.com, video poker pay table pages); four decimals.
    QTest::newRow("jacks 9/6, 5 coins") << "jacks-9-6" << 5 << 99.5439 << 19.5147;
    QTest::newRow("jacks 9/6, 4 coins") << "jacks-9-6" << 4 << 98.3735 << -1.0;
    QTest::newRow("jacks 8/5") << "jacks-8-5" << 5 << 97.2984 << -1.0;
    QTest::newRow("deuces full pay") << "deuces-full-pay" << 5 << 100.7620 << -1.0;
    QTest::newRow("deuces not so ugly") << "deuces-nsu" << 5 << 99.7283 << 25.7803;
    QTest::newRow("double double bonus 9/6")
        << "double-double-bonus-9-6" << 5 << 98.9808 << 41.9850;
    // The suite's machines keep the returns their windows have always shown.
    QTest::newRow("suite jacks") << "suite-jacks" << 1 << 233.0549 << -1.0;
}

void TestPokerMachines::publishedFigures() {
    QFETCH(QString, id);
    QFETCH(int, coins);
    QFETCH(double, returnPercent);
    QFETCH(double, variance);
    const VideoPokerMachine* machine = findBuiltInMachine(id.toStdString());
    QVERIFY(machine);
    const MachineAnalysis analysis = analysePokerMachine(*machine, coins);
    QVERIFY(analysis.complete);
    QCOMPARE(std::round(analysis.returnRate * 100 * 1e4) / 1e4, returnPercent);
    if (variance >= 0)
        QCOMPARE(std::round(analysis.variance * 1e4) / 1e4, variance);
}

void TestPokerMachines::countsAreWholeAndAddUp() {
    // Every deal weighed so each hold's draws add up alike: the published total for 52 cards.
    const MachineAnalysis jacks = analysePokerMachine(*findBuiltInMachine("jacks-9-6"), 5);
    QCOMPARE(jacks.total, Q_INT64_C(19933230517200));
    QCOMPARE(std::accumulate(jacks.counts.begin(), jacks.counts.end(), std::int64_t{0}),
             jacks.total);
    QCOMPARE(jacks.counts.size(), std::size_t(10)); // nine lines and "nothing"
    // The royal with best play at five coins, 1 in 40,391 deals.
    QCOMPARE(qRound(1.0 / jacks.chance(0)), 40391);
    // The return is the counts weighed by the pays.
    double paid = 0;
    for (int line = 0; line < 9; ++line)
        paid += jacks.chance(line) * findBuiltInMachine("jacks-9-6")->pay(line, 5);
    QCOMPARE(paid / 5, jacks.returnRate);

    // One joker: 53 cards, the draws of a hold weighed over 48 cards.
    const MachineAnalysis joker = analysePokerMachine(*findBuiltInMachine("joker-kings"), 5);
    QCOMPARE(std::accumulate(joker.counts.begin(), joker.counts.end(), std::int64_t{0}),
             joker.total);
    QCOMPARE(joker.total % 2869685, 0); // C(53, 5) deals
}

void TestPokerMachines::badMachinesGiveNothing() {
    VideoPokerMachine machine = *findBuiltInMachine("jacks-9-6");
    QVERIFY(!analysePokerMachine(machine, 0).complete);
    QVERIFY(!analysePokerMachine(machine, 6).complete);
    QVERIFY(rankHolds(machine, Hand{1, 2, 3, 4, 4}, 5).empty());  // a card twice
    QVERIFY(rankHolds(machine, Hand{1, 2, 3, 4, 53}, 5).empty()); // no joker in this deck
    machine.pays[3][2] = -1;
    std::string why;
    QVERIFY(!validMachine(machine, &why));
    QVERIFY(why.find("full-house") != std::string::npos);
    QVERIFY(!analysePokerMachine(machine, 5).complete);
    machine = *findBuiltInMachine("jacks-9-6");
    machine.pays.pop_back();
    QVERIFY(!validMachine(machine));
    QVERIFY(rankHolds(machine, Hand{1, 2, 3, 4, 5}, 5).empty());

    // The ids are the ones outside tools call, each once.
    std::set<std::string> ids;
    for (const VideoPokerMachine& m : builtInMachines())
        QVERIFY(ids.insert(m.id).second);
    for (const char* id :
         {"suite-jacks", "suite-jokers", "suite-deuces", "jacks-9-6", "jacks-9-5", "jacks-8-6",
          "jacks-8-5", "jacks-7-5", "jacks-6-5", "bonus-8-5", "bonus-deluxe-9-6",
          "double-bonus-10-7", "double-bonus-9-7", "double-double-bonus-9-6",
          "double-double-bonus-10-6", "deuces-full-pay", "deuces-nsu", "joker-kings"})
        QVERIFY2(ids.count(id) == 1, id);
}

QTEST_APPLESS_MAIN(TestPokerMachines)
#include "tst_pokermachines.moc"
