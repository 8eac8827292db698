// The video poker trainer: seeded sessions against each machine's exact return, holds judged at
// their exact cost, the drill's weighting, multi-hand draws, refusals and the analyser's text.
#include "core/odds/holdpatterns.h"
#include "core/odds/pokerengine.h"
#include "core/odds/strategychart.h"
#include "core/odds/trainer.h"
#include "core/rules/cardtext.h"

#include "common/cardnotation.h"
#include "common/statcheck.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>

using namespace velmora;
using namespace velmora::test::cardnotation;
using velmora::test::Sample;
using velmora::test::withinFourStandardErrors;

// Makes Hand usable as a QTest column type and in QFETCH. It stands at global scope because the
// macro specialises a Qt template, which cannot be done inside another namespace.
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

// An unknown id ends the whole run through qFatal. QVERIFY is no use here, because on failure it
// returns without a value and this helper must return a reference.
const VideoPokerMachine& machineOf(const QString& id) {
    const VideoPokerMachine* machine = findBuiltInMachine(id.toStdString());
    if (!machine)
        qFatal("no machine %s", qPrintable(id));
    return *machine;
}

// The machine's deck size goes to the parser, so the same text is judged against 52, 53 or 54
// cards depending on the machine. A hand that cannot be read stops the run with the parser's own
// message.
Hand handOf(const VideoPokerMachine& machine, const QString& text) {
    const HandParse parsed = parseHand(text.toStdString(), familyInfo(machine.family).deckSize);
    if (!parsed.hand)
        qFatal("bad hand %s: %s", qPrintable(text), parsed.error.c_str());
    return *parsed.hand;
}

// The mask of the slots holding the named cards ("" for none).
int maskOf(const VideoPokerMachine& machine, const Hand& hand, const QString& held) {
    // Bit n stands for slot n of the hand in its given order. Holding "Ah Kh Qh Jh" from "Ah Kh Qh
    // Jh 2c" gives 1 + 2 + 4 + 8 = 15. An empty text has no words and gives 0.
    int mask = 0;
    const int deck = familyInfo(machine.family).deckSize;
    for (const QString& word : held.split(' ', Qt::SkipEmptyParts)) {
        // Cards are matched by their printed text, regardless of case, so a word must be written
        // as cardText writes that card.
        const auto slot = std::find_if(hand.begin(), hand.end(), [&](CardNumber card) {
            return QString::fromStdString(cardText(card, deck))
                       .compare(word, Qt::CaseInsensitive) == 0;
        });
        // This check must come before the shift, which would otherwise turn the end position into
        // a sixth bit.
        if (slot == hand.end())
            qFatal("%s is not in the hand", qPrintable(word));
        mask |= 1 << (slot - hand.begin());
    }
    return mask;
}

// Two decimals, as the coach's note and the holds report print credits, so expected texts can be
// built from exact values.
QString two(double value) {
    return QString::asprintf("%.2f", value);
}

// jacks-9-6 at 5 coins: the exact analysis, and the share of deals whose best hold has each
// medium pattern key, both from one pass over every deal.
struct JacksFacts {
    MachineAnalysis analysis;
    // Shares of the total weight, so they add up to 1 over all the keys. A key that no best hold
    // produces is absent, and at() would throw for it.
    std::map<std::string, double> keyShare;
};

// The pass runs on the first call and its result is kept for the rest of the run, so further
// callers pay nothing.
const JacksFacts& jacksFacts() {
    static const JacksFacts facts = [] {
        JacksFacts built;
        const VideoPokerMachine& machine = machineOf("jacks-9-6");
        std::map<std::string, std::int64_t> weights;
        std::int64_t total = 0;
        built.analysis = analyseDeals(machine, 5, {}, [&](const DealHolds& deal) {
            // The pattern is taken from the best hold, not from the five cards alone. Medium is
            // the level whose keys the drill test compares with the trainer's own line keys, so
            // the two must stay in step.
            const PatternCode code =
                holdPattern(machine.family, deal.cards, deal.best).at(PatternLevel::Medium);
            weights[patternKey(machine.family, code)] += deal.weight;
            // Deals arrive with weights, so a share is weight over total weight, not the number of
            // callbacks over their count.
            total += deal.weight;
        });
        for (const auto& [key, weight] : weights)
            built.keyShare[key] = double(weight) / double(total);
        return built;
    }();
    return facts;
}

// jacks-9-6's expert chart at 5 coins, built once for the run.
const StrategyChart& jacksExpert() {
    // The builder returns several charts, and the last one is taken as the expert chart. It is
    // const and shared, so a test that wants to alter it works on a copy.
    static const StrategyChart chart = buildStrategyCharts(machineOf("jacks-9-6"), 5).back();
    return chart;
}

// A hand that pays nothing however it is held, to spend credits by.
const char* const Nothing = "2c 7d 9h Js 4c";

} // namespace

// Qt Test runs each private slot, and a slot ending in _data supplies the rows for the test of the
// same name. Every test builds its own sessions; only the two lazily built jacks-9-6 results are
// shared, and these never change, so the tests do not depend on their order.
class TestTrainer : public QObject {
    Q_OBJECT

private slots:
    void bestPlayEarnsTheMachinesReturn_data();
    void bestPlayEarnsTheMachinesReturn();
    void seedFixesTheSession();
    void worseHoldIsAMistakeAtItsExactCost_data();
    void worseHoldIsAMistakeAtItsExactCost();
    void gradeAddsUp();
    void chartNamesTheDecidingLine();
    void chartOfAnotherMachineIsRefused();
    void drillWeightsTheMissedLines();
    void undrilledDealsAreUniform();
    void multiHandDraws();
    void notEnoughCredits();
    void badCoinsAndHands_data();
    void badCoinsAndHands();
    void settingsWaitForTheDraw();
    void badHandIsRefused_data();
    void badHandIsRefused();
    void holdNames_data();
    void holdNames();
    void holdsReport();
    void holdsReportOfABadHand();
};

// One deal gives one sample however many hands are drawn from it, and the rows with more hands use
// fewer deals to limit the work: 30,000 deals of 1 hand and 3,000 deals of 10 both come to 30,000
// drawn hands.
void TestTrainer::bestPlayEarnsTheMachinesReturn_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<int>("coins");
    QTest::addColumn<int>("hands");
    QTest::addColumn<int>("deals");
    QTest::newRow("jacks 9/6, 5 coins") << "jacks-9-6" << 5 << 1 << 30000;
    QTest::newRow("jacks 9/6, 10 hands") << "jacks-9-6" << 5 << 10 << 3000;
    // A 53-card and the suite's 54-card deck: the draws come from the right cards.
    QTest::newRow("joker poker, 3 hands") << "joker-kings" << 5 << 3 << 6000;
    QTest::newRow("suite jokers, 1 coin") << "suite-jokers" << 1 << 5 << 4000;
    QTest::newRow("suite deuces") << "suite-deuces" << 3 << 1 << 15000;
}

// Plays the best hold on every deal and sets the results against the exact return computed without
// the trainer. The running sums of stakes and returns are kept here as well, so the session's
// grade is checked against an independent count.
void TestTrainer::bestPlayEarnsTheMachinesReturn() {
    QFETCH(QString, machine);
    QFETCH(int, coins);
    QFETCH(int, hands);
    QFETCH(int, deals);
    const VideoPokerMachine& table = machineOf(machine);
    const MachineAnalysis exact = analysePokerMachine(table, coins);
    QVERIFY(exact.complete);

    // The fixed seed makes the run repeatable, so a statistical check does not pass on one run and
    // fail on the next.
    TrainerSession session(table, 2027);
    QVERIFY(session.setCoins(coins));
    QVERIFY(session.setHands(hands));
    // Two samples aimed at the same exact rate. The first carries the luck of both deal and draw;
    // the second takes the best hold's expected value and so carries only the luck of the deal,
    // which makes it the sharper check.
    Sample paid;
    Sample expected;
    std::int64_t stakes = 0;
    std::int64_t returns = 0;
    for (int i = 0; i < deals; ++i) {
        // A deal costs coins times hands, 50 credits in the row with 5 coins and 10 hands. The
        // reset has to happen here, between rounds, because it does nothing while a dealt hand
        // waits for its draw.
        if (session.credits() < coins * hands)
            session.resetCredits();
        QVERIFY(session.deal().dealt);
        const TrainerDraw draw = session.draw(session.bestMask());
        QVERIFY(draw.drawn);
        QVERIFY(!draw.round.judgement.mistake);
        QVERIFY(!draw.round.drill);
        // Both samples are per credit staked, the unit of the exact return. The round's return is
        // divided by the stake of all its hands, while the best value is credits for one hand and
        // is divided by the coins only.
        paid.add(double(draw.round.returned) / double(draw.round.stake));
        expected.add(draw.round.judgement.bestValue / coins);
        stakes += draw.round.stake;
        returns += draw.round.returned;
    }
    withinFourStandardErrors(paid, exact.returnRate);
    withinFourStandardErrors(expected, exact.returnRate);

    const TrainerGrade& grade = session.grade();
    QCOMPARE(grade.decisions, deals);
    QCOMPARE(grade.hands, std::int64_t(deals) * hands);
    // With no drill rounds, every hand played counts towards the returns.
    QCOMPARE(grade.gradedHands, grade.hands);
    QCOMPARE(grade.mistakes, 0);
    // QCOMPARE's tolerance for doubles is relative, so against 0.0 it demands exactly zero. That
    // holds because the cost of the best hold is a value less itself.
    QCOMPARE(grade.cost, 0.0);
    QCOMPARE(grade.correctShare(), 1.0);
    QCOMPARE(grade.staked, stakes);
    QCOMPARE(grade.returned, returns);
    // The expected return of the holds played equals that of perfect play when every hold was the
    // best one. The paid return is separate: it comes from the credits actually won.
    QCOMPARE(grade.yourReturn(), grade.perfectReturn());
    QCOMPARE(grade.paidReturn(), double(returns) / double(stakes));
    QVERIFY(session.mistakes().empty());
}

// Two sessions with one seed must agree in deals, draws and credits, and a third with the next
// seed must not. The equal pair has to make the same holds, since the number of cards drawn
// depends on them.
void TestTrainer::seedFixesTheSession() {
    const VideoPokerMachine& machine = machineOf("jacks-9-6");
    TrainerSession first(machine, 99);
    TrainerSession again(machine, 99);
    TrainerSession other(machine, 100);
    QVERIFY(first.setHands(3) && again.setHands(3) && other.setHands(3));
    int differ = 0;
    for (int i = 0; i < 20; ++i) {
        const TrainerDeal a = first.deal();
        const TrainerDeal b = again.deal();
        const TrainerDeal c = other.deal();
        QCOMPARE(a.hand, b.hand);
        // The comparison adds 1 for each deal on which the seeds 99 and 100 part, which must be
        // all 20 of them.
        differ += a.hand != c.hand;
        const TrainerDraw x = first.draw(first.bestMask());
        const TrainerDraw y = again.draw(again.bestMask());
        // The third session also has to draw, whatever it holds, because a session refuses a new
        // deal while a hand is waiting.
        other.draw(0);
        QCOMPARE(x.round.finals, y.round.finals);
    }
    QCOMPARE(first.credits(), again.credits());
    QCOMPARE(differ, 20);
}

// The line columns describe the best hold, not the one played. An empty line key or text means
// that the test does not compare it.
void TestTrainer::worseHoldIsAMistakeAtItsExactCost_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<int>("coins");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("bestName");
    QTest::addColumn<bool>("mistake");
    QTest::addColumn<QString>("lineKey");
    QTest::addColumn<QString>("lineText");
    // The royal draw thrown away: (4,000 + 8 flushes of 30 + 3 straights and 12 high pairs of
    // 20 and 5) / 47 = 92.77 credits at 5 coins.
    QTest::newRow("royal draw discarded") << "jacks-9-6" << 5 << "Ah Kh Qh Jh 2c"
                                          << "2c"
                                          << "HOLD Ah Kh Qh Jh" << true << "royal4"
                                          << "4 to a royal flush";
    QTest::newRow("royal draw held") << "jacks-9-6" << 5 << "Ah Kh Qh Jh 2c"
                                     << "Ah Kh Qh Jh"
                                     << "HOLD Ah Kh Qh Jh" << false << "royal4"
                                     << "4 to a royal flush";
    // A dealt flush stood on: the royal draw's 92.77 against the flush's sure 30.
    QTest::newRow("dealt flush kept") << "jacks-9-6" << 5 << "Ah Kh Qh Jh 2h"
                                      << "Ah Kh Qh Jh 2h"
                                      << "HOLD Ah Kh Qh Jh" << true << "royal4"
                                      << "4 to a royal flush";
    // The king is held, yet the expected line is the low pair: a mistake is booked under the line
    // that should have been played, which is what the drill later looks up.
    QTest::newRow("low pair for a king") << "jacks-9-6" << 1 << "7c 7d Kh 9s 2c"
                                         << "Kh"
                                         << "HOLD 7c 7d" << true << "pair:low"
                                         << "Low pair (2s to 10s)";
    // An empty hold is mask 0, all five cards discarded, and it is judged like any other hold.
    QTest::newRow("discard all, one coin") << "jacks-9-6" << 1 << "3c 5d 8h Ts Qc"
                                           << ""
                                           << "HOLD Qc" << true << "high1:Q" << QString();
    QTest::newRow("deuce thrown away") << "deuces-full-pay" << 5 << "2c 5d 8h Ts Qc"
                                       << "5d 8h"
                                       << "HOLD 2c" << true << QString() << QString();
}

// Takes the values from the engine first and then requires the session's judgement, note, grade
// and tallies to follow from them exactly.
void TestTrainer::worseHoldIsAMistakeAtItsExactCost() {
    QFETCH(QString, machine);
    QFETCH(int, coins);
    QFETCH(QString, hand);
    QFETCH(QString, held);
    QFETCH(QString, bestName);
    QFETCH(bool, mistake);
    QFETCH(QString, lineKey);
    QFETCH(QString, lineText);
    const VideoPokerMachine& table = machineOf(machine);
    const Hand cards = handOf(table, hand);
    const int mask = maskOf(table, cards, held);

    // The engine's own values for this hand, per credit.
    const std::vector<HoldResult> ranked = rankHolds(table, cards, coins);
    // Five slots give 2^5 = 32 subsets, each with one result, so the search for the played mask
    // below finds an entry and can be dereferenced.
    QCOMPARE(ranked.size(), std::size_t(32));
    const auto played = std::find_if(ranked.begin(), ranked.end(),
                                     [mask](const HoldResult& hold) { return hold.mask == mask; });
    // The ranking is best first and its values are per credit, so they are multiplied by the
    // coins: about 18.55 per credit for the royal draw is 92.77 credits at 5 coins.
    const double best = ranked.front().value * coins;
    const double mine = played->value * coins;

    TrainerSession session(table, 5);
    QVERIFY(session.setCoins(coins));
    // Three hands keep two quantities apart: the judgement's cost is for one hand, while the
    // grade's cost covers all the hands drawn from the deal.
    QVERIFY(session.setHands(3));
    QVERIFY(session.dealHand(cards).dealt);
    QCOMPARE(session.hand(), cards);
    QCOMPARE(session.ranked().size(), std::size_t(32));
    QCOMPARE(QString::fromStdString(trainerHoldName(table, cards, session.bestMask())), bestName);

    // The coach before DRAW says what DRAW then records.
    const HoldJudgement before = session.judge(mask);
    // The earlier judgement has to be taken before this draw, since the draw ends the hand and
    // leaves nothing to judge.
    const TrainerDraw draw = session.draw(mask);
    QVERIFY(draw.drawn);
    const HoldJudgement& judgement = draw.round.judgement;
    QCOMPARE(before.note, judgement.note);
    QCOMPARE(judgement.played, mask);
    QCOMPARE(judgement.best, ranked.front().mask);
    QCOMPARE(judgement.bestValue, best);
    QCOMPARE(judgement.playedValue, mine);
    QCOMPARE(judgement.cost(), best - mine);
    QCOMPARE(judgement.mistake, mistake);
    if (!lineKey.isEmpty())
        QCOMPARE(QString::fromStdString(judgement.line.key), lineKey);
    if (!lineText.isEmpty())
        QCOMPARE(QString::fromStdString(judgement.line.text), lineText);
    QVERIFY(!judgement.line.key.empty());
    QCOMPARE(judgement.line.rank, 0); // no chart given

    // The note is empty when the best hold was played. For the dealt flush, 2h is gone, so 7
    // flushes remain: (4,000 + 7 × 30 + 3 × 20 + 12 × 5) / 47 = 92.13, yours 30.00, cost 62.13.
    const QString note = mistake
                             ? QStringLiteral("Best was %1: %2; yours %3 \u2014 cost %4 credits")
                                   .arg(bestName, two(best), two(mine), two(best - mine))
                             : QString();
    QCOMPARE(QString::fromStdString(judgement.note), note);

    const TrainerGrade& grade = session.grade();
    QCOMPARE(grade.mistakes, mistake ? 1 : 0);
    QCOMPARE(grade.hands, 3);
    // The cost per hand is multiplied by the three hands of the round.
    QCOMPARE(grade.cost, mistake ? (best - mine) * 3 : 0.0);
    QCOMPARE(session.mistakes().size(), std::size_t(mistake ? 1 : 0));
    // Tallies are kept per line and count decisions, not hands, so three hands drawn from one deal
    // still give met 1. A line missing from the tallies would throw here.
    const LineTally tally = session.tallies().at(judgement.line.key);
    QCOMPARE(tally.met, 1);
    QCOMPARE(tally.missed, mistake ? 1 : 0);
    QCOMPARE(tally.text, judgement.line.text);
}

void TestTrainer::gradeAddsUp() {
    // Two deals of one royal draw on 5 hands: held, then thrown away for the worst hold.
    const VideoPokerMachine& machine = machineOf("jacks-9-6");
    const Hand royal = handOf(machine, "Ah Kh Qh Jh 2c");
    const std::vector<HoldResult> ranked = rankHolds(machine, royal, 5);
    const double best = ranked.front().value * 5;
    const double worst = ranked.back().value * 5;
    const int worstMask = ranked.back().mask;

    TrainerSession session(machine, 11);
    QVERIFY(session.setHands(5));
    QVERIFY(session.dealHand(royal).dealt);
    // 15 is 1 + 2 + 4 + 8, the first four slots, which hold the royal draw.
    session.draw(15);
    QVERIFY(session.dealHand(royal).dealt);
    // The round is kept by value, because it is altered further down and replayed as a drill
    // round.
    const TrainerRound missed = session.draw(worstMask).round;

    const TrainerGrade& grade = session.grade();
    QCOMPARE(grade.decisions, 2);
    QCOMPARE(grade.hands, 10);
    QCOMPARE(grade.mistakes, 1);
    QCOMPARE(grade.correctShare(), 0.5);
    QCOMPARE(grade.cost, (best - worst) * 5);
    // The cost of the one mistake is spread over all ten hands, including the five that were held
    // correctly.
    QCOMPARE(grade.costPerHand(), (best - worst) * 5 / 10);
    // Two deals of 5 hands at 5 coins are 50 credits.
    QCOMPARE(grade.staked, 50);
    QCOMPARE(grade.playedExpected, best * 5 + worst * 5);
    QCOMPARE(grade.bestExpected, best * 10);
    QCOMPARE(grade.yourReturn(), (best + worst) * 5 / 50);
    // A return is expected credits per credit staked: about 92.77 × 10 / 50 = 18.55 here, far
    // above 1 because both deals are royal draws.
    QCOMPARE(grade.perfectReturn(), best * 10 / 50);

    // A drill round counts as a decision, never in the returns.
    TrainerRound drilled = missed;
    drilled.drill = true;
    // A copy, so that the session's grade stays as it was and can serve as the figure before the
    // drill round.
    TrainerGrade replayed = grade;
    addTrainerRound(replayed, drilled);
    QCOMPARE(replayed.decisions, 3);
    // The drill round adds its 5 hands, its mistake and its cost to the decision counts, so the
    // cost doubles, while the graded hands, stakes, returns and expectations below stay put.
    QCOMPARE(replayed.hands, 15);
    QCOMPARE(replayed.mistakes, 2);
    QCOMPARE(replayed.cost, (best - worst) * 10);
    QCOMPARE(replayed.gradedHands, grade.gradedHands);
    QCOMPARE(replayed.staked, grade.staked);
    QCOMPARE(replayed.returned, grade.returned);
    QCOMPARE(replayed.playedExpected, grade.playedExpected);
    QCOMPARE(replayed.correctShare(), 1.0 / 3);

    // The rounds read back give the session's own tallies.
    LineTallies tallies;
    for (const TrainerRound& round : session.mistakes())
        addTrainerRound(tallies, round);
    // Only missed rounds are listed as mistakes, so a tally rebuilt from them has met the line
    // once, while the session's own tally also counts the deal that was held correctly.
    QCOMPARE(tallies.at("royal4").met, 1);
    QCOMPARE(tallies.at("royal4").missed, 1);
    QCOMPARE(session.tallies().at("royal4").met, 2);
    QCOMPARE(session.tallies().at("royal4").missed, 1);

    // No deals: nothing to divide.
    const TrainerGrade none;
    // An empty grade reads as all correct, while the cost and the returns read as 0 instead of
    // dividing by zero.
    QCOMPARE(none.correctShare(), 1.0);
    QCOMPARE(none.costPerHand(), 0.0);
    QCOMPARE(none.yourReturn(), 0.0);
    QCOMPARE(none.paidReturn(), 0.0);
}

void TestTrainer::chartNamesTheDecidingLine() {
    const VideoPokerMachine& machine = machineOf("jacks-9-6");
    const StrategyChart& chart = jacksExpert();
    QVERIFY(chart.complete);
    TrainerSession session(machine, 3);
    QVERIFY(session.setChart(chart));
    QVERIFY(session.chart() != nullptr);
    QVERIFY(session.setCoins(4));
    QCOMPARE(session.chart(), nullptr); // only the 5-coin chart was given
    // The chart was not dropped at 4 coins, it merely did not apply. Going back to 5 coins brings
    // it into force again without another setChart, as the ranks below show.
    QVERIFY(session.setCoins(5));

    QVERIFY(session.dealHand(handOf(machine, "Ah Kh Qh Jh 2c")).dealt);
    // Everything is thrown away here, and the deciding line is still the royal draw, since the
    // line belongs to the best hold.
    const DecidingLine line = session.draw(0).round.judgement.line;
    QVERIFY(line.rank >= 1);
    // Ranks count from 1 and 0 means no chart, so the index into the chart's lines is the rank
    // less 1.
    const ChartLine& chartLine = chart.lines.at(std::size_t(line.rank - 1));
    QCOMPARE(line.key, std::string("royal4"));
    QCOMPARE(chartLine.pattern, line.key);
    QCOMPARE(line.text, chartLine.text);
    QCOMPARE(line.rank, chartDecide(chart, machine, handOf(machine, "Ah Kh Qh Jh 2c")).line);

    // Every deal's line is the chart's decision for it.
    for (int i = 0; i < 300; ++i) {
        // The loop lives on what the hands pay back: 300 deals stake 1,500 credits and a session
        // starts with 1,000. A change of seed or count may call for a reset between rounds.
        const TrainerDeal deal = session.deal();
        QVERIFY(deal.dealt);
        const int rank = chartDecide(chart, machine, deal.hand).line;
        const DecidingLine decided = session.judge(session.bestMask()).line;
        QCOMPARE(decided.rank, rank);
        QCOMPARE(decided.key, chart.lines.at(std::size_t(rank - 1)).pattern);
        session.draw(session.bestMask());
    }
}

// Tries the two grounds for refusal one at a time on a copy of the chart: first complete but for
// another machine, then renamed to this machine but marked incomplete. A refused chart leaves the
// session without one.
void TestTrainer::chartOfAnotherMachineIsRefused() {
    StrategyChart chart = jacksExpert();
    TrainerSession session(machineOf("jacks-8-5"), 3);
    QVERIFY(!session.setChart(chart));
    QCOMPARE(session.chart(), nullptr);
    chart.machineId = "jacks-8-5";
    chart.complete = false;
    QVERIFY(!session.setChart(chart));
    QCOMPARE(session.chart(), nullptr);
}

void TestTrainer::drillWeightsTheMissedLines() {
    const JacksFacts& facts = jacksFacts();
    const std::set<std::string> drilledKeys = {"pair:high", "royal2:high2"};
    // The plain chance that a deal's best hold falls on one of the two missed lines. The keys are
    // exclusive, so their shares can be added.
    double p = 0;
    for (const std::string& key : drilledKeys)
        p += facts.keyShare.at(key);
    // Guards the test itself: the lines must be common enough to be sampled well and rare enough
    // for the weighting to move their share clearly.
    QVERIFY(p > 0.1 && p < 0.3);
    // Deals on missed lines count DrillWeight times and the others once, then the shares are
    // brought back to a total of 1. Were the weight 3 and p 0.2, the share would be 0.6 / (0.6 +
    // 0.8) = 0.43.
    const double weighted = DrillWeight * p / (DrillWeight * p + 1 - p);

    LineTallies past;
    // The figures are times met, times missed and the line's text. Any miss is enough to have a
    // line drilled.
    past["pair:high"] = {4, 1, "High pair (jacks or better)"};
    past["royal2:high2"] = {2, 2, "Suited high cards"};
    past["pair:low"] = {9, 0, "Low pair (2s to 10s)"}; // met, never missed: not drilled

    // The same history is given both times, so the second pass shows that past mistakes change
    // nothing while the drill is off.
    for (const bool on : {true, false}) {
        TrainerSession session(machineOf("jacks-9-6"), on ? 41 : 42);
        session.setDrill(on, past);
        QCOMPARE(session.drill(), on);
        QCOMPARE(session.drilled("pair:high"), on);
        QCOMPARE(session.drilled("royal2:high2"), on);
        QVERIFY(!session.drilled("pair:low"));
        Sample share;
        const int deals = 12000;
        for (int i = 0; i < deals; ++i) {
            if (session.credits() < 5)
                session.resetCredits();
            const TrainerDeal deal = session.deal();
            QVERIFY(deal.dealt);
            // The flag says that the deal came from the weighted drill, not that it landed on a
            // missed line, so it is set on every deal here.
            QCOMPARE(deal.drilled, on);
            const TrainerDraw draw = session.draw(session.bestMask());
            QCOMPARE(draw.round.drill, on);
            // Ones and zeros, so the sample's mean is the share of deals on the drilled lines.
            share.add(drilledKeys.count(draw.round.judgement.line.key) ? 1.0 : 0.0);
        }
        withinFourStandardErrors(share, on ? weighted : p);
        // Drill deals are not the machine's odds: they count only as decisions.
        QCOMPARE(session.grade().decisions, deals);
        QCOMPARE(session.grade().gradedHands, on ? 0 : deals);
        QCOMPARE(session.grade().staked, on ? 0 : 5 * deals);
    }
}

void TestTrainer::undrilledDealsAreUniform() {
    // The drill on with nothing missed deals as the machine does.
    LineTallies past;
    past["pair:low"] = {3, 0, "Low pair (2s to 10s)"};
    TrainerSession session(machineOf("jacks-9-6"), 8);
    session.setDrill(true, past);
    // 53 entries let card numbers 1 to 52 serve as indexes directly; entry 0 stays empty.
    std::array<Sample, 53> seen;
    for (int i = 0; i < 20000; ++i) {
        if (session.credits() < 5)
            session.resetCredits();
        const TrainerDeal deal = session.deal();
        QVERIFY(deal.dealt);
        QVERIFY(!deal.drilled);
        // Each deal adds one yes or no for every card. A given card is among the five dealt with a
        // chance of 5/52, about 0.096.
        for (CardNumber card = 1; card <= 52; ++card)
            seen[std::size_t(card)].add(std::count(deal.hand.begin(), deal.hand.end(), card) ? 1.0
                                                                                             : 0.0);
        session.draw(session.bestMask());
    }
    for (CardNumber card = 1; card <= 52; ++card)
        if (!withinFourStandardErrors(seen[std::size_t(card)], 5.0 / 52))
            QFAIL(qPrintable(QString::fromStdString(cardText(card))));
    // With nothing to weight, the rounds are ordinary ones and count towards the returns even
    // though the drill is switched on.
    QCOMPARE(session.grade().gradedHands, 20000);
}

// Checks every drawn hand card by card, then recomputes its line and pay, so the round's totals
// are compared with a sum made outside the trainer.
void TestTrainer::multiHandDraws() {
    const VideoPokerMachine& machine = machineOf("suite-jokers");
    TrainerSession session(machine, 13);
    QVERIFY(session.setHands(10));
    QVERIFY(session.setCoins(2));
    QCOMPARE(session.deckSize(), 54);
    for (int i = 0; i < 200; ++i) {
        const std::int64_t before = session.credits();
        // A round costs 10 hands × 2 coins = 20 credits. A reset uses up its turn of the loop
        // without a deal.
        if (before < 20) {
            session.resetCredits();
            continue;
        }
        const TrainerDeal deal = session.deal();
        QVERIFY(deal.dealt);
        QCOMPARE(session.credits(), before - 20);
        // Every third round plays the best hold, and the others run through the subsets by number,
        // so poor holds and the extremes of none and all are drawn too.
        const int mask = i % 3 == 0 ? session.bestMask() : i % 32;
        // The cast is needed because std::popcount accepts unsigned types only.
        const int held = std::popcount(unsigned(mask));
        const TrainerRound round = session.draw(mask).round;
        QCOMPARE(round.finals.size(), std::size_t(10));
        QCOMPARE(round.lines.size(), std::size_t(10));
        QCOMPARE(round.stake, 20);
        std::int64_t paid = 0;
        std::set<Hand> distinct;
        for (std::size_t h = 0; h < round.finals.size(); ++h) {
            const Hand& final = round.finals[h];
            for (int slot = 0; slot < 5; ++slot) {
                if (mask & (1 << slot)) {
                    QCOMPARE(final[slot], deal.hand[slot]);
                } else {
                    QVERIFY(final[slot] >= 1 && final[slot] <= 54);
                    // A drawn card may be none of the five dealt, so a discarded card cannot come
                    // back either.
                    QVERIFY(std::count(deal.hand.begin(), deal.hand.end(), final[slot]) == 0);
                }
                // No card may repeat within one final hand. Different hands of a round may share
                // cards, since each is drawn from its own copy of the remaining deck.
                QCOMPARE(int(std::count(final.begin(), final.end(), final[slot])), 1);
            }
            QCOMPARE(round.lines[h], evaluateFamilyHand(machine.family, final));
            paid += machine.pay(round.lines[h], 2);
            distinct.insert(final);
        }
        QCOMPARE(round.returned, paid);
        QCOMPARE(session.credits(), before - 20 + paid);
        // Ten draws of 49 cards: with two cards or more to draw, ten alike would be a fault.
        if (held <= 3)
            QVERIFY(distinct.size() > 1);
        // With all five held nothing is drawn, so the ten final hands are the dealt one ten times
        // over.
        if (held == 5)
            QCOMPARE(distinct.size(), std::size_t(1));
    }
}

// Spends the credits down to an exact amount. Mask 31 holds all five cards of a hand that pays
// nothing, so each round costs its stake and no luck enters.
void TestTrainer::notEnoughCredits() {
    const VideoPokerMachine& machine = machineOf("jacks-9-6");
    const Hand nothing = handOf(machine, Nothing);
    TrainerSession session(machine, 21);
    QVERIFY(session.setHands(10)); // 50 credits a deal
    for (int i = 0; i < 19; ++i) {
        QVERIFY(session.dealHand(nothing).dealt);
        QCOMPARE(session.draw(31).round.returned, 0);
    }
    // 19 rounds at 50 credits take 950 from the starting 1,000.
    QCOMPARE(session.credits(), 50);
    QVERIFY(session.setHands(1));
    QVERIFY(session.setCoins(1));
    // 49 rounds of one credit leave exactly 1 of the remaining 50.
    for (int i = 0; i < 49; ++i) {
        QVERIFY(session.dealHand(nothing).dealt);
        session.draw(31);
    }
    QVERIFY(session.setHands(3)); // 3 credits wanted, 1 left
    const TrainerGrade before = session.grade();
    // Both ways of dealing are refused alike, and the second would have been a dealt royal. A
    // refusal takes no credits, leaves no hand to draw to and adds no decision.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TrainerDeal deal =
            attempt == 0 ? session.deal() : session.dealHand(handOf(machine, "Ah Kh Qh Jh Th"));
        QVERIFY(!deal.dealt);
        QCOMPARE(deal.refusal, TrainerNotEnoughCredits);
        QCOMPARE(session.credits(), 1);
        QVERIFY(!session.inProgress());
        QVERIFY(session.ranked().empty());
        QVERIFY(!session.draw(31).drawn);
        QCOMPARE(session.grade().decisions, before.decisions);
    }
    QVERIFY(session.setHands(1));
    QVERIFY(session.deal().dealt); // the last credit still plays one hand
    session.draw(31);
    session.resetCredits();
    QCOMPARE(session.credits(), TrainerStartCredits);
}

// The rows accept 1 to 5 coins and 1, 3, 5 or 10 hands, and refuse values next to or between them.
// Each refusal row has only one bad setting, so the other must still be taken.
void TestTrainer::badCoinsAndHands_data() {
    QTest::addColumn<int>("coins");
    QTest::addColumn<int>("hands");
    QTest::addColumn<bool>("coinsTaken");
    QTest::addColumn<bool>("handsTaken");
    QTest::newRow("1 coin, 1 hand") << 1 << 1 << true << true;
    QTest::newRow("5 coins, 10 hands") << 5 << 10 << true << true;
    QTest::newRow("3 coins, 5 hands") << 3 << 5 << true << true;
    QTest::newRow("no coins") << 0 << 3 << false << true;
    QTest::newRow("6 coins") << 6 << 3 << false << true;
    QTest::newRow("negative coins") << -1 << 1 << false << true;
    QTest::newRow("2 hands") << 2 << 2 << true << false;
    QTest::newRow("no hands") << 2 << 0 << true << false;
    QTest::newRow("11 hands") << 2 << 11 << true << false;
    QTest::newRow("4 hands") << 4 << 4 << true << false;
}

void TestTrainer::badCoinsAndHands() {
    QFETCH(int, coins);
    QFETCH(int, hands);
    QFETCH(bool, coinsTaken);
    QFETCH(bool, handsTaken);
    TrainerSession session(machineOf("jacks-9-6"), 1);
    // Starting from 2 coins and 3 hands, which are not the defaults of 5 and 1, shows that a
    // refused value keeps the previous setting and does not fall back to the default.
    QVERIFY(session.setCoins(2));
    QVERIFY(session.setHands(3));
    QCOMPARE(session.setCoins(coins), coinsTaken);
    QCOMPARE(session.setHands(hands), handsTaken);
    QCOMPARE(session.coins(), coinsTaken ? coins : 2);
    QCOMPARE(session.hands(), handsTaken ? hands : 3);
    QVERIFY(session.deal().dealt);
    // The stake follows the settings in force: with 6 coins refused, the deal costs 2 × 3 = 6
    // credits.
    QCOMPARE(session.credits(), TrainerStartCredits - session.coins() * session.hands());
}

// Between deal and draw the session is locked: settings, reset and further deals change nothing,
// because the stake is already paid and the hand must be settled under the terms it was dealt on.
void TestTrainer::settingsWaitForTheDraw() {
    const VideoPokerMachine& machine = machineOf("jacks-9-6");
    TrainerSession session(machine, 4);
    const TrainerDeal deal = session.deal();
    QVERIFY(deal.dealt);
    QCOMPARE(session.credits(), TrainerStartCredits - 5);
    QVERIFY(!session.setCoins(1));
    QVERIFY(!session.setHands(3));
    QCOMPARE(session.coins(), 5);
    QCOMPARE(session.hands(), 1);
    session.resetCredits();
    // The reset was ignored; had it worked, the stake of 5 would have come back in the middle of a
    // hand.
    QCOMPARE(session.credits(), TrainerStartCredits - 5);
    // DEAL again does nothing until the hand is drawn.
    const TrainerDeal again = session.deal();
    QVERIFY(!again.dealt);
    QVERIFY(!again.refusal.empty());
    QVERIFY(!session.dealHand(handOf(machine, Nothing)).dealt);
    QCOMPARE(session.hand(), deal.hand);
    QCOMPARE(session.credits(), TrainerStartCredits - 5);
    QVERIFY(session.draw(session.bestMask()).drawn);
    QVERIFY(!session.inProgress());
    QVERIFY(session.ranked().empty());
    // Judging with no hand in progress is allowed and simply reports no mistake.
    QCOMPARE(session.judge(0).mistake, false);
    QVERIFY(!session.draw(0).drawn);
    // The second draw was refused and so did not count as another decision.
    QCOMPARE(session.grade().decisions, 1);
    QVERIFY(session.setCoins(1));
    QVERIFY(session.setHands(3));
}

void TestTrainer::badHandIsRefused_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<QString>("why"); // empty: dealt
    const Hand royal = {card(A, H), card(K, H), card(Q, H), card(J, H), card(10, H)};
    QTest::newRow("a good hand") << "jacks-9-6" << royal << QString();
    // The small bare numbers in these hands are clubs: 3, 4 and 5 print as 3c 4c 5c in the report
    // of a bad hand below.
    QTest::newRow("a card twice") << "jacks-9-6"
                                  << Hand{card(A, H), card(K, H), card(A, H), card(J, H), 2}
                                  << "Not a hand of this machine: Ah appears twice.";
    QTest::newRow("a joker on 52 cards")
        << "jacks-9-6" << Hand{card(A, H), card(K, H), Joker, card(J, H), 2}
        << "Not a hand of this machine: this machine has no joker.";
    QTest::newRow("a joker on 53 cards")
        << "joker-kings" << Hand{card(A, H), card(K, H), Joker, card(J, H), 2} << QString();
    QTest::newRow("a second joker on 53 cards")
        << "joker-kings" << Hand{card(A, H), Joker2, Joker, card(J, H), 2}
        << "Not a hand of this machine: this machine has only one joker.";
    QTest::newRow("two jokers on 54 cards")
        << "suite-jokers" << Hand{card(A, H), Joker2, Joker, card(J, H), 2} << QString();
    QTest::newRow("a joker twice")
        << "suite-jokers" << Hand{card(A, H), Joker, Joker, card(J, H), 2}
        << "Not a hand of this machine: a joker appears twice.";
    QTest::newRow("past the deck") << "suite-jokers" << Hand{card(A, H), 57, Joker, card(J, H), 2}
                                   << "Not a hand of this machine: card number 57 is not in this "
                                      "machine's deck of 54 cards.";
    QTest::newRow("a marked deuce")
        << "suite-deuces" << Hand{card(A, H), wildDeuce(S), 3, card(J, H), 2}
        << "Not a hand of this machine: 2s is marked wild: give the "
           "deuce as dealt.";
    // A 0 is an empty slot, so the refusal counts the cards present, whereas a negative number in
    // the next row is reported as a card outside the deck.
    QTest::newRow("a card missing") << "jacks-9-6" << Hand{card(A, H), card(K, H), 0, 7, 2}
                                    << "Not a hand of this machine: 5 cards expected, got 4.";
    QTest::newRow("a negative card") << "jacks-9-6" << Hand{card(A, H), card(K, H), -3, 7, 2}
                                     << "Not a hand of this machine: card number -3 is not in "
                                        "this machine's deck of 52 cards.";
}

void TestTrainer::badHandIsRefused() {
    QFETCH(QString, machine);
    QFETCH(Hand, hand);
    QFETCH(QString, why);
    const VideoPokerMachine& table = machineOf(machine);
    TrainerSession session(table, 77);
    // A twin with the same seed that never sees the bad hand, to compare the next deal with.
    TrainerSession untouched(table, 77);
    const TrainerDeal deal = session.dealHand(hand);
    QCOMPARE(QString::fromStdString(deal.refusal), why);
    QCOMPARE(deal.dealt, why.isEmpty());
    QCOMPARE(session.inProgress(), why.isEmpty());
    if (!why.isEmpty()) {
        // Nothing moved: the credits, and the generator's next deal.
        QCOMPARE(session.credits(), TrainerStartCredits);
        QVERIFY(session.ranked().empty());
        // Equal deals show that the refusal used no random numbers; one number drawn would set the
        // two sessions apart.
        QCOMPARE(session.deal().hand, untouched.deal().hand);
    }
}

void TestTrainer::holdNames_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("name");
    const Hand royal = {card(A, H), card(K, H), card(Q, H), card(J, H), card(2, C)};
    QTest::newRow("royal draw") << "jacks-9-6" << royal << 15 << "HOLD Ah Kh Qh Jh";
    QTest::newRow("all") << "jacks-9-6" << royal << 31 << "HOLD Ah Kh Qh Jh 2c";
    QTest::newRow("none") << "jacks-9-6" << royal << 0 << "DISCARD ALL";
    // 32 is the sixth bit, past the five slots, so no card is held.
    QTest::newRow("high bits ignored") << "jacks-9-6" << royal << 32 << "DISCARD ALL";
    // 9 is 1 + 8, the first and fourth slots. Both jokers print alike, so the name cannot tell
    // which of them is held.
    QTest::newRow("joker") << "suite-jokers"
                           << Hand{Joker, card(K, S), card(Q, S), Joker2, card(2, C)} << 9
                           << "HOLD Jo Jo";
    // A deuce marked wild is named as the plain card, although a hand holding one is refused when
    // dealt.
    QTest::newRow("marked deuce") << "suite-deuces"
                                  << Hand{wildDeuce(C), card(K, S), card(Q, S), 3, card(9, C)} << 1
                                  << "HOLD 2c";
}

void TestTrainer::holdNames() {
    QFETCH(QString, machine);
    QFETCH(Hand, hand);
    QFETCH(int, mask);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(trainerHoldName(machineOf(machine), hand, mask)), name);
}

void TestTrainer::holdsReport() {
    const VideoPokerMachine& machine = machineOf("jacks-9-6");
    const Hand royal = handOf(machine, "Ah Kh Qh Jh 2c");
    // The namespace is spelled out because this test has the same name and hides the free function
    // inside the class.
    const QStringList lines =
        QString::fromStdString(velmora::holdsReport(machine, royal, 5)).split('\n');
    QCOMPARE(lines.size(), 2 + 32 + 1); // the hand, the heading, 32 holds, the final newline
    QCOMPARE(lines[0], QStringLiteral("Ah Kh Qh Jh 2c\tJacks or Better 9/6, 5 coins"));
    QCOMPARE(lines[1], QStringLiteral("Hold\tCredits per hand\tFinal lines"));
    // 1, 8, 3 and 12 of the 47 draws.
    QCOMPARE(lines[2], QStringLiteral("HOLD Ah Kh Qh Jh\t92.77\tRoyal Flush 2.13%\tFlush 17.02%\t"
                                      "Straight 6.38%\tJacks or Better 25.53%\tNothing 48.94%"));
    QVERIFY(lines.last().isEmpty());

    // Each hold once, best first, each line's chances adding up to 1.
    const std::vector<HoldResult> ranked = rankHolds(machine, royal, 5);
    std::set<QString> holds;
    for (int i = 0; i < 32; ++i) {
        const QStringList fields = lines[2 + i].split('\t');
        const HoldResult& hold = ranked[std::size_t(i)];
        QCOMPARE(fields[0], QString::fromStdString(trainerHoldName(machine, royal, hold.mask)));
        QCOMPARE(fields[1], two(hold.value * 5));
        holds.insert(fields[0]);
        double sum = 0;
        for (int f = 2; f < fields.size(); ++f) {
            QVERIFY(fields[f].endsWith('%'));
            // The chance is the last word of the field without its percent sign: "Flush 17.02%"
            // gives 17.02. Line names contain spaces, so the field has to be read from its end.
            sum += fields[f].section(' ', -1).chopped(1).toDouble();
        }
        // The printed chances are rounded, so their sum may miss 100 by a little.
        QVERIFY2(std::abs(sum - 100) < 0.05, qPrintable(lines[2 + i]));
        QCOMPARE(fields.last().section(' ', 0, 0), QStringLiteral("Nothing"));
    }
    // The set drops repeated names, so 32 entries mean that no hold was listed twice.
    QCOMPARE(holds.size(), std::size_t(32));
    // A royal from nothing held: the three other suits' royals in 1,533,939 draws, shown to
    // three figures.
    QVERIFY(lines.filter("DISCARD ALL").first().contains("\tRoyal Flush 0.000196%\t"));
}

// A refused report still begins with the hand and the machine, followed by the reason in place of
// the heading and the holds.
void TestTrainer::holdsReportOfABadHand() {
    const VideoPokerMachine& machine = machineOf("jacks-9-6");
    const Hand twice = {card(A, H), card(A, H), 3, 4, 5};
    QCOMPARE(QString::fromStdString(velmora::holdsReport(machine, twice, 5)),
             QStringLiteral("Ah Ah 3c 4c 5c\tJacks or Better 9/6, 5 coins\n"
                            "Not a hand of this machine: Ah appears twice.\n"));
    // The hand is valid here, so the refusal comes from the 6 coins alone, and the first line
    // still shows the number asked for.
    const Hand fine = handOf(machine, Nothing);
    QCOMPARE(QString::fromStdString(velmora::holdsReport(machine, fine, 6)),
             QStringLiteral("2c 7d 9h Js 4c\tJacks or Better 9/6, 6 coins\n"
                            "Coins must be 1 to 5.\n"));
}

// Runs the tests without creating an application object, which nothing here needs.
QTEST_APPLESS_MAIN(TestTrainer)
#include "tst_trainer.moc"
