// Pay table files: every built-in machine written and read back, the exact layout a player
// edits, each kind of bad text with its message, and bad files (missing, a folder, a FIFO, too
// big) refused at once with the path first.
#include "core/odds/paytablefile.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

using namespace velmora;

namespace {

// The lookup is dereferenced without a check, so the tests built on this text rely on "jacks-9-6"
// being a built-in id.
std::string jacksText() {
    return payTableJson(*findBuiltInMachine("jacks-9-6"));
}

// The Jacks or Better 9/6 file with one piece of its text replaced.
QByteArray jacksWith(const std::string& from, const std::string& to) {
    // Replaces the first match only, so the caller has to choose a piece that is unique or comes
    // first. "\"jacks-or-better\"," with its comma hits the family's value; the pay line of the
    // same name is followed by a colon.
    std::string text = jacksText();
    const std::size_t at = text.find(from);
    // Stops the run if the piece is not there. Otherwise the text would stay unchanged and a row
    // could test the good file without anyone noticing.
    if (at == std::string::npos)
        qFatal("the fixture has no \"%s\"", from.c_str());
    text.replace(at, from.size(), to);
    return QByteArray::fromStdString(text);
}

// Repeats a whole string, which is needed for "é": it takes two bytes in UTF-8, so the
// count-and-char constructor of std::string cannot build it.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Swaps the whole array of the flush line, brackets included, so a row can also put a single
// number or a deep nest there.
QByteArray withFlush(const std::string& pays) {
    return jacksWith("\"flush\": [6, 12, 18, 24, 30]", "\"flush\": " + pays);
}

PayTableRead parse(const QByteArray& text) {
    // The length is passed on, so the text does not have to end in a zero byte. "mine" is the id
    // the machine must get and "My table" the name used when the text has none.
    return parsePayTable(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                         "mine", "My table");
}

// A short write counts as a failure. The file is closed on return, so the reader under test sees
// all of it.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Jacks or Better 9/6 as a table file.
const char* const JacksLayout = R"({
  "family": "jacks-or-better",
  "name": "Jacks or Better 9/6",
  "pays": {
    "royal-flush": [250, 500, 750, 1000, 4000],
    "straight-flush": [50, 100, 150, 200, 250],
    "four-of-a-kind": [25, 50, 75, 100, 125],
    "full-house": [9, 18, 27, 36, 45],
    "flush": [6, 12, 18, 24, 30],
    "straight": [4, 8, 12, 16, 20],
    "three-of-a-kind": [3, 6, 9, 12, 15],
    "two-pair": [2, 4, 6, 8, 10],
    "jacks-or-better": [1, 2, 3, 4, 5]
  }
}
)";

// What badFile() puts at the path before it reads; for Missing that is nothing.
enum class FileCase { Missing, Folder, Fifo, TooBig, Bad };

} // namespace

// Lets the enum be used as a test data column. The macro specializes a Qt template, so it has to
// stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(FileCase)

class TestPayTableFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data() {
        QTest::addColumn<QString>("id");
        // One row per machine, named by its id, so a machine added to the built-in list is tested
        // without a change here.
        for (const VideoPokerMachine& machine : builtInMachines())
            QTest::newRow(machine.id.c_str()) << QString::fromStdString(machine.id);
    }
    void roundTrip() {
        QFETCH(QString, id);
        const VideoPokerMachine& machine = *findBuiltInMachine(id.toStdString());
        // The id is passed in because parsing does not take it from the text. The third argument
        // differs from any real name, so an equal name afterwards must have come from the text.
        const PayTableRead read =
            parsePayTable(payTableJson(machine), machine.id, "not the name used");
        // read.machine is empty when the text was refused, so this check has to come before it is
        // dereferenced. The error is printed as the reason.
        QVERIFY2(read.machine, read.error.c_str());
        QCOMPARE(read.machine->id, machine.id);
        QCOMPARE(read.machine->name, machine.name);
        QCOMPARE(read.machine->family, machine.family);
        QVERIFY(read.machine->pays == machine.pays);
    }

    // The form a player edits: two-space indent, the family's lines in order, a line a row.
    void layout() { QCOMPARE(jacksText(), std::string(JacksLayout)); }

    // A name with quotes, a backslash and accents is written escaped and read back the same.
    void nameEscaped() {
        VideoPokerMachine machine = *findBuiltInMachine("bonus-8-5");
        machine.name = "Mémé's \"8/5\" \\ bonus";
        const std::string text = payTableJson(machine);
        const std::string written = "\"name\": \"Mémé's \\\"8/5\\\" \\\\ bonus\",";
        QVERIFY2(text.find(written) != std::string::npos, text.c_str());
        const PayTableRead read = parsePayTable(text, "x", "fallback");
        QVERIFY2(read.machine, read.error.c_str());
        QCOMPARE(read.machine->name, machine.name);
    }

    void accepted_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("flushAtFiveCoins");
        QTest::newRow("as written")
            << QByteArray::fromStdString(jacksText()) << "Jacks or Better 9/6" << 30;
        // The "id" key is allowed but has no effect: accepted() still expects the id "mine" that
        // was passed in.
        QTest::newRow("an id, ignored") << jacksWith("\"family\"", "\"id\": \"other\", \"family\"")
                                        << "Jacks or Better 9/6" << 30;
        // The comma is removed with the key, because what is left must be valid JSON.
        QTest::newRow("no name: the fallback")
            << jacksWith("\"name\": \"Jacks or Better 9/6\",", "") << "My table" << 30;
        // The JSON escape \t becomes a tab, so after trimming nothing is left and the name counts
        // as not given.
        QTest::newRow("a blank name: the fallback")
            << jacksWith("\"Jacks or Better 9/6\"", "\" \\t \"") << "My table" << 30;
        QTest::newRow("name trimmed")
            << jacksWith("\"Jacks or Better 9/6\"", "\"  Mine\\t\"") << "Mine" << 30;
        // 40 one-byte letters and 40 two-byte letters make 80 characters but 120 bytes. A limit
        // counted in bytes would refuse this name.
        QTest::newRow("a name of 80 characters, not bytes")
            << jacksWith("\"Jacks or Better 9/6\"",
                         "\"" + repeated("a", 40) + repeated("é", 40) + "\"")
            << QString(40, 'a') + QString(40, QChar(0xE9)) << 30;
        // The royal flush is cut from the top and put back after the last line. It must still be
        // stored first, which the check of pays.front() shows.
        QTest::newRow("lines in any order, stored in the family's")
            << jacksWith("\"royal-flush\": [250, 500, 750, 1000, 4000],", "")
                   .replace("\"jacks-or-better\": [1, 2, 3, 4, 5]",
                            "\"jacks-or-better\": [1, 2, 3, 4, 5], \"royal-flush\": [250, 500, "
                            "750, 1000, 4000]")
            << "Jacks or Better 9/6" << 30;
        QTest::newRow("zero and the largest pay")
            << withFlush("[0, 0, 0, 0, 1000000]") << "Jacks or Better 9/6" << 1000000;
        QTest::newRow("minus zero is zero")
            << withFlush("[-0, 0, 0, 0, 0]") << "Jacks or Better 9/6" << 0;
    }
    void accepted() {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(int, flushAtFiveCoins);
        const PayTableRead read = parse(text);
        QVERIFY2(read.machine, read.error.c_str());
        QCOMPARE(read.machine->id, std::string("mine"));
        QCOMPARE(QString::fromStdString(read.machine->name), name);
        QCOMPARE(read.machine->family, PokerFamily::JacksOrBetter);
        // The first line is the royal flush, with 4000 at five coins, and the last is jacks or
        // better, with 1 at one coin. Checking both ends shows the lines are in the family's order
        // for each row.
        QCOMPARE(read.machine->pays.front()[4], std::int64_t(4000));
        QCOMPARE(read.machine->pays.back()[0], std::int64_t(1));
        // pay() takes the number of coins, from 1, while the arrays above are indexed from 0: five
        // coins here is index 4 there.
        QCOMPARE(read.machine->pay(lineIndex(PokerFamily::JacksOrBetter, "flush"), 5),
                 std::int64_t(flushAtFiveCoins));
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        // Each fault in a line's numbers gives this same message, be it the type, the range or the
        // count.
        const QString pays = "line \"flush\": pays must be five whole numbers from 0 to 1000000";
        QTest::newRow("empty") << QByteArray() << "not JSON: ";
        QTest::newRow("cut short") << QByteArray("{\"family\": ") << "not JSON: ";
        // The parser reads the whole string "jacks" before it finds that a colon is missing. The
        // string fills bytes 11 to 17, so the position is that of its closing quote.
        QTest::newRow("no colon, where")
            << QByteArray("{\"family\" \"jacks\"}") << "at byte 17 (line 1, column 17)";
        QTest::newRow("trailing comma, where") << withFlush("[6, 12, 18, 24, 30,]")
                                               << "not JSON: syntax error while parsing value - "
                                                  "unexpected ']'; expected '[', '{', or a "
                                                  "literal at byte 292 (line 9, column 33)";
        // The byte 0xFF does not occur in UTF-8 text. The space after it also ends the hexadecimal
        // escape in the C++ literal.
        QTest::newRow("not UTF-8") << jacksWith("Jacks or", "Jacks \xff or") << "UTF-8";
        QTest::newRow("an array") << QByteArray("[1, 2]") << "not a pay table";
        // A repeated key is refused instead of letting one of the two values win, and the same
        // holds for a pay line given twice.
        QTest::newRow("a key twice") << jacksWith("\"family\"", "\"family\": \"x\", \"family\"")
                                     << "\"family\" is given twice";
        QTest::newRow("an unknown key")
            << jacksWith("\"name\"", "\"nam\"") << "unknown key \"nam\"";
        QTest::newRow("family missing")
            << jacksWith("\"family\": \"jacks-or-better\",", "") << "\"family\" is missing";
        QTest::newRow("family a number")
            << jacksWith("\"jacks-or-better\",", "7,") << "\"family\" must be a string";
        QTest::newRow("family unknown") << jacksWith("\"jacks-or-better\",", "\"jaks-or-better\",")
                                        << "unknown family \"jaks-or-better\"";
        QTest::newRow("name a number")
            << jacksWith("\"Jacks or Better 9/6\"", "96") << "\"name\" must be a string";
        // One character over the limit; the name of exactly 80 is among the accepted rows.
        QTest::newRow("name too long")
            << jacksWith("\"Jacks or Better 9/6\"", "\"" + std::string(81, 'n') + "\"")
            << "\"name\" is longer than 80 characters";
        QTest::newRow("name with a control character")
            << jacksWith("Jacks or", "Jacks\\u0007 or") << "\"name\" has a control character";
        // U+0085 takes two bytes in UTF-8, neither of them below 0x20, so looking for low bytes
        // alone would let it through.
        QTest::newRow("name with a C1 control")
            << jacksWith("Jacks or", "Jacks\\u0085 or") << "\"name\" has a control character";
        QTest::newRow("pays missing")
            << QByteArray(R"({"family": "jacks-or-better"})") << "\"pays\" is missing";
        QTest::newRow("pays an array") << QByteArray(R"({"family": "jacks-or-better", "pays": []})")
                                       << "\"pays\" must be an object";
        // Renaming the line also leaves "royal-flush" missing, but the unknown name is what gets
        // reported.
        QTest::newRow("unknown line")
            << jacksWith("\"royal-flush\"", "\"royal\"") << "unknown line \"royal\"";
        QTest::newRow("another family's line")
            << jacksWith("\"two-pair\"", "\"four-aces\"") << "unknown line \"four-aces\"";
        QTest::newRow("line missing")
            << jacksWith("\"flush\": [6, 12, 18, 24, 30],", "") << "line \"flush\" is missing";
        QTest::newRow("line twice")
            << jacksWith("\"straight\":", "\"flush\": [1, 2, 3, 4, 5], \"straight\":")
            << "line \"flush\" is given twice";
        QTest::newRow("a fraction") << withFlush("[6, 12, 2.5, 24, 30]") << pays;
        // 18.0 and the 3e1 of the next row have whole values, but they are not written as whole
        // numbers, and the form is what decides.
        QTest::newRow("a whole fraction") << withFlush("[6, 12, 18.0, 24, 30]") << pays;
        QTest::newRow("an exponent") << withFlush("[6, 12, 18, 24, 3e1]") << pays;
        QTest::newRow("negative") << withFlush("[6, 12, -1, 24, 30]") << pays;
        QTest::newRow("a string") << withFlush("[6, 12, \"18\", 24, 30]") << pays;
        QTest::newRow("a boolean") << withFlush("[6, 12, true, 24, 30]") << pays;
        QTest::newRow("null") << withFlush("[6, 12, null, 24, 30]") << pays;
        QTest::newRow("one more than allowed") << withFlush("[6, 12, 18, 24, 1000001]") << pays;
        // This is the largest unsigned 64-bit number. Converted to a signed one it would become
        // -1, so the range has to be checked without such a conversion. The next row does not fit
        // 64 bits at all.
        QTest::newRow("unsigned 64-bit")
            << withFlush("[6, 12, 18, 24, 18446744073709551615]") << pays;
        QTest::newRow("beyond 64 bits")
            << withFlush("[6, 12, 18, 24, 99999999999999999999]") << pays;
        // 1e400 is beyond the largest double, about 1.8e308, so the parser itself gives up and the
        // message is about JSON and not about pays.
        QTest::newRow("beyond a double")
            << withFlush("[6, 12, 18, 24, 1e400]") << "not JSON: number overflow parsing '1e400'";
        QTest::newRow("four") << withFlush("[6, 12, 18, 24]") << pays;
        QTest::newRow("six") << withFlush("[6, 12, 18, 24, 30, 36]") << pays;
        QTest::newRow("a number") << withFlush("6") << pays;
        // The nesting is valid JSON but far over the limit of 16, so it must end in a message and
        // not in a recursion 20000 levels deep.
        QTest::newRow("nested deep")
            << withFlush(std::string(20000, '[') + std::string(20000, ']'))
            << "not a pay table: arrays and objects nested more than 16 levels deep";
    }
    void refused() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const PayTableRead read = parse(text);
        QVERIFY(!read.machine);
        const QString error = QString::fromStdString(read.error);
        // The rows hold just the telling part of a message, so this looks for it anywhere in the
        // error.
        QVERIFY2(error.contains(message), qPrintable(error));
        // The error must fit on one line, even where the parser reports a position in a text of
        // several lines.
        QVERIFY2(!error.contains('\n'), qPrintable(error));
    }

    // A file named like a table is refused at once, whatever it is, with its path first.
    void badFile_data() {
        QTest::addColumn<FileCase>("kind");
        QTest::addColumn<QString>("message");
        // The wording for a missing file comes from the C library, so it is looked up here rather
        // than written out.
        QTest::newRow("missing") << FileCase::Missing << QString(std::strerror(ENOENT));
        QTest::newRow("a folder") << FileCase::Folder << "a folder";
        QTest::newRow("a FIFO") << FileCase::Fifo << "a FIFO";
        QTest::newRow("too big") << FileCase::TooBig << "too big";
        QTest::newRow("bad content") << FileCase::Bad << "unknown family \"x\"";
    }
    void badFile() {
        QFETCH(FileCase, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("table.json");
        // Each case puts one thing at the path; the folder is new for each row, so nothing is left
        // over from the one before.
        switch (kind) {
        case FileCase::Missing:
            break;
        case FileCase::Folder:
            QVERIFY(QDir(dir.path()).mkdir("table.json"));
            break;
        case FileCase::Fifo:
            // Opened for reading, a FIFO with no writer would block until one came.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case FileCase::TooBig: {
            QByteArray text = QByteArray::fromStdString(jacksText());
            // Pads the good table to one byte over the limit. Blanks after the closing brace are
            // valid JSON, so the size is the sole reason to refuse the file.
            text += QByteArray(MaxPayTableFileBytes + 1 - text.size(), ' ');
            QVERIFY(writeFile(path, text));
            break;
        }
        case FileCase::Bad:
            QVERIFY(writeFile(path, R"({"family": "x", "pays": {}})"));
            break;
        }
        const std::string file = path.toStdString();
        const PayTableRead read = readPayTableFile(file);
        QVERIFY(!read.machine);
        // Checked apart from the message, because the path has to be at the very start of the
        // error.
        QVERIFY2(read.error.starts_with(file + ": "), read.error.c_str());
        QVERIFY2(QString::fromStdString(read.error).contains(message), read.error.c_str());
    }

    // A file of exactly the largest size is read, and through a link too (the player's own);
    // the file's name without ".json" is the machine's id and, lacking a name, its name.
    void goodFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QByteArray text = jacksWith("\"name\": \"Jacks or Better 9/6\",", "");
        // Exactly the limit, one byte less than the file badFile() expects to be refused.
        text += QByteArray(MaxPayTableFileBytes - text.size(), '\n');
        const QString real = dir.filePath("big.json");
        QVERIFY(writeFile(real, text));
        // The link's name differs from its target's, so the loop can tell which of the two names
        // the id was taken from.
        const QString link = dir.filePath("Club 9-6.json");
        QVERIFY(QFile::link(real, link));
        for (const QString& path : {real, link}) {
            const PayTableRead read = readPayTableFile(path.toStdString());
            QVERIFY2(read.machine, read.error.c_str());
            // completeBaseName() cuts at the last dot, so the link must give "Club 9-6" as both id
            // and name, and the file itself "big".
            const std::string base = QFileInfo(path).completeBaseName().toStdString();
            QCOMPARE(read.machine->id, base);
            QCOMPARE(read.machine->name, base);
            QVERIFY(read.machine->pays == findBuiltInMachine("jacks-9-6")->pays);
        }
    }
};

QTEST_GUILESS_MAIN(TestPayTableFile)
#include "tst_paytablefile.moc"
