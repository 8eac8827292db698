// Scratch card rules: the token pool, its shuffle, the squares opened tick by tick and the pay.
#include "core/rules/scratch.h"

#include "core/records/ledger.h"
#include "core/rules/random.h"
#include "core/text/text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {

int scratchRow(int value) {
    const auto it = std::find(ScratchValues.begin(), ScratchValues.end(), value);
    return it == ScratchValues.end() ? -1 : int(it - ScratchValues.begin());
}

// The counts in ScratchValueTokens add up to 163 (6 + 12 + 18 + 27 + 40 + 60), exactly
// ScratchTokens. Keep them equal: a larger sum writes past the array, a smaller one leaves zeros
// at its end.
TokenPool newTokenPool() {
    TokenPool pool{};
    std::size_t position = 0;
    for (std::size_t row = 0; row < ScratchValues.size(); ++row)
        for (int k = 0; k < ScratchValueTokens[row]; ++k)
            pool[position++] = ScratchValues[row];
    return pool;
}

// With 163 tokens randomBelow(162) gives 0..161 and a zero is drawn again, so j is 1..161.
// Position 0 therefore changes only in the first step, and position 162 only in the last.
void shufflePool(TokenPool& pool) {
    seedFromClock();
    const int n = int(pool.size());
    for (int i = 0; i < n; ++i) {
        int j = 0;
        while (j == 0)
            j = randomBelow(n - 1);
        std::swap(pool[std::size_t(i)], pool[std::size_t(j)]);
    }
}

// Six squares let at most two values reach three showings: 5, 5, 5, 2, 2, 2 gives 7. A fourth
// showing of 5 adds nothing more.
std::int32_t cardMultiplier(const ValueHits& hits) {
    std::int32_t multiplier = 0;
    for (int value = 1; value <= ScratchHighestValue; ++value)
        if (hits[std::size_t(value)] >= 3)
            multiplier += value;
    return multiplier;
}

// The bet is locked while a card runs because finishCard multiplies by currentBet, not by a stored
// stake.
bool scratchBetUp(ScratchGame& game) {
    if (game.uncovering || game.currentBet >= ScratchMaxBet)
        return false;
    game.currentBet += ScratchBetStep;
    return true;
}

bool scratchBetDown(ScratchGame& game) {
    if (game.uncovering || game.currentBet <= ScratchMinBet)
        return false;
    game.currentBet -= ScratchBetStep;
    return true;
}

ScratchPlayResult scratchPlay(ScratchGame& game, PlayerLedger& ledger) {
    ScratchPlayResult result;
    if (game.uncovering)
        return result;
    if (game.currentBet > ledger.credits) {
        result.refusals.push_back(
            coreText("Refusals", "You do not have enough credits to bet that much."));
        return result;
    }
    GameStats& stats = ledger.stats(GameId::ScratchCard);
    stats.played = addCapped(stats.played, 1);
    ledger.credits -= game.currentBet; // cannot go below 0: the bet is at most the credits
    stats.bet = addCapped(stats.bet, game.currentBet);
    game.valueHits.fill(0);
    // finishCard leaves the step at 7, so without this reset the next tick would pay at once
    // instead of opening square 1.
    game.revealStep = 0;
    shufflePool(game.tokenPool);
    game.uncovering = true;
    result.started = true;
    return result;
}

// Only the returned mark is capped, not the count: a fifth showing stores 5 and returns 3. A value
// outside 0..50 has no counter, so it returns 0.
int markHit(ScratchGame& game, int value) {
    if (value < 0 || value > ScratchHighestValue)
        return 0;
    int& hits = game.valueHits[std::size_t(value)];
    ++hits;
    return std::min(hits, ScratchMarks);
}

ScratchTickResult finishCard(ScratchGame& game, PlayerLedger& ledger) {
    ScratchTickResult result;
    result.finished = true;
    result.multiplier = cardMultiplier(game.valueHits);
    result.won = result.multiplier * game.currentBet;
    result.cue = result.multiplier > 0 ? CueWinner : CueNoWin;
    ledger.credits = addCapped(ledger.credits, result.won);
    game.lastWin = result.won;
    game.uncovering = false;
    return result;
}

ScratchTickResult scratchTick(ScratchGame& game, PlayerLedger& ledger) {
    if (!game.uncovering)
        return {};
    ++game.revealStep;
    if (game.revealStep > ScratchSquares)
        return finishCard(game, ledger);
    ScratchTickResult result;
    result.square = game.revealStep;
    result.value = game.tokenPool[std::size_t(game.revealStep)];
    result.row = scratchRow(result.value);
    result.markColumn = markHit(game, result.value);
    result.cue = CueSpin;
    return result;
}

// Each tick raises revealStep until finishCard clears uncovering, which ends the loop. With four
// squares open it returns three ticks: squares 5 and 6, then the payout.
std::vector<ScratchTickResult> scratchFinishCard(ScratchGame& game, PlayerLedger& ledger) {
    std::vector<ScratchTickResult> ticks;
    while (game.uncovering)
        ticks.push_back(scratchTick(game, ledger));
    return ticks;
}

} // namespace velmora
