// A video poker machine as the engine sees it: a family and its pay table, each line's pay at
// 1 to 5 coins. The casino presets and the suite's three machines are the machines the suite
// knows; a player's own tables are read from JSON files (paytablefile.h).
#pragma once

#include "core/rules/pokerfamilies.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

constexpr int MachineMaxCoins = 5;

// The most a line may pay at any coin count: more than any machine pays, small enough that the
// engine's exact sums cannot overflow. A table asking more is refused as absurd.
constexpr std::int64_t MaxLinePay = 1'000'000;

struct VideoPokerMachine {
    std::string id;   // "jacks-9-6", "suite-jacks", or the name a player saved a table under
    std::string name; // "Jacks or Better 9/6"
    PokerFamily family = PokerFamily::JacksOrBetter;
    // Credits paid per line (top first, the family's order) at 1..5 coins: pays[line][coins - 1].
    std::vector<std::array<std::int64_t, MachineMaxCoins>> pays;

    int lineCount() const { return static_cast<int>(pays.size()); }
    // Credits for a line from the top at 1..5 coins; 0 for the "nothing" line (lineCount())
    // and for anything out of range.
    std::int64_t pay(int line, int coins) const;
};

// The suite's three machines first (suite-jacks, suite-jokers, suite-deuces), then the casino
// presets in the order the Odds window lists them.
std::span<const VideoPokerMachine> builtInMachines();
// A built-in machine by id; nullptr for none.
const VideoPokerMachine* findBuiltInMachine(std::string_view id);
const VideoPokerMachine& suiteMachineTable(Machine machine);

// A preset's pays per coin (the royal is 4,000 at 5 coins in every family): perCoin[line] at
// 1..4 coins times the coins, and at 5 coins times 5 except the top line's 4,000.
VideoPokerMachine machineFromPerCoin(std::string id, std::string name, PokerFamily family,
                                     std::span<const std::int64_t> perCoin);

// Whether a machine is well formed: one pay row per line of its family, each pay 0..MaxLinePay.
// On failure `why` says what is wrong ("line \"flush\": pay -1 at 3 coins").
bool validMachine(const VideoPokerMachine& machine, std::string* why = nullptr);

} // namespace velmora
