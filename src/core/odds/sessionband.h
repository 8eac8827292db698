// A session's band: where a player making every choice the best way would stand after each
// round of the same games at the same bets, and how the actual session's end compares.
#pragma once

#include "core/odds/risk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A cell of the net's distribution below this chance at either end is left out (and counted
// in SessionBand::dropped): far in the tails it changes no figure shown, and without the cut
// the grid would grow by a round's whole range every round.
constexpr double BandTailCut = 1e-15;

// The net result in credits after some rounds of the session.
struct SessionBandPoint {
    std::int64_t rounds = 0; // rounds played so far
    double mean = 0;         // the expected net: the sum of the rounds' means
    std::int64_t low = 0;    // the 5 % point: the smallest net n with P(net <= n) >= 5 %
    std::int64_t high = 0;   // the 95 % point, likewise
};

struct SessionBand {
    // Rounds 0 (nothing played, every figure 0) and then after each round, or for long sessions
    // after about every (rounds / maxPoints)-th, always ending at the last round.
    std::vector<SessionBandPoint> points;
    // The actual session's standing: the chance that a best-play session of the same rounds
    // ends with a lower net, and with the same net. A session of no rounds ties every other.
    double below = 0;
    double level = 0;
    double dropped = 0;    // mass left out in the far tails over the whole walk
    bool complete = false; // false when stopped by the progress callback
};

// The rounds after which points are reported for a session of `rounds` rounds: every one up to
// `maxPoints`, else maxPoints of them spread evenly, the last always included.
std::vector<std::int64_t> bandRounds(std::int64_t rounds, int maxPoints);

// A game's round at `bet` times its analysed stake: a fixed-bet game's outcomes scale with the
// bet (a bet of b stakes b and wins b times as much). Empty for a bet below 1 or results that
// would leave the range a band can follow.
std::optional<OutcomeDistribution> atBet(const OutcomeDistribution& game, std::int64_t bet);

// The exact distribution of the session's net after each round, by convolution, one round at a
// time: round i is played by games[order[i]] (outcomes in credits). `actualNet` is what the
// session really ended with. Empty, with `why`, for a game whose chances do not add up to 1,
// results out of range, or an order naming no game. `progress(roundsDone, rounds)` is called
// now and then; returning false stops the work (`complete` false).
std::optional<SessionBand>
sessionBand(const std::vector<OutcomeDistribution>& games, const std::vector<std::uint32_t>& order,
            std::int64_t actualNet, int maxPoints = 2000, std::string* why = nullptr,
            const std::function<bool(std::int64_t, std::int64_t)>& progress = {});

} // namespace velmora
