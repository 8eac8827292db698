// The commands of velmora-odds run in-process: each form's output against the engine and the
// strategy charts it reports, the usage errors (exit 2) and the bad machines, table files and
// hands (exit 1), each with its one message, and output that cannot be written reported as a
// failure.
#include "cli/oddscommands.h"
#include "common/oddsrun.h"
#include "core/odds/paytablefile.h"
#include "core/odds/pokerengine.h"
#include "core/odds/pokermachines.h"
#include "core/odds/strategychart.h"
#include "core/rules/cardtext.h"
#include "core/rules/pokerfamilies.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <numeric>
#include <sstream>

using namespace velmora;
using namespace velmora::test;

namespace {

// Looks the machine up by id and ends the whole test run when there is none, because a helper that
// returns a reference can't fail a test with QVERIFY. Callers therefore need no null check. The
// result refers to the found machine itself, not to a copy.
const VideoPokerMachine& builtIn(const QString& id) {
    const VideoPokerMachine* machine = findBuiltInMachine(id.toStdString());
    if (!machine)
        qFatal("no built-in machine %s", qPrintable(id));
    return *machine;
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot named with _data fills a
// table first, and the slot of the same name then runs once for each row, taking its values with
// QFETCH. Most tests send a command line through runOdds and compare the status, stdout and stderr
// with what the engine gives for the same machine and coins. dir_ and jacks_ are the state they
// share, so initTestCase has to succeed first.
class TestOddsCommands : public QObject {
    Q_OBJECT

private:
    // Holds the table files the tests write, and the folder itself serves as a bad machine
    // argument. The folder and its files are removed when the test object is destroyed, so paths
    // into it stay good for the whole run.
    QTemporaryDir dir_;
    // The three tiers of jacks-9-6 at 5 coins, built once: a chart takes a second or two.
    std::vector<StrategyChart> jacks_;
    // The tier's enum value is the index into jacks_, so this relies on buildStrategyCharts
    // returning the tiers in enum order, which initTestCase checks. at() throws if the vector is
    // shorter than expected, where plain indexing would read past its end.
    const StrategyChart& jacksChart(ChartTier tier) const {
        return jacks_.at(static_cast<std::size_t>(tier));
    }

    // Writes the file into dir_, replacing one of the same name, and returns its full path, ready
    // to be passed where a command takes a MACHINE. The QFile closes as the function returns, so
    // the content is flushed before a command opens the path.
    QString writeFile(const QString& name, const QByteArray& content) {
        QFile file(dir_.filePath(name));
        // write() returns the number of bytes taken, or -1 on error, so comparing it with the size
        // catches a short write as well as a failed one.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

private slots:
    // Runs once before the other slots, including their _data functions. It leaves behind the two
    // bad table files badInput names and the charts the strategy tests compare with. Qt Test skips
    // the remaining tests if a check here fails, so none of them works on a missing chart.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The two files fail at different stages. This one stops after a key and isn't valid JSON
        // at all, while the next parses but names a family that doesn't exist.
        writeFile("broken.json", "{\"family\": ");
        writeFile("family.json", "{\"family\": \"jaks-or-better\", \"pays\": {}}");
        jacks_ = buildStrategyCharts(builtIn("jacks-9-6"), 5);
        QCOMPARE(jacks_.size(), std::size_t(ChartTierCount));
        // Checks that the chart found at each tier's index really is that tier's. If the order of
        // the vector or of the enum changed, the later tests would otherwise compare output with
        // the wrong chart.
        for (ChartTier tier : {ChartTier::Beginner, ChartTier::Intermediate, ChartTier::Expert}) {
            QVERIFY(jacksChart(tier).complete);
            QCOMPARE(jacksChart(tier).tier, tier);
        }
    }

    void machinesJson() {
        const OddsRun run = runOdds({"machines", "--json"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        // ordered_json keeps the keys as they stand in the text, where plain nlohmann::json would
        // sort them, so the key lists compared below also pin the order in which the fields are
        // written.
        const auto list = nlohmann::ordered_json::parse(run.out);
        const std::span<const VideoPokerMachine> machines = builtInMachines();
        QVERIFY(list.is_array());
        QCOMPARE(list.size(), machines.size());
        // The entries are compared index by index, so the output must follow the order of
        // builtInMachines() and not merely hold the same machines.
        for (std::size_t i = 0; i < machines.size(); ++i) {
            QCOMPARE(keysOf(list[i]), QStringList({"id", "family", "name"}));
            QCOMPARE(list[i]["id"].get<std::string>(), machines[i].id);
            QCOMPARE(list[i]["family"].get<std::string>(),
                     std::string(familyInfo(machines[i].family).id));
            QCOMPARE(list[i]["name"].get<std::string>(), machines[i].name);
        }
    }

    // One machine a line, in the same order, the family and the name each starting in one
    // column on every line.
    void machinesText() {
        const OddsRun run = runOdds({"machines"});
        QCOMPARE(run.status, 0);
        const QStringList lines = linesOf(run.out);
        const std::span<const VideoPokerMachine> machines = builtInMachines();
        QCOMPARE(lines.size(), static_cast<qsizetype>(machines.size()));
        // Each line adds the column where its family or name starts. A set drops duplicates, so a
        // size of 1 after the loop means the lines agree, without the test fixing what the column
        // is.
        QSet<qsizetype> familyColumns;
        QSet<qsizetype> nameColumns;
        for (std::size_t i = 0; i < machines.size(); ++i) {
            const QString line = lines[static_cast<qsizetype>(i)];
            const QString id = QString::fromStdString(machines[i].id);
            const QString family = familyInfo(machines[i].family).id;
            const QString name = QString::fromStdString(machines[i].name);
            // The space after the id matters: without it, a line for a longer id that begins with
            // the same characters would pass too.
            QVERIFY2(line.startsWith(id + ' '), qPrintable(line));
            QVERIFY2(line.endsWith(name), qPrintable(line));
            // The search starts just past the id, so text inside the id can't be taken for the
            // family. For "jacks-9-6" that is index 9, the first space after it. The match begins
            // at the space before the family, hence the + 1. The name is measured from the right
            // instead, since the line is known to end with it.
            familyColumns << line.indexOf(' ' + family + ' ', id.size()) + 1;
            nameColumns << line.size() - name.size();
        }
        QCOMPARE(familyColumns.size(), 1);
        QCOMPARE(nameColumns.size(), 1);
    }

    void table_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("jacks-9-6") << "jacks-9-6";
        QTest::newRow("double-double-bonus-10-6") << "double-double-bonus-10-6";
        QTest::newRow("joker-kings") << "joker-kings";
        QTest::newRow("suite-deuces") << "suite-deuces";
    }

    // The table file reads back to the machine it was printed from.
    void table() {
        QFETCH(QString, id);
        const VideoPokerMachine& machine = builtIn(id);
        const OddsRun run = runOdds({"table", id});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        // The output must equal payTableJson byte for byte. It is then parsed again, which shows
        // that the printed form is also one the reader accepts.
        QCOMPARE(run.out, payTableJson(machine));
        // The third argument is a name the machine doesn't have, so the name check below passes
        // only if the name was read from the file's text. The error text is shown if the read
        // gives no machine.
        const PayTableRead read = parsePayTable(run.out, machine.id, "unnamed");
        QVERIFY2(read.machine, read.error.c_str());
        QCOMPARE(read.machine->family, machine.family);
        QCOMPARE(read.machine->name, machine.name);
        QVERIFY(read.machine->pays == machine.pays);
    }

    // A player's own file: a 9/6 table edited to pay 8 and 5 is the 8/5 machine under the
    // file's name.
    void ownTableFile() {
        // Starts from the printed table of the built-in machine, so the edited file differs from
        // it in two pay rows and nothing else.
        std::string text = payTableJson(builtIn("jacks-9-6"));
        // Changes the first occurrence of a piece of the table text. The piece has to match the
        // printed spacing exactly. If the layout of payTableJson changes, the check on the
        // position reports it here, before the analysis is compared with the wrong table.
        const auto replace = [&text](const std::string& from, const std::string& to) {
            const std::size_t at = text.find(from);
            QVERIFY(at != std::string::npos);
            text.replace(at, from.size(), to);
        };
        // The five numbers are the pay at 1 to 5 coins: 9 a coin gives 9, 18, 27, 36, 45, and 8 a
        // coin gives 8, 16, 24, 32, 40. In the next edit the quote before flush keeps the match
        // off longer keys that end in the same word.
        replace("\"full-house\": [9, 18, 27, 36, 45]", "\"full-house\": [8, 16, 24, 32, 40]");
        replace("\"flush\": [6, 12, 18, 24, 30]", "\"flush\": [5, 10, 15, 20, 25]");
        const QString path = writeFile("my-jacks.json", QByteArray::fromStdString(text));

        // The path stands where an id would. Since the edits kept the printed layout, reading the
        // file and printing it again must give back the very same text.
        const OddsRun table = runOdds({"table", path});
        QCOMPARE(table.status, 0);
        QCOMPARE(table.out, text);

        const OddsRun run = runOdds({"analyse", path, "--json"});
        QCOMPARE(run.status, 0);
        const auto json = nlohmann::json::parse(run.out);
        // The machine takes its id from the file name without the extension: my-jacks.json becomes
        // my-jacks. The return is then compared with the built-in 8/5 machine at 5 coins, the
        // number used when --coins isn't given.
        QCOMPARE(json["machine"].get<std::string>(), std::string("my-jacks"));
        const MachineAnalysis expected = analysePokerMachine(builtIn("jacks-8-5"), 5);
        QCOMPARE(exactly(json["return"].get<double>()), exactly(expected.returnRate));
    }

    // The rows cover the default of 5 coins, both spellings of the option (--coins 4 and
    // --coins=5) and machines of different families. The coins column is what the output has to
    // report, whatever the options look like.
    void analyseJson_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("coins");
        QTest::newRow("jacks-9-6, 5 coins by default") << "jacks-9-6" << QStringList() << 5;
        QTest::newRow("jacks-9-6, 4 coins") << "jacks-9-6" << QStringList{"--coins", "4"} << 4;
        QTest::newRow("double-double-bonus-9-6, 5 coins")
            << "double-double-bonus-9-6" << QStringList{"--coins=5"} << 5;
        QTest::newRow("joker-kings, 1 coin") << "joker-kings" << QStringList{"--coins", "1"} << 1;
    }

    // Every field, each figure the engine's to the last bit, and counts that add up.
    void analyseJson() {
        QFETCH(QString, id);
        QFETCH(QStringList, options);
        QFETCH(int, coins);
        const VideoPokerMachine& machine = builtIn(id);
        const OddsRun run = runOdds(QStringList{"analyse", id, "--json"} + options);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        const auto json = nlohmann::ordered_json::parse(run.out);
        QCOMPARE(keysOf(json),
                 QStringList({"machine", "coins", "return", "variance", "total", "lines"}));
        const MachineAnalysis expected = analysePokerMachine(machine, coins);
        QCOMPARE(json["machine"].get<std::string>(), machine.id);
        QCOMPARE(json["coins"].get<int>(), coins);
        // Both sides are compared after exactly(), not with QCOMPARE's tolerance for doubles. This
        // holds only while the JSON carries enough digits to read back as the same double; a
        // figure rounded for display would fail here.
        QCOMPARE(exactly(json["return"].get<double>()), exactly(expected.returnRate));
        QCOMPARE(exactly(json["variance"].get<double>()), exactly(expected.variance));
        const auto total = json["total"].get<std::int64_t>();
        QCOMPARE(total, expected.total);

        const auto& lines = json["lines"];
        const PokerFamilyInfo& family = familyInfo(machine.family);
        // There is one entry more than the family has paying lines. The extra one comes last, is
        // called "nothing" and collects the hands that win nothing.
        QCOMPARE(lines.size(), family.lines.size() + 1);
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int line = static_cast<int>(i);
            QCOMPARE(keysOf(lines[i]), QStringList({"line", "pays", "count", "probability"}));
            QCOMPARE(lines[i]["line"].get<std::string>(),
                     std::string(i < family.lines.size() ? family.lines[i].id : "nothing"));
            // pay() is also asked for the index just past the family's last line, the one for
            // "nothing". The check after the loop pins that entry's pay to 0, so the index has to
            // stay valid for pay() and for the engine's counts.
            QCOMPARE(lines[i]["pays"].get<std::int64_t>(), machine.pay(line, coins));
            const auto count = lines[i]["count"].get<std::int64_t>();
            QCOMPARE(count, expected.counts.at(i));
            // The expected probability is worked out with the same division of two doubles, so
            // even this derived figure can be compared bit for bit. Multiplying by a reciprocal
            // instead could round differently and fail.
            QCOMPARE(exactly(lines[i]["probability"].get<double>()),
                     exactly(static_cast<double>(count) / static_cast<double>(total)));
            sum += count;
        }
        QCOMPARE(lines.back()["pays"].get<std::int64_t>(), std::int64_t(0));
        // The counts have to add up to the total, so no deal is left out or counted under two
        // lines.
        QCOMPARE(sum, total);
    }

    // The figures a player reads: the return in percent and the variance, then one row a line
    // with its name, pay and count, top first, "Nothing" last.
    void analyseText() {
        const VideoPokerMachine& machine = builtIn("jacks-9-6");
        const OddsRun run = runOdds({"analyse", "jacks-9-6"});
        QCOMPARE(run.status, 0);
        const QStringList lines = linesOf(run.out);
        QVERIFY2(lines.contains("Coins     5"), run.out.c_str());
        // The return and variance are written out here rather than taken from the engine, so an
        // engine that went wrong would be noticed even though the command and the engine still
        // agreed. The return is shown in percent: a rate of 0.995439 reads 99.5439 %.
        QVERIFY2(lines.contains("Return    99.5439 %"), run.out.c_str());
        QVERIFY2(lines.contains("Variance  19.5147"), run.out.c_str());
        const MachineAnalysis expected = analysePokerMachine(machine, 5);
        const PokerFamilyInfo& family = familyInfo(machine.family);
        // Finds the table by its heading, leaving the number of lines above it open. A missing
        // heading gives -1, which the check for row > 0 refuses. From here row stays on the line
        // last read and is raised before each further one.
        qsizetype row = lines.indexOf(QRegularExpression("^Line +Pays +Count +Probability +1 in$"));
        QVERIFY2(row > 0, run.out.c_str());
        // Runs up to and including lineCount(), because the last pass is for the "Nothing" row,
        // which has no entry in family.lines.
        for (int line = 0; line <= machine.lineCount(); ++line) {
            const QString name = line < machine.lineCount()
                                     ? family.lines[static_cast<std::size_t>(line)].name
                                     : "Nothing";
            // A line's name can hold spaces, so it is cut off by its length before the rest is
            // split. What remains starts with the pay and the count, at 0 and 1. row moves on here
            // and must not be raised again in the next check, which looks at the same line.
            const QStringList cells = lines.value(++row).mid(name.size()).simplified().split(' ');
            QVERIFY2(lines.value(row).startsWith(name + ' '), qPrintable(lines.value(row)));
            QCOMPARE(cells.value(0), QString::number(machine.pay(line, 5)));
            QCOMPARE(cells.value(1),
                     QString::number(expected.counts.at(static_cast<std::size_t>(line))));
        }
        QVERIFY(lines.value(++row).startsWith("Total "));
    }

    // The rows vary the way the hand is given and the kind of hand. The shown column is the hand
    // in its written form, rank in upper case and suit in lower, in the order it was typed: " td
    // JD qd 9C 3s " becomes "Td Jd Qd 9c 3s".
    void holdsJson_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("hand");
        QTest::addColumn<int>("coins");
        QTest::addColumn<QString>("shown"); // the hand as the output writes it
        QTest::newRow("one argument")
            << "jacks-9-6" << QStringList{"Ah Kh Qh Jh 2c"} << 5 << "Ah Kh Qh Jh 2c";
        QTest::newRow("five arguments")
            << "jacks-9-6" << QStringList{"Ah", "Kh", "Qh", "Jh", "2c"} << 5 << "Ah Kh Qh Jh 2c";
        QTest::newRow("any case, any spacing")
            << "jacks-9-6" << QStringList{" td  JD qd 9C 3s "} << 1 << "Td Jd Qd 9c 3s";
        QTest::newRow("kicker") << "double-double-bonus-9-6" << QStringList{"3c Ac Ad Ah As"} << 5
                                << "3c Ac Ad Ah As";
        QTest::newRow("joker") << "joker-kings" << QStringList{"Jo", "Kh", "Qh", "Jh", "2c"} << 3
                               << "Jo Kh Qh Jh 2c";
        QTest::newRow("four deuces")
            << "deuces-full-pay" << QStringList{"9h 2c 2d 2h 2s"} << 5 << "9h 2c 2d 2h 2s";
    }

    // One line of JSON: the 32 holds as the engine ranks them, each held set in the hand's
    // order, best first.
    void holdsJson() {
        QFETCH(QString, id);
        QFETCH(QStringList, hand);
        QFETCH(int, coins);
        QFETCH(QString, shown);
        const VideoPokerMachine& machine = builtIn(id);
        // --json stands before the machine and --coins after it, with the cards last, so the
        // options are also recognised between plain arguments.
        const OddsRun run =
            runOdds(QStringList{"holds", "--json", id, "--coins", QString::number(coins)} + hand);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        QCOMPARE(linesOf(run.out).size(), 1);
        const auto json = nlohmann::ordered_json::parse(run.out);
        QCOMPARE(keysOf(json), QStringList({"hand", "holds"}));
        QCOMPARE(QString::fromStdString(json["hand"].get<std::string>()), shown);

        // The deck size comes from the machine's family because it decides which cards a hand may
        // hold: "Jo" is accepted for joker-kings but is a bad hand for jacks-9-6.
        const int deckSize = familyInfo(machine.family).deckSize;
        const HandParse parse = parseHand(shown.toStdString(), deckSize);
        QVERIFY(parse.hand);
        const std::vector<HoldResult> ranked = rankHolds(machine, *parse.hand, coins);
        const QStringList cards = shown.split(' ');
        const auto& holds = json["holds"];
        // Each of the five cards is either held or thrown away, which makes 2 to the power of 5,
        // or 32, choices, the full redraw included.
        QCOMPARE(holds.size(), std::size_t(32));
        QSet<QString> seen;
        for (std::size_t i = 0; i < holds.size(); ++i) {
            QCOMPARE(keysOf(holds[i]), QStringList({"held", "value"}));
            const QString held = QString::fromStdString(holds[i]["held"].get<std::string>());
            const double value = holds[i]["value"].get<double>();
            // Entries are compared at the same index, so holds of equal value must also come in
            // the order rankHolds gives them, not just in some falling order.
            QCOMPARE(exactly(value), exactly(ranked[i].value));
            QStringList expectedHeld;
            // Bit 0 of the mask stands for the first card and bit 4 for the fifth. For "3c Ac Ad
            // Ah As" a mask of 5 has bits 0 and 2 set, giving "3c Ad". A mask of 0 gives an empty
            // string, which is how the JSON writes a full redraw.
            for (int slot = 0; slot < 5; ++slot)
                if (ranked[i].mask & (1 << slot))
                    expectedHeld << cards[slot];
            QCOMPARE(held, expectedHeld.join(' '));
            if (i > 0)
                QVERIFY(value <= holds[i - 1]["value"].get<double>());
            seen << held;
        }
        // The cards of a hand differ, so 32 distinct held texts mean that no choice is missing and
        // none is given twice.
        QCOMPARE(seen.size(), 32);
    }

    // The text form: the hand, then the 32 holds with values to four decimals, a full redraw
    // named as such.
    void holdsText() {
        const VideoPokerMachine& machine = builtIn("jacks-9-6");
        const OddsRun run = runOdds({"holds", "jacks-9-6", "Ah Kh Qh Jh 2c"});
        QCOMPARE(run.status, 0);
        const QStringList lines = linesOf(run.out);
        // One line for the hand and 32 for the holds. The hold at index i is therefore on line i +
        // 1.
        QCOMPARE(lines.size(), 33);
        QCOMPARE(lines[0], QString("Ah Kh Qh Jh 2c"));
        const std::vector<HoldResult> ranked =
            rankHolds(machine, *parseHand("Ah Kh Qh Jh 2c", 52).hand, 5);
        for (int i = 0; i < 32; ++i) {
            const HoldResult& hold = ranked[static_cast<std::size_t>(i)];
            // The text form can't leave an empty cell for a mask of 0 as the JSON does, so that
            // hold is named in words. simplified() below removes the padding between the columns
            // before comparing.
            const QString held =
                hold.mask ? QString::fromStdString(
                                handText(*parseHand("Ah Kh Qh Jh 2c", 52).hand, 52, hold.mask))
                          : "(redraw all)";
            QCOMPARE(lines[i + 1].simplified(), QString::number(hold.value, 'f', 4) + ' ' + held);
        }
        // A value that can be checked by hand, in units of the bet. Holding four to the royal
        // leaves 47 cards to draw: Th pays 800, the other 8 hearts make flushes at 6, the 3 other
        // tens make straights at 4 and 12 cards pair a high card at 1. That is 800 + 48 + 12 + 12
        // = 872, and 872 / 47 = 18.5532.
        QCOMPARE(lines[1].simplified(), QString("18.5532 Ah Kh Qh Jh"));
    }

    void holdsFromInput_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("between"); // what separates two hands' answers
        QTest::newRow("json") << "--json"
                              << "";
        QTest::newRow("text") << ""
                              << "\n";
    }

    // Several hands on stdin, blank lines and stray spaces, tabs and carriage returns
    // ignored: the same answers, in order, as one hand at a time.
    void holdsFromInput() {
        QFETCH(QString, format);
        QFETCH(QString, between);
        // An empty format stands for the text form. It must become an empty list, since a list
        // with an empty string in it would pass an extra, empty argument to the command.
        const QStringList options = format.isEmpty() ? QStringList() : QStringList{format};
        // The last hand has no newline after it and must still be answered. The input also mixes
        // tabs, a carriage return and lower case, while the expected answers below come from the
        // same hands written plainly.
        const OddsRun run = runOdds(QStringList{"holds", "jacks-9-6"} + options,
                                    "Ah Kh Qh Jh 2c\n\n  \t\n2c\t2d 2h 2s 9h\r\n  ah kd 7s 7c 2h");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        std::string expected;
        for (const char* hand : {"Ah Kh Qh Jh 2c", "2c 2d 2h 2s 9h", "Ah Kd 7s 7c 2h"}) {
            const OddsRun one = runOdds(QStringList{"holds", "jacks-9-6", hand} + options);
            QCOMPARE(one.status, 0);
            // The separator goes between answers and never before the first or after the last, so
            // it is added only once there is something in expected. JSON needs none, as each
            // answer is already a line of its own.
            expected += (expected.empty() ? "" : between.toStdString()) + one.out;
        }
        QCOMPARE(run.out, expected);
    }

    // Bad lines are named by number and skipped, the good ones still answered; the run then
    // fails.
    void holdsFromInputWithBadLines() {
        // The input has six lines: a good hand, one with Ah twice, a blank, a joker for a machine
        // without one, 5000 letters, and a good hand. The errors must name 2, 4 and 5, so blank
        // lines are skipped but still counted.
        const std::string input = "Ah Kh Qh Jh 2c\nAh Ah Qh Jh 2c\n\nJo Kh Qh Jh 2c\n" +
                                  std::string(5000, 'A') + "\n2c 2d 2h 2s 9h\n";
        const OddsRun run = runOdds({"holds", "jacks-9-6", "--json"}, input);
        QCOMPARE(run.status, 1);
        QStringList hands;
        // Each output line is a JSON document of its own. They are parsed one by one, because the
        // output as a whole isn't a single document.
        for (const QString& line : linesOf(run.out))
            hands << QString::fromStdString(
                nlohmann::json::parse(line.toStdString())["hand"].get<std::string>());
        QCOMPARE(hands, QStringList({"Ah Kh Qh Jh 2c", "2c 2d 2h 2s 9h"}));
        const QStringList errors = linesOf(run.err);
        QCOMPARE(errors.size(), 3);
        // Only the start of each message is fixed, up to the colon after the quoted hand, which
        // leaves the wording of the reason free to change. For the overlong line the message
        // doesn't repeat the text.
        QVERIFY2(errors[0].startsWith("velmora-odds: line 2: bad hand \"Ah Ah Qh Jh 2c\": "),
                 qPrintable(errors[0]));
        QVERIFY2(errors[1].startsWith("velmora-odds: line 4: bad hand \"Jo Kh Qh Jh 2c\": "),
                 qPrintable(errors[1]));
        QVERIFY2(errors[2].startsWith("velmora-odds: line 5: bad hand: the line is longer"),
                 qPrintable(errors[2]));
    }

    // The tier column is the id the output must report, with the options as the user would type
    // them. Leaving out --tier with --json means the expert chart, while the text form prints
    // every tier.
    void strategyJson_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("coins");
        QTest::addColumn<QString>("tier");
        QTest::newRow("expert without --tier") << QStringList() << 5 << "expert";
        QTest::newRow("beginner") << QStringList{"--tier", "beginner"} << 5 << "beginner";
        QTest::newRow("intermediate, --tier=")
            << QStringList{"--tier=intermediate"} << 5 << "intermediate";
        QTest::newRow("beginner at 1 coin")
            << QStringList{"--tier", "beginner", "--coins", "1"} << 1 << "beginner";
    }

    // Every field, the figures the chart's own to the last bit, the cost exactly the optimal
    // return minus the chart's, and shares that cover every deal.
    void strategyJson() {
        QFETCH(QStringList, options);
        QFETCH(int, coins);
        QFETCH(QString, tier);
        const VideoPokerMachine& machine = builtIn("jacks-9-6");
        const OddsRun run = runOdds(QStringList{"strategy", "jacks-9-6", "--json"} + options);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        const auto json = nlohmann::ordered_json::parse(run.out);
        QCOMPARE(keysOf(json),
                 QStringList({"machine", "coins", "tier", "return", "optimal", "cost", "lines"}));
        QCOMPARE(json["machine"].get<std::string>(), machine.id);
        QCOMPARE(json["coins"].get<int>(), coins);
        QCOMPARE(QString::fromStdString(json["tier"].get<std::string>()), tier);
        const double chartReturn = json["return"].get<double>();
        const double optimal = json["optimal"].get<double>();
        const double cost = json["cost"].get<double>();
        // The cost has to equal the subtraction of the two figures as printed, with no rounding of
        // its own, so a reader of the JSON who subtracts them gets the same double.
        QCOMPARE(exactly(cost), exactly(optimal - chartReturn));
        QVERIFY(cost >= 0);
        // The optimal return in the output and the one from the analysis are allowed to differ by
        // less than 1e-12. The exact comparison is made further down, against the chart's own
        // figure.
        QVERIFY(qAbs(optimal - analysePokerMachine(machine, coins).returnRate) < 1e-12);

        const auto& lines = json["lines"];
        QVERIFY(!lines.empty());
        // A limit of 0 or less means the tier may have any number of lines, so the size is checked
        // only for a positive limit. Any id other than beginner and expert is taken as
        // intermediate, which is enough for the rows above.
        const int limit = tierLineLimit(tier == "beginner" ? ChartTier::Beginner
                                        : tier == "expert" ? ChartTier::Expert
                                                           : ChartTier::Intermediate);
        if (limit > 0)
            QVERIFY(lines.size() <= static_cast<std::size_t>(limit));
        // Adding many fractions in floating point seldom gives exactly 1, so the sum is allowed an
        // error of less than 1e-9. A missing or doubled line with a larger share than that would
        // still show.
        double shares = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(keysOf(lines[i]), QStringList({"rank", "text", "share"}));
            QCOMPARE(lines[i]["rank"].get<std::size_t>(), i + 1);
            QVERIFY(!lines[i]["text"].get<std::string>().empty());
            shares += lines[i]["share"].get<double>();
        }
        // The full redraw must close the list: it fits whatever hand the lines above it leave
        // undecided.
        QCOMPARE(lines.back()["text"].get<std::string>(), std::string("Redraw all"));
        QVERIFY2(qAbs(shares - 1) < 1e-9, qPrintable(exactly(shares)));

        // The shared charts were built for 5 coins, so the row at 1 coin has nothing to be
        // compared with and ends here. Its checks are the ones above.
        if (coins != 5)
            return;
        const StrategyChart& chart = jacksChart(tier == "beginner"       ? ChartTier::Beginner
                                                : tier == "intermediate" ? ChartTier::Intermediate
                                                                         : ChartTier::Expert);
        QCOMPARE(exactly(chartReturn), exactly(chart.chartReturn));
        QCOMPARE(exactly(optimal), exactly(chart.optimalReturn));
        QCOMPARE(lines.size(), chart.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i]["text"].get<std::string>(), chart.lines[i].text);
            QCOMPARE(exactly(lines[i]["share"].get<double>()), exactly(chart.lines[i].share));
        }
    }

    // Without --tier every tier, the shortest first: its figures (the cost in percentage
    // points), then one row a line with its rank, share and text. --time names the tables and
    // the chart on stderr.
    void strategyText() {
        const OddsRun run = runOdds({"strategy", "jacks-9-6", "--time"});
        QCOMPARE(run.status, 0);
        QVERIFY2(QRegularExpression(R"(^tables \d+\.\d ms, chart \d+\.\d ms\n$)")
                     .match(QString::fromStdString(run.err))
                     .hasMatch(),
                 run.err.c_str());
        const QStringList lines = linesOf(run.out);
        QCOMPARE(lines.value(0), QString("Machine   Jacks or Better 9/6 (jacks-9-6)"));
        QVERIFY2(lines.contains("Coins     5"), run.out.c_str());
        // row carries over from tier to tier. Each search starts where the previous tier ended, so
        // a tier printed out of order isn't found and gives -1. Within a tier, row is raised once
        // for each line read.
        qsizetype row = 0;
        for (ChartTier tier : {ChartTier::Beginner, ChartTier::Intermediate, ChartTier::Expert}) {
            const StrategyChart& chart = jacksChart(tier);
            const QString count = QString::number(chart.lines.size());
            row = lines.indexOf(QString("Tier      %1 (%2 lines)").arg(tierId(tier), count), row);
            QVERIFY2(row > 0, qPrintable(QString(tierId(tier)) + "\n" + run.out.c_str()));
            QCOMPARE(lines.value(++row),
                     "Return    " + QString::number(chart.chartReturn * 100, 'f', 4) + " %");
            QCOMPARE(lines.value(++row),
                     "Optimal   " + QString::number(chart.optimalReturn * 100, 'f', 4) + " %");
            // The cost has five decimals where the returns have four. It is the difference of the
            // rates times 100, so a cost of 0.0002 reads 0.02000 percentage points.
            QCOMPARE(lines.value(++row), "Cost      " +
                                             QString::number(chart.cost() * 100, 'f', 5) +
                                             " percentage points");
            QCOMPARE(lines.value(++row), QString());
            QVERIFY2(QRegularExpression("^Rank +Share  Line$").match(lines.value(++row)).hasMatch(),
                     qPrintable(lines.value(row)));
            // Both sides are simplified, so neither the column widths nor double spaces in a chart
            // text matter. The lone % in the pattern is printed as it is, since only a % followed
            // by a digit is a place for arg() to fill.
            for (std::size_t i = 0; i < chart.lines.size(); ++i)
                QCOMPARE(lines.value(++row).simplified(),
                         QString("%1 %2 % %3")
                             .arg(i + 1)
                             .arg(QString::number(chart.lines[i].share * 100, 'f', 4),
                                  QString::fromStdString(chart.lines[i].text).simplified()));
        }
        // After the last tier row must be on the final line, which shows that nothing follows the
        // expert chart.
        QCOMPARE(row, lines.size() - 1);
    }

    // Hands a chart decides as a published one does, several on stdin (any case, blank lines,
    // tabs and carriage returns ignored): the held cards in the hand's order, "-" for a full
    // redraw, and the rank of the deciding line, the one a ChartPlayer of the same chart finds.
    void chartHoldsFromInput() {
        // A dealt hand and the held cards as the command prints them. The held cards are written
        // out by hand, while the line's rank is taken from a ChartPlayer, as it depends on how the
        // chart was built.
        struct Case {
            const char* hand;
            const char* held;
        };
        const Case cases[] = {
            {"Kh Qh Jh Th 5h", "Kh Qh Jh Th"},    // 4 to a royal flush beats the made flush
            {"Ah Kh Qh Jh Th", "Ah Kh Qh Jh Th"}, // a royal flush is kept whole
            {"9c 7d As 4h Ad", "As Ad"},          // a high pair
            {"7c 7d 7h 2s 9c", "7c 7d 7h"},       // three of a kind
            {"2h 3h 4h 5h 9c", "2h 3h 4h 5h"},    // 4 to a straight flush
            {"Js 9c 5d 3h 2c", "Js"},             // one high card
            {"3c 8d Th 5s 2d", "-"},              // nothing worth keeping
        };
        const VideoPokerMachine& machine = builtIn("jacks-9-6");
        const StrategyChart& chart = jacksChart(ChartTier::Expert);
        const ChartPlayer player(chart, machine);
        // The first hand is typed in here with its case changed, a carriage return and a blank
        // line after it. The loop adds the others, with tabs between the cards and spaces in
        // front.
        std::string input = "kh qh jh th 5H\r\n\n";
        std::string expected;
        for (const Case& one : cases) {
            // This compares the addresses of the strings, not their text. It is false only for the
            // first case, whose hand is already in the input and would otherwise be asked twice.
            if (one.hand != cases[0].hand)
                input += "  " + QString(one.hand).replace(' ', '\t').toStdString() + "\n\n";
            const ChartDecision decision = player.decide(*parseHand(one.hand, 52).hand);
            expected += std::string(one.held) + "\t" + std::to_string(decision.line) + "\n";
        }
        // No --tier is given, so the answers come from the expert chart, the one player was made
        // with above.
        const OddsRun run = runOdds({"chart-holds", "jacks-9-6"}, input);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        QCOMPARE(run.out, expected);

        // The first hand's line is the 4-to-a-royal line.
        const int rank = std::stoi(run.out.substr(run.out.find('\t') + 1));
        // The rank counts from 1, so it is checked against the chart's size before rank - 1 is
        // used as an index. stoi reads the digits after the first tab and stops at the end of that
        // line.
        QVERIFY(rank >= 1 && rank <= static_cast<int>(chart.lines.size()));
        const ChartLine& line = chart.lines[static_cast<std::size_t>(rank - 1)];
        QVERIFY2(line.pattern.starts_with("royal4"), line.pattern.c_str());
        QVERIFY2(line.text.starts_with("4 to a royal flush"), line.text.c_str());
    }

    // The patterns leave the rank open as \d+, since initTestCase builds no charts for these
    // machines. They do fix the held cards and allow a single line of output.
    void chartHoldsArgument_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("pattern"); // stdout
        QTest::addColumn<QString>("times");   // stderr
        QTest::newRow("one argument, four deuces")
            << QStringList{"chart-holds", "deuces-full-pay", "2c 2d 2h 2s 9h"}
            << R"(^2c 2d 2h 2s\t\d+\n$)"
            << "^$";
        QTest::newRow("five arguments, a joker's royal, --tier, --time")
            << QStringList{"chart-holds", "--time", "joker-kings", "Jo",     "Kh",
                           "Qh",          "Jh",     "Th",          "--tier", "beginner"}
            << R"(^Jo Kh Qh Jh Th\t\d+\n$)"
            << R"(^tables \d+\.\d ms, chart \d+\.\d ms, hands \d+\.\d ms\n$)";
    }

    void chartHoldsArgument() {
        QFETCH(QStringList, args);
        QFETCH(QString, pattern);
        QFETCH(QString, times);
        // A hand also waits on stdin. It must be left alone when the hand is given as an argument,
        // and an answer to it would add a second line that the pattern refuses.
        const OddsRun run = runOdds(args, "Ah Kh Qh Jh Th\n");
        QCOMPARE(run.status, 0);
        QVERIFY2(QRegularExpression(pattern).match(QString::fromStdString(run.out)).hasMatch(),
                 run.out.c_str());
        QVERIFY2(QRegularExpression(times).match(QString::fromStdString(run.err)).hasMatch(),
                 run.err.c_str());
    }

    // As for holds: bad lines named by number and skipped, the good ones still answered, and
    // the run then fails.
    void chartHoldsFromInputWithBadLines() {
        const std::string input = "Kh Qh Jh Th 5h\nAh Ah Qh Jh 2c\n\nJo Kh Qh Jh 2c\n" +
                                  std::string(5000, 'A') + "\nJs 9c 5d 3h 2c\n";
        const OddsRun run = runOdds({"chart-holds", "jacks-9-6", "--tier", "beginner"}, input);
        QCOMPARE(run.status, 1);
        const QStringList out = linesOf(run.out);
        QCOMPARE(out.size(), 2);
        // Played by the beginner's chart, the one asked for: its short list ranks a lone high
        // card far higher up than the expert's.
        const auto rank = [this](ChartTier tier, const char* hand) {
            // Plays one hand with the shared chart of the given tier and returns the deciding
            // line's number as text, ready to be joined to the expected output.
            const ChartPlayer player(jacksChart(tier), builtIn("jacks-9-6"));
            return QString::number(player.decide(*parseHand(hand, 52).hand).line);
        };
        QCOMPARE(out[0], "Kh Qh Jh Th\t" + rank(ChartTier::Beginner, "Kh Qh Jh Th 5h"));
        QCOMPARE(out[1], "Js\t" + rank(ChartTier::Beginner, "Js 9c 5d 3h 2c"));
        // Guards the test itself: if both tiers gave this hand the same rank, the comparison above
        // couldn't tell whether --tier had been obeyed.
        QVERIFY(rank(ChartTier::Beginner, "Js 9c 5d 3h 2c") !=
                rank(ChartTier::Expert, "Js 9c 5d 3h 2c"));
        const QStringList errors = linesOf(run.err);
        QCOMPARE(errors.size(), 3);
        QVERIFY2(errors[0].startsWith("velmora-odds: line 2: bad hand \"Ah Ah Qh Jh 2c\": "),
                 qPrintable(errors[0]));
        QVERIFY2(errors[1].startsWith("velmora-odds: line 4: bad hand \"Jo Kh Qh Jh 2c\": "),
                 qPrintable(errors[1]));
        QVERIFY2(errors[2].startsWith("velmora-odds: line 5: bad hand: the line is longer"),
                 qPrintable(errors[2]));
    }

    // The message column holds the whole text after the program's name, not just its start. An
    // option given an unusable value and an option given none have different messages, as the
    // --coins rows show.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no arguments") << QStringList() << "no command given";
        QTest::newRow("unknown command") << QStringList{"deal"} << "unknown command \"deal\"";
        QTest::newRow("unknown option")
            << QStringList{"machines", "--fast"} << "unknown option \"--fast\"";
        QTest::newRow("unknown short option")
            << QStringList{"analyse", "jacks-9-6", "-j"} << "unknown option \"-j\"";
        QTest::newRow("--coins 0") << QStringList{"analyse", "jacks-9-6", "--coins", "0"}
                                   << "--coins takes a whole number from 1 to 5, not \"0\"";
        QTest::newRow("--coins=6") << QStringList{"holds", "jacks-9-6", "--coins=6"}
                                   << "--coins takes a whole number from 1 to 5, not \"6\"";
        QTest::newRow("--coins x") << QStringList{"analyse", "jacks-9-6", "--coins", "x"}
                                   << "--coins takes a whole number from 1 to 5, not \"x\"";
        QTest::newRow("--coins 5x") << QStringList{"analyse", "jacks-9-6", "--coins", "5x"}
                                    << "--coins takes a whole number from 1 to 5, not \"5x\"";
        QTest::newRow("--coins without a number") << QStringList{"analyse", "jacks-9-6", "--coins"}
                                                  << "--coins needs a number from 1 to 5";
        // Two things are wrong here, and the bad number must win. Reporting the unknown machine
        // first would end the run with exit 1 instead of 2.
        QTest::newRow("coins before the machine is looked up")
            << QStringList{"analyse", "no-such-machine", "--coins", "9"}
            << "--coins takes a whole number from 1 to 5, not \"9\"";
        QTest::newRow("analyse without MACHINE")
            << QStringList{"analyse"} << "analyse needs a MACHINE";
        QTest::newRow("holds without MACHINE")
            << QStringList{"holds", "--json"} << "holds needs a MACHINE";
        QTest::newRow("table without MACHINE") << QStringList{"table"} << "table needs a MACHINE";
        // A hand is counted by its arguments before any card is read, so 4 or 6 of them are a
        // usage error. Four cards inside one argument pass this count and fail later as a bad
        // hand, with exit 1.
        QTest::newRow("4 cards") << QStringList{"holds", "jacks-9-6", "Ah", "Kh", "Qh", "Jh"}
                                 << "a hand is one argument or five cards, not 4 arguments";
        QTest::newRow("6 cards") << QStringList{"holds", "jacks-9-6", "Ah", "Kh",
                                                "Qh",    "Jh",        "Th", "9h"}
                                 << "a hand is one argument or five cards, not 6 arguments";
        QTest::newRow("table --json") << QStringList{"table", "jacks-9-6", "--json"}
                                      << "table takes no --json (its output is JSON already)";
        QTest::newRow("machines --coins")
            << QStringList{"machines", "--coins", "2"} << "machines takes no --coins";
        QTest::newRow("an argument too many")
            << QStringList{"analyse", "jacks-9-6", "extra"} << "unexpected argument \"extra\"";
        QTest::newRow("--tier master")
            << QStringList{"strategy", "jacks-9-6", "--tier", "master"}
            << "--tier takes beginner, intermediate or expert, not \"master\"";
        // An option ending in = has a value, the empty one, and is told that the value is wrong.
        // The next row has no value at all and gets the other message.
        QTest::newRow("--tier= empty") << QStringList{"chart-holds", "jacks-9-6", "--tier="}
                                       << "--tier takes beginner, intermediate or expert, not \"\"";
        QTest::newRow("--tier without a tier") << QStringList{"strategy", "jacks-9-6", "--tier"}
                                               << "--tier needs beginner, intermediate or expert";
        QTest::newRow("analyse --tier")
            << QStringList{"analyse", "jacks-9-6", "--tier", "expert"} << "analyse takes no --tier";
        QTest::newRow("holds --tier")
            << QStringList{"holds", "jacks-9-6", "--tier=beginner"} << "holds takes no --tier";
        QTest::newRow("chart-holds --json")
            << QStringList{"chart-holds", "jacks-9-6", "--json"}
            << "chart-holds takes no --json (its output is one line a hand)";
        QTest::newRow("strategy without MACHINE")
            << QStringList{"strategy", "--json"} << "strategy needs a MACHINE";
        QTest::newRow("chart-holds without MACHINE")
            << QStringList{"chart-holds"} << "chart-holds needs a MACHINE";
        QTest::newRow("strategy with a hand")
            << QStringList{"strategy", "jacks-9-6", "Ah Kh Qh Jh 2c"}
            << "unexpected argument \"Ah Kh Qh Jh 2c\"";
        QTest::newRow("chart-holds, 2 cards")
            << QStringList{"chart-holds", "jacks-9-6", "Ah", "Kh"}
            << "a hand is one argument or five cards, not 2 arguments";
    }

    // Exit 2, nothing on stdout, the message first on stderr and the forms after it.
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, std::string());
        const QStringList lines = linesOf(run.err);
        QCOMPARE(lines.value(0), "velmora-odds: " + message);
        // contains() on a list compares whole lines, so these check the usage text down to the
        // spaces that line the later forms up under the first.
        QVERIFY2(lines.contains("Usage: velmora-odds machines [--json]"), run.err.c_str());
        QVERIFY2(lines.contains("       velmora-odds holds MACHINE [--coins N] [--json] [HAND]"),
                 run.err.c_str());
        QVERIFY2(lines.contains("       velmora-odds chart-holds MACHINE [--coins N] [--tier T] "
                                "[HAND]"),
                 run.err.c_str());
    }

    // The expected text is only the start of the line, since what follows the last colon is the
    // detailed reason. The paths come from dir_, which initTestCase has already filled by the time
    // this is called.
    void badInput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message"); // how the one line on stderr starts
        const QString broken = dir_.filePath("broken.json");
        const QString family = dir_.filePath("family.json");
        QTest::newRow("unknown machine")
            << QStringList{"analyse", "jacks-9-4"}
            << "unknown machine \"jacks-9-4\" (not a machine id or a table file)";
        // Nothing creates gone.json, and a path that doesn't exist is reported just like an
        // unknown id. The files and the folder below do exist, so their messages start with the
        // path instead.
        QTest::newRow("missing file") << QStringList{"table", dir_.filePath("gone.json")}
                                      << "unknown machine \"" + dir_.filePath("gone.json") +
                                             "\" (not a machine id or a table file)";
        QTest::newRow("not JSON") << QStringList{"analyse", broken} << broken + ": ";
        QTest::newRow("unknown family") << QStringList{"table", family} << family + ": ";
        QTest::newRow("a folder") << QStringList{"holds", dir_.path(), "Ah Kh Qh Jh 2c"}
                                  << dir_.path() + ": ";
        QTest::newRow("not a card") << QStringList{"holds", "jacks-9-6", "Xh Kh Qh Jh 2c"}
                                    << "bad hand \"Xh Kh Qh Jh 2c\": ";
        QTest::newRow("a card twice, as five arguments")
            << QStringList{"holds", "jacks-9-6", "Ah", "Ah", "Qh", "Jh", "2c"}
            << "bad hand \"Ah Ah Qh Jh 2c\": ";
        QTest::newRow("a joker without one")
            << QStringList{"holds", "jacks-9-6", "--json", "Jo Kh Qh Jh 2c"}
            << "bad hand \"Jo Kh Qh Jh 2c\": ";
        // One argument is always taken as a complete hand, so too few cards in it make a bad hand
        // and not a usage error.
        QTest::newRow("4 cards in one argument")
            << QStringList{"holds", "jacks-9-6", "Ah Kh Qh Jh"} << "bad hand \"Ah Kh Qh Jh\": ";
        QTest::newRow("strategy, unknown machine")
            << QStringList{"strategy", "jacks-9-4", "--json"}
            << "unknown machine \"jacks-9-4\" (not a machine id or a table file)";
        QTest::newRow("strategy, not JSON") << QStringList{"strategy", broken} << broken + ": ";
        QTest::newRow("chart-holds, a card twice")
            << QStringList{"chart-holds", "jacks-9-6", "Ah", "Ah", "Qh", "Jh", "2c"}
            << "bad hand \"Ah Ah Qh Jh 2c\": ";
        QTest::newRow("chart-holds, a joker without one")
            << QStringList{"chart-holds", "deuces-full-pay", "Jo Kh Qh Jh 2c"}
            << "bad hand \"Jo Kh Qh Jh 2c\": ";
    }

    // Exit 1, nothing on stdout, one line on stderr naming the machine, file or hand.
    void badInput() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // A good hand is offered on stdin to show that the command doesn't fall back on it after a
        // bad argument. Had it done so, stdout wouldn't be empty.
        const OddsRun run = runOdds(args, "2c 3c 4c 5c 6c\n");
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, std::string());
        const QStringList lines = linesOf(run.err);
        // Exactly one line, so the usage text that comes with exit 2 must not be printed for these
        // errors.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("velmora-odds: " + message), qPrintable(lines[0]));
    }

    // The rows include commands that write once and commands that answer hand by hand from stdin,
    // as both have to notice a failed write.
    void failedWrite_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("machines") << QStringList{"machines"};
        QTest::newRow("table") << QStringList{"table", "jacks-9-6"};
        QTest::newRow("holds from stdin") << QStringList{"holds", "jacks-9-6", "--json"};
        QTest::newRow("chart-holds from stdin")
            << QStringList{"chart-holds", "jacks-9-6", "--tier", "beginner"};
    }

    // Output that cannot be written (a full disk) fails the run instead of passing for done.
    void failedWrite() {
        // Calls runOddsCommand directly, because the test has to supply the output stream itself:
        // one whose buffer takes nothing.
        QFETCH(QStringList, args);
        std::vector<std::string> words;
        for (const QString& arg : args)
            words.push_back(arg.toStdString());
        std::istringstream in("Ah Kh Qh Jh 2c\n2c 2d 2h 2s 9h\n");
        // The stream only points to its buffer, so the buffer is declared first and is destroyed
        // after the stream.
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        QCOMPARE(runOddsCommand(words, in, out, err), 1);
        // The comparison is with the whole of stderr, so the failure is reported once even when
        // two hands were waiting to be answered.
        QCOMPARE(err.str(), std::string("velmora-odds: the output could not be written\n"));
    }

    void optionsAnywhere_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("same"); // the same command written the plain way
        QTest::newRow("before the command")
            << QStringList{"--json", "--coins", "3", "holds", "jacks-9-6", "Ah Kh Qh Jh 2c"}
            << QStringList{"holds", "jacks-9-6", "Ah Kh Qh Jh 2c", "--coins=3", "--json"};
        QTest::newRow("between the cards")
            << QStringList{"holds", "jacks-9-6", "Ah", "Kh", "--json", "Qh", "Jh", "2c"}
            << QStringList{"holds", "jacks-9-6", "--json", "Ah Kh Qh Jh 2c"};
        // After -- the remaining words are plain arguments. The row shows that the -- itself isn't
        // taken for the machine.
        QTest::newRow("after --") << QStringList{"table", "--", "jacks-9-6"}
                                  << QStringList{"table", "jacks-9-6"};
    }

    void optionsAnywhere() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, same);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        // The plain spelling is run as well and its output compared, so the test needs no expected
        // figures of its own.
        QCOMPARE(run.out, runOdds(same).out);
    }

    // The figures named on stderr depend on the command: the tables come first where a machine is
    // analysed, and machines has a single time. The patterns are anchored at both ends, so no
    // other text may stand beside them.
    void timeOption_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("analyse") << QStringList{"--time", "analyse", "jacks-9-6", "--coins", "1"}
                                 << R"(^tables \d+\.\d ms, analysis \d+\.\d ms\n$)";
        QTest::newRow("holds") << QStringList{"holds", "joker-kings", "Jo Kh Qh Jh 2c", "--time"}
                               << R"(^tables \d+\.\d ms, holds \d+\.\d ms\n$)";
        QTest::newRow("machines") << QStringList{"machines", "--time"}
                                  << R"(^machines \d+\.\d ms\n$)";
    }

    // --time writes its figures on stderr alone; stdout is as without it.
    void timeOption() {
        QFETCH(QStringList, args);
        QFETCH(QString, pattern);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, 0);
        QVERIFY2(QRegularExpression(pattern).match(QString::fromStdString(run.err)).hasMatch(),
                 run.err.c_str());
        // The same command is run again without --time. The times change from run to run, so any
        // that reached stdout would show up as a difference.
        QStringList plain = args;
        plain.removeAll("--time");
        QCOMPARE(run.out, runOdds(plain).out);
    }

    void help_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("after a command") << QStringList{"analyse", "--help"};
        // Both the unknown option and -h are present, and help has to win although the bad option
        // comes first. The row above does the same with a missing MACHINE.
        QTest::newRow("beside a bad option") << QStringList{"--fast", "-h"};
    }

    void help() {
        QFETCH(QStringList, args);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        QCOMPARE(run.out, oddsUsage());
        // The output was just found equal to oddsUsage(), which says nothing about what that text
        // contains. This loop checks that the forms of the commands are really in it.
        for (const char* form : {"velmora-odds machines [--json]", "velmora-odds table MACHINE",
                                 "velmora-odds analyse MACHINE [--coins N] [--json]",
                                 "velmora-odds holds MACHINE [--coins N] [--json] [HAND]",
                                 "velmora-odds strategy MACHINE [--coins N] [--tier T] [--json]",
                                 "velmora-odds chart-holds MACHINE [--coins N] [--tier T] [HAND]"})
            QVERIFY2(run.out.find(form) != std::string::npos, form);
    }

    void version() {
        const OddsRun run = runOdds({"--version"});
        QCOMPARE(run.status, 0);
        // Accepts two or three numbers, such as 1.2 or 1.2.3, so a new release needs no change
        // here.
        QVERIFY2(QRegularExpression(R"(^velmora-odds \d+\.\d+(\.\d+)?\n$)")
                     .match(QString::fromStdString(run.out))
                     .hasMatch(),
                 run.out.c_str());
    }

    // The man page has its sections and names every machine the analyser knows.
    void manPage() {
        // The path is a macro, so which page is checked is fixed when the test is compiled.
        QFile file(VELMORA_ODDS_MANPAGE);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        // With MultilineOption, ^ matches at the start of each line and not only of the page,
        // which is where a roff request such as .SH has to stand.
        for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS",
                                    "MACHINES", "TABLE FILES", "EXIT STATUS", "EXAMPLES"})
            QVERIFY2(page.contains(QRegularExpression(QString("^\\.SH %1$").arg(section),
                                                      QRegularExpression::MultilineOption)),
                     section);
        // The page writes a hyphen as \-. The four backslashes become two in the C++ string, and
        // the regular expression reads those as one literal backslash, so the pattern looks for
        // chart\-holds.
        for (const char* command : {"strategy", "chart\\\\-holds"})
            QVERIFY2(
                page.contains(QRegularExpression(QString("^\\.BI %1 \" MACHINE\"$").arg(command),
                                                 QRegularExpression::MultilineOption)),
                command);
        for (const VideoPokerMachine& machine : builtInMachines()) {
            // The id is brought into the page's spelling first: jacks-9-6 becomes jacks\-9\-6.
            // escape() then makes the backslashes literal in the pattern.
            const QString id = QString::fromStdString(machine.id).replace("-", "\\-");
            // The id must stand alone, with a space, a quote or the edge of a line before it and
            // the same or a comma after it. A plain search would also be satisfied by a longer id
            // that contains this one.
            const QRegularExpression named("(^|[\\s\"])" + QRegularExpression::escape(id) +
                                               "($|[\\s\",])",
                                           QRegularExpression::MultilineOption);
            QVERIFY2(page.contains(named), qPrintable(id));
        }
    }
};

// Makes a main() with a QCoreApplication, so the tests run without a display. The .moc file is
// included after it because a class with Q_OBJECT declared in a .cpp file needs its generated code
// in the same file.
QTEST_GUILESS_MAIN(TestOddsCommands)
#include "tst_oddscommands.moc"
