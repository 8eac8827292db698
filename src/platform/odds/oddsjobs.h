// The odds engine's slow work as jobs of the odds service: their keys, so that every window
// asking for the same figure shares one run of it, and the work itself.
#pragma once

#include "core/odds.h"
#include "platform/odds/oddsservice.h"

namespace velmora {

// A machine's analysis at a bet (a PokerAnalysis, kept only when complete).
QString pokerAnalysisKey(Machine machine, int bet);
using PokerAnalyser = std::function<PokerAnalysis(Machine, int, const ProgressCallback&)>;
OddsWork pokerAnalysisWork(Machine machine, int bet, PokerAnalyser analyse = analyseMachine);

// BlackJack's expected net result per credit (a double; it cannot be stopped half way).
QString blackjackReturnKey();
OddsWork blackjackReturnWork(std::function<double()> calculate = blackjackReturn);

// Starts building a machine's hold tables on the program's odds service (once per machine;
// nothing when they are built already). holdTablesReady tells when they are; the program's
// end waits for a build still running.
void prepareHoldTablesInBackground(Machine machine);

} // namespace velmora
