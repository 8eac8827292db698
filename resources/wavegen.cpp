// wavegen: synthesises the suite's sounds named on its command line and writes them as 8-bit mono
// 22050 Hz WAVE files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double TwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * Rate));
}

double timeOf(int i) {
    return static_cast<double>(i) / Rate;
}

// Linear rise over `attack` seconds and linear fall over the last `release` seconds, so every
// sound starts and ends at the centre line and never clicks at its edges.
double edges(double t, double length, double attack, double release) {
    double gain = 1.0;
    if (t < attack)
        gain = t / attack;
    if (length - t < release)
        gain = std::min(gain, std::max(0.0, (length - t) / release));
    return gain;
}

// A plucked tone: sharp attack, exponential decay, a few harmonics for brightness.
void addNote(Signal& out, double start, double freq, double level, double decay,
             const std::vector<double>& harmonics) {
    const int first = samplesFor(start);
    const double attack = 0.004;
    for (int i = std::max(first, 0); i < static_cast<int>(out.size()); ++i) {
        const double t = timeOf(i - first);
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        double v = 0.0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            const double f = freq * static_cast<double>(h + 1);
            if (f < Rate / 2.2)
                v += harmonics[h] * std::sin(TwoPi * f * t);
        }
        out[i] += level * env * v;
    }
}

// Scales to `peak` of full range and applies the edge fades.
std::vector<std::uint8_t> toPcm8(Signal s, double peak, double attack, double release) {
    const double length = timeOf(static_cast<int>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= edges(timeOf(static_cast<int>(i)), length, attack, release);
    double top = 0.0;
    for (double v : s)
        top = std::max(top, std::abs(v));
    const double scale = top > 0.0 ? peak * 127.0 / top : 0.0;
    std::vector<std::uint8_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const long v = 128 + std::lround(s[i] * scale);
        pcm[i] = static_cast<std::uint8_t>(std::clamp(v, 1L, 255L));
    }
    return pcm;
}

// No win: a falling "wah" from D5 down to G3, two slightly detuned voices with vibrato.
std::vector<std::uint8_t> makeWinno() {
    Signal s(samplesFor(0.47));
    const double length = timeOf(static_cast<int>(s.size()));
    double phaseA = 0.0;
    double phaseB = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        const double fall = std::pow(196.0 / 587.0, t / length);
        const double vibrato = 1.0 + 0.012 * std::sin(TwoPi * 6.0 * t);
        const double f = 587.0 * fall * vibrato;
        phaseA += TwoPi * f / Rate;
        phaseB += TwoPi * f * 1.006 / Rate;
        // Odd harmonics give a soft, hollow horn; they thin out as the pitch drops.
        const double bright = 0.5 + 0.5 * (1.0 - t / length);
        auto voice = [bright](double p) {
            return std::sin(p) + bright * std::sin(3 * p) / 3.0 + bright * std::sin(5 * p) / 6.0;
        };
        const double swell = 0.75 + 0.25 * std::exp(-t / 0.08);
        s[i] = swell * (voice(phaseA) + 0.7 * voice(phaseB)); // beats give the "wah-wah"
    }
    return toPcm8(std::move(s), 0.8, 0.010, 0.120);
}

// Ball hit: a bright bell on E6 with the inharmonic partials of a struck bar.
std::vector<std::uint8_t> makeBallhi() {
    Signal s(samplesFor(0.28));
    const double f = 1318.5;
    const struct {
        double ratio, level, decay;
    } partials[] = {{1.0, 1.0, 0.110},
                    {2.0, 0.45, 0.070},
                    {2.76, 0.35, 0.050},
                    {5.40, 0.18, 0.025},
                    {0.5, 0.20, 0.120}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        double v = 0.0;
        for (const auto& p : partials)
            v += p.level * std::exp(-t / p.decay) * std::sin(TwoPi * f * p.ratio * t);
        s[i] = v;
    }
    return toPcm8(std::move(s), 0.85, 0.0015, 0.030);
}

// Reel spin: one ratchet click per 0.05 s, silent at both ends so it loops without a seam.
std::vector<std::uint8_t> makeSpin() {
    Signal s(samplesFor(0.05));
    std::uint32_t noise = 0x2545F491u;
    double low = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        noise = noise * 1664525u + 1013904223u;
        const double white = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) - 0.5;
        low += 0.35 * (white - low); // keeps the hiss from being shrill
        const double tick = std::exp(-t / 0.004) * (1.4 * low + 0.8 * std::sin(TwoPi * 2200.0 * t));
        const double body = 0.6 * std::exp(-t / 0.010) * std::sin(TwoPi * 180.0 * t);
        s[i] = tick + body;
    }
    return toPcm8(std::move(s), 0.6, 0.0008, 0.004);
}

// Win: a rising C major arpeggio that lands on a ringing chord.
std::vector<std::uint8_t> makeWinner() {
    Signal s(samplesFor(0.72));
    const std::vector<double> brass = {1.0, 0.55, 0.35, 0.2, 0.1};
    const std::vector<double> bell = {1.0, 0.4, 0.15};
    const double arpeggio[] = {523.25, 659.25, 783.99, 1046.50};
    for (int n = 0; n < 4; ++n)
        addNote(s, 0.08 * n, arpeggio[n], 1.0, 0.16, brass);
    const double chord[] = {1046.50, 1318.51, 1567.98};
    for (double f : chord)
        addNote(s, 0.33, f, 0.8, 0.30, bell);
    return toPcm8(std::move(s), 0.9, 0.003, 0.080);
}

void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

bool writeWave(const std::string& path, const std::vector<std::uint8_t>& pcm) {
    const auto size = static_cast<std::uint32_t>(pcm.size());
    const std::uint32_t pad = size & 1;
    std::string out = "RIFF";
    put32(out, 4 + (8 + 16) + (8 + size + pad));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);    // PCM
    put16(out, 1);    // mono
    put32(out, Rate); // samples per second
    put32(out, Rate); // bytes per second
    put16(out, 1);    // block align
    put16(out, 8);    // bits per sample
    out += "data";
    put32(out, size);
    out.append(pcm.begin(), pcm.end());
    if (pad)
        out += '\0';
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file.flush());
}

// What the build may ask for, by the name of its resource.
struct Sound {
    const char* name;
    std::vector<std::uint8_t> (*make)();
};

constexpr Sound Sounds[] = {
    {"WINNO", &makeWinno}, {"BALLHI", &makeBallhi}, {"SPIN", &makeSpin}, {"WINNER", &makeWinner}};

} // namespace

// Every sound is made before any is written, so a name it cannot make leaves no half-made set.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wavegen OUTPUT_DIR NAME...\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> made;
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        const auto sound = std::ranges::find(Sounds, name, &Sound::name);
        if (sound == std::end(Sounds)) {
            std::fprintf(stderr, "wavegen: no sound is called \"%s\"\n", name.c_str());
            return 1;
        }
        made.emplace_back(name, sound->make());
    }
    for (const auto& [name, pcm] : made) {
        const std::string path = dir + "/" + name + ".wav";
        if (!writeWave(path, pcm)) {
            std::fprintf(stderr, "wavegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
