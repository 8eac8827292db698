// The three machines' evaluation routines over suit and rank counts, and their pay tables.
#include "core/rules/poker.h"

#include "core/text/text.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int HandSize = 5;

bool isWild(CardNumber n) {
    return n > 52;
}

// The working values every routine starts from.
struct HandCounts {
    int naturals = HandSize;           // n: cards that are not wild
    std::array<int, 4> suitCount{};    // wild cards count in no suit
    std::array<int, 14> rankCount{};   // index 1..13; wild cards (rank 0) count in none
    std::array<int, HandSize> ranks{}; // each card's rank, 0 for a wild card
    int maxCount = 0;
};

// With wildCards false, as for Jacks or Better, naturals stays 5. The tests below compare against
// naturals and not against a fixed 5, so the same helpers serve machines with and without wild
// cards.
HandCounts countHand(const Hand& hand, bool wildCards) {
    HandCounts c;
    for (int slot = 0; slot < HandSize; ++slot) {
        const CardNumber card = hand[slot];
        if (wildCards && isWild(card))
            --c.naturals;
        const int rank = cardRank(card);
        const int suit = cardSuit(card);
        c.ranks[slot] = rank;
        if (rank > 0)
            ++c.rankCount[rank];
        if (suit >= 0)
            ++c.suitCount[suit];
    }
    c.maxCount = *std::max_element(c.rankCount.begin() + 1, c.rankCount.end());
    return c;
}

// Needs five natural cards of one suit, so a single wild card makes it fail. That separates the
// top royal flush from the one completed by wild cards.
bool naturalFlush(const HandCounts& c) {
    return std::find(c.suitCount.begin(), c.suitCount.end(), HandSize) != c.suitCount.end();
}

// A wild card takes whatever suit is needed, so it is enough that one suit holds all the naturals:
// three cards of one suit and two jokers pass with naturals at 3.
bool flushOfNaturals(const HandCounts& c) {
    return std::find(c.suitCount.begin(), c.suitCount.end(), c.naturals) != c.suitCount.end();
}

// Wild cards (0) and aces (1) lie below the rejected range, 10 to king above it. Repeated ranks
// are not checked; the callers pair this with a flush test, and different cards of one suit cannot
// share a rank.
bool royalRanks(const HandCounts& c) {
    return std::none_of(c.ranks.begin(), c.ranks.end(),
                        [](int rank) { return rank >= 2 && rank <= 9; });
}

// Has to accompany spanTest for a plain straight: 5 5 6 7 8 spans only 3 and would pass on the
// span alone.
bool noRankTwice(const HandCounts& c) {
    return c.maxCount <= 1;
}

// Sorted, the wild cards (rank 0) come first and the lowest natural rank stands at place
// 5 - n; the naturals fit one straight when they span at most 4. Aces try low, then high.
bool spanTest(const HandCounts& c) {
    if (c.naturals == 0)
        return true;
    const int lowest = HandSize - c.naturals;
    std::array<int, HandSize> ranks = c.ranks;
    std::sort(ranks.begin(), ranks.end());
    if (ranks[HandSize - 1] - ranks[lowest] <= 4)
        return true;
    // 10 J Q K A sorts as 1 10 11 12 13 and spans 12; with the ace as 14 it spans 4 and passes.
    // The second sort is needed because the ace moves from the front of the naturals to the end.
    for (int& rank : ranks)
        if (rank == 1)
            rank = 14;
    std::sort(ranks.begin(), ranks.end());
    return ranks[HandSize - 1] - ranks[lowest] <= 4;
}

// a and b are the sizes of the ranks held at least twice, and wild cards must supply exactly the
// rest. Two pairs and a joker give 1 + 2 + 2 = 5. Three of a rank, a joker and an odd card give 1
// + 3 + 0 = 4 and fail, but the evaluators have already taken that hand as four of a kind.
bool fullHouseTest(const HandCounts& c) {
    int a = 0;
    int b = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        if (c.rankCount[rank] < 2)
            continue;
        if (a == 0)
            a = c.rankCount[rank];
        else
            b = c.rankCount[rank];
    }
    return (HandSize - c.naturals) + a + b == HandSize;
}

// Two wild cards make three with whatever natural card is there, so fewer than 4 naturals is
// enough; a single wild card needs a natural pair.
bool threeOfAKindTest(const HandCounts& c) {
    return c.maxCount >= 3 || c.naturals < 4 || (c.naturals < 5 && c.maxCount >= 2);
}

int pairCount(const HandCounts& c) {
    return static_cast<int>(
        std::count_if(c.rankCount.begin() + 1, c.rankCount.end(), [](int k) { return k >= 2; }));
}

// The rows run from the top category down to 1 without a gap, here and in the two tables below,
// because rowOf computes the row from the category and does not search for it.
constexpr PayRow jacksRows[] = {
    {9, VELMORA_TEXT("Names", "Royal flush"), {750, 1500, 2250, 3000, 4000}},
    {8, VELMORA_TEXT("Names", "Straight flush"), {200, 400, 600, 800, 1000}},
    {7, VELMORA_TEXT("Names", "4 of a kind"), {100, 200, 300, 400, 500}},
    {6, VELMORA_TEXT("Names", "fullhouse"), {50, 100, 150, 200, 250}},
    {5, VELMORA_TEXT("Names", "Flush"), {17, 34, 51, 68, 85}},
    {4, VELMORA_TEXT("Names", "Straight"), {7, 14, 21, 28, 35}},
    {3, VELMORA_TEXT("Names", "3 of a kind"), {5, 10, 15, 20, 25}},
    {2, VELMORA_TEXT("Names", "2 pair"), {3, 6, 9, 12, 15}},
    {1, VELMORA_TEXT("Names", "Jacks or better"), {2, 4, 6, 8, 10}},
};

constexpr PayRow jokersRows[] = {
    {10, VELMORA_TEXT("Names", "Royal flush"), {750, 1500, 2250, 3000, 4000}},
    {9, VELMORA_TEXT("Names", "Royal flush (J)"), {200, 400, 600, 800, 1000}},
    {8, VELMORA_TEXT("Names", "5 of a kind"), {100, 200, 300, 400, 500}},
    {7, VELMORA_TEXT("Names", "Straight flush"), {50, 100, 150, 200, 250}},
    {6, VELMORA_TEXT("Names", "4 of a kind"), {17, 34, 51, 68, 85}},
    {5, VELMORA_TEXT("Names", "Fullhouse"), {7, 14, 21, 28, 35}},
    {4, VELMORA_TEXT("Names", "Flush"), {5, 10, 15, 20, 25}},
    {3, VELMORA_TEXT("Names", "Straight"), {3, 6, 9, 12, 15}},
    {2, VELMORA_TEXT("Names", "3 of a kind"), {2, 4, 6, 8, 10}},
    {1, VELMORA_TEXT("Names", "2 pair"), {1, 2, 3, 4, 5}},
};

constexpr PayRow deucesRows[] = {
    {10, VELMORA_TEXT("Names", "Royal flush"), {250, 500, 750, 1000, 1500}},
    {9, VELMORA_TEXT("Names", "4 Deuces"), {200, 400, 600, 800, 1000}},
    {8, VELMORA_TEXT("Names", "Royal flush (D)"), {25, 50, 75, 100, 125}},
    {7, VELMORA_TEXT("Names", "5 of a kind"), {16, 32, 48, 64, 80}},
    {6, VELMORA_TEXT("Names", "Straight Flush"), {13, 26, 39, 52, 65}},
    {5, VELMORA_TEXT("Names", "4 of a kind"), {5, 10, 15, 20, 25}},
    {4, VELMORA_TEXT("Names", "Fullhouse"), {4, 8, 12, 16, 20}},
    {3, VELMORA_TEXT("Names", "Flush"), {3, 6, 9, 12, 15}},
    {2, VELMORA_TEXT("Names", "Straight"), {2, 4, 6, 8, 10}},
    {1, VELMORA_TEXT("Names", "3 of a kind"), {1, 2, 3, 4, 5}},
};

const PayTable jacksTable{9, jacksRows};
const PayTable jokersTable{10, jokersRows};
const PayTable deucesTable{10, deucesRows};

} // namespace

// The suit selects the mark: 15 is the deuce of suit 1 and becomes 53 + 1 = 54. A marked card has
// rank 0, so marking the same hand again changes nothing.
void markDeuces(Hand& hand) {
    for (CardNumber& card : hand)
        if (cardRank(card) == 2)
            card = 53 + cardSuit(card);
}

HandCategory evaluateJacksOrBetter(const Hand& hand) {
    const HandCounts c = countHand(hand, false);
    if (naturalFlush(c) && royalRanks(c))
        return 9;
    if (flushOfNaturals(c) && spanTest(c))
        return 8;
    if (c.maxCount == c.naturals - 1)
        return 7;
    if (fullHouseTest(c))
        return 6;
    if (flushOfNaturals(c))
        return 5;
    if (noRankTwice(c) && spanTest(c))
        return 4;
    if (threeOfAKindTest(c))
        return 3;
    if (pairCount(c) >= 2)
        return 2;
    // Three of a rank has already returned 3 above, so == 2 and >= 2 ask the same thing here.
    if (c.rankCount[1] == 2 || c.rankCount[11] >= 2 || c.rankCount[12] >= 2 || c.rankCount[13] >= 2)
        return 1;
    return 0;
}

HandCategory evaluateJokersWild(const Hand& hand) {
    const HandCounts c = countHand(hand, true);
    if (naturalFlush(c) && royalRanks(c))
        return 10;
    if (flushOfNaturals(c) && royalRanks(c))
        return 9;
    // The largest group holds all the natural cards and the jokers join it: three sevens and two
    // jokers give 3 == 3.
    if (c.maxCount == c.naturals)
        return 8;
    if (flushOfNaturals(c) && spanTest(c))
        return 7;
    // One natural card stands outside the group: a pair, an odd card and two jokers give 2 == 3 -
    // 1.
    if (c.maxCount == c.naturals - 1)
        return 6;
    if (fullHouseTest(c))
        return 5;
    if (flushOfNaturals(c))
        return 4;
    if (noRankTwice(c) && spanTest(c))
        return 3;
    if (threeOfAKindTest(c))
        return 2;
    // Only hands without a joker get this far with two pairs; with one they have passed
    // fullHouseTest.
    if (pairCount(c) >= 2)
        return 1;
    return 0;
}

HandCategory evaluateDeucesWild(Hand& hand) {
    markDeuces(hand);
    const HandCounts c = countHand(hand, true);
    if (naturalFlush(c) && royalRanks(c))
        return 10;
    // One natural card means four deuces. This must precede the next two tests: a single natural
    // card satisfies maxCount == naturals, and a lone king would also pass as a wild royal flush.
    if (c.naturals == 1)
        return 9;
    if (flushOfNaturals(c) && royalRanks(c))
        return 8;
    if (c.maxCount == c.naturals)
        return 7;
    if (flushOfNaturals(c) && spanTest(c))
        return 6;
    if (c.maxCount == c.naturals - 1)
        return 5;
    if (fullHouseTest(c))
        return 4;
    if (flushOfNaturals(c))
        return 3;
    if (noRankTwice(c) && spanTest(c))
        return 2;
    if (threeOfAKindTest(c))
        return 1;
    return 0;
}

HandCategory evaluateHand(Machine machine, Hand& hand) {
    switch (machine) {
    case Machine::JacksOrBetter:
        return evaluateJacksOrBetter(hand);
    case Machine::JokersWild:
        return evaluateJokersWild(hand);
    case Machine::DeucesWild:
        return evaluateDeucesWild(hand);
    }
    return 0;
}

int deckSize(Machine machine) {
    return machine == Machine::JokersWild ? 54 : 52;
}

// In Jacks or Better, category 5 gives row 9 - 5 = 4, the Flush line. The -1 is outside the range
// that name and cell accept, so they answer it with an empty name and 0.
int PayTable::rowOf(HandCategory category) const {
    return category >= 1 && category <= topCategory ? topCategory - category : -1;
}

// A flush in Jacks or Better at a bet of 3 reads row 4, pays[2], which is 51.
std::int32_t PayTable::pay(HandCategory category, int bet) const {
    return cell(rowOf(category), bet);
}

const char* PayTable::name(int row) const {
    return row >= 0 && row < rowCount() ? rows[row].name : "";
}

std::int32_t PayTable::cell(int row, int bet) const {
    if (row < 0 || row >= rowCount() || bet < 1 || bet > PokerMaxBet)
        return 0;
    return rows[row].pays[bet - 1];
}

const PayTable& payTable(Machine machine) {
    switch (machine) {
    case Machine::JacksOrBetter:
        return jacksTable;
    case Machine::JokersWild:
        return jokersTable;
    case Machine::DeucesWild:
        break;
    }
    return deucesTable;
}

} // namespace velmora
