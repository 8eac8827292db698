// Cards as text: a rank (A K Q J T 9 .. 2) and a suit (c d h s), "Ah", "Tc"; a joker "Jo".
#pragma once

#include "core/rules/cards.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// "Ah", "Tc", "2s"; "Jo" for a joker (53, 54) or a wild-marked deuce's own name ("2c" for 53 in
// a deck of 52 cards); "??" for anything else. `deckSize` 52 reads 53..56 as marked deuces.
std::string cardText(CardNumber card, int deckSize = 54);

// A hand of five cards separated by spaces ("Ah Kh Qh Jh 2c"; any case; "Jo" a joker) from a
// deck of `deckSize` cards (52, 53 or 54: jokers are 53, then 54). On failure the hand is empty
// and `error` says why ("\"Xh\" is not a card", "Ah appears twice", "5 cards expected, got 4",
// "this machine has no joker").
struct HandParse {
    std::optional<Hand> hand;
    std::string error;
};
HandParse parseHand(std::string_view text, int deckSize);

// The hand's cards as text, separated by spaces; only the slots in `mask` when given.
std::string handText(const Hand& hand, int deckSize, int mask = 31);

} // namespace velmora
