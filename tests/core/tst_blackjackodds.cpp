// BlackJack's exact odds against a plain enumeration through the table's own rules, the
// return against its deals, and a long run of real rounds played by the solver's advice.
#include "common/statcheck.h"
#include "core/odds.h"
#include "core/odds/blackjackodds.h"
#include "core/rules/blackjack.h"
#include "core/rules/random.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace velmora;

// QFETCH reads a column back by its type, so the std::vector<int> columns of the data tables need
// a metatype of their own.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Stands for a choice that cannot be made, such as a hit with no card left. It spreads through
// sums and fails comparisons, so it has to be tested with std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Counts are kept by index 1 to 10, with the ace at 1, while hands hold the ace as 11. This turns
// an index into a hand value and indexOf turns it back; mixing the two up would count an ace in
// the wrong place.
int valueAt(int index) {
    return index == 1 ? 11 : index;
}

int indexOf(int value) {
    return value == 11 ? 1 : value;
}

// "full": the 52 cards less the ones shown; "half": two suits of them, less the ones shown, to
// keep the enumeration short; otherwise the unseen cards' values, ace 11.
BlackjackCounts unseenOf(const QString& deck, const std::vector<int>& player, int up) {
    // A listed deck already is what remains unseen, so player and up are not taken off it. They
    // matter for "full" and "half" alone, where each shown card must still have a count to lower.
    BlackjackCounts counts{};
    if (deck == QLatin1String("full") || deck == QLatin1String("half")) {
        counts = fullBlackjackCounts();
        // Halving comes before the shown cards are removed. For 6 and 4 against a 7 it leaves 26 -
        // 3 = 23 cards; the other order would halve odd counts and lose cards.
        if (deck == QLatin1String("half"))
            for (int& n : counts)
                n /= 2;
        for (int v : player)
            --counts[indexOf(v)];
        --counts[indexOf(up)];
        return counts;
    }
    for (const QString& card : deck.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ++counts[indexOf(card.toInt())];
    return counts;
}

// Cards fill the hand from place 1 upward and the places after them stay 0, which is what lets the
// callers write the next card at handCount + 1. The number of values is not checked here, so it
// must fit the hand.
BlackjackHand handOf(const std::vector<int>& values) {
    BlackjackHand hand{};
    int place = 1;
    for (int v : values)
        hand[place++] = v;
    return hand;
}

int cardsIn(const BlackjackCounts& counts) {
    int total = 0;
    for (int v = 1; v <= 10; ++v)
        total += counts[v];
    return total;
}

// ---- the plain enumeration: every order of every draw, no memo, the table's functions ----

// Net result per credit of the bet once the player's turn has ended with `player`.
double slowDealerTurn(const BlackjackHand& player, BlackjackHand dealer, BlackjackCounts& unseen,
                      int stake) {
    // The player's hand is final here, and the dealer's hand grows by one card per level of the
    // recursion.
    const int playerScore = scoreHand(player);
    const int dealerScore = scoreHand(dealer);
    const int dealerCards = handCount(dealer);
    // An empty deck ends the turn at whatever score the dealer has, and that also keeps the
    // division by left below from being by zero.
    const int left = cardsIn(unseen);
    if (!dealerMustDraw(playerScore, dealerScore) || left == 0 || dealerCards == HandPlaces)
        return settleRound(playerScore, dealerScore, stake).returned - stake;
    // Each value is weighted by how many such cards remain. With a 6 and a 4 unseen, an ace up and
    // 17 for the player, the 6 stops the dealer at 17 for 0, the 4 leads on to 21 for -1, and the
    // mean is -0.5.
    double sum = 0;
    for (int v = 1; v <= 10; ++v) {
        const int n = unseen[v];
        if (n == 0)
            continue;
        --unseen[v];
        dealer[dealerCards + 1] = valueAt(v);
        sum += n * slowDealerTurn(player, dealer, unseen, stake);
        // The counts are shared by reference through the whole recursion, so each draw must be put
        // back before the next value is tried. The dealer's hand is a copy, and its new place is
        // simply overwritten.
        ++unseen[v];
    }
    return sum / left;
}

// Declared ahead because slowHit and slowBest call each other: a hit that does not bust leads to a
// new choice between standing and hitting.
double slowBest(const BlackjackHand& player, int up, BlackjackCounts& unseen);

// The dealer starts with the up card alone. The dealer's second card is still among the unseen
// ones and is drawn like the later ones, so no hidden card has to be modelled.
double slowStand(const BlackjackHand& player, int up, BlackjackCounts& unseen) {
    return slowDealerTurn(player, handOf({up}), unseen, 1);
}

// Averages over every card the player may draw, with the best play after each. The hand is a copy,
// so the card written at cards + 1 does not reach the caller.
double slowHit(BlackjackHand player, int up, BlackjackCounts& unseen) {
    const int cards = handCount(player);
    const int left = cardsIn(unseen);
    if (cards == HandPlaces || left == 0)
        return NaN;
    double sum = 0;
    for (int v = 1; v <= 10; ++v) {
        const int n = unseen[v];
        if (n == 0)
            continue;
        --unseen[v];
        player[cards + 1] = valueAt(v);
        // A bust ends the turn; the dealer's turn then settles it.
        sum += n * (scoreHand(player) > 21 ? slowStand(player, up, unseen)
                                           : slowBest(player, up, unseen));
        ++unseen[v];
    }
    return sum / left;
}

// Doubling is not considered, as this is reached only after a hit, when the first decision is
// past. Where no hit is possible, standing is the value.
double slowBest(const BlackjackHand& player, int up, BlackjackCounts& unseen) {
    const double stand = slowStand(player, up, unseen);
    const double hit = slowHit(player, up, unseen);
    return std::isnan(hit) ? stand : std::max(stand, hit);
}

// Exactly one card is drawn and the dealer's turn follows at once. The stake of 2 makes the result
// count per credit of the first bet, so a plain win is 2 and a loss -2.
double slowDouble(BlackjackHand player, int up, BlackjackCounts& unseen) {
    const int left = cardsIn(unseen);
    if (left == 0)
        return NaN;
    double sum = 0;
    for (int v = 1; v <= 10; ++v) {
        const int n = unseen[v];
        if (n == 0)
            continue;
        --unseen[v];
        // The card goes to the third place, which is right only for a two-card hand; slowChoices
        // checks the size before it calls.
        player[3] = valueAt(v);
        sum += n * slowDealerTurn(player, handOf({up}), unseen, 2);
        ++unseen[v];
    }
    return sum / left;
}

// The counts are taken by value because the functions below lower and restore them in place, which
// the const counts of the tests could not allow.
BlackjackChoices slowChoices(BlackjackCounts unseen, const std::vector<int>& player, int up,
                             bool firstDecision) {
    const BlackjackHand hand = handOf(player);
    BlackjackChoices choices{slowStand(hand, up, unseen), slowHit(hand, up, unseen), NaN};
    if (firstDecision && player.size() == 2 && mayDouble(hand))
        choices.doubleDown = slowDouble(hand, up, unseen);
    return choices;
}

// Expected net of a round dealt from `deck`, every deal and every decision enumerated.
double slowReturn(BlackjackCounts deck) {
    const double n = cardsIn(deck);
    double sum = 0;
    for (int a = 1; a <= 10; ++a) {
        // Takes the card off and keeps the count from before. With none left the count drops to
        // -1, the inner loops are skipped, and the increment at the end brings it back to 0.
        const int na = deck[a]--;
        for (int b = 1; b <= 10 && na > 0; ++b) {
            const int nb = deck[b]--;
            for (int u = 1; u <= 10 && nb > 0; ++u) {
                const int nu = deck[u]--;
                if (nu > 0) {
                    // At this point the two player cards and the up card are all off the deck, so
                    // it holds exactly the unseen cards.
                    const BlackjackChoices c =
                        slowChoices(deck, {valueAt(a), valueAt(b)}, valueAt(u), true);
                    // The weight is the number of ways to deal these three cards in this order.
                    // From "10 11 6" there are six deals of weight 1 with nothing left to draw:
                    // blackjack gives 3, and 16 against the ace and 17 against the 10 give 1 each,
                    // so the mean is 10 / 6.
                    sum += double(na) * nb * nu * bestValue(c);
                }
                ++deck[u];
            }
            ++deck[b];
        }
        ++deck[a];
    }
    return sum / (n * (n - 1) * (n - 2));
}

// Equal, or both NaN (the choice is not usable either way).
bool sameValue(double actual, double expected) {
    // NaN never compares as close to anything, so two unusable choices would fail the tolerance
    // test below. The tolerance itself allows for rounding, since sums taken in another order
    // differ in the last digits.
    if (std::isnan(expected) || std::isnan(actual))
        return std::isnan(expected) && std::isnan(actual);
    return std::abs(actual - expected) <= 1e-12;
}

// A failed QVERIFY2 returns from this helper and not from the test that called it, so a loop of
// comparisons goes on to its next hand.
void compareChoices(const BlackjackChoices& actual, const BlackjackChoices& expected) {
    QVERIFY2(sameValue(actual.stand, expected.stand),
             qPrintable(QString("stand %1, expected %2").arg(actual.stand).arg(expected.stand)));
    QVERIFY2(sameValue(actual.hit, expected.hit),
             qPrintable(QString("hit %1, expected %2").arg(actual.hit).arg(expected.hit)));
    QVERIFY2(
        sameValue(actual.doubleDown, expected.doubleDown),
        qPrintable(
            QString("double %1, expected %2").arg(actual.doubleDown).arg(expected.doubleDown)));
}

} // namespace

// Qt Test runs the private slots in order and calls a slot once per row of the slot of the same
// name ending in _data. The tests go from single decisions, through the solver and its dealer
// scores, to whole rounds.
class TestBlackjackOdds : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row and also after a failed check. The simulation installs a clock source
    // that refers to a local generator, so it must be removed before another test could call it.
    void cleanup() { setClockSource({}); }

    void choicesMatchEnumeration_data() {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<std::vector<int>>("player");
        QTest::addColumn<int>("up");
        QTest::addColumn<bool>("first");
        QTest::newRow("16 against a 10") << "full" << std::vector<int>{10, 6} << 10 << true;
        QTest::newRow("soft 18 against a 9") << "full" << std::vector<int>{11, 7} << 9 << true;
        QTest::newRow("11 against a 6") << "full" << std::vector<int>{6, 5} << 6 << true;
        QTest::newRow("blackjack against a 10") << "full" << std::vector<int>{11, 10} << 10 << true;
        QTest::newRow("blackjack against an ace")
            << "full" << std::vector<int>{10, 11} << 11 << true;
        QTest::newRow("hard 12 against a 4") << "full" << std::vector<int>{10, 2} << 4 << true;
        QTest::newRow("nearly empty deck")
            << "2 3 4 10 10 11" << std::vector<int>{10, 2} << 2 << true;
        // After the player hits the 3, just the 2 and the 4 remain, which bring the dealer's 10 no
        // higher than 16. The dealer then has to stop for want of cards.
        QTest::newRow("dealer may run out") << "2 3 4" << std::vector<int>{5, 4} << 10 << true;
        QTest::newRow("no card left") << "" << std::vector<int>{5, 4} << 5 << true;
        // The last column is false from here on, so doubling must come out as NaN, also for the
        // two-card hand in the next row.
        QTest::newRow("three cards") << "full" << std::vector<int>{5, 4, 3} << 7 << false;
        QTest::newRow("two cards, not the first decision")
            << "half" << std::vector<int>{6, 4} << 7 << false;
        // With every ace counted as 1 the hand makes 4 + 8 + 9 = 21.
        QTest::newRow("eleven cards")
            << "full" << std::vector<int>{11, 11, 11, 11, 2, 2, 2, 2, 3, 3, 3} << 10 << false;
    }
    void choicesMatchEnumeration() {
        QFETCH(QString, deck);
        QFETCH(std::vector<int>, player);
        QFETCH(int, up);
        QFETCH(bool, first);
        const BlackjackCounts unseen = unseenOf(deck, player, up);
        compareChoices(blackjackChoices(unseen, player, up, first),
                       slowChoices(unseen, player, up, first));
    }

    // Exact values where one rule of this table decides the result.
    void ruleDetails_data() {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<std::vector<int>>("player");
        QTest::addColumn<int>("up");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<double>("value");
        // Were the dealer's blackjack a plain 21, these two would be 0.5 and 0.
        QTest::newRow("dealer blackjack or 20 against a three-card 21")
            << "11 10" << std::vector<int>{7, 7, 7} << 10 << "stand" << 0.0;
        // The ace is the sole unseen card and gives the dealer blackjack. In the row before, a 10
        // could come instead and leave the dealer at 20, so a loss of 1 and a win of 1 averaged to
        // 0.
        QTest::newRow("dealer blackjack beats a three-card 21")
            << "11" << std::vector<int>{7, 7, 7} << 10 << "stand" << -1.0;
        QTest::newRow("blackjack against a 5 is paid 3 to 1")
            << "full" << std::vector<int>{11, 10} << 5 << "stand" << 3.0;
        // Of the 49 unseen cards, three aces give the dealer blackjack and a push worth 0; the
        // other 46 leave the player paid 3.
        QTest::newRow("blackjack against a 10, three aces unseen")
            << "full" << std::vector<int>{11, 10} << 10 << "stand" << 3.0 * 46 / 49;
        QTest::newRow("blackjack against a 10, no ace unseen")
            << "2 5 9 10 10" << std::vector<int>{11, 10} << 10 << "stand" << 3.0;
        // Fifteen tens of the 49 unseen cards complete the dealer's blackjack, which leaves 34
        // that pay 3.
        QTest::newRow("blackjack against an ace, fifteen tens unseen")
            << "full" << std::vector<int>{10, 11} << 11 << "stand" << 3.0 * 34 / 49;
        QTest::newRow("blackjack pushes a dealer blackjack")
            << "10" << std::vector<int>{11, 10} << 11 << "stand" << 0.0;
        // The player takes one 10 for a three-card 21, and the other brings the dealer from 5 to
        // 15 with the deck then empty. The win pays 1 and not 3.
        QTest::newRow("a hit blackjack is a plain 21")
            << "10 10" << std::vector<int>{11, 10} << 5 << "hit" << 1.0;
        QTest::newRow("a doubled ace-ten is a plain 21")
            << "10" << std::vector<int>{11, 10} << 5 << "double" << 2.0;
        // The player draws one ace for 12 and the dealer gets the other for blackjack, so both
        // credits of the doubled bet are lost.
        QTest::newRow("doubled 11 loses twice to a dealer blackjack")
            << "11 11" << std::vector<int>{6, 5} << 10 << "double" << -2.0;
        QTest::newRow("dealer stands on soft 17")
            << "6 4" << std::vector<int>{10, 7} << 11 << "stand" << -0.5;
        // The 4 is the last card: the dealer goes from 10 to 14 and can draw no more. The next row
        // has the same dealer against 15, which turns the result from -1 to 1.
        QTest::newRow("dealer out of cards stops at 14, 12 loses")
            << "4" << std::vector<int>{10, 2} << 10 << "stand" << -1.0;
        QTest::newRow("dealer out of cards stops at 14, 15 wins")
            << "4" << std::vector<int>{10, 5} << 10 << "stand" << 1.0;
        QTest::newRow("no card to hit") << "" << std::vector<int>{10, 5} << 10 << "hit" << NaN;
        QTest::newRow("no card to double") << "" << std::vector<int>{6, 5} << 10 << "double" << NaN;
        QTest::newRow("hard 17 not doubled")
            << "full" << std::vector<int>{10, 7} << 10 << "double" << NaN;
        // The 10 makes 1 + 8 + 10 = 19 and uses up the deck, so the dealer stays at 7 and the
        // doubled bet wins 2.
        QTest::newRow("ace-eight doubled, the ace read as 1 makes 9")
            << "10" << std::vector<int>{11, 8} << 7 << "double" << 2.0;
    }
    void ruleDetails() {
        QFETCH(QString, deck);
        QFETCH(std::vector<int>, player);
        QFETCH(int, up);
        QFETCH(QString, choice);
        QFETCH(double, value);
        const BlackjackChoices c = blackjackChoices(unseenOf(deck, player, up), player, up, true);
        const double actual = choice == QLatin1String("stand") ? c.stand
                              : choice == QLatin1String("hit") ? c.hit
                                                               : c.doubleDown;
        // A NaN row states that the choice must not be usable, which needs a test of its own
        // rather than a comparison of values.
        if (std::isnan(value))
            QVERIFY2(std::isnan(actual), qPrintable(QString::number(actual)));
        else
            QCOMPARE(actual, value);
    }

    void badInputIsNotUsable_data() {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<std::vector<int>>("player");
        QTest::addColumn<int>("up");
        QTest::newRow("one card") << "full" << std::vector<int>{10} << 10;
        QTest::newRow("twelve cards") << "full" << std::vector<int>(12, 2) << 10;
        QTest::newRow("card value 12") << "full" << std::vector<int>{12, 5} << 10;
        QTest::newRow("card value 0") << "full" << std::vector<int>{0, 5} << 10;
        QTest::newRow("up card 0") << "full" << std::vector<int>{10, 5} << 0;
        QTest::newRow("up card 12") << "full" << std::vector<int>{10, 5} << 12;
    }
    void badInputIsNotUsable() {
        QFETCH(QString, deck);
        QFETCH(std::vector<int>, player);
        QFETCH(int, up);
        // The deck is built without the row's cards, because a value such as 12 has no count to
        // lower. The bad values thus reach blackjackChoices alone, and one bad card must make all
        // three choices unusable.
        const BlackjackChoices c = blackjackChoices(unseenOf(deck, {}, 2), player, up, true);
        QVERIFY(std::isnan(c.stand) && std::isnan(c.hit) && std::isnan(c.doubleDown));
    }

    void negativeCountIsNotUsable() {
        BlackjackCounts unseen = fullBlackjackCounts();
        // An impossible count must give NaN for the choices and for the return of a whole round
        // alike.
        unseen[4] = -1;
        const std::vector<int> player{4, 10};
        const BlackjackChoices c = blackjackChoices(unseen, player, 10, true);
        QVERIFY(std::isnan(c.stand) && std::isnan(c.hit) && std::isnan(c.doubleDown));
        QVERIFY(std::isnan(blackjackReturnFrom(unseen)));
    }

    // One solver asked about hand after hand answers as a fresh computation does each time.
    void solverKeepsItsMemoAcrossHands() {
        BlackjackCounts deck = fullBlackjackCounts();
        --deck[10];
        // The solver's deck lacks the up card but still holds the player's cards; it is told the
        // hand with each question. The fresh computation below instead needs those cards taken off
        // first.
        BlackjackSolver solver(deck, 10);
        // The list repeats 10 and 6 in the other order and then adds a 2, so that results
        // remembered for one hand are met again from another.
        const std::vector<std::vector<int>> hands{{2, 2},   {10, 6},    {6, 10},  {5, 6},
                                                  {11, 10}, {10, 6, 2}, {11, 11}, {2, 2, 3}};
        for (const std::vector<int>& hand : hands) {
            BlackjackCounts unseen = deck;
            for (int v : hand)
                --unseen[indexOf(v)];
            const bool first = hand.size() == 2;
            compareChoices(solver.choices(hand, first), blackjackChoices(unseen, hand, 10, first));
        }
    }

    void dealerOutcome_data() {
        QTest::addColumn<std::vector<int>>("player");
        QTest::addColumn<int>("score");
        QTest::addColumn<double>("chance");
        // The player's 10 and 7 come from the solver's deck too; a 6 and a 4 are left.
        QTest::newRow("ace six stands on soft 17") << std::vector<int>{10, 7} << 17 << 0.5;
        // The ace with the 6 stops at 17. With the 4 it is at 15 and must take the remaining 6,
        // which makes 21; each first card has a chance of 1 in 2.
        QTest::newRow("ace four six makes 21") << std::vector<int>{10, 7} << 21 << 0.5;
        QTest::newRow("never 16") << std::vector<int>{10, 7} << 16 << 0.0;
        // 10, 7 and 6 make 23, so the dealer does not draw and keeps the ace alone, scored 11.
        QTest::newRow("no draw against a bust") << std::vector<int>{10, 7, 6} << 11 << 1.0;
    }
    void dealerOutcome() {
        QFETCH(std::vector<int>, player);
        QFETCH(int, score);
        QFETCH(double, chance);
        BlackjackCounts deck{};
        deck[10] = deck[7] = deck[6] = deck[4] = 1;
        BlackjackSolver solver(deck, 11);
        const DealerOutcome bins = solver.dealerOutcome(player);
        // QCOMPARE on doubles uses a relative tolerance, which leaves no room at all around 0.
        // Adding 1 to both sides makes the row with chance 0 comparable like the others.
        QCOMPARE(bins[score] + 1, chance + 1);
    }

    // Whole rounds from small decks, where the cards often run out, against the enumeration.
    void returnFromSmallDecks_data() {
        QTest::addColumn<QString>("deck");
        QTest::newRow("three cards") << "10 11 6";
        QTest::newRow("four cards") << "5 6 10 10";
        QTest::newRow("eight cards") << "11 2 3 4 5 10 10 10";
        QTest::newRow("ten cards") << "11 11 2 2 3 6 7 9 10 10";
    }
    void returnFromSmallDecks() {
        QFETCH(QString, deck);
        // The list is the whole deck before the deal, so no player cards are given and the up card
        // of 0 is not used.
        const BlackjackCounts counts = unseenOf(deck, {}, 0);
        const double expected = slowReturn(counts);
        QVERIFY(std::abs(blackjackReturnFrom(counts) - expected) <= 1e-12);
    }

    void returnIsTheDealsWeighted() {
        const BlackjackCounts full = fullBlackjackCounts();
        double sum = 0;
        for (int a = 1; a <= 10; ++a) {
            for (int b = 1; b <= 10; ++b) {
                for (int u = 1; u <= 10; ++u) {
                    BlackjackCounts unseen = full;
                    const double chance = unseen[a]-- * double(unseen[b]--) * unseen[u]--;
                    if (chance <= 0)
                        continue;
                    const std::vector<int> player{valueAt(a), valueAt(b)};
                    sum += chance * bestValue(blackjackChoices(unseen, player, valueAt(u), true));
                }
            }
        }
        // 52 * 51 * 50 = 132600 is the number of ordered ways to deal the player's two cards and
        // the up card, so the weights of all deals add up to it.
        const double expected = sum / (52.0 * 51 * 50);
        const double rate = blackjackReturn();
        QVERIFY2(
            std::abs(rate - expected) <= 1e-12,
            qPrintable(QString("%1 against %2").arg(rate, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        // The player's edge at this table, which the simulated rounds below confirm.
        QVERIFY(std::abs(rate - 0.064157560088) < 1e-11);
    }

    // Real rounds through the table's own steps, each decision the solver's best choice;
    // the mean net per bet must lie within four standard errors of the exact return.
    void simulatedRoundsAgree() {
        // The fixed seed makes every run play the same rounds, so the statistical check at the end
        // does not pass one time and fail another.
        std::mt19937 clockDraws(20240611);
        setClockSource([&clockDraws] { return std::uint32_t(clockDraws() % 86400000u); });
        // One solver per up card: every round is dealt from a full deck, so each keeps its memo.
        std::vector<BlackjackSolver> solvers;
        for (int u = 1; u <= 10; ++u) {
            BlackjackCounts deck = fullBlackjackCounts();
            --deck[u];
            solvers.emplace_back(deck, u);
        }
        BlackjackTable table;
        PlayerLedger purse;
        purse.shufflePasses = 1;
        // The table starts from an ordered deck; a few rounds mix it before any counts.
        constexpr int warmUp = 200;
        constexpr int rounds = 200000;
        test::Sample netPerBet;
        for (int round = 0; round < warmUp + rounds; ++round) {
            // Starting each round from the same credits keeps the purse from running dry and makes
            // the difference from 1000 the net of that round alone.
            purse.credits = 1000;
            table.nextCardPos = ReshuffleAfter + 1; // every round from a freshly shuffled deck
            QVERIFY(dealRound(table, purse).accepted);
            // The dealer's first place holds the up card. Its index less one is the solver's place
            // in the vector: an ace is at 0 and a 10 at 9.
            BlackjackSolver& solver = solvers[indexOf(table.dealerHand[1]) - 1];
            bool first = true;
            TableStep step;
            // At least one move is made in every round, as the deal itself settles nothing here;
            // even a blackjack is settled through a step.
            do {
                // Copies just the places in use, from place 1 on, since the solver takes a plain
                // list of card values.
                std::vector<int> hand(table.playerHand.begin() + 1,
                                      table.playerHand.begin() + 1 + handCount(table.playerHand));
                switch (bestMove(solver.choices(hand, first))) {
                case BlackjackMove::Stand:
                    step = standPlayer(table, purse);
                    break;
                case BlackjackMove::Hit:
                    step = hitPlayer(table, purse);
                    break;
                case BlackjackMove::DoubleDown:
                    step = doublePlayer(table, purse);
                    break;
                }
                QVERIFY(step.accepted);
                // Doubling is offered on the first decision only, so the solver must be told once
                // a move has been made.
                first = false;
            } while (!step.settled);
            // The mixing rounds are played to the end like the others and only their results are
            // left out.
            if (round < warmUp)
                continue;
            netPerBet.add(double(purse.credits - 1000) / table.currentBet);
        }
        test::withinFourStandardErrors(netPerBet, blackjackReturn());
    }
};

// The tests need no application object or event loop. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestBlackjackOdds)
#include "tst_blackjackodds.moc"
