// The odds engine's slow work as jobs of the odds service: their keys, so that every window
// asking for the same figure shares one run of it, and the work itself.
#pragma once

#include "core/odds.h"
#include "core/odds/pokerengine.h"
#include "core/odds/risk.h"
#include "core/odds/sessionband.h"
#include "core/odds/strategychart.h"
#include "core/rules/games.h"
#include "platform/odds/oddsservice.h"

#include <optional>
#include <string>
#include <vector>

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

// BlackJack's round as the distribution of its net result at a bet of 1 (an
// OutcomeDistribution; about a tenth of a second, not stoppable half way).
QString blackjackOutcomesKey();
OddsWork blackjackOutcomesWork(std::function<OutcomeDistribution()> make = blackjackOutcomes);

// Casino BlackJack's basic-strategy chart for a rule set (a BasicStrategyChart), and its
// house edge under basic or composition-dependent play (a double, the player's expected
// result per initial bet; kept only when finite). Neither can be stopped half way. Keyed by
// every rule the fresh-shoe analysis reads (the cut card is not one of them), so the page and
// any other asker share one run per rule set.
QString casinoChartKey(const BlackjackRules& rules);
using CasinoChartBuilder = std::function<BasicStrategyChart(const BlackjackRules&)>;
OddsWork casinoChartWork(BlackjackRules rules, CasinoChartBuilder build = basicStrategyChart);
QString casinoEdgeKey(const BlackjackRules& rules, EdgeStrategy strategy);
using CasinoEdgeCalculator = std::function<double(const BlackjackRules&, EdgeStrategy)>;
OddsWork casinoEdgeWork(BlackjackRules rules, EdgeStrategy strategy,
                        CasinoEdgeCalculator calculate = blackjackEdge);

// A game as a risk question names it: a poker machine at 1..5 coins, or one of the fixed-bet
// games (fixedBetGames(): keno-1 .. keno-10, slots, scratch, blackjack) at a bet in credits.
struct RiskGame {
    std::optional<VideoPokerMachine> machine;
    std::string id; // a fixed-bet game's id; empty with a machine
    int bet = 1;    // a poker machine's coins; a fixed-bet game's credits
};

// What a bankroll question comes back with: the round's distribution at the bet (in credits),
// and the walk's figures in credits; or why there are none.
struct RiskAnswer {
    OutcomeDistribution game;
    std::optional<RiskResult> result;
    std::string why;
};

// What is wrong with the game's bet, at once and without working anything out: a machine's
// coins outside 1..5, a bet a fixed-bet game's table does not take, an unknown game. Empty
// when the bet can be played.
std::optional<std::string> riskBetProblem(const RiskGame& game);

// A game's round at its bet, from a poker machine's analysis or the fixed-bet game's tables;
// empty, with `why`, for a bet the game does not take or an analysis that did not finish.
std::optional<OutcomeDistribution>
riskOutcomes(const RiskGame& game, const MachineAnalyser& analyse = analysePokerMachine,
             const std::function<bool(int, int)>& progress = {}, std::string* why = nullptr);

// bankrollRisk at the game's bet: a fixed-bet game is analysed at a bet of 1 and a bet of b
// stakes b and wins b times as much, so the bankroll is walked in units of the bet (what is
// left over below one bet never plays) and the figures are turned back into credits.
std::optional<RiskResult>
bankrollRiskAtBet(const OutcomeDistribution& perUnit, std::int64_t bet,
                  const RiskQuestion& question, std::string* why = nullptr,
                  const std::function<bool(std::int64_t, std::int64_t)>& progress = {});

// A bankroll question (a RiskAnswer, kept only when the walk completed). Keyed by the game
// (a machine by its family and pays, as its analysis), the bet, the bankroll, the rounds and
// the target.
QString bankrollRiskKey(const RiskGame& game, const RiskQuestion& question);
OddsWork bankrollRiskWork(RiskGame game, RiskQuestion question,
                          MachineAnalyser analyse = analysePokerMachine);

// The games and bets of a session's rounds, as the history keeps them (RoundRecord.variant:
// Keno's picks, the bet elsewhere; video poker at the suite's machines).
struct BandGame {
    GameId game = GameId::Keno;
    int variant = 0;
    std::int64_t bet = 0; // Keno's stake; the variant elsewhere
    bool operator<(const BandGame& o) const;
    bool operator==(const BandGame& o) const = default;
};

// What a session's band comes back with (a SessionBand), or why there is none.
struct BandAnswer {
    std::optional<SessionBand> band;
    std::string why;
};

// A session's band, worked out once per session and number of rounds (a BandAnswer, kept only
// when complete): `games` the distinct games played, `order` the game of each round, oldest
// first, `actualNet` what the rounds came to. A session with Casino BlackJack rounds has none
// (`why` says so): their chances depend on the house's rules, which the history does not keep.
QString sessionBandKey(std::int64_t session, std::int64_t rounds);
OddsWork sessionBandWork(std::vector<BandGame> games, std::vector<std::uint32_t> order,
                         std::int64_t actualNet, int maxPoints,
                         MachineAnalyser analyse = analysePokerMachine);

// Starts building a machine's hold tables on the program's odds service (once per machine;
// nothing when they are built already). holdTablesReady tells when they are; the program's
// end waits for a build still running.
void prepareHoldTablesInBackground(Machine machine);

} // namespace velmora
