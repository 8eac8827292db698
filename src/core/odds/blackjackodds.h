// BlackJack's exact odds as a reusable solver: choice values with a memo a coach can keep.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace velmora {

// BlackJack: the expected net result per credit of the bet (a win +1, a push 0, a loss -1,
// a blackjack paid 3 to 1 +3, a doubled win +2, a doubled loss -2) of each choice, with best
// play after it, given the cards not yet seen: unseen[v] for v = 1 (aces) .. 10 (ten-valued
// cards), unseen[0] unused. `player` holds the player's card values as the hand stores them
// (an ace 11), `dealerUp` the dealer's one card value. `hit` is NaN when HIT is not usable
// (eleven cards), `doubleDown` NaN when DOUBLE is not offered (not the first decision, or
// mayDouble says no).
struct BlackjackChoices {
    double stand;
    double hit;
    double doubleDown;
};
BlackjackChoices blackjackChoices(const std::array<int, 11>& unseen, std::span<const int> player,
                                  int dealerUp, bool firstDecision);

// Expected net result per credit of one round dealt from a full 52-card deck, best play at
// every decision.
double blackjackReturn();

// Cards by value: [1] aces, [2]..[9], [10] the ten-valued cards; [0] unused.
using BlackjackCounts = std::array<int, 11>;

// The 52-card deck as counts: four of each value, sixteen tens.
BlackjackCounts fullBlackjackCounts();

enum class BlackjackMove { Stand, Hit, DoubleDown };

// The choice worth most; a tie goes to the one that risks less (STAND, then HIT, then DOUBLE).
// A NaN choice is never picked.
BlackjackMove bestMove(const BlackjackChoices& choices);
double bestValue(const BlackjackChoices& choices);

// The dealer's outcome bins: [0] a dealer blackjack, [2]..[21] the dealer's final score (below
// 17 only when the cards ran out or the hand is full), [22] a bust; [1] is never used.
using DealerOutcome = std::array<double, 23>;

// Every choice value for one dealer up card and one deck. `deck` is where the player's cards
// came from and every later card will come from: the unseen cards together with the player's
// own cards, without the dealer's up card. The memo is keyed by the player's cards as a
// multiset (order never changes a hand's score or the cards left), so it serves every hand
// dealt from the same deck against the same up card: keep one solver per up card and ask it
// again and again.
//
// Cards running out: HIT and DOUBLE with no card left are not usable (NaN); a dealer who must
// draw from an empty deck stops where it is, as the table's own dealer does when no card comes.
// One solver belongs to one thread at a time; solvers on different threads are independent.
class BlackjackSolver {
public:
    // `dealerUp` is the up card's value, an ace as 11 (1 is taken too). Negative counts or an
    // up card outside 1..11 make a solver that answers NaN for everything.
    BlackjackSolver(const BlackjackCounts& deck, int dealerUp);

    bool valid() const { return valid_; }

    // The values of blackjackChoices for `player` (values as the hand stores them, ace 11).
    // All NaN when the hand has fewer than two or more than eleven cards, an unknown value,
    // or more cards of a value than the deck holds. A bust hand stands at -1 with nothing else
    // usable. DOUBLE needs `firstDecision`, exactly two cards and mayDouble's totals.
    BlackjackChoices choices(std::span<const int> player, bool firstDecision);

    // The dealer's outcome once the player's turn ends with `player` (same checks as
    // choices); against a bust hand the dealer keeps the up card alone.
    DealerOutcome dealerOutcome(std::span<const int> player);

    std::size_t memoSize() const { return memo_.size(); }

private:
    struct Entry {
        double stand = 0;
        double hit = 0;
        bool hasStand = false;
        bool hasHit = false;
    };

    bool takeHand(std::span<const int> player);
    std::uint64_t key() const;
    std::int64_t cardsLeft() const { return deckTotal_ - handCount_; }
    int score() const;
    bool isBlackjack() const { return handCount_ == 2 && handSum_ == 21; }
    void addCard(int value);
    void removeCard(int value);
    void dealerPass(DealerOutcome& bins);
    double standValue();
    double hitValue();
    double bestValueNow();
    double doubleValue();

    BlackjackCounts deck_{};
    std::int64_t deckTotal_ = 0;
    int up_ = 0; // 1 (ace) .. 10
    bool valid_ = false;
    std::unordered_map<std::uint64_t, Entry> memo_;
    std::vector<double> reach_; // the dealer pass's scratch, one slot per dealer hand

    // The player's hand being looked at: counts by value, cards, total with aces as 11.
    BlackjackCounts hand_{};
    int handCount_ = 0;
    int handSum_ = 0;
};

// Expected net result per credit of one round dealt from `deck` (player, player, dealer up,
// then best play). NaN when the deck holds fewer than three cards or a negative count.
double blackjackReturnFrom(const BlackjackCounts& deck);

} // namespace velmora
