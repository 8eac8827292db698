// The player ledger: credits, bankroll, sound switch and per-game statistics, and "orv.cfg".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The seven games, in the order of the game buttons, the file and the statistics rows.
enum class GameId { Keno, BlackJack, JacksOrBetter, JokersWild, DeucesWild, Slots, ScratchCard };
constexpr int GameCount = 7;
constexpr std::array<GameId, GameCount> AllGames = {
    GameId::Keno,       GameId::BlackJack, GameId::JacksOrBetter, GameId::JokersWild,
    GameId::DeucesWild, GameId::Slots,     GameId::ScratchCard};

// "Keno", "BlackJack", "Jacks or Better", ...
const char* gameDisplayName(GameId game);

struct GameStats {
    std::int32_t played = 0;
    std::int32_t netWon = 0;
    std::int32_t bet = 0;
};

struct PlayerLedger {
    std::int32_t credits = 100;
    std::int32_t bankroll = 100;
    bool soundOn = true;
    std::string programDir; // ends with '/'
    std::int32_t shufflePasses = 1;
    std::array<GameStats, GameCount> gameStats{};

    GameStats& stats(GameId game) { return gameStats[static_cast<int>(game)]; }
    const GameStats& stats(GameId game) const { return gameStats[static_cast<int>(game)]; }
};

// The one process-wide ledger. Windows read and change its fields directly.
PlayerLedger& ledger();

// Defaults, programDir, then LoadConfig. programDir is the executable's directory unless a
// directory was set with setProgramDirOverride (tests do, so they never touch the build tree).
void InitLedger();
void setProgramDirOverride(const std::string& dir);

// The directory of the running executable, ending with '/'.
std::string executableDir();

// The configuration file's full path: programDir + "orv.cfg".
std::string configPath();

// Reads "orv.cfg" into the ledger; a bad file gives one notice through ShowInfo.
void LoadConfig();

// Writes "orv.cfg" whole, through a temporary file renamed over it, so the old file survives
// any failure. Returns false (after one notice) when the file could not be written.
bool SaveConfig();

// Reads config text (at most its first 24 lines matter) into the ledger, as LoadConfig does
// with the file's content. Returns false where LoadConfig would show its notice.
bool applyConfigText(const char* data, std::size_t size);

// The 24 lines of "orv.cfg" for the current ledger, each ended by CR LF.
std::string configText();

// Game > New: credits back to bankroll, all 21 counters to 0.
void newGame();

// value + amount kept inside the signed 32-bit range: a balance or counter that a hand-edited
// file left near a limit stops at the limit instead of wrapping round to the other sign.
std::int32_t addCapped(std::int32_t value, std::int64_t amount);

} // namespace velmora
