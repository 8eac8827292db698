// Evaluations per second of each machine's routine over every five-card hand of its deck.
#include "core/rules/poker.h"

#include <benchmark/benchmark.h>

namespace {

using velmora::Hand;
using velmora::Machine;

// Each index starts above the one before, so each set of five cards comes up once, in rising
// order: 2,598,960 hands for n = 52.
void evaluateEveryHand(benchmark::State& state, Machine machine) {
    const int n = velmora::deckSize(machine);
    std::int64_t hands = 0;
    for (auto _ : state) {
        int sum = 0;
        Hand hand{};
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c)
                    for (int d = c + 1; d <= n; ++d)
                        for (int e = d + 1; e <= n; ++e) {
                            // Built again from all five indices on each pass, because a marked
                            // card must not carry over into the next hand.
                            hand = {a, b, c, d, e}; // Deuces Wild marks in place
                            sum += velmora::evaluateHand(machine, hand);
                            ++hands;
                        }
        // Keeps the compiler from removing evaluations whose results are otherwise unused.
        benchmark::DoNotOptimize(sum);
    }
    // hands runs on across all iterations, as the library divides the total by the total time.
    state.SetItemsProcessed(hands);
}

BENCHMARK_CAPTURE(evaluateEveryHand, JacksOrBetter, Machine::JacksOrBetter)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(evaluateEveryHand, JokersWild, Machine::JokersWild)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(evaluateEveryHand, DeucesWild, Machine::DeucesWild)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
