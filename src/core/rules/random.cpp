// The suite's one pseudo-random generator: a 32-bit linear congruential sequence seeded by the
// clock.
#include "core/rules/random.h"

#include <chrono>
#include <utility>

namespace velmora {

// Keeps one global state that seedFromClock overwrites and randomBelow advances, so equal clock
// readings give equal draws.
std::uint32_t seed = 0;

namespace {
ClockSource& clockSource() {
    static ClockSource source;
    return source;
}
} // namespace

ClockSource setClockSource(ClockSource clock) {
    return std::exchange(clockSource(), std::move(clock));
}

std::uint32_t utcMillisOfDay() {
    // An empty source, as at the start, falls through to the system clock.
    if (clockSource())
        return clockSource()();
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count() % (24LL * 60 * 60 * 1000));
}

void seedFromClock() {
    seed = utcMillisOfDay();
}

std::int32_t randomBelow(std::int32_t range) {
    seed = seed * 134775813u + 1u; // wraps modulo 2^32
    // The high word scales the state into the range: 0x80000000 with range 6 gives 3. A range of 0
    // or less gives 0 but still advances the seed.
    const std::uint64_t product =
        static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(range > 0 ? range : 0);
    return static_cast<std::int32_t>(product >> 32);
}

} // namespace velmora
