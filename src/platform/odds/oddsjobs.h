// The odds engine's slow work as jobs of the odds service: their keys, so that every window
// asking for the same figure shares one run of it, and the work itself.
#pragma once

#include "core/odds.h"
#include "core/odds/pokerengine.h"
#include "core/odds/strategychart.h"
#include "platform/odds/oddsservice.h"

namespace velmora {

// A machine's analysis at a bet (a PokerAnalysis, kept only when complete).
QString pokerAnalysisKey(Machine machine, int bet);
using PokerAnalyser = std::function<PokerAnalysis(Machine, int, const ProgressCallback&)>;
OddsWork pokerAnalysisWork(Machine machine, int bet, PokerAnalyser analyse = analyseMachine);

// Any machine's analysis at 1..5 coins (a MachineAnalysis, kept only when complete). The key
// is made of the machine's family and every pay, not its id or name, so a table edited and
// saved under the same name never finds the figures of its old pays, and two names for the
// same pays share one run.
QString machineAnalysisKey(const VideoPokerMachine& machine, int coins);
using MachineAnalyser = std::function<MachineAnalysis(const VideoPokerMachine&, int,
                                                      const std::function<bool(int, int)>&)>;
OddsWork machineAnalysisWork(VideoPokerMachine machine, int coins,
                             MachineAnalyser analyse = analysePokerMachine);

// Any machine's strategy charts at 1..5 coins: the three tiers, beginner first (a
// std::vector<StrategyChart>, kept only when every tier is complete). Keyed like the machine's
// analysis, by its family and pays, so a chart is built once a run for those pays whatever
// the table is called.
QString strategyChartsKey(const VideoPokerMachine& machine, int coins);
using ChartBuilder = std::function<std::vector<StrategyChart>(
    const VideoPokerMachine&, int, const std::function<bool(int, int)>&)>;
OddsWork strategyChartsWork(VideoPokerMachine machine, int coins,
                            ChartBuilder build = buildStrategyCharts);

// BlackJack's expected net result per credit (a double; it cannot be stopped half way).
QString blackjackReturnKey();
OddsWork blackjackReturnWork(std::function<double()> calculate = blackjackReturn);

// Starts building a machine's hold tables on the program's odds service (once per machine;
// nothing when they are built already). holdTablesReady tells when they are; the program's
// end waits for a build still running.
void prepareHoldTablesInBackground(Machine machine);

} // namespace velmora
