// The suite's preferences and the coach's switch and record in them: remembered between runs,
// a hostile file in their place read as nothing, no save ever held up by what lies at the file
// or its lock, and an absurd record taken as damaged.
#include "common/privatesettings.h"
#include "core/odds/coach.h"
#include "core/records/showinfo.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/preferencesfile.h"
#include "platform/widgets/layoutscale.h"
#include "shell/displaychoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <QTest>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace velmora;

namespace {

QString settingsFile(const test::PrivateSettings& home) {
    return home.path() + QStringLiteral("/velmora-casino/settings.conf");
}

// Ends the test run with a message when the call it guards has not returned after ten seconds:
// a save that blocks fails the run instead of holding it up for ever.
class Watchdog {
public:
    explicit Watchdog(const char* what)
        : thread_([this, what] {
              std::unique_lock lock(mutex_);
              if (!woken_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
                  std::fprintf(stderr, "FAIL! blocked for ten seconds: %s\n", what);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::thread thread_;
};

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A character device for a link to lead to: /dev/zero where the test cannot replace it, but
// for root, who could if a save went through the link, a zero device in the test's own folder.
QString zeroDevice(const QString& folder) {
    if (::geteuid() != 0)
        return QStringLiteral("/dev/zero");
    const QString node = folder + QStringLiteral("/zero");
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0
               ? node
               : QString();
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    std::vector<std::string> notices_;

private slots:
    void initTestCase() {
        setInfoSink([this](const std::string& text) { notices_.push_back(text); });
    }
    void init() { notices_.clear(); }

    // Off by default; on is written at once and read back by the next run, with the all-runs
    // record; this run's record starts empty.
    void coachRemembered() {
        const test::PrivateSettings home;
        CoachStore& coach = CoachStore::instance();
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
        CoachStore::instance().reloadForTest();
        const CoachRecord record = CoachStore::instance().allRunsRecord(GameId::JacksOrBetter);
        QCOMPARE(CoachStore::instance().enabled(), enabled);
        QCOMPARE(record.decisions, decisions);
        QCOMPARE(record.mistakes, mistakes);
        // The next save writes a proper file in its place.
        QVERIFY2(CoachStore::instance().setEnabled(!enabled), qPrintable(settingsProblem()));
        QSettings check(settingsFile(home), QSettings::IniFormat);
        QCOMPARE(check.status(), QSettings::NoError);
        QCOMPARE(check.value("coach/enabled").toBool(), !enabled);
    }

    // A FIFO would block the reader and a device or a huge file would never end: such a file is
    // not read, the defaults hold, the player is told which file, and saving reports failure
    // instead of touching it.
    void hostileFilesAreNotRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("huge") << QStringLiteral("huge");
        QTest::newRow("link to a device") << QStringLiteral("device");
        QTest::newRow("link loop") << QStringLiteral("loop");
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
        } else if (kind == "device") {
            const QString device = zeroDevice(home.path());
            if (device.isEmpty())
                QSKIP("no device to link to");
            QVERIFY(QFile::link(device, path));
        } else if (kind == "loop") {
            QVERIFY(QFile::link(path, path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line = QByteArray("[coach]\nenabled=true\n") + QByteArray(4096, 'x');
            for (int i = 0; i < 600; ++i)
                file.write(line);
        }
        const Watchdog watchdog("reading and saving past a hostile preferences file");
        resetSuiteSettingsForTest();
        CoachStore& coach = CoachStore::instance();
        coach.reloadForTest();
        QVERIFY(!coach.enabled());
        QVERIFY2(settingsProblem().contains(QDir::toNativeSeparators(path)),
                 qPrintable(settingsProblem()));
        QVERIFY(!coach.setEnabled(true)); // not saved, and said so
        QVERIFY(coach.enabled());         // for this run it holds
        QFileInfo after(path);
        QCOMPARE(after.isDir(), kind == "folder");
        QCOMPARE(after.isSymLink(), kind == "device" || kind == "loop");
        if (kind == "huge")
            QVERIFY(after.size() > (1 << 20)); // left as it was
    }

    // Whatever lies at the file or at the lock beside it once the suite runs (a folder, a FIFO,
    // a link to a device or to itself, a lock naming a live process), a save returns: the
    // switch, the size and the coach's record written through the event loop. A file that
    // cannot take them is reported (the record's saves once), the choices hold in memory and
    // the next save after the path is mended writes them all. The lock is never touched.
    void savesNeverBlock_data() {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<bool>("atLock");
        QTest::newRow("lock is a folder") << QStringLiteral("folder") << true;
        QTest::newRow("lock is a FIFO") << QStringLiteral("fifo") << true;
        QTest::newRow("lock of a live process") << QStringLiteral("lock") << true;
        QTest::newRow("file turned into a folder") << QStringLiteral("folder") << false;
        QTest::newRow("file turned into a FIFO") << QStringLiteral("fifo") << false;
        QTest::newRow("file turned into a device") << QStringLiteral("device") << false;
        QTest::newRow("file turned into a link loop") << QStringLiteral("loop") << false;
    }

    void savesNeverBlock() {
        QFETCH(QString, thing);
        QFETCH(bool, atLock);
        const test::PrivateSettings home;
        const QString file = settingsFile(home);
        const QString path = atLock ? file + QStringLiteral(".lock") : file;
        QVERIFY(QDir().mkpath(home.path() + "/velmora-casino"));
        writeFile(file, "[coach]\nenabled=false\n");
        resetSuiteSettingsForTest();
        CoachStore& coach = CoachStore::instance();
        coach.reloadForTest();
        loadPreferences(); // the size is saved from now on
        QVERIFY(settingsProblem().isEmpty());

        // A lock file as Qt writes one, fresh, naming process 1 on this machine.
        const QByteArray lock = "1\nvelmora-casino\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        if (!atLock)
            QVERIFY(QFile::remove(file));
        if (thing == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (thing == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (thing == "device") {
            const QString device = zeroDevice(home.path());
            if (device.isEmpty())
                QSKIP("no device to link to");
            QVERIFY(QFile::link(device, path));
        } else if (thing == "loop") {
            QVERIFY(QFile::link(path, path));
        } else {
            writeFile(path, lock);
        }

        bool saved = false;
        {
            const Watchdog watchdog("saving the preferences");
            saved = coach.setEnabled(true);
            QVERIFY(setSizeChoice(125));
            for (int i = 0; i < 3; ++i) {
                coach.record(GameId::JacksOrBetter, verdict(2.0, 1.5));
                QCoreApplication::processEvents();
            }
        }
        LayoutScale::setPlayerZoom(1);
        QCOMPARE(saved, atLock);
        QVERIFY(coach.enabled());
        QCOMPARE(suiteSettings().value("coach/enabled").toString(), QStringLiteral("true"));
        QCOMPARE(suiteSettings().value("display/sizePercent").toInt(), 125);
        const QFileInfo after(path);
        QCOMPARE(after.isDir(), thing == "folder");
        QCOMPARE(after.isSymLink(), thing == "device" || thing == "loop");
        if (thing == "lock")
            QCOMPARE(fileText(path), lock);
        if (atLock) {
            QCOMPARE(notices_, std::vector<std::string>());
        } else {
            // One notice for the size, one for the record however many decisions follow.
            QCOMPARE(notices_.size(), std::size_t(2));
            for (const std::string& notice : notices_)
                QVERIFY2(QString::fromStdString(notice).contains(QDir::toNativeSeparators(file)),
                         notice.c_str());
            QVERIFY(QFile::remove(path) || QDir().rmdir(path));
            QVERIFY(saveSuiteSettings());
        }
        QSettings check(file, QSettings::IniFormat);
        QCOMPARE(check.value("coach/enabled").toString(), QStringLiteral("true"));
        QCOMPARE(check.value("display/sizePercent").toInt(), 125);
        QCOMPARE(check.value("coach/game2/decisions").toLongLong(), qint64(3));
    }

    // The record's saves come from the event loop, all of one go at once, never from the
    // decision itself.
    void recordIsSavedSoon() {
        const test::PrivateSettings home;
        CoachStore& coach = CoachStore::instance();
        coach.record(GameId::BlackJack, verdict(0.5, 0.25));
        coach.record(GameId::BlackJack, verdict(0.5, 0.5));
        QVERIFY(!QFile::exists(settingsFile(home)));
        QCoreApplication::processEvents();
        QSettings check(settingsFile(home), QSettings::IniFormat);
        QCOMPARE(check.value("coach/game1/decisions").toLongLong(), qint64(2));
        QCOMPARE(check.value("coach/game1/cost").toDouble(), 0.25);
    }

    // The record is the seven games' of the statistics dialog: a verdict of Casino BlackJack,
    // whose coach lives in its rounds in the history, is not counted anywhere, nor written.
    void casinoVerdictNotCounted() {
        const test::PrivateSettings home;
        CoachStore& coach = CoachStore::instance();
        coach.reloadForTest();
        coach.record(GameId::CasinoBlackJack, verdict(0.5, 0.25));
        QCOMPARE(coach.runRecord(GameId::CasinoBlackJack).decisions, std::int64_t(0));
        QCOMPARE(coach.allRunsRecord(GameId::CasinoBlackJack).decisions, std::int64_t(0));
        for (const GameId game : AllGames)
            QCOMPARE(coach.runRecord(game).decisions, std::int64_t(0));
        QVERIFY(!coach.anyRecord());
        QCoreApplication::processEvents();
        QVERIFY(!QSettings(settingsFile(home), QSettings::IniFormat)
                     .contains(QStringLiteral("coach/game7/decisions")));
    }

    // A record no player could have made (more decisions than a lifetime holds, a cost that is
    // not a number or beyond every stake) is damaged: that game's record starts again from
    // nothing, the player is told once, and the next decision counts from there. At the largest
    // count kept the record stays there instead of overflowing.
    void absurdRecordsAreReset_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("decisions");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<qint64>("afterOne");
        QTest::newRow("largest 64-bit count")
            << QByteArray("[coach]\ngame2\\decisions=9223372036854775807\ngame2\\mistakes=1\n")
            << qint64(0) << true << qint64(1);
        QTest::newRow("past a lifetime") << QByteArray("[coach]\ngame2\\decisions=1000000000001\n")
                                         << qint64(0) << true << qint64(1);
        QTest::newRow("infinite cost")
            << QByteArray("[coach]\ngame2\\decisions=3\ngame2\\mistakes=1\ngame2\\cost=inf\n")
            << qint64(0) << true << qint64(1);
        QTest::newRow("cost not a number")
            << QByteArray("[coach]\ngame2\\decisions=3\ngame2\\mistakes=1\ngame2\\cost=nan\n")
            << qint64(0) << true << qint64(1);
        QTest::newRow("cost beyond every stake")
            << QByteArray("[coach]\ngame2\\decisions=3\ngame2\\mistakes=3\ngame2\\cost=1e300\n")
            << qint64(0) << true << qint64(1);
        QTest::newRow("the largest count kept")
            << QByteArray("[coach]\ngame2\\decisions=1000000000000\ngame2\\cost=2.5\n")
            << qint64(1000000000000) << false << qint64(1000000000000);
    }

    void absurdRecordsAreReset() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, decisions);
        QFETCH(bool, damaged);
        QFETCH(qint64, afterOne);
        const test::PrivateSettings home;
        QVERIFY(QDir().mkpath(home.path() + "/velmora-casino"));
        writeFile(settingsFile(home), content);
        resetSuiteSettingsForTest();
        CoachStore& coach = CoachStore::instance();
        coach.reloadForTest();
        QCoreApplication::processEvents();
        CoachRecord record = coach.allRunsRecord(GameId::JacksOrBetter);
        QCOMPARE(record.decisions, decisions);
        QVERIFY(std::isfinite(record.cost));
        QCOMPARE(notices_.size(), std::size_t(damaged ? 1 : 0));
        if (damaged) {
            QVERIFY2(QString::fromStdString(notices_.front()).contains("Jacks"),
                     notices_.front().c_str());
            QCOMPARE(record.mistakes, std::int64_t(0));
            QCOMPARE(record.cost, 0.0);
        }

        coach.record(GameId::JacksOrBetter, verdict(2.0, 1.5));
        record = coach.allRunsRecord(GameId::JacksOrBetter);
        QCOMPARE(record.decisions, afterOne);
        QCOMPARE(record.cost, damaged ? 0.5 : 2.5);
        QVERIFY(saveSuiteSettings());
        QSettings check(settingsFile(home), QSettings::IniFormat);
        QCOMPARE(check.value("coach/game2/decisions").toLongLong(), afterOne);

        // The next run finds nothing more to tell.
        notices_.clear();
        resetSuiteSettingsForTest();
        coach.reloadForTest();
        QCoreApplication::processEvents();
        QVERIFY(notices_.empty());
        QCOMPARE(coach.allRunsRecord(GameId::JacksOrBetter).decisions, afterOne);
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
        CoachStore::instance().reloadForTest();
        QVERIFY(CoachStore::instance().enabled());
        QVERIFY(CoachStore::instance().setEnabled(false));
        QVERIFY(settingsProblem().isEmpty());
        QSettings check(real, QSettings::IniFormat);
        QCOMPARE(check.value("coach/enabled").toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_preferencesfile.moc"
