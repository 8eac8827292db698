// The slot machine's rules: symbols, reel and pay tables, and a spin told step by step.
#pragma once

#include "core/records/ledger.h"
#include "core/rules/soundcue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

enum class SlotSymbol : int {
    None = 0,
    Cherry = 1,
    Face = 2,
    Star = 3,
    Ant = 4,
    Chick = 5,
    Dollar = 6
};

constexpr int ReelCount = 3;
constexpr int ReelRows = 3; // 0 top, 1 middle (the pay line), 2 bottom
constexpr int ReelTickMs = 100;
constexpr std::int32_t MinSlotBet = 1;
constexpr std::int32_t MaxSlotBet = 5;
constexpr std::int32_t TwoCherriesPay = 3; // times the bet
constexpr std::int32_t OneCherryPay = 1;   // times the bet

// Every reel position is one of these 36 entries, each equally likely.
constexpr std::array<SlotSymbol, 36> reelSymbols = [] {
    std::array<SlotSymbol, 36> table{};
    const std::array<std::pair<SlotSymbol, int>, 6> counts = {{{SlotSymbol::Cherry, 6},
                                                               {SlotSymbol::Face, 11},
                                                               {SlotSymbol::Star, 8},
                                                               {SlotSymbol::Ant, 6},
                                                               {SlotSymbol::Chick, 4},
                                                               {SlotSymbol::Dollar, 1}}};
    std::size_t entry = 0;
    for (const auto& [symbol, count] : counts) {
        for (int i = 0; i < count; ++i) {
            table[entry++] = symbol;
        }
    }
    return table;
}();

// Three of a kind pays this many times the bet, indexed by SlotSymbol.
constexpr std::array<std::int32_t, 7> SlotPayTable = {0, 5, 20, 50, 100, 500, 1000};

// The picture name of a symbol: "cherry", "face", "star", "ant", "chick", "dollar"; "" for None.
const char* slotSymbolName(SlotSymbol symbol);

// What a line of three middle-row symbols pays at a bet.
std::int32_t linePay(const std::array<SlotSymbol, ReelCount>& line, std::int32_t bet);

using ReelColumn = std::array<SlotSymbol, ReelRows>; // top, middle, bottom

struct SlotState {
    std::int32_t currentBet = 1;
    bool spinning = false;
    std::array<int, ReelCount> reelTicks{};
    std::array<int, ReelCount> reelStops{};
    std::array<SlotSymbol, ReelCount> lineSymbols = {SlotSymbol::Ant, SlotSymbol::Ant,
                                                     SlotSymbol::Ant};
    std::int32_t lastWin = 0;
    // What each reel shows, as the window draws it; a fresh machine shows dollars, ants, faces.
    std::array<ReelColumn, ReelCount> reels = {
        ReelColumn{SlotSymbol::Dollar, SlotSymbol::Ant, SlotSymbol::Face},
        ReelColumn{SlotSymbol::Dollar, SlotSymbol::Ant, SlotSymbol::Face},
        ReelColumn{SlotSymbol::Dollar, SlotSymbol::Ant, SlotSymbol::Face}};
};

// A BET label: false (nothing changes) while spinning or for a bet outside 1..5.
bool chooseBet(SlotState& state, std::int32_t bet);

struct SpinStart {
    bool started = false;
    std::string refusal; // shown to the player when the bet is above the credits
    int stopCount = 0;   // d: the reels change d, d + 5 and d + 13 times
};

// SPIN: checks the bet, counts the round, takes the stake, reseeds from the clock, draws the
// stop count and reseeds again. A spin already running is left alone (nothing happens).
SpinStart startSpin(SlotState& state, PlayerLedger& ledger);

// The stop count from a draw of randomBelow(15): below 8 means 10.
int stopCountFromDraw(int draw);

struct SpinSettlement {
    std::int32_t won = 0;
    SoundCue cue = CueNone;
};

struct ReelTick {
    int reel = 0;         // 0..2
    bool changed = false; // new symbols drawn (shown in `column`); the reel's timer runs on
    bool stopped = false; // the reel stopped on this tick; its timer stays off
    bool settled = false; // the last reel stopped and the spin was paid (`settlement`)
    ReelColumn column{};
    SpinSettlement settlement;
};

// One timer tick of a reel (0..2). A tick while no spin runs does nothing.
ReelTick tickReel(SlotState& state, PlayerLedger& ledger, int reel);

// Pays the line: lastWin, credits, and the cue to play; the spin ends.
SpinSettlement settleSpin(SlotState& state, PlayerLedger& ledger);

// Runs the rest of a spin at once, each reel's remaining ticks in the order the three
// 100 ms timers would deliver them (the reel with the fewest ticks next, reel 1 first on a
// tie), so the draws are the ones the running spin would have made. Returns the ticks in
// order; the last one is settled. Empty when no spin runs.
std::vector<ReelTick> completeSpin(SlotState& state, PlayerLedger& ledger);

} // namespace velmora
