// Every hold's value, variance and final lines against a plain enumeration of every draw, the
// order of the holds, and the casino presets' pay tables.
#include "core/odds/pokerengine.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;

// Checks the poker engine by brute force. handOf turns card text into a Hand; enumerateHolds plays
// out the 32 holds of that hand, reading final lines from a per-family table that everyHand builds
// once and keeps; comesFirst sorts the totals in exact integers. The engine's rankHolds and
// bestHoldOf are then compared with that result. Further tests feed bestHoldOf made-up figures,
// give rankHolds input it must refuse, and compare the built-in machines' pays with literal
// tables. The evaluator and the machine's pay function serve the enumeration too, so a fault in
// either is not caught by the hold comparison alone.
Q_DECLARE_METATYPE(velmora::Hand)
Q_DECLARE_METATYPE(velmora::PokerFamily)

namespace {

using Int128 = __int128;
using Pays = QList<qint64>;

// "Ah Kh Qh Jh 2c" as card numbers: rank A K Q J T 9..2, suit c d h s; "Jo" the joker (53).
Hand handOf(const char* text) {
    // A card is suit index times 13 plus rank index plus 1, with the ace lowest: "Ah" is 2 * 13 +
    // 0 + 1 = 27 and "Kh" is 39. The order of both strings fixes the numbering, so heldText must
    // use the same two.
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "cdhs";
    const QStringList cards = QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts);
    // Zero-filled, so text with fewer than five cards leaves 0, which is no card, in the remaining
    // slots.
    Hand hand{};
    for (int slot = 0; slot < 5 && slot < cards.size(); ++slot) {
        const QByteArray c = cards[slot].toLatin1();
        // Tested before the general rule because "J" is also the jack's rank letter and "o" is no
        // suit.
        if (c == "Jo")
            hand[slot] = 53;
        else
            hand[slot] = static_cast<int>(suits.find(c[1]) * 13 + ranks.find(c[0]) + 1);
    }
    return hand;
}

// Names a hold by its cards for failure messages and order checks. Bit 0 of the mask is the
// leftmost slot, and an empty hold reads "[]".
QString heldText(const Hand& hand, int mask) {
    static const char ranks[] = "A23456789TJQK";
    static const char suits[] = "cdhs";
    QStringList cards;
    for (int slot = 0; slot < 5; ++slot) {
        // The shift binds tighter than the and, so this tests bit number slot of the mask.
        if (!(mask & 1 << slot))
            continue;
        const CardNumber n = hand[slot];
        // Undoes handOf's arithmetic: 39 gives 38 % 13 = 12, a king, and 38 / 13 = 2, hearts. The
        // joker is split off first because 52 / 13 = 4 lies past the four suits.
        cards << (n == 53 ? QString("Jo")
                          : QString("%1%2").arg(ranks[(n - 1) % 13]).arg(suits[(n - 1) / 13]));
    }
    return "[" + cards.join(' ') + "]";
}

QString countsText(const std::vector<std::int64_t>& counts) {
    QStringList text;
    for (std::int64_t count : counts)
        text << QString::number(count);
    return text.join(' ');
}

// One hold summed over every draw: exact integers, so equal values compare equal.
struct Enumerated {
    int mask = 0;
    std::int64_t draws = 0;
    std::int64_t sum = 0;        // credits paid over all draws
    std::int64_t sumSquares = 0; // squares of the credits paid
    // Draws that end on each line, top line first, with one extra entry at the end for hands that
    // pay nothing.
    std::vector<std::int64_t> counts;

    // Average pay per credit staked. The division by coins comes last, so sum itself stays a whole
    // number of credits.
    double value(int coins) const {
        return static_cast<double>(static_cast<long double>(sum) / draws / coins);
    }
    // The variance of the pay per credit staked over the draws.
    double variance(int coins) const {
        // With n draws the variance is (n * sumSquares - sum * sum) / (n * n). Keeping the
        // numerator whole until the end avoids subtracting two rounded, nearly equal numbers; a
        // hold with one draw gives exactly 0.
        const Int128 scaled = Int128(sumSquares) * draws - Int128(sum) * sum;
        return static_cast<double>(static_cast<long double>(scaled) /
                                   (static_cast<long double>(draws) * draws * coins * coins));
    }
};

// Also sets the size of the stock and of the lookup table, so it must agree with the deck the
// evaluator accepts for the family. The machines named in these tests use 52 or 53 cards.
int deckOf(PokerFamily family) {
    return family == PokerFamily::JokerPoker ? 53 : 52;
}

// The family's evaluator on every five-card hand of its deck, asked once per family and kept
// by the hand's place in the combinatorial number system (sorted cards c0 < .. < c4 from 0:
// C(c0, 1) + C(c1, 2) + .. + C(c4, 5)), so the enumeration below costs lookups, not calls.
class EveryHand {
public:
    explicit EveryHand(PokerFamily family) : deck_(deckOf(family)) {
        // Pascal's triangle up to C(53, 5). It must be complete before the resize and the loops
        // below, since both the table size and place read it.
        for (int n = 0; n <= deck_; ++n) {
            choose_[n][0] = 1;
            for (int k = 1; k <= 5; ++k)
                choose_[n][k] = n == 0 ? 0 : choose_[n - 1][k - 1] + choose_[n - 1][k];
        }
        // C(52, 5) = 2,598,960 entries, or C(53, 5) = 2,869,685 with the joker.
        lines_.resize(static_cast<std::size_t>(choose_[deck_][5]));
        for (int a = 1; a <= deck_; ++a)
            for (int b = a + 1; b <= deck_; ++b)
                for (int c = b + 1; c <= deck_; ++c)
                    for (int d = c + 1; d <= deck_; ++d)
                        for (int e = d + 1; e <= deck_; ++e) {
                            // The nested loops give strictly rising cards, which is the order
                            // place needs, so each hand is evaluated once and no sort is required
                            // here.
                            const Hand hand{a, b, c, d, e};
                            lines_[place(hand)] =
                                static_cast<std::uint8_t>(evaluateFamilyHand(family, hand));
                        }
    }
    // Takes the hand by value so that sorting does not disturb the caller's slots. The five cards
    // must be different and within the deck, as place does not check them.
    int line(Hand hand) const {
        std::sort(hand.begin(), hand.end());
        return lines_[place(hand)];
    }

private:
    // Gives each rising hand its own index without gaps. Cards 1 2 3 4 5 give 0, 1 2 3 4 6 give
    // C(5, 5) = 1, and 48 to 52 give 47 + 1,128 + 18,424 + 230,300 + 2,349,060 = 2,598,959, the
    // last entry of a 52-card table.
    std::size_t place(const Hand& sorted) const {
        std::int64_t at = 0;
        for (int k = 0; k < 5; ++k)
            at += choose_[sorted[k] - 1][k + 1];
        return static_cast<std::size_t>(at);
    }
    int deck_;
    std::int64_t choose_[54][6] = {};
    std::vector<std::uint8_t> lines_;
};

const EveryHand& everyHand(PokerFamily family) {
    // Static, so the data rows that share a family share one table. The tables live on the heap
    // and are not replaced, so a returned reference stays good until the program ends.
    static std::array<std::unique_ptr<EveryHand>, PokerFamilyCount> kept;
    auto& slot = kept[static_cast<int>(family)];
    if (!slot)
        slot = std::make_unique<EveryHand>(family);
    return *slot;
}

// Every hold of the hand, every draw for it from the cards not dealt, each final hand through
// the family's evaluator and paid from the machine's table.
std::vector<Enumerated> enumerateHolds(const VideoPokerMachine& machine, const Hand& hand,
                                       int coins) {
    // The cards that can still be drawn: 47 from a 52-card deck, 48 with the joker. Discards are
    // left out too, as they do not go back into the stock.
    std::vector<CardNumber> stock;
    for (CardNumber n = 1; n <= deckOf(machine.family); ++n)
        if (std::find(hand.begin(), hand.end(), n) == hand.end())
            stock.push_back(n);
    const int stockSize = static_cast<int>(stock.size());
    const EveryHand& lines = everyHand(machine.family);
    std::vector<Enumerated> holds;
    // Masks run in rising order, so the result can be indexed by mask until someone sorts it. For
    // a 52-card deck the draws of all 32 holds add up to 2,598,960, from 1 when all five are held
    // to C(47, 5) = 1,533,939 when none is.
    for (int mask = 0; mask < 32; ++mask) {
        Enumerated hold;
        hold.mask = mask;
        hold.counts.assign(machine.lineCount() + 1, 0);
        std::vector<int> open;
        // Slots not held, which the drawn cards fill. The order of the drawn cards does not matter
        // to the lookup, so combinations are enough and permutations would only repeat hands.
        for (int slot = 0; slot < 5; ++slot)
            if (!(mask & 1 << slot))
                open.push_back(slot);
        const int need = static_cast<int>(open.size());
        // Rising positions in the stock, starting at 0, 1, 2 and so on. With all five cards held
        // it is empty, and the loop below still runs once for the hand as dealt.
        std::vector<int> pick(need);
        for (int k = 0; k < need; ++k)
            pick[k] = k;
        while (true) {
            Hand final = hand;
            for (int k = 0; k < need; ++k)
                final[open[k]] = stock[pick[k]];
            const int line = lines.line(final);
            const std::int64_t paid = machine.pay(line, coins);
            // Bounds-checked, so a line number beyond the machine's lines throws instead of
            // writing past the counts.
            ++hold.counts.at(line);
            ++hold.draws;
            hold.sum += paid;
            hold.sumSquares += paid * paid;
            // Steps to the next combination: find the rightmost position not yet at its last
            // value, raise it, and restart those after it just above. With two cards from 47, 0 46
            // becomes 1 2, and 45 46 is the last of 1,081.
            int k = need - 1;
            while (k >= 0 && pick[k] == stockSize - need + k)
                --k;
            // No position can move, which is also the case at once when nothing is drawn.
            if (k < 0)
                break;
            ++pick[k];
            for (int j = k + 1; j < need; ++j)
                pick[j] = pick[j - 1] + 1;
        }
        holds.push_back(hold);
    }
    return holds;
}

// Best first: the higher value, then the lower variance, then fewer cards, then the hold whose
// held slots come first from the left. Compared exactly, as fractions of whole numbers.
bool comesFirst(const Enumerated& a, const Enumerated& b) {
    // Cross-multiplied because draws differ between holds: sumA / drawsA > sumB / drawsB is the
    // same as sumA * drawsB > sumB * drawsA for positive draws. Coins are left out, as both sides
    // were played with the same stake.
    const Int128 valueA = Int128(a.sum) * b.draws, valueB = Int128(b.sum) * a.draws;
    if (valueA != valueB)
        return valueA > valueB;
    // Variance numerators scaled by the other hold's draws squared. For the hold of nothing draws
    // is about 1.5 million, so products like these outgrow 64 bits and need Int128.
    const Int128 spreadA =
        (Int128(a.sumSquares) * a.draws - Int128(a.sum) * a.sum) * (Int128(b.draws) * b.draws);
    const Int128 spreadB =
        (Int128(b.sumSquares) * b.draws - Int128(b.sum) * b.sum) * (Int128(a.draws) * a.draws);
    if (spreadA != spreadB)
        return spreadA < spreadB;
    const int cardsA = __builtin_popcount(static_cast<unsigned>(a.mask));
    const int cardsB = __builtin_popcount(static_cast<unsigned>(b.mask));
    if (cardsA != cardsB)
        return cardsA < cardsB;
    // The first slot where the holds differ decides. This is not the smaller mask: slots 0 and 3
    // (mask 9) come before slots 1 and 2 (mask 6).
    for (int slot = 0; slot < 5; ++slot) {
        const bool heldA = a.mask & 1 << slot, heldB = b.mask & 1 << slot;
        if (heldA != heldB)
            return heldA;
    }
    // Equal holds must answer false both ways, as the sort needs a strict order.
    return false;
}

// The allowed error is 1e-10 outright for expected figures up to 1 and relative above that, so an
// expected 0 still has a usable margin. A NaN fails the comparison.
bool near(double got, double want) {
    return std::abs(got - want) <= 1e-10 * std::max(1.0, std::abs(want));
}

} // namespace

// Qt Test runs the private slots as tests; one named with _data fills the rows for the test of the
// same name, which runs once per row. Column names and types must match the QFETCH lines.
class TestPokerEngine : public QObject {
    Q_OBJECT
private slots:
    void holdsMatchEveryDraw_data() {
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<int>("coins");
        QTest::addColumn<Hand>("hand");
        // Holding the first four leaves 47 draws, of which only the ten of hearts makes the royal.
        QTest::newRow("jacks-9-6 four to a royal")
            << QByteArray("jacks-9-6") << 5 << handOf("Ah Kh Qh Jh 2c");
        // The same hand at another stake: the royal pays 4,000 / 5 = 800 per credit at five coins
        // but 250 at one, so values and variances change with the coins.
        QTest::newRow("jacks-9-6 four to a royal at 1 coin")
            << QByteArray("jacks-9-6") << 1 << handOf("Ah Kh Qh Jh 2c");
        QTest::newRow("jacks-9-6 nothing to hold")
            << QByteArray("jacks-9-6") << 5 << handOf("2c 7d 9h 4s 3c");
        QTest::newRow("jacks-9-6 aces and two twins")
            << QByteArray("jacks-9-6") << 3 << handOf("As Ah 9c 6d 2c");
        QTest::newRow("jacks-8-5 high cards")
            << QByteArray("jacks-8-5") << 5 << handOf("Kd 3s Jc 8h Qd");
        QTest::newRow("bonus-8-5 three aces")
            << QByteArray("bonus-8-5") << 5 << handOf("Ac Ad Ah 2s 7c");
        QTest::newRow("bonus-deluxe-9-6 two pair")
            << QByteArray("bonus-deluxe-9-6") << 5 << handOf("Kh Kd 7s 7c 2h");
        QTest::newRow("double-bonus-10-7 three to a straight flush")
            << QByteArray("double-bonus-10-7") << 5 << handOf("5h 6h 7h Kc 2d");
        // Keeping all five is a certain 400 per credit. Dropping the 2 leaves 11 low kickers at
        // 400 and 36 others at 160, so the kicker is worth holding.
        QTest::newRow("double-double-bonus-9-6 four aces with a 2")
            << QByteArray("double-double-bonus-9-6") << 5 << handOf("Ac Ad Ah As 2c");
        // Here the kicker should go: four aces with the 9 pay 160, while a new fifth card averages
        // (12 * 400 + 35 * 160) / 47, about 221. The 9 sits in the middle, so the best mask has a
        // gap.
        QTest::newRow("double-double-bonus-9-6 four aces with a 9")
            << QByteArray("double-double-bonus-9-6") << 5 << handOf("Ac Ad 9c Ah As");
        QTest::newRow("double-double-bonus-9-6 four 3s with an ace")
            << QByteArray("double-double-bonus-9-6") << 5 << handOf("3c 3d 3h 3s Ac");
        QTest::newRow("double-double-bonus-9-6 four 5s")
            << QByteArray("double-double-bonus-9-6") << 5 << handOf("5c 5d 5h Kc 5s");
        QTest::newRow("joker-kings joker and a king")
            << QByteArray("joker-kings") << 5 << handOf("Jo Kh 7c 4d 2s");
        QTest::newRow("joker-kings joker straight draw")
            << QByteArray("joker-kings") << 5 << handOf("5c 6d Jo 8h Qs");
        // The stock has 48 cards here, and the joker among them turns the four hearts into a wild
        // royal.
        QTest::newRow("joker-kings four to a royal, joker in the stock")
            << QByteArray("joker-kings") << 5 << handOf("Ah Kh Qh Jh 3c");
        // A true tie: four deuces pay 200 per credit whatever the fifth card is, so holding the 9
        // or dropping it gives the same value and zero variance. The rule of fewer cards puts the
        // hold without the 9 first.
        QTest::newRow("deuces-full-pay four deuces")
            << QByteArray("deuces-full-pay") << 5 << handOf("2c 2d 2h 2s 9c");
        QTest::newRow("deuces-full-pay two deuces")
            << QByteArray("deuces-full-pay") << 5 << handOf("2c 7s 2h 8s Kd");
        QTest::newRow("deuces-full-pay four to a royal at 1 coin")
            << QByteArray("deuces-full-pay") << 1 << handOf("Ts Js Qs Ks 4c");
        QTest::newRow("deuces-nsu deuce and three to a royal")
            << QByteArray("deuces-nsu") << 5 << handOf("2c As Ks Qs 5d");
    }
    void holdsMatchEveryDraw() {
        QFETCH(QByteArray, machine);
        QFETCH(int, coins);
        QFETCH(Hand, hand);
        const VideoPokerMachine* table = findBuiltInMachine(machine.toStdString());
        QVERIFY(table);
        const std::vector<HoldResult> got = rankHolds(*table, hand, coins);
        std::vector<Enumerated> want = enumerateHolds(*table, hand, coins);
        // Checked before the loops below, which index the results up to 31.
        QCOMPARE(static_cast<int>(got.size()), 32);

        std::array<bool, 32> seen{};
        for (const HoldResult& hold : got) {
            // The range test comes first because seen is indexed by the mask. With 32 results and
            // no mask repeated, each hold must be present exactly once.
            QVERIFY(hold.mask >= 0 && hold.mask < 32 && !seen[hold.mask]);
            seen[hold.mask] = true;
            const Enumerated& truth = want[hold.mask];
            const QString held = heldText(hand, hold.mask);
            QVERIFY2(hold.draws == truth.draws, qPrintable(held));
            // Counts are whole numbers and must match exactly; only the value and variance, being
            // floating point, get a margin.
            QVERIFY2(hold.counts == truth.counts,
                     qPrintable(QString("%1 counts %2, expected %3")
                                    .arg(held, countsText(hold.counts), countsText(truth.counts))));
            QVERIFY2(near(hold.value, truth.value(coins)),
                     qPrintable(QString("%1 value %2, expected %3")
                                    .arg(held)
                                    .arg(hold.value, 0, 'g', 17)
                                    .arg(truth.value(coins), 0, 'g', 17)));
            QVERIFY2(near(hold.variance, truth.variance(coins)),
                     qPrintable(QString("%1 variance %2, expected %3")
                                    .arg(held)
                                    .arg(hold.variance, 0, 'g', 17)
                                    .arg(truth.variance(coins), 0, 'g', 17)));
        }

        // From here on want is indexed by rank and no longer by mask, so the loop above that looks
        // up by mask has to come first.
        std::stable_sort(want.begin(), want.end(), comesFirst);
        QStringList order, expectedOrder;
        for (int k = 0; k < 32; ++k) {
            order << heldText(hand, got[k].mask);
            expectedOrder << heldText(hand, want[k].mask);
        }
        // The order has no margin: holds that tie exactly must still come out in the sequence
        // comesFirst gives.
        QCOMPARE(order, expectedOrder);

        // Put back in mask order, because bestHoldOf takes its figures by mask and returns a mask.
        // Its choice must agree with the front of the full ranking.
        std::array<double, 32> values{}, variances{};
        for (const HoldResult& hold : got) {
            values[hold.mask] = hold.value;
            variances[hold.mask] = hold.variance;
        }
        QCOMPARE(heldText(hand, bestHoldOf(values, variances)), expectedOrder.front());
    }

    // Holds that tie on value go by variance, then by fewer cards, then leftmost: built from
    // figures directly, so each rule is seen on its own.
    void bestHoldBreaksTies() {
        // The steps build on one another, each changing a few figures left by the one before, so
        // their order matters.
        std::array<double, 32> values{}, variances{};
        values.fill(0.5);
        variances.fill(2.0);
        QCOMPARE(bestHoldOf(values, variances), 0); // all equal: hold nothing
        variances[0] = 3.0;
        QCOMPARE(bestHoldOf(values, variances), 0b00001); // one card, the leftmost
        // Makes the single holds of slots 0 and 1 worse, which leaves slot 2 as the leftmost
        // single card at variance 2.0.
        variances[0b00001] = 3.0;
        variances[0b00010] = 3.0;
        QCOMPARE(bestHoldOf(values, variances), 0b00100);
        // Lower variance now beats fewer cards: these two-card holds at 1.0 pass the single cards
        // at 2.0 and then tie with each other.
        variances[0b10100] = 1.0;
        variances[0b01010] = 1.0;
        QCOMPARE(bestHoldOf(values, variances), 0b01010); // slots 1 and 3 come before 2 and 4
        // The highest value wins although this hold has five cards and a variance of 2.0 against
        // 1.0.
        values[0b11111] = 0.6;
        QCOMPARE(bestHoldOf(values, variances), 0b11111);
    }

    // A hand the machine cannot deal, or a coin count it does not take, has no holds.
    void refusedHands_data() {
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<int>("coins");
        QTest::addColumn<Hand>("hand");
        // holdsMatchEveryDraw uses this same hand on the same machine, so in the two coin rows
        // only the coin count is at fault.
        const Hand fine = handOf("Ah Kh Qh Jh 2c");
        QTest::newRow("no coins") << QByteArray("jacks-9-6") << 0 << fine;
        QTest::newRow("six coins") << QByteArray("jacks-9-6") << 6 << fine;
        QTest::newRow("a card twice") << QByteArray("jacks-9-6") << 5 << handOf("Ah Kh Qh Ah 2c");
        QTest::newRow("a joker in a 52-card deck")
            << QByteArray("double-double-bonus-9-6") << 5 << handOf("Ah Kh Qh Jo 2c");
        // Built from numbers because handOf can write only one joker; 54 lies beyond the 53-card
        // deck.
        QTest::newRow("a second joker") << QByteArray("joker-kings") << 5 << Hand{53, 54, 1, 2, 3};
        QTest::newRow("the joker twice") << QByteArray("joker-kings") << 5 << Hand{53, 53, 1, 2, 3};
        // 53 is past this family's 52 cards even though JokerPoker accepts it, so the limit has to
        // follow the family. The other four cards are ordinary.
        QTest::newRow("a marked deuce")
            << QByteArray("deuces-full-pay") << 5 << Hand{53, 14, 1, 3, 4};
        QTest::newRow("no card") << QByteArray("bonus-8-5") << 5 << Hand{0, 14, 1, 3, 4};
    }
    void refusedHands() {
        QFETCH(QByteArray, machine);
        QFETCH(int, coins);
        QFETCH(Hand, hand);
        const VideoPokerMachine* table = findBuiltInMachine(machine.toStdString());
        QVERIFY(table);
        // Refusal is an empty list, not 32 holds of value 0.
        QVERIFY(rankHolds(*table, hand, coins).empty());
    }

    // The presets pay what the casinos' glass shows: per coin at 1 to 4 coins times the coins,
    // the same at 5 coins but for the royal's 4,000.
    void presetPays_data() {
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<PokerFamily>("family");
        // Pay for one coin by line, top line first, so the position in the list is the line number
        // given to pay.
        QTest::addColumn<Pays>("perCoin");
        const PokerFamily jb = PokerFamily::JacksOrBetter;
        QTest::newRow("jacks-9-6")
            << QByteArray("jacks-9-6") << jb << Pays{250, 50, 25, 9, 6, 4, 3, 2, 1};
        QTest::newRow("jacks-9-5")
            << QByteArray("jacks-9-5") << jb << Pays{250, 50, 25, 9, 5, 4, 3, 2, 1};
        QTest::newRow("jacks-8-6")
            << QByteArray("jacks-8-6") << jb << Pays{250, 50, 25, 8, 6, 4, 3, 2, 1};
        QTest::newRow("jacks-8-5")
            << QByteArray("jacks-8-5") << jb << Pays{250, 50, 25, 8, 5, 4, 3, 2, 1};
        QTest::newRow("jacks-7-5")
            << QByteArray("jacks-7-5") << jb << Pays{250, 50, 25, 7, 5, 4, 3, 2, 1};
        QTest::newRow("jacks-6-5")
            << QByteArray("jacks-6-5") << jb << Pays{250, 50, 25, 6, 5, 4, 3, 2, 1};
        QTest::newRow("bonus-8-5") << QByteArray("bonus-8-5") << PokerFamily::BonusPoker
                                   << Pays{250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1};
        // Nine lines, because this family pays one price, 80, for four of a kind; the other bonus
        // families split it by rank and so have longer lists.
        QTest::newRow("bonus-deluxe-9-6")
            << QByteArray("bonus-deluxe-9-6") << PokerFamily::BonusPokerDeluxe
            << Pays{250, 50, 80, 9, 6, 4, 3, 1, 1};
        QTest::newRow("double-bonus-10-7")
            << QByteArray("double-bonus-10-7") << PokerFamily::DoubleBonus
            << Pays{250, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1};
        QTest::newRow("double-bonus-9-7")
            << QByteArray("double-bonus-9-7") << PokerFamily::DoubleBonus
            << Pays{250, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1};
        QTest::newRow("double-double-bonus-9-6")
            << QByteArray("double-double-bonus-9-6") << PokerFamily::DoubleDoubleBonus
            << Pays{250, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1};
        QTest::newRow("double-double-bonus-10-6")
            << QByteArray("double-double-bonus-10-6") << PokerFamily::DoubleDoubleBonus
            << Pays{250, 50, 400, 160, 160, 80, 50, 10, 6, 4, 3, 1, 1};
        // Ten lines, with three of a kind at the bottom paying 1.
        QTest::newRow("deuces-full-pay") << QByteArray("deuces-full-pay") << PokerFamily::DeucesWild
                                         << Pays{250, 200, 25, 15, 9, 5, 3, 2, 2, 1};
        QTest::newRow("deuces-nsu") << QByteArray("deuces-nsu") << PokerFamily::DeucesWild
                                    << Pays{250, 200, 25, 16, 10, 4, 4, 3, 2, 1};
        QTest::newRow("joker-kings") << QByteArray("joker-kings") << PokerFamily::JokerPoker
                                     << Pays{250, 200, 100, 50, 20, 7, 5, 3, 2, 1, 1};
    }
    void presetPays() {
        QFETCH(QByteArray, machine);
        QFETCH(PokerFamily, family);
        QFETCH(Pays, perCoin);
        const VideoPokerMachine* table = findBuiltInMachine(machine.toStdString());
        QVERIFY(table);
        QCOMPARE(table->id, machine.toStdString());
        QCOMPARE(table->family, family);
        QVERIFY(validMachine(*table));
        // Has to pass before the loop, which reads perCoin by the machine's line numbers; a failed
        // QCOMPARE leaves the test at once.
        QCOMPARE(table->lineCount(), static_cast<int>(perCoin.size()));
        for (int line = 0; line < table->lineCount(); ++line)
            for (int coins = 1; coins <= MachineMaxCoins; ++coins) {
                const qint64 want = line == 0 && coins == 5 ? 4000 : perCoin[line] * coins;
                QCOMPARE(table->pay(line, coins), want);
            }
        // The line number just past the last one stands for a hand that pays nothing, the same
        // number enumerateHolds counts in its extra entry. The checks after it require 0 for coin
        // counts and lines outside the table as well.
        QCOMPARE(table->pay(table->lineCount(), 5), qint64(0)); // nothing
        QCOMPARE(table->pay(0, 0), qint64(0));
        QCOMPARE(table->pay(0, 6), qint64(0));
        QCOMPARE(table->pay(-1, 1), qint64(0));
    }
};

// Runs the tests with a core application, without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPokerEngine)
#include "tst_pokerengine.moc"
