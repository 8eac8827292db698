// The ledger's file: defaults, every rule of reading a line, partial reads, and the safe rewrite.
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

namespace {

// Must match the program's notice word for word, as the tests compare whole notice lists and not
// parts of a text.
const QString ReadError = QStringLiteral("Error reading config file. Using defaults");
const QString WriteError = QStringLiteral("Error writing config file. Credits and stats not saved");

// The 24 values of a well-formed file, as the ledger would store them.
QList<QByteArray> goodLines() {
    QList<QByteArray> lines = {"250", "Y", "500"};
    for (int i = 4; i <= 24; ++i)
        lines << QByteArray::number(i * 10);
    return lines;
}

// The last line gets an end too, so 24 lines joined with the default give 24 CR LF pairs. Rows
// that need an open last line chop the end off again.
QByteArray joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + end;
    return out;
}

// The ledger as a flat list in file order, to compare whole states at once.
QList<qint64> snapshot() {
    // The index in this list is the file's line number minus one. After credits, sound and
    // bankroll come three numbers a game, 3 + 7 * 3 = 24 in all. Sound becomes 1 or 0 so that one
    // list of numbers can hold the whole state.
    const PlayerLedger& l = ledger();
    QList<qint64> out = {l.credits, l.soundOn ? 1 : 0, l.bankroll};
    for (const GameStats& s : l.gameStats)
        out << s.played << s.netWon << s.bet;
    return out;
}

// Credits 100, sound on, bankroll 100, then 21 zero counters, in the same order as snapshot(). The
// values are written out here and not taken from a fresh PlayerLedger, so a changed default makes
// the tests fail.
QList<qint64> defaults() {
    QList<qint64> out = {100, 1, 100};
    for (int i = 0; i < 21; ++i)
        out << 0;
    return out;
}

} // namespace

// The tests share the one ledger() of the process, one folder and one list of notices. A typical
// test puts bytes in the config file, calls InitLedger(), perhaps changes the ledger and calls
// SaveConfig(), then compares the ledger, the file and the notices. What a test leaves in the
// folder beyond a plain orv.cfg it has to remove itself, because init() deletes just that file.
class TestLedger : public QObject {
    Q_OBJECT

private:
    // QTemporaryDir deletes the folder and its contents when the test object is destroyed.
    QTemporaryDir dir;
    QTemporaryDir home; // the user's configuration folder, never the real one
    // Filled by the sink set in initTestCase(), in the order the notices were raised. Comparing
    // the whole list also catches a notice that is shown twice.
    QStringList notices;

    QString cfg() const { return dir.filePath("orv.cfg"); }
    // A failing QVERIFY in here marks the test as failed but returns from this helper alone. The
    // file is flushed and closed when f goes out of scope, so the bytes are on disk before the
    // caller runs InitLedger().
    void writeCfg(const QByteArray& bytes) {
        QFile f(cfg());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A file that cannot be opened gives the same empty array as an empty file. The callers
    // compare with text that is not empty, so either case fails them.
    QByteArray readCfg() {
        QFile f(cfg());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Runs once, before the first test. The environment and the folder override have to be in
    // place before the first InitLedger(), or it would look for the file in the real user's
    // folders.
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        setProgramDirOverride(dir.path().toStdString());
        setInfoSink([this](const std::string& t) { notices << QString::fromStdString(t); });
    }
    // Qt Test calls this before each test function and again before each data row, so a row starts
    // without a file and without notices. The ledger is not reset here; InitLedger() or the test
    // has to do that.
    void init() {
        notices.clear();
        QFile::remove(cfg());
    }

    // The override was given without a final slash, and the ledger must hold it with one, since
    // file names are appended directly.
    void programDirEndsWithSlash() {
        InitLedger();
        QCOMPARE(QString::fromStdString(ledger().programDir), dir.path() + "/");
        QVERIFY(executableDir().back() == '/');
        // executableDir() is not affected by the override: the test binary itself must be found
        // there under its build name.
        QVERIFY(QFileInfo(QString::fromStdString(executableDir()) + "core_tst_ledger").exists());
    }

    void missingFileKeepsDefaultsSilently() {
        // A wrong value is planted first, so the comparison proves that InitLedger() resets the
        // ledger and does not merely leave it alone.
        ledger().credits = 5;
        InitLedger();
        QCOMPARE(snapshot(), defaults());
        // shufflePasses is not one of the 24 lines of the file, so snapshot() does not cover it.
        QCOMPARE(ledger().shufflePasses, 1);
        QVERIFY(notices.isEmpty());
    }

    // Each row: file bytes; expected ledger in file order (-1 in place of a value means "the
    // default"); whether the one read error is shown.
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addColumn<bool>("error");

        // The stored form of goodLines(), with "Y" as 1. The rows below derive their expected
        // lists from it.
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

        // Line numbers count from 1, as in the row names, hence the minus one. The text goes in
        // without an end, because joined() adds it.
        auto withLine = [](int number, const QByteArray& text) {
            auto lines = goodLines();
            lines[number - 1] = text;
            return joined(lines);
        };
        // For a line that is odd but valid: one value differs and the lines after it are still
        // read.
        auto allBut = [&all](int number, qint64 value) {
            auto out = all;
            out[number - 1] = value;
            return out;
        };
        // A bad line: the lines before it are kept, it and every later line keep the defaults.
        auto partial = [&all](int badLine) {
            // With badLine 5, indexes 0 to 3 come from the file (250, 1, 500, 40) and the other
            // twenty stay at zero. With badLine 1 nothing is copied and the result is plain
            // defaults().
            auto out = defaults();
            for (int i = 0; i < badLine - 1; ++i)
                out[i] = all[i];
            return out;
        };
        QTest::newRow("line 5 letters") << withLine(5, "abc") << partial(5) << true;
        QTest::newRow("leading blanks") << withLine(5, "   42") << allBut(5, 42) << false;
        // Blanks are skipped in front of a number but not behind it, so this is an error while the
        // row above is not.
        QTest::newRow("trailing blank") << withLine(5, "42 ") << partial(5) << true;
        QTest::newRow("plus sign") << withLine(6, "+7") << allBut(6, 7) << false;
        QTest::newRow("negative") << withLine(5, "-350") << allBut(5, -350) << false;
        // A dollar sign starts a hexadecimal number: $1F is 1 * 16 + 15 = 31. A sign goes before
        // the dollar, so -$FF in the next row is -255.
        QTest::newRow("hex") << withLine(1, "$1F") << allBut(1, 31) << false;
        QTest::newRow("hex upper and sign") << withLine(1, "-$FF") << allBut(1, -255) << false;
        QTest::newRow("bare dollar") << withLine(1, "$") << partial(1) << true;
        QTest::newRow("bare sign") << withLine(4, "-") << partial(4) << true;
        QTest::newRow("empty line") << withLine(7, "") << partial(7) << true;
        // The limits are those of a signed 32-bit integer. 2147483647 and -2147483648 are stored
        // as they are, and 2147483648, one past the top, makes the line bad instead of being cut
        // to the limit.
        QTest::newRow("largest") << withLine(1, "2147483647") << allBut(1, 2147483647) << false;
        QTest::newRow("smallest") << withLine(1, "-2147483648") << allBut(1, INT32_MIN) << false;
        QTest::newRow("overflow") << withLine(1, "2147483648") << partial(1) << true;
        // $80000000 is 2147483648, so it overflows like the decimal form. It must not wrap round
        // to the negative number with the same 32 bits.
        QTest::newRow("hex overflow") << withLine(3, "$80000000") << partial(3) << true;
        QTest::newRow("huge digits") << withLine(3, QByteArray(400, '9')) << partial(3) << true;
        QTest::newRow("tab is not a blank") << withLine(4, "\t4") << partial(4) << true;
        // The last line is bad here, so the 23 values before it are kept and the last bet alone
        // stays at its default.
        QTest::newRow("decimal point") << withLine(24, "1.5") << partial(24) << true;

        // The sound line cannot be bad. Exactly "Y" turns sound on and any other text turns it off
        // without a notice, even an empty line, which would be an error where a number is
        // expected.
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
        // The literal is split after \x7f because E is a hexadecimal digit and would become part
        // of the escape. The length of 10 is given because the text contains zero bytes, at which
        // a plain C string would end.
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
        // The state of the ledger from the row before does not matter, as InitLedger() puts the
        // defaults in before it reads the file.
        InitLedger();
        QCOMPARE(snapshot(), expected);
        QCOMPARE(notices, error ? QStringList{ReadError} : QStringList{});
    }

    // Lines are read whole however long they are; the reader keeps only a verdict per line.
    void longLinesAreReadWhole_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<qint64>("lastBet");
        QTest::addColumn<bool>("error");
        // Leading zeros do not count towards an overflow: more than a million of them followed by
        // 42 still read as 42.
        QByteArray zeros = QByteArray(1 << 20, '0') + "42\r\n";
        QTest::newRow("a megabyte of zeros, then 42")
            << zeros + joined(goodLines().mid(1)) << qint64(42) << qint64(240) << false;
        // Leading blanks push line 24's digits across the first 64 KiB of the file.
        const QByteArray head = joined(goodLines().mid(0, 23));
        // The padding brings the text to 65536 - 4 = 65532 bytes, so 1234 ends the first 64 KiB
        // and 56789 starts the next. A number restarted at that border would come out as 56789.
        const QByteArray across =
            head + QByteArray(64 * 1024 - 4 - head.size(), ' ') + "123456789\r\n";
        QTest::newRow("line 24 across the first 64 KiB")
            << across << qint64(250) << qint64(123456789) << false;
        // This line has no end, so the overflow has to be found from the digits alone. Credits
        // were read before it and stay 250; the last bet stays 0.
        QTest::newRow("a megabyte of sevens overflows")
            << joined(goodLines().mid(0, 23)) + QByteArray(1 << 20, '7') << qint64(250) << qint64(0)
            << true;
        QTest::newRow("a megabyte of blanks, then a letter")
            << QByteArray(1 << 20, ' ') + "x" << qint64(100) << qint64(0) << true;
    }
    void longLinesAreReadWhole() {
        QFETCH(QByteArray, file);
        QFETCH(qint64, credits);
        QFETCH(qint64, lastBet);
        QFETCH(bool, error);
        writeCfg(file);
        InitLedger();
        QCOMPARE(ledger().credits, credits);
        QCOMPARE(ledger().stats(GameId::ScratchCard).bet, lastBet);
        QCOMPARE(notices, error ? QStringList{ReadError} : QStringList{});
    }

    // The same texts fed a byte at a time, and split at every place around a CR LF: the result
    // may not depend on where the pieces of a read end.
    void readingInPieces_data() { reading_data(); }
    // Uses ConfigReader directly, without a file, so no notice is raised and finish() alone
    // reports the outcome: true where InitLedger() would stay silent. The rows and expected lists
    // are those of reading().
    void readingInPieces() {
        QFETCH(QByteArray, file);
        QFETCH(QList<qint64>, expected);
        QFETCH(bool, error);
        // The reader writes into the ledger it was given as lines come in, and a bad line leaves
        // the rest as it was. Each pass therefore has to start from a fresh ledger, or values from
        // the pass before would hide a mistake.
        ledger() = PlayerLedger{};
        ConfigReader bytewise(ledger());
        for (char c : file)
            bytewise.feed(&c, 1);
        QCOMPARE(bytewise.finish(), !error);
        QCOMPARE(snapshot(), expected);
        for (int cut = 0; cut <= file.size() && cut < 40; ++cut) {
            ledger() = PlayerLedger{};
            ConfigReader split(ledger());
            split.feed(file.constData(), cut);
            split.feed(file.constData() + cut, file.size() - cut);
            QCOMPARE(split.finish(), !error);
            QCOMPARE(snapshot(), expected);
        }
    }

    // Once line 24 is in, the reader asks for nothing more, so the rest is never read.
    void readerStopsAfterLine24() {
        ledger() = PlayerLedger{};
        ConfigReader reader(ledger());
        const QByteArray text = joined(goodLines());
        QVERIFY(reader.feed(text.constData(), text.size() - 2)); // line 24 still open
        QVERIFY(!reader.feed("\r\n", 2));
        // Feeding on after the reader has said no must change nothing: the outcome stays good and
        // the last bet stays 240.
        QVERIFY(!reader.feed("junk", 4));
        QVERIFY(reader.finish());
        QCOMPARE(ledger().stats(GameId::ScratchCard).bet, 240);
    }

    void unreadableFileIsReported() {
        // A folder of that name exists but cannot be read as a file, which is reported, unlike a
        // file that is missing.
        QVERIFY(QDir(dir.path()).mkdir("orv.cfg"));
        InitLedger();
        // Removed before the checks, since a failing check returns from the test at once and
        // init() cannot delete a folder.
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
        // Splitting at LF leaves the CR on each piece, so the comparisons below check both bytes
        // of the line end.
        QCOMPARE(lines.size(), 25); // 24 lines and the empty rest after the last LF
        QCOMPARE(lines[0], QByteArray("1234\r"));
        QCOMPARE(lines[1], QByteArray("N\r"));
        QCOMPARE(lines[7], QByteArray("-350\r"));
        QCOMPARE(lines[23], QByteArray("77\r"));
        // Round trip.
        const auto before = snapshot();
        // The saved file is the only source here, because InitLedger() resets the ledger first.
        InitLedger();
        QCOMPARE(snapshot(), before);
        QVERIFY(notices.isEmpty());
        // Nothing else may be left in the folder, such as a temporary file from the save.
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
        // The file starts with counters that are not zero, so the 21 zero lines at the end prove
        // that newGame() cleared them and that the save replaced the whole file.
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

    // Lines past 24 are ignored on reading and are gone after the next save. The first 24 come
    // back byte for byte.
    void thirtyLinesRewrittenAsTwentyFour() {
        auto lines = goodLines();
        for (int i = 0; i < 6; ++i)
            lines << "1";
        writeCfg(joined(lines));
        InitLedger();
        QVERIFY(SaveConfig());
        QCOMPARE(readCfg(), joined(goodLines()));
    }

    // The ledger is made to differ from the file, so the last comparison would show any part of
    // the new state that reached the disk.
    void refusedWriteKeepsOldFile() {
        writeCfg(joined(goodLines()));
        InitLedger();
        ledger().credits = 1;
        if (geteuid() == 0) {
            // Root writes anywhere, so the save runs in a child that has dropped to "nobody",
            // for whom the private temporary folder refuses every write.
            const pid_t child = fork();
            // The child has its own copy of the ledger and the notices, so nothing it does to them
            // reaches the parent. It answers through its exit code: 0 for a refused save with
            // exactly one write notice, 1 for a save that went through, 2 for other notices, 3 if
            // it could not change user.
            if (child == 0) {
                // The group has to be changed first: once the user is no longer root, setgid()
                // would be refused. _exit() leaves without running the exit handlers and output
                // buffers inherited from the parent.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                notices.clear();
                const bool saved = SaveConfig();
                _exit(saved ? 1 : notices == QStringList{WriteError} ? 0 : 2);
            }
            int status = -1;
            QCOMPARE(waitpid(child, &status, 0), child);
            // False if a signal ended the child; its exit code means something only after a normal
            // exit.
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        } else {
            // Read and execute without write: the old file can still be reached and read, but no
            // new file can be created beside it.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            const bool saved = SaveConfig();
            // The write permission comes back before the checks, because a failing check returns
            // at once and later tests need to write here.
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QVERIFY(!saved);
            QCOMPARE(notices, QStringList{WriteError});
        }
        QCOMPARE(readCfg(), joined(goodLines()));
    }

    void missingFolderIsReportedOnce() {
        // Without a user folder to fall back on, the file stays beside the program; a folder
        // that has gone is not made again.
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME"), homeVar = qgetenv("HOME");
        // With neither variable set, userConfigDir() is empty, so there is no second place to save
        // to.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("HOME");
        setProgramDirOverride(dir.filePath("no/such/folder").toStdString());
        InitLedger();
        const bool saved = SaveConfig();
        // The environment and the override are restored before the first check, so a failure here
        // does not upset the tests that follow.
        qputenv("XDG_CONFIG_HOME", xdg);
        qputenv("HOME", homeVar);
        setProgramDirOverride(dir.path().toStdString());
        QVERIFY(!saved);
        // Just the save complains. Loading from a folder that does not exist counts as a missing
        // file, which is silent.
        QCOMPARE(notices, QStringList{WriteError});
        QVERIFY(!QFileInfo::exists(dir.filePath("no")));
    }

    // A FIFO, a folder or a device in the file's place: reading never blocks, it is a read error,
    // and a save leaves the thing alone and says so.
    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a device") << "device";
    }
    // The three kinds fail in different ways if simply opened: a FIFO waits for a writer, a folder
    // cannot be read, and /dev/zero supplies bytes without end. All must give defaults and one
    // notice.
    void notARegularFile() {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(cfg());
        if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("orv.cfg"));
        else
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
        InitLedger();
        QCOMPARE(snapshot(), defaults());
        QCOMPARE(notices, QStringList{ReadError});
        // Cleared so that the next comparison sees the notice of the save alone.
        notices.clear();
        ledger().credits = 7;
        QVERIFY(!SaveConfig());
        QCOMPARE(notices, QStringList{WriteError});
        // lstat() looks at the link itself where stat() would follow it to the device. The type
        // has to be unchanged, so a save that replaced the entry with a regular file would show up
        // here.
        struct stat st {};
        QCOMPARE(::lstat(path.constData(), &st), 0);
        QCOMPARE(st.st_mode & S_IFMT, kind == "fifo"     ? mode_t(S_IFIFO)
                                      : kind == "folder" ? mode_t(S_IFDIR)
                                                         : mode_t(S_IFLNK));
        // QDir::System is needed to list a FIFO or a device. The entry has to be alone, with no
        // temporary file next to it.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"orv.cfg"});
        if (kind == "folder")
            QDir(dir.path()).rmdir("orv.cfg");
        else
            QFile::remove(cfg());
    }

    // A linked file is read through the link and replaced in its own folder; the link stays.
    void savesThroughSymbolicLinks_data() {
        QTest::addColumn<QString>("link");   // what orv.cfg points at, relative to the folder
        QTest::addColumn<QString>("target"); // the file that must end up written
        QTest::addColumn<bool>("existing");
        QTest::newRow("relative") << "elsewhere/mine.cfg"
                                  << "elsewhere/mine.cfg" << true;
        // Two steps: orv.cfg points at hop, and hop points at mine.cfg. The save has to follow
        // both and leave both links in place.
        QTest::newRow("chain of two") << "elsewhere/hop"
                                      << "elsewhere/mine.cfg" << true;
        // The target does not exist yet. Loading treats that as a missing file, and saving creates
        // the target.
        QTest::newRow("dangling") << "elsewhere/new.cfg"
                                  << "elsewhere/new.cfg" << false;
    }
    void savesThroughSymbolicLinks() {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, existing);
        QDir(dir.path()).mkdir("elsewhere");
        // The text of a relative link is resolved from the folder the link is in, so "mine.cfg"
        // means the one in elsewhere. The hop is made for each row, although one row alone uses
        // it.
        QVERIFY(QFile::link("mine.cfg", dir.filePath("elsewhere/hop")));
        if (existing) {
            QFile f(dir.filePath(target));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(joined(goodLines()));
        }
        QCOMPARE(::symlink(link.toUtf8().constData(), QFile::encodeName(cfg()).constData()), 0);
        InitLedger();
        // 250 proves that the file was read through the link; 100 is the default for the dangling
        // one.
        QCOMPARE(ledger().credits, existing ? 250 : 100);
        ledger().credits = 4321;
        QVERIFY(SaveConfig());
        // symLinkTarget() goes one step, so for the chain this must still be the hop and not the
        // final file.
        QCOMPARE(QFileInfo(cfg()).symLinkTarget(),
                 QFileInfo(dir.filePath(link)).absoluteFilePath());
        QFile written(dir.filePath(target));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("4321\r\n"));
        // Finds names with something after ".cfg.", as a temporary file of the save would have in
        // the target's folder.
        QCOMPARE(QDir(dir.filePath("elsewhere")).entryList({"*.cfg.*"}, QDir::Files),
                 QStringList{});
        QVERIFY(notices.isEmpty());
        QFile::remove(cfg());
        QDir(dir.filePath("elsewhere")).removeRecursively();
    }

    // The link points at itself, so it cannot be resolved. That is an error when loading, not a
    // missing file, and the save must not replace the link to get out of it.
    void linkLoopIsAFailedSave() {
        QCOMPARE(::symlink("orv.cfg", QFile::encodeName(cfg()).constData()), 0);
        InitLedger();
        QCOMPARE(notices, QStringList{ReadError});
        QVERIFY(!SaveConfig());
        // The list was not cleared in between, so it shows one notice from each call, in order.
        QCOMPARE(notices, (QStringList{ReadError, WriteError}));
        QVERIFY(QFileInfo(cfg()).isSymLink());
        QFile::remove(cfg());
    }

    // Beside the program while its folder is writable; otherwise the user's folder, taking over
    // a file left beside the program until the first save there.
    void locatingTheFile_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("noUserDir");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("save");
        QTest::newRow("writable, fresh") << true << false << false << false << ""
                                         << "prog";
        QTest::newRow("writable, file") << true << true << true << false << "prog"
                                        << "prog";
        QTest::newRow("read-only, fresh") << false << false << false << false << ""
                                          << "user";
        QTest::newRow("read-only, file left") << false << true << false << false << "prog"
                                              << "user";
        QTest::newRow("read-only, both") << false << true << true << false << "user"
                                         << "user";
        QTest::newRow("read-only, no user folder") << false << true << false << true << "prog"
                                                   << "prog";
    }
    // Whether the program's folder is writable is passed in as a flag, so no permissions are
    // changed and the rows behave the same for root. The files are empty, as it matters here just
    // whether they exist.
    void locatingTheFile() {
        QFETCH(bool, writable);
        QFETCH(bool, beside);
        QFETCH(bool, own);
        QFETCH(bool, noUserDir);
        QFETCH(QString, read);
        QFETCH(QString, save);
        QTemporaryDir root;
        QDir(root.path()).mkpath("prog");
        QDir(root.path()).mkpath("user");
        auto touch = [&](const QString& name) {
            QFile f(root.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        if (beside)
            touch("prog/orv.cfg");
        if (own)
            touch("user/orv.cfg");
        const ConfigLocation where =
            locateConfig(root.filePath("prog").toStdString(), writable,
                         noUserDir ? std::string() : root.filePath("user/").toStdString());
        // An empty name in the read column stands for an empty readPath: no file was found, so
        // there is nothing to read.
        auto path = [&](const QString& folder) {
            return folder.isEmpty() ? QString() : root.filePath(folder + "/orv.cfg");
        };
        QCOMPARE(QString::fromStdString(where.readPath), path(read));
        QCOMPARE(QString::fromStdString(where.savePath), path(save));
        // The flag tells where saves go and not where the file was read: with a file left beside a
        // read-only program, reading uses "prog" while the flag is true.
        QCOMPARE(where.userFolder, save == "user");
    }

    void userFolderFollowsXdg() {
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME"), homeVar = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", "/somewhere/config");
        QCOMPARE(userConfigDir(), std::string("/somewhere/config/velmora-casino/"));
        // A relative XDG_CONFIG_HOME is skipped, and the folder is built from HOME and .config
        // instead.
        qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
        qputenv("HOME", "/home/player");
        QCOMPARE(userConfigDir(), std::string("/home/player/.config/velmora-casino/"));
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("HOME");
        // An empty string means that there is no user folder, the form in which locatingTheFile()
        // passes it to locateConfig().
        QCOMPARE(userConfigDir(), std::string());
        qputenv("XDG_CONFIG_HOME", xdg);
        qputenv("HOME", homeVar);
    }

    // Only names of exactly the temporary pattern, and only plain files, are leftovers.
    void leftoversOfKilledSaves() {
        writeCfg(joined(goodLines()));
        const QStringList gone = {"orv.cfg.Ab12Cd", "orv.cfg.zzzzzz"};
        // Each name misses the pattern, "orv.cfg." and six letters or digits, in one way: four,
        // five or seven characters at the end, a hyphen among them, another file's name, or an X
        // where the second dot belongs.
        const QStringList kept = {"orv.cfg.lock",   "orv.cfg.Ab12C",    "orv.cfg.Ab12Cd7",
                                  "orv.cfg.Ab-2Cd", "other.cfg.Ab12Cd", "orv.cfgXAb12Cd"};
        for (const QString& name : gone + kept) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // This name and the link's on the next line do fit the pattern, so they are spared for
        // what they are and not for how they are called.
        QVERIFY(QDir(dir.path()).mkdir("orv.cfg.QQQQQQ"));
        QVERIFY(QFile::link("orv.cfg", dir.filePath("orv.cfg.LLLLLL")));
        InitLedger();
        QCOMPARE(removeSaveLeftovers(), 2);
        QStringList expected = kept + QStringList{"orv.cfg", "orv.cfg.QQQQQQ", "orv.cfg.LLLLLL"};
        // entryList() returns the names sorted, so the expected list has to be sorted as well.
        expected.sort();
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 expected);
        for (const QString& name : kept + QStringList{"orv.cfg.LLLLLL"})
            QFile::remove(dir.filePath(name));
        QDir(dir.path()).rmdir("orv.cfg.QQQQQQ");
    }

    void newGameResetsCountersOnly() {
        InitLedger();
        // Credits and bankroll differ, so it is visible that 5000 came from the bankroll and that
        // the old 37 was dropped.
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

    // The amount is 64 bits wide, so the sum can be formed before it is cut to the 32-bit range.
    void addCappedStaysInRange_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << 100 << qint64(-20) << 80;
        QTest::newRow("to the top") << INT32_MAX - 5 << qint64(5) << INT32_MAX;
        QTest::newRow("past the top") << INT32_MAX - 5 << qint64(100000) << INT32_MAX;
        QTest::newRow("past the bottom") << INT32_MIN + 1 << qint64(-10) << INT32_MIN;
        // The cast comes before the subtraction, which would overflow in 32 bits. The amount is
        // 2147483647 + 2147483648 = 4294967295; narrowed to 32 bits it would turn into -1, so a
        // result at the top proves that it was kept whole.
        QTest::newRow("difference of extremes") << 0 << qint64(INT32_MAX) - INT32_MIN << INT32_MAX;
    }
    void addCappedStaysInRange() {
        QFETCH(int, value);
        QFETCH(qint64, amount);
        QFETCH(int, expected);
        QCOMPARE(addCapped(value, amount), expected);
    }

    // Fixes the order of AllGames together with the names.
    void displayNames() {
        QStringList names;
        for (GameId g : AllGames)
            names << gameDisplayName(g);
        QCOMPARE(names, QStringList({"Keno", "BlackJack", "Jacks or Better", "Jokers Wild",
                                     "Deuces Wild", "Slots", "Scratch Card"}));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLedger)
#include "tst_ledger.moc"
