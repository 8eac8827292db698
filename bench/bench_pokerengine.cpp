// The video poker engine on one core: building each family's tables, a whole analysis of every
// built-in machine (return, variance and every line's count), and ranking a hand's 32 holds.
#include "core/odds/pokerengine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Works on a copy, so the caller's samples keep their order. values must not be empty; five
// samples give the third smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    std::printf("Video poker engine (goals: a family's tables < 500 ms; a whole analysis < 100 ms,"
                " aim 50 ms; rankHolds < 1 ms)\n");
    // Prepares all the families first, so that the analyses below do not include the building of
    // tables.
    for (PokerFamily family : allPokerFamilies()) {
        const auto start = Clock::now();
        preparePokerFamily(family);
        std::printf("tables %-22s %7.1f ms\n", familyInfo(family).id, millisSince(start));
    }
    double worst = 0;
    for (const VideoPokerMachine& machine : builtInMachines()) {
        analysePokerMachine(machine, 5); // the deck's list of deals, made once
        std::vector<double> times;
        MachineAnalysis analysis;
        for (int run = 0; run < 5; ++run) {
            const auto start = Clock::now();
            // The five runs use 1 to 5 coins, so the median is taken across bets and not over
            // repeats of one bet. The last run is the one with 5 coins, which is why the return
            // and variance left in analysis are printed as such.
            analysis = analysePokerMachine(machine, 1 + run);
            times.push_back(millisSince(start));
        }
        worst = std::max(worst, median(times));
        std::printf("analysis %-26s median %6.1f ms over 1-5 coins  (5 coins: %.4f %%, "
                    "variance %.4f)\n",
                    machine.id.c_str(), median(times), analysis.returnRate * 100,
                    analysis.variance);
    }
    std::printf("analysis, slowest machine's median: %.1f ms\n", worst);

    // The id must name a built-in machine, since the result is dereferenced at once.
    const VideoPokerMachine& machine = *findBuiltInMachine("double-double-bonus-9-6");
    std::mt19937 random(1);
    std::vector<CardNumber> deck;
    for (CardNumber n = 1; n <= 52; ++n)
        deck.push_back(n);
    std::vector<double> times;
    double sink = 0;
    for (int i = 0; i < 2000; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        Hand hand{};
        std::copy_n(deck.begin(), 5, hand.begin());
        const auto start = Clock::now();
        // Takes the value of the first hold in the ranking. The sum is printed at the end, so the
        // calls cannot be optimised away.
        sink += rankHolds(machine, hand, 5).front().value;
        // Milliseconds to microseconds: 0.25 becomes 250.
        times.push_back(millisSince(start) * 1000);
    }
    std::printf("rankHolds double-double-bonus-9-6: median %.1f us, slowest %.1f us  (%g)\n",
                median(times), *std::max_element(times.begin(), times.end()), sink);
    return 0;
}
