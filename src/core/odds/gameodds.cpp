// Keno's, the slot machine's and the scratch card's exact returns, from their tables and counts.
#include "core/odds.h"

#include "core/rules/keno.h"
#include "core/rules/scratch.h"
#include "core/rules/slots.h"

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// n choose k as a long double; exact for every count these games need (C(163, 6) < 2^64).
long double choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    long double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

int symbolCount(SlotSymbol symbol) {
    return static_cast<int>(std::count(reelSymbols.begin(), reelSymbols.end(), symbol));
}

} // namespace

double kenoHitChance(int picks, int hits) {
    if (picks < 1 || picks > KenoMaxPicks || hits < 0 || hits > picks)
        return 0;
    return static_cast<double>(choose(picks, hits) * choose(KenoSpots - picks, KenoBalls - hits) /
                               choose(KenoSpots, KenoBalls));
}

double kenoReturn(int picks) {
    double sum = 0;
    for (int hits = 0; hits <= picks; ++hits)
        sum += kenoHitChance(picks, hits) * kenoMultiplier(hits, picks);
    return sum;
}

std::vector<SlotLineOdds> slotsLineOdds() {
    const double reel = static_cast<double>(reelSymbols.size());
    std::vector<SlotLineOdds> lines;
    for (int s = static_cast<int>(SlotSymbol::Dollar); s >= static_cast<int>(SlotSymbol::Cherry);
         --s) {
        const auto symbol = static_cast<SlotSymbol>(s);
        const double p = symbolCount(symbol) / reel;
        lines.push_back({std::string("3 x ") + slotSymbolName(symbol), p * p * p,
                         SlotPayTable[static_cast<std::size_t>(s)]});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SlotLineOdds& a, const SlotLineOdds& b) { return a.pays > b.pays; });
    // Two or one cherry anywhere on the line; three cherries are the three of a kind above.
    const double cherry = symbolCount(SlotSymbol::Cherry) / reel;
    const double other = 1 - cherry;
    lines.push_back({"2 x cherry", 3 * cherry * cherry * other, TwoCherriesPay});
    lines.push_back({"1 x cherry", 3 * cherry * other * other, OneCherryPay});
    return lines;
}

double slotsReturn() {
    double sum = 0;
    for (const SlotLineOdds& line : slotsLineOdds())
        sum += line.chance * line.pays;
    return sum;
}

// The six squares are six tokens of the pool, every set of six equally likely: walk every way
// of sharing six squares among the six values and weigh it by the ways the pool can give it.
std::vector<ScratchMultiplierOdds> scratchMultiplierOdds() {
    const long double cards = choose(ScratchTokens, ScratchSquares);
    std::map<std::int32_t, long double> byMultiplier;
    std::array<int, ScratchValues.size()> shown{};
    auto walk = [&](auto&& self, std::size_t row, int left, long double ways) -> void {
        if (row + 1 == ScratchValues.size()) {
            shown[row] = left;
            ways *= choose(ScratchValueTokens[row], left);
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
            self(self, row + 1, left - k, ways * choose(ScratchValueTokens[row], k));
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
