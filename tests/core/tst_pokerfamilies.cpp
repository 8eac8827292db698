// The casino families' evaluators over every hand of their decks, against a slow classifier
// written from the rules of poker, and the families' tables of lines and ids.
#include "common/cardnotation.h"
#include "core/rules/pokerfamilies.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace velmora;
using namespace velmora::test::cardnotation;

Q_DECLARE_METATYPE(velmora::PokerFamily)
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

using Counts = QList<qint64>;
using LineIds = std::vector<std::string_view>;

// Each family's paying lines, top first, as the casinos' pay tables list them.
const LineIds& expectedLines(PokerFamily family) {
    static const LineIds jacks{"royal-flush",     "straight-flush", "four-of-a-kind",
                               "full-house",      "flush",          "straight",
                               "three-of-a-kind", "two-pair",       "jacks-or-better"};
    static const LineIds bonus{"royal-flush",     "straight-flush", "four-aces",      "four-2-4",
                               "four-5-k",        "full-house",     "flush",          "straight",
                               "three-of-a-kind", "two-pair",       "jacks-or-better"};
    static const LineIds doubleDouble{"royal-flush",       "straight-flush",  "four-aces-with-2-4",
                                      "four-2-4-with-a-4", "four-aces",       "four-2-4",
                                      "four-5-k",          "full-house",      "flush",
                                      "straight",          "three-of-a-kind", "two-pair",
                                      "jacks-or-better"};
    static const LineIds deuces{"natural-royal-flush", "four-deuces",    "wild-royal-flush",
                                "five-of-a-kind",      "straight-flush", "four-of-a-kind",
                                "full-house",          "flush",          "straight",
                                "three-of-a-kind"};
    static const LineIds joker{"natural-royal-flush",
                               "five-of-a-kind",
                               "wild-royal-flush",
                               "straight-flush",
                               "four-of-a-kind",
                               "full-house",
                               "flush",
                               "straight",
                               "three-of-a-kind",
                               "two-pair",
                               "kings-or-better"};
    // The suite's own machines, in the order their windows list the lines.
    static const LineIds suiteJokers{
        "natural-royal-flush", "wild-royal-flush", "five-of-a-kind", "straight-flush",
        "four-of-a-kind",      "full-house",       "flush",          "straight",
        "three-of-a-kind",     "two-pair"};
    switch (family) {
    case PokerFamily::JacksOrBetter:
    case PokerFamily::BonusPokerDeluxe:
    case PokerFamily::SuiteJacks:
        return jacks;
    case PokerFamily::BonusPoker:
    case PokerFamily::DoubleBonus:
        return bonus;
    case PokerFamily::DoubleDoubleBonus:
        return doubleDouble;
    case PokerFamily::DeucesWild:
    case PokerFamily::SuiteDeuces:
        return deuces;
    case PokerFamily::JokerPoker:
        return joker;
    case PokerFamily::SuiteJokers:
        return suiteJokers;
    }
    return jacks;
}

// The line ids any pay table may name.
const std::set<std::string_view>& fixedLineIds() {
    static const std::set<std::string_view> ids{"royal-flush",
                                                "straight-flush",
                                                "four-of-a-kind",
                                                "full-house",
                                                "flush",
                                                "straight",
                                                "three-of-a-kind",
                                                "two-pair",
                                                "jacks-or-better",
                                                "four-aces",
                                                "four-2-4",
                                                "four-5-k",
                                                "four-aces-with-2-4",
                                                "four-2-4-with-a-4",
                                                "natural-royal-flush",
                                                "four-deuces",
                                                "wild-royal-flush",
                                                "five-of-a-kind",
                                                "kings-or-better"};
    return ids;
}

// ---- The reference classifier -------------------------------------------------------------
//
// Five cards are read as five ranks (repeats allowed: a wild card may copy a card in the hand)
// and whether they all share a suit. Every line a family pays is a plain predicate on that; the
// hand ends on the topmost line whose predicate holds. A wild card is tried as every rank; its
// suit only matters for a flush, and five cards can be one suit only when the natural cards are,
// so each rank choice is tried both as a flush (when the naturals allow it) and not.

enum Kind {
    Royal,
    NaturalRoyal,
    WildRoyal,
    FourDeuces,
    FiveKind,
    StraightFlush,
    FourAcesKicker,
    FourLowKicker,
    FourAces,
    FourLow,
    FourHigh,
    FourKind,
    FullHouse,
    Flush,
    Straight,
    Trips,
    TwoPair,
    JacksOrBetterPair,
    KingsOrBetterPair,
    KindCount
};

constexpr std::array<std::string_view, KindCount> kindIds{
    "royal-flush",        "natural-royal-flush",
    "wild-royal-flush",   "four-deuces",
    "five-of-a-kind",     "straight-flush",
    "four-aces-with-2-4", "four-2-4-with-a-4",
    "four-aces",          "four-2-4",
    "four-5-k",           "four-of-a-kind",
    "full-house",         "flush",
    "straight",           "three-of-a-kind",
    "two-pair",           "jacks-or-better",
    "kings-or-better"};

// For a family, each kind's line from the top, or -1 when the family does not pay it.
using KindLines = std::array<int, KindCount>;

KindLines kindLines(PokerFamily family) {
    KindLines lines;
    lines.fill(-1);
    const LineIds& ids = expectedLines(family);
    for (int kind = 0; kind < KindCount; ++kind)
        for (int line = 0; line < static_cast<int>(ids.size()); ++line)
            if (ids[line] == kindIds[kind])
                lines[kind] = line;
    return lines;
}

constexpr int Ace = 1, King = 13;

int rankOf(CardNumber n) {
    return (n - 1) % 13 + 1;
}
int suitOf(CardNumber n) {
    return (n - 1) / 13;
}

// The topmost line five ranks make (the line count for nothing).
int lineOfRanks(const KindLines& lines, int nothing, const std::array<int, 5>& ranks, bool flush,
                int wilds) {
    std::array<int, 14> count{};
    for (int r : ranks)
        ++count[r];
    int most = 0, pairs = 0, distinct = 0;
    for (int r = 1; r <= 13; ++r) {
        most = std::max(most, count[r]);
        pairs += count[r] >= 2 ? 1 : 0;
        distinct += count[r] > 0 ? 1 : 0;
    }
    bool straight = false, royal = false;
    if (distinct == 5) {
        const int low = *std::min_element(ranks.begin(), ranks.end());
        const int high = *std::max_element(ranks.begin(), ranks.end());
        royal = count[Ace] && count[10] && count[11] && count[12] && count[King];
        straight = high - low == 4 || royal; // ace low or ace high (10-A), no wrap
        royal = royal && flush;
    }
    int quad = 0, kicker = 0;
    for (int r = 1; r <= 13; ++r) {
        if (count[r] == 4)
            quad = r;
        if (count[r] == 1)
            kicker = r;
    }
    const bool lowQuad = quad >= 2 && quad <= 4;
    std::array<bool, KindCount> holds{};
    holds[Royal] = royal;
    holds[NaturalRoyal] = royal && wilds == 0;
    holds[WildRoyal] = royal && wilds > 0;
    holds[FourDeuces] = wilds == 4;
    holds[FiveKind] = most == 5;
    holds[StraightFlush] = straight && flush;
    holds[FourAcesKicker] = quad == Ace && kicker >= 2 && kicker <= 4;
    holds[FourLowKicker] = lowQuad && kicker >= 1 && kicker <= 4;
    holds[FourAces] = quad == Ace;
    holds[FourLow] = lowQuad;
    holds[FourHigh] = quad >= 5;
    holds[FourKind] = most >= 4;
    holds[FullHouse] = most == 3 && pairs == 2;
    holds[Flush] = flush;
    holds[Straight] = straight;
    holds[Trips] = most >= 3;
    holds[TwoPair] = pairs >= 2;
    holds[JacksOrBetterPair] =
        count[Ace] >= 2 || count[11] >= 2 || count[12] >= 2 || count[King] >= 2;
    holds[KingsOrBetterPair] = count[Ace] >= 2 || count[King] >= 2;
    int best = nothing;
    for (int kind = 0; kind < KindCount; ++kind)
        if (holds[kind] && lines[kind] >= 0)
            best = std::min(best, lines[kind]);
    return best;
}

bool isWild(PokerFamily family, CardNumber n) {
    if (family == PokerFamily::DeucesWild)
        return rankOf(n) == 2;
    if (family == PokerFamily::JokerPoker)
        return n == 53;
    return false;
}

class Reference {
public:
    explicit Reference(PokerFamily family)
        : family_(family), lines_(kindLines(family)),
          nothing_(static_cast<int>(expectedLines(family).size())) {}

    int nothing() const { return nothing_; }

    // The hand's line from the top; the hand holds five different cards of the family's deck.
    int line(const Hand& hand) const {
        std::array<int, 5> ranks{};
        int naturals = 0, suit = -1;
        bool suited = true;
        for (CardNumber n : hand) {
            if (isWild(family_, n))
                continue;
            ranks[naturals++] = rankOf(n);
            suited = suited && (suit < 0 || suitOf(n) == suit);
            suit = suitOf(n);
        }
        const int wilds = 5 - naturals;
        int best = nothing_;
        // Every rank for every wild card: 13^wilds choices, the wilds' ranks as one number.
        int choices = 1;
        for (int w = 0; w < wilds; ++w)
            choices *= 13;
        for (int choice = 0; choice < choices; ++choice) {
            int rest = choice;
            for (int w = naturals; w < 5; ++w) {
                ranks[w] = rest % 13 + 1;
                rest /= 13;
            }
            best = std::min(best, lineOfRanks(lines_, nothing_, ranks, false, wilds));
            if (suited)
                best = std::min(best, lineOfRanks(lines_, nothing_, ranks, true, wilds));
        }
        return best;
    }

private:
    PokerFamily family_;
    KindLines lines_;
    int nothing_;
};

QString handText(const Hand& hand) {
    static const char ranks[] = "A23456789TJQK";
    static const char suits[] = "cdhs";
    QStringList cards;
    for (CardNumber n : hand) {
        if (n >= 1 && n <= 52)
            cards << QString("%1%2").arg(ranks[rankOf(n) - 1]).arg(suits[suitOf(n)]);
        else if (n == 53)
            cards << "Jo";
        else
            cards << QString("#%1").arg(n);
    }
    return cards.join(' ');
}

QString lineText(PokerFamily family, int line) {
    const LineIds& ids = expectedLines(family);
    if (line >= 0 && line < static_cast<int>(ids.size()))
        return QString::fromLatin1(ids[line].data(), static_cast<int>(ids[line].size()));
    return line == static_cast<int>(ids.size()) ? QString("nothing") : QString("#%1").arg(line);
}

const std::array<PokerFamily, 7> casinoFamilies{
    PokerFamily::JacksOrBetter, PokerFamily::BonusPoker,        PokerFamily::BonusPokerDeluxe,
    PokerFamily::DoubleBonus,   PokerFamily::DoubleDoubleBonus, PokerFamily::DeucesWild,
    PokerFamily::JokerPoker};

} // namespace

class TestPokerFamilies : public QObject {
    Q_OBJECT
private slots:
    // Every hand of the deck through the family's evaluator and through the reference. The
    // evaluator gets each hand in a different order (rotated), so no order is favoured. The
    // literal counts are the textbook combinatorics, checked against the reference too.
    void everyHandOfTheDeck_data() {
        QTest::addColumn<PokerFamily>("family");
        QTest::addColumn<int>("deck");
        QTest::addColumn<Counts>("expected"); // per line, top first, then nothing; empty: none
        // 4 royals, 36 straight flushes, 624 quads, 3,744 full houses, 5,108 flushes, 10,200
        // straights, 54,912 trips, 123,552 two pair, 4 x 6 x C(12,3) x 4^3 = 337,920 pairs of
        // jacks or better.
        QTest::newRow("Jacks or Better")
            << PokerFamily::JacksOrBetter << 52
            << Counts{4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
        // 48 hands of four aces, 3 x 48 of four 2s-4s, 9 x 48 of four 5s-kings.
        QTest::newRow("Bonus Poker")
            << PokerFamily::BonusPoker << 52
            << Counts{4, 36, 48, 144, 432, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
        QTest::newRow("Bonus Poker Deluxe")
            << PokerFamily::BonusPokerDeluxe << 52
            << Counts{4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
        QTest::newRow("Double Bonus")
            << PokerFamily::DoubleBonus << 52
            << Counts{4, 36, 48, 144, 432, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
        // Four aces with a 2, 3 or 4: 3 x 4 = 12 of the 48. Four 2s-4s with an ace, 2, 3 or
        // 4: three kicker ranks of four suits for each of the three quads, 36 of 144.
        QTest::newRow("Double Double Bonus")
            << PokerFamily::DoubleDoubleBonus << 52
            << Counts{4,    36,   12,    36,    36,     108,    432,
                      3744, 5108, 10200, 54912, 123552, 337920, 2062860};
        // The deuces-wild totals of the game's literature: 48 four-deuce hands, 480 wild
        // royals, 4 x 12 + 6 x 12 x 4 + 4 x 12 x 6 = 624 five of a kind, ...
        QTest::newRow("Deuces Wild")
            << PokerFamily::DeucesWild << 52
            << Counts{4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080, 2119728};
        // With the joker: 13 five of a kind (joker + quads); 4 x 5 = 20 wild royals; 36 + 4 x 36
        // straight flushes (the joker completes 36 four-card sets of each suit short of a
        // royal); 624 + 13 x 4 x 48 quads; 3,744 + 2,808 full houses (joker + two pair);
        // 5,108 + 4 x (715 - 41) flushes; 10,200 + 41 x 252 straights; 54,912 + 13 x 6 x 66 x
        // 16 trips; two pair only without the joker; 168,960 natural pairs of kings or aces
        // and 373 x 252 joker hands of four unpaired ranks with a king or ace that make no
        // straight or flush.
        QTest::newRow("Joker Poker")
            << PokerFamily::JokerPoker << 53
            << Counts{4, 13, 20, 180, 3120, 6552, 7804, 20532, 137280, 123552, 262956, 2307672};
    }
    void everyHandOfTheDeck() {
        QFETCH(PokerFamily, family);
        QFETCH(int, deck);
        QFETCH(Counts, expected);
        const Reference reference(family);
        const int lines = reference.nothing();
        Counts got(lines + 1, 0), want(lines + 1, 0);
        QString firstMismatch;
        qint64 dealt = 0;
        for (int a = 1; a <= deck; ++a)
            for (int b = a + 1; b <= deck; ++b)
                for (int c = b + 1; c <= deck; ++c)
                    for (int d = c + 1; d <= deck; ++d)
                        for (int e = d + 1; e <= deck; ++e) {
                            const Hand hand{a, b, c, d, e};
                            Hand shown{};
                            for (int k = 0; k < 5; ++k)
                                shown[k] = hand[(k + dealt) % 5];
                            ++dealt;
                            const int line = evaluateFamilyHand(family, shown);
                            const int truth = reference.line(hand);
                            ++want[truth];
                            if (line >= 0 && line <= lines)
                                ++got[line];
                            if (line != truth && firstMismatch.isEmpty())
                                firstMismatch = QString("%1: got %2, expected %3")
                                                    .arg(handText(shown), lineText(family, line),
                                                         lineText(family, truth));
                        }
        QVERIFY2(firstMismatch.isEmpty(), qPrintable(firstMismatch));
        QCOMPARE(got, want);
        QCOMPARE(want, expected);
    }

    // A few hands of each family, line by line, so a fault is named before the whole deck runs.
    void namedHands_data() {
        QTest::addColumn<PokerFamily>("family");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<QString>("line");
        const PokerFamily ddb = PokerFamily::DoubleDoubleBonus;
        const PokerFamily dw = PokerFamily::DeucesWild;
        const PokerFamily jp = PokerFamily::JokerPoker;
        const PokerFamily bp = PokerFamily::BonusPoker;
        QTest::newRow("DDB four aces with a 2")
            << ddb << Hand{card(A, C), card(2, D), card(A, D), card(A, H), card(A, S)}
            << "four-aces-with-2-4";
        QTest::newRow("DDB four aces with a 5")
            << ddb << Hand{card(A, C), card(5, D), card(A, D), card(A, H), card(A, S)}
            << "four-aces";
        QTest::newRow("DDB four 3s with an ace")
            << ddb << Hand{card(3, C), card(3, D), card(A, S), card(3, H), card(3, S)}
            << "four-2-4-with-a-4";
        QTest::newRow("DDB four 4s with a 2")
            << ddb << Hand{card(4, C), card(4, D), card(2, S), card(4, H), card(4, S)}
            << "four-2-4-with-a-4";
        QTest::newRow("DDB four 2s with a 5")
            << ddb << Hand{card(2, C), card(2, D), card(5, S), card(2, H), card(2, S)}
            << "four-2-4";
        QTest::newRow("DDB four 5s with an ace")
            << ddb << Hand{card(5, C), card(5, D), card(A, S), card(5, H), card(5, S)}
            << "four-5-k";
        QTest::newRow("DDB two pair")
            << ddb << Hand{card(5, C), card(5, D), card(A, S), card(A, H), card(9, S)}
            << "two-pair";
        QTest::newRow("BP four kings")
            << bp << Hand{card(K, C), card(K, D), card(A, S), card(K, H), card(K, S)} << "four-5-k";
        QTest::newRow("DW four deuces and an ace")
            << dw << Hand{card(2, C), card(2, D), card(A, S), card(2, H), card(2, S)}
            << "four-deuces";
        QTest::newRow("DW deuce completes a royal")
            << dw << Hand{card(10, S), card(J, S), card(2, H), card(K, S), card(A, S)}
            << "wild-royal-flush";
        QTest::newRow("DW natural royal")
            << dw << Hand{card(10, S), card(J, S), card(Q, S), card(K, S), card(A, S)}
            << "natural-royal-flush";
        QTest::newRow("DW three deuces and a pair")
            << dw << Hand{card(2, C), card(2, D), card(7, S), card(2, H), card(7, H)}
            << "five-of-a-kind";
        QTest::newRow("DW deuce and ace to 4 suited")
            << dw << Hand{card(A, H), card(2, D), card(3, H), card(4, H), card(5, H)}
            << "straight-flush";
        QTest::newRow("JP joker and a king")
            << jp << Hand{Joker, card(K, D), card(7, S), card(4, H), card(9, C)}
            << "kings-or-better";
        QTest::newRow("JP joker and a queen")
            << jp << Hand{Joker, card(Q, D), card(7, S), card(4, H), card(9, C)} << "nothing";
        QTest::newRow("JP natural pair of queens")
            << jp << Hand{card(Q, C), card(Q, D), card(7, S), card(4, H), card(9, C)} << "nothing";
        QTest::newRow("JP joker fills a straight")
            << jp << Hand{card(5, C), card(6, D), Joker, card(8, S), card(9, H)} << "straight";
        QTest::newRow("JP joker and four to a royal")
            << jp << Hand{card(10, C), card(Q, C), Joker, card(K, C), card(A, C)}
            << "wild-royal-flush";
        QTest::newRow("JP joker and four kings")
            << jp << Hand{card(K, C), card(K, D), Joker, card(K, H), card(K, S)}
            << "five-of-a-kind";
    }
    void namedHands() {
        QFETCH(PokerFamily, family);
        QFETCH(Hand, hand);
        QFETCH(QString, line);
        QCOMPARE(lineText(family, evaluateFamilyHand(family, hand)), line);
        QCOMPARE(lineText(family, Reference(family).line(hand)), line);
    }

    // A hand that is not five different cards of the family's deck pays nothing.
    void handsOutsideTheDeckPayNothing_data() {
        QTest::addColumn<PokerFamily>("family");
        QTest::addColumn<Hand>("hand");
        const Hand royal{card(10, S), card(J, S), card(Q, S), card(K, S), card(A, S)};
        const Hand quadAces{card(A, C), card(A, D), card(A, H), card(A, S), card(A, S)};
        QTest::newRow("JB the same card twice") << PokerFamily::JacksOrBetter << quadAces;
        QTest::newRow("DDB the same card twice") << PokerFamily::DoubleDoubleBonus << quadAces;
        QTest::newRow("JB a joker") << PokerFamily::JacksOrBetter
                                    << Hand{card(10, S), card(J, S), Joker, card(K, S), card(A, S)};
        QTest::newRow("JB no card") << PokerFamily::JacksOrBetter
                                    << Hand{card(10, S), card(J, S), 0, card(K, S), card(A, S)};
        QTest::newRow("DW a marked deuce")
            << PokerFamily::DeucesWild
            << Hand{card(10, S), card(J, S), wildDeuce(H), card(K, S), card(A, S)};
        QTest::newRow("JP a second joker")
            << PokerFamily::JokerPoker << Hand{card(10, S), card(J, S), Joker, card(K, S), Joker2};
        QTest::newRow("JP the joker twice")
            << PokerFamily::JokerPoker << Hand{card(A, S), card(A, H), Joker, card(A, D), Joker};
        QTest::newRow("JP a negative card")
            << PokerFamily::JokerPoker << Hand{card(A, S), card(A, H), -1, card(A, D), Joker};
        QTest::newRow("BP a number past the deck")
            << PokerFamily::BonusPoker << Hand{royal[0], royal[1], royal[2], royal[3], 99};
    }
    void handsOutsideTheDeckPayNothing() {
        QFETCH(PokerFamily, family);
        QFETCH(Hand, hand);
        QCOMPARE(evaluateFamilyHand(family, hand),
                 static_cast<int>(familyInfo(family).lines.size()));
    }

    // Each family's lines, ids and names as a pay table file and the windows show them.
    void familyTables_data() {
        QTest::addColumn<PokerFamily>("family");
        QTest::addColumn<int>("deck");
        QTest::newRow("Jacks or Better") << PokerFamily::JacksOrBetter << 52;
        QTest::newRow("Bonus Poker") << PokerFamily::BonusPoker << 52;
        QTest::newRow("Bonus Poker Deluxe") << PokerFamily::BonusPokerDeluxe << 52;
        QTest::newRow("Double Bonus") << PokerFamily::DoubleBonus << 52;
        QTest::newRow("Double Double Bonus") << PokerFamily::DoubleDoubleBonus << 52;
        QTest::newRow("Deuces Wild") << PokerFamily::DeucesWild << 52;
        QTest::newRow("Joker Poker") << PokerFamily::JokerPoker << 53;
        QTest::newRow("suite Jacks or Better") << PokerFamily::SuiteJacks << 52;
        QTest::newRow("suite Jokers Wild") << PokerFamily::SuiteJokers << 54;
        QTest::newRow("suite Deuces Wild") << PokerFamily::SuiteDeuces << 52;
    }
    void familyTables() {
        QFETCH(PokerFamily, family);
        QFETCH(int, deck);
        const PokerFamilyInfo& info = familyInfo(family);
        QCOMPARE(info.family, family);
        QCOMPARE(info.deckSize, deck);
        QVERIFY(info.id && *info.id);
        QVERIFY(info.name && *info.name);
        QCOMPARE(familyFromId(info.id), std::optional<PokerFamily>(family));

        QStringList ids, want;
        for (const PokerLine& line : info.lines) {
            ids << QString::fromUtf8(line.id);
            QVERIFY2(fixedLineIds().count(line.id), line.id);
            QVERIFY2(line.name && *line.name, line.id);
        }
        for (std::string_view id : expectedLines(family))
            want << QString::fromLatin1(id.data(), static_cast<int>(id.size()));
        QCOMPARE(ids, want);
        QVERIFY(info.lines.size() >= 9 && info.lines.size() <= MaxPokerLines);

        for (int line = 0; line < static_cast<int>(info.lines.size()); ++line)
            QCOMPARE(lineIndex(family, info.lines[line].id), line);
        for (std::string_view id : fixedLineIds())
            if (std::find(expectedLines(family).begin(), expectedLines(family).end(), id) ==
                expectedLines(family).end())
                QCOMPARE(lineIndex(family, id), -1);
        QCOMPARE(lineIndex(family, ""), -1);
        QCOMPARE(lineIndex(family, "Royal-Flush"), -1);
        QCOMPARE(lineIndex(family, "flush "), -1);

        const bool suite = family == PokerFamily::SuiteJacks ||
                           family == PokerFamily::SuiteJokers || family == PokerFamily::SuiteDeuces;
        QCOMPARE(info.suiteMachine.has_value(), suite);
        if (suite)
            QCOMPARE(suiteFamily(*info.suiteMachine), family);
    }

    void familyList() {
        const auto all = allPokerFamilies();
        QCOMPARE(static_cast<int>(all.size()), PokerFamilyCount);
        std::set<std::string> ids, names;
        for (int k = 0; k < PokerFamilyCount; ++k) {
            QCOMPARE(static_cast<int>(all[k]), k);
            ids.insert(familyInfo(all[k]).id);
            names.insert(familyInfo(all[k]).name);
        }
        QCOMPARE(static_cast<int>(ids.size()), PokerFamilyCount);
        QCOMPARE(static_cast<int>(names.size()), PokerFamilyCount);
        QCOMPARE(familyFromId("jacks-or-better"),
                 std::optional<PokerFamily>(PokerFamily::JacksOrBetter));
        QCOMPARE(familyFromId("double-double-bonus"),
                 std::optional<PokerFamily>(PokerFamily::DoubleDoubleBonus));
        QCOMPARE(familyFromId("suite-jacks"), std::optional<PokerFamily>(PokerFamily::SuiteJacks));
        QVERIFY(!familyFromId(""));
        QVERIFY(!familyFromId("Jacks-Or-Better"));
        QVERIFY(!familyFromId("jacks-or-better "));
        QCOMPARE(suiteFamily(Machine::JacksOrBetter), PokerFamily::SuiteJacks);
        QCOMPARE(suiteFamily(Machine::JokersWild), PokerFamily::SuiteJokers);
        QCOMPARE(suiteFamily(Machine::DeucesWild), PokerFamily::SuiteDeuces);
        for (PokerFamily family : casinoFamilies)
            QVERIFY(!familyInfo(family).suiteMachine);
    }
};

QTEST_GUILESS_MAIN(TestPokerFamilies)
#include "tst_pokerfamilies.moc"
