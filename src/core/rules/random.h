// The suite's one pseudo-random generator and the clock that seeds it.
#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

// The generator's whole state; 0 when the program starts.
extern std::uint32_t seed;

// Milliseconds since midnight UTC. Tests replace the clock to fix a shuffle.
using ClockSource = std::function<std::uint32_t()>;
ClockSource setClockSource(ClockSource clock); // returns the previous one; empty = system clock
std::uint32_t utcMillisOfDay();

// seed := the current time of day in UTC milliseconds.
void seedFromClock();

// 0 .. range-1; advances seed. range must be positive.
std::int32_t randomBelow(std::int32_t range);

} // namespace velmora
