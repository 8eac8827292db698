// The player's file saved as rounds end: soon after a change, once for a burst, never a stale
// text after the close's own save, and a failure told once while the old file stays whole.
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/ledgersave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

class TestLedgerSave : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QStringList told_;

    QString cfg() const { return dir_.filePath(QStringLiteral("orv.cfg")); }

    QByteArray fileText() const {
        QFile file(cfg());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        setProgramDirOverride(dir_.path().toStdString());
        setInfoSink([this](const std::string& text) { told_ << QString::fromStdString(text); });
    }

    void cleanupTestCase() {
        stopLedgerSaves();
        setInfoSink({});
    }

    void init() {
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
        InitLedger();
        told_.clear();
        startLedgerSaves();
    }

    void cleanup() { stopLedgerSaves(); }

    // A settled round reaches the file while the suite runs, with no close: a kill after it
    // loses nothing. A burst of rounds is one save holding the last of them.
    void roundsAreSavedSoonOnceABurst() {
        const int before = ledgerSaveCounts().written;
        for (int round = 1; round <= 50; ++round) {
            ledger().credits = 100 + round;
            ledger().stats(GameId::Slots).played = round;
            ledgerChanged();
        }
        QTRY_COMPARE(ledgerSaveCounts().written, before + 1);
        QCOMPARE(fileText(), QByteArray::fromStdString(configText()));
        QCOMPARE(fileText().split('\n').value(0), QByteArray("150\r"));
        QVERIFY(told_.isEmpty());
    }

    // The text the saves are given (the main window's, with the visit in progress) is what
    // is written, not the bare ledger.
    void theGivenTextIsWritten() {
        PlayerLedger shown = ledger();
        startLedgerSaves([&shown] { return configText(shown); });
        shown.stats(GameId::Keno).netWon = 77;
        ledger().credits = 5; // the bare ledger differs; the given text is what counts
        ledgerChanged();
        QTRY_COMPARE(fileText(), QByteArray::fromStdString(configText(shown)));
        stopLedgerSaves(); // before `shown` goes
    }

    // A file that cannot be written (a folder stands in its place) is told once however many
    // saves fail, and what stood there is left alone.
    void aFailureIsToldOnce() {
        QVERIFY(QDir().mkpath(cfg()));
        const int failedBefore = ledgerSaveCounts().failed;
        ledger().credits = 1;
        ledgerChanged();
        QTRY_COMPARE(ledgerSaveCounts().failed, failedBefore + 1);
        ledger().credits = 2;
        ledgerChanged();
        QTRY_COMPARE(ledgerSaveCounts().failed, failedBefore + 2);
        QCoreApplication::processEvents();
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first(),
                 QStringLiteral("Error writing config file. Credits and stats not saved"));
        QVERIFY(QFileInfo(cfg()).isDir());
    }

    // Stopped, a save waiting for its time is dropped: the close's own save is the file's last
    // word, whatever the saves of the session still had in hand.
    void stoppingDropsWhatWaits() {
        ledger().credits = 999;
        ledgerChanged();
        stopLedgerSaves();
        ledger().credits = 321;
        QVERIFY(SaveConfig());
        const int before = ledgerSaveCounts().written;
        QTest::qWait(LedgerSaveDelayMs + 200); // past the time the dropped save would have run
        QCOMPARE(ledgerSaveCounts().written, before);
        QCOMPARE(fileText().split('\n').value(0), QByteArray("321\r"));
    }
};

QTEST_GUILESS_MAIN(TestLedgerSave)
#include "tst_ledgersave.moc"
