// Risk: one round of any game as the distribution of its net result under best play, and a
// bankroll followed exactly through many rounds of it (the chance of going broke, of reaching a
// target, and where the bankroll ends).
#pragma once

#include "core/odds/pokermachines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One way a round can end: its net result in credits (what comes back less all that was
// staked) and its chance.
struct NetOutcome {
    std::int64_t net = 0;
    double chance = 0;
};

// One round of a game at its bet, every choice made the best way.
struct OutcomeDistribution {
    std::string machine;    // "jacks-9-6", a table file's machine id, "keno-4", "slots", ...
    int coins = 1;          // coins bet on a poker machine; 1 for the other games
    std::int64_t stake = 0; // credits a round takes to start
    // Each net result once, lowest first; the chances add up to 1.
    std::vector<NetOutcome> outcomes;
    // BlackJack's DOUBLE stakes the bet a second time, so a round can lose more than it takes
    // to start. A bankroll that covers the stake but not the most a round can lose is refused
    // the DOUBLE at the table and plays by these outcomes instead (best play without it); empty
    // where no round can lose more than its stake.
    std::vector<NetOutcome> shortOutcomes;

    // Of one round's net credits.
    double mean() const;
    double variance() const;
    // Per credit staked, as published figures are quoted: the net result over the stake.
    // returnRate is what comes back per credit staked (1 + meanPerCredit), the figure the
    // analyses call the return; for BlackJack per credit of the bet before any DOUBLE.
    double meanPerCredit() const;
    double variancePerCredit() const;
    double returnRate() const { return 1 + meanPerCredit(); }
    double deviationPerCredit() const;
    // The most a round can lose (at least the stake).
    std::int64_t mostLost() const;
};

// Whether a distribution can be followed: a positive stake, outcomes with chances of 0..1
// adding up to 1, results within MaxLinePay credits either way (the grid of bankrolls spans the
// largest win), and no round losing more than the bankroll that may play it. On failure
// `why` says what is wrong ("the bet is 0 credits").
bool validOutcomes(const OutcomeDistribution& game, std::string* why = nullptr);

// A poker machine at 1..5 coins from the engine's exact counts (analysePokerMachine; the same
// progress callback). Empty for bad coins, a machine that is not valid, or when stopped.
std::optional<OutcomeDistribution>
pokerOutcomes(const VideoPokerMachine& machine, int coins,
              const std::function<bool(int, int)>& progress = {});
// Keno with 1..10 picks at a bet of 1; empty outside.
std::optional<OutcomeDistribution> kenoOutcomes(int picks);
OutcomeDistribution slotsOutcomes();   // a bet of 1
OutcomeDistribution scratchOutcomes(); // a bet of 1
// The suite's BlackJack dealt from a fresh deck at a bet of 1, every decision the solver's best
// move; worked out once a run (some tenths of a second), then copied.
OutcomeDistribution blackjackOutcomes();

// The games other than video poker, by the ids the tools take: keno-1 .. keno-10, slots,
// scratch, blackjack. They are analysed at a bet of 1 credit.
bool isFixedBetGame(std::string_view machine);
std::vector<std::string> fixedBetGames();

// Any game by id: a built-in poker machine at `coins` 1..5, or a fixed-bet game (coins must be
// 1). Empty, with `why`, for an unknown id or bad coins.
std::optional<OutcomeDistribution> gameOutcomes(std::string_view machine, int coins,
                                                std::string* why = nullptr);

// ---- a bankroll through many rounds -------------------------------------------------------

// The most rounds and the largest bankroll or target followed: the work grows with the rounds
// times the spread of the bankroll, and these keep a question to seconds at most.
constexpr std::int64_t MaxRiskRounds = 100'000;
constexpr std::int64_t MaxRiskCredits = 1'000'000'000'000;

struct RiskQuestion {
    std::int64_t bankroll = 0;          // credits at the start, 1 .. MaxRiskCredits
    std::int64_t rounds = 0;            // rounds played at most, 1 .. MaxRiskRounds
    std::optional<std::int64_t> target; // stop on reaching this many credits; above bankroll
};

// A bankroll's chance of ending at a number of credits.
struct BankrollChance {
    std::int64_t credits = 0;
    double chance = 0;
};

constexpr std::array<int, 5> RiskPercentiles = {5, 25, 50, 75, 95};

// A player stakes a round while the bankroll covers its stake and stops otherwise (ruined, the
// bankroll staying where it is), or on reaching the target (the bankroll where it got to), or
// after the rounds asked.
struct RiskResult {
    double ruin = 0;   // the chance of being ruined within the rounds
    double target = 0; // the chance of reaching the target; 0 without one
    // The end bankroll at RiskPercentiles: for q, the smallest b with P(end <= b) >= q %.
    std::array<std::int64_t, 5> percentiles{};
    // The end bankroll's distribution, fewest credits first, chances above 0 only.
    std::vector<BankrollChance> end;
    // The chance of having been ruined within the first k + 1 rounds, for each round k; the
    // last is `ruin`.
    std::vector<double> ruinByRound;
    // Mass left out at the far ends (at most 1e-12 in all): bankrolls so high above a stake
    // that the rounds left cannot ruin them, and so unlikely that nothing shown depends on
    // them. Never part of `ruin`, which stays exact; `target` and `end` may lack up to this
    // much, and `percentiles` count it above all, so one can differ only where a sum of chances
    // lies within `dropped` of its mark.
    double dropped = 0;
    bool complete = false; // false when stopped by the progress callback
};

// Steps the bankroll's whole distribution round by round over the game's outcomes: exact, no
// simulation. `progress(roundsDone, rounds)` is called now and then; returning false stops
// the work (`complete` false). Empty, with `why`, for a game that is not valid (a bet of 0) or
// a question out of range: a bankroll below 1, rounds below 1, a target not above the
// bankroll. A bankroll below one stake is ruined at once (ruin 1). A walk that would take more
// than about a minute (a bankroll spread over tens of thousands of credits for most of 100,000
// rounds) is refused when it gets there, with `why`, rather than left running for hours.
std::optional<RiskResult>
bankrollRisk(const OutcomeDistribution& game, const RiskQuestion& question,
             std::string* why = nullptr,
             const std::function<bool(std::int64_t, std::int64_t)>& progress = {});

// The smallest number of credits b with a chance of at least `percent` % of ending at b or
// below, over a distribution sorted by credits; sums of chances within 1e-12 of the mark count
// as reaching it, so rounding in the sums cannot move a percentile.
std::int64_t endPercentile(const std::vector<BankrollChance>& end, double percent);

} // namespace velmora
