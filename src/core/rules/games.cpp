// The games' names and the one table pairing each video poker machine with its game.
#include "core/rules/games.h"

#include <utility>

namespace velmora {

namespace {

// Each machine and the game it is; both directions of the mapping read this table.
constexpr std::array<std::pair<Machine, GameId>, 3> PokerGames = {{
    {Machine::JacksOrBetter, GameId::JacksOrBetter},
    {Machine::JokersWild, GameId::JokersWild},
    {Machine::DeucesWild, GameId::DeucesWild},
}};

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
    case GameId::CasinoBlackJack:
        return "Casino BlackJack";
    }
    return "";
}

GameId videoPokerGame(Machine machine) {
    for (const auto& [m, game] : PokerGames)
        if (m == machine)
            return game;
    return GameId::DeucesWild; // every Machine is in the table
}

std::optional<Machine> pokerMachine(GameId game) {
    for (const auto& [machine, g] : PokerGames)
        if (g == game)
            return machine;
    return std::nullopt;
}

} // namespace velmora
