// The slot machine's exact odds: each symbol's share of a reel, cubed for three alike, and the
// cherries anywhere on the line.
#include "core/odds/slotsodds.h"

#include "core/rules/slots.h"
#include "core/text/text.h"

#include <algorithm>

namespace velmora {

namespace {

int symbolCount(SlotSymbol symbol) {
    return static_cast<int>(std::count(reelSymbols.begin(), reelSymbols.end(), symbol));
}

// The lines' names by symbol, "3 x " and the symbol's picture name, marked for the translators.
constexpr const char* ThreeOfASymbol[] = {
    "",
    VELMORA_TEXT("Names", "3 x cherry"),
    VELMORA_TEXT("Names", "3 x face"),
    VELMORA_TEXT("Names", "3 x star"),
    VELMORA_TEXT("Names", "3 x ant"),
    VELMORA_TEXT("Names", "3 x chick"),
    VELMORA_TEXT("Names", "3 x dollar"),
};

} // namespace

std::vector<SlotLineOdds> slotsLineOdds() {
    const double reel = static_cast<double>(reelSymbols.size());
    std::vector<SlotLineOdds> lines;
    for (int s = static_cast<int>(SlotSymbol::Dollar); s >= static_cast<int>(SlotSymbol::Cherry);
         --s) {
        const auto symbol = static_cast<SlotSymbol>(s);
        const double p = symbolCount(symbol) / reel;
        lines.push_back({ThreeOfASymbol[s], p * p * p, SlotPayTable[static_cast<std::size_t>(s)]});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SlotLineOdds& a, const SlotLineOdds& b) { return a.pays > b.pays; });
    // Two or one cherry anywhere on the line; three cherries are the three of a kind above.
    const double cherry = symbolCount(SlotSymbol::Cherry) / reel;
    const double other = 1 - cherry;
    lines.push_back(
        {VELMORA_TEXT("Names", "2 x cherry"), 3 * cherry * cherry * other, TwoCherriesPay});
    lines.push_back(
        {VELMORA_TEXT("Names", "1 x cherry"), 3 * cherry * other * other, OneCherryPay});
    return lines;
}

double slotsReturn() {
    double sum = 0;
    for (const SlotLineOdds& line : slotsLineOdds())
        sum += line.chance * line.pays;
    return sum;
}

} // namespace velmora
