// The seven games of the suite, their names, and which video poker machine each poker game is.
#pragma once

#include "core/rules/cards.h"

#include <array>
#include <optional>

namespace velmora {

// The seven games, in the order of the game buttons, the file and the statistics rows.
enum class GameId { Keno, BlackJack, JacksOrBetter, JokersWild, DeucesWild, Slots, ScratchCard };
constexpr int GameCount = 7;
constexpr std::array<GameId, GameCount> AllGames = {
    GameId::Keno,       GameId::BlackJack, GameId::JacksOrBetter, GameId::JokersWild,
    GameId::DeucesWild, GameId::Slots,     GameId::ScratchCard};

// "Keno", "BlackJack", "Jacks or Better", ...
const char* gameDisplayName(GameId game);

// The game a video poker machine is: the statistics record it counts its hands in.
GameId videoPokerGame(Machine machine);

// The machine of a video poker game; none for the other games.
std::optional<Machine> pokerMachine(GameId game);

} // namespace velmora
