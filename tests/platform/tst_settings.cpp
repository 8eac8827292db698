// The suite's preferences and the coach's switch and record in them: remembered between runs,
// and a hostile file in their place read as nothing without hanging or crashing.
#include "common/privatesettings.h"
#include "core/coach.h"
#include "platform/coachoptions.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

using namespace velmora;

namespace {

QString settingsFile(const test::PrivateSettings& home) {
    return home.path() + QStringLiteral("/velmora-casino/settings.conf");
}

CoachVerdict verdict(double best, double played) {
    CoachVerdict v;
    v.best = best;
    v.played = played;
    v.mistake = played < best - CoachTolerance;
    return v;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Off by default; on is written at once and read back by the next run, with the all-runs
    // record; this run's record starts empty.
    void coachRemembered() {
        const test::PrivateSettings home;
        CoachOptions& coach = CoachOptions::instance();
        QVERIFY(!coach.enabled());
        QVERIFY(!coach.anyRecord());
        QVERIFY(coach.setEnabled(true));
        QVERIFY(QFile::exists(settingsFile(home)));
        coach.record(GameId::JokersWild, verdict(3.25, 2.0));
        coach.record(GameId::JokersWild, verdict(1.5, 1.5));
        coach.record(GameId::BlackJack, verdict(-0.5, -0.75));
        QVERIFY(saveSuiteSettings());

        resetSuiteSettingsForTest();
        coach.reloadForTest(); // the next run
        QVERIFY(coach.enabled());
        QCOMPARE(coach.runRecord(GameId::JokersWild).decisions, std::int64_t(0));
        const CoachRecord jokers = coach.allRunsRecord(GameId::JokersWild);
        QCOMPARE(jokers.decisions, std::int64_t(2));
        QCOMPARE(jokers.mistakes, std::int64_t(1));
        QCOMPARE(jokers.cost, 1.25);
        QCOMPARE(coach.allRunsRecord(GameId::BlackJack).cost, 0.25);
        QVERIFY(coach.anyRecord());
        QVERIFY(settingsProblem().isEmpty());
    }

    // What a hand-edited or damaged file holds is taken only where it makes sense.
    void oddValuesCountAsNone_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qint64>("decisions");
        QTest::addColumn<qint64>("mistakes");
        QTest::newRow("negative counts")
            << QByteArray("[coach]\nenabled=true\ngame2\\decisions=-5\ngame2\\mistakes=-1\n")
            << true << qint64(0) << qint64(0);
        QTest::newRow("more mistakes than decisions")
            << QByteArray("[coach]\ngame2\\decisions=3\ngame2\\mistakes=9\n") << false << qint64(3)
            << qint64(3);
        QTest::newRow("words") << QByteArray("[coach]\nenabled=maybe\ngame2\\decisions=lots\n")
                               << false << qint64(0) << qint64(0);
        QTest::newRow("binary garbage")
            << QByteArray("\x01\xff[[[\n=\n\x00\x02", 10) << false << qint64(0) << qint64(0);
        QTest::newRow("half written")
            << QByteArray("[coach]\nenabled=tr") << false << qint64(0) << qint64(0);
    }

    void oddValuesCountAsNone() {
        QFETCH(QByteArray, content);
        QFETCH(bool, enabled);
        QFETCH(qint64, decisions);
        QFETCH(qint64, mistakes);
        const test::PrivateSettings home;
        QVERIFY(QDir().mkpath(home.path() + "/velmora-casino"));
        QFile file(settingsFile(home));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        resetSuiteSettingsForTest();
        CoachOptions::instance().reloadForTest();
        const CoachRecord record = CoachOptions::instance().allRunsRecord(GameId::JacksOrBetter);
        QCOMPARE(CoachOptions::instance().enabled(), enabled);
        QCOMPARE(record.decisions, decisions);
        QCOMPARE(record.mistakes, mistakes);
    }

    // A FIFO would block the reader and a device or a huge file would never end: such a file is
    // not read, the defaults hold, the player is told which file, and saving reports failure
    // instead of touching it.
    void hostileFilesAreNotRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("huge") << QStringLiteral("huge");
    }

    void hostileFilesAreNotRead() {
        QFETCH(QString, kind);
        const test::PrivateSettings home;
        const QString path = settingsFile(home);
        QVERIFY(QDir().mkpath(home.path() + "/velmora-casino"));
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line = QByteArray("[coach]\nenabled=true\n") + QByteArray(4096, 'x');
            for (int i = 0; i < 600; ++i)
                file.write(line);
        }
        resetSuiteSettingsForTest();
        CoachOptions& coach = CoachOptions::instance();
        coach.reloadForTest();
        QVERIFY(!coach.enabled());
        QVERIFY2(settingsProblem().contains(QDir::toNativeSeparators(path)),
                 qPrintable(settingsProblem()));
        QVERIFY(!coach.setEnabled(true)); // not saved, and said so
        QVERIFY(coach.enabled());         // for this run it holds
        QFileInfo after(path);
        QCOMPARE(after.isDir(), kind == "folder");
        if (kind == "huge")
            QVERIFY(after.size() > (1 << 20)); // left as it was
    }

    // A link to a proper file is followed, and the file behind it is what is written.
    void linkedFileIsFollowed() {
        const test::PrivateSettings home;
        QVERIFY(QDir().mkpath(home.path() + "/velmora-casino"));
        const QString real = home.path() + "/real.conf";
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[coach]\nenabled=true\n");
        file.close();
        QVERIFY(QFile::link(real, settingsFile(home)));
        resetSuiteSettingsForTest();
        CoachOptions::instance().reloadForTest();
        QVERIFY(CoachOptions::instance().enabled());
        QVERIFY(CoachOptions::instance().setEnabled(false));
        QVERIFY(settingsProblem().isEmpty());
        QSettings check(real, QSettings::IniFormat);
        QCOMPARE(check.value("coach/enabled").toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
