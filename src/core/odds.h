// The odds engine: exact expected returns of every game, computed from the suite's own rules
// and tables, and the values of each choice a player can make in video poker and BlackJack.
#pragma once

#include "core/rules/cards.h"
#include "core/rules/poker.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// ---- Video poker ---------------------------------------------------------------------------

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

// ---- Keno, Slots, Scratch Card -------------------------------------------------------------

// Expected credits paid per credit staked: Keno with `picks` 1..10 spots; Slots; Scratch Card.
double kenoReturn(int picks);
double slotsReturn();
double scratchReturn();

// The chance of `hits` 0..picks of the 20 balls among `picks` 1..10 spots; 0 outside.
double kenoHitChance(int picks, int hits);

// One way the slot machine's line can pay, its chance per spin and its pay per credit bet.
struct SlotLineOdds {
    std::string line; // "3 x dollar", "2 x cherry", "1 x cherry"
    double chance = 0;
    std::int32_t pays = 0;
};
std::vector<SlotLineOdds> slotsLineOdds(); // best paying first

// The chance of each card multiplier (0 = the card pays nothing), lowest multiplier first.
struct ScratchMultiplierOdds {
    std::int32_t multiplier = 0;
    double chance = 0;
};
std::vector<ScratchMultiplierOdds> scratchMultiplierOdds();

// ---- BlackJack -----------------------------------------------------------------------------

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

} // namespace velmora
