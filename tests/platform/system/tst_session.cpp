// The end of a session from outside and the one-copy guard: signals reach the event loop, a
// second claim on a file is refused and wakes the first, a dead owner's lock is taken over.
#include "platform/system/quitsignals.h"
#include "platform/system/singleinstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void signalsArriveInTheEventLoop_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signalsArriveInTheEventLoop() {
        QFETCH(int, number);
        QuitSignals quit;
        QSignalSpy spy(&quit, &QuitSignals::quitRequested);
        QCOMPARE(::raise(number), 0); // would end the process if the handler were missing
        QVERIFY(spy.isEmpty());       // nothing runs inside the handler itself
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), number);
    }

    void secondClaimWakesTheFirst() {
        QTemporaryDir dir;
        const QString file = dir.filePath("orv.cfg");
        SingleInstance first(file);
        QCOMPARE(first.claim(), SingleInstance::Claim::Owner);
        QVERIFY(QFile::exists(file + ".lock"));
        QSignalSpy woken(&first, &SingleInstance::wakeRequested);

        SingleInstance second(file);
        QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyRunning);
        QVERIFY(second.wakeOwner(2000));
        QVERIFY(woken.wait(5000));

        // Another file is another player's: no lock shared, no wake crossing over.
        SingleInstance other(dir.filePath("other.cfg"));
        QCOMPARE(other.claim(), SingleInstance::Claim::Owner);
        QVERIFY(other.serverName() != first.serverName());
    }

    void nobodyToWakeIsReported() {
        QTemporaryDir dir;
        SingleInstance lonely(dir.filePath("orv.cfg"));
        QVERIFY(!lonely.wakeOwner(200));
    }

    void lockOfADeadOwnerIsTakenOver() {
        QTemporaryDir dir;
        const QString file = dir.filePath("orv.cfg");
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SingleInstance owner(file);
            _exit(owner.claim() == SingleInstance::Claim::Owner ? 0 : 1); // dies holding it
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(file + ".lock"));
        SingleInstance next(file);
        QCOMPARE(next.claim(), SingleInstance::Claim::Owner);
    }

    void unwritableFolderRunsUnguarded() {
        SingleInstance guard(QStringLiteral("/proc/no-such-folder/orv.cfg"));
        QCOMPARE(guard.claim(), SingleInstance::Claim::Unlocked);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
