// Killing the program while it saves never leaves a cut or empty "orv.cfg", and the next start
// clears what the killed saves left behind.
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

class TestSaveKill : public QObject {
    Q_OBJECT
private slots:
    void killedWhileSavingLeavesACompleteFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        setProgramDirOverride(dir.path().toStdString());
        setInfoSink([](const std::string&) {});
        InitLedger();
        ledger().credits = 0; // the same pattern as the child's first save
        QVERIFY(SaveConfig());

        QRandomGenerator random(20261216);
        const int rounds = 300;
        for (int round = 0; round < rounds; ++round) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Save over and over with changing values until killed.
                for (std::int32_t i = 0;; ++i) {
                    ledger().credits = i;
                    for (GameStats& s : ledger().gameStats)
                        s = {i, -i, i * 3};
                    SaveConfig();
                }
            }
            ::usleep(random.bounded(200u, 4000u));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));

            QFile file(dir.filePath("orv.cfg"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const QList<QByteArray> lines = bytes.split('\n');
            QCOMPARE(lines.size(), 25);
            QVERIFY(bytes.endsWith("\r\n"));
            // Whatever save won, the file is one whole save: every counter agrees with line 1.
            const QByteArray credits = lines[0].chopped(1);
            QCOMPARE(lines[3].chopped(1), credits);
            QCOMPARE(lines[22].chopped(1), credits == "0" ? QByteArray("0") : "-" + credits);
        }
        // Kills that landed part-way through a save may have left temporary files beside the
        // file; the next start clears exactly those, and nothing else.
        removeSaveLeftovers();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"orv.cfg"});
        // The last complete save reads back without a notice.
        QStringList notices;
        setInfoSink([&notices](const std::string& t) { notices << QString::fromStdString(t); });
        InitLedger();
        QVERIFY(notices.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSaveKill)
#include "tst_savekill.moc"
