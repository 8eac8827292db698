// libFuzzer target for the config reader: any bytes, no crash, no read past the data, and
// the ledger afterwards holds the file's values up to the first bad line and defaults after it:
// from the text in memory, fed in two pieces at any split, and from a real file on disk, read
// in its own chunks (give -max_len past 64 KiB so lines cross them).
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

namespace {

// A second, deliberately plain reading of the same rules, to compare against.
std::vector<std::string> referenceLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open)
        lines.push_back(current);
    return lines;
}

bool referenceInteger(const std::string& line, std::int64_t& value) {
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    int sign = 1;
    if (line[i] == '+' || line[i] == '-')
        sign = line[i++] == '-' ? -1 : 1;
    const bool hex = i < line.size() && line[i] == '$';
    i += hex ? 1 : 0;
    std::string digits = line.substr(i);
    if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                              std::string::npos)
        return false;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 12)
        return false;
    value = sign * std::stoll(digits, nullptr, hex ? 16 : 10);
    return value >= INT32_MIN && value <= INT32_MAX;
}

std::vector<std::int64_t> fields() {
    const PlayerLedger& l = ledger();
    std::vector<std::int64_t> out = {l.credits, l.soundOn, l.bankroll};
    for (const GameStats& s : l.gameStats) {
        out.push_back(s.played);
        out.push_back(s.netWon);
        out.push_back(s.bet);
    }
    return out;
}

// One file for the whole run, rewritten for each input, in the temporary folder the
// environment names ($TMPDIR, else the system's).
const std::string& scratchFile() {
    static const std::string path = [] {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz_config.XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        std::atexit([] { ::unlink(scratchFile().c_str()); });
        return name;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    ledger() = PlayerLedger{};
    const std::vector<std::int64_t> defaults = fields();
    const bool ok = applyConfigText(text, size);
    const std::vector<std::int64_t> got = fields();

    // The same text in two pieces, split where its first byte says.
    ledger() = PlayerLedger{};
    const std::size_t cut = size == 0 ? 0 : data[0] * size / 256;
    ConfigReader split(ledger());
    split.feed(text, cut);
    split.feed(text + cut, size - cut);
    if (split.finish() != ok || fields() != got)
        std::abort();

    // And from a file, as the program reads it at start.
    if (std::FILE* file = std::fopen(scratchFile().c_str(), "wb")) {
        const bool written = std::fwrite(text, 1, size, file) == size;
        std::fclose(file);
        if (written) {
            ledger() = PlayerLedger{};
            const ConfigRead read = readConfigFile(scratchFile());
            if ((read == ConfigRead::Good) != ok || read == ConfigRead::Missing || fields() != got)
                std::abort();
        }
    }

    const auto lines = referenceLines(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::int64_t> expected = defaults;
    bool referenceOk = true;
    for (std::size_t n = 0; n < 24; ++n) {
        if (n >= lines.size()) {
            referenceOk = false;
            break;
        }
        std::int64_t value = 0;
        if (n == 1) {
            value = lines[n] == "Y";
        } else if (!referenceInteger(lines[n], value)) {
            referenceOk = false;
            break;
        }
        expected[n] = value;
    }
    if (ok != referenceOk || got != expected)
        std::abort();
    return 0;
}
