// Casino BlackJack's exact analysis: every move's value from the cards left, the dealer's
// final-total chances and the house edge of a rule set.
//
// Values are the player's expected result per initial bet (a win +1, a loss -1, a blackjack
// +1.5 or +1.2, a doubled win +2), with best play after the move, computed by recursion over the
// cards left (composition-dependent: every later decision sees the exact cards of its hand).
// They are what the player decides on: with the peek rule and an ace or a ten up they are given
// that the dealer has no blackjack (the peek has told the player so); where early surrender is
// offered against an ace or a ten they come before the peek, when the choice is made; with no
// hole card they include the dealer's blackjack.
#pragma once

#include "core/rules/casinoblackjack.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace velmora {

// The dealer's final hand. `total[0]` is 17 .. `total[4]` 21; `under17` only when the cards
// run out with the dealer still drawing. With the peek rule and an ace or a ten up they are
// given no dealer blackjack (blackjack then 0); otherwise a blackjack is its own outcome.
struct DealerChances {
    std::array<double, 5> total{};
    double blackjack = 0;
    double bust = 0;
    double under17 = 0;
};

// `shoe`: the cards the dealer's next cards come from (the up card already out). `up` 1..10.
DealerChances dealerChances(const ShoeCounts& shoe, int up, const BlackjackRules& rules);

// Each move's value; empty where the rules or the hand do not allow the move.
struct MoveValues {
    std::optional<double> stand;
    std::optional<double> hit;
    std::optional<double> doubleDown;
    std::optional<double> split;
    std::optional<double> surrender;
};

enum class CasinoMove { Stand, Hit, DoubleDown, Split, Surrender };
const char* casinoMoveName(CasinoMove move); // "stand", "hit", "double", "split", "surrender"

// A move's value; empty where the move is not allowed.
std::optional<double> casinoMoveValue(const MoveValues& values, CasinoMove move);

// The allowed moves, best first (a tie to the move that risks less: surrender, stand, hit,
// double, split).
std::vector<std::pair<CasinoMove, double>> rankedMoves(const MoveValues& values);

// Where the hand stands in the round.
struct HandPlace {
    bool fromSplit = false;    // a hand made by splitting: no surrender, doubles by DAS
    int handsOnTable = 1;      // for the split limit
    bool firstDecision = true; // nothing done yet to this hand (two cards)
    bool beforePeek = false;   // BeforePeek under early surrender: values before the peek
};

// The values for a hand. `unseen`: every card not seen (the player's own cards and the up card
// already out). `hand`: the hand's values 1..10. All empty for an impossible question (a value
// outside 1..10, fewer than two cards, a count below zero).
MoveValues moveValues(const ShoeCounts& unseen, const BlackjackRules& rules, int up,
                      std::span<const int> hand, const HandPlace& place);

// The values of the first decision of a round, as `velmora-odds blackjack-hand` gives them:
// an unsplit hand, before the peek where early surrender is offered against an ace or a ten.
MoveValues firstDecisionValues(const ShoeCounts& unseen, const BlackjackRules& rules, int up,
                               std::span<const int> hand);

// The values of the playing hand's moves at a table, from the cards the player has not seen
// (the shoe left and a hole card face down): what a coach shows. Empty between rounds.
MoveValues tableMoveValues(const CasinoTable& table);

// ---- The basic-strategy chart --------------------------------------------------------------

// A chart's move, as the published charts write it: H hit, S stand, D double else hit, Ds
// double else stand, P split, Rh surrender else hit, Rs surrender else stand, Rp surrender
// else split. "Else" is what to do where the move is no longer allowed (a third card, a split
// hand without the rule).
enum class ChartMove {
    Hit,
    Stand,
    Double,
    DoubleStand,
    Split,
    SurrenderHit,
    SurrenderStand,
    SurrenderSplit
};
const char* chartMoveText(ChartMove move);

constexpr int ChartHardFirst = 5;           // hard 5 .. 21
constexpr int ChartSoftFirst = 13;          // soft 13 .. 21
using ChartRow = std::array<ChartMove, 10>; // against 2, 3, .. 9, 10, A

struct BasicStrategyChart {
    std::array<ChartRow, 17> hard{};  // [t - 5] for hard t
    std::array<ChartRow, 9> soft{};   // [t - 13] for soft t
    std::array<ChartRow, 10> pairs{}; // [0] 2-2 .. [8] T-T, [9] A-A
};

// Column of an up card (1..10) in a row: 2..10 -> 0..8, ace -> 9.
constexpr int chartColumn(int up) {
    return up == 1 ? 9 : up - 2;
}

// The chart for a rule set, from the fresh shoe: for each total (and pair) against each up
// card, the move whose value, averaged over the two-card hands of that total weighted by their
// chances from the shoe, is best. A total no two-card hand makes (hard 21, soft 21) is decided
// on its three-card hands; hard 20 is ten-ten played without splitting.
BasicStrategyChart basicStrategyChart(const BlackjackRules& rules);

// The chart's move for a hand (both rows and pairs), as a player reads it.
ChartMove chartMoveFor(const BasicStrategyChart& chart, std::span<const int> hand, int up);

// The chart's move as it can be made now, `values` saying which moves are allowed: "double,
// else hit" hits where DOUBLE is not allowed, a pair that may not be split is played by its
// total's row, and a move left that is not allowed (HIT on split aces) gives way to STAND.
CasinoMove chartPlay(const BasicStrategyChart& chart, std::span<const int> hand, int up,
                     const MoveValues& values);

// ---- The house edge ------------------------------------------------------------------------

enum class EdgeStrategy { Basic, Composition };

// The player's expected result per initial bet of a round from a fresh shoe (negative when the
// house wins): the basic-strategy chart played at every decision, or composition-dependent
// best play (each decision from the exact cards of its hand). Insurance is never taken.
double blackjackEdge(const BlackjackRules& rules, EdgeStrategy strategy);

} // namespace velmora
