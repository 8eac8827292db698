// The three evaluation routines, case by case and over every hand of each deck, and the pay tables.
#include "core/poker.h"

#include <QtTest>

#include <array>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::Machine)
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

enum Suit { C, D, H, S };
constexpr int A = 1, J = 11, Q = 12, K = 13;
constexpr CardNumber Joker = 53, Joker2 = 54;

constexpr CardNumber card(int rank, Suit suit) {
    return suit * 13 + rank;
}

// Category counts of all five-card hands, index = category. They come from a separate
// program that shares no code with the evaluator: it replaces every wild card by each of
// the 52 cards in turn (duplicates allowed, so five of a kind can be made), classifies the
// result the ordinary way (rank multiplicities, a flush, five distinct ranks in a row or
// 10-J-Q-K-A) and keeps the best line of the machine's table; in Deuces Wild a hand with
// four deuces is "4 Deuces", and a royal flush counts as "Royal flush" only without a
// wild card. Where no card is wild they agree with the textbook combinatorics
// (4 royal, 36 straight flushes, 624 quads, 3744 full houses, 5108 flushes, 10200
// straights, 54912 trips, 123552 two pair, 4 x 6 x C(12,3) x 4^3 = 337920 pairs of jacks
// or better). Checked by hand: Jokers Wild has 2 x 13 + 13 x 4 = 78 five of a kind and
// 2 x 4 x 5 + 4 x 10 = 80 joker royals; Deuces Wild has 48 four-deuce hands,
// 4 x 12 + 6 x 12 x 4 + 4 x 12 x 6 = 624 five of a kind, and the deuces-wild totals
// known from the game's literature (480 wild royals, 2068 straight flushes, 31552 quads,
// 12672 full houses, 14472 flushes, 62232 straights, 355080 trips).
using Counts = QList<qint64>;

Counts countAllHands(Machine machine) {
    const int n = deckSize(machine);
    Counts counts(11, 0);
    Hand hand{};
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int c = b + 1; c <= n; ++c)
                for (int d = c + 1; d <= n; ++d)
                    for (int e = d + 1; e <= n; ++e) {
                        hand = {a, b, c, d, e};
                        ++counts[evaluateHand(machine, hand)];
                    }
    return counts;
}

} // namespace

class TestPoker : public QObject {
    Q_OBJECT
private slots:
    void categories_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("category");
        const Machine jb = Machine::JacksOrBetter;
        const Machine jw = Machine::JokersWild;
        const Machine dw = Machine::DeucesWild;

        QTest::newRow("JB royal flush of spades")
            << jb << Hand{card(10, S), card(J, S), card(Q, S), card(K, S), card(A, S)} << 9;
        QTest::newRow("JB ace to five of hearts")
            << jb << Hand{card(A, H), card(2, H), card(3, H), card(4, H), card(5, H)} << 8;
        QTest::newRow("JB nine to king of diamonds")
            << jb << Hand{card(9, D), card(10, D), card(J, D), card(Q, D), card(K, D)} << 8;
        QTest::newRow("JB ten to ace mixed")
            << jb << Hand{card(10, C), card(J, S), card(Q, H), card(K, D), card(A, S)} << 4;
        QTest::newRow("JB ace to five mixed")
            << jb << Hand{card(3, C), card(A, S), card(5, H), card(2, D), card(4, S)} << 4;
        QTest::newRow("JB queen king ace two three: no wrap")
            << jb << Hand{card(Q, C), card(K, S), card(A, H), card(2, D), card(3, S)} << 0;
        QTest::newRow("JB pair of aces")
            << jb << Hand{card(A, C), card(A, D), card(3, H), card(7, S), card(9, C)} << 1;
        QTest::newRow("JB pair of jacks")
            << jb << Hand{card(J, H), card(4, D), card(J, S), card(7, S), card(9, C)} << 1;
        QTest::newRow("JB pair of kings")
            << jb << Hand{card(K, H), card(4, D), card(K, C), card(7, S), card(9, C)} << 1;
        QTest::newRow("JB pair of tens")
            << jb << Hand{card(10, C), card(10, H), card(3, H), card(7, S), card(9, C)} << 0;
        QTest::newRow("JB two pair")
            << jb << Hand{card(3, C), card(3, H), card(8, H), card(8, S), card(K, C)} << 2;
        QTest::newRow("JB three of a kind")
            << jb << Hand{card(6, C), card(6, H), card(6, S), card(8, S), card(K, C)} << 3;
        QTest::newRow("JB flush") << jb
                                  << Hand{card(2, C), card(6, C), card(9, C), card(J, C),
                                          card(K, C)}
                                  << 5;
        QTest::newRow("JB full house")
            << jb << Hand{card(6, C), card(6, H), card(6, S), card(A, S), card(A, C)} << 6;
        QTest::newRow("JB four 4s")
            << jb << Hand{card(4, C), card(4, D), card(4, H), card(4, S), card(9, C)} << 7;
        QTest::newRow("JB nothing")
            << jb << Hand{card(2, C), card(6, D), card(9, C), card(J, C), card(K, C)} << 0;

        QTest::newRow("JW natural royal")
            << jw << Hand{card(10, H), card(J, H), card(Q, H), card(K, H), card(A, H)} << 10;
        QTest::newRow("JW joker completes a royal")
            << jw << Hand{card(J, C), card(Q, C), Joker, card(K, C), card(A, C)} << 9;
        QTest::newRow("JW two jokers complete a royal")
            << jw << Hand{Joker2, card(10, S), Joker, card(K, S), card(A, S)} << 9;
        QTest::newRow("JW joker and four 7s")
            << jw << Hand{card(7, C), card(7, D), card(7, H), card(7, S), Joker2} << 8;
        QTest::newRow("JW two jokers and three 7s")
            << jw << Hand{card(7, C), Joker, card(7, H), card(7, S), Joker2} << 8;
        QTest::newRow("JW two jokers and a pair")
            << jw << Hand{card(9, C), Joker, card(9, H), card(3, S), Joker2} << 6;
        QTest::newRow("JW joker and three of a kind")
            << jw << Hand{card(9, C), Joker, card(9, H), card(9, S), card(4, D)} << 6;
        QTest::newRow("JW joker and a pair")
            << jw << Hand{card(5, C), Joker, card(5, H), card(9, S), card(K, D)} << 2;
        QTest::newRow("JW joker and two pair")
            << jw << Hand{card(5, C), Joker, card(5, H), card(K, S), card(K, D)} << 5;
        QTest::newRow("JW two jokers and three unpaired")
            << jw << Hand{card(3, C), Joker, card(8, D), Joker2, card(Q, H)} << 2;
        QTest::newRow("JW joker with jack to ace mixed")
            << jw << Hand{card(J, C), Joker, card(Q, D), card(K, S), card(A, H)} << 3;
        QTest::newRow("JW joker with ace to 4 of hearts")
            << jw << Hand{card(A, H), card(2, H), card(3, H), card(4, H), Joker} << 7;
        QTest::newRow("JW joker fills a gap in a straight")
            << jw << Hand{card(5, C), card(6, D), Joker, card(8, S), card(9, H)} << 3;
        QTest::newRow("JW joker and a four-card flush")
            << jw << Hand{card(2, D), card(6, D), Joker, card(9, D), card(K, D)} << 4;
        QTest::newRow("JW joker and four unpaired")
            << jw << Hand{card(2, C), card(6, D), Joker, card(9, S), card(K, H)} << 0;
        QTest::newRow("JW natural pair of aces")
            << jw << Hand{card(A, C), card(A, D), card(3, H), card(7, S), card(9, C)} << 0;
        QTest::newRow("JW natural two pair")
            << jw << Hand{card(3, C), card(3, H), card(8, H), card(8, S), card(K, C)} << 1;

        QTest::newRow("DW four deuces")
            << dw << Hand{card(2, C), card(2, D), card(2, H), card(2, S), card(9, C)} << 9;
        QTest::newRow("DW four deuces with an ace")
            << dw << Hand{card(A, S), card(2, D), card(2, H), card(2, S), card(2, C)} << 9;
        QTest::newRow("DW natural royal")
            << dw << Hand{card(10, D), card(J, D), card(Q, D), card(K, D), card(A, D)} << 10;
        QTest::newRow("DW deuce with jack to ace of spades")
            << dw << Hand{card(J, S), card(Q, S), card(K, S), card(A, S), card(2, H)} << 8;
        QTest::newRow("DW deuce and four 7s")
            << dw << Hand{card(7, C), card(7, D), card(2, D), card(7, H), card(7, S)} << 7;
        QTest::newRow("DW three deuces and two unpaired")
            << dw << Hand{card(2, C), card(7, C), card(2, H), card(K, D), card(2, S)} << 5;
        QTest::newRow("DW three deuces and a near straight flush")
            << dw << Hand{card(2, C), card(5, S), card(2, H), card(9, S), card(2, D)} << 6;
        QTest::newRow("DW two deuces and three unpaired")
            << dw << Hand{card(2, C), card(5, C), card(9, D), card(2, S), card(K, H)} << 1;
        QTest::newRow("DW deuce and a pair")
            << dw << Hand{card(2, C), card(8, C), card(8, D), card(4, S), card(K, H)} << 1;
        QTest::newRow("DW deuce and two pair")
            << dw << Hand{card(2, H), card(8, C), card(8, D), card(K, S), card(K, H)} << 4;
        QTest::newRow("DW deuce with ace 3 4 5 mixed")
            << dw << Hand{card(A, C), card(2, S), card(3, D), card(4, H), card(5, C)} << 2;
        QTest::newRow("DW deuce and a four-card flush")
            << dw << Hand{card(2, S), card(3, H), card(7, H), card(9, H), card(K, H)} << 3;
        QTest::newRow("DW natural pair")
            << dw << Hand{card(A, C), card(A, D), card(3, H), card(7, S), card(9, C)} << 0;
        QTest::newRow("DW natural two pair")
            << dw << Hand{card(3, C), card(3, H), card(8, H), card(8, S), card(K, C)} << 0;
        QTest::newRow("DW natural three of a kind")
            << dw << Hand{card(Q, C), card(Q, H), card(Q, S), card(8, S), card(K, C)} << 1;
        QTest::newRow("DW natural straight flush")
            << dw << Hand{card(3, C), card(4, C), card(5, C), card(6, C), card(7, C)} << 6;
    }
    void categories() {
        QFETCH(Machine, machine);
        QFETCH(Hand, hand);
        QFETCH(int, category);
        QCOMPARE(evaluateHand(machine, hand), category);
    }

    void deucesAreMarkedInTheHand() {
        Hand hand{card(2, C), card(2, D), card(2, H), card(2, S), card(3, C)};
        QCOMPARE(evaluateHand(Machine::DeucesWild, hand), 9);
        QCOMPARE(hand, (Hand{53, 54, 55, 56, card(3, C)}));
        // Marked deuces stay wild when the hand is evaluated again after the draw.
        QCOMPARE(evaluateHand(Machine::DeucesWild, hand), 9);
        QCOMPARE(hand, (Hand{53, 54, 55, 56, card(3, C)}));
    }

    void heldDeuceStaysMarkedThroughTheDraw() {
        CardDeck deck(52);
        std::swap(deck[1], deck[card(2, H)]); // the deal's first card is the deuce of hearts
        Hand hand{};
        dealHand(deck, hand);
        evaluateHand(Machine::DeucesWild, hand);
        QCOMPARE(hand[0], 55);
        QCOMPARE(cardFaceName(Machine::DeucesWild, hand[0]), std::string("card2hw"));
        drawCards(deck, hand, HeldFlags{true, false, false, false, false});
        evaluateHand(Machine::DeucesWild, hand);
        QCOMPARE(hand[0], 55);
        QCOMPARE(cardFaceName(Machine::DeucesWild, hand[0]), std::string("card2hw"));
    }

    void onlyDeucesWildChangesTheHand_data() {
        QTest::addColumn<Machine>("machine");
        QTest::newRow("Jacks or Better") << Machine::JacksOrBetter;
        QTest::newRow("Jokers Wild") << Machine::JokersWild;
    }
    void onlyDeucesWildChangesTheHand() {
        QFETCH(Machine, machine);
        const Hand dealt{card(2, C), card(2, D), card(2, H), card(2, S), Joker};
        Hand hand = dealt;
        evaluateHand(machine, hand);
        QCOMPARE(hand, dealt);
    }

    void everyHandOfTheDeck_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Counts>("expected"); // categories 0..10
        QTest::newRow("Jacks or Better, 52 cards")
            << Machine::JacksOrBetter
            << Counts{2062860, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4, 0};
        QTest::newRow("Jokers Wild, 54 cards")
            << Machine::JokersWild
            << Counts{2740476, 123552, 232968, 34704, 11388, 9360, 9360, 540, 78, 80, 4};
        QTest::newRow("Deuces Wild, 52 cards")
            << Machine::DeucesWild
            << Counts{2119728, 355080, 62232, 14472, 12672, 31552, 2068, 624, 480, 48, 4};
    }
    void everyHandOfTheDeck() {
        QFETCH(Machine, machine);
        QFETCH(Counts, expected);
        QCOMPARE(countAllHands(machine), expected);
    }

    void payTables_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("pays");
        const Machine jb = Machine::JacksOrBetter;
        const Machine jw = Machine::JokersWild;
        const Machine dw = Machine::DeucesWild;
        using P = QList<int>;
        QTest::newRow("JB 0") << jb << 0 << 9 << "Royal flush" << P{750, 1500, 2250, 3000, 4000};
        QTest::newRow("JB 1") << jb << 1 << 8 << "Straight flush" << P{200, 400, 600, 800, 1000};
        QTest::newRow("JB 2") << jb << 2 << 7 << "4 of a kind" << P{100, 200, 300, 400, 500};
        QTest::newRow("JB 3") << jb << 3 << 6 << "fullhouse" << P{50, 100, 150, 200, 250};
        QTest::newRow("JB 4") << jb << 4 << 5 << "Flush" << P{17, 34, 51, 68, 85};
        QTest::newRow("JB 5") << jb << 5 << 4 << "Straight" << P{7, 14, 21, 28, 35};
        QTest::newRow("JB 6") << jb << 6 << 3 << "3 of a kind" << P{5, 10, 15, 20, 25};
        QTest::newRow("JB 7") << jb << 7 << 2 << "2 pair" << P{3, 6, 9, 12, 15};
        QTest::newRow("JB 8") << jb << 8 << 1 << "Jacks or better" << P{2, 4, 6, 8, 10};
        QTest::newRow("JW 0") << jw << 0 << 10 << "Royal flush" << P{750, 1500, 2250, 3000, 4000};
        QTest::newRow("JW 1") << jw << 1 << 9 << "Royal flush (J)" << P{200, 400, 600, 800, 1000};
        QTest::newRow("JW 2") << jw << 2 << 8 << "5 of a kind" << P{100, 200, 300, 400, 500};
        QTest::newRow("JW 3") << jw << 3 << 7 << "Straight flush" << P{50, 100, 150, 200, 250};
        QTest::newRow("JW 4") << jw << 4 << 6 << "4 of a kind" << P{17, 34, 51, 68, 85};
        QTest::newRow("JW 5") << jw << 5 << 5 << "Fullhouse" << P{7, 14, 21, 28, 35};
        QTest::newRow("JW 6") << jw << 6 << 4 << "Flush" << P{5, 10, 15, 20, 25};
        QTest::newRow("JW 7") << jw << 7 << 3 << "Straight" << P{3, 6, 9, 12, 15};
        QTest::newRow("JW 8") << jw << 8 << 2 << "3 of a kind" << P{2, 4, 6, 8, 10};
        QTest::newRow("JW 9") << jw << 9 << 1 << "2 pair" << P{1, 2, 3, 4, 5};
        QTest::newRow("DW 0") << dw << 0 << 10 << "Royal flush" << P{250, 500, 750, 1000, 1500};
        QTest::newRow("DW 1") << dw << 1 << 9 << "4 Deuces" << P{200, 400, 600, 800, 1000};
        QTest::newRow("DW 2") << dw << 2 << 8 << "Royal flush (D)" << P{25, 50, 75, 100, 125};
        QTest::newRow("DW 3") << dw << 3 << 7 << "5 of a kind" << P{16, 32, 48, 64, 80};
        QTest::newRow("DW 4") << dw << 4 << 6 << "Straight Flush" << P{13, 26, 39, 52, 65};
        QTest::newRow("DW 5") << dw << 5 << 5 << "4 of a kind" << P{5, 10, 15, 20, 25};
        QTest::newRow("DW 6") << dw << 6 << 4 << "Fullhouse" << P{4, 8, 12, 16, 20};
        QTest::newRow("DW 7") << dw << 7 << 3 << "Flush" << P{3, 6, 9, 12, 15};
        QTest::newRow("DW 8") << dw << 8 << 2 << "Straight" << P{2, 4, 6, 8, 10};
        QTest::newRow("DW 9") << dw << 9 << 1 << "3 of a kind" << P{1, 2, 3, 4, 5};
    }
    void payTables() {
        QFETCH(Machine, machine);
        QFETCH(int, row);
        QFETCH(int, category);
        QFETCH(QString, name);
        QFETCH(QList<int>, pays);
        const PayTable& table = payTable(machine);
        QCOMPARE(table.rowOf(category), row);
        QCOMPARE(table.rows[row].category, category);
        QCOMPARE(QString::fromUtf8(table.rows[row].name), name);
        for (int bet = 1; bet <= PokerMaxBet; ++bet) {
            QCOMPARE(table.rows[row].pays[bet - 1], pays[bet - 1]);
            QCOMPARE(table.pay(category, bet), pays[bet - 1]);
        }
    }

    void payTableShape_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("deck");
        QTest::newRow("Jacks or Better") << Machine::JacksOrBetter << 9 << 9 << 52;
        QTest::newRow("Jokers Wild") << Machine::JokersWild << 10 << 10 << 54;
        QTest::newRow("Deuces Wild") << Machine::DeucesWild << 10 << 10 << 52;
    }
    void payTableShape() {
        QFETCH(Machine, machine);
        QFETCH(int, rows);
        QFETCH(int, top);
        QFETCH(int, deck);
        const PayTable& table = payTable(machine);
        QCOMPARE(table.rowCount(), rows);
        QCOMPARE(table.topCategory, top);
        QCOMPARE(deckSize(machine), deck);
        // No paying line for "nothing", outside the table, or at a bet the machine refuses.
        QCOMPARE(table.rowOf(0), -1);
        QCOMPARE(table.rowOf(top + 1), -1);
        QCOMPARE(table.pay(0, 1), 0);
        QCOMPARE(table.pay(top + 1, 1), 0);
        QCOMPARE(table.pay(1, 0), 0);
        QCOMPARE(table.pay(1, PokerMaxBet + 1), 0);
    }
};

QTEST_GUILESS_MAIN(TestPoker)
#include "tst_poker.moc"
