// "orv.cfg", the player's file of the ledger: where it is, its 24 lines read as a stream, and
// its atomic rewrite, whole or from a thread of its own, with the leftovers a kill may leave.
#pragma once

#include "core/records/ledger.h"

#include <cstddef>
#include <string>

namespace velmora {

// Defaults, programDir, the player's file (locateConfig), then LoadConfig. programDir is the
// executable's directory unless a directory was set with setProgramDirOverride (tests do, so
// they never touch the build tree).
void InitLedger();
void setProgramDirOverride(const std::string& dir);

// The directory of the running executable, ending with '/'.
std::string executableDir();

// The player's own folder for the file, ending with '/': $XDG_CONFIG_HOME/velmora-casino/, or
// ~/.config/velmora-casino/ when that is unset or not absolute. Empty when neither is known.
std::string userConfigDir();

// Where the player's file is read at start and written by every save.
struct ConfigLocation {
    std::string readPath; // empty: nothing to read, a fresh start
    std::string savePath;
    bool userFolder = false; // savePath is in the user's folder, made on the first save
};

// Beside the executable while that folder is writable (a build folder, a portable copy);
// otherwise in userDir, reading a file left beside the executable until the first save there.
ConfigLocation locateConfig(const std::string& programDir, bool programDirWritable,
                            const std::string& userDir);

// Sets programDir and chooses the player's file, as InitLedger does first; the program calls it
// on its own to lock the file before anything is read.
void locateConfigFile();

// Makes the user's folder for the file when that is where it goes (a save does so itself).
bool ensureConfigFolder();

// The file in use: where the next save goes.
std::string configPath();
// Where the values in use were read from; differs from configPath() only until the first save
// after a file beside a read-only executable was taken over.
std::string configReadPath();

// The file a save really replaces: configPath() with its symbolic links followed. Empty when the
// links go round in a loop.
std::string configTarget();

// Reads the player's file into the ledger; a bad file gives one notice through ShowInfo.
void LoadConfig();

// How reading a file went. Missing leaves the ledger untouched; Bad keeps what was read before
// the first bad line, as applyConfigText does.
enum class ConfigRead { Missing, Good, Bad };
ConfigRead readConfigFile(const std::string& path);

// Writes the player's file whole, through a temporary file in the real file's own folder that
// is renamed over it, so the old file survives any failure and a symbolic link to it stays a
// link. Returns false (after one notice) when the file could not be written.
bool SaveConfig();

// SaveConfig in its parts, for a save made on another thread: where the file goes (taken on
// the thread that owns the ledger), the write itself (any thread, no notice; true when the
// file now holds `text`), and what follows a good or a failed save (the owning thread again).
struct ConfigSaveTarget {
    std::string path;        // configPath(): its links are followed at the write
    bool makeFolder = false; // the user's folder, made on the first save
    unsigned mode = 0644;    // the new file's permissions (0666 less the umask)
};
ConfigSaveTarget configSaveTarget();
bool writeConfigFile(const ConfigSaveTarget& where, const std::string& text);
void configSaved();
// The one notice of a failed save.
void reportConfigWriteError();

// Removes the temporary files that saves killed part-way left beside the real file (only
// names of exactly our pattern). Call only while holding the file's lock. Returns how many.
int removeSaveLeftovers();

// Reads config text (at most its first 24 lines matter) into the ledger, as LoadConfig does
// with the file's content. Returns false where LoadConfig would show its notice.
bool applyConfigText(const char* data, std::size_t size);

// The same reading, fed in pieces of any size: lines may be as long as they like, and the
// memory used stays the same. feed() returns false once nothing more is wanted (line 24 read,
// a bad line, or a NUL); finish() ends the text and says whether all 24 lines were good.
class ConfigReader {
public:
    explicit ConfigReader(PlayerLedger& target) : ledger_(target) {}
    bool feed(const char* data, std::size_t size);
    bool finish();

private:
    void take(char c);
    void endLine();

    PlayerLedger& ledger_;
    int lineNumber_ = 1;
    bool done_ = false;
    bool good_ = false;
    bool lineOpen_ = false;    // a character of the current line has been seen
    bool crJustEnded_ = false; // a LF right now belongs to the CR that ended the last line
    // The current line, kept as a running verdict instead of its text.
    std::size_t length_ = 0;
    char first_ = 0;
    int phase_ = 0; // 0 leading blanks, 1 after the sign, 2 in the digits
    bool negative_ = false;
    int base_ = 10;
    bool digits_ = false;
    bool bad_ = false;
    long long value_ = 0;
};

// The 24 lines of "orv.cfg" for the current ledger (or the one given), each ended by CR LF.
std::string configText();
std::string configText(const PlayerLedger& l);

} // namespace velmora
