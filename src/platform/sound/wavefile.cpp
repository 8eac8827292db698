// The RIFF WAVE reader: a bounds-checked walk over the file's chunks.
#include "platform/sound/wavefile.h"

#include <cstring>

namespace velmora {

namespace {

// Turns the bytes of a WAVE file into a WaveParse holding either samples or the first error met.
// parseWave checks the 12-byte RIFF header, walks the chunks noting where the format and the data
// lie, and judges them only after the walk, so their order in the file does not matter. Samples
// are copied out last, once every check has passed.
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t PcmFormatSize = 16;
constexpr std::uint16_t FormatPcm = 1;

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const std::uint8_t* p) {
    // Each byte is widened before its shift, since a top byte of 0x80 or more would overflow a
    // signed int. Bytes 22 56 00 00 (hex) give 0x5622, or 22050.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The array length of 5 admits only four-character literals; their terminating zero is not
// compared.
bool hasTag(const std::uint8_t* p, const char (&tag)[5]) {
    return std::memcmp(p, tag, 4) == 0;
}

WaveParse refuse(WaveError error) {
    WaveParse result;
    result.error = error;
    return result;
}

} // namespace

WaveParse parseWave(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* const base = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12)
        return refuse(WaveError::Truncated);
    if (!hasTag(base, "RIFF"))
        return refuse(WaveError::NotRiff);
    if (!hasTag(base + 8, "WAVE"))
        return refuse(WaveError::NotWave);

    // The RIFF size counts from the "WAVE" tag on; bytes after it (padding some writers leave)
    // are ignored, but it may never claim more than the file holds.
    const std::uint64_t riffSize = le32(base + 4);
    // The 12-byte minimum above keeps size - 8 from wrapping. At least 4 here means end is 12 or
    // more, so end - pos starts at zero or above.
    if (riffSize < 4 || riffSize > size - 8)
        return refuse(WaveError::BadRiffSize);
    const std::size_t end = 8 + static_cast<std::size_t>(riffSize);

    const std::uint8_t* format = nullptr;
    std::size_t formatSize = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    bool sawData = false;

    std::size_t pos = 12;
    while (end - pos >= ChunkHeaderSize) {
        const std::uint8_t* chunk = base + pos;
        const std::size_t chunkSize = le32(chunk + 4);
        const std::size_t room = end - pos - ChunkHeaderSize;
        if (chunkSize > room)
            return refuse(WaveError::BadChunkSize);
        // The first chunk of each kind counts; later duplicates are skipped like unknown chunks.
        if (hasTag(chunk, "fmt ") && !format) {
            format = chunk + ChunkHeaderSize;
            formatSize = chunkSize;
        } else if (hasTag(chunk, "data") && !sawData) {
            sawData = true;
            data = chunk + ChunkHeaderSize;
            dataSize = chunkSize;
        }
        // Odd-sized chunks are followed by one pad byte; a missing final pad is tolerated.
        const std::size_t step = ChunkHeaderSize + chunkSize + (chunkSize & 1);
        // Compared before adding, so pos stays below end and the unsigned end - pos cannot wrap. A
        // final 5-byte chunk without its pad has step 14 with 13 bytes left, and the walk ends.
        if (step >= end - pos)
            break;
        pos += step;
    }

    // The fields read below reach up to byte 16; any extension after them is ignored.
    if (!format || formatSize < PcmFormatSize)
        return refuse(WaveError::NoFormat);
    const std::uint16_t formatTag = le16(format);
    const std::uint16_t channels = le16(format + 2);
    const std::uint32_t sampleRate = le32(format + 4);
    const std::uint32_t byteRate = le32(format + 8);
    const std::uint16_t blockAlign = le16(format + 12);
    const std::uint16_t bitsPerSample = le16(format + 14);
    if (formatTag != FormatPcm)
        return refuse(WaveError::NotPcm);
    if (channels != 1)
        return refuse(WaveError::NotMono);
    if (bitsPerSample != 8)
        return refuse(WaveError::Not8Bit);
    if (sampleRate != WaveSampleRate)
        return refuse(WaveError::WrongRate);
    // One 8-bit channel takes one byte per sample, so the byte rate must equal the sample rate.
    if (blockAlign != 1 || byteRate != sampleRate)
        return refuse(WaveError::BadFormatFields);

    if (!sawData)
        return refuse(WaveError::NoData);
    if (dataSize == 0)
        return refuse(WaveError::EmptyData);

    WaveParse result;
    result.sound.sampleRate = static_cast<int>(sampleRate);
    result.sound.samples.assign(data, data + dataSize);
    return result;
}

} // namespace velmora
