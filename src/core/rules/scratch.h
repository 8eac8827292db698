// Scratch card rules: the token pool and its shuffle, the bet, the squares opened tick by tick
// and the payout on values shown three times.
#pragma once

#include "core/records/ledger.h"
#include "core/rules/soundcue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

constexpr int ScratchTokens = 163;   // tokens in the pool
constexpr int ScratchSquares = 6;    // squares on a card, pool positions 1..6
constexpr int ScratchMarks = 3;      // mark columns of the multiplier card
constexpr int ScratchPayoutStep = 7; // the tick that pays the card
constexpr int ScratchTickMs = 1000;  // one square per second
constexpr std::int32_t ScratchMinBet = 2;
constexpr std::int32_t ScratchMaxBet = 10;
constexpr std::int32_t ScratchBetStep = 2;
constexpr int ScratchHighestValue = 50;

inline const std::string ScratchNotEnoughCredits =
    "You do not have enough credits to bet that much.";

// The six values by row of the multiplier card ("50X" at the top), and how many tokens of each
// the pool holds.
constexpr std::array<int, 6> ScratchValues = {50, 20, 10, 5, 2, 1};
constexpr std::array<int, 6> ScratchValueTokens = {6, 12, 18, 27, 40, 60};

// The row of a value on the multiplier card, or -1 for a number that is no value.
int scratchRow(int value);

using TokenPool = std::array<int, ScratchTokens>;
using ValueHits = std::array<int, ScratchHighestValue + 1>; // indexed by value

// The pool as it is created: the 50s first, then the 20s, ..., the 1s last.
TokenPool newTokenPool();

// Reseeds the generator from the clock and shuffles the pool where it stands: each position
// i in turn is exchanged with a position j drawn from 1..n-2 (draws of 0 are drawn again).
void shufflePool(TokenPool& pool);

// The multiplier of a card: the sum of every value shown three or more times.
std::int32_t cardMultiplier(const ValueHits& hits);

// The whole game; it lives as long as the scratch window and survives its visits.
struct ScratchGame {
    TokenPool tokenPool = newTokenPool();
    ValueHits valueHits{};
    int revealStep = 0; // 0 after PLAY, 1..6 squares open, 7 paid
    std::int32_t currentBet = ScratchMinBet;
    std::int32_t lastWin = 0;
    bool uncovering = false; // a card is being uncovered; PLAY and the bet wait
};

// The bet arrows: 2, 4, .., 10. Return whether the bet changed; ignored while uncovering.
bool scratchBetUp(ScratchGame& game);
bool scratchBetDown(ScratchGame& game);

struct ScratchPlayResult {
    bool started = false;
    std::vector<std::string> refusals;
};

// PLAY: refuses a bet above credits; otherwise counts the card in Scratch Card's played and bet
// counters, takes the stake, clears the hits and shuffles the pool. Ignored while uncovering.
ScratchPlayResult scratchPlay(ScratchGame& game, PlayerLedger& ledger);

struct ScratchTickResult {
    int square = 0;        // 1..6: the square this tick opened; 0 when none
    int value = 0;         // the value it shows
    int row = -1;          // the value's row on the multiplier card
    int markColumn = 0;    // the mark that turns red in that row, 1..3
    bool finished = false; // this tick paid the card
    std::int32_t multiplier = 0;
    std::int32_t won = 0;
    SoundCue cue = CueNone; // CueSpin for a square; CueWinner or CueNoWin for the payout
};

// Counts one more showing of a value and returns the mark of its row that turns red:
// min(showings, 3). Further showings leave the third mark red.
int markHit(ScratchGame& game, int value);

// Pays multiplier x bet into credits and ends the card.
ScratchTickResult finishCard(ScratchGame& game, PlayerLedger& ledger);

// One tick of the card: squares 1..6, then the payout. Does nothing while no card runs.
ScratchTickResult scratchTick(ScratchGame& game, PlayerLedger& ledger);

// The remaining ticks of a running card at once, in order, the last one paying it; empty
// when no card runs.
std::vector<ScratchTickResult> scratchFinishCard(ScratchGame& game, PlayerLedger& ledger);

} // namespace velmora
