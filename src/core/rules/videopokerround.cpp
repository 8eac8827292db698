// The video poker hand's steps: bet choice, DEAL with its credit check, holds, DRAW and pay.
#include "core/rules/videopokerround.h"

#include "core/rules/games.h"
#include "core/rules/poker.h"
#include "core/text/text.h"

namespace velmora {

VideoPokerState::VideoPokerState(Machine m)
    : machine(m), deck(deckSize(m)), ranks(velmora::rankTable()) {}

// Only works out the new bet and leaves the state alone; 0 means the step is refused. A step of 1
// from the highest bet gives 0, it does not wrap to the lowest.
std::int32_t spunBet(const VideoPokerState& state, int step) {
    if (state.handInProgress || (step != 1 && step != -1))
        return 0;
    const std::int32_t bet = state.currentBet + step;
    return bet >= VideoPokerMinBet && bet <= VideoPokerMaxBet ? bet : 0;
}

bool chooseBet(VideoPokerState& state, int column) {
    if (state.handInProgress || column < VideoPokerMinBet || column > VideoPokerMaxBet)
        return false;
    state.currentBet = column;
    return true;
}

DealResult dealPokerHand(VideoPokerState& state, PlayerLedger& ledger) {
    DealResult result;
    if (state.handInProgress)
        return result;
    if (state.currentBet > ledger.credits) {
        result.refusal = coreText("Refusals", "You do not have enough credits to bet that much.");
        return result;
    }
    // The bet is counted at the deal but the hand as played only in drawPokerHand, so a hand not
    // yet drawn shows in one counter and not the other.
    GameStats& stats = ledger.stats(videoPokerGame(state.machine));
    stats.bet = addCapped(stats.bet, state.currentBet);
    ledger.credits -= state.currentBet; // cannot overflow: 1 <= bet <= credits
    result.stake = state.currentBet;

    state.handInProgress = true;
    // drawPokerHand leaves the holds as they were, so without this they would carry over into the
    // new hand.
    state.held.fill(false);
    shuffleDeck(state.deck);
    dealHand(state.deck, state.hand);
    // This category only lights a row; drawPokerHand evaluates the hand again after the draw and
    // pays on that.
    state.category = evaluateHand(state.machine, state.hand);

    result.dealt = true;
    result.category = state.category;
    result.litRow = payTable(state.machine).rowOf(state.category);
    return result;
}

bool toggleHold(VideoPokerState& state, int slot) {
    if (!state.handInProgress || slot < 0 || slot >= VideoPokerSlots)
        return false;
    state.held[slot] = !state.held[slot];
    return true;
}

bool holdAll(VideoPokerState& state) {
    if (!state.handInProgress)
        return false;
    state.held.fill(true);
    return true;
}

bool discardAll(VideoPokerState& state) {
    if (!state.handInProgress)
        return false;
    state.held.fill(false);
    return true;
}

// PayCell takes column then row while the table's cell takes row then column, so the arguments are
// swapped here. The machine is captured by value, so the function stays usable after this call
// returns.
PayCell tablePayCell(Machine machine) {
    return [machine](int column, int row) { return payTable(machine).cell(row, column); };
}

DrawResult drawPokerHand(VideoPokerState& state, PlayerLedger& ledger, const PayCell& payCell) {
    DrawResult result;
    if (!state.handInProgress)
        return result;
    GameStats& stats = ledger.stats(videoPokerGame(state.machine));
    stats.played = addCapped(stats.played, 1);

    drawCards(state.deck, state.hand, state.held);
    state.category = evaluateHand(state.machine, state.hand);
    state.handInProgress = false;

    result.drawn = true;
    result.category = state.category;
    result.litRow = payTable(state.machine).rowOf(state.category);
    // Cleared first, so that a losing hand or an empty payCell does not leave the previous win to
    // be paid again.
    state.lastWin = 0;
    if (state.category > 0 && payCell)
        state.lastWin = payCell(state.currentBet, result.litRow);
    result.won = state.lastWin;
    ledger.credits = addCapped(ledger.credits, state.lastWin);
    // The cue follows the category, not the amount: a winning hand whose cell gives 0 still plays
    // CueWinner.
    result.cue = state.category > 0 ? CueWinner : CueNoWin;
    for (int slot = 0; slot < VideoPokerSlots; ++slot)
        result.newCard[slot] = !state.held[slot];
    return result;
}

} // namespace velmora
