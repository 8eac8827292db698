// The process-wide history: where it lives, when it opens, how a round is stamped, and the one
// message for a damaged file, a later version's file, a folder that cannot be made or a full disk.
#include "core/ledger.h"
#include "core/showinfo.h"
#include "platform/history.h"
#include "platform/historysql.h"
#include "platform/historystore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

using namespace velmora;

namespace {

RoundRecord slotsRound(std::int32_t bet, std::int32_t won) {
    SlotState state;
    state.currentBet = bet;
    return slotsRecord(state, won);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList told_;
    QString path() const { return defaultHistoryPath(); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora Casino"));
        setInfoSink([this](const std::string& text) { told_ << QString::fromStdString(text); });
    }
    void cleanupTestCase() { setInfoSink({}); }

    void cleanup() {
        closeHistory();
        QDir(dir_.filePath(QStringLiteral("Velmora Casino"))).removeRecursively();
        told_.clear();
    }

    void opensInTheUsersDataFolder() {
        QCOMPARE(path(), dir_.filePath(QStringLiteral("Velmora Casino/history.sqlite")));
        QVERIFY(openHistory());
        QVERIFY(QFileInfo(path()).isFile());
        QSignalSpy changed(historyNotifier(), &HistoryNotifier::changed);
        ledger().credits = 77;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        recordRound(slotsRound(2, 6));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        const auto rows = historyStore()->rounds({}, 0, 5);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].round.creditsAfter, 77);
        QVERIFY(rows[0].round.at >= before && rows[0].round.at <= after);
        QCOMPARE(rows[0].session, historyStore()->session());
        QCOMPARE(changed.count(), 1);
        // A second run is a second session of the same history.
        const std::int64_t first = historyStore()->session();
        closeHistory();
        recordRound(slotsRound(1, 0)); // nothing is open: nothing happens
        QVERIFY(openHistory());
        QVERIFY(historyStore()->session() > first);
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(1));
        QTest::qWait(20);
        QVERIFY2(told_.isEmpty(), qPrintable(told_.join('\n')));
    }

    // The program's way: nothing at start, the history at the first need, and once only.
    void opensOnFirstNeed() {
        historyNeeded(); // nobody asked: nothing opens
        QVERIFY(!historyStore());
        openHistoryOnFirstNeed();
        QVERIFY(!historyStore());
        QVERIFY(!QFileInfo::exists(path()));
        historyNeeded();
        QVERIFY(historyStore() && historyStore()->writable());
        const std::int64_t session = historyStore()->session();
        historyNeeded();
        QCOMPARE(historyStore()->session(), session);
    }

    // A damaged file, however found, is told about once and the game goes on recording.
    void damagedFileToldOnce() {
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        QVERIFY(openHistory());
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(path()) && told_[0].contains(QStringLiteral(".damaged-")),
                 qPrintable(told_[0]));
        const QStringList aside = QDir(QFileInfo(path()).absolutePath())
                                      .entryList({QStringLiteral("history.sqlite.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(told_[0].contains(aside[0]));
        recordRound(slotsRound(1, 0));
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(1));
        closeHistory();
        QVERIFY(openHistory());
        QTest::qWait(20);
        QCOMPARE(told_.size(), 1);
    }

    // A later version's history is neither moved nor written, and is told about once.
    void laterVersionLeftAlone() {
        {
            HistoryStore store;
            QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
            QCOMPARE(store.open(path().toStdString()).how, HistoryStore::Opened::Fresh);
        }
        {
            sql::Database db;
            QCOMPARE(db.open(path().toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
            QCOMPARE(db.exec("PRAGMA user_version = 7"), SQLITE_OK);
        }
        const QByteArray before = fileBytes(path());
        QVERIFY(!openHistory());
        for (int i = 0; i < 5; ++i)
            recordRound(slotsRound(1, 0));
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(path()) && told_[0].contains(QStringLiteral("later version")),
                 qPrintable(told_[0]));
        QCOMPARE(fileBytes(path()), before);
        QVERIFY(!historyStore());
    }

    // Where no folder can be made the game goes on, told once.
    void folderCannotBeMade() {
        const QString blocker = dir_.filePath(QStringLiteral("a file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString wanted = blocker + QStringLiteral("/history.sqlite");
        QVERIFY(!openHistory(wanted));
        for (int i = 0; i < 20; ++i)
            recordRound(slotsRound(1, 0));
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(wanted), qPrintable(told_[0]));
        QTest::qWait(20);
        QCOMPARE(told_.size(), 1);
        QVERIFY(!historyStore());
        QFile::remove(blocker);
    }

    // A disk that fills up: one message, play goes on, and what was recorded stays whole.
    void fullDiskToldOnce() {
        QVERIFY(openHistory());
        for (int i = 0; i < 50; ++i) {
            ledger().credits = i;
            recordRound(slotsRound(1, 0));
        }
        // The files may grow no further than they are now, as on a full disk.
        const auto walSize = QFileInfo(path() + QStringLiteral("-wal")).size();
        const auto dbSize = QFileInfo(path()).size();
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = old;
        full.rlim_cur = rlim_t(std::max(walSize, dbSize));
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        for (int i = 50; i < 3000; ++i) {
            ledger().credits = i;
            recordRound(slotsRound(1, 0));
        }
        QTRY_COMPARE(told_.size(), 1);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old), 0);
        std::signal(SIGXFSZ, previous);
        QVERIFY2(told_[0].contains(path()) && told_[0].contains(QStringLiteral("Play goes on")),
                 qPrintable(told_[0]));
        closeHistory();
        HistoryStore store;
        QCOMPARE(store.open(path().toStdString()).how, HistoryStore::Opened::Existing);
        const auto rows = store.rounds({}, 0, 5000);
        QVERIFY(rows.size() >= 50 && rows.size() < 3000);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(rows[rows.size() - 1 - std::size_t(i)].round.creditsAfter, i);
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
