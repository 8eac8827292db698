// velmora-odds risk, and analyse on Keno, the slot machine, the scratch card and BlackJack, run
// in-process: every JSON field against the core's own figures to the last bit, the text a
// player reads, and each bad figure or command line with its exit status and one message.
#include "cli/oddscommands.h"
#include "common/oddsrun.h"
#include "core/odds/kenoodds.h"
#include "core/odds/pokermachines.h"
#include "core/odds/risk.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <sstream>

using namespace velmora;
using namespace velmora::test;

// Expected figures mostly come from calling the core directly with the same machine, coins and
// limits, so these tests check what the command passes in and prints rather than the mathematics
// behind it.
class TestOddsRisk : public QObject {
    Q_OBJECT

private:
    // Holds the table file that riskText writes; the directory and its contents are deleted with
    // the test object.
    QTemporaryDir dir_;

private slots:
    // Runs once before the other tests. If it fails, Qt Test runs none of them, so riskText can
    // rely on the directory.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void riskJson_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("coins");
        // The values streamed into this column and the next two need their qint64 casts: Qt Test
        // stops the run when a value's type differs from its column's, and a bare 1000 is an int.
        QTest::addColumn<qint64>("bankroll");
        QTest::addColumn<qint64>("rounds");
        QTest::addColumn<qint64>("target"); // 0: none
        // Without --coins the poker machine is expected to stake 5 coins, the other games 1. The
        // rows also mix "--name value" with "--name=value" and change the order of the options,
        // none of which may alter the result.
        QTest::newRow("jacks-9-6, 5 coins by default")
            << "jacks-9-6" << QStringList{"--bankroll", "1000", "--rounds", "10000"} << 5
            << qint64(1000) << qint64(10000) << qint64(0);
        QTest::newRow("jacks-9-6, 1 coin, a target")
            << "jacks-9-6"
            << QStringList{"--coins", "1", "--bankroll=50", "--rounds=400", "--target", "120"} << 1
            << qint64(50) << qint64(400) << qint64(120);
        QTest::newRow("keno-10") << "keno-10" << QStringList{"--rounds", "500", "--bankroll", "200"}
                                 << 1 << qint64(200) << qint64(500) << qint64(0);
        QTest::newRow("slots") << "slots" << QStringList{"--bankroll", "3", "--rounds", "50"} << 1
                               << qint64(3) << qint64(50) << qint64(0);
        QTest::newRow("scratch, a target")
            << "scratch" << QStringList{"--bankroll", "5", "--rounds", "100", "--target", "40"} << 1
            << qint64(5) << qint64(100) << qint64(40);
        QTest::newRow("blackjack, a target")
            << "blackjack" << QStringList{"--bankroll", "10", "--rounds", "200", "--target", "30"}
            << 1 << qint64(10) << qint64(200) << qint64(30);
        // 3 credits can't pay for a stake of 5, so not one round is played; riskJson has extra
        // checks for this case.
        QTest::newRow("a bankroll short of one stake")
            << "jacks-9-6" << QStringList{"--bankroll", "3", "--rounds", "10"} << 5 << qint64(3)
            << qint64(10) << qint64(0);
    }

    // Exactly the fields, in order; each figure the core's to the last bit.
    void riskJson() {
        QFETCH(QString, id);
        QFETCH(QStringList, options);
        QFETCH(int, coins);
        QFETCH(qint64, bankroll);
        QFETCH(qint64, rounds);
        QFETCH(qint64, target);
        const OddsRun run = runOdds(QStringList{"risk", id, "--json"} + options);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        // ordered_json keeps the keys as they were printed. The plain json type sorts them, and
        // the check of their order below would then say nothing about the output.
        const auto json = nlohmann::ordered_json::parse(run.out);
        // "target" is expected even when no target was given. The check also comes before the
        // lookups: indexing a const JSON object with a missing key is undefined, and a failed
        // QCOMPARE returns first.
        QCOMPARE(keysOf(json), QStringList({"machine", "coins", "mean", "variance", "ruin",
                                            "target", "percentiles"}));
        // Dereferenced without a check, so each row must name a machine and a number of coins that
        // gameOutcomes accepts.
        const OutcomeDistribution game = *gameOutcomes(id.toStdString(), coins);
        // 0 can stand for "no target" in the rows because the command refuses a target of 0, as
        // badFigures checks.
        const std::optional<std::int64_t> goal =
            target ? std::optional<std::int64_t>(target) : std::nullopt;
        const RiskResult expected = *bankrollRisk(game, {bankroll, rounds, goal});
        QCOMPARE(json["machine"].get<std::string>(), id.toStdString());
        QCOMPARE(json["coins"].get<int>(), coins);
        // No tolerance: the printed number must read back as the very same double. That takes up
        // to 17 significant digits, so printing fewer to tidy the output would break this.
        QCOMPARE(exactly(json["mean"].get<double>()), exactly(game.meanPerCredit()));
        QCOMPARE(exactly(json["variance"].get<double>()), exactly(game.variancePerCredit()));
        QCOMPARE(exactly(json["ruin"].get<double>()), exactly(expected.ruin));
        // Without a target the field is null, not 0, which a script would read as a chance of
        // zero.
        if (target)
            QCOMPARE(exactly(json["target"].get<double>()), exactly(expected.target));
        else
            QVERIFY(json["target"].is_null());
        const auto& percentiles = json["percentiles"];
        QCOMPARE(keysOf(percentiles), QStringList({"5", "25", "50", "75", "95"}));
        // JSON keys are strings, so the number 5 is looked up as "5". Position q ties each
        // percentile to its result, and the literal list above fails if RiskPercentiles changes.
        for (std::size_t q = 0; q < RiskPercentiles.size(); ++q)
            QCOMPARE(percentiles[std::to_string(RiskPercentiles[q])].get<std::int64_t>(),
                     expected.percentiles[q]);
        // With no round affordable, ruin is certain, yet the credits are still there: a bankroll
        // of 3 at a stake of 5 ends at 3 even at the 95th percentile, not at 0.
        if (bankroll < game.stake) {
            QCOMPARE(json["ruin"].get<double>(), 1.0);
            QCOMPARE(percentiles["95"].get<std::int64_t>(), bankroll);
        }
    }

    // The figures a player reads, and a table file played as the machine it copies.
    void riskText() {
        const OddsRun run = runOdds(
            {"risk", "jacks-9-6", "--bankroll", "1000", "--rounds", "10000", "--target", "3000"});
        QCOMPARE(run.status, 0);
        // 5 coins, because the command above gives no --coins and this machine then plays 5.
        const OutcomeDistribution game = *gameOutcomes("jacks-9-6", 5);
        const RiskResult expected = *bankrollRisk(game, {1000, 10000, 3000});
        // contains() on the list matches whole lines, so the checks below fix the spacing too:
        // labels are padded to 12 characters.
        const QStringList lines = linesOf(run.out);
        QVERIFY2(lines.contains("Machine     Jacks or Better 9/6 (jacks-9-6)"), run.out.c_str());
        QVERIFY2(lines.contains("Coins       5"), run.out.c_str());
        // A literal, unlike the ruin and target lines, which are built from the core's result; a
        // change in the core's variance shows up here.
        QVERIFY2(lines.contains("Variance    19.5147 per credit staked"), run.out.c_str());
        // The chance is a fraction printed as a percentage with four decimals, so 0.25 would read
        // "25.0000 %". The last % has no digit after it, and arg() leaves it alone.
        QVERIFY2(lines.contains(QString("Ruin        %1 %").arg(expected.ruin * 100, 0, 'f', 4)),
                 run.out.c_str());
        QVERIFY2(lines.contains(QString("Target      %1 % (3000 credits or more)")
                                    .arg(expected.target * 100, 0, 'f', 4)),
                 run.out.c_str());
        // indexOf() gives -1 for a missing heading, and 0 would mean nothing was printed before
        // it. The percentiles are then read from the lines directly after it.
        const qsizetype end = lines.indexOf("End bankroll");
        QVERIFY2(end > 0, run.out.c_str());
        for (std::size_t q = 0; q < RiskPercentiles.size(); ++q)
            QCOMPARE(lines.value(end + 1 + qsizetype(q)).simplified(),
                     QString("%1 % %2").arg(RiskPercentiles[q]).arg(expected.percentiles[q]));

        // The printed table is saved unchanged and its path given as the MACHINE. With the same
        // bankroll, rounds and target, the file must give the same chances as the built-in
        // machine, to the last bit.
        const OddsRun table = runOdds({"table", "jacks-9-6"});
        QFile file(dir_.filePath("mine.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(table.out));
        // Writes out what QFile still buffers; the command opens the file by name next and could
        // otherwise find it incomplete.
        file.close();
        const OddsRun own = runOdds({"risk", file.fileName(), "--json", "--bankroll", "1000",
                                     "--rounds", "10000", "--target", "3000"});
        QCOMPARE(own.status, 0);
        const auto json = nlohmann::ordered_json::parse(own.out);
        QCOMPARE(exactly(json["ruin"].get<double>()), exactly(expected.ruin));
        QCOMPARE(exactly(json["target"].get<double>()), exactly(expected.target));
    }

    void analyseOtherGames_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("keno-1") << "keno-1";
        QTest::newRow("keno-7") << "keno-7";
        QTest::newRow("keno-10") << "keno-10";
        QTest::newRow("slots") << "slots";
        QTest::newRow("scratch") << "scratch";
        QTest::newRow("blackjack") << "blackjack";
    }

    // The return and variance every game has, and each net result with its chance.
    void analyseOtherGames() {
        QFETCH(QString, id);
        const OddsRun run = runOdds({"analyse", id, "--json"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());
        const auto json = nlohmann::ordered_json::parse(run.out);
        QCOMPARE(keysOf(json), QStringList({"machine", "coins", "return", "variance", "outcomes"}));
        // One coin, since these games have a fixed bet of 1 credit and refuse --coins.
        const OutcomeDistribution game = *gameOutcomes(id.toStdString(), 1);
        QCOMPARE(json["machine"].get<std::string>(), id.toStdString());
        QCOMPARE(json["coins"].get<int>(), 1);
        QCOMPARE(exactly(json["return"].get<double>()), exactly(game.returnRate()));
        QCOMPARE(exactly(json["variance"].get<double>()), exactly(game.variancePerCredit()));
        const auto& outcomes = json["outcomes"];
        // Compared before the loop, which indexes both lists by the same i; the command must also
        // keep the core's order of outcomes.
        QCOMPARE(outcomes.size(), game.outcomes.size());
        double total = 0;
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            QCOMPARE(keysOf(outcomes[i]), QStringList({"net", "probability"}));
            QCOMPARE(outcomes[i]["net"].get<std::int64_t>(), game.outcomes[i].net);
            QCOMPARE(exactly(outcomes[i]["probability"].get<double>()),
                     exactly(game.outcomes[i].chance));
            total += game.outcomes[i].chance;
        }
        // The chances must cover every result and so add up to 1. Adding doubles rounds a little
        // at each step, hence a tolerance here and not an exact comparison.
        QVERIFY(std::abs(total - 1) < 1e-12);
        // "keno-" is five characters, so mid(5) turns "keno-10" into 10. kenoReturn gives a second
        // figure for the same return, and rounding may differ in the last digits.
        if (id.startsWith("keno-"))
            QVERIFY(std::abs(json["return"].get<double>() - kenoReturn(id.mid(5).toInt())) < 1e-12);

        const OddsRun text = runOdds({"analyse", id});
        QCOMPARE(text.status, 0);
        const QStringList lines = linesOf(text.out);
        // The label column is 10 characters wide here, two fewer than in the text of risk.
        QVERIFY2(lines.value(0).startsWith("Machine   ") && lines.value(0).endsWith("(" + id + ")"),
                 text.out.c_str());
        QVERIFY2(lines.contains(QString("Return    %1 %").arg(game.returnRate() * 100, 0, 'f', 4)),
                 text.out.c_str());
        QVERIFY2(lines.contains(QString("Variance  %1").arg(game.variancePerCredit(), 0, 'f', 4)),
                 text.out.c_str());
        // Seven lines besides one per outcome, so a game with 3 outcomes prints 10. Adding a line
        // to the text means changing this number.
        QCOMPARE(lines.size(), 7 + qsizetype(game.outcomes.size()));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no --bankroll")
            << QStringList{"risk", "jacks-9-6", "--rounds", "10"} << "risk needs --bankroll";
        QTest::newRow("no --rounds")
            << QStringList{"risk", "keno-3", "--bankroll", "10"} << "risk needs --rounds";
        // The option is the last word, so there is no value to take; the command must say so and
        // not read past its arguments.
        QTest::newRow("--rounds without a number")
            << QStringList{"risk", "keno-3", "--bankroll", "10", "--rounds"}
            << "--rounds needs a number";
        // 10 and 5 belong to their options. Neither may be taken for the missing machine.
        QTest::newRow("no MACHINE")
            << QStringList{"risk", "--bankroll", "10", "--rounds", "5"} << "risk needs a MACHINE";
        // "slots" is a valid machine, but a second one is refused rather than ignored or put in
        // place of the first.
        QTest::newRow("two machines")
            << QStringList{"risk", "keno-3", "slots", "--bankroll", "10", "--rounds", "5"}
            << "unexpected argument \"slots\"";
        QTest::newRow("--coins on keno")
            << QStringList{"risk", "keno-3", "--coins", "2", "--bankroll", "10", "--rounds", "5"}
            << "keno-3 takes no --coins (its bet is 1 credit)";
        // Refused although 1 is exactly what the game stakes: the option itself doesn't apply,
        // whatever its value.
        QTest::newRow("analyse --coins on blackjack")
            << QStringList{"analyse", "blackjack", "--coins=1"}
            << "blackjack takes no --coins (its bet is 1 credit)";
        QTest::newRow("analyse --target")
            << QStringList{"analyse", "jacks-9-6", "--target", "5"} << "analyse takes no --target";
        QTest::newRow("holds --bankroll")
            << QStringList{"holds", "jacks-9-6", "--bankroll=5"} << "holds takes no --bankroll";
        // One above the top of the range. Unlike a bad --bankroll or --rounds, a bad --coins
        // counts as a usage error and exits with 2.
        QTest::newRow("--coins 6")
            << QStringList{"risk", "jacks-9-6", "--coins", "6", "--bankroll", "10", "--rounds", "5"}
            << "--coins takes a whole number from 1 to 5, not \"6\"";
    }

    // Exit 2, nothing on stdout, the message first and the risk form among the forms after it.
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, std::string());
        const QStringList lines = linesOf(run.err);
        QCOMPARE(lines.value(0), "velmora-odds: " + message);
        // Seven spaces, the width of "Usage: ", line this form up under the first one.
        QVERIFY2(lines.contains("       velmora-odds risk MACHINE --bankroll B --rounds N "
                                "[--coins C] [--target T] [--json]"),
                 run.err.c_str());
    }

    void badFigures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Builds the usual command line, so a row shows just the figure at fault. Rows with a
        // target append it, and the empty bankroll is spelled out because it needs the "=" form.
        auto risk = [](const QString& machine, const QString& bankroll, const QString& rounds) {
            return QStringList{"risk", machine, "--bankroll", bankroll, "--rounds", rounds};
        };
        QTest::newRow("bankroll 0") << risk("jacks-9-6", "0", "10")
                                    << "--bankroll takes a positive whole number, not \"0\"";
        // The word after --bankroll is its value even when it begins with a dash, so the message
        // is about the figure and not about an unknown option.
        QTest::newRow("bankroll -5")
            << risk("keno-2", "-5", "10") << "--bankroll takes a positive whole number, not \"-5\"";
        // Number parsers commonly accept a leading plus sign; this command must not.
        QTest::newRow("bankroll +5")
            << risk("keno-2", "+5", "10") << "--bankroll takes a positive whole number, not \"+5\"";
        QTest::newRow("bankroll 1.5") << risk("slots", "1.5", "10")
                                      << "--bankroll takes a positive whole number, not \"1.5\"";
        // An empty value after "=" is a bad figure with status 1, whereas an option with no value
        // at all is a usage error with status 2.
        QTest::newRow("bankroll empty")
            << QStringList{"risk", "slots", "--bankroll=", "--rounds", "3"}
            << "--bankroll takes a positive whole number, not \"\"";
        // Twenty digits don't fit in 64 bits, yet the message must name the upper limit and not
        // claim that this is no whole number.
        QTest::newRow("bankroll too large")
            << risk("slots", "99999999999999999999", "10")
            << "--bankroll takes at most 1000000000000, not \"99999999999999999999\"";
        QTest::newRow("rounds x") << risk("scratch", "10", "x")
                                  << "--rounds takes a positive whole number, not \"x\"";
        QTest::newRow("rounds 0") << risk("scratch", "10", "0")
                                  << "--rounds takes a positive whole number, not \"0\"";
        // One more than the largest number of rounds allowed.
        QTest::newRow("rounds 100001")
            << risk("blackjack", "10", "100001") << "--rounds takes at most 100000, not \"100001\"";
        // The target must be strictly above the bankroll: with 10 credits, 11 is the lowest one
        // accepted.
        QTest::newRow("target at the bankroll")
            << risk("keno-5", "10", "10") + QStringList{"--target", "10"}
            << "--target must be above the bankroll of 10 credits, not \"10\"";
        // 0 is also below the bankroll of 10, but the check for a positive number comes first and
        // decides the message.
        QTest::newRow("target 0") << risk("keno-5", "10", "10") + QStringList{"--target=0"}
                                  << "--target takes a positive whole number, not \"0\"";
        // Keno machines run from keno-1 to keno-10; this row and the next try the numbers just
        // outside.
        QTest::newRow("unknown machine")
            << risk("keno-11", "10", "10")
            << "unknown machine \"keno-11\" (not a machine id or a table file)";
        QTest::newRow("analyse, unknown machine")
            << QStringList{"analyse", "keno-0"}
            << "unknown machine \"keno-0\" (not a machine id or a table file)";
    }

    // Exit 1, nothing on stdout, one line on stderr.
    void badFigures() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, std::string());
        // The whole list is compared, so the forms that follow a usage error must not appear here.
        QCOMPARE(linesOf(run.err), QStringList{"velmora-odds: " + message});
    }

    void timeAndFailedWrite() {
        const QStringList args{"risk", "keno-4", "--bankroll", "20", "--rounds", "100"};
        const OddsRun timed = runOdds(args + QStringList{"--time"});
        QCOMPARE(timed.status, 0);
        // Times differ from run to run, so just their form is fixed: one line, with one decimal
        // for each part.
        QVERIFY2(QRegularExpression(R"(^outcomes \d+\.\d ms, rounds \d+\.\d ms\n$)")
                     .match(QString::fromStdString(timed.err))
                     .hasMatch(),
                 timed.err.c_str());
        // Timing goes to stderr alone; stdout has to stay the same as in a run without --time, so
        // that it can still be parsed.
        QCOMPARE(timed.out, runOdds(args).out);

        // Calls the command directly, with words as std::string, so that the test can supply the
        // output stream itself.
        std::vector<std::string> words;
        for (const QString& arg : args)
            words.push_back(arg.toStdString());
        std::istringstream in;
        // Declared before the stream that uses it: std::ostream keeps a pointer to its buffer,
        // which therefore has to outlive it.
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        // A stream only records a failed write in its state and doesn't throw by default, so the
        // command has to look at that state before it reports success.
        QCOMPARE(runOddsCommand(words, in, out, err), 1);
        QCOMPARE(err.str(), std::string("velmora-odds: the output could not be written\n"));
    }

    // --help names the form, the other games and the options.
    void help() {
        const OddsRun run = runOdds({"--help"});
        QCOMPARE(run.status, 0);
        // "  risk  " with two spaces on each side finds the entry in the list of commands; the
        // form above it has single spaces around the word. The text searched for is also the
        // message on failure.
        for (const char* text :
             {"velmora-odds risk MACHINE --bankroll B --rounds N [--coins C] [--target T] [--json]",
              "  risk  ", "keno-1 .. keno-10", "--bankroll B, --rounds N, --target T"})
            QVERIFY2(run.out.find(text) != std::string::npos, text);
    }

    // The man page gives risk a form of its own and names the other games.
    void manPage() {
        QFile file(VELMORA_ODDS_MANPAGE);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // This is the page's source, not its rendered text, so the strings below carry roff
        // escapes: \- for a minus sign, \fB and \fR to switch bold on and off.
        const QString page = QString::fromUtf8(file.readAll());
        // MultilineOption lets ^ match at the start of any line, not just of the page. The space
        // inside the quotes belongs to the source: .BI joins its arguments without a gap.
        QVERIFY(page.contains(
            QRegularExpression("^\\.BI risk \" MACHINE\" ", QRegularExpression::MultilineOption)));
        for (const char* text :
             {"keno\\-1", "keno\\-10", "\\fBslots\\fR", "\\fBscratch\\fR", "\\fBblackjack\\fR",
              "\\-\\-bankroll", "\\-\\-rounds", "\\-\\-target"})
            QVERIFY2(page.contains(text), text);
    }
};

// The command runs inside this process, under the QCoreApplication that the macro creates; no
// window system is needed.
QTEST_GUILESS_MAIN(TestOddsRisk)
#include "tst_oddsrisk.moc"
