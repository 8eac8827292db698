// Keno rules: picks, bet, the draw of 20 balls, the pay table and settlement.
#include "core/rules/keno.h"

#include "core/records/ledger.h"
#include "core/rules/random.h"
#include "core/text/text.h"

#include <algorithm>

namespace velmora {

namespace {

// The house table as it is printed: one row per number of picks, hits 0..10 across.
constexpr std::int32_t PaysByPicks[KenoMaxPicks + 1][KenoMaxPicks + 1] = {
    {},
    {0, 3},
    {0, 0, 15},
    {0, 0, 2, 45},
    {0, 0, 2, 5, 80},
    {0, 0, 0, 3, 12, 750},
    {0, 0, 0, 3, 4, 75, 1199},
    {0, 0, 0, 1, 2, 25, 400, 4000},
    {0, 0, 0, 0, 2, 15, 100, 1199, 6000},
    {0, 0, 0, 0, 1, 6, 50, 300, 3000, 7500},
    {0, 0, 0, 0, 0, 5, 25, 150, 500, 4000, 10000},
};

// Turns the printed layout, picks down and hits across, into the [hits][picks] order of
// KenoPayTable: the 2 that 3 picks pay for 2 hits moves from PaysByPicks[3][2] to table[2][3]. The
// loops stop at 10 hits, so row 11 keeps the zeros of the initializer.
constexpr KenoPayTable makePayTable() {
    KenoPayTable table{};
    for (int picks = 0; picks <= KenoMaxPicks; ++picks)
        for (int hits = 0; hits <= KenoMaxPicks; ++hits)
            table[hits][picks] = PaysByPicks[picks][hits];
    return table;
}

constexpr KenoPayTable PayTable = makePayTable();

bool drawRunning(const KenoGame& game) {
    return !game.boardOpen;
}

} // namespace

const KenoPayTable& kenoPayTable() {
    return PayTable;
}

std::int32_t kenoMultiplier(int hits, int picks) {
    if (hits < 0 || hits >= static_cast<int>(PayTable.size()) || picks < 0 || picks > KenoMaxPicks)
        return 0;
    return PayTable[hits][picks];
}

KenoDrawn drawNumbers() {
    KenoDrawn drawn{};
    for (int k = 1; k <= KenoBalls; ++k) {
        int n = 0;
        // The search also covers drawn[0] and the places not yet filled. They hold 0, which n,
        // being at least 1, cannot equal, so they never force another try.
        do {
            n = 1 + randomBelow(KenoSpots);
        } while (std::find(drawn.begin(), drawn.end(), n) != drawn.end());
        drawn[k] = n;
    }
    return drawn;
}

KenoGame newKenoGame() {
    KenoGame game;
    game.drawn = drawNumbers();
    game.boardOpen = true;
    return game;
}

std::array<std::string, KenoPayLines> kenoPayLines(int pickCount) {
    std::array<std::string, KenoPayLines> lines;
    // With 10 picks the lines for 1 to 4 hits stay empty and lines[4] reads "5 hits pay 5 to 1".
    for (int hits = 1; hits <= KenoPayLines; ++hits) {
        const std::int32_t pays = kenoMultiplier(hits, pickCount);
        if (hits <= pickCount && pays > 0)
            lines[hits - 1] = fillArguments(coreText("Keno", "%1 hits pay %2 to 1"),
                                            {std::to_string(hits), std::to_string(pays)});
    }
    return lines;
}

KenoPickResult kenoPick(KenoGame& game, int spot) {
    KenoPickResult result;
    if (drawRunning(game) || spot < 1 || spot > KenoSpots)
        return result;
    // A reference, so the assignments below change the board itself. pickCount has to move with
    // it, because kenoPlay and the settlement use the count and do not recount the board.
    bool& picked = game.picked[spot];
    if (!picked) {
        // The limit is tested only when a spot is added, so with ten picks a picked spot can still
        // be taken off.
        if (game.pickCount >= KenoMaxPicks) {
            result.refusals.push_back(
                coreText("Refusals", "You have already selected the maxmimum of 10 spots"));
            return result;
        }
        picked = true;
        ++game.pickCount;
    } else {
        picked = false;
        --game.pickCount;
    }
    result.changed = true;
    result.picked = picked;
    return result;
}

bool kenoClear(KenoGame& game) {
    if (drawRunning(game))
        return false;
    game.picked.fill(false);
    game.pickCount = 0;
    return true;
}

bool kenoBetUp(KenoGame& game) {
    if (drawRunning(game) || game.currentBet >= KenoMaxBet)
        return false;
    ++game.currentBet;
    return true;
}

bool kenoBetDown(KenoGame& game) {
    if (drawRunning(game) || game.currentBet <= KenoMinBet)
        return false;
    --game.currentBet;
    return true;
}

KenoPlayResult kenoPlay(KenoGame& game, PlayerLedger& ledger) {
    KenoPlayResult result;
    if (drawRunning(game))
        return result;
    if (game.pickCount == 0)
        result.refusals.push_back(coreText(
            "Refusals", "You have not selected any spots. Click on the spots you wish to select."));
    if (game.currentBet > ledger.credits)
        result.refusals.push_back(
            coreText("Refusals", "You do not have enough credits to bet that much."));
    if (!result.refusals.empty())
        return result;

    // The stake leaves the credits before the first ball, so the settlement adds just the win and
    // a losing round needs no further deduction.
    ledger.credits = addCapped(ledger.credits, -game.currentBet);
    // From here picks and bet are frozen, since the functions that change them refuse while the
    // board is closed. The settlement therefore pays on the same picks and bet that were checked
    // above.
    game.boardOpen = false;
    game.drawStep = 0;
    // Seeding has to come before drawNumbers, which carries on with whatever sequence the
    // generator is in.
    seedFromClock();
    game.drawn = drawNumbers();
    game.hitCount = 0;
    GameStats& stats = ledger.stats(GameId::Keno);
    stats.played = addCapped(stats.played, 1);
    stats.bet = addCapped(stats.bet, game.currentBet);
    result.started = true;
    return result;
}

KenoTickResult kenoTick(KenoGame& game, PlayerLedger& ledger) {
    KenoTickResult result;
    if (!drawRunning(game) || game.drawStep >= KenoBalls)
        return result;
    const int k = ++game.drawStep;
    const int n = game.drawn[k];
    result.ball = k;
    result.number = n;
    result.hit = game.picked[n];
    if (result.hit)
        ++game.hitCount;
    if (k < KenoBalls) {
        result.drawGoesOn = true;
        return result;
    }
    game.boardOpen = true;
    // Five hits on 5 picks at a bet of 10 give 750 x 10 = 7500. The largest product, 10000 x 10,
    // fits well within 32 bits.
    game.lastWin = kenoMultiplier(game.hitCount, game.pickCount) * game.currentBet;
    ledger.credits = addCapped(ledger.credits, game.lastWin);
    result.settled = true;
    result.won = game.lastWin;
    result.cue = game.lastWin > 0 ? CueWinner : CueNoWin;
    return result;
}

std::vector<KenoTickResult> kenoFinishDraw(KenoGame& game, PlayerLedger& ledger) {
    std::vector<KenoTickResult> ticks;
    while (drawRunning(game)) {
        const KenoTickResult tick = kenoTick(game, ledger);
        // A tick with ball 0 made no progress, as when the board is closed but drawStep already
        // stands at 20. Without this exit the loop would not end.
        if (tick.ball == 0)
            break;
        ticks.push_back(tick);
    }
    return ticks;
}

} // namespace velmora
