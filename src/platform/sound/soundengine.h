// SoundEngine: the process-wide audio output with its one "sound playing now" slot.
#pragma once

#include "platform/sound/wavefile.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace velmora {

// Whether a sound still plays is decided here, from the sound's length and this engine's own
// steady clock, never from the device: a cue behaves the same on any card, any latency and
// SDL's dummy driver. The device only streams whatever the slot holds.
class SoundEngine {
public:
    using Clock = std::chrono::steady_clock;

    static SoundEngine& instance();

    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;
    ~SoundEngine();

    // Opens the audio output on first call (not at start-up: it costs time). False when there
    // is no usable output: SDL audio cannot start or no device opens. A failure is kept until
    // shutdown(), so a machine without sound pays for the attempt once.
    bool deviceAvailable();

    // Puts `sound` in the slot. With noStop a sound still playing is kept and false returned;
    // otherwise it is cut off. With sync the call returns when the sound has ended. A looping
    // sound repeats until stopAll() and is never waited for.
    bool play(std::shared_ptr<const WaveSound> sound, bool sync, bool loop, bool noStop);

    // Empties the slot. Does not open the device.
    void stopAll();

    // The sound in the slot while it still plays, else null.
    std::shared_ptr<const WaveSound> playingNow() const;
    bool isPlaying() const { return playingNow() != nullptr; }

    // Sounds started since the process began; a dropped or refused play leaves it unchanged.
    std::uint64_t startCount() const;

    // Closes the device and SDL audio. The next play opens them again, under whatever
    // SDL_AUDIODRIVER says then. Runs by itself at exit.
    void shutdown();

    // The clock that "still playing" is read from; empty means the steady clock, which is all
    // the program ever uses. A test hands in a clock it moves by hand, so what it checks does
    // not depend on how fast the machine runs, and calls timeMoved() after each move: a
    // synchronous play waiting for its sound's end then reads the clock again.
    void setClock(std::function<Clock::time_point()> now);
    void timeMoved();

private:
    SoundEngine() = default;

    enum class DeviceState { Closed, Open, Failed };

    bool playingLocked(Clock::time_point now) const;
    Clock::time_point nowLocked() const;
    static void feed(void* self, std::uint8_t* stream, int length);

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    DeviceState state_ = DeviceState::Closed;
    std::uint32_t device_ = 0;
    bool sdlAudioStarted_ = false;

    // Moves a sound still streaming to the fade-out voice, so cutting it never clicks.
    void fadeOutCurrentLocked();

    // The slot. The callback thread reads it under mutex_.
    std::shared_ptr<const WaveSound> current_;
    std::size_t position_ = 0;
    bool loop_ = false;
    // The sound just cut off, streamed a few more milliseconds while its volume falls to zero.
    std::shared_ptr<const WaveSound> fading_;
    std::size_t fadePosition_ = 0;
    bool fadeLoop_ = false;
    std::size_t fadeLeft_ = 0;
    Clock::time_point endsAt_{};
    std::function<Clock::time_point()> clock_;
    std::uint64_t generation_ = 0;
    std::uint64_t started_ = 0;
};

// Copies the next samples of `sound` from `position` into `out`, wrapping when `loop` is set
// and filling with silence past the end. Returns the position to continue from.
std::size_t streamSamples(const WaveSound* sound, std::size_t position, bool loop,
                          std::uint8_t* out, std::size_t length);

// The length of the fade given to a sound that is cut off: 5 ms.
constexpr std::size_t FadeOutSamples = 110;

// Mixes the next samples of a sound being cut off into `out`, its volume falling linearly
// from `fadeLeft` / FadeOutSamples to zero. Advances `position` and counts down `fadeLeft`.
void mixFadeOut(const WaveSound* sound, std::size_t& position, bool loop, std::size_t& fadeLeft,
                std::uint8_t* out, std::size_t length);

} // namespace velmora
