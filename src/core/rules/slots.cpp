// The slot machine's rules: the stake, the reel draws tick by tick, and the pay of the line.
#include "core/rules/slots.h"

#include "core/records/ledger.h"
#include "core/rules/random.h"
#include "core/text/text.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

const char* const NotEnoughCredits =
    VELMORA_TEXT("Refusals", "You do not have enough credits to bet that much.");

// The table's 36 entries carry the odds: six cherry entries make a 6 in 36 chance, the single
// dollar 1 in 36. Every call advances the generator, so the order of calls decides which position
// gets which symbol.
SlotSymbol drawSymbol() {
    return reelSymbols[static_cast<std::size_t>(randomBelow(static_cast<int>(reelSymbols.size())))];
}

// The stop value itself still counts as running: with a stop of 10, ticks 1 to 10 change the
// symbols and tick 11 stops the reel. All-zero ticks and stops also read as running, so callers
// check spinning first.
bool reelRunning(const SlotState& state, int reel) {
    return state.reelTicks[reel] <= state.reelStops[reel];
}

} // namespace

const char* slotSymbolName(SlotSymbol symbol) {
    switch (symbol) {
    case SlotSymbol::Cherry:
        return "cherry";
    case SlotSymbol::Face:
        return "face";
    case SlotSymbol::Star:
        return "star";
    case SlotSymbol::Ant:
        return "ant";
    case SlotSymbol::Chick:
        return "chick";
    case SlotSymbol::Dollar:
        return "dollar";
    case SlotSymbol::None:
        break;
    }
    return "";
}

// Three equal symbols must be tested first: three cherries match neither cherry count below and
// would pay 0 instead of 5 times the bet. Cherry, star, cherry at bet 5 pays 3 * 5 = 15, wherever
// the cherries stand.
std::int32_t linePay(const std::array<SlotSymbol, ReelCount>& line, std::int32_t bet) {
    if (line[0] == line[1] && line[1] == line[2]) {
        return SlotPayTable[static_cast<std::size_t>(line[0])] * bet;
    }
    const auto cherries = std::count(line.begin(), line.end(), SlotSymbol::Cherry);
    if (cherries == 2) {
        return TwoCherriesPay * bet;
    }
    if (cherries == 1) {
        return OneCherryPay * bet;
    }
    return 0;
}

bool chooseBet(SlotState& state, std::int32_t bet) {
    // settleSpin pays on currentBet, so the bet must not move between the stake and the pay.
    if (state.spinning || bet < MinSlotBet || bet > MaxSlotBet) {
        return false;
    }
    state.currentBet = bet;
    return true;
}

// Draws 0..7 give 10 and 8..14 stand for themselves, so the result is 8..14, and nine of the
// fifteen draws give 10.
int stopCountFromDraw(int draw) {
    return draw < 8 ? 10 : draw;
}

SpinStart startSpin(SlotState& state, PlayerLedger& ledger) {
    SpinStart result;
    if (state.spinning) {
        return result;
    }
    if (state.currentBet > ledger.credits) {
        result.refusal = coreText("Refusals", NotEnoughCredits);
        return result;
    }
    GameStats& stats = ledger.stats(GameId::Slots);
    stats.played = addCapped(stats.played, 1);
    ledger.credits -= state.currentBet;
    stats.bet = addCapped(stats.bet, state.currentBet);
    state.reelTicks = {0, 0, 0};
    state.spinning = true;

    seedFromClock();
    const int d = stopCountFromDraw(randomBelow(15));
    // A stop count of 12 gives stops 12, 17 and 25, so on equal timers the reels stop from left to
    // right.
    state.reelStops = {d, d + 5, d + 13};
    // The reels draw from a fresh seed, not from where the stop count left the generator.
    seedFromClock();

    result.started = true;
    result.stopCount = d;
    return result;
}

ReelTick tickReel(SlotState& state, PlayerLedger& ledger, int reel) {
    ReelTick tick;
    tick.reel = reel;
    if (!state.spinning || reel < 0 || reel >= ReelCount) {
        return tick;
    }
    state.reelTicks[reel] += 1;
    if (state.reelTicks[reel] > state.reelStops[reel]) {
        tick.stopped = true;
        // The spin is paid when its last reel stops. With stops d, d + 5 and d + 13 on equal
        // timers that is always reel 3; ticks arriving out of order must not pay it early.
        if (!reelRunning(state, 0) && !reelRunning(state, 1) && !reelRunning(state, 2)) {
            tick.settled = true;
            tick.settlement = settleSpin(state, ledger);
        }
        return tick;
    }
    ReelColumn& column = state.reels[reel];
    column[2] = drawSymbol();
    column[1] = drawSymbol();
    // settleSpin pays from this copy of the middle row, so it must follow every change of
    // column[1].
    state.lineSymbols[reel] = column[1];
    column[0] = drawSymbol();
    tick.changed = true;
    tick.column = column;
    return tick;
}

// Does not check spinning itself, so callers do. Clearing it here makes later ticks return early
// and ends completeSpin's loop.
SpinSettlement settleSpin(SlotState& state, PlayerLedger& ledger) {
    SpinSettlement settlement;
    state.lastWin = linePay(state.lineSymbols, state.currentBet);
    ledger.credits = addCapped(ledger.credits, state.lastWin);
    settlement.won = state.lastWin;
    settlement.cue = state.lastWin > 0 ? CueWinner : CueNoWin;
    state.spinning = false;
    return settlement;
}

std::vector<ReelTick> completeSpin(SlotState& state, PlayerLedger& ledger) {
    std::vector<ReelTick> ticks;
    while (state.spinning) {
        int next = -1;
        for (int reel = 0; reel < ReelCount; ++reel) {
            // The strict comparison keeps the lower reel on a tie, so a fresh spin goes 0, 1, 2,
            // 0, 1, 2. With d = 10 the reels need 11, 16 and 24 ticks, 51 in all.
            if (reelRunning(state, reel) &&
                (next < 0 || state.reelTicks[reel] < state.reelTicks[next])) {
                next = reel;
            }
        }
        if (next < 0) {
            // Every reel is past its stop but the spin was never paid: pay it now.
            ReelTick tick;
            tick.reel = ReelCount - 1;
            tick.stopped = true;
            tick.settled = true;
            tick.settlement = settleSpin(state, ledger);
            ticks.push_back(tick);
            break;
        }
        ticks.push_back(tickReel(state, ledger, next));
    }
    return ticks;
}

} // namespace velmora
