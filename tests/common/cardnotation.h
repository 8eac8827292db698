// The rules tests' card notation: card(Q, H) is the queen of hearts as the core numbers it.
#pragma once

#include "core/rules/cards.h"

namespace velmora::test::cardnotation {

// In the core's order: clubs, diamonds, hearts, spades.
enum Suit { C, D, H, S };

inline constexpr int A = 1, J = 11, Q = 12, K = 13;

// The two jokers of Jokers Wild's deck.
inline constexpr CardNumber Joker = 53, Joker2 = 54;

// The card of `rank` (1 ace .. 13 king) and `suit`: 1..13 clubs, 14..26 diamonds and so on.
constexpr CardNumber card(int rank, Suit suit) {
    return suit * 13 + rank;
}

// Deuces Wild's marked deuce of a suit, 53..56.
constexpr CardNumber wildDeuce(Suit suit) {
    return 53 + suit;
}

} // namespace velmora::test::cardnotation
