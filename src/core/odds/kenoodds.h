// Keno's exact odds: the chance of each number of hits and the return for each count of spots.
#pragma once

namespace velmora {

// Expected credits paid per credit staked with `picks` 1..10 spots.
double kenoReturn(int picks);

// The chance of `hits` 0..picks of the 20 balls among `picks` 1..10 spots; 0 outside.
double kenoHitChance(int picks, int hits);

} // namespace velmora
