// The families' lines and their evaluators. A casino family's evaluator walks its lines from the
// top and takes the first whose test the hand passes; every test reads only the natural cards'
// ranks, how many wild cards there are, and whether the natural cards share one suit.
#include "core/rules/pokerfamilies.h"

#include "core/rules/poker.h"

#include "core/text/text.h"
#include <algorithm>
#include <array>
#include <cstring>

namespace velmora {

namespace {

// The order carries meaning: evaluateFamilyHand returns the index of the first line whose test
// passes. The ids choose the tests through testOf; the names play no part in the evaluation. Bonus
// Poker Deluxe shares this list.
constexpr PokerLine jacksLines[] = {
    {"royal-flush", VELMORA_TEXT("Names", "Royal Flush")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight Flush")},
    {"four-of-a-kind", VELMORA_TEXT("Names", "Four of a Kind")},
    {"full-house", VELMORA_TEXT("Names", "Full House")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "Three of a Kind")},
    {"two-pair", VELMORA_TEXT("Names", "Two Pair")},
    {"jacks-or-better", VELMORA_TEXT("Names", "Jacks or Better")},
};

// The three four-of-a-kind lines cover the 13 ranks without overlap, so no general four-of-a-kind
// line is needed below them.
constexpr PokerLine bonusLines[] = {
    {"royal-flush", VELMORA_TEXT("Names", "Royal Flush")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight Flush")},
    {"four-aces", VELMORA_TEXT("Names", "Four Aces")},
    {"four-2-4", VELMORA_TEXT("Names", "Four 2s, 3s, 4s")},
    {"four-5-k", VELMORA_TEXT("Names", "Four 5s through Kings")},
    {"full-house", VELMORA_TEXT("Names", "Full House")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "Three of a Kind")},
    {"two-pair", VELMORA_TEXT("Names", "Two Pair")},
    {"jacks-or-better", VELMORA_TEXT("Names", "Jacks or Better")},
};

// The two lines that name a fifth card must stand above their plain counterparts, whose tests
// ignore that card: four aces and a 3 would otherwise stop at "four-aces".
constexpr PokerLine doubleDoubleLines[] = {
    {"royal-flush", VELMORA_TEXT("Names", "Royal Flush")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight Flush")},
    {"four-aces-with-2-4", VELMORA_TEXT("Names", "Four Aces with a 2, 3 or 4")},
    {"four-2-4-with-a-4", VELMORA_TEXT("Names", "Four 2s, 3s, 4s with an A, 2, 3 or 4")},
    {"four-aces", VELMORA_TEXT("Names", "Four Aces")},
    {"four-2-4", VELMORA_TEXT("Names", "Four 2s, 3s, 4s")},
    {"four-5-k", VELMORA_TEXT("Names", "Four 5s through Kings")},
    {"full-house", VELMORA_TEXT("Names", "Full House")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "Three of a Kind")},
    {"two-pair", VELMORA_TEXT("Names", "Two Pair")},
    {"jacks-or-better", VELMORA_TEXT("Names", "Jacks or Better")},
};

// Four deuces stand above the wild royal flush and five of a kind because four deuces with a king
// pass all three tests.
constexpr PokerLine deucesLines[] = {
    {"natural-royal-flush", VELMORA_TEXT("Names", "Natural Royal Flush")},
    {"four-deuces", VELMORA_TEXT("Names", "Four Deuces")},
    {"wild-royal-flush", VELMORA_TEXT("Names", "Wild Royal Flush")},
    {"five-of-a-kind", VELMORA_TEXT("Names", "Five of a Kind")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight Flush")},
    {"four-of-a-kind", VELMORA_TEXT("Names", "Four of a Kind")},
    {"full-house", VELMORA_TEXT("Names", "Full House")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "Three of a Kind")},
};

constexpr PokerLine jokerLines[] = {
    {"natural-royal-flush", VELMORA_TEXT("Names", "Natural Royal Flush")},
    {"five-of-a-kind", VELMORA_TEXT("Names", "Five of a Kind")},
    {"wild-royal-flush", VELMORA_TEXT("Names", "Wild Royal Flush")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight Flush")},
    {"four-of-a-kind", VELMORA_TEXT("Names", "Four of a Kind")},
    {"full-house", VELMORA_TEXT("Names", "Full House")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "Three of a Kind")},
    {"two-pair", VELMORA_TEXT("Names", "Two Pair")},
    {"kings-or-better", VELMORA_TEXT("Names", "Kings or Better")},
};

// The suite's machines keep the names their tables show.
constexpr PokerLine suiteJacksLines[] = {
    {"royal-flush", VELMORA_TEXT("Names", "Royal flush")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight flush")},
    {"four-of-a-kind", VELMORA_TEXT("Names", "4 of a kind")},
    {"full-house", VELMORA_TEXT("Names", "fullhouse")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "3 of a kind")},
    {"two-pair", VELMORA_TEXT("Names", "2 pair")},
    {"jacks-or-better", VELMORA_TEXT("Names", "Jacks or better")},
};

// These lines must match the rows of the machine's PayTable one for one, since evaluateFamilyHand
// returns the row as the line index: category 8 is row 2 there and "5 of a kind" here. The same
// holds for the other two suite lists.
constexpr PokerLine suiteJokersLines[] = {
    {"natural-royal-flush", VELMORA_TEXT("Names", "Royal flush")},
    {"wild-royal-flush", VELMORA_TEXT("Names", "Royal flush (J)")},
    {"five-of-a-kind", VELMORA_TEXT("Names", "5 of a kind")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight flush")},
    {"four-of-a-kind", VELMORA_TEXT("Names", "4 of a kind")},
    {"full-house", VELMORA_TEXT("Names", "Fullhouse")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "3 of a kind")},
    {"two-pair", VELMORA_TEXT("Names", "2 pair")},
};

constexpr PokerLine suiteDeucesLines[] = {
    {"natural-royal-flush", VELMORA_TEXT("Names", "Royal flush")},
    {"four-deuces", VELMORA_TEXT("Names", "4 Deuces")},
    {"wild-royal-flush", VELMORA_TEXT("Names", "Royal flush (D)")},
    {"five-of-a-kind", VELMORA_TEXT("Names", "5 of a kind")},
    {"straight-flush", VELMORA_TEXT("Names", "Straight Flush")},
    {"four-of-a-kind", VELMORA_TEXT("Names", "4 of a kind")},
    {"full-house", VELMORA_TEXT("Names", "Fullhouse")},
    {"flush", VELMORA_TEXT("Names", "Flush")},
    {"straight", VELMORA_TEXT("Names", "Straight")},
    {"three-of-a-kind", VELMORA_TEXT("Names", "3 of a kind")},
};

// familyInfo indexes this table by the enum's value, so the entries must stand in the order of
// PokerFamily. The last field decides the evaluator: a machine sends the hand to evaluateHand, {}
// leaves it to the line tests in this file.
const PokerFamilyInfo families[PokerFamilyCount] = {
    {PokerFamily::JacksOrBetter,
     "jacks-or-better",
     VELMORA_TEXT("Names", "Jacks or Better"),
     52,
     jacksLines,
     {}},
    {PokerFamily::BonusPoker,
     "bonus-poker",
     VELMORA_TEXT("Names", "Bonus Poker"),
     52,
     bonusLines,
     {}},
    {PokerFamily::BonusPokerDeluxe,
     "bonus-poker-deluxe",
     VELMORA_TEXT("Names", "Bonus Poker Deluxe"),
     52,
     jacksLines,
     {}},
    {PokerFamily::DoubleBonus,
     "double-bonus",
     VELMORA_TEXT("Names", "Double Bonus"),
     52,
     bonusLines,
     {}},
    {PokerFamily::DoubleDoubleBonus,
     "double-double-bonus",
     VELMORA_TEXT("Names", "Double Double Bonus"),
     52,
     doubleDoubleLines,
     {}},
    {PokerFamily::DeucesWild,
     "deuces-wild",
     VELMORA_TEXT("Names", "Deuces Wild"),
     52,
     deucesLines,
     {}},
    {PokerFamily::JokerPoker,
     "joker-poker",
     VELMORA_TEXT("Names", "Joker Poker"),
     53,
     jokerLines,
     {}},
    {PokerFamily::SuiteJacks, "suite-jacks", VELMORA_TEXT("Names", "Velmora Jacks or Better"), 52,
     suiteJacksLines, Machine::JacksOrBetter},
    {PokerFamily::SuiteJokers, "suite-jokers", VELMORA_TEXT("Names", "Velmora Jokers Wild"), 54,
     suiteJokersLines, Machine::JokersWild},
    {PokerFamily::SuiteDeuces, "suite-deuces", VELMORA_TEXT("Names", "Velmora Deuces Wild"), 52,
     suiteDeucesLines, Machine::DeucesWild},
};

// This is the list allPokerFamilies hands out, so a new family needs a place here as well as an
// entry in families.
constexpr std::array<PokerFamily, PokerFamilyCount> familyOrder = {
    PokerFamily::JacksOrBetter, PokerFamily::BonusPoker,        PokerFamily::BonusPokerDeluxe,
    PokerFamily::DoubleBonus,   PokerFamily::DoubleDoubleBonus, PokerFamily::DeucesWild,
    PokerFamily::JokerPoker,    PokerFamily::SuiteJacks,        PokerFamily::SuiteJokers,
    PokerFamily::SuiteDeuces};

// The ace is the lowest rank here. Where it also counts high, in straightRanks and highPair, it
// gets its own handling.
constexpr int Ace = 1;
constexpr int King = 13;
constexpr int Jack = 11;

// What the lines' tests read of a hand.
struct Shape {
    std::array<int, 14> count{}; // natural cards by rank 1 (ace) .. 13
    int wilds = 0;
    bool flush = false;    // every natural card in one suit
    bool distinct = false; // no natural rank twice
    int most = 0;          // the largest count of one natural rank
    int ranksPresent = 0;  // natural ranks with at least one card
    int pairs = 0;         // natural ranks with two or more cards
};

// Wild cards need no counting here. Natural cards of different ranks within five consecutive ranks
// leave exactly as many gaps as the hand has wild cards.
bool straightRanks(const Shape& s) {
    if (!s.distinct)
        return false;
    // Bit r stands for rank r. The two masks differ only in the ace, which is bit 1 in low and bit
    // 14 in high.
    unsigned low = 0;
    unsigned high = 0;
    for (int r = 1; r <= 13; ++r)
        if (s.count[r] > 0) {
            low |= 1u << r;
            high |= 1u << (r == Ace ? 14 : r);
        }
    // The windows run from ranks 1-5 to 10-14. For 10 J Q K A, low has the stray bit 1 and fails,
    // while high fits the window at 10. K A 2 3 4 fits no window in either mask, so a straight
    // does not wrap around the ace.
    for (int start = 1; start <= 10; ++start) {
        const unsigned window = 0x1Fu << start;
        if ((low & ~window) == 0 || (high & ~window) == 0)
            return true;
    }
    return false;
}

// Different ranks with none from 2 to 9 leave only ace, 10, jack, queen and king, and wild cards
// fill the missing ones. The suit is checked separately in passes.
bool royalRanks(const Shape& s) {
    if (!s.distinct)
        return false;
    for (int r = 2; r <= 9; ++r)
        if (s.count[r] > 0)
            return false;
    return true;
}

// The rank of four natural cards of a kind, and the rank of the fifth card (0 for none).
std::pair<int, int> quadAndKicker(const Shape& s) {
    int quad = 0;
    int kicker = 0;
    // The kicker means something only beside a quad; without one it ends up as the highest rank
    // held once. passes therefore tests quad before it looks at the kicker.
    for (int r = 1; r <= 13; ++r) {
        if (s.count[r] == 4)
            quad = r;
        else if (s.count[r] == 1)
            kicker = r;
    }
    return {quad, kicker};
}

bool lowQuad(int rank) {
    return rank >= 2 && rank <= 4;
}

// Aces are checked apart because rank 1 lies below lowestRank. A wild card pairs with a single
// high card: a king and the joker give 1 + 1 = 2.
bool highPair(const Shape& s, int lowestRank) {
    if (s.count[Ace] + s.wilds >= 2)
        return true;
    for (int r = lowestRank; r <= King; ++r)
        if (s.count[r] + s.wilds >= 2)
            return true;
    return false;
}

// The lines' tests, named by their ids once so a hand is not matched against text.
enum class Test {
    NaturalRoyal,
    FourDeuces,
    WildRoyal,
    FiveOfAKind,
    StraightFlush,
    FourAcesWith2To4,
    Four2To4WithATo4,
    FourAces,
    Four2To4,
    Four5ToK,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    JacksOrBetter,
    KingsOrBetter,
    // Passes for no hand; it stands for unused places in familyTests and for ids that testOf does
    // not know.
    Never,
};

// Both royal ids share one test, since a family without wild cards has wilds at 0 anyway. An
// unknown id yields Test::Never, so a new line is not reached by any hand until its id is added
// here.
Test testOf(const char* id) {
    static const std::pair<const char*, Test> tests[] = {
        {"royal-flush", Test::NaturalRoyal},
        {"natural-royal-flush", Test::NaturalRoyal},
        {"four-deuces", Test::FourDeuces},
        {"wild-royal-flush", Test::WildRoyal},
        {"five-of-a-kind", Test::FiveOfAKind},
        {"straight-flush", Test::StraightFlush},
        {"four-aces-with-2-4", Test::FourAcesWith2To4},
        {"four-2-4-with-a-4", Test::Four2To4WithATo4},
        {"four-aces", Test::FourAces},
        {"four-2-4", Test::Four2To4},
        {"four-5-k", Test::Four5ToK},
        {"four-of-a-kind", Test::FourOfAKind},
        {"full-house", Test::FullHouse},
        {"flush", Test::Flush},
        {"straight", Test::Straight},
        {"three-of-a-kind", Test::ThreeOfAKind},
        {"two-pair", Test::TwoPair},
        {"jacks-or-better", Test::JacksOrBetter},
        {"kings-or-better", Test::KingsOrBetter},
    };
    for (const auto& [name, test] : tests)
        if (std::strcmp(id, name) == 0)
            return test;
    return Test::Never;
}

// Many tests accept better hands too: three of a kind also passes for four, and a flush for a
// straight flush. A result is right only when the lines above have been tried first, as
// evaluateFamilyHand does.
bool passes(PokerFamily family, Test test, const Shape& s) {
    const auto [quad, kicker] = quadAndKicker(s);
    switch (test) {
    case Test::NaturalRoyal:
        return s.wilds == 0 && s.flush && royalRanks(s);
    case Test::FourDeuces:
        return family == PokerFamily::DeucesWild && s.wilds == 4;
    case Test::WildRoyal:
        return s.wilds > 0 && s.flush && royalRanks(s);
    case Test::FiveOfAKind:
        return s.most + s.wilds >= 5;
    case Test::StraightFlush:
        return s.flush && straightRanks(s);
    case Test::FourAcesWith2To4:
        return quad == Ace && lowQuad(kicker);
    case Test::Four2To4WithATo4:
        // Four 3s with an ace or a 2 pass; four 3s with a 9 fall through to the plain line.
        return lowQuad(quad) && (kicker == Ace || lowQuad(kicker));
    case Test::FourAces:
        return quad == Ace;
    case Test::Four2To4:
        return lowQuad(quad);
    case Test::Four5ToK:
        // Without a quad the value is 0, and for four aces it is 1, so both stay out.
        return quad >= 5;
    case Test::FourOfAKind:
        return s.most + s.wilds >= 4;
    case Test::FullHouse:
        // Five cards must fill two ranks with neither needing more than three. Two pairs and the
        // joker give 2 + 1 = 3 and pass; three of a rank, an odd card and the joker give 3 + 1 = 4
        // and fail.
        return s.ranksPresent == 2 && s.most + s.wilds <= 3;
    case Test::Flush:
        return s.flush;
    case Test::Straight:
        return straightRanks(s);
    case Test::ThreeOfAKind:
        return s.most + s.wilds >= 3;
    case Test::TwoPair:
        return s.pairs >= 2;
    case Test::JacksOrBetter:
        return highPair(s, Jack);
    case Test::KingsOrBetter:
        return highPair(s, King);
    case Test::Never:
        break;
    }
    return false;
}

// Each family's tests, top line first.
const std::array<std::array<Test, MaxPokerLines>, PokerFamilyCount>& familyTests() {
    // Built on the first call and shared by later hands, so the ids are compared as text only
    // once.
    static const auto tests = [] {
        std::array<std::array<Test, MaxPokerLines>, PokerFamilyCount> all{};
        for (int f = 0; f < PokerFamilyCount; ++f) {
            // The zero value of Test is NaturalRoyal, so places beyond a family's last line must
            // be set to Never explicitly. MaxPokerLines has to be at least 13, the length of
            // doubleDoubleLines.
            all[f].fill(Test::Never);
            const auto lines = families[f].lines;
            for (std::size_t line = 0; line < lines.size(); ++line)
                all[f][line] = testOf(lines[line].id);
        }
        return all;
    }();
    return tests;
}

// The suite families do not come through here; evaluateFamilyHand sends them to their machine's
// routine first.
bool wildCard(PokerFamily family, CardNumber card) {
    if (family == PokerFamily::DeucesWild)
        return cardRank(card) == 2;
    return family == PokerFamily::JokerPoker && card == 53;
}

// Whether the hand is five different cards of the family's deck.
bool validHand(PokerFamily family, const Hand& hand) {
    const int deck = familyInfo(family).deckSize;
    // Indexed by card number; 57 places reach the highest marked deuce, 56.
    std::array<bool, 57> seen{};
    for (CardNumber card : hand) {
        CardNumber same = card;
        // This must come before the range check, since marks lie above the 52-card deck. Card 54
        // maps to 1 * 13 + 2 = 15, so a hand holding both 54 and 15 is rejected as a duplicate.
        if (family == PokerFamily::SuiteDeuces && card >= 53 && card <= 56)
            same = (card - 53) * 13 + 2; // a marked deuce is the deuce it was dealt as
        else if (card < 1 || card > deck)
            return false;
        if (seen[same])
            return false;
        seen[same] = true;
    }
    return true;
}

} // namespace

const PokerFamilyInfo& familyInfo(PokerFamily family) {
    return families[static_cast<int>(family)];
}

std::span<const PokerFamily> allPokerFamilies() {
    return familyOrder;
}

std::optional<PokerFamily> familyFromId(std::string_view id) {
    for (const PokerFamilyInfo& info : families)
        if (id == info.id)
            return info.family;
    return std::nullopt;
}

PokerFamily suiteFamily(Machine machine) {
    switch (machine) {
    case Machine::JacksOrBetter:
        return PokerFamily::SuiteJacks;
    case Machine::JokersWild:
        return PokerFamily::SuiteJokers;
    case Machine::DeucesWild:
        break;
    }
    return PokerFamily::SuiteDeuces;
}

// Uses the same numbering as evaluateFamilyHand, but an unknown id gives -1, while a hand that
// pays nothing gives the number of lines.
int lineIndex(PokerFamily family, std::string_view lineId) {
    const auto lines = familyInfo(family).lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lineId == lines[i].id)
            return static_cast<int>(i);
    return -1;
}

// The result is a line index with 0 at the top, or lines.size() when the hand pays nothing or is
// not valid for the family. Callers must compare it with the number of lines before using it as an
// index.
int evaluateFamilyHand(PokerFamily family, const Hand& hand) {
    const PokerFamilyInfo& info = familyInfo(family);
    const int nothing = static_cast<int>(info.lines.size());
    if (!validHand(family, hand))
        return nothing;
    if (info.suiteMachine) {
        // Evaluating Deuces Wild rewrites the deuces in the hand it is given, so it works on a
        // copy and the caller's cards stay as they were.
        Hand copy = hand;
        const HandCategory category = evaluateHand(*info.suiteMachine, copy);
        // rowOf would give -1 for category 0, so a losing hand is turned into this function's own
        // value for nothing.
        return category > 0 ? payTable(*info.suiteMachine).rowOf(category) : nothing;
    }
    Shape s;
    std::array<int, 4> suits{};
    int naturals = 0;
    for (CardNumber card : hand) {
        if (wildCard(family, card)) {
            ++s.wilds;
            // A wild card must not reach the counts below: a deuce would add to rank 2 and to its
            // printed suit and could spoil a flush or a straight.
            continue;
        }
        ++naturals;
        ++s.count[cardRank(card)];
        ++suits[cardSuit(card)];
    }
    // A valid hand has at most four wild cards, so naturals is at least 1. With 0, an empty suit
    // would match and count as a flush.
    s.flush = std::find(suits.begin(), suits.end(), naturals) != suits.end();
    for (int r = 1; r <= 13; ++r) {
        s.most = std::max(s.most, s.count[r]);
        s.ranksPresent += s.count[r] > 0 ? 1 : 0;
        s.pairs += s.count[r] >= 2 ? 1 : 0;
    }
    s.distinct = s.most <= 1;
    const auto& tests = familyTests()[static_cast<std::size_t>(family)];
    for (int line = 0; line < nothing; ++line)
        if (passes(family, tests[static_cast<std::size_t>(line)], s))
            return line;
    return nothing;
}

} // namespace velmora
