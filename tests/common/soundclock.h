// A clock for the sound engine that stands still until the test moves it.
#pragma once

#include "platform/sound/soundengine.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace velmora::test {

// While one exists, the engine reads "still playing" from it instead of the steady clock, so a
// sound lasts exactly as long as the test says, however slowly the machine runs.
class StillClock {
public:
    using Clock = SoundEngine::Clock;

    StillClock() {
        SoundEngine::instance().setClock([this] { return now(); });
    }
    ~StillClock() { SoundEngine::instance().setClock({}); }
    StillClock(const StillClock&) = delete;
    StillClock& operator=(const StillClock&) = delete;

    Clock::time_point now() const { return Clock::time_point(Clock::duration(ticks_.load())); }

    void advance(std::chrono::duration<double> by) {
        ticks_ += std::chrono::duration_cast<Clock::duration>(by).count();
        SoundEngine::instance().timeMoved();
    }

    // Runs `play`, a synchronous play of a sound `length` long, on this thread, while another
    // thread waits for the sound to start, moves the clock to 1 ms before its end, gives a
    // play that returns too soon the chance to do so, and then moves the clock past the end.
    // True when `play` returned only after that last move.
    template <typename Play>
    bool playWaitsForTheEnd(std::chrono::duration<double> length, Play play) {
        using namespace std::chrono_literals;
        SoundEngine& engine = SoundEngine::instance();
        const auto startsBefore = engine.startCount();
        std::atomic<bool> returned{false};
        std::atomic<bool> atTheEnd{false};
        std::thread mover([&] {
            while (engine.startCount() == startsBefore && !returned)
                std::this_thread::sleep_for(1ms);
            if (returned)
                return; // never started, or finished without the clock
            advance(length - 1ms);
            // Not a measurement: a correct play never returns here, however long this lasts.
            std::this_thread::sleep_for(20ms);
            if (returned)
                return;
            atTheEnd = true;
            advance(2ms);
        });
        play();
        const bool waited = atTheEnd;
        returned = true;
        mover.join();
        return waited;
    }

private:
    // Any start will do; the tests only ever count from where it stands.
    std::atomic<Clock::rep> ticks_{
        std::chrono::duration_cast<Clock::duration>(std::chrono::hours(1)).count()};
};

} // namespace velmora::test
