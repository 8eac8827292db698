// A session's band: the net's distribution stepped round by round over the session's own games.
//
// The walk keeps one chance per reachable net, in units of the common divisor of every result
// of every game (a session of five-coin poker alone moves in fives), as one run of cells from
// `lo` up. Each round adds every outcome's shifted copy of the run; then the cells at either
// end below BandTailCut are cut off and tallied, so the run spans only the nets that matter
// and grows like the square root of the rounds rather than with them.
#include "core/odds/sessionband.h"

#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace velmora {

namespace {

// Results beyond this many credits either way, or a run wider than MaxCells, are refused: no
// game of the suite comes near, and the grid's arithmetic stays far from overflow.
constexpr std::int64_t MaxNet = std::int64_t(1) << 40;
constexpr std::int64_t MaxCells = 50'000'000;
constexpr double ChanceTolerance = 1e-9;
constexpr std::int64_t ProgressEvery = 64;
// Sums of chances within this of a percentile's mark count as reaching it, so that rounding
// in the sums cannot move a point.
constexpr double MarkTolerance = 1e-12;

struct Step {
    std::int64_t cells = 0;
    double chance = 0;
};

struct UnitGame {
    std::vector<Step> steps;
    std::vector<std::ptrdiff_t> offsets; // of each step, from the new run's first cell
    std::vector<double> chances;
    std::int64_t down = 0; // the most cells a round moves the net down
    std::int64_t up = 0;   // and up
    double mean = 0;       // credits
};

// One round: out[j] = the sum over the outcomes of chance * from[j - offset], for j below
// `width`. `from` has zeros far enough either side that no offset reads outside them. Eight
// cells at a time are summed in registers over every outcome and stored once, so the work is
// loads and multiply-adds, with no store between outcomes.
inline void roundLoop(double* __restrict out, std::size_t width, const double* __restrict from,
                      const std::ptrdiff_t* offsets, const double* chances, std::size_t outcomes) {
    std::size_t j = 0;
    for (; j + 8 <= width; j += 8) {
        double sum[8] = {};
        for (std::size_t o = 0; o < outcomes; ++o) {
            const double* at = from + (std::ptrdiff_t(j) - offsets[o]);
            const double chance = chances[o];
            for (int t = 0; t < 8; ++t)
                sum[t] += chance * at[t];
        }
        for (int t = 0; t < 8; ++t)
            out[j + t] = sum[t];
    }
    for (; j < width; ++j) {
        double sum = 0;
        for (std::size_t o = 0; o < outcomes; ++o)
            sum += chances[o] * from[std::ptrdiff_t(j) - offsets[o]];
        out[j] = sum;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same built for processors with AVX2 and FMA, four doubles an instruction instead of two;
// chosen once, by what the processor says it has.
__attribute__((target("avx2,fma"))) void roundWide(double* __restrict out, std::size_t width,
                                                   const double* __restrict from,
                                                   const std::ptrdiff_t* offsets,
                                                   const double* chances, std::size_t outcomes) {
    roundLoop(out, width, from, offsets, chances, outcomes);
}

void playRound(double* out, std::size_t width, const double* from, const std::ptrdiff_t* offsets,
               const double* chances, std::size_t outcomes) {
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (wide)
        roundWide(out, width, from, offsets, chances, outcomes);
    else
        roundLoop(out, width, from, offsets, chances, outcomes);
}
#else
void playRound(double* out, std::size_t width, const double* from, const std::ptrdiff_t* offsets,
               const double* chances, std::size_t outcomes) {
    roundLoop(out, width, from, offsets, chances, outcomes);
}
#endif

// Chances below the smallest normal double are worth nothing to any figure but slow every sum
// they enter a hundredfold: the walk runs with them flushed to 0, and puts the caller's
// setting back.
class FlushTiny {
public:
#if defined(__SSE2__)
    FlushTiny() : saved_(_mm_getcsr()) {
        _mm_setcsr(saved_ | 0x8040);
    }
    ~FlushTiny() {
        _mm_setcsr(saved_);
    }

private:
    unsigned saved_;
#endif
};

bool fail(std::string* why, const std::string& text) {
    if (why)
        *why = text;
    return false;
}

bool usable(const OutcomeDistribution& game, std::string* why) {
    if (game.outcomes.empty())
        return fail(why, coreText("Risk", "a game of the session has no outcomes"));
    double total = 0;
    for (const NetOutcome& outcome : game.outcomes) {
        if (!std::isfinite(outcome.chance) || outcome.chance < 0 || outcome.chance > 1)
            return fail(why,
                        fillArguments(coreText("Risk", "a chance of %1 is not between 0 and 1"),
                                      {game.machine}));
        if (outcome.net < -MaxNet || outcome.net > MaxNet)
            return fail(why, fillArguments(coreText("Risk", "a result of %1 is out of range"),
                                           {game.machine}));
        total += outcome.chance;
    }
    if (std::abs(total - 1) > ChanceTolerance)
        return fail(why, fillArguments(coreText("Risk", "the chances of %1 do not add up to 1"),
                                       {game.machine}));
    return true;
}

// The smallest cell index whose running sum (from `start`) reaches `mark`; the last cell when
// none does (the rest of the mass was cut off above).
std::size_t cellAt(const double* cells, std::size_t count, double start, double mark) {
    double sum = start;
    for (std::size_t i = 0; i < count; ++i) {
        sum += cells[i];
        if (sum >= mark - MarkTolerance)
            return i;
    }
    return count ? count - 1 : 0;
}

} // namespace

std::vector<std::int64_t> bandRounds(std::int64_t rounds, int maxPoints) {
    std::vector<std::int64_t> at;
    if (rounds <= 0)
        return at;
    const std::int64_t most = std::max(1, maxPoints);
    if (rounds <= most) {
        for (std::int64_t r = 1; r <= rounds; ++r)
            at.push_back(r);
        return at;
    }
    for (std::int64_t k = 1; k <= most; ++k) {
        // k * rounds / most, worked in 128 bits; strictly rising since rounds > most.
        at.push_back(std::int64_t(static_cast<__int128>(k) * rounds / most));
    }
    return at;
}

std::optional<OutcomeDistribution> atBet(const OutcomeDistribution& game, std::int64_t bet) {
    if (bet < 1 || bet > MaxNet || game.stake > MaxNet / bet)
        return std::nullopt;
    OutcomeDistribution scaled = game;
    scaled.stake = game.stake * bet;
    for (std::vector<NetOutcome>* list : {&scaled.outcomes, &scaled.shortOutcomes})
        for (NetOutcome& outcome : *list) {
            if (std::abs(outcome.net) > MaxNet / bet)
                return std::nullopt;
            outcome.net *= bet;
        }
    return scaled;
}

std::optional<SessionBand>
sessionBand(const std::vector<OutcomeDistribution>& games, const std::vector<std::uint32_t>& order,
            std::int64_t actualNet, int maxPoints, std::string* why,
            const std::function<bool(std::int64_t, std::int64_t)>& progress) {
    for (const OutcomeDistribution& game : games)
        if (!usable(game, why))
            return std::nullopt;
    for (const std::uint32_t index : order)
        if (index >= games.size()) {
            fail(why, coreText("Risk", "a round of the session names no game"));
            return std::nullopt;
        }

    SessionBand band;
    band.points.push_back({0, 0, 0, 0});
    const std::int64_t rounds = std::int64_t(order.size());
    if (rounds == 0) {
        band.below = actualNet > 0 ? 1 : 0;
        band.level = actualNet == 0 ? 1 : 0;
        band.complete = true;
        return band;
    }

    // One unit for the whole session: the common divisor of every result of the games it
    // plays, so a net the session can reach always falls on a cell.
    std::vector<bool> played(games.size(), false);
    for (const std::uint32_t index : order)
        played[index] = true;
    std::int64_t unit = 0;
    for (std::size_t g = 0; g < games.size(); ++g)
        if (played[g])
            for (const NetOutcome& outcome : games[g].outcomes)
                if (outcome.chance > 0)
                    unit = std::gcd(unit, outcome.net);
    if (unit == 0)
        unit = 1; // every round's result is 0
    std::vector<UnitGame> steps(games.size());
    for (std::size_t g = 0; g < games.size(); ++g) {
        UnitGame& made = steps[g];
        for (const NetOutcome& outcome : games[g].outcomes) {
            if (!(outcome.chance > 0))
                continue;
            const std::int64_t cells = outcome.net / unit;
            made.steps.push_back({cells, outcome.chance});
            made.down = std::max(made.down, -cells);
            made.up = std::max(made.up, cells);
            made.mean += outcome.chance * double(outcome.net);
        }
        for (const Step& step : made.steps) {
            made.offsets.push_back(std::ptrdiff_t(step.cells + made.down));
            made.chances.push_back(step.chance);
        }
    }

    const std::vector<std::int64_t> reported = bandRounds(rounds, maxPoints);
    std::size_t nextReport = 0;
    // The live run is cells[at, at + count), with `pad` zeros before and after it: as far as any
    // round reaches. Two buffers take turns, so a round writes its cells once and copies
    // nothing.
    std::size_t pad = 0;
    for (std::size_t g = 0; g < games.size(); ++g)
        if (played[g])
            pad = std::max(pad, std::size_t(steps[g].down + steps[g].up));
    std::vector<double> cells(2 * pad + 1, 0.0);
    cells[pad] = 1.0;
    std::vector<double> next;
    std::size_t at = pad, count = 1;
    std::int64_t lo = 0; // the net, in units, of the run's first cell
    double droppedLow = 0, droppedHigh = 0;
    double mean = 0;
    const FlushTiny flush;
    for (std::int64_t r = 0; r < rounds; ++r) {
        if (progress && r % ProgressEvery == 0 && !progress(r, rounds))
            return band; // incomplete
        const UnitGame& game = steps[order[std::size_t(r)]];
        const std::int64_t width = std::int64_t(count) + game.down + game.up;
        if (width > MaxCells) {
            fail(why, coreText("Risk", "the session's results spread too widely to follow"));
            return std::nullopt;
        }
        if (next.size() < std::size_t(width) + 2 * pad)
            next.resize(std::size_t(width) + 2 * pad);
        // The new run from next[pad]: cell j gathers every outcome's share of the old run.
        playRound(next.data() + pad, std::size_t(width), cells.data() + at, game.offsets.data(),
                  game.chances.data(), game.chances.size());
        lo -= game.down;
        mean += game.mean;

        // The far tails off both ends, up to BandTailCut of mass at each a round; the run
        // always keeps a cell.
        std::size_t first = pad, last = pad + std::size_t(width) - 1;
        double cutLow = 0, cutHigh = 0;
        while (first < last && cutLow + next[first] < BandTailCut)
            cutLow += next[first++];
        while (last > first && cutHigh + next[last] < BandTailCut)
            cutHigh += next[last--];
        droppedLow += cutLow;
        droppedHigh += cutHigh;
        lo += std::int64_t(first - pad);
        // Zeros again either side of the run, for the next round to read.
        std::fill(next.begin() + std::ptrdiff_t(first - pad), next.begin() + std::ptrdiff_t(first),
                  0.0);
        std::fill(next.begin() + std::ptrdiff_t(last + 1),
                  next.begin() + std::ptrdiff_t(last + 1 + pad), 0.0);
        std::swap(cells, next);
        at = first;
        count = last - first + 1;

        if (nextReport < reported.size() && reported[nextReport] == r + 1) {
            ++nextReport;
            const double* run = cells.data() + at;
            const std::size_t low = cellAt(run, count, droppedLow, 0.05);
            const std::size_t high = cellAt(run, count, droppedLow, 0.95);
            band.points.push_back(
                {r + 1, mean, (lo + std::int64_t(low)) * unit, (lo + std::int64_t(high)) * unit});
        }
    }
    if (progress)
        progress(rounds, rounds);

    // Where the actual end stands: every net cut off below counts below it, every one above
    // above it.
    band.below = droppedLow;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t net = (lo + std::int64_t(i)) * unit;
        if (net < actualNet)
            band.below += cells[at + i];
        else if (net == actualNet)
            band.level += cells[at + i];
    }
    band.below = std::clamp(band.below, 0.0, 1.0);
    band.level = std::clamp(band.level, 0.0, 1.0 - band.below);
    band.dropped = droppedLow + droppedHigh;
    band.complete = true;
    return band;
}

} // namespace velmora
