// The slot machine's exact odds: the chance of each paying line and the return per credit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Expected credits paid per credit staked.
double slotsReturn();

// One way the slot machine's line can pay, its chance per spin and its pay per credit bet.
struct SlotLineOdds {
    std::string line; // "3 x dollar", "2 x cherry", "1 x cherry"
    double chance = 0;
    std::int32_t pays = 0;
};
std::vector<SlotLineOdds> slotsLineOdds(); // best paying first

} // namespace velmora
