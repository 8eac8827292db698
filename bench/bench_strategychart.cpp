// Strategy charts on one core: all three tiers of every built-in machine at 5 coins, the time
// each machine takes (goal under 10 s, aim 2 s), and each tier's length and exact cost.
#include "core/odds/pokerengine.h"
#include "core/odds/strategychart.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

// With machine ids as arguments, only those machines.
int main(int argc, char** argv) {
    std::printf("Strategy charts, all tiers at 5 coins (goals: < 10 s a machine, aim 2 s; cost "
                "of jacks-9-6 expert <= 0.005 %%, intermediate <= 0.05 %%, beginner <= 0.3 %%; "
                "every expert <= 0.02 %%)\n");
    double slowest = 0;
    for (const VideoPokerMachine& machine : builtInMachines()) {
        if (argc > 1 &&
            std::none_of(argv + 1, argv + argc, [&](const char* id) { return machine.id == id; }))
            continue;
        preparePokerFamily(machine.family); // the family's tables are timed by bench_pokerengine
        const auto start = Clock::now();
        const std::vector<StrategyChart> charts = buildStrategyCharts(machine, 5);
        const double seconds = secondsSince(start);
        slowest = std::max(slowest, seconds);
        std::printf("%-26s %6.2f s  optimal %.4f %%", machine.id.c_str(), seconds,
                    charts.front().optimalReturn * 100);
        for (const StrategyChart& chart : charts)
            std::printf("  %s %3zu lines cost %.4f %%", tierId(chart.tier), chart.lines.size(),
                        chart.cost() * 100);
        std::printf("\n");
    }
    std::printf("slowest machine: %.2f s\n", slowest);
    return 0;
}
