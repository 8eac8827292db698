// A clock for seeded runs of many rounds: each read moves it on by a seeded, uneven number of
// milliseconds, so every reseed starts the generator somewhere new; the previous clock comes
// back with the object's end.
#pragma once

#include "core/rules/random.h"

#include <random>

namespace velmora::test {

struct WalkingClock {
    explicit WalkingClock(unsigned seedValue) : random(seedValue) {
        previous = setClockSource([this] {
            now = (now + 1 + random() % 997) % (24u * 60 * 60 * 1000);
            return now;
        });
    }
    ~WalkingClock() { setClockSource(previous); }
    WalkingClock(const WalkingClock&) = delete;
    WalkingClock& operator=(const WalkingClock&) = delete;

    std::mt19937 random;
    std::uint32_t now = 0;
    ClockSource previous;
};

} // namespace velmora::test
