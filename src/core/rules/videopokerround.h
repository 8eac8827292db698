// One video poker hand: the bet, DEAL with its stake, the holds, and DRAW with its pay.
#pragma once

#include "core/records/ledger.h"
#include "core/rules/cards.h"
#include "core/rules/poker.h"
#include "core/rules/soundcue.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

constexpr int VideoPokerSlots = 5;
constexpr std::int32_t VideoPokerMinBet = 1;
constexpr std::int32_t VideoPokerMaxBet = PokerMaxBet; // also the pay table's last column

inline const std::string VideoPokerNotEnoughCredits =
    "You do not have enough credits to bet that much.";

// One machine's table as its window keeps it between visits. Slots are 0..4 here.
struct VideoPokerState {
    explicit VideoPokerState(Machine machine); // the deck in order 0..N, a bet of 1

    Machine machine;
    std::int32_t currentBet = VideoPokerMinBet; // staked by the next DEAL; the column paid
    Hand hand{};                                // 0 = no card yet
    HeldFlags held{};
    bool handInProgress = false; // from DEAL to DRAW
    HandCategory category = 0;   // of the cards on the table
    std::int32_t lastWin = 0;
    CardDeck deck;   // keeps the last shuffle's order; the next deal shuffles it again
    RankTable ranks; // the encoding's ranks, 0 for every wild number
};

// The bet a spin arrow leads to (step +1 up, -1 down), or 0 when the spin does nothing now:
// at the end of the range or while a hand is dealt.
std::int32_t spunBet(const VideoPokerState& state, int step);

// A pay table column chosen as the bet. False, and nothing changes, while a hand is dealt
// and for a column outside 1..5 (column 0 holds the line names).
bool chooseBet(VideoPokerState& state, int column);

struct DealResult {
    bool dealt = false;
    std::string refusal;       // for ShowInfo; empty when the deal went ahead
    std::int32_t stake = 0;    // taken from the credits, added to the bet counter
    HandCategory category = 0; // what the dealt hand already makes; nothing is paid yet
    int litRow = -1;           // its pay table row, -1 when none
};

// DEAL: refuses a bet above the credits (a bet equal to them is fine); otherwise takes the
// stake into the machine's bet counter, clears the holds, shuffles (reseeding from the clock),
// deals positions 1..5 and evaluates. Does nothing while a hand is already dealt.
DealResult dealPokerHand(VideoPokerState& state, PlayerLedger& ledger);

// Holds, only while a hand is dealt; each returns whether it applied.
bool toggleHold(VideoPokerState& state, int slot); // slot 0..4
bool holdAll(VideoPokerState& state);
bool discardAll(VideoPokerState& state);

// Reads the credits a line pays from where the player sees them: (column = bet, grid row).
using PayCell = std::function<std::int32_t(int column, int row)>;

// A PayCell reading the machine's own pay table, for callers without a grid.
PayCell tablePayCell(Machine machine);

struct DrawResult {
    bool drawn = false;
    HandCategory category = 0;
    int litRow = -1;
    std::int32_t won = 0; // the cell of the bet's column and the lit row; 0 for no paying hand
    SoundCue cue = CueNone;
    HeldFlags newCard{}; // slots that took a card from the deck (their faces change)
};

// DRAW: counts the hand as played, gives every slot not held the card at deck position
// k + 5 (slots counted 1..5), evaluates, pays `payCell(currentBet, row)` into the credits and
// ends the hand. Does nothing when no hand is dealt.
DrawResult drawPokerHand(VideoPokerState& state, PlayerLedger& ledger, const PayCell& payCell);

} // namespace velmora
