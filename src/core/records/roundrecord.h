// One finished round as the history keeps it: each game's table in a compact text, the same
// table in words, and the per-game figures a run of rounds adds up to.
#pragma once

#include "core/odds/coach.h"
#include "core/records/ledger.h"
#include "core/rules/blackjack.h"
#include "core/rules/casinoblackjack.h"
#include "core/rules/games.h"
#include "core/rules/keno.h"
#include "core/rules/scratch.h"
#include "core/rules/slots.h"
#include "core/rules/videopokerround.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct RoundRecord {
    GameId game = GameId::Keno;
    std::int32_t stake = 0;    // every credit the round took, a DOUBLE's included
    std::int32_t returned = 0; // every credit it paid back
    // What the game's exact return depends on besides the game itself: Keno's number of
    // picks; the bet before any DOUBLE everywhere else.
    int variant = 0;
    std::string table; // compact; describeRound() puts it in words
    // The coach's expected value of the best play and of the play made, when it watched.
    std::optional<double> bestValue;
    std::optional<double> playedValue;
    // Filled in by whoever stores the round: when it ended (ms since 1970, UTC) and the
    // credits it left.
    std::int64_t at = 0;
    std::int32_t creditsAfter = 0;
};

// ---- Each game's round, from the state its window holds once the settlement is shown ------

// `dealt` is the hand DEAL showed (Deuces Wild's deuces may be marked); the state holds the
// holds, the final hand, its category, the bet and the win.
RoundRecord videoPokerRecord(const VideoPokerState& state, const Hand& dealt);

// The table right after the step that settled it.
RoundRecord blackjackRecord(const BlackjackTable& table, const TableStep& settlement);

// The casino table right after the step that settled it (settlement.settled): every credit the
// round staked (insurance, doubles and splits too) and paid back, the first bet as the variant,
// the dealer's cards and each hand. The coach's values are left for the caller to fill.
RoundRecord casinoBlackjackRecord(const CasinoTable& table, const CasinoStep& settlement);

// The picks and the 20 balls of the finished draw.
RoundRecord kenoRecord(const KenoGame& game, std::int32_t won);

RoundRecord slotsRecord(const SlotState& state, std::int32_t won);

// The six squares of the paid card.
RoundRecord scratchRecord(const ScratchGame& game, std::int32_t won);

// ---- The table in words ---------------------------------------------------------------------

// "Q♣ Q♦ 5♣ 2♠ 4♥ held Q Q → Q♣ Q♦ Q♥ 9♣ 3♦, three of a kind, paid 10"; Casino BlackJack's
// "Dealer 10♠ 7♥ = 17; hand 1: 8♣ 3♦ 9♥ doubled = 20, win; hand 2: 8♥ 10♣ = 18, win; paid 60".
// A table text the game cannot read (a damaged row, a later version's) is given back as it is.
// English as written (the rounds' export keeps it so) unless `translated`: the History window's
// words in the player's language.
std::string describeRound(GameId game, const std::string& table, std::int32_t returned,
                          bool translated = false);

// A card in words, "Q♣", "10♥", "Joker"; "?" for a number that is no card of the machine.
std::string cardInWords(Machine machine, CardNumber card);

// The words of a pay table category of a machine: "three of a kind", "royal flush"; "no
// paying hand" for 0.
std::string handInWords(Machine machine, HandCategory category);

// ---- What a run of rounds of one game adds up to -----------------------------------------

// A round the coach watched and where the play made was worth less than the best one (by more
// than the coach's CoachTolerance).
bool coachMistake(const RoundRecord& round);
double coachCost(const RoundRecord& round); // best - played for a mistake, else 0

// A round is lost when it paid back less than it took.
inline bool roundLost(const RoundRecord& round) {
    return round.returned < round.stake;
}

struct GameFigures {
    std::int64_t rounds = 0;
    std::int64_t staked = 0;
    std::int64_t returned = 0;
    std::int64_t biggestWin = 0; // the most one round paid back
    std::int64_t losingRun = 0;  // lost rounds since the last one that was not lost
    std::int64_t longestLosingRun = 0;
    std::int64_t coached = 0; // rounds with both coach values
    std::int64_t coachMistakes = 0;
    double coachCost = 0;
};

// Adds the next round of the game, in the order played.
void addRound(GameFigures& figures, const RoundRecord& round);

} // namespace velmora
