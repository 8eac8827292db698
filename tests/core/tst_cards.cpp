// The card encoding, the deck, its clock-seeded shuffle, the deal, the draw and the face names.
#include "core/rules/cards.h"
#include "core/rules/random.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>

using namespace velmora;

// Checks that card numbers, the deck and the hand agree with each other, from a number's rank and
// suit to the picture name a machine gives it. Tests that need known cards pin the clock with
// fixClock, then shuffle, deal and draw in that order, so the expected cards can be written out
// exactly. The clock source and the seed are shared by all tests. cleanup clears the clock after
// each one, but the seed keeps its last value, so a test that relies on it sets it first.
Q_DECLARE_METATYPE(velmora::Machine)

namespace {

// Both ends are included, so 0..N gives N + 1 entries, and a from above to gives an empty list.
QList<int> positions(const CardDeck& deck, int from, int to) {
    QList<int> out;
    for (int p = from; p <= to; ++p)
        out << deck.at(p);
    return out;
}

QList<int> handList(const Hand& hand) {
    return QList<int>(hand.begin(), hand.end());
}

// The lambda captures millis by value because the clock is read after this function has returned.
// The time then stands still until the next fixClock or cleanup.
void fixClock(std::uint32_t millis) {
    setClockSource([millis] { return millis; });
}

// Every number 0..N exactly once.
bool isPermutation(const CardDeck& deck) {
    // size() is N, but there are N + 1 places, since position 0 holds the number 0. After sorting,
    // a duplicate or missing number leaves some index with a value that differs from it.
    QList<int> all = positions(deck, 0, deck.size());
    std::sort(all.begin(), all.end());
    for (int i = 0; i <= deck.size(); ++i)
        if (all[i] != i)
            return false;
    return true;
}

// Bit 0 is the first slot, so 0b10001 holds slots 0 and 4. Bits above bit 4 are ignored.
HeldFlags heldFromMask(int mask) {
    HeldFlags held{};
    for (int slot = 0; slot < 5; ++slot)
        held[slot] = (mask >> slot) & 1;
    return held;
}

} // namespace

class TestCards : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, failed ones too, so a pinned
    // time can't leak into the next test.
    void cleanup() { setClockSource({}); }

    // A natural card is 13 * suit + rank: 36 = 13 * 2 + 10 is the ten of hearts. Any other number
    // has rank 0 and suit -1; suit 0 would not do, as it means clubs.
    void encoding_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("suit");
        QTest::newRow("ace of clubs") << 1 << 1 << 0;
        QTest::newRow("seven of clubs") << 7 << 7 << 0;
        QTest::newRow("king of clubs") << 13 << 13 << 0;
        QTest::newRow("ace of diamonds") << 14 << 1 << 1;
        QTest::newRow("deuce of diamonds") << 15 << 2 << 1;
        QTest::newRow("ace of hearts") << 27 << 1 << 2;
        QTest::newRow("ten of hearts") << 36 << 10 << 2;
        QTest::newRow("ace of spades") << 40 << 1 << 3;
        QTest::newRow("jack of spades") << 50 << 11 << 3;
        QTest::newRow("king of spades") << 52 << 13 << 3;
        QTest::newRow("no card") << 0 << 0 << -1;
        QTest::newRow("joker") << 53 << 0 << -1;
        QTest::newRow("wild deuce of spades") << 56 << 0 << -1;
        QTest::newRow("beyond the table") << 57 << 0 << -1;
        QTest::newRow("negative") << -1 << 0 << -1;
    }
    void encoding() {
        QFETCH(int, card);
        QFETCH(int, rank);
        QFETCH(int, suit);
        QCOMPARE(cardRank(card), rank);
        QCOMPARE(cardSuit(card), suit);
    }

    // Named cards and the rank the table gives them; the table and cardRank never disagree.
    void rankOfNamedCards_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("rank");
        QTest::newRow("no card") << 0 << 0;
        QTest::newRow("the ace of clubs is rank 1") << 1 << 1;
        QTest::newRow("the queen of clubs is rank 12") << 12 << 12;
        QTest::newRow("the king of clubs is rank 13") << 13 << 13;
        QTest::newRow("the ace of diamonds is rank 1") << 14 << 1;
        QTest::newRow("the five of diamonds is rank 5") << 18 << 5;
        QTest::newRow("the king of diamonds is rank 13") << 26 << 13;
        QTest::newRow("the deuce of hearts is rank 2") << 28 << 2;
        QTest::newRow("the queen of hearts is rank 12") << 38 << 12;
        QTest::newRow("the ace of spades is rank 1") << 40 << 1;
        QTest::newRow("the jack of spades is rank 11") << 50 << 11;
        QTest::newRow("the king of spades is rank 13") << 52 << 13;
        QTest::newRow("a joker has none") << 53 << 0;
        QTest::newRow("the wild deuce of spades has none") << 56 << 0;
    }
    void rankOfNamedCards() {
        QFETCH(int, card);
        QFETCH(int, rank);
        const RankTable table = rankTable();
        QCOMPARE(table[card], rank);
        // The whole table is compared again for each row, including 53 to 56, which have no rank,
        // so it needs at least 57 entries.
        for (int n = 0; n <= 56; ++n)
            QCOMPARE(table[n], cardRank(n));
    }

    void newDeckIsInOrder_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("52 cards") << 52;
        QTest::newRow("52 cards and two jokers") << 54;
    }
    void newDeckIsInOrder() {
        QFETCH(int, n);
        CardDeck deck(n);
        QCOMPARE(deck.size(), n);
        for (int p = 0; p <= n; ++p)
            QCOMPARE(deck.at(p), p);
        // The swap spoils exactly the two positions checked below, so both checks fail if
        // resetOrder does nothing.
        std::swap(deck[1], deck[n]);
        deck.resetOrder();
        QCOMPARE(deck.at(1), 1);
        QCOMPARE(deck.at(n), n);
    }

    void shuffleFromSeedZero() {
        fixClock(0);
        CardDeck deck(52);
        seed = 12345; // the shuffle must reseed from the clock, not go on from here
        shuffleDeck(deck);
        // These ten cards pin the random sequence and the order of the exchanges. A change to
        // either shows here even when the deck is still a valid permutation.
        QCOMPARE(positions(deck, 1, 10), QList<int>({38, 44, 4, 3, 34, 16, 41, 11, 22, 35}));
        Hand hand{};
        dealHand(deck, hand);
        QCOMPARE(handList(hand), QList<int>({38, 44, 4, 3, 34}));
        // With no slot held, the draw replaces the whole hand from positions 6 to 10, the second
        // half of the list above.
        drawCards(deck, hand, HeldFlags{});
        QCOMPARE(handList(hand), QList<int>({16, 41, 11, 22, 35}));
    }

    void shuffleKeepsEndsAndCards_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<quint32>("millis");
        // The times run from zero to 86399999, one less than the milliseconds in a day, and each
        // is tried with and without two jokers.
        for (int n : {52, 54})
            for (quint32 millis : {0u, 1u, 250u, 1000u, 43200000u, 86399999u})
                QTest::addRow("N=%d at %u ms", n, millis) << n << millis;
    }
    void shuffleKeepsEndsAndCards() {
        QFETCH(int, n);
        QFETCH(quint32, millis);
        fixClock(millis);
        CardDeck deck(n);
        for (int round = 0; round < 3; ++round) {
            // Read again in each round, because a shuffle starts from the order the previous one
            // left.
            const CardNumber lastBefore = deck.at(n);
            shuffleDeck(deck);
            QCOMPARE(deck.at(0), 0);
            QVERIFY2(deck.at(n) != lastBefore, "position N still holds its card");
            QVERIFY(isPermutation(deck));
        }
    }

    void shuffleStartsFromTheLastOrder() {
        fixClock(0);
        CardDeck once(52);
        shuffleDeck(once);
        CardDeck twice(52);
        shuffleDeck(twice);
        shuffleDeck(twice);
        QVERIFY(positions(once, 1, 52) != positions(twice, 1, 52));
        // The second shuffle at the same millisecond goes on from the order the first left;
        // from the order of a new deck it would give the first order again.
        QCOMPARE(positions(twice, 1, 10), QList<int>({21, 17, 3, 4, 18, 47, 5, 24, 37, 51}));
        QCOMPARE(twice.at(52), 44);
        QVERIFY(isPermutation(twice));
    }

    void sameMillisecondSameHand() {
        fixClock(777);
        CardDeck a(52);
        CardDeck b(52);
        shuffleDeck(a);
        shuffleDeck(b);
        Hand handA{};
        Hand handB{};
        dealHand(a, handA);
        dealHand(b, handB);
        QCOMPARE(handList(handA), handList(handB));
        fixClock(778);
        CardDeck c(52);
        shuffleDeck(c);
        // Deck a can be compared after its deal because dealing leaves the deck as it was. Whole
        // orders are compared, since two different shuffles could still deal the same five cards.
        QVERIFY(positions(a, 1, 52) != positions(c, 1, 52));
    }

    void exchangePassRefusesImpossibleRanges_data() {
        QTest::addColumn<int>("range");
        QTest::newRow("1: j could never exceed 0") << 1;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -5;
        QTest::newRow("past the last position") << 54;
    }
    // The order and the seed must both be untouched. An unchanged seed shows that the range is
    // refused before any random number is drawn.
    void exchangePassRefusesImpossibleRanges() {
        QFETCH(int, range);
        CardDeck deck(52);
        seed = 99;
        exchangePass(deck, range);
        QCOMPARE(positions(deck, 0, 52), positions(CardDeck(52), 0, 52));
        QCOMPARE(seed, 99u);
    }

    void exchangePassWithFullRangeReachesPositionN() {
        // Range N+1 may draw j = N; the deck stays a permutation and position 0 stays put.
        CardDeck deck(52);
        // A fixed seed makes the draws the same on every run, though the checks below don't ask
        // for a particular order.
        seed = 5;
        exchangePass(deck, 53);
        QCOMPARE(deck.at(0), 0);
        QVERIFY(isPermutation(deck));
    }

    void drawReplacesOnlyFreeSlots_data() {
        QTest::addColumn<int>("heldMask");
        QTest::addColumn<QList<int>>("expected");
        // Deck in order: the deal is 1..5 and slot k's replacement is k + 5.
        QTest::newRow("none held") << 0 << QList<int>({6, 7, 8, 9, 10});
        QTest::newRow("all held") << 31 << QList<int>({1, 2, 3, 4, 5});
        // Slots 0 and 4 keep 1 and 5. Their replacements, 6 and 10, go unused instead of moving to
        // the next free slot, so the middle gets 7, 8 and 9.
        QTest::newRow("first and last") << 0b10001 << QList<int>({1, 7, 8, 9, 5});
        QTest::newRow("middle") << 0b00100 << QList<int>({6, 7, 3, 9, 10});
    }
    void drawReplacesOnlyFreeSlots() {
        QFETCH(int, heldMask);
        QFETCH(QList<int>, expected);
        // The deck is const: deal and draw read fixed positions and don't record in the deck how
        // many cards have gone.
        const CardDeck deck(52);
        Hand hand{};
        dealHand(deck, hand);
        QCOMPARE(handList(hand), QList<int>({1, 2, 3, 4, 5}));
        drawCards(deck, hand, heldFromMask(heldMask));
        QCOMPARE(handList(hand), expected);
    }

    void noCardTwiceAfterTheDraw() {
        for (int n : {52, 54}) {
            CardDeck deck(n);
            for (quint32 millis = 0; millis < 200; ++millis) {
                // Steps of 7919 ms spread the 200 shuffles from 0 to 1575881 ms. The deck is not
                // reset in between, so each shuffle also starts from a different order.
                fixClock(millis * 7919u);
                shuffleDeck(deck);
                for (int mask = 0; mask < 32; ++mask) {
                    Hand hand{};
                    dealHand(deck, hand);
                    drawCards(deck, hand, heldFromMask(mask));
                    // Sorting a copy puts equal cards side by side for adjacent_find, and its two
                    // ends then give the lowest and highest card. The lower bound of 1 also
                    // catches the 0 from position 0.
                    Hand sorted = hand;
                    std::sort(sorted.begin(), sorted.end());
                    QVERIFY2(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(),
                             "a card appears twice in the hand");
                    QVERIFY(sorted.front() >= 1 && sorted.back() <= n);
                }
            }
        }
    }

    // The machine decides what a number above 52 shows: 54 is card54 with JokersWild but card2dw
    // with DeucesWild. An unmarked deuce such as 15 keeps its plain name even with DeucesWild.
    void faceNames_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("name");
        QTest::newRow("seven of clubs") << Machine::JacksOrBetter << 7 << "card7";
        QTest::newRow("ace of clubs") << Machine::JacksOrBetter << 1 << "card1";
        QTest::newRow("king of spades") << Machine::JacksOrBetter << 52 << "card52";
        QTest::newRow("joker 53") << Machine::JokersWild << 53 << "card53";
        QTest::newRow("joker 54") << Machine::JokersWild << 54 << "card54";
        QTest::newRow("jokers deck deuce") << Machine::JokersWild << 2 << "card2";
        QTest::newRow("unmarked deuce") << Machine::DeucesWild << 15 << "card15";
        QTest::newRow("wild deuce of clubs") << Machine::DeucesWild << 53 << "card2cw";
        QTest::newRow("wild deuce of diamonds") << Machine::DeucesWild << 54 << "card2dw";
        QTest::newRow("wild deuce of hearts") << Machine::DeucesWild << 55 << "card2hw";
        QTest::newRow("wild deuce of spades") << Machine::DeucesWild << 56 << "card2sw";
        QTest::newRow("deuces king of spades") << Machine::DeucesWild << 52 << "card52";
    }
    void faceNames() {
        QFETCH(Machine, machine);
        QFETCH(int, card);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(cardFaceName(machine, card)), name);
    }
};

// Defines main with no GUI application, so the test runs without a display. The moc output is
// included after it because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
