// SoundEngine: the slot, its clock and the SDL2 device that streams it.
#include "platform/sound/soundengine.h"

#include "platform/system/libraryloader.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {

namespace {

// About 23 ms of sound per callback: short enough that a cue starts promptly.
constexpr Uint16 DeviceBufferSamples = 512;

SoundEngine::Clock::duration lengthOf(const WaveSound& sound) {
    return std::chrono::duration_cast<SoundEngine::Clock::duration>(
        std::chrono::duration<double>(sound.seconds()));
}

// SDL2 is loaded on the first sound, not when the program starts: it brings a few dozen
// audio and display libraries with it, and most of a session's start-up would go to loading
// them. A machine without the library is a machine without sound.
struct SdlAudio {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetNumAudioDevices) GetNumAudioDevices;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
};

const SdlAudio* sdl() {
    static const SdlAudio* const api = []() -> const SdlAudio* {
        static LibraryLoader library("libSDL2-2.0.so.0");
        if (!library.load())
            return nullptr;
        static SdlAudio loaded{};
        bool complete = true;
        auto bind = [&](auto& fn, const char* name) {
            complete = library.resolve(fn, name) && complete;
        };
        bind(loaded.SetHint, "SDL_SetHint");
        bind(loaded.InitSubSystem, "SDL_InitSubSystem");
        bind(loaded.QuitSubSystem, "SDL_QuitSubSystem");
        bind(loaded.GetNumAudioDevices, "SDL_GetNumAudioDevices");
        bind(loaded.OpenAudioDevice, "SDL_OpenAudioDevice");
        bind(loaded.PauseAudioDevice, "SDL_PauseAudioDevice");
        bind(loaded.CloseAudioDevice, "SDL_CloseAudioDevice");
        return complete ? &loaded : nullptr;
    }();
    return api;
}

} // namespace

std::size_t streamSamples(const WaveSound* sound, std::size_t position, bool loop,
                          std::uint8_t* out, std::size_t length) {
    std::size_t written = 0;
    if (sound && !sound->samples.empty()) {
        const std::size_t total = sound->samples.size();
        while (written < length) {
            if (position >= total) {
                if (!loop)
                    break;
                position = 0;
            }
            const std::size_t n = std::min(length - written, total - position);
            std::memcpy(out + written, sound->samples.data() + position, n);
            written += n;
            position += n;
        }
    }
    std::memset(out + written, WaveSilence, length - written);
    return position;
}

void mixFadeOut(const WaveSound* sound, std::size_t& position, bool loop, std::size_t& fadeLeft,
                std::uint8_t* out, std::size_t length) {
    std::uint8_t tail[256];
    std::size_t done = 0;
    while (done < length && fadeLeft > 0) {
        const std::size_t n = std::min({length - done, sizeof tail, fadeLeft});
        position = streamSamples(sound, position, loop, tail, n);
        for (std::size_t k = 0; k < n; ++k) {
            const double gain = static_cast<double>(fadeLeft - k) / FadeOutSamples;
            const long mixed = out[done + k] + std::lround((tail[k] - WaveSilence) * gain);
            out[done + k] = static_cast<std::uint8_t>(std::clamp(mixed, 0L, 255L));
        }
        done += n;
        fadeLeft -= n;
    }
}

SoundEngine& SoundEngine::instance() {
    // A function-local static: the device is closed by the destructor when the program ends.
    static SoundEngine engine;
    return engine;
}

SoundEngine::~SoundEngine() {
    shutdown();
}

bool SoundEngine::deviceAvailable() {
    if (state_ != DeviceState::Closed)
        return state_ == DeviceState::Open;
    state_ = DeviceState::Failed;
    const SdlAudio* api = sdl();
    if (!api)
        return false;

    api->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    api->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velmora Casino");
    if (api->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    sdlAudioStarted_ = true;

    // The device count stands for the platform's count of wave outputs: zero means no sound,
    // and checking it first spares ALSA's complaints on stderr on a machine without a card.
    // The dummy driver counts one device. -1 means the driver cannot tell; opening decides.
    if (api->GetNumAudioDevices(0) == 0) {
        api->QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudioStarted_ = false;
        return false;
    }

    SDL_AudioSpec want{};
    want.freq = WaveSampleRate;
    want.format = AUDIO_U8;
    want.channels = 1;
    want.samples = DeviceBufferSamples;
    want.callback = &SoundEngine::feed;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants behind our back.
    device_ = api->OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        api->QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudioStarted_ = false;
        return false;
    }
    api->PauseAudioDevice(device_, 0);
    state_ = DeviceState::Open;
    return true;
}

void SoundEngine::fadeOutCurrentLocked() {
    if (current_ && (loop_ || position_ < current_->samples.size())) {
        fading_ = current_;
        fadePosition_ = position_;
        fadeLoop_ = loop_;
        fadeLeft_ = FadeOutSamples;
    }
    current_.reset();
}

bool SoundEngine::playingLocked(Clock::time_point now) const {
    return current_ && (loop_ || now < endsAt_);
}

SoundEngine::Clock::time_point SoundEngine::nowLocked() const {
    return clock_ ? clock_() : Clock::now();
}

void SoundEngine::setClock(std::function<Clock::time_point()> now) {
    {
        std::lock_guard lock(mutex_);
        clock_ = std::move(now);
    }
    stopped_.notify_all();
}

void SoundEngine::timeMoved() {
    // Taking the lock orders the notice after the waiting play's look at the clock.
    { std::lock_guard lock(mutex_); }
    stopped_.notify_all();
}

bool SoundEngine::play(std::shared_ptr<const WaveSound> sound, bool sync, bool loop, bool noStop) {
    if (!sound || sound->samples.empty())
        return false;
    if (!deviceAvailable())
        return false;

    std::unique_lock lock(mutex_);
    const Clock::time_point now = nowLocked();
    if (noStop && playingLocked(now))
        return false;
    endsAt_ = now + lengthOf(*sound);
    fadeOutCurrentLocked();
    current_ = std::move(sound);
    position_ = 0;
    loop_ = loop;
    const std::uint64_t mine = ++generation_;
    ++started_;

    // A synchronous loop would never return; it plays in the background like any loop. The
    // wait lasts what the engine's clock says is left, then reads it again: on the steady
    // clock that is one wait until the end, on a test's clock it follows the test's moves.
    if (sync && !loop) {
        for (Clock::time_point at = now; generation_ == mine && at < endsAt_; at = nowLocked())
            stopped_.wait_for(lock, endsAt_ - at);
    }
    return true;
}

void SoundEngine::stopAll() {
    {
        std::lock_guard lock(mutex_);
        fadeOutCurrentLocked();
        position_ = 0;
        loop_ = false;
        ++generation_;
    }
    stopped_.notify_all();
}

std::shared_ptr<const WaveSound> SoundEngine::playingNow() const {
    std::lock_guard lock(mutex_);
    return playingLocked(nowLocked()) ? current_ : nullptr;
}

std::uint64_t SoundEngine::startCount() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void SoundEngine::shutdown() {
    stopAll();
    // Only a device that was opened needs SDL; asking for it otherwise would load the library.
    const SdlAudio* api = (device_ != 0 || sdlAudioStarted_) ? sdl() : nullptr;
    // Closing waits for the callback thread, which takes mutex_: never hold it here.
    if (device_ != 0 && api) {
        api->CloseAudioDevice(device_);
        device_ = 0;
    }
    {
        std::lock_guard lock(mutex_);
        fading_.reset();
        fadeLeft_ = 0;
    }
    if (sdlAudioStarted_ && api) {
        api->QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudioStarted_ = false;
    }
    state_ = DeviceState::Closed;
}

void SoundEngine::feed(void* self, std::uint8_t* stream, int length) {
    auto* engine = static_cast<SoundEngine*>(self);
    std::lock_guard lock(engine->mutex_);
    const auto n = static_cast<std::size_t>(std::max(length, 0));
    engine->position_ =
        streamSamples(engine->current_.get(), engine->position_, engine->loop_, stream, n);
    if (engine->fading_) {
        mixFadeOut(engine->fading_.get(), engine->fadePosition_, engine->fadeLoop_,
                   engine->fadeLeft_, stream, n);
        if (engine->fadeLeft_ == 0)
            engine->fading_.reset();
    }
}

} // namespace velmora
