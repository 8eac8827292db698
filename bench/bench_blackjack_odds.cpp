// Time of BlackJack's exact odds: every first decision from a full deck, and the whole game.
#include "core/odds/blackjackodds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int handValue(int v) {
    return v == 1 ? 11 : v;
}

} // namespace

int main() {
    using namespace velmora;
    // Each situation is timed a few times and keeps its fastest run, so a stray interruption of
    // the machine does not pass for the solver's worst case.
    constexpr int runs = 3;
    // The dealer graphs are built once per process; the first call pays for them.
    {
        const int hand[] = {10, 6};
        const Clock::time_point start = Clock::now();
        blackjackChoices(fullBlackjackCounts(), hand, 10, true);
        std::printf("first call (builds the dealer graphs): %.2f ms\n", millisSince(start));
    }
    std::vector<double> times;
    double worst = 0;
    int worstA = 0, worstB = 0, worstUp = 0;
    for (int up = 1; up <= 10; ++up) {
        for (int a = 1; a <= 10; ++a) {
            for (int b = a; b <= 10; ++b) {
                BlackjackCounts unseen = fullBlackjackCounts();
                --unseen[a];
                --unseen[b];
                --unseen[up];
                if (unseen[a] < 0 || unseen[b] < 0 || unseen[up] < 0)
                    continue; // five aces
                const int hand[] = {handValue(a), handValue(b)};
                double fastest = 1e300;
                for (int run = 0; run < runs; ++run) {
                    const Clock::time_point start = Clock::now();
                    const BlackjackChoices c = blackjackChoices(unseen, hand, handValue(up), true);
                    fastest = std::min(fastest, millisSince(start));
                    if (std::isnan(c.stand))
                        std::printf("no stand value for %d,%d against %d\n", hand[0], hand[1],
                                    handValue(up));
                }
                times.push_back(fastest);
                if (fastest > worst) {
                    worst = fastest;
                    worstA = a;
                    worstB = b;
                    worstUp = up;
                }
            }
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("blackjackChoices, first decision, full deck, %zu situations: median %.3f ms, "
                "worst %.3f ms (%d,%d against %d; goal 5 ms)\n",
                times.size(), times[times.size() / 2], worst, handValue(worstA), handValue(worstB),
                handValue(worstUp));

    const Clock::time_point start = Clock::now();
    const double rate = blackjackReturn();
    std::printf("blackjackReturn() = %.12f in %.1f ms (goal 2000 ms)\n", rate, millisSince(start));
    return 0;
}
