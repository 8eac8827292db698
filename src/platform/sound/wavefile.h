// The RIFF WAVE reader: checks a sound file's bytes and yields its 8-bit mono samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// The one sample format the sound engine streams: unsigned 8-bit PCM, one channel.
constexpr int WaveSampleRate = 22050;
constexpr std::uint8_t WaveSilence = 0x80;

struct WaveSound {
    int sampleRate = WaveSampleRate;
    std::vector<std::uint8_t> samples;

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Why a file was refused; None when it was read.
enum class WaveError {
    None,
    Truncated,       // shorter than the headers it must hold
    NotRiff,         // no "RIFF" tag
    NotWave,         // a RIFF file of another form
    BadRiffSize,     // the RIFF size claims more bytes than there are
    BadChunkSize,    // a chunk runs past the end of the RIFF data
    NoFormat,        // no "fmt " chunk, or one too short to hold the format
    NotPcm,          // compressed or floating-point data
    NotMono,         // not exactly one channel
    Not8Bit,         // not 8 bits per sample
    WrongRate,       // not 22050 samples per second
    BadFormatFields, // block align or byte rate do not match the format
    NoData,          // no "data" chunk
    EmptyData,       // a "data" chunk without samples
};

struct WaveParse {
    WaveError error = WaveError::None;
    WaveSound sound; // empty unless error is None

    bool ok() const { return error == WaveError::None; }
};

// Reads a whole WAVE file held in memory. Every size is checked against the bytes given, so a
// damaged file is refused and nothing outside `bytes` is ever read.
WaveParse parseWave(std::span<const std::uint8_t> bytes);

} // namespace velmora
