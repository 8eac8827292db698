// A session's band: the net's exact distribution stepped through tens of thousands of rounds
// of one game, and of a session that moves between four games at different bets (aim: well
// under a second each, since the History window waits for it).
#include "core/odds/risk.h"
#include "core/odds/sessionband.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using velmora::OutcomeDistribution;

void session(benchmark::State& state, const std::vector<OutcomeDistribution>& games,
             const std::vector<std::uint32_t>& order) {
    std::optional<velmora::SessionBand> band;
    for (auto _ : state) {
        band = velmora::sessionBand(games, order, 0);
        benchmark::DoNotOptimize(band);
    }
    state.counters["rounds"] = double(order.size());
    state.counters["low"] = double(band->points.back().low);
    state.counters["high"] = double(band->points.back().high);
    state.counters["dropped"] = band->dropped;
}

void oneGame(benchmark::State& state, const std::string& id, int coins) {
    const std::vector<OutcomeDistribution> games = {*velmora::gameOutcomes(id, coins)};
    session(state, games, std::vector<std::uint32_t>(std::size_t(state.range(0)), 0));
}

// Runs of a few dozen rounds at one game, then the next, as a player moves about the casino.
void mixed(benchmark::State& state) {
    const std::vector<OutcomeDistribution> games = {
        *velmora::gameOutcomes("jacks-9-6", 5), *velmora::atBet(*velmora::kenoOutcomes(4), 3),
        *velmora::atBet(velmora::blackjackOutcomes(), 2), velmora::slotsOutcomes()};
    std::vector<std::uint32_t> order;
    for (std::int64_t r = 0; r < state.range(0); ++r)
        order.push_back(std::uint32_t(r / 40 % 4));
    session(state, games, order);
}

} // namespace

BENCHMARK_CAPTURE(oneGame, jacks_1_coin, std::string("jacks-9-6"), 1)
    ->Arg(20'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneGame, jacks_5_coins, std::string("jacks-9-6"), 5)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneGame, keno_4, std::string("keno-4"), 1)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneGame, slots, std::string("slots"), 1)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(mixed)->Arg(20'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
