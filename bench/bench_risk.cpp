// The exact walk of a bankroll: 10,000 rounds from 1,000 credits (aim: under a second each), and
// the one-round distributions it starts from.
#include "core/odds/pokermachines.h"
#include "core/odds/risk.h"

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

namespace {

using velmora::OutcomeDistribution;

// Works each distribution out once per id and coin count and keeps it for the life of the process,
// because the library may enter a benchmark function several times while it settles on an
// iteration count. The returned reference stays good as more games are added, since a std::map
// never moves its elements.
const OutcomeDistribution& game(const std::string& id, int coins) {
    static std::map<std::pair<std::string, int>, OutcomeDistribution> made;
    auto it = made.find({id, coins});
    if (it == made.end())
        it = made.emplace(std::pair{id, coins}, *velmora::gameOutcomes(id, coins)).first;
    return it->second;
}

// The distribution is fetched before the loop, so only the walk is timed.
void tenThousandRounds(benchmark::State& state, const std::string& id, int coins) {
    const OutcomeDistribution& distribution = game(id, coins);
    std::optional<velmora::RiskResult> result;
    for (auto _ : state) {
        result = velmora::bankrollRisk(distribution, {1000, 10'000, std::nullopt});
        benchmark::DoNotOptimize(result);
    }
    // The counters describe the last iteration's walk, which is why the result is declared outside
    // the loop.
    state.counters["ruin"] = result->ruin;
    state.counters["median"] = double(result->percentiles[2]);
    state.counters["cells"] = double(result->end.size());
    state.counters["dropped"] = result->dropped;
}

// Calls gameOutcomes directly: through game() every pass after the first would time a map lookup.
void oneRound(benchmark::State& state, const std::string& id, int coins) {
    for (auto _ : state) {
        std::optional<OutcomeDistribution> distribution = velmora::gameOutcomes(id, coins);
        benchmark::DoNotOptimize(distribution);
    }
}

// The second argument is only a label in the benchmark's name; the id and coins after it choose
// the game.
BENCHMARK_CAPTURE(tenThousandRounds, jacks_9_6_5_coins, std::string("jacks-9-6"), 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousandRounds, double_double_bonus_9_6_5_coins,
                  std::string("double-double-bonus-9-6"), 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousandRounds, keno_4, std::string("keno-4"), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousandRounds, keno_10, std::string("keno-10"), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousandRounds, slots, std::string("slots"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousandRounds, blackjack, std::string("blackjack"), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneRound, jacks_9_6_5_coins, std::string("jacks-9-6"), 5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
