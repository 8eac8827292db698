// Killing the program while it records rounds loses at most the round in flight: every round it
// had finished recording is in the file, which opens as before with its totals agreeing with its
// rounds.
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/historystore.h"
#include "platform/storage/roundhistory.h"
#include "platform/storage/sqlite.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

class TestHistoryKill : public QObject {
    Q_OBJECT
private slots:
    void killedWhileRecording() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        setInfoSink([](const std::string&) {});
        QRandomGenerator random(20261217);
        std::int64_t finished = 0; // rounds whose recording some child saw complete
        {
            // The file as an earlier run left it, so every kill lands on a history in use.
            HistoryStore first;
            QCOMPARE(first.open(path.toStdString()).how, HistoryStore::Opened::Fresh);
        }
        for (int run = 0; run < 40; ++run) {
            int report[2];
            QCOMPARE(::pipe(report), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(report[0]);
                // As the program records: its store, its session, the thread that copies the
                // log into the file. Each round's credits are its number over all the runs.
                if (!openHistory(path))
                    _exit(3);
                std::int64_t n = historyStore()->roundCount({});
                for (;; ++n) {
                    RoundRecord r;
                    r.game = AllGames[std::size_t(n % GameCount)];
                    r.stake = 1 + std::int32_t(n % 5);
                    r.returned = n % 3 == 0 ? 2 * r.stake : 0;
                    r.variant = r.stake;
                    r.table = "round " + std::to_string(n);
                    ledger().credits = std::int32_t(n);
                    recordRound(r);
                    if (::write(report[1], &n, sizeof n) != sizeof n)
                        _exit(4);
                }
            }
            ::close(report[1]);
            // Long enough for many runs to reach the log copy of the other thread, and be killed in
            // it.
            ::usleep(random.bounded(5000u, 250000u));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status),
                     qPrintable(QStringLiteral("the child ended with %1").arg(status)));
            std::int64_t n = 0;
            while (::read(report[0], &n, sizeof n) == sizeof n)
                finished = n + 1;
            ::close(report[0]);

            HistoryStore store;
            QCOMPARE(store.open(path.toStdString()).how, HistoryStore::Opened::Existing);
            // Every finished round, and perhaps the one in flight, in order and nothing else.
            const std::int64_t count = store.roundCount({});
            QVERIFY2(count == finished || count == finished + 1,
                     qPrintable(QStringLiteral("run %1: %2 rounds stored, %3 finished")
                                    .arg(run)
                                    .arg(count)
                                    .arg(finished)));
            const auto rows = store.rounds({}, 0, int(count) + 10);
            QCOMPARE(std::int64_t(rows.size()), count);
            for (std::size_t i = 0; i < rows.size(); ++i)
                QCOMPARE(std::int64_t(rows[i].round.creditsAfter), count - 1 - std::int64_t(i));
            const auto totals = store.figures(0);
            const auto counted = store.figuresFromRounds(0, 0);
            for (int g = 0; g < GameCount; ++g) {
                QCOMPARE(totals[g].rounds, counted[g].rounds);
                QCOMPARE(totals[g].staked, counted[g].staked);
                QCOMPARE(totals[g].returned, counted[g].returned);
                QCOMPARE(totals[g].longestLosingRun, counted[g].longestLosingRun);
            }
            store.close();
            sql::Database db;
            QCOMPARE(db.open(path.toStdString(), SQLITE_OPEN_READONLY), SQLITE_OK);
            sql::Statement check = db.prepare("PRAGMA integrity_check");
            QVERIFY(check.valid());
            QCOMPARE(check.step(), SQLITE_ROW);
            QCOMPARE(check.text(0), std::string("ok"));
            finished = count;
        }
        // The runs did record: far more rounds than runs.
        QVERIFY2(finished > 2000, qPrintable(QString::number(finished)));
        qInfo("%lld rounds recorded over the runs", static_cast<long long>(finished));
        setInfoSink({});
    }
};

QTEST_GUILESS_MAIN(TestHistoryKill)
#include "tst_roundhistorykill.moc"
