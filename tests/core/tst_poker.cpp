// The three evaluation routines, case by case and over every hand of each deck, and the pay tables.
#include "common/cardnotation.h"
#include "core/rules/poker.h"

#include <QtTest>

#include <array>

using namespace velmora;
using namespace velmora::test::cardnotation;

// Checks poker hand ranking, deuce marking and payouts for three machines through Qt Test. Each
// data slot fills a table of rows, and the slot of the same name without "_data" runs once per row
// and fetches its values by column name. Hands go through evaluateHand, whose category number is
// also the key into the machine's pay table, so the ranking tests and the pay tests must agree on
// the numbering. The slots share no state; each builds its own hand and deck. The metatype
// declarations let Machine and Hand travel through the data tables, and they must stand at global
// scope before the first column that uses them.
Q_DECLARE_METATYPE(velmora::Machine)
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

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

// Enumerates each five-card subset once by keeping a < b < c < d < e, so order and repeats are
// never counted twice. That gives 2598960 hands for a 52-card deck and 3162510 for 54 cards, where
// numbers 53 and 54 take part as the jokers.
Counts countAllHands(Machine machine) {
    const int n = deckSize(machine);
    // Eleven slots cover categories 0 to 10. Jacks or Better tops out at 9, so its slot 10 stays 0
    // and the expected list needs that trailing 0 too, because list comparison includes the
    // length.
    Counts counts(11, 0);
    Hand hand{};
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int c = b + 1; c <= n; ++c)
                for (int d = c + 1; d <= n; ++d)
                    for (int e = d + 1; e <= n; ++e) {
                        // The hand is rebuilt from the loop numbers on each pass because
                        // evaluateHand may rewrite deuces in place. Changing only the last card
                        // would carry marks from one Deuces Wild hand into the next.
                        hand = {a, b, c, d, e};
                        // The returned category is used directly as an index, so the evaluator has
                        // to stay within 0 to 10 for each machine.
                        ++counts[evaluateHand(machine, hand)];
                    }
    return counts;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// failed QCOMPARE or QVERIFY2 returns from the slot, which ends that data row only; the next row
// still runs.
class TestPoker : public QObject {
    Q_OBJECT
private slots:
    // Category numbers are local to a machine and 0 means no paying line. The same holding can
    // therefore expect different numbers: 3-3-8-8-K is 2 in Jacks or Better, 1 in Jokers Wild and
    // 0 in Deuces Wild. The column types must match those named in the QFETCH calls of
    // categories().
    void categories_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("category");
        const Machine jb = Machine::JacksOrBetter;
        const Machine jw = Machine::JokersWild;
        const Machine dw = Machine::DeucesWild;

        QTest::newRow("JB royal flush of spades")
            << jb << Hand{card(10, S), card(J, S), card(Q, S), card(K, S), card(A, S)} << 9;
        // The ace counts low here, which makes this a straight flush (8) and not the royal flush
        // (9) that also holds an ace in one suit.
        QTest::newRow("JB ace to five of hearts")
            << jb << Hand{card(A, H), card(2, H), card(3, H), card(4, H), card(5, H)} << 8;
        QTest::newRow("JB nine to king of diamonds")
            << jb << Hand{card(9, D), card(10, D), card(J, D), card(Q, D), card(K, D)} << 8;
        QTest::newRow("JB ten to ace mixed")
            << jb << Hand{card(10, C), card(J, S), card(Q, H), card(K, D), card(A, S)} << 4;
        // The cards come as 3-A-5-2-4, so this row also shows that a straight must be found
        // whatever the order of the hand.
        QTest::newRow("JB ace to five mixed")
            << jb << Hand{card(3, C), card(A, S), card(5, H), card(2, D), card(4, S)} << 4;
        // The ace may end a run at either side but not sit in its middle: Q-K-A-2-3 has five
        // distinct ranks and still scores 0.
        QTest::newRow("JB queen king ace two three: no wrap")
            << jb << Hand{card(Q, C), card(K, S), card(A, H), card(2, D), card(3, S)} << 0;
        QTest::newRow("JB pair of aces")
            << jb << Hand{card(A, C), card(A, D), card(3, H), card(7, S), card(9, C)} << 1;
        QTest::newRow("JB pair of jacks")
            << jb << Hand{card(J, H), card(4, D), card(J, S), card(7, S), card(9, C)} << 1;
        QTest::newRow("JB pair of kings")
            << jb << Hand{card(K, H), card(4, D), card(K, C), card(7, S), card(9, C)} << 1;
        // Tens lie just below the paying limit. With the rows for jacks, kings and aces it fixes
        // the border between category 0 and category 1.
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
        // The joker stands for the ten of clubs. A royal with a wild card has its own line, 9, one
        // below the natural royal at 10.
        QTest::newRow("JW joker completes a royal")
            << jw << Hand{card(J, C), card(Q, C), Joker, card(K, C), card(A, C)} << 9;
        QTest::newRow("JW two jokers complete a royal")
            << jw << Hand{Joker2, card(10, S), Joker, card(K, S), card(A, S)} << 9;
        QTest::newRow("JW joker and four 7s")
            << jw << Hand{card(7, C), card(7, D), card(7, H), card(7, S), Joker2} << 8;
        QTest::newRow("JW two jokers and three 7s")
            << jw << Hand{card(7, C), Joker, card(7, H), card(7, S), Joker2} << 8;
        // Two wild cards join the pair to make four nines, category 6. That beats the full house
        // (5) the hand does not need to settle for.
        QTest::newRow("JW two jokers and a pair")
            << jw << Hand{card(9, C), Joker, card(9, H), card(3, S), Joker2} << 6;
        QTest::newRow("JW joker and three of a kind")
            << jw << Hand{card(9, C), Joker, card(9, H), card(9, S), card(4, D)} << 6;
        // With one joker a pair becomes three of a kind (2), which ranks above two pair (1); the
        // evaluator has to take the better line.
        QTest::newRow("JW joker and a pair")
            << jw << Hand{card(5, C), Joker, card(5, H), card(9, S), card(K, D)} << 2;
        QTest::newRow("JW joker and two pair")
            << jw << Hand{card(5, C), Joker, card(5, H), card(K, S), card(K, D)} << 5;
        // Both jokers copy one of the three ranks, giving three of a kind. 3, 8 and Q are too far
        // apart for a straight and differ in suit, so nothing better is possible.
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
        // The joker can only make a pair of kings, and the lowest paying line of this machine is
        // two pair, so the result is 0. The natural pair of aces below scores 0 for the same
        // reason.
        QTest::newRow("JW joker and four unpaired")
            << jw << Hand{card(2, C), card(6, D), Joker, card(9, S), card(K, H)} << 0;
        QTest::newRow("JW natural pair of aces")
            << jw << Hand{card(A, C), card(A, D), card(3, H), card(7, S), card(9, C)} << 0;
        QTest::newRow("JW natural two pair")
            << jw << Hand{card(3, C), card(3, H), card(8, H), card(8, S), card(K, C)} << 1;

        QTest::newRow("DW four deuces")
            << dw << Hand{card(2, C), card(2, D), card(2, H), card(2, S), card(9, C)} << 9;
        // Four wild cards beside the ace of spades could also complete a royal, category 8. The
        // four deuces line is 9 and must win over that reading, as it must over five of a kind (7)
        // in the row above.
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
        // The 5 and 9 of spades are exactly four ranks apart, so three deuces fill 6, 7 and 8 and
        // the result is a straight flush (6). In the row above, 7 and K differ in suit and only
        // four of a kind (5) is left.
        QTest::newRow("DW three deuces and a near straight flush")
            << dw << Hand{card(2, C), card(5, S), card(2, H), card(9, S), card(2, D)} << 6;
        QTest::newRow("DW two deuces and three unpaired")
            << dw << Hand{card(2, C), card(5, C), card(9, D), card(2, S), card(K, H)} << 1;
        QTest::newRow("DW deuce and a pair")
            << dw << Hand{card(2, C), card(8, C), card(8, D), card(4, S), card(K, H)} << 1;
        QTest::newRow("DW deuce and two pair")
            << dw << Hand{card(2, H), card(8, C), card(8, D), card(K, S), card(K, H)} << 4;
        // The wild deuce fills the place of a two here: A-2-3-4-5 in mixed suits is a straight
        // (2), better than the three of a kind (1) that one deuce cannot reach with unpaired
        // cards.
        QTest::newRow("DW deuce with ace 3 4 5 mixed")
            << dw << Hand{card(A, C), card(2, S), card(3, D), card(4, H), card(5, C)} << 2;
        QTest::newRow("DW deuce and a four-card flush")
            << dw << Hand{card(2, S), card(3, H), card(7, H), card(9, H), card(K, H)} << 3;
        QTest::newRow("DW natural pair")
            << dw << Hand{card(A, C), card(A, D), card(3, H), card(7, S), card(9, C)} << 0;
        // Three of a kind is the lowest paying line in Deuces Wild, so two natural pairs score 0.
        // Adding one deuce lifts two pair to a full house, as the row for 8-8-K-K shows.
        QTest::newRow("DW natural two pair")
            << dw << Hand{card(3, C), card(3, H), card(8, H), card(8, S), card(K, C)} << 0;
        QTest::newRow("DW natural three of a kind")
            << dw << Hand{card(Q, C), card(Q, H), card(Q, S), card(8, S), card(K, C)} << 1;
        QTest::newRow("DW natural straight flush")
            << dw << Hand{card(3, C), card(4, C), card(5, C), card(6, C), card(7, C)} << 6;
    }
    // QFETCH makes a local copy of the hand. evaluateHand takes its hand by reference and may
    // change it, so the copy keeps the table row as it was written.
    void categories() {
        QFETCH(Machine, machine);
        QFETCH(Hand, hand);
        QFETCH(int, category);
        QCOMPARE(evaluateHand(machine, hand), category);
    }

    // Evaluation replaces the deuces of clubs, diamonds, hearts and spades by 53, 54, 55 and 56,
    // each in its own position, and leaves the three of clubs alone. In the Jokers Wild deck 53
    // and 54 are cards of their own, so a number above 52 has a meaning only together with its
    // machine.
    void deucesAreMarkedInTheHand() {
        Hand hand{card(2, C), card(2, D), card(2, H), card(2, S), card(3, C)};
        QCOMPARE(evaluateHand(Machine::DeucesWild, hand), 9);
        QCOMPARE(hand, (Hand{53, 54, 55, 56, card(3, C)}));
        // Marked deuces stay wild when the hand is evaluated again after the draw.
        QCOMPARE(evaluateHand(Machine::DeucesWild, hand), 9);
        QCOMPARE(hand, (Hand{53, 54, 55, 56, card(3, C)}));
    }

    // Follows one deuce through deal, evaluation, draw and second evaluation. The evaluation
    // between deal and draw is what turns the card into 55, so the held card enters the draw
    // already marked.
    void heldDeuceStaysMarkedThroughTheDraw() {
        CardDeck deck(52);
        // The swap relies on a new deck holding card n at index n and on dealing from index 1. It
        // exchanges two entries, so no card is lost or doubled.
        std::swap(deck[1], deck[card(2, H)]); // the deal's first card is the deuce of hearts
        Hand hand{};
        dealHand(deck, hand);
        evaluateHand(Machine::DeucesWild, hand);
        QCOMPARE(hand[0], 55);
        QCOMPARE(cardFaceName(Machine::DeucesWild, hand[0]), std::string("card2hw"));
        // Only the first position is held; the other four are replaced from the same deck. The
        // second evaluation may mark deuces among the new cards, but position 0 must still read 55
        // and keep its wild face name.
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
        // Four deuces and a joker give the evaluator as much to rewrite as a hand can hold. The
        // category is ignored; only the cards are compared with the untouched constant copy.
        const Hand dealt{card(2, C), card(2, D), card(2, H), card(2, S), Joker};
        Hand hand = dealt;
        evaluateHand(machine, hand);
        QCOMPARE(hand, dealt);
    }

    // The position in each list is the category. The Jacks or Better and Deuces Wild rows each add
    // up to 2598960 and the Jokers Wild row to 3162510, a quick check after editing a number.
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
    // Comparing complete lists catches a hand that moved between two categories, even though the
    // total number of hands would stay the same.
    void everyHandOfTheDeck() {
        QFETCH(Machine, machine);
        QFETCH(Counts, expected);
        QCOMPARE(countAllHands(machine), expected);
    }

    // The lines as the window lists them, best hand first.
    void lineNames_data() {
        // The texts are compared exactly, including case and spacing, and they differ between
        // machines: "fullhouse" in Jacks or Better, "Fullhouse" in the other two, "Straight Flush"
        // only in Deuces Wild.
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Jacks or Better")
            << Machine::JacksOrBetter
            << QStringList{"Royal flush", "Straight flush", "4 of a kind",
                           "fullhouse",   "Flush",          "Straight",
                           "3 of a kind", "2 pair",         "Jacks or better"};
        QTest::newRow("Jokers Wild")
            << Machine::JokersWild
            << QStringList{"Royal flush", "Royal flush (J)", "5 of a kind", "Straight flush",
                           "4 of a kind", "Fullhouse",       "Flush",       "Straight",
                           "3 of a kind", "2 pair"};
        QTest::newRow("Deuces Wild")
            << Machine::DeucesWild
            << QStringList{"Royal flush",    "4 Deuces",    "Royal flush (D)", "5 of a kind",
                           "Straight Flush", "4 of a kind", "Fullhouse",       "Flush",
                           "Straight",       "3 of a kind"};
    }
    void lineNames() {
        QFETCH(Machine, machine);
        QFETCH(QStringList, names);
        const PayTable& table = payTable(machine);
        QStringList shown;
        for (int row = 0; row < table.rowCount(); ++row)
            shown << QString::fromUtf8(table.rows[row].name);
        QCOMPARE(shown, names);
    }

    // What a line pays, as a player reads it off the machine's table.
    void pays_data() {
        // The top line breaks the plain multiple at a bet of 5. Jacks or Better pays 750 for 1 and
        // 3000 for 4, but 4000 and not 3750 for 5; Deuces Wild goes from 1000 at 4 to 1500 and not
        // 1250.
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("credits");
        const Machine jb = Machine::JacksOrBetter;
        const Machine jw = Machine::JokersWild;
        const Machine dw = Machine::DeucesWild;
        QTest::newRow("JB royal flush at 5 pays 4000") << jb << 9 << 5 << 4000;
        QTest::newRow("JB royal flush at 4 pays 3000") << jb << 9 << 4 << 3000;
        QTest::newRow("JB royal flush at 1 pays 750") << jb << 9 << 1 << 750;
        QTest::newRow("JB straight flush at 3 pays 600") << jb << 8 << 3 << 600;
        QTest::newRow("JB four of a kind at 1 pays 100") << jb << 7 << 1 << 100;
        QTest::newRow("JB full house at 2 pays 100") << jb << 6 << 2 << 100;
        QTest::newRow("JB flush at 1 pays 17") << jb << 5 << 1 << 17;
        QTest::newRow("JB straight at 5 pays 35") << jb << 4 << 5 << 35;
        QTest::newRow("JB three of a kind at 2 pays 10") << jb << 3 << 2 << 10;
        QTest::newRow("JB two pair at 4 pays 12") << jb << 2 << 4 << 12;
        QTest::newRow("JB jacks or better at 1 pays 2") << jb << 1 << 1 << 2;
        QTest::newRow("JW natural royal at 5 pays 4000") << jw << 10 << 5 << 4000;
        QTest::newRow("JW joker royal at 1 pays 200") << jw << 9 << 1 << 200;
        QTest::newRow("JW five of a kind at 4 pays 400") << jw << 8 << 4 << 400;
        QTest::newRow("JW straight flush at 1 pays 50") << jw << 7 << 1 << 50;
        QTest::newRow("JW four of a kind at 3 pays 51") << jw << 6 << 3 << 51;
        QTest::newRow("JW full house at 1 pays 7") << jw << 5 << 1 << 7;
        QTest::newRow("JW flush at 2 pays 10") << jw << 4 << 2 << 10;
        QTest::newRow("JW straight at 1 pays 3") << jw << 3 << 1 << 3;
        QTest::newRow("JW three of a kind at 5 pays 10") << jw << 2 << 5 << 10;
        QTest::newRow("JW two pair at 5 pays 5") << jw << 1 << 5 << 5;
        QTest::newRow("DW natural royal at 5 pays 1500") << dw << 10 << 5 << 1500;
        QTest::newRow("DW natural royal at 4 pays 1000") << dw << 10 << 4 << 1000;
        QTest::newRow("DW four deuces at 1 pays 200") << dw << 9 << 1 << 200;
        QTest::newRow("DW wild royal at 2 pays 50") << dw << 8 << 2 << 50;
        QTest::newRow("DW five of a kind at 3 pays 48") << dw << 7 << 3 << 48;
        QTest::newRow("DW straight flush at 1 pays 13") << dw << 6 << 1 << 13;
        QTest::newRow("DW four of a kind at 5 pays 25") << dw << 5 << 5 << 25;
        QTest::newRow("DW full house at 1 pays 4") << dw << 4 << 1 << 4;
        QTest::newRow("DW flush at 4 pays 12") << dw << 3 << 4 << 12;
        QTest::newRow("DW straight at 2 pays 4") << dw << 2 << 2 << 4;
        QTest::newRow("DW three of a kind at 1 pays 1") << dw << 1 << 1 << 1;
    }
    // Reads each payout twice, through pay() and straight from the row that rowOf() finds, so the
    // lookup and the listed table cannot drift apart unnoticed.
    void pays() {
        QFETCH(Machine, machine);
        QFETCH(int, category);
        QFETCH(int, bet);
        QFETCH(int, credits);
        const PayTable& table = payTable(machine);
        QCOMPARE(table.pay(category, bet), credits);
        // Bets start at 1 and the pays array at 0, hence bet - 1. The category must have a line,
        // because rowOf() gives -1 for one without and that would be used as an index.
        QCOMPARE(table.rows[table.rowOf(category)].pays[bet - 1], credits);
    }

    // Every line pays its bet-1 value times the bet, but the top line at a bet of 5; the lines
    // run from the top category down, one category a line.
    void linesFollowTheBet_data() { payTableShape_data(); }
    // Borrows the rows of payTableShape and fetches only the machine and its top category. Row 0
    // must hold the top category and each later row one less: in Jacks or Better row 0 is 9 and
    // row 8 is 1. rowOf() has to invert that mapping exactly.
    void linesFollowTheBet() {
        QFETCH(Machine, machine);
        QFETCH(int, top);
        const PayTable& table = payTable(machine);
        for (int row = 0; row < table.rowCount(); ++row) {
            QCOMPARE(table.rows[row].category, top - row);
            QCOMPARE(table.rowOf(top - row), row);
            const int single = table.rows[row].pays[0];
            for (int bet = 1; bet <= PokerMaxBet; ++bet) {
                // Only a strictly larger payout passes for the top line at the maximum bet. The
                // amount itself is not fixed here; pays_data holds the exact figures.
                if (row == 0 && bet == PokerMaxBet)
                    QVERIFY2(table.rows[row].pays[bet - 1] > bet * single, "no top bonus at 5");
                else
                    QCOMPARE(table.rows[row].pays[bet - 1], bet * single);
            }
        }
    }

    // The number of rows equals the top category for each machine, so lines numbered downwards
    // from the top end at category 1 and category 0 gets none.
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
        // Category 1 has a line on each machine, so the 0 expected here can come only from the
        // bet. A bet of 0 or one above the maximum would otherwise index just outside the pays
        // array.
        QCOMPARE(table.pay(1, 0), 0);
        QCOMPARE(table.pay(1, PokerMaxBet + 1), 0);
    }
};

QTEST_GUILESS_MAIN(TestPoker)
#include "tst_poker.moc"
