// Cards as numbers, the deck, its shuffle, and the deal and draw of a five-card hand.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// 0 no card; 1..13 clubs, 14..26 diamonds, 27..39 hearts, 40..52 spades, each ace..king;
// 53, 54 jokers; 53..56 the wild-marked deuces of clubs, diamonds, hearts, spades.
using CardNumber = std::int32_t;

int cardRank(CardNumber n); // 1 (ace) .. 13 (king) for 1..52; 0 otherwise
int cardSuit(CardNumber n); // 0 clubs .. 3 spades for 1..52; -1 otherwise

// CardNumber -> rank, 0 for 0 and for every number above 52 (wild cards have no rank).
using RankTable = std::array<int, 57>;
RankTable rankTable();

// Positions 0..N holding card numbers; position 0 always holds 0.
class CardDeck {
public:
    explicit CardDeck(int n);       // positions 0..n in order
    int size() const { return n_; } // N
    CardNumber at(int position) const { return cards_.at(position); }
    CardNumber& operator[](int position) { return cards_.at(position); }
    void resetOrder();

private:
    int n_;
    std::vector<CardNumber> cards_;
};

// One exchange pass over positions 1..N: for each i, j = randomBelow(range) redrawn until
// above 0, then positions i and j swap. Does not reseed. A range below 2 (j could never
// exceed 0) or above N + 1 (j could name no position) leaves the deck and the seed alone.
void exchangePass(CardDeck& deck, int range);

// seedFromClock, then one exchange pass with range N (j in 1..N-1).
void shuffleDeck(CardDeck& deck);

using Hand = std::array<CardNumber, 5>;
using HeldFlags = std::array<bool, 5>;

void dealHand(const CardDeck& deck, Hand& hand);                         // slots take 1..5
void drawCards(const CardDeck& deck, Hand& hand, const HeldFlags& held); // slot k <- k+5

enum class Machine { JacksOrBetter, JokersWild, DeucesWild };

// "card7"; the jokers "card53"/"card54"; in Deuces Wild 53..56 are "card2cw".."card2sw".
std::string cardFaceName(Machine machine, CardNumber n);

} // namespace velmora
