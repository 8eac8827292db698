// The video poker odds against slow, obviously correct counting: every draw of every hold dealt
// out and evaluated by the machine's own routine, every deal of the deck solved one by one, and
// a seeded simulation of best play.
#include "common/cardnotation.h"
#include "common/statcheck.h"
#include "core/odds.h"
#include "core/rules/poker.h"

#include <QtTest>

#include <array>
#include <random>
#include <vector>

using namespace velmora;
using namespace velmora::test::cardnotation;

// Checks the library's hold counts, hold values, tie rule and best-play returns along separate
// routes that share the evaluator and pay tables but not the fast counting. For single hands,
// slowHold lists each draw by brute force, and its tallies are set against holdOutcomes and
// holdValues. For whole machines, the best hold of many deals is averaged and set against
// optimalReturn and analyseMachine. Hold masks join all of these: bit i set means slot i is kept.
// Machine and Hand are declared as meta types here so that test rows can carry them.
Q_DECLARE_METATYPE(velmora::Machine)
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

// The deck card a hand's card stands for: a marked deuce is the deuce it was dealt as.
CardNumber dealtAs(Machine machine, CardNumber n) {
    // Marked deuces are numbered from 53 up in suit order, so 53 is the deuce of suit 0 and 56
    // that of suit 3. The machine is tested first because in Jokers Wild the same high numbers are
    // cards of their own and must stay as they are.
    return machine == Machine::DeucesWild && n >= 53 ? card(2, Suit(n - 53)) : n;
}

// The tally for one hold: hands by category, and how many draws were dealt. The counts add up to
// draws, since each draw raises both by one.
struct SlowHold {
    std::array<std::int64_t, 11> counts{};
    std::int64_t draws = 0;
};

// Every draw for one hold, dealt into the empty slots in turn and evaluated.
SlowHold slowHold(Machine machine, const Hand& dealt, int mask) {
    // The cards still to be drawn. All five dealt cards are left out, the discarded ones too,
    // because a discard cannot come back; a 52-card deck leaves 47.
    std::vector<CardNumber> rest;
    for (CardNumber n = 1; n <= deckSize(machine); ++n) {
        bool inHand = false;
        for (CardNumber h : dealt)
            inHand = inHand || dealtAs(machine, h) == n;
        if (!inHand)
            rest.push_back(n);
    }
    // The slots to refill, from the left. Holding everything (mask 31) leaves this empty, so the
    // recursion ends at once and counts the dealt hand as its single draw.
    std::vector<int> empty;
    for (int slot = 0; slot < 5; ++slot)
        if (!(mask & (1 << slot)))
            empty.push_back(slot);
    SlowHold result;
    Hand hand = dealt;
    // The lambda takes itself as an argument because it has no name to call from inside its own
    // body. The parameter next is the position in empty being filled, and from is the first card
    // in rest still allowed there.
    auto deal = [&](auto&& self, std::size_t next, std::size_t from) -> void {
        if (next == empty.size()) {
            // A copy is evaluated, so whatever evaluateHand does to its argument, the working hand
            // still has its held cards for the next draw.
            Hand evaluated = hand;
            ++result.counts[evaluateHand(machine, evaluated)];
            ++result.draws;
            return;
        }
        // Starting the next slot at i + 1 keeps the drawn cards in rising order, so each set is
        // dealt once and not once per arrangement. With mask 0b00111 and 47 cards left, that gives
        // 47 * 46 / 2 = 1,081 draws.
        for (std::size_t i = from; i < rest.size(); ++i) {
            // No undo is needed after the recursive call: the slot is overwritten by the next
            // card, and the held slots are never written.
            hand[empty[next]] = rest[i];
            self(self, next + 1, i + 1);
        }
    };
    deal(deal, 0, 0);
    return result;
}

// The generator is taken by reference so that successive calls go on through its sequence; a copy
// would deal the same hand each time.
Hand randomHand(Machine machine, std::mt19937& random) {
    std::vector<CardNumber> deck;
    for (CardNumber n = 1; n <= deckSize(machine); ++n)
        deck.push_back(n);
    std::shuffle(deck.begin(), deck.end(), random);
    Hand hand{};
    std::copy_n(deck.begin(), 5, hand.begin());
    return hand;
}

// The tests that loop over this array put int(machine) in their row names, so a failing row can be
// traced to its machine.
const Machine Machines[] = {Machine::JacksOrBetter, Machine::JokersWild, Machine::DeucesWild};

} // namespace

// Qt Test runs each slot ending in _data first, then calls the slot of the same name once for each
// row it added. Column names and types must match between the two, since QFETCH looks them up by
// name at run time.
class TestPokerOdds : public QObject {
    Q_OBJECT
private slots:
    void holdsAgainstEveryDraw_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Hand>("hand");
        const Machine jacks = Machine::JacksOrBetter, jokers = Machine::JokersWild,
                      deuces = Machine::DeucesWild;
        QTest::newRow("jacks royal dealt")
            << jacks << Hand{card(10, H), card(J, H), card(Q, H), card(K, H), card(A, H)};
        QTest::newRow("jacks four to a royal")
            << jacks << Hand{card(10, S), card(3, C), card(Q, S), card(K, S), card(J, S)};
        QTest::newRow("jacks queens")
            << jacks << Hand{card(Q, C), card(Q, D), card(5, C), card(2, S), card(4, H)};
        QTest::newRow("jacks nothing")
            << jacks << Hand{card(2, C), card(7, D), card(9, H), card(J, S), card(4, C)};
        QTest::newRow("jacks four aces")
            << jacks << Hand{card(A, C), card(A, D), card(A, H), card(A, S), card(K, C)};
        QTest::newRow("jacks straight flush draw")
            << jacks << Hand{card(5, C), card(6, C), card(7, C), card(8, C), card(K, D)};
        QTest::newRow("jacks pair of aces")
            << jacks << Hand{card(A, C), card(A, S), card(9, D), card(4, H), card(6, C)};
        QTest::newRow("jokers both jokers")
            << jokers << Hand{Joker, card(A, C), Joker2, card(7, D), card(9, H)};
        QTest::newRow("jokers joker royal")
            << jokers << Hand{card(10, D), card(J, D), Joker, card(K, D), card(A, D)};
        QTest::newRow("jokers natural royal")
            << jokers << Hand{card(10, C), card(J, C), card(Q, C), card(K, C), card(A, C)};
        QTest::newRow("jokers joker and a pair")
            << jokers << Hand{card(8, S), card(8, H), card(3, C), Joker2, card(J, D)};
        QTest::newRow("jokers nothing")
            << jokers << Hand{card(2, D), card(6, S), card(9, C), card(J, H), card(4, D)};
        QTest::newRow("deuces two marked deuces")
            << deuces << Hand{wildDeuce(C), card(Q, C), wildDeuce(H), card(Q, D), card(9, H)};
        QTest::newRow("deuces four deuces")
            << deuces << Hand{wildDeuce(C), wildDeuce(D), wildDeuce(H), wildDeuce(S), card(K, C)};
        QTest::newRow("deuces unmarked deuces")
            << deuces << Hand{card(2, C), card(2, D), card(10, S), card(J, S), card(Q, S)};
        QTest::newRow("deuces natural royal")
            << deuces << Hand{card(10, S), card(J, S), card(Q, S), card(K, S), card(A, S)};
        QTest::newRow("deuces wild royal")
            << deuces << Hand{card(10, H), card(J, H), wildDeuce(S), card(K, H), card(A, H)};
        QTest::newRow("deuces nothing")
            << deuces << Hand{card(3, C), card(7, D), card(9, H), card(J, S), card(5, C)};
        // The fixed seed makes a failing random row repeatable with the same standard library. The
        // hands may differ between libraries, because the standard does not say how std::shuffle
        // uses the generator.
        std::mt19937 random(20261216);
        for (Machine machine : Machines)
            for (int i = 0; i < 3; ++i) {
                Hand hand = randomHand(machine, random);
                if (machine == Machine::DeucesWild)
                    markDeuces(hand); // as the table holds it after DEAL
                QTest::addRow("machine %d random %d", int(machine), i) << machine << hand;
            }
    }

    void holdsAgainstEveryDraw() {
        QFETCH(Machine, machine);
        QFETCH(Hand, hand);
        // The counts do not depend on the bet, so they are fetched once, while the values are
        // fetched for the lowest and the highest bet.
        const HoldOutcomes outcomes = holdOutcomes(machine, hand);
        const std::array<double, 32> bet1 = holdValues(machine, hand, 1);
        const std::array<double, 32> bet5 = holdValues(machine, hand, 5);
        const PayTable& table = payTable(machine);
        for (int mask = 0; mask < 32; ++mask) {
            // The costliest step: mask 0 deals out all five-card draws from the rest of the deck,
            // over 1.5 million of them for 47 cards.
            const SlowHold slow = slowHold(machine, hand, mask);
            QCOMPARE(outcomes.draws[mask], slow.draws);
            for (int category = 0; category <= 10; ++category)
                QCOMPARE(outcomes.counts[mask][category], slow.counts[category]);
            for (int bet : {1, 5}) {
                std::int64_t paid = 0;
                // Category 0 adds nothing to the pay, but its hands are still in slow.draws and so
                // pull the average down.
                for (int category = 1; category <= 10; ++category)
                    paid += slow.counts[category] * table.pay(category, bet);
                // This is the average pay for the whole bet, not for each credit. A dealt hand
                // held entire has one draw, so its value is simply its own pay.
                const double value = double(paid) / double(slow.draws);
                QCOMPARE((bet == 1 ? bet1 : bet5)[mask], value);
            }
        }
    }

    void badHandsAndBetsGiveNothing_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("bet");
        const Hand good{card(2, C), card(7, D), card(9, H), card(J, S), card(4, C)};
        QTest::newRow("bet 0") << Machine::JacksOrBetter << good << 0;
        QTest::newRow("bet 6") << Machine::JacksOrBetter << good << 6;
        QTest::newRow("no card") << Machine::JacksOrBetter
                                 << Hand{0, card(7, D), card(9, H), card(J, S), card(4, C)} << 1;
        QTest::newRow("a card twice")
            << Machine::JacksOrBetter << Hand{card(7, D), card(7, D), card(9, H), card(J, S), 1}
            << 1;
        QTest::newRow("a joker in jacks")
            << Machine::JacksOrBetter << Hand{Joker, card(7, D), card(9, H), card(J, S), 1} << 1;
        // The two numbers differ but stand for the same physical card, so a duplicate check on raw
        // numbers would let this hand through.
        QTest::newRow("a deuce and its marked self")
            << Machine::DeucesWild
            << Hand{card(2, H), wildDeuce(H), card(9, H), card(J, S), card(4, C)} << 1;
    }

    void badHandsAndBetsGiveNothing() {
        QFETCH(Machine, machine);
        QFETCH(Hand, hand);
        QFETCH(int, bet);
        const std::array<double, 32> values = holdValues(machine, hand, bet);
        // Bad input is answered with 32 zeros, compared exactly. The extra parentheses keep the
        // comma in the template arguments from splitting the macro's argument.
        QCOMPARE(values, (std::array<double, 32>{}));
    }

    // Ties go to the hold that keeps fewer cards, then to the one held furthest left.
    void bestHoldBreaksTies_data() {
        QTest::addColumn<QList<int>>("topMasks");
        QTest::addColumn<int>("best");
        // The lowest bit is the leftmost slot, so these literals read from right to left: 0b10110
        // holds slots 1, 2 and 4, counting from 0.
        QTest::newRow("one best") << QList<int>{0b10110} << 0b10110;
        QTest::newRow("fewer cards win") << QList<int>{0b00111, 0b00011, 0b11111} << 0b00011;
        QTest::newRow("leftmost of one card") << QList<int>{0b10000, 0b00100} << 0b00100;
        // The leftmost rule is not the smallest mask: 0b10001 is 17 and beats 0b00110, which is 6,
        // because it holds slot 0.
        QTest::newRow("leftmost of two") << QList<int>{0b11000, 0b00110, 0b10001} << 0b10001;
        QTest::newRow("leftmost first slot decides")
            << QList<int>{0b10010, 0b01100} << 0b10010; // slots 1,4 before slots 2,3
        QTest::newRow("discard all") << QList<int>{0, 0b11111} << 0;
    }

    void bestHoldBreaksTies() {
        QFETCH(QList<int>, topMasks);
        QFETCH(int, best);
        std::array<double, 32> values{};
        // The listed masks share one identical higher value and the others sit below it, so only
        // the tie rule can choose between them.
        values.fill(1.5);
        for (int mask : topMasks)
            values[mask] = 2.25;
        QCOMPARE(bestHold(values), best);
    }

    // Every deal of the deck solved one by one, with no suit symmetry: the same return and the
    // same final-hand chances as the machine's analysis, at the lowest bet and at the highest,
    // whose royal pays more than five times the lowest. Jokers Wild is the machine whose deck
    // has cards of no suit, so its sweep covers both ways the symmetry is used.
    void bestPlayOverEveryDeal() {
        const Machine machine = Machine::JokersWild;
        const int n = deckSize(machine);
        const PayTable& table = payTable(machine);
        // Sums over all deals of the best hold's average pay, index 0 for bet 1 and index 1 for
        // bet 5.
        double paid[2] = {0, 0};
        std::array<double, 11> finalHands{};
        std::int64_t deals = 0;
        // Each card starts above the one before it, so every five-card set comes up once, already
        // sorted.
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c)
                    for (int d = c + 1; d <= n; ++d)
                        for (int e = d + 1; e <= n; ++e) {
                            const Hand hand = {a, b, c, d, e};
                            // One count serves both bets, as only the pays change. The loops below
                            // still do 2 * 32 * 10 pay additions for each deal, about two billion
                            // in all, so work added here is felt at once.
                            const HoldOutcomes outcomes = holdOutcomes(machine, hand);
                            for (int i = 0; i < 2; ++i) {
                                const int bet = i == 0 ? 1 : 5;
                                std::array<double, 32> values{};
                                for (int mask = 0; mask < 32; ++mask) {
                                    std::int64_t pay = 0;
                                    for (int k = 1; k <= 10; ++k)
                                        pay += outcomes.counts[mask][k] * table.pay(k, bet);
                                    values[mask] = double(pay) / double(outcomes.draws[mask]);
                                }
                                // The best hold is chosen afresh for each bet, because a royal
                                // that pays more than in proportion can change which hold wins.
                                const int best = bestHold(values);
                                paid[i] += values[best];
                                // Only bet 1 is gathered, to match the analysis fetched below.
                                // Dividing by the draws gives each deal a total weight of one,
                                // whatever number of cards its hold replaces.
                                if (i == 0)
                                    for (int k = 0; k <= 10; ++k)
                                        finalHands[k] += double(outcomes.counts[best][k]) /
                                                         double(outcomes.draws[best]);
                            }
                            ++deals;
                        }
        // 54 cards taken five at a time, 54 * 53 * 52 * 51 * 50 / 120. It guards the loops
        // themselves before their sums are trusted as averages.
        QCOMPARE(deals, std::int64_t(3162510));
        for (int i = 0; i < 2; ++i) {
            const int bet = i == 0 ? 1 : 5;
            // Dividing by the bet turns pay per deal into return per credit, the scale
            // optimalReturn uses.
            const double expected = paid[i] / double(deals) / bet;
            QVERIFY2(std::abs(optimalReturn(machine, bet) - expected) < 1e-9,
                     qPrintable(QStringLiteral("bet %1: %2 against %3")
                                    .arg(bet)
                                    .arg(optimalReturn(machine, bet), 0, 'g', 15)
                                    .arg(expected, 0, 'g', 15)));
        }
        // The chances follow the advised hold, whose ties the analysis breaks on sorted cards;
        // equal holds can lean the chances a little, never the return.
        const PokerAnalysis analysis = analyseMachine(machine, 1);
        QVERIFY(analysis.complete);
        for (int k = 0; k <= 10; ++k)
            QVERIFY2(std::abs(analysis.finalChance[k] - finalHands[k] / double(deals)) < 1e-4,
                     qPrintable(QString::number(k)));
    }

    // The best holds of a sample of deals (every 41st, so every kind of hand is met) average to
    // the machine's return within the sample's statistical error, at both ends of the bets.
    void bestPlayOverASample_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<int>("bet");
        for (Machine machine : Machines)
            for (int bet : {1, 5})
                QTest::addRow("machine %d bet %d", int(machine), bet) << machine << bet;
    }

    void bestPlayOverASample() {
        QFETCH(Machine, machine);
        QFETCH(int, bet);
        const int n = deckSize(machine);
        test::Sample bestPerCredit;
        // Counts every deal, not just the sampled ones, because the increment sits in the
        // condition. Deals 0, 41, 82 and so on are taken, which makes 77,135 of the 3,162,510 in
        // Jokers Wild.
        std::int64_t deal = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c)
                    for (int d = c + 1; d <= n; ++d)
                        for (int e = d + 1; e <= n; ++e)
                            if (deal++ % 41 == 0) {
                                // The highest value is enough here. Tied holds are worth the same,
                                // so bestHold and its tie rule are not needed.
                                const std::array<double, 32> values =
                                    holdValues(machine, Hand{a, b, c, d, e}, bet);
                                bestPerCredit.add(*std::max_element(values.begin(), values.end()) /
                                                  bet);
                            }
        test::withinFourStandardErrors(bestPerCredit, optimalReturn(machine, bet));
    }

    // Hands dealt and drawn at random, held as holdValues advises: the average pay lands
    // within four standard errors of the machine's best-play return.
    void simulatedBestPlay_data() {
        QTest::addColumn<Machine>("machine");
        QTest::newRow("jacks or better") << Machine::JacksOrBetter;
        QTest::newRow("jokers wild") << Machine::JokersWild;
        QTest::newRow("deuces wild") << Machine::DeucesWild;
    }

    void simulatedBestPlay() {
        QFETCH(Machine, machine);
        std::mt19937 random(4242 + int(machine));
        const int bet = 5;
        const int rounds = 100000;
        test::Sample perCredit;
        std::vector<CardNumber> deck;
        for (CardNumber n = 1; n <= deckSize(machine); ++n)
            deck.push_back(n);
        // The deck is not put back in order between rounds. Each swap picks evenly from the cards
        // not yet placed, so the first ten are random whatever order the last round left.
        for (int round = 0; round < rounds; ++round) {
            // The first ten cards of a shuffle: five dealt, five to draw from.
            for (int i = 0; i < 10; ++i)
                std::swap(deck[i], deck[i + random() % (deck.size() - i)]);
            Hand hand{};
            std::copy_n(deck.begin(), 5, hand.begin());
            // The hold is decided from the five dealt cards alone, before any slot is replaced.
            const int hold = bestHold(holdValues(machine, hand, bet));
            // Each slot has its own reserve card, and those behind held slots go unused. Holding
            // 0b00011 draws deck[7], deck[8] and deck[9]; none can repeat a dealt card, as all ten
            // are different places in one deck.
            for (int slot = 0; slot < 5; ++slot)
                if (!(hold & (1 << slot)))
                    hand[slot] = deck[5 + slot];
            // The cast of the bet avoids integer division, which would drop the fraction of any
            // pay that is not a multiple of 5.
            perCredit.add(payTable(machine).pay(evaluateHand(machine, hand), bet) / double(bet));
        }
        test::withinFourStandardErrors(perCredit, optimalReturn(machine, bet));
    }

    // A progress callback that says stop ends the work with nothing claimed complete.
    void analysisStopsWhenAsked() {
        // The callback returns true twice and false on its third call. A count of exactly 3 then
        // shows that the analysis did not call again after being told to stop.
        int calls = 0;
        const PokerAnalysis stopped =
            analyseMachine(Machine::JacksOrBetter, 1, [&](int, int) { return ++calls < 3; });
        QVERIFY(!stopped.complete);
        QCOMPARE(calls, 3);
        // The starting values differ on purpose: if the callback were never called, last would
        // stay -1 against a total of 0 and the final comparison would fail.
        int last = -1, total = 0;
        const PokerAnalysis done = analyseMachine(Machine::JacksOrBetter, 1, [&](int d, int t) {
            last = d;
            total = t;
            return true;
        });
        QVERIFY(done.complete);
        QCOMPARE(last, total);
    }
};

// The generated main creates no application object, so these tests cannot use anything that needs
// one. The moc file is included after it because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestPokerOdds)
#include "tst_pokerodds.moc"
