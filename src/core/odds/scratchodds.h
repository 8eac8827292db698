// The scratch card's exact odds: the chance of each card multiplier and the return per credit.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// Expected credits paid per credit staked.
double scratchReturn();

// The chance of each card multiplier (0 = the card pays nothing), lowest multiplier first.
struct ScratchMultiplierOdds {
    std::int32_t multiplier = 0;
    double chance = 0;
};
std::vector<ScratchMultiplierOdds> scratchMultiplierOdds();

} // namespace velmora
