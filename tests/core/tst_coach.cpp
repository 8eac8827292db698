// The coach: its advice is the odds engine's for the cards on the table, it counts only cards
// that were shown, following it plays at the games' best-play return, and every mistake it
// records costs exactly the difference of the two expected values.
#include "common/cardnotation.h"
#include "common/statcheck.h"
#include "common/walkingclock.h"
#include "core/odds/coach.h"
#include "core/rules/random.h"

#include <QtTest>

#include <random>

using namespace velmora;
using namespace velmora::test::cardnotation;

Q_DECLARE_METATYPE(velmora::Machine)
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

using test::WalkingClock;

// The cards a table has shown since its last reshuffle, counted from the deck itself.
BlackjackCounts unseenByDeck(const BlackjackTable& table) {
    BlackjackCounts unseen = fullBlackjackCounts();
    for (int position = 1; position < table.nextCardPos; ++position) {
        const int rank = cardRank(table.deck.at(position));
        --unseen[rank >= 10 ? 10 : rank];
    }
    return unseen;
}

struct PokerPlay {
    test::Sample perCredit; // each hand's pay per credit bet
    CoachRecord record;
    double costByValues = 0; // the mistakes' costs worked out again from holdValues
};

// Hands through the machine's own round; `choose` picks the hold from the advice.
template <typename Choose> PokerPlay playPoker(Machine machine, int hands, int bet, Choose choose) {
    WalkingClock clock(91 + int(machine));
    PlayerLedger ledger;
    VideoPokerState state(machine);
    state.currentBet = bet;
    PokerPlay play;
    for (int i = 0; i < hands; ++i) {
        ledger.credits = 1000000;
        if (!dealPokerHand(state, ledger).dealt)
            qFatal("no deal");
        const PokerAdvice advice = advisePoker(state);
        const int mask = choose(advice);
        for (int slot = 0; slot < 5; ++slot)
            if (mask & (1 << slot))
                toggleHold(state, slot);
        const CoachVerdict verdict = judgeHold(state, advice, holdMask(state.held));
        addVerdict(play.record, verdict);
        const std::array<double, 32> values = holdValues(machine, state.hand, bet);
        if (verdict.mistake)
            play.costByValues += values[bestHold(values)] - values[mask];
        const DrawResult result = drawPokerHand(state, ledger, tablePayCell(machine));
        play.perCredit.add(result.won / double(bet));
    }
    return play;
}

struct BlackjackPlay {
    test::Sample perCredit; // each round's net per credit bet
    CoachRecord record;
    double costByValues = 0;
    int countChecks = 0;
};

// Rounds through the table's own steps, the coach counting every card shown; `choose` picks
// the move from the advice. The count is checked against the deck after every step.
template <typename Choose> BlackjackPlay playBlackjack(int rounds, Choose choose) {
    WalkingClock clock(5);
    PlayerLedger ledger;
    BlackjackTable table;
    table.nextCardPos = ReshuffleAfter + 1; // the first DEAL shuffles the deck in order
    SeenCards seen;
    BlackjackCoach coach;
    BlackjackPlay play;
    for (int round = 0; round < rounds; ++round) {
        ledger.credits = 1000000;
        const std::int32_t before = ledger.credits;
        TableStep step = dealRound(table, ledger);
        seen.see(step);
        if (seen.unseen != unseenByDeck(table))
            qFatal("count wrong after DEAL");
        ++play.countChecks;
        coach.startRound(table, seen);
        while (table.phase == TablePhase::PlayerTurn) {
            const BlackjackAdvice advice = coach.advise(table, true);
            const BlackjackMove move = choose(advice);
            const CoachVerdict verdict = BlackjackCoach::judge(advice, move, table.currentBet);
            addVerdict(play.record, verdict);
            // The values again, straight from the engine for the unseen cards.
            const int cards = handCount(table.playerHand);
            const BlackjackChoices exact = blackjackChoices(
                seen.unseen, std::span<const int>(table.playerHand.data() + 1, std::size_t(cards)),
                table.dealerHand[1], cards == 2);
            auto value = [&exact](BlackjackMove m) {
                return m == BlackjackMove::Stand ? exact.stand
                       : m == BlackjackMove::Hit ? exact.hit
                                                 : exact.doubleDown;
            };
            if (verdict.mistake)
                play.costByValues += (value(advice.best) - value(move)) * table.currentBet;
            step = move == BlackjackMove::Stand ? standPlayer(table, ledger)
                   : move == BlackjackMove::Hit ? hitPlayer(table, ledger)
                                                : doublePlayer(table, ledger);
            seen.see(step);
            if (seen.unseen != unseenByDeck(table))
                qFatal("count wrong after a move");
            ++play.countChecks;
        }
        play.perCredit.add(double(ledger.credits - before) / table.currentBet);
    }
    return play;
}

} // namespace

class TestCoach : public QObject {
    Q_OBJECT
private slots:
    // The coach quotes a chart's deciding line and the line it beat, as a sentence.
    void chartQuotes_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("quote");
        QTest::newRow("beats a worded line") << 2 << 3
                                             << QStringLiteral("line 2: 4 to a flush beats low "
                                                               "pair (2s to 10s)");
        QTest::newRow("card names keep their capitals")
            << 3 << 4 << QStringLiteral("line 3: Low pair (2s to 10s) beats K Q J unsuited");
        QTest::newRow("nothing below") << 1 << 0 << QStringLiteral("line 1: Royal flush");
        QTest::newRow("no line") << 0 << 0 << QString();
        QTest::newRow("past the chart") << 9 << 0 << QString();
    }
    void chartQuotes() {
        QFETCH(int, line);
        QFETCH(int, next);
        QFETCH(QString, quote);
        StrategyChart chart;
        for (const char* text :
             {"Royal flush", "4 to a flush", "Low pair (2s to 10s)", "K Q J unsuited"}) {
            ChartLine l;
            l.text = text;
            chart.lines.push_back(l);
        }
        ChartDecision decision;
        decision.line = line;
        decision.nextLine = next;
        QCOMPARE(QString::fromStdString(chartQuote(chart, decision)), quote);
    }

    void holdNames_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("name");
        const Hand queens{card(Q, C), card(Q, D), card(5, C), card(2, S), card(4, H)};
        QTest::newRow("a pair") << Machine::JacksOrBetter << queens << 0b00011
                                << QStringLiteral("HOLD Q Q");
        QTest::newRow("nothing") << Machine::JacksOrBetter << queens << 0
                                 << QStringLiteral("DISCARD ALL");
        QTest::newRow("tens and aces")
            << Machine::JacksOrBetter
            << Hand{card(10, H), card(J, H), card(Q, H), card(K, H), card(A, H)} << 0b10001
            << QStringLiteral("HOLD 10 A");
        QTest::newRow("a joker") << Machine::JokersWild
                                 << Hand{53, card(A, C), 54, card(7, D), card(9, H)} << 0b00111
                                 << QStringLiteral("HOLD JOKER A JOKER");
        QTest::newRow("a wild deuce")
            << Machine::DeucesWild << Hand{55, card(K, C), card(3, D), card(7, D), card(9, H)}
            << 0b00011 << QStringLiteral("HOLD 2 K");
    }

    void holdNames() {
        QFETCH(Machine, machine);
        QFETCH(Hand, hand);
        QFETCH(int, mask);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(holdName(machine, hand, mask)), name);
    }

    // The advice is the engine's, at the table's bet, with its tie rule; the note names the
    // best hold and both values.
    void pokerAdviceAndNote() {
        VideoPokerState state(Machine::JacksOrBetter);
        QVERIFY(!advisePoker(state).ready);
        state.hand = {card(Q, C), card(Q, D), card(5, C), card(2, S), card(4, H)};
        state.handInProgress = true;
        state.currentBet = 2;
        const PokerAdvice advice = advisePoker(state);
        QVERIFY(advice.ready);
        QCOMPARE(advice.values, holdValues(state.machine, state.hand, 2));
        QCOMPARE(advice.best, 0b00011);
        const CoachVerdict best = judgeHold(state, advice, 0b00011);
        QVERIFY(!best.mistake);
        QVERIFY(best.note.empty());
        const CoachVerdict worse = judgeHold(state, advice, 0b00111);
        QVERIFY(worse.mistake);
        QCOMPARE(worse.cost(), advice.values[0b00011] - advice.values[0b00111]);
        char expected[128];
        std::snprintf(expected, sizeof expected,
                      "Best was HOLD Q Q: %.2f; yours %.2f \u2014 cost %.2f credits",
                      advice.values[0b00011], advice.values[0b00111], worse.cost());
        QCOMPARE(QString::fromStdString(worse.note), QString::fromUtf8(expected));
        CoachRecord record;
        addVerdict(record, best);
        addVerdict(record, worse);
        QCOMPARE(record.decisions, std::int64_t(2));
        QCOMPARE(record.mistakes, std::int64_t(1));
        QCOMPARE(record.cost, worse.cost());
    }

    // A thousand hands held as the coach says land at the machine's best-play return within
    // the simulation's statistical error, and the coach never calls its own advice a mistake.
    void pokerFollowingTheCoach_data() {
        QTest::addColumn<Machine>("machine");
        QTest::newRow("jacks or better") << Machine::JacksOrBetter;
        QTest::newRow("jokers wild") << Machine::JokersWild;
        QTest::newRow("deuces wild") << Machine::DeucesWild;
    }

    void pokerFollowingTheCoach() {
        QFETCH(Machine, machine);
        const PokerPlay play =
            playPoker(machine, 1000, 5, [](const PokerAdvice& advice) { return advice.best; });
        QCOMPARE(play.record.decisions, std::int64_t(1000));
        QCOMPARE(play.record.mistakes, std::int64_t(0));
        test::withinFourStandardErrors(play.perCredit, optimalReturn(machine, 5));
    }

    // Holds picked at random: every mistake is recorded at the difference of the two values.
    void pokerAgainstTheCoach() {
        std::mt19937 random(3);
        const PokerPlay play =
            playPoker(Machine::DeucesWild, 300, 3,
                      [&random](const PokerAdvice&) { return int(random() % 32); });
        QVERIFY(play.record.mistakes > 200);
        QVERIFY(play.record.cost > 0);
        QVERIFY(std::abs(play.record.cost - play.costByValues) < 1e-9);
    }

    // The coach knows the cards shown since the last reshuffle, both hands of earlier rounds
    // too, and no more: checked against the deck after every step of 1,000 rounds (the deck
    // runs down past its reshuffle point many times). Following it plays at the return of a
    // fresh deck within the statistical error.
    void blackjackFollowingTheCoach() {
        const BlackjackPlay play =
            playBlackjack(1000, [](const BlackjackAdvice& advice) { return advice.best; });
        QVERIFY(play.countChecks > 2000);
        QCOMPARE(play.record.mistakes, std::int64_t(0));
        QVERIFY(play.record.decisions >= 1000);
        test::withinFourStandardErrors(play.perCredit, blackjackReturn());
    }

    void blackjackAgainstTheCoach() {
        std::mt19937 random(8);
        const BlackjackPlay play = playBlackjack(400, [&random](const BlackjackAdvice& advice) {
            // Any usable move, the worst as often as the best.
            return advice.ranked[std::size_t(random() % std::uint32_t(advice.rankedCount))];
        });
        QVERIFY(play.record.mistakes > 50);
        QVERIFY(std::abs(play.record.cost - play.costByValues) < 1e-9);
    }

    // The advice in order: 16 against a ten, both cards seen from a full deck.
    void blackjackAdviceRanksTheChoices() {
        BlackjackTable table;
        table.playerHand[1] = 10;
        table.playerHand[2] = 6;
        table.dealerHand[1] = 10;
        table.phase = TablePhase::PlayerTurn;
        SeenCards seen;
        seen.see(card(K, C));
        seen.see(card(6, D));
        seen.see(card(J, H));
        BlackjackCoach coach;
        coach.startRound(table, seen);
        const BlackjackAdvice advice = coach.advise(table, true);
        QVERIFY(advice.ready);
        const std::array<int, 2> player{10, 6};
        const BlackjackChoices exact = blackjackChoices(seen.unseen, player, 10, true);
        QCOMPARE(advice.choices.stand, exact.stand);
        QCOMPARE(advice.choices.hit, exact.hit);
        QVERIFY(std::isnan(advice.choices.doubleDown)); // 16 is not offered DOUBLE
        QCOMPARE(advice.rankedCount, 2);
        QCOMPARE(advice.ranked[0], advice.best);
        // A reshuffle forgets what was seen.
        TableStep reshuffled;
        reshuffled.reshuffled = true;
        seen.see(reshuffled);
        QCOMPARE(seen.unseen, fullBlackjackCounts());
    }
};

QTEST_APPLESS_MAIN(TestCoach)
#include "tst_coach.moc"
