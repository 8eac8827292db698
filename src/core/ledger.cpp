// The player ledger and its file "orv.cfg": defaults, reading line by line, and a safe rewrite.
#include "core/ledger.h"

#include "core/showinfo.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace {

constexpr int ConfigLines = 24;
// A well-formed file is a few hundred bytes. Reading stops here, so a huge or binary file is
// never read whole; a line not complete within this much text counts as a bad line.
constexpr std::size_t MaxConfigBytes = 64 * 1024;

const char* const ReadError = "Error reading config file. Using defaults";
const char* const WriteError = "Error writing config file. Credits and stats not saved";

// Empty means no override is set, and InitLedger then uses the executable's directory.
std::string& programDirOverride() {
    static std::string dir;
    return dir;
}

// An empty string becomes "/", the root directory, so setProgramDirOverride tests for empty before
// calling this.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// An integer line: leading spaces, an optional sign, then decimal digits or "$" and hex
// digits, nothing after, and a value inside the signed 32-bit range.
bool parseInteger(std::string_view text, std::int32_t& out) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Text with no digits, such as "", "-" or "$", is rejected here.
    if (i == text.size())
        return false;
    // The limit applies to the magnitude, since the sign is put back only at the end:
    // "-2147483648" is accepted while "2147483648" is not. Hex follows the same rule, so
    // "$FFFFFFFF" is out of range rather than -1.
    const long long limit = negative ? -static_cast<long long>(INT32_MIN) : INT32_MAX;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * base + digit;
        // Testing after each digit keeps the 64-bit value from overflowing, however long the line
        // is.
        if (value > limit)
            return false;
    }
    out = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

// Splits text into lines ended by CR LF, a lone LF or a lone CR; a final line without an end
// still counts, and a NUL ends the text. At most `wanted` lines are returned.
std::vector<std::string_view> splitLines(std::string_view text, std::size_t wanted) {
    // The returned views point into the caller's buffer, which must outlive them.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < wanted) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines.push_back(text.substr(start, end - start));
        // CR LF is tested first; taken as two separate ends it would yield an extra empty line and
        // shift every later field.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            end += 2;
        else if (end < text.size())
            end += 1;
        start = end;
    }
    return lines;
}

// The field each line of the file stores into, in file order.
std::int32_t* integerField(PlayerLedger& l, int lineNumber) {
    switch (lineNumber) {
    case 1:
        return &l.credits;
    case 3:
        return &l.bankroll;
    default: {
        const int index = lineNumber - 4;
        GameStats& s = l.gameStats[index / 3];
        switch (index % 3) {
        case 0:
            return &s.played;
        case 1:
            return &s.netWon;
        default:
            return &s.bet;
        }
    }
    }
}

// write may accept only part of the data, so the loop resumes after the bytes already taken. An
// interrupted call is retried, and a result of zero counts as failure so the loop cannot spin
// forever.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

const char* gameDisplayName(GameId game) {
    switch (game) {
    case GameId::Keno:
        return "Keno";
    case GameId::BlackJack:
        return "BlackJack";
    case GameId::JacksOrBetter:
        return "Jacks or Better";
    case GameId::JokersWild:
        return "Jokers Wild";
    case GameId::DeucesWild:
        return "Deuces Wild";
    case GameId::Slots:
        return "Slots";
    case GameId::ScratchCard:
        return "Scratch Card";
    }
    // Reached only by a value outside the listed games.
    return "";
}

PlayerLedger& ledger() {
    static PlayerLedger instance;
    return instance;
}

// The new directory takes effect at the next InitLedger, which copies it into the ledger.
void setProgramDirOverride(const std::string& dir) {
    programDirOverride() = dir.empty() ? std::string() : withSlash(dir);
}

std::string executableDir() {
    std::error_code error;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory. If it cannot be read, "./" does make it depend on that.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path())
        return "./";
    return withSlash(exe.parent_path().string());
}

std::string configPath() {
    // Plain concatenation works because InitLedger stores a directory that ends in a slash.
    return ledger().programDir + "orv.cfg";
}

void InitLedger() {
    PlayerLedger& l = ledger();
    l.programDir = programDirOverride().empty() ? executableDir() : programDirOverride();
    l.shufflePasses = 1;
    l.gameStats = {};
    l.credits = 100;
    l.bankroll = 100;
    l.soundOn = true;
    // Loading comes last because it may return early or stop partway, and fields it does not reach
    // keep the values set above.
    LoadConfig();
}

bool applyConfigText(const char* data, std::size_t size) {
    PlayerLedger& l = ledger();
    const auto lines = splitLines(std::string_view(data, size), ConfigLines);
    for (int number = 1; number <= ConfigLines; ++number) {
        if (static_cast<std::size_t>(number) > lines.size())
            return false;
        const std::string_view line = lines[number - 1];
        if (number == 2) {
            // Anything but exactly "Y" turns sound off, and this line never makes the load fail.
            l.soundOn = line == "Y";
            continue;
        }
        std::int32_t value = 0;
        if (!parseInteger(line, value))
            return false;
        *integerField(l, number) = value;
    }
    return true;
}

void LoadConfig() {
    const std::string path = configPath();
    std::error_code error;
    // A missing file is normal and gives no message. If the check itself fails, the code goes on
    // to the open, whose failure is reported.
    if (!std::filesystem::exists(path, error) && !error)
        return;

    std::string text;
    bool readable = false;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        text.resize(MaxConfigBytes);
        const std::size_t got = std::fread(text.data(), 1, text.size(), file);
        // An open can succeed where reading fails, as with a directory, so the stream's error flag
        // decides.
        readable = !std::ferror(file);
        text.resize(got);
        std::fclose(file);
    }
    if (!readable || !applyConfigText(text.data(), text.size()))
        ShowInfo(ReadError);
}

// The order must match integerField, with the sound flag second.
std::string configText() {
    const PlayerLedger& l = ledger();
    std::string out;
    auto line = [&out](const std::string& value) { out += value + "\r\n"; };
    line(std::to_string(l.credits));
    line(l.soundOn ? "Y" : "N");
    line(std::to_string(l.bankroll));
    for (const GameStats& s : l.gameStats) {
        line(std::to_string(s.played));
        line(std::to_string(s.netWon));
        line(std::to_string(s.bet));
    }
    return out;
}

bool SaveConfig() {
    const std::string target = configPath();
    // The temporary file sits beside the target because rename cannot cross file systems. Until
    // the rename, the old config stays untouched.
    std::string temp = target + ".XXXXXX";
    // mkstemp replaces the X's in temp with the name it chose, which rename and unlink use later.
    const int fd = ::mkstemp(temp.data());
    bool ok = fd >= 0;
    if (ok) {
        // mkstemp makes the file private; a config file is as readable as any other.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        // Syncing before the rename keeps the final name from pointing at data that has not
        // reached the disk.
        ok = writeAll(fd, configText()) && ::fsync(fd) == 0;
        // close stands on the left so that it runs even after a failed write.
        ok = (::close(fd) == 0) && ok;
        ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
        if (!ok)
            ::unlink(temp.c_str());
    }
    if (ok) {
        // Make the rename itself survive a power cut.
        const int dir = ::open(ledger().programDir.c_str(), O_RDONLY | O_DIRECTORY);
        // A failure here does not change the result, since the new file is already in place.
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    } else {
        ShowInfo(WriteError);
    }
    return ok;
}

std::int32_t addCapped(std::int32_t value, std::int64_t amount) {
    // The sum is taken in 64 bits and then clamped: 2147483000 plus 1000 gives 2147483647 instead
    // of wrapping to a negative number.
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    if (sum > INT32_MAX)
        return INT32_MAX;
    if (sum < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(sum);
}

// The bankroll and sound setting carry over. Only memory changes; the file keeps the old figures
// until SaveConfig runs.
void newGame() {
    PlayerLedger& l = ledger();
    l.credits = l.bankroll;
    l.gameStats = {};
}

} // namespace velmora
