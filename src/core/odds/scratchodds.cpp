// The scratch card's exact odds: every way six squares can come out of the token pool, counted
// and weighed, then summed by the multiplier the card pays.
#include "core/odds/scratchodds.h"

#include "core/odds/binomial.h"
#include "core/rules/scratch.h"

#include <array>
#include <map>

namespace velmora {

// The six squares are six tokens of the pool, every set of six equally likely: walk every way
// of sharing six squares among the six values and weigh it by the ways the pool can give it.
std::vector<ScratchMultiplierOdds> scratchMultiplierOdds() {
    const long double cards = binomial(ScratchTokens, ScratchSquares);
    std::map<std::int32_t, long double> byMultiplier;
    std::array<int, ScratchValues.size()> shown{};
    auto walk = [&](auto&& self, std::size_t row, int left, long double ways) -> void {
        if (row + 1 == ScratchValues.size()) {
            shown[row] = left;
            ways *= binomial(ScratchValueTokens[row], left);
            if (ways == 0)
                return;
            ValueHits hits{};
            for (std::size_t r = 0; r < ScratchValues.size(); ++r)
                hits[static_cast<std::size_t>(ScratchValues[r])] = shown[r];
            byMultiplier[cardMultiplier(hits)] += ways;
            return;
        }
        for (int k = 0; k <= left; ++k) {
            shown[row] = k;
            self(self, row + 1, left - k, ways * binomial(ScratchValueTokens[row], k));
        }
    };
    walk(walk, 0, ScratchSquares, 1);
    std::vector<ScratchMultiplierOdds> odds;
    for (const auto& [multiplier, ways] : byMultiplier)
        odds.push_back({multiplier, static_cast<double>(ways / cards)});
    return odds;
}

double scratchReturn() {
    double sum = 0;
    for (const ScratchMultiplierOdds& odds : scratchMultiplierOdds())
        sum += odds.chance * odds.multiplier;
    return sum;
}

} // namespace velmora
