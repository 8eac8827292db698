// The games of the suite and of its round history, their names, and which video poker machine
// each poker game is.
#pragma once

#include "core/rules/cards.h"

#include <array>
#include <optional>

namespace velmora {

// The seven games, in the order of the game buttons, the file and the statistics rows; then
// Casino BlackJack, whose rounds only the round history keeps. orv.cfg, the ledger, the
// statistics dialog and the main window's buttons know the seven alone (GameCount, AllGames);
// the history knows all eight (HistoryGameCount, AllHistoryGames) and stores each as its place
// here, so a game added later goes at the end and an earlier version skips its rounds.
enum class GameId {
    Keno,
    BlackJack,
    JacksOrBetter,
    JokersWild,
    DeucesWild,
    Slots,
    ScratchCard,
    CasinoBlackJack
};
constexpr int GameCount = 7;
constexpr std::array<GameId, GameCount> AllGames = {
    GameId::Keno,       GameId::BlackJack, GameId::JacksOrBetter, GameId::JokersWild,
    GameId::DeucesWild, GameId::Slots,     GameId::ScratchCard};
constexpr int HistoryGameCount = 8;
constexpr std::array<GameId, HistoryGameCount> AllHistoryGames = {
    GameId::Keno,       GameId::BlackJack, GameId::JacksOrBetter, GameId::JokersWild,
    GameId::DeucesWild, GameId::Slots,     GameId::ScratchCard,   GameId::CasinoBlackJack};

// One of the seven that orv.cfg counts and the main window opens.
constexpr bool suiteGame(GameId game) {
    return static_cast<int>(game) >= 0 && static_cast<int>(game) < GameCount;
}

// "Keno", "BlackJack", "Jacks or Better", ..., "Casino BlackJack"
const char* gameDisplayName(GameId game);

// The game a video poker machine is: the statistics record it counts its hands in.
GameId videoPokerGame(Machine machine);

// The machine of a video poker game; none for the other games.
std::optional<Machine> pokerMachine(GameId game);

} // namespace velmora
