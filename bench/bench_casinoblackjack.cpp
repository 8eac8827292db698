// Casino BlackJack's analysis, timed on one core: each move's value for a first decision from a
// fresh 6-deck shoe (the coach's click; goal under 20 ms, the pairs with resplits the slowest),
// the house edge of a rule set (goal under 2 s) and the basic-strategy chart (goal under 5 s).
#include "core/odds/casinoblackjackodds.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace velmora;

void decision(benchmark::State& state, int first, int second, int up) {
    const BlackjackRules rules;
    ShoeCounts unseen = fullShoe(rules.decks);
    --unseen[static_cast<std::size_t>(first)];
    --unseen[static_cast<std::size_t>(second)];
    --unseen[static_cast<std::size_t>(up)];
    const std::array<int, 2> hand{first, second};
    for (auto _ : state) {
        const MoveValues values = firstDecisionValues(unseen, rules, up, hand);
        benchmark::DoNotOptimize(values.stand);
    }
}

BENCHMARK_CAPTURE(decision, 2_2_against_2, 2, 2, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decision, A_A_against_6, 1, 1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decision, 8_8_against_T, 8, 8, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decision, 3_2_against_2, 3, 2, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decision, A_7_against_9, 1, 7, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decision, T_6_against_T, 10, 6, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decision, 6_5_against_A, 6, 5, 1)->Unit(benchmark::kMillisecond);

void houseEdge(benchmark::State& state, EdgeStrategy strategy, HoleCardRule holeCard) {
    BlackjackRules rules;
    rules.holeCard = holeCard;
    rules.surrender = SurrenderRule::Late;
    for (auto _ : state)
        benchmark::DoNotOptimize(blackjackEdge(rules, strategy));
}

BENCHMARK_CAPTURE(houseEdge, basic_6_decks, EdgeStrategy::Basic, HoleCardRule::Peek)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(houseEdge, composition_6_decks, EdgeStrategy::Composition, HoleCardRule::Peek)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(houseEdge, basic_6_decks_no_hole_card, EdgeStrategy::Basic,
                  HoleCardRule::NoHoleCard)
    ->Unit(benchmark::kMillisecond);

void chart(benchmark::State& state, int decks) {
    BlackjackRules rules;
    rules.decks = decks;
    rules.surrender = SurrenderRule::Late;
    rules.dealerHitsSoft17 = true;
    for (auto _ : state) {
        const BasicStrategyChart made = basicStrategyChart(rules);
        benchmark::DoNotOptimize(made.hard[0][0]);
    }
}

BENCHMARK_CAPTURE(chart, 6_decks, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chart, 8_decks, 8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
