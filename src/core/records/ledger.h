// The player ledger: credits, bankroll, sound switch and per-game statistics, as the windows
// change them; core/records/configfile.h reads and writes them as "orv.cfg".
#pragma once

#include "core/rules/games.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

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

// Game > New: credits back to bankroll, all 21 counters to 0.
void newGame();

// value + amount kept inside the signed 32-bit range: a balance or counter that a hand-edited
// file left near a limit stops at the limit instead of wrapping round to the other sign.
std::int32_t addCapped(std::int32_t value, std::int64_t amount);

} // namespace velmora
