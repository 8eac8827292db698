// Keno rules: the board's picks, the bet, the draw of 20 balls, the pay table and settlement.
#pragma once

#include "core/records/ledger.h"
#include "core/rules/soundcue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

constexpr int KenoSpots = 80;    // numbers on the board, 1..80
constexpr int KenoBalls = 20;    // numbers drawn per game
constexpr int KenoMaxPicks = 10; // spots a player may pick
constexpr int KenoMinBet = 1;
constexpr int KenoMaxBet = 10;
constexpr int KenoPayLines = 11; // pay lines shown for 1..11 hits
constexpr int KenoTickMs = 90;   // one ball per tick

inline const std::string KenoTooManyPicks = "You have already selected the maxmimum of 10 spots";
inline const std::string KenoNoPicks =
    "You have not selected any spots. Click on the spots you wish to select.";
inline const std::string KenoNotEnoughCredits = "You do not have enough credits to bet that much.";

// Multiplier paid "to 1", indexed [hits 0..11][picks 0..10]; every entry not in the house
// table is 0, so no hits, more hits than picks and row 11 pay nothing.
using KenoPayTable = std::array<std::array<std::int32_t, KenoMaxPicks + 1>, 12>;
const KenoPayTable& kenoPayTable();

// The multiplier for hits and picks; 0 for anything outside the table.
std::int32_t kenoMultiplier(int hits, int picks);

// drawn[k] is the k-th ball of a draw (k = 1..20); drawn[0] is always 0.
using KenoDrawn = std::array<int, KenoBalls + 1>;

// 20 distinct numbers 1..80 from the suite's generator, in the order the balls appear: each is
// 1 + randomBelow(80), taken again while it has already been drawn. Does not reseed.
KenoDrawn drawNumbers();

// The game's whole state; it lives as long as the keno window and survives its visits.
struct KenoGame {
    std::int32_t currentBet = 1;
    int pickCount = 0;
    std::array<bool, KenoSpots + 1> picked{}; // index 0 never set
    KenoDrawn drawn{};
    int hitCount = 0;
    int drawStep = 0;
    std::int32_t lastWin = 0;
    bool boardOpen = true; // false while a draw runs
};

// The game as the window starts it: the defaults and a first draw shown on the balls.
KenoGame newKenoGame();

// The eleven pay lines for a number of picks: line i (index i-1) describes i hits,
// "3 hits pay 45 to 1", or is empty where nothing is paid.
std::array<std::string, KenoPayLines> kenoPayLines(int pickCount);

struct KenoPickResult {
    bool changed = false; // the spot changed its state
    bool picked = false;  // the spot's state afterwards
    std::vector<std::string> refusals;
};

// Picks spot n, or unpicks it when it is picked. Ignored while a draw runs or for a number off
// the board; an eleventh pick is refused.
KenoPickResult kenoPick(KenoGame& game, int spot);

// Removes every pick. Returns false (nothing done) while a draw runs.
bool kenoClear(KenoGame& game);

// The bet's spin button, 1..10. Return whether the bet changed; ignored while a draw runs.
bool kenoBetUp(KenoGame& game);
bool kenoBetDown(KenoGame& game);

struct KenoPlayResult {
    bool started = false;
    std::vector<std::string> refusals; // both checks' messages, in order, when both fail
};

// Play: checks picks, then the bet against credits. When both pass: takes the stake, counts
// the round in Keno's played and bet counters, reseeds from the clock, draws the 20 numbers
// and closes the board. Ignored (nothing started, nothing said) while a draw already runs.
KenoPlayResult kenoPlay(KenoGame& game, PlayerLedger& ledger);

struct KenoTickResult {
    int ball = 0;   // k, the ball shown by this tick (1..20); 0 when no draw runs
    int number = 0; // drawn[k]
    bool hit = false;
    bool drawGoesOn = false; // another tick is wanted
    bool settled = false;    // the twentieth ball was shown and the draw paid
    std::int32_t won = 0;
    SoundCue cue = CueNone; // the settlement's cue: CueWinner or CueNoWin
};

// One tick of a running draw: shows the next ball and, with the twentieth, settles the
// round, paying currentBet x the multiplier into credits. Does nothing when no draw runs.
KenoTickResult kenoTick(KenoGame& game, PlayerLedger& ledger);

// The remaining ticks of a running draw at once, in order, the last one settling it; empty
// when no draw runs.
std::vector<KenoTickResult> kenoFinishDraw(KenoGame& game, PlayerLedger& ledger);

} // namespace velmora
