// The ledger's file: defaults, every rule of reading a line, partial reads, and the safe rewrite.
#include "core/ledger.h"
#include "core/showinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

namespace {

const QString ReadError = QStringLiteral("Error reading config file. Using defaults");
const QString WriteError = QStringLiteral("Error writing config file. Credits and stats not saved");

// The 24 values of a well-formed file, as the ledger would store them.
QList<QByteArray> goodLines() {
    QList<QByteArray> lines = {"250", "Y", "500"};
    for (int i = 4; i <= 24; ++i)
        lines << QByteArray::number(i * 10);
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + end;
    return out;
}

// The ledger as a flat list in file order, to compare whole states at once.
QList<qint64> snapshot() {
    const PlayerLedger& l = ledger();
    QList<qint64> out = {l.credits, l.soundOn ? 1 : 0, l.bankroll};
    for (const GameStats& s : l.gameStats)
        out << s.played << s.netWon << s.bet;
    return out;
}

QList<qint64> defaults() {
    QList<qint64> out = {100, 1, 100};
    for (int i = 0; i < 21; ++i)
        out << 0;
    return out;
}

} // namespace

class TestLedger : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QStringList notices;

    QString cfg() const { return dir.filePath("orv.cfg"); }
    void writeCfg(const QByteArray& bytes) {
        QFile f(cfg());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readCfg() {
        QFile f(cfg());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        setProgramDirOverride(dir.path().toStdString());
        setInfoSink([this](const std::string& t) { notices << QString::fromStdString(t); });
    }
    void init() {
        notices.clear();
        QFile::remove(cfg());
    }

    void programDirEndsWithSlash() {
        InitLedger();
        QCOMPARE(QString::fromStdString(ledger().programDir), dir.path() + "/");
        QVERIFY(executableDir().back() == '/');
        QVERIFY(QFileInfo(QString::fromStdString(executableDir()) + "core_tst_ledger").exists());
    }

    void missingFileKeepsDefaultsSilently() {
        ledger().credits = 5;
        InitLedger();
        QCOMPARE(snapshot(), defaults());
        QCOMPARE(ledger().shufflePasses, 1);
        QVERIFY(notices.isEmpty());
    }

    // Each row: file bytes; expected ledger in file order (-1 in place of a value means "the
    // default"); whether the one read error is shown.
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addColumn<bool>("error");

        QList<qint64> all = {250, 1, 500};
        for (int i = 4; i <= 24; ++i)
            all << i * 10;

        QTest::newRow("well formed") << joined(goodLines()) << all << false;
        QTest::newRow("lone LF") << joined(goodLines(), "\n") << all << false;
        QTest::newRow("lone CR") << joined(goodLines(), "\r") << all << false;
        QByteArray noFinalEnd = joined(goodLines());
        noFinalEnd.chop(2);
        QTest::newRow("last line without end") << noFinalEnd << all << false;
        QByteArray mixed;
        const auto g = goodLines();
        for (int i = 0; i < g.size(); ++i)
            mixed += g[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
        QTest::newRow("mixed endings") << mixed << all << false;

        auto withLine = [](int number, const QByteArray& text) {
            auto lines = goodLines();
            lines[number - 1] = text;
            return joined(lines);
        };
        auto allBut = [&all](int number, qint64 value) {
            auto out = all;
            out[number - 1] = value;
            return out;
        };
        // A bad line: the lines before it are kept, it and every later line keep the defaults.
        auto partial = [&all](int badLine) {
            auto out = defaults();
            for (int i = 0; i < badLine - 1; ++i)
                out[i] = all[i];
            return out;
        };
        QTest::newRow("line 5 letters") << withLine(5, "abc") << partial(5) << true;
        QTest::newRow("leading blanks") << withLine(5, "   42") << allBut(5, 42) << false;
        QTest::newRow("trailing blank") << withLine(5, "42 ") << partial(5) << true;
        QTest::newRow("plus sign") << withLine(6, "+7") << allBut(6, 7) << false;
        QTest::newRow("negative") << withLine(5, "-350") << allBut(5, -350) << false;
        QTest::newRow("hex") << withLine(1, "$1F") << allBut(1, 31) << false;
        QTest::newRow("hex upper and sign") << withLine(1, "-$FF") << allBut(1, -255) << false;
        QTest::newRow("bare dollar") << withLine(1, "$") << partial(1) << true;
        QTest::newRow("bare sign") << withLine(4, "-") << partial(4) << true;
        QTest::newRow("empty line") << withLine(7, "") << partial(7) << true;
        QTest::newRow("largest") << withLine(1, "2147483647") << allBut(1, 2147483647) << false;
        QTest::newRow("smallest") << withLine(1, "-2147483648") << allBut(1, INT32_MIN) << false;
        QTest::newRow("overflow") << withLine(1, "2147483648") << partial(1) << true;
        QTest::newRow("hex overflow") << withLine(3, "$80000000") << partial(3) << true;
        QTest::newRow("huge digits") << withLine(3, QByteArray(400, '9')) << partial(3) << true;
        QTest::newRow("tab is not a blank") << withLine(4, "\t4") << partial(4) << true;
        QTest::newRow("decimal point") << withLine(24, "1.5") << partial(24) << true;

        QTest::newRow("sound lower y") << withLine(2, "y") << allBut(2, 0) << false;
        QTest::newRow("sound Yes") << withLine(2, "Yes") << allBut(2, 0) << false;
        QTest::newRow("sound blank Y") << withLine(2, " Y") << allBut(2, 0) << false;
        QTest::newRow("sound N") << withLine(2, "N") << allBut(2, 0) << false;
        QTest::newRow("sound empty") << withLine(2, "") << allBut(2, 0) << false;

        QTest::newRow("three lines")
            << QByteArray("7\r\nN\r\n9\r\n") << QList<qint64>{7, 0, 9} + defaults().mid(3) << true;
        QTest::newRow("empty file") << QByteArray() << defaults() << true;
        QTest::newRow("23 lines") << joined(goodLines().mid(0, 23)) << partial(24) << true;
        auto thirty = goodLines();
        for (int i = 0; i < 6; ++i)
            thirty << "garbage";
        QTest::newRow("30 lines") << joined(thirty) << all << false;
        QByteArray nul = joined(goodLines().mid(0, 10));
        nul += '\0';
        nul += joined(goodLines().mid(10));
        QTest::newRow("NUL ends the text") << nul << partial(11) << true;
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10)
                                << defaults() << true;
    }

    void reading() {
        QFETCH(QByteArray, file);
        QFETCH(QList<qint64>, expected);
        QFETCH(bool, error);
        writeCfg(file);
        InitLedger();
        QCOMPARE(snapshot(), expected);
        QCOMPARE(notices, error ? QStringList{ReadError} : QStringList{});
    }

    void hugeFileIsNotReadWhole() {
        // A valid start followed by a gigantic line 24: only the first part is looked at, the
        // cut line is a bad line and the 23 before it stand.
        QByteArray bytes = joined(goodLines().mid(0, 23));
        bytes += QByteArray(1 << 20, '7');
        writeCfg(bytes);
        InitLedger();
        QCOMPARE(ledger().stats(GameId::ScratchCard).netWon, 230);
        QCOMPARE(ledger().stats(GameId::ScratchCard).bet, 0);
        QCOMPARE(notices, QStringList{ReadError});
    }

    void unreadableFileIsReported() {
        QVERIFY(QDir(dir.path()).mkdir("orv.cfg"));
        InitLedger();
        QDir(dir.path()).rmdir("orv.cfg");
        QCOMPARE(snapshot(), defaults());
        QCOMPARE(notices, QStringList{ReadError});
    }

    void writesTwentyFourCrLfLines() {
        InitLedger();
        ledger().credits = 1234;
        ledger().stats(GameId::BlackJack).netWon = -350;
        ledger().stats(GameId::ScratchCard).bet = 77;
        ledger().soundOn = false;
        QVERIFY(SaveConfig());
        const QByteArray bytes = readCfg();
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 25); // 24 lines and the empty rest after the last LF
        QCOMPARE(lines[0], QByteArray("1234\r"));
        QCOMPARE(lines[1], QByteArray("N\r"));
        QCOMPARE(lines[7], QByteArray("-350\r"));
        QCOMPARE(lines[23], QByteArray("77\r"));
        // Round trip.
        const auto before = snapshot();
        InitLedger();
        QCOMPARE(snapshot(), before);
        QVERIFY(notices.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"orv.cfg"});
    }

    void saveAfterNew_data() {
        QTest::addColumn<int>("bankroll");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("1000, sound on") << 1000 << true << QByteArray("1000\r\nY\r\n1000\r\n");
        QTest::newRow("500, sound off") << 500 << false << QByteArray("500\r\nN\r\n500\r\n");
    }
    void saveAfterNew() {
        QFETCH(int, bankroll);
        QFETCH(bool, sound);
        QFETCH(QByteArray, head);
        writeCfg(joined(goodLines()));
        InitLedger();
        ledger().bankroll = bankroll;
        ledger().soundOn = sound;
        newGame();
        QVERIFY(SaveConfig());
        QByteArray zeros;
        for (int i = 0; i < 21; ++i)
            zeros += "0\r\n";
        QCOMPARE(readCfg(), head + zeros);
    }

    void thirtyLinesRewrittenAsTwentyFour() {
        auto lines = goodLines();
        for (int i = 0; i < 6; ++i)
            lines << "1";
        writeCfg(joined(lines));
        InitLedger();
        QVERIFY(SaveConfig());
        QCOMPARE(readCfg(), joined(goodLines()));
    }

    void refusedWriteKeepsOldFile() {
        writeCfg(joined(goodLines()));
        InitLedger();
        ledger().credits = 1;
        if (geteuid() == 0) {
            // Root writes anywhere, so the save runs in a child that has dropped to "nobody",
            // for whom the private temporary folder refuses every write.
            const pid_t child = fork();
            if (child == 0) {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                notices.clear();
                const bool saved = SaveConfig();
                _exit(saved ? 1 : notices == QStringList{WriteError} ? 0 : 2);
            }
            int status = -1;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        } else {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            const bool saved = SaveConfig();
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QVERIFY(!saved);
            QCOMPARE(notices, QStringList{WriteError});
        }
        QCOMPARE(readCfg(), joined(goodLines()));
    }

    void missingFolderIsReportedOnce() {
        InitLedger();
        ledger().programDir = dir.filePath("no/such/folder/").toStdString();
        QVERIFY(!SaveConfig());
        QCOMPARE(notices, QStringList{WriteError});
    }

    void newGameResetsCountersOnly() {
        InitLedger();
        ledger().credits = 37;
        ledger().bankroll = 5000;
        ledger().soundOn = false;
        for (GameStats& s : ledger().gameStats)
            s = {3, -4, 5};
        newGame();
        QCOMPARE(ledger().credits, 5000);
        QCOMPARE(ledger().bankroll, 5000);
        QCOMPARE(ledger().soundOn, false);
        for (const GameStats& s : ledger().gameStats)
            QCOMPARE(QList<int>({s.played, s.netWon, s.bet}), QList<int>({0, 0, 0}));
    }

    void addCappedStaysInRange_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << 100 << qint64(-20) << 80;
        QTest::newRow("to the top") << INT32_MAX - 5 << qint64(5) << INT32_MAX;
        QTest::newRow("past the top") << INT32_MAX - 5 << qint64(100000) << INT32_MAX;
        QTest::newRow("past the bottom") << INT32_MIN + 1 << qint64(-10) << INT32_MIN;
        QTest::newRow("difference of extremes") << 0 << qint64(INT32_MAX) - INT32_MIN << INT32_MAX;
    }
    void addCappedStaysInRange() {
        QFETCH(int, value);
        QFETCH(qint64, amount);
        QFETCH(int, expected);
        QCOMPARE(addCapped(value, amount), expected);
    }

    void displayNames() {
        QStringList names;
        for (GameId g : AllGames)
            names << gameDisplayName(g);
        QCOMPARE(names, QStringList({"Keno", "BlackJack", "Jacks or Better", "Jokers Wild",
                                     "Deuces Wild", "Slots", "Scratch Card"}));
    }
};

QTEST_GUILESS_MAIN(TestLedger)
#include "tst_ledger.moc"
