// velmora-odds' Casino BlackJack commands run in-process: each form's JSON against the engine,
// the rules options, the card notation, and the usage errors (exit 2) and bad cards (exit 1).
#include "cli/oddscommands.h"
#include "common/oddsrun.h"
#include "core/odds/casinoblackjackodds.h"
#include "core/rules/casinoblackjack.h"

#include <QtTest>

#include <nlohmann/json.hpp>

#include <sstream>

using namespace velmora;
using namespace velmora::test;

namespace {

// A JSON number or null against an engine value, to the last bit (17 digits are written).
bool sameValue(const nlohmann::json& field, const std::optional<double>& value) {
    // An absent engine value must appear as an explicit null. A missing key does not count as one,
    // because the callers' at() throws before this is reached.
    if (!value)
        return field.is_null();
    // The type check comes first because get<double>() throws on a null field. Exact equality is
    // fair here, since 17 significant digits are enough to read a double back unchanged.
    return field.is_number() && field.get<double>() == *value;
}

} // namespace

// Qt Test pairs each slot with its _data slot and runs it once per row. Most tests run the
// command, then build the same rules and shoe by hand and ask the engine directly, so the
// command's parsing and output are under test rather than the odds themselves.
class TestBlackjackCommands : public QObject {
    Q_OBJECT

private slots:
    // blackjack-hand: the five fields, null where the move is not allowed, each the engine's
    // value for the fresh shoe less the cards named.
    void handValues_data() {
        // args is what the command receives; the other columns describe the same deal for the
        // engine and must be kept in step with it. Card values are 1 for an ace and 10 for T, J, Q
        // and K.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("decks");
        QTest::addColumn<int>("up");
        QTest::addColumn<std::vector<int>>("hand");
        QTest::addColumn<QString>("surrender");
        QTest::newRow("16 of T and 6 against a ten, one deck")
            << QStringList{"--decks", "1", "--up", "T", "T", "6"} << 1 << 10
            << std::vector<int>{10, 6} << "none";
        // Also covers the --decks=1 spelling, where the value is joined to the option.
        QTest::newRow("faces count ten, either case")
            << QStringList{"--decks=1", "--up", "k", "Q", "6"} << 1 << 10 << std::vector<int>{10, 6}
            << "none";
        // No --decks is given, so the 6 in this row and the ones below pins the command's default
        // shoe. The pair and the surrender option make this the row where both split and surrender
        // must be numbers.
        QTest::newRow("8-8 against an ace, late surrender")
            << QStringList{"--surrender", "late", "--up", "A", "8", "8"} << 6 << 1
            << std::vector<int>{8, 8} << "late";
        QTest::newRow("three cards: stand and hit only")
            << QStringList{"--up", "9", "5", "4", "3"} << 6 << 9 << std::vector<int>{5, 4, 3}
            << "none";
        // The ace is 1 and the king 10, so the two cards differ and split must be null.
        QTest::newRow("a natural only stands")
            << QStringList{"--up", "6", "A", "K"} << 6 << 6 << std::vector<int>{1, 10} << "none";
    }
    void handValues() {
        QFETCH(QStringList, args);
        QFETCH(int, decks);
        QFETCH(int, up);
        QFETCH(std::vector<int>, hand);
        QFETCH(QString, surrender);
        const OddsRun run = runOdds(QStringList{"blackjack-hand"} + args + QStringList{"--json"});
        QCOMPARE(run.status, OddsExitSuccess);
        QCOMPARE(run.err, std::string());
        const nlohmann::json json = nlohmann::json::parse(run.out);
        // The count catches an extra field, which the lookups by name below would never notice.
        QCOMPARE(json.size(), std::size_t(5));
        BlackjackRules rules;
        rules.decks = decks;
        // Only "late" is translated. A row with another surrender rule needs its own branch here,
        // or the engine would be asked about different rules from the command.
        if (surrender == "late")
            rules.surrender = SurrenderRule::Late;
        // The shoe is indexed by card value, and the upcard and the hand both come out of it. For
        // T and 6 against a ten, index 10 drops twice and index 6 once.
        ShoeCounts unseen = fullShoe(decks);
        --unseen[static_cast<std::size_t>(up)];
        for (int v : hand)
            --unseen[static_cast<std::size_t>(v)];
        const MoveValues values = firstDecisionValues(unseen, rules, up, hand);
        QVERIFY(sameValue(json.at("stand"), values.stand));
        QVERIFY(sameValue(json.at("hit"), values.hit));
        QVERIFY(sameValue(json.at("double"), values.doubleDown));
        QVERIFY(sameValue(json.at("split"), values.split));
        QVERIFY(sameValue(json.at("surrender"), values.surrender));
        // These two checks do not rely on the engine, so a null that both sides got wrong would
        // still fail. 8-8 must have a split value; 10-6 and the three-card 5-4-3 must not.
        QCOMPARE(json.at("split").is_null(), hand.size() != 2 || hand[0] != hand[1]);
        QCOMPARE(json.at("surrender").is_null(), surrender == "none");
    }

    // blackjack-dealer: the seven fields, adding up to one, as the engine gives them.
    void dealer_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("up");
        QTest::addColumn<bool>("h17");
        QTest::addColumn<bool>("peek");
        QTest::newRow("6 up") << QStringList{"--up", "6"} << 6 << false << true;
        // With peek the values are given that the dealer has no blackjack, so that field must be
        // zero even under an ace.
        QTest::newRow("ace up, peek: no blackjack")
            << QStringList{"--up", "A"} << 1 << false << true;
        QTest::newRow("ace up, H17, no hole card")
            << QStringList{"--h17", "--enhc", "--up", "A"} << 1 << true << false;
    }
    void dealer() {
        QFETCH(QStringList, args);
        QFETCH(int, up);
        QFETCH(bool, h17);
        QFETCH(bool, peek);
        const OddsRun run = runOdds(QStringList{"blackjack-dealer"} + args + QStringList{"--json"});
        QCOMPARE(run.status, OddsExitSuccess);
        const nlohmann::json json = nlohmann::json::parse(run.out);
        BlackjackRules rules;
        rules.dealerHitsSoft17 = h17;
        rules.holeCard = peek ? HoleCardRule::Peek : HoleCardRule::NoHoleCard;
        // No row passes --decks, so this expects the command to default to six decks.
        ShoeCounts shoe = fullShoe(6);
        --shoe[static_cast<std::size_t>(up)];
        const DealerChances chances = dealerChances(shoe, up, rules);
        double sum = 0;
        // The JSON keys are the totals as text, "17" to "21", while the engine's array starts at
        // 0: a total of 19 is read from index 2.
        for (int t = 17; t <= 21; ++t) {
            const double field = json.at(std::to_string(t)).get<double>();
            QCOMPARE(field, chances.total[static_cast<std::size_t>(t - 17)]);
            sum += field;
        }
        QCOMPARE(json.at("blackjack").get<double>(), chances.blackjack);
        QCOMPARE(json.at("bust").get<double>(), chances.bust);
        sum += json.at("blackjack").get<double>() + json.at("bust").get<double>();
        // The sum of seven rounded doubles need not be exactly 1, hence the small tolerance.
        QVERIFY(std::abs(sum - 1.0) < 1e-12);
        // This condition fits the upcards in the table, 6 and ace. A ten up without peek can also
        // become a blackjack, so such a row would need the condition widened.
        QCOMPARE(json.at("blackjack").get<double>() > 0, up == 1 && !peek);
    }

    // blackjack: {"edge"} as the engine gives it for the rules and the strategy named.
    void edge_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("composition");
        QTest::addColumn<bool>("sixToFive");
        QTest::newRow("basic, one deck, 6:5")
            << QStringList{"--decks", "1", "--bj", "6:5"} << false << true;
        QTest::newRow("best play, one deck, options first")
            << QStringList{"--strategy=cd", "--decks", "1"} << true << false;
    }
    void edge() {
        QFETCH(QStringList, args);
        QFETCH(bool, composition);
        QFETCH(bool, sixToFive);
        // The options go before the command name here, unlike in the other tests, so this also
        // covers that order.
        const OddsRun run = runOdds(args + QStringList{"blackjack", "--json"});
        QCOMPARE(run.status, OddsExitSuccess);
        const nlohmann::json json = nlohmann::json::parse(run.out);
        QCOMPARE(json.size(), std::size_t(1));
        BlackjackRules rules;
        // Fixed at one deck because every row passes --decks 1; a row with another shoe needs a
        // column for it.
        rules.decks = 1;
        if (sixToFive)
            rules.blackjackPays = BlackjackPays::SixToFive;
        QCOMPARE(
            json.at("edge").get<double>(),
            blackjackEdge(rules, composition ? EdgeStrategy::Composition : EdgeStrategy::Basic));
    }

    // blackjack-chart: hard 5-21, soft 13-21 and the ten pairs, each against 2..T and A, moves
    // from the chart's notation; the text form draws the same chart.
    void chart() {
        const OddsRun run = runOdds({"blackjack-chart", "--json", "--surrender", "late"});
        QCOMPARE(run.status, OddsExitSuccess);
        const nlohmann::json json = nlohmann::json::parse(run.out);
        QCOMPARE(json.size(), std::size_t(3));
        QCOMPARE(json.at("hard").size(), std::size_t(17));
        QCOMPARE(json.at("soft").size(), std::size_t(9));
        QCOMPARE(json.at("pairs").size(), std::size_t(10));
        const QSet<QString> moves{"H", "S", "D", "Ds", "P", "Rh", "Rs", "Rp"};
        for (const char* part : {"hard", "soft", "pairs"})
            for (const auto& [row, cells] : json.at(part).items()) {
                // Ten cells, together with at() throwing on a missing upcard below, means exactly
                // these ten columns and no others.
                QCOMPARE(cells.size(), std::size_t(10));
                for (const char* up : {"2", "3", "4", "5", "6", "7", "8", "9", "T", "A"})
                    QVERIFY(
                        moves.contains(QString::fromStdString(cells.at(up).get<std::string>())));
            }
        // Four moves written out by hand, so the chart is held to something other than the
        // engine's own answer. Rh for 16 against a ten depends on the late surrender passed above.
        QCOMPARE(json.at("hard").at("16").at("T").get<std::string>(), std::string("Rh"));
        QCOMPARE(json.at("hard").at("11").at("6").get<std::string>(), std::string("D"));
        QCOMPARE(json.at("pairs").at("A-A").at("A").get<std::string>(), std::string("P"));
        QCOMPARE(json.at("soft").at("18").at("3").get<std::string>(), std::string("Ds"));

        BlackjackRules rules;
        rules.surrender = SurrenderRule::Late;
        const BasicStrategyChart chart = basicStrategyChart(rules);
        const OddsRun text = runOdds({"blackjack-chart", "--surrender", "late"});
        QCOMPARE(text.status, OddsExitSuccess);
        const QString out = QString::fromStdString(text.out);
        QStringList sixteen;
        // Rows are stored from ChartHardFirst upward, so a total's index is the total less that
        // constant.
        for (ChartMove move : chart.hard[16 - ChartHardFirst])
            sixteen << chartMoveText(move);
        // One row stands for the whole text form. The spacing between cells is free, but the
        // newlines at both ends mean the row must hold these moves and nothing more.
        QVERIFY(out.contains(QRegularExpression("\\n16 +" + sixteen.join(" +") + "\\n")));
    }

    // A command line that does not parse: exit 2, one message, nothing on standard output.
    void usageErrors_data() {
        // message is only a fragment that standard error must contain, so the rest of the wording
        // can change freely.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 decks") << QStringList{"blackjack", "--decks", "3"} << "--decks takes";
        QTest::newRow("--decks without a number")
            << QStringList{"blackjack", "--decks"} << "--decks needs a value";
        QTest::newRow("double 8-11")
            << QStringList{"blackjack", "--double", "8-11"} << "--double takes";
        QTest::newRow("5 hands") << QStringList{"blackjack", "--split-hands", "5"}
                                 << "--split-hands takes";
        QTest::newRow("surrender sometimes")
            << QStringList{"blackjack", "--surrender", "often"} << "--surrender takes";
        QTest::newRow("2:1") << QStringList{"blackjack", "--bj", "2:1"} << "--bj takes";
        QTest::newRow("strategy x")
            << QStringList{"blackjack", "--strategy", "x"} << "--strategy takes";
        QTest::newRow("strategy on the chart")
            << QStringList{"blackjack-chart", "--strategy", "cd"} << "takes no --strategy";
        QTest::newRow("hand without --up")
            << QStringList{"blackjack-hand", "T", "6"} << "needs --up";
        // --up takes the T as its value, which leaves the 6 as the only card in the hand.
        QTest::newRow("hand of one card")
            << QStringList{"blackjack-hand", "--up", "T", "6"} << "two or more";
        QTest::newRow("--up on the edge")
            << QStringList{"blackjack", "--up", "5"} << "takes no --up";
        // The 5 belongs to --up, so the 6 is the argument left over.
        QTest::newRow("extra argument")
            << QStringList{"blackjack-dealer", "--up", "5", "6"} << "unexpected argument";
        QTest::newRow("unknown option")
            << QStringList{"blackjack", "--coins", "5"} << "unknown option";
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, OddsExitUsage);
        QCOMPARE(run.out, std::string());
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
        // The message must start with the program's name, so nothing else may be printed ahead of
        // it.
        QVERIFY(QString::fromStdString(run.err).startsWith("velmora-odds: "));
    }

    // Cards that are not cards, or more of a value than the shoe holds: exit 1, one message.
    void badCards_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("X") << QStringList{"blackjack-hand", "--up", "X", "T", "6"} << "bad card";
        // An ace is written A; the engine's value 1 is not accepted as card notation.
        QTest::newRow("1") << QStringList{"blackjack-hand", "--up", "5", "1", "6"} << "bad card";
        QTest::newRow("suit given") << QStringList{"blackjack-dealer", "--up", "Ah"} << "bad card";
        // The upcard counts too: one ace up and four in the hand make five, and a deck has four.
        // The hand itself totals at most 14, so it is not rejected as a bust.
        QTest::newRow("five aces in one deck")
            << QStringList{"blackjack-hand", "--decks", "1", "--up", "A", "A", "A", "A", "A"}
            << "more A cards";
        // 10 + 10 + 5 is 25, while the six-deck shoe holds plenty of these cards, so only the
        // total is at fault.
        QTest::newRow("a bust hand")
            << QStringList{"blackjack-hand", "--up", "6", "T", "T", "5"} << "over 21";
    }
    void badCards() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const OddsRun run = runOdds(args);
        QCOMPARE(run.status, OddsExitBadInput);
        QCOMPARE(run.out, std::string());
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
    }

    // The help names the four commands and every rule option.
    void help() {
        const OddsRun run = runOdds({"--help"});
        QCOMPARE(run.status, OddsExitSuccess);
        // These are matched literally, spaces included, so rewording an option in the help means
        // changing it here too. The word itself is the failure message, which shows the one that
        // was not found.
        for (const char* word :
             {"blackjack [RULES]", "blackjack-hand [RULES] --up CARD CARD CARD...",
              "blackjack-dealer [RULES] --up CARD", "blackjack-chart [RULES]", "--decks N",
              "--s17, --h17", "--double any|9-11|10-11", "--das, --no-das", "--split-hands N",
              "--rsa, --hsa", "--surrender none|late|early", "--peek, --enhc, --enhc-obo",
              "--bj 3:2|6:5", "--strategy basic|cd"})
            QVERIFY2(run.out.find(word) != std::string::npos, word);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestBlackjackCommands)
#include "tst_blackjackcommands.moc"
