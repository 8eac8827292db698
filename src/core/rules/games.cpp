// The games' names and the one table pairing each video poker machine with its game.
#include "core/rules/games.h"

#include "core/text/text.h"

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
        return VELMORA_TEXT("Names", "Keno");
    case GameId::BlackJack:
        return VELMORA_TEXT("Names", "BlackJack");
    case GameId::JacksOrBetter:
        return VELMORA_TEXT("Names", "Jacks or Better");
    case GameId::JokersWild:
        return VELMORA_TEXT("Names", "Jokers Wild");
    case GameId::DeucesWild:
        return VELMORA_TEXT("Names", "Deuces Wild");
    case GameId::Slots:
        return VELMORA_TEXT("Names", "Slots");
    case GameId::ScratchCard:
        return VELMORA_TEXT("Names", "Scratch Card");
    case GameId::CasinoBlackJack:
        return VELMORA_TEXT("Names", "Casino BlackJack");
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
