// The odds engine's speed on one core: a hand's hold values, a whole machine's best-play return
// (the first one also builds the machine's draw tables), and the other games' exact returns.
#include "core/odds.h"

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

// The empty string is reached only for a value outside the three cases.
const char* machineName(Machine machine) {
    switch (machine) {
    case Machine::JacksOrBetter:
        return "Jacks or Better";
    case Machine::JokersWild:
        return "Jokers Wild";
    case Machine::DeucesWild:
        return "Deuces Wild";
    }
    return "";
}

} // namespace

int main() {
    const Machine machines[] = {Machine::JacksOrBetter, Machine::JokersWild, Machine::DeucesWild};
    std::printf("Odds engine (goals: holdValues median < 1 ms, optimalReturn < 1 s)\n");
    for (Machine machine : machines) {
        auto start = Clock::now();
        // Has to be the machine's first call, since that is the one that builds its tables. The
        // loop below repeats bet 1, so the two lines for that bet show the cost with and without
        // the building.
        const double cold = optimalReturn(machine, 1);
        const double coldMs = millisSince(start);
        std::printf("%-16s optimalReturn bet 1, first call with its tables: %7.1f ms  (%.6f)\n",
                    machineName(machine), coldMs, cold);
        for (int bet = 1; bet <= 5; ++bet) {
            start = Clock::now();
            const double value = optimalReturn(machine, bet);
            std::printf("%-16s optimalReturn bet %d:                          %7.1f ms  (%.6f)\n",
                        machineName(machine), bet, millisSince(start), value);
        }
        // Random dealt hands, as a table holds them after DEAL.
        std::mt19937 random(1);
        // The deck's size depends on the machine, so it is filled anew for each one. The generator
        // is also seeded again, which makes each machine's hands repeatable.
        std::vector<CardNumber> deck;
        for (CardNumber n = 1; n <= deckSize(machine); ++n)
            deck.push_back(n);
        std::vector<double> times;
        double sink = 0;
        for (int i = 0; i < 2000; ++i) {
            // Each shuffle starts from the order the last one left. The first five cards of the
            // deck are always five different ones.
            std::shuffle(deck.begin(), deck.end(), random);
            Hand hand{};
            std::copy_n(deck.begin(), 5, hand.begin());
            // Marking changes the hand in place and is done before the clock starts, so only
            // holdValues is timed.
            if (machine == Machine::DeucesWild)
                markDeuces(hand);
            start = Clock::now();
            const auto values = holdValues(machine, hand, 5);
            times.push_back(millisSince(start));
            // Adds up the best hold's value from each hand. The output below depends on the sum,
            // so the compiler cannot drop the work as unused.
            sink += values[bestHold(values)];
        }
        std::sort(times.begin(), times.end());
        std::printf("%-16s holdValues over 2000 random hands: median %.4f ms, worst %.4f ms%s\n",
                    machineName(machine), times[times.size() / 2], times.back(),
                    sink < 0 ? "!" : "");
    }
    // One time covers all twelve calls. The Keno figure printed is the mean of the ten returns.
    auto start = Clock::now();
    double keno = 0;
    for (int picks = 1; picks <= 10; ++picks)
        keno += kenoReturn(picks);
    const double slots = slotsReturn();
    const double scratch = scratchReturn();
    std::printf("Keno 1..10 picks, Slots and Scratch Card returns: %.3f ms (%.4f %.4f %.4f)\n",
                millisSince(start), keno / 10, slots, scratch);
    return 0;
}
