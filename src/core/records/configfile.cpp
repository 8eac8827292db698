// The ledger's file "orv.cfg": where it lives, reading line by line, and a safe rewrite.
#include "core/records/configfile.h"

#include "core/records/atomicfile.h"
#include "core/records/showinfo.h"
#include "core/text/text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace {

constexpr int ConfigLines = 24;
// The file is read in pieces of this size; however long its lines, nothing more is held.
constexpr std::size_t ReadChunk = 64 * 1024;
constexpr const char* FileName = "orv.cfg";
constexpr const char* UserFolder = "velmora-casino/";

// Told to the player (in the player's language where ShowInfo shows them); the file itself
// holds no words.
const char* const ReadError =
    VELMORA_TEXT("Config file", "Error reading config file. Using defaults");
const char* const WriteError =
    VELMORA_TEXT("Config file", "Error writing config file. Credits and stats not saved");

std::string& programDirOverride() {
    static std::string dir;
    return dir;
}

ConfigLocation& location() {
    static ConfigLocation where;
    return where;
}

bool lexists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// mkdir -p for the user's folder; true when it exists afterwards.
bool makeFolders(const std::string& dir) {
    std::string sofar;
    for (std::size_t i = 0; i < dir.size(); ++i) {
        sofar += dir[i];
        if ((dir[i] == '/' || i + 1 == dir.size()) && sofar.size() > 1)
            if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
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

} // namespace

void setProgramDirOverride(const std::string& dir) {
    programDirOverride() = dir.empty() ? std::string() : withSlash(dir);
}

std::string executableDir() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path())
        return "./";
    return withSlash(exe.parent_path().string());
}

std::string userConfigDir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return withSlash(xdg) + UserFolder;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return withSlash(home) + ".config/" + UserFolder;
    return {};
}

ConfigLocation locateConfig(const std::string& programDir, bool programDirWritable,
                            const std::string& userDir) {
    const std::string beside = withSlash(programDir) + FileName;
    if (programDirWritable || userDir.empty())
        return {lexists(beside) ? beside : std::string(), beside};
    const std::string own = withSlash(userDir) + FileName;
    if (lexists(own))
        return {own, own, true};
    return {lexists(beside) ? beside : std::string(), own, true};
}

std::string configPath() {
    return location().savePath;
}

std::string configReadPath() {
    return location().readPath;
}

std::string configTarget() {
    return followLinks(configPath());
}

void locateConfigFile() {
    PlayerLedger& l = ledger();
    l.programDir = programDirOverride().empty() ? executableDir() : programDirOverride();
    location() = locateConfig(l.programDir, ::access(l.programDir.c_str(), W_OK | X_OK) == 0,
                              userConfigDir());
}

bool ensureConfigFolder() {
    const std::string target = configTarget();
    return !target.empty() && (!location().userFolder || makeFolders(folderOf(target)));
}

void InitLedger() {
    locateConfigFile();
    PlayerLedger& l = ledger();
    l.shufflePasses = 1;
    l.gameStats = {};
    l.credits = 100;
    l.bankroll = 100;
    l.soundOn = true;
    LoadConfig();
}

void ConfigReader::take(char c) {
    if (bad_)
        return;
    ++length_;
    if (length_ == 1)
        first_ = c;
    if (lineNumber_ == 2)
        return; // the sound line is judged whole at its end
    const bool decimal = c >= '0' && c <= '9';
    if (phase_ == 0 && c == ' ')
        return;
    if (phase_ == 0 && (c == '+' || c == '-')) {
        negative_ = c == '-';
        phase_ = 1;
        return;
    }
    if (phase_ < 2 && c == '$') {
        base_ = 16;
        phase_ = 2;
        return;
    }
    if (phase_ < 2 && decimal)
        phase_ = 2;
    int digit = -1;
    if (phase_ == 2 && decimal)
        digit = c - '0';
    else if (phase_ == 2 && base_ == 16 && c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
    else if (phase_ == 2 && base_ == 16 && c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    if (digit < 0) {
        bad_ = true;
        return;
    }
    // Leading zeros never grow the value, so a line of any length is read exactly.
    const long long limit = negative_ ? -static_cast<long long>(INT32_MIN) : INT32_MAX;
    value_ = value_ * base_ + digit;
    digits_ = true;
    if (value_ > limit)
        bad_ = true;
}

void ConfigReader::endLine() {
    if (lineNumber_ == 2) {
        ledger_.soundOn = length_ == 1 && first_ == 'Y';
    } else if (bad_ || !digits_) {
        done_ = true; // the failing field and all after it keep what they had
        return;
    } else {
        *integerField(ledger_, lineNumber_) =
            static_cast<std::int32_t>(negative_ ? -value_ : value_);
    }
    if (lineNumber_ == ConfigLines) {
        done_ = true;
        good_ = true;
        return;
    }
    ++lineNumber_;
    lineOpen_ = false;
    length_ = 0;
    first_ = 0;
    phase_ = 0;
    negative_ = false;
    base_ = 10;
    digits_ = false;
    bad_ = false;
    value_ = 0;
}

bool ConfigReader::feed(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size && !done_; ++i) {
        const char c = data[i];
        if (c == '\0') {
            finish(); // a NUL ends the text
            break;
        }
        if (c == '\n' && crJustEnded_) {
            crJustEnded_ = false;
            continue;
        }
        crJustEnded_ = c == '\r';
        if (c == '\r' || c == '\n')
            endLine();
        else {
            lineOpen_ = true;
            take(c);
        }
    }
    return !done_;
}

bool ConfigReader::finish() {
    // A last line without an end still counts; a line number the text does not reach fails.
    if (!done_ && lineOpen_)
        endLine();
    done_ = true;
    return good_;
}

bool applyConfigText(const char* data, std::size_t size) {
    ConfigReader reader(ledger());
    reader.feed(data, size);
    return reader.finish();
}

ConfigRead readConfigFile(const std::string& path) {
    // Non-blocking, so a FIFO or a device named like the file cannot hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? ConfigRead::Missing : ConfigRead::Bad;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ConfigRead::Bad;
    }
    ConfigReader reader(ledger());
    std::vector<char> chunk(ReadChunk);
    bool readable = true;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readable = false;
        if (n <= 0 || !reader.feed(chunk.data(), static_cast<std::size_t>(n)))
            break;
    }
    ::close(fd);
    const bool good = reader.finish();
    return readable && good ? ConfigRead::Good : ConfigRead::Bad;
}

void LoadConfig() {
    const std::string path = configReadPath();
    if (!path.empty() && readConfigFile(path) == ConfigRead::Bad)
        ShowInfo(coreText("Config file", ReadError));
}

std::string configText() {
    return configText(ledger());
}

std::string configText(const PlayerLedger& l) {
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

ConfigSaveTarget configSaveTarget() {
    // The umask is read here, on the thread that asks, so a save on another thread never has
    // the process's mask briefly at 0.
    const ConfigLocation& where = location();
    return {where.savePath, where.userFolder, newFileMode()};
}

bool writeConfigFile(const ConfigSaveTarget& where, const std::string& text) {
    // The real file behind any links: it is replaced in its own folder and the links stay.
    const std::string target = followLinks(where.path);
    if (target.empty())
        return false;
    // The player's own folder is made on its first save.
    if (where.makeFolder && !makeFolders(folderOf(target)))
        return false;
    // Something that is not a plain file (a FIFO, a device, a folder) is never replaced.
    return replaceFile(target, text, where.mode) == ReplaceResult::Replaced;
}

void configSaved() {
    ConfigLocation& where = location();
    where.readPath = where.savePath; // from now on the player's file is this one
}

void reportConfigWriteError() {
    ShowInfo(coreText("Config file", WriteError));
}

bool SaveConfig() {
    const bool ok = writeConfigFile(configSaveTarget(), configText());
    if (ok)
        configSaved();
    else
        reportConfigWriteError();
    return ok;
}

int removeSaveLeftovers() {
    const std::string target = configTarget();
    if (target.empty())
        return 0;
    const std::string folder = folderOf(target);
    const std::string base = target.substr(folder.size());
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isReplaceLeftover(entry->d_name, base))
            continue;
        const std::string path = folder + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace velmora
