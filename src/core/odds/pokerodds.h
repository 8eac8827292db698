// Video poker's exact odds: the value of each of the 32 holds of a dealt hand, the outcomes
// behind them, and a whole machine's return under best play.
#pragma once

#include "core/rules/cards.h"
#include "core/rules/poker.h"

#include <array>
#include <cstdint>
#include <functional>

namespace velmora {

// Expected credits paid by DRAW for each of the 32 hold masks (bit k set = slot k, 0..4,
// held), at `bet` 1..5, over every equally likely draw from the cards not in the hand (47
// cards, or 49 in Jokers Wild). The hand is as the table holds it after DEAL: in Deuces Wild
// its deuces may already be marked 53..56. A bet outside 1..5 or a hand that is not five
// different cards of the machine's deck gives all zeros.
std::array<double, 32> holdValues(Machine machine, const Hand& hand, int bet);

// holdValues reads tables of the machine's whole deck, built on its first use (a few tenths of
// a second). prepareHoldTables builds them now (on any thread, once); holdTablesReady says
// whether they are built, without waiting.
void prepareHoldTables(Machine machine);
bool holdTablesReady(Machine machine);

// The same sums as exact counts: for each hold mask, how many of the equally likely draws end
// in each pay table category (index 0 = no paying hand .. 10), and how many draws there are.
struct HoldOutcomes {
    std::array<std::array<std::int64_t, 11>, 32> counts{};
    std::array<std::int64_t, 32> draws{};
};
HoldOutcomes holdOutcomes(Machine machine, const Hand& hand);

// The best of 32 hold values: the highest; a tie goes to the hold that keeps fewer cards,
// then to the one whose held slots come first from the left.
int bestHold(const std::array<double, 32>& values);

// Expected credits paid per credit staked when every dealt hand is held in its best way
// (the highest holdValues), at `bet` 1..5, over all dealt hands.
double optimalReturn(Machine machine, int bet);

// A whole machine at one bet under best play: the return, and the chance of each pay table
// category (index 0 = no paying hand .. 10) being the final hand. `progress(done, total)` is
// called now and then from the calling thread; returning false stops the work, and the result
// then has `complete` false.
struct PokerAnalysis {
    double returnRate = 0;
    std::array<double, 11> finalChance{};
    bool complete = false;
};
using ProgressCallback = std::function<bool(int done, int total)>;
PokerAnalysis analyseMachine(Machine machine, int bet, const ProgressCallback& progress = {});

} // namespace velmora
