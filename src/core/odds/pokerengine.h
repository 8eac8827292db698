// The exact analysis of any video poker machine: every hold's value and final lines for a hand,
// and a whole machine's return, variance and final-line counts under best play.
//
// Each family's tables (for every set of up to four cards of its deck, how many five-card hands
// containing it end on each line) are built once, on first use, and shared by every pay table
// of that family; a pay table only weighs the counts.
#pragma once

#include "core/odds/pokermachines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

// Builds a family's tables now (any thread, once; a few tenths of a second); ready says whether
// they are built, without waiting.
void preparePokerFamily(PokerFamily family);
bool pokerFamilyReady(PokerFamily family);

// One hold of a dealt hand: the mask of held slots (bit k = slot k, 0..4), the expected pay per
// credit staked at the coin count, the variance of that pay per credit, and how many of its
// `draws` equally likely draws end on each line (top first, the last entry "nothing").
struct HoldResult {
    int mask = 0;
    double value = 0;
    double variance = 0;
    std::int64_t draws = 0;
    std::vector<std::int64_t> counts; // lineCount() + 1 entries
};

// All 32 holds of a hand, best first: the highest value; equal values go to the lower variance,
// then to fewer cards, then to the hold whose held slots come first from the left. Empty when
// the coins are outside 1..5 or the hand is not five different cards of the machine's deck.
std::vector<HoldResult> rankHolds(const VideoPokerMachine& machine, const Hand& hand, int coins);

// The best hold's mask by the same order, from the 32 values and variances (indexed by mask).
int bestHoldOf(const std::array<double, 32>& values, const std::array<double, 32>& variances);

// A whole machine at one coin count, every deal held its best way (ties as in rankHolds).
// Each deal is weighted so that every hold's draws add up to the same number, making the final
// counts whole numbers out of `total` (19,933,230,517,200 for a 52-card deck).
struct MachineAnalysis {
    int coins = 0;
    double returnRate = 0; // expected pay per credit staked
    double variance = 0;   // of the pay per credit staked
    std::int64_t total = 0;
    std::vector<std::int64_t> counts; // per line, top first, the last "nothing"
    bool complete = false;            // false when stopped by the progress callback
    double chance(int line) const {
        return total > 0 ? static_cast<double>(counts.at(line)) / static_cast<double>(total) : 0;
    }
};

// `progress(done, total)` is called now and then on the calling thread; returning false stops
// the work and leaves `complete` false. Coins outside 1..5 or a machine that is not valid give
// an incomplete result.
MachineAnalysis analysePokerMachine(const VideoPokerMachine& machine, int coins,
                                    const std::function<bool(int, int)>& progress = {});

// Every deal of the machine's deck up to suit relabelling, solved: its cards (ascending card
// numbers; slot k of a mask is cards[k]), how many deals it stands for, each hold's credits
// paid over its draws scaled to `commonDraws` draws (so values compare exactly), and the best
// hold as analysePokerMachine takes it. The weights add up to C(deck, 5); `visit` is called on
// the calling thread. Returns false when stopped by `progress` or for bad coins or a bad table.
struct DealHolds {
    Hand cards{};
    int weight = 0;
    std::array<std::int64_t, 32> paid{};
    int best = 0;
};
bool forEachDeal(const VideoPokerMachine& machine, int coins,
                 const std::function<void(const DealHolds&)>& visit,
                 const std::function<bool(int, int)>& progress = {});
// How many draws every hold of a family's deck is weighed to (the common multiple of the draw
// counts of 0 to 5 held cards): 7,669,695 for 52 cards.
std::int64_t commonDraws(PokerFamily family);

// analysePokerMachine and forEachDeal in one: the deals visited while the figures are summed.
MachineAnalysis analyseDeals(const VideoPokerMachine& machine, int coins,
                             const std::function<bool(int, int)>& progress,
                             const std::function<void(const DealHolds&)>& visit);

} // namespace velmora
