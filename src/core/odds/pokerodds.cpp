// The suite's three machines through the engine that analyses every machine: their tables are
// three built-in machines of their own families, so the figures come from one place.
#include "core/odds/pokerodds.h"

#include "core/odds/pokerengine.h"


namespace velmora {

namespace {

constexpr int Masks = 32;

// The engine counts lines from the top; the suite's tables count categories from the bottom
// line (1) with 0 for no paying hand.
int categoryOfLine(Machine machine, int line) {
    const int lines = payTable(machine).rowCount();
    return line >= lines ? 0 : payTable(machine).topCategory - line;
}

} // namespace

void prepareHoldTables(Machine machine) {
    preparePokerFamily(suiteFamily(machine));
}

bool holdTablesReady(Machine machine) {
    return pokerFamilyReady(suiteFamily(machine));
}

HoldOutcomes holdOutcomes(Machine machine, const Hand& hand) {
    HoldOutcomes outcomes;
    for (const HoldResult& hold : rankHolds(suiteMachineTable(machine), hand, 1)) {
        for (std::size_t line = 0; line < hold.counts.size(); ++line)
            outcomes.counts[hold.mask][categoryOfLine(machine, static_cast<int>(line))] +=
                hold.counts[line];
        outcomes.draws[hold.mask] = hold.draws;
    }
    return outcomes;
}

std::array<double, 32> holdValues(Machine machine, const Hand& hand, int bet) {
    std::array<double, 32> values{};
    if (bet < 1 || bet > PokerMaxBet)
        return values;
    const HoldOutcomes outcomes = holdOutcomes(machine, hand);
    const PayTable& table = payTable(machine);
    for (int mask = 0; mask < Masks; ++mask) {
        if (outcomes.draws[mask] == 0)
            continue;
        std::int64_t paid = 0;
        for (int k = 1; k < 11; ++k)
            paid += outcomes.counts[mask][k] * table.pay(k, bet);
        values[mask] = static_cast<double>(paid) / static_cast<double>(outcomes.draws[mask]);
    }
    return values;
}

int bestHold(const std::array<double, 32>& values) {
    // The engine's order with every variance alike: fewer cards, then held slots leftmost.
    return bestHoldOf(values, {});
}

PokerAnalysis analyseMachine(Machine machine, int bet, const ProgressCallback& progress) {
    PokerAnalysis analysis;
    if (bet < 1 || bet > PokerMaxBet)
        return analysis;
    const MachineAnalysis whole = analysePokerMachine(suiteMachineTable(machine), bet, progress);
    if (!whole.complete)
        return analysis;
    analysis.returnRate = whole.returnRate;
    for (std::size_t line = 0; line < whole.counts.size(); ++line)
        analysis.finalChance[categoryOfLine(machine, static_cast<int>(line))] +=
            whole.chance(static_cast<int>(line));
    analysis.complete = true;
    return analysis;
}

double optimalReturn(Machine machine, int bet) {
    return analyseMachine(machine, bet).returnRate;
}

} // namespace velmora
