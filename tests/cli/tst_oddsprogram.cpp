// The velmora-odds program itself, as scripts start it: its exit status, what goes to stdout
// and what to stderr, hands piped in, and a failed write to stdout (a full disk) not passing
// for success.
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// The defaults stand for a run with no usable result: status stays -1 and both streams stay empty
// when the process can't start, crashes or outlasts the time limit. What it wrote before that is
// dropped, because runProgram fills the three fields together after a normal exit.
struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program once and blocks until it ends. With outputFile set, stdout goes to that file
// and out comes back empty. With language empty, the child gets the environment the test itself
// was started in.
ProgramRun runProgram(const QStringList& args, const QByteArray& input = {},
                      const QString& outputFile = {}, const QString& language = {}) {
    QProcess process;
    // The redirection and the environment have to be set before start(), which is when QProcess
    // applies them to the child.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    if (!language.isEmpty()) {
        // As a desktop in that language starts it; the catalogue is the build's own, beside the
        // program.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Added to a copy of the system environment, so the child keeps variables such as its
        // search paths, and any LANGUAGE already set is replaced.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        process.setProcessEnvironment(environment);
    }
    // The arguments go over as a list without a shell, so "Ah Kh Qh Jh" with its spaces arrives as
    // one argument.
    process.start(VELMORA_ODDS_PROGRAM, args);
    ProgramRun run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    // Closes stdin once the pending input is written. A program that reads hands to the end of its
    // input would otherwise wait until the time limit below.
    process.closeWriteChannel();
    // The limit is in milliseconds, so two minutes. The exit code means something only after a
    // normal exit, so a crash is sorted out here before exitCode() is read.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, once, to fill the rows it is then repeated for.
class TestOddsProgram : public QObject {
    Q_OBJECT

private slots:
    void streamsAndStatus_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out"); // how stdout starts
        QTest::addColumn<QByteArray>("err"); // how stderr starts
        QTest::newRow("--help") << QStringList{"--help"} << QByteArray() << 0
                                << QByteArray("Usage: velmora-odds machines [--json]\n")
                                << QByteArray();
        // The rows tell two failures apart: 2 for a command line that is malformed, 1 for a
        // well-formed one whose value is refused. The forms that --help prints to stdout with
        // status 0 go to stderr here.
        QTest::newRow("no arguments")
            << QStringList() << QByteArray() << 2 << QByteArray()
            << QByteArray("velmora-odds: no command given\nUsage: velmora-odds machines");
        // Four cards instead of five. The expected text stops after the colon, so the reason that
        // follows can be reworded without touching this row.
        QTest::newRow("a bad hand")
            << QStringList{"holds", "jacks-9-6", "Ah Kh Qh Jh"} << QByteArray() << 1 << QByteArray()
            << QByteArray("velmora-odds: bad hand \"Ah Kh Qh Jh\": ");
        QTest::newRow("an unknown option")
            << QStringList{"analyse", "jacks-9-6", "--quick"} << QByteArray() << 2 << QByteArray()
            << QByteArray("velmora-odds: unknown option \"--quick\"\n");
        QTest::newRow("risk") << QStringList{"risk",     "keno-4", "--bankroll", "20",
                                             "--rounds", "50",     "--json"}
                              << QByteArray() << 0 << QByteArray("{\n  \"machine\": \"keno-4\",\n")
                              << QByteArray();
        QTest::newRow("risk, a bankroll of 0")
            << QStringList{"risk", "blackjack", "--bankroll", "0", "--rounds", "50"} << QByteArray()
            << 1 << QByteArray()
            << QByteArray("velmora-odds: --bankroll takes a positive whole number, not \"0\"\n");
        QTest::newRow("risk without --rounds")
            << QStringList{"risk", "slots", "--bankroll", "20"} << QByteArray() << 2 << QByteArray()
            << QByteArray("velmora-odds: risk needs --rounds\nUsage: velmora-odds machines");
        // The first line is answered on stdout although the second is refused, and one bad line is
        // enough to make the whole run exit with 1. The message counts input lines from 1.
        QTest::newRow("chart-holds, hands piped in, one bad")
            << QStringList{"chart-holds", "jacks-9-6", "--tier", "beginner"}
            << QByteArray("Kh Qh Jh Th 5h\nXh Kh Qh Jh 2c\n") << 1 << QByteArray("Kh Qh Jh Th\t")
            << QByteArray("velmora-odds: line 2: bad hand \"Xh Kh Qh Jh 2c\": ");
    }

    void streamsAndStatus() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const ProgramRun run = runProgram(args, input);
        QCOMPARE(run.status, status);
        QVERIFY2(run.out.startsWith(out), run.out.left(300).constData());
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        // Every string starts with an empty one, so the prefix checks above prove nothing for a
        // row that expects silence. These comparisons require the stream to be really empty.
        if (out.isEmpty())
            QCOMPARE(run.out, QByteArray());
        if (err.isEmpty())
            QCOMPARE(run.err, QByteArray());
    }

    // Several hands in, one JSON line out for each, in order.
    void handsPipedIn() {
        // No hand among the arguments, so they are read from stdin. The blank line in the middle
        // must give neither output nor an error: three lines in, two out.
        const ProgramRun run = runProgram({"holds", "deuces-full-pay", "--json"},
                                          "2c 2d 2h 2s 9h\n\nAh Kh Qh Jh Th\n");
        QCOMPARE(run.status, 0);
        // Without trimmed() the final newline would make split() return a third, empty element.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        // A failed QCOMPARE leaves the test, so a short list is caught before lines[1] is indexed.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("{\"hand\": \"2c 2d 2h 2s 9h\""));
        QVERIFY(lines[1].startsWith("{\"hand\": \"Ah Kh Qh Jh Th\""));
    }

    // A German desktop reads German words; the figures keep their point, as scripts parse them.
    void germanWords_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out"); // how stdout starts
        QTest::addColumn<QByteArray>("err"); // how stderr starts
        // Command names, options and MACHINE stay as typed; the words around them change. The
        // second form is indented by eight spaces, the width of "Aufruf: ", where the English
        // "Usage: " takes seven.
        QTest::newRow("a usage error") << QStringList{"analyse"} << 2 << QByteArray()
                                       << QByteArray("velmora-odds: analyse braucht eine MACHINE\n"
                                                     "Aufruf: velmora-odds machines [--json]\n"
                                                     "        velmora-odds table MACHINE\n");
        QTest::newRow("an unknown option")
            << QStringList{"analyse", "jacks-9-6", "--quick"} << 2 << QByteArray()
            << QByteArray("velmora-odds: unbekannte Option \"--quick\"\nAufruf: ");
        // Compared as bytes, so the ü has to come out as UTF-8, the same two bytes as in this
        // literal.
        QTest::newRow("a bad hand")
            << QStringList{"holds", "jacks-9-6", "Ah Kh Qh Jh"} << 1 << QByteArray()
            << QByteArray("velmora-odds: ungültige Hand \"Ah Kh Qh Jh\": ");
        // The labels' column grows to the longest German label; the values still line up.
        QTest::newRow("risk") << QStringList{"risk", "keno-4", "--bankroll", "20", "--rounds", "50"}
                              << 0
                              << QByteArray("Automat     Keno, 4 Zahlen (keno-4)\n"
                                            "Münzen      1\n"
                                            "Bankroll    20 Credits\n"
                                            "Runden      50\n"
                                            "Mittel      -0.113418 je gesetztem Credit\n")
                              << QByteArray();
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << QByteArray("Aufruf: velmora-odds machines [--json]\n"
                                            "        velmora-odds table MACHINE\n")
                              << QByteArray();
    }

    void germanWords() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const ProgramRun run = runProgram(args, {}, {}, QStringLiteral("de"));
        QCOMPARE(run.status, status);
        QVERIFY2(run.out.startsWith(out), run.out.left(300).constData());
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        if (out.isEmpty())
            QCOMPARE(run.out, QByteArray());
        if (err.isEmpty())
            QCOMPARE(run.err, QByteArray());
    }

    // What scripts read is the same bytes in every language: a --json run (its messages too)
    // and the table file.
    void scriptsReadEnglish_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("machines") << QStringList{"machines", "--json"} << QByteArray();
        QTest::newRow("risk") << QStringList{"risk", "keno-4",   "--bankroll", "20",    "--rounds",
                                             "50",   "--target", "40",         "--json"}
                              << QByteArray();
        QTest::newRow("analyse, slots")
            << QStringList{"analyse", "slots", "--json"} << QByteArray();
        // One hand accepted and one refused, so a single run puts both the JSON on stdout and the
        // message on stderr to the comparison.
        QTest::newRow("holds, one hand refused") << QStringList{"holds", "jacks-9-6", "--json"}
                                                 << QByteArray("Ah Kh Qh Jh 2c\nXh Kh Qh Jh 2c\n");
        QTest::newRow("blackjack-dealer")
            << QStringList{"blackjack-dealer", "--up", "6", "--json"} << QByteArray();
        QTest::newRow("a usage error") << QStringList{"analyse", "--json"} << QByteArray();
        QTest::newRow("an unknown machine")
            << QStringList{"analyse", "no-such-machine", "--json"} << QByteArray();
        QTest::newRow("a bad card")
            << QStringList{"blackjack-hand", "--up", "Z", "T", "6", "--json"} << QByteArray();
        // No --json here: the table is itself a file for programs to read, so it must not follow
        // the language either.
        QTest::newRow("table") << QStringList{"table", "deuces-full-pay"} << QByteArray();
    }

    // Holds no expected text of its own: the same command is run twice, the second time in German,
    // and the two runs must agree.
    void scriptsReadEnglish() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        const ProgramRun english = runProgram(args, input);
        const ProgramRun german = runProgram(args, input, {}, QStringLiteral("de"));
        // Two runs that both failed to start would have equal fields, -1 and nothing written, and
        // pass the comparisons below. This line and the next rule that out.
        QVERIFY(english.status >= 0);
        QVERIFY(!english.out.isEmpty() || !english.err.isEmpty());
        QCOMPARE(german.status, english.status);
        QCOMPARE(german.out, english.out);
        QCOMPARE(german.err, english.err);
    }

    // Writes to /dev/full fail as on a disk with no space left, though opening it succeeds. The
    // program therefore has to notice the failed write itself and turn it into status 1.
    void fullDisk() {
        // The device is missing on some systems; QSKIP leaves the test there without counting it
        // as failed.
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full here");
        const ProgramRun run = runProgram({"machines"}, {}, "/dev/full");
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QByteArray("velmora-odds: the output could not be written\n"));
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included below
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same unit.
QTEST_GUILESS_MAIN(TestOddsProgram)
#include "tst_oddsprogram.moc"
