// The video poker game families as casinos deal them, and the suite's three machines as three
// more families: each an evaluator with its own list of paying lines, top line first.
#pragma once

#include "core/rules/cards.h"

#include <optional>
#include <span>
#include <string_view>

namespace velmora {

enum class PokerFamily {
    JacksOrBetter,
    BonusPoker,
    BonusPokerDeluxe,
    DoubleBonus,
    DoubleDoubleBonus,
    DeucesWild, // 52 cards, the four deuces wild
    JokerPoker, // 53 cards, one wild joker, kings or better
    SuiteJacks, // the suite's own three machines, their routines and lines as the tables deal
    SuiteJokers,
    SuiteDeuces,
};
constexpr int PokerFamilyCount = 10;

// The most lines a family has (Double Double Bonus); every family has at least nine.
constexpr int MaxPokerLines = 13;

// One paying line of a family: its fixed kebab-case id ("royal-flush", "four-aces-with-2-4")
// and the name a pay table shows ("Royal Flush", "Four Aces with 2, 3, 4").
struct PokerLine {
    const char* id;
    const char* name;
};

struct PokerFamilyInfo {
    PokerFamily family;
    const char* id;   // "jacks-or-better", "double-double-bonus", ..., "suite-jacks"
    const char* name; // "Jacks or Better", ...
    int deckSize;     // 52; 53 with one joker; 54 for the suite's Jokers Wild
    std::span<const PokerLine> lines; // top line first
    // The suite's machine a suite family is; unset for the casino families.
    std::optional<Machine> suiteMachine;
};

const PokerFamilyInfo& familyInfo(PokerFamily family);
std::span<const PokerFamily> allPokerFamilies(); // in the enum's order
std::optional<PokerFamily> familyFromId(std::string_view id);
PokerFamily suiteFamily(Machine machine);

// The line of `family` with this id, counted from the top (0); -1 when the family has none.
int lineIndex(PokerFamily family, std::string_view lineId);

// A five-card hand of the family's deck as card numbers: 1..52 the naturals; 53 (and 54 in the
// suite's Jokers Wild) a joker. The suite's Deuces Wild also takes its wild-marked deuces
// 53..56. Returns the paying line from the top (0 = top line), or the family's line count for a
// hand that pays nothing. A hand that is not five different cards of the deck pays nothing.
int evaluateFamilyHand(PokerFamily family, const Hand& hand);

} // namespace velmora
