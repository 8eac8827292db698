// Hand evaluation of the three video poker machines, and their pay tables.
#pragma once

#include "core/rules/cards.h"

#include <array>
#include <cstdint>
#include <span>

namespace velmora {

// A hand's line in its machine's pay table counted from the bottom line (1 = lowest paying
// hand); 0 pays nothing.
using HandCategory = int;

// Deuces Wild marks its deuces in the hand itself: 2, 15, 28, 41 become 53, 54, 55, 56, so
// they show their wild faces and stay wild through the draw. Other cards are left alone.
void markDeuces(Hand& hand);

// Each routine counts suits and ranks, then tries its list of tests from the best line down;
// the first test that passes decides. Any number above 52 is a wild card in the two wild
// machines; Jacks or Better has none.
HandCategory evaluateJacksOrBetter(const Hand& hand);
HandCategory evaluateJokersWild(const Hand& hand);
HandCategory evaluateDeucesWild(Hand& hand); // marks the deuces first

// The machine's own routine; only Deuces Wild changes the hand (its marking).
HandCategory evaluateHand(Machine machine, Hand& hand);

// 52 for Jacks or Better and Deuces Wild, 54 for Jokers Wild (both jokers).
int deckSize(Machine machine);

constexpr int PokerMaxBet = 5;

// One line of a pay table: its name and what it pays at a bet of 1..5.
struct PayRow {
    HandCategory category;
    const char* name;
    std::array<std::int32_t, PokerMaxBet> pays;
};

// A machine's pay table, top line first, as its window shows it: grid row r holds rows[r].
struct PayTable {
    HandCategory topCategory; // the category of row 0: 9 in Jacks or Better, else 10
    std::span<const PayRow> rows;

    int rowCount() const { return static_cast<int>(rows.size()); }
    // Grid row of a paying category (1..topCategory); -1 for 0 or anything else.
    int rowOf(HandCategory category) const;
    // Credits paid for a category at a bet of 1..PokerMaxBet; 0 for no paying hand or a bad bet.
    std::int32_t pay(HandCategory category, int bet) const;
    // The grid as the window shows it: a row's line name ("Royal flush", ...; empty outside the
    // table) and what it pays at a bet of 1..PokerMaxBet (0 outside the table).
    const char* name(int row) const;
    std::int32_t cell(int row, int bet) const;
};

const PayTable& payTable(Machine machine);

} // namespace velmora
