// Strategy charts for any video poker machine: a ranked list of hold patterns (holdpatterns.h),
// played by holding the first line the dealt hand has, in three tiers (a beginner's chart of at
// most 12 lines, an intermediate one of at most 25, an expert one as long as it must be), each
// with its exact return over every deal and so its exact cost against best play.
//
// How a chart plays a hand: the first line whose pattern one of the hand's 32 holds has decides
// it. When several holds have that pattern, the chart holds cards of one suit first, then the
// cards ranking highest (read from the highest card down; unsuited high cards alone, the lowest:
// holdPreference); holds that differ only in suits go to the one worth more, which a player at
// the machine seldom meets (a higher line nearly always decides such hands). A chart's stated
// return is what playing every deal this way gives: the generator and chartDecide share the rule.
#pragma once

#include "core/odds/holdpatterns.h"
#include "core/odds/pokermachines.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

enum class ChartTier { Beginner, Intermediate, Expert };
constexpr int ChartTierCount = 3;
const char* tierId(ChartTier tier); // "beginner", "intermediate", "expert"
// The line limit of a tier; 0 for none (the expert chart).
int tierLineLimit(ChartTier tier);

struct ChartLine {
    PatternCode code = 0;
    std::string pattern; // the pattern's key: "royal4", "pair:low"
    std::string text;    // "4 to a royal flush"
    double share = 0;    // the chance that this line decides a dealt hand
    // The return per credit lost if the line were struck out, its hands falling through to the
    // lines below (0 for the last line, "Redraw all", which every hand has).
    double skipCost = 0;
};

struct StrategyChart {
    std::string machineId;
    int coins = 0;
    ChartTier tier = ChartTier::Expert;
    std::vector<ChartLine> lines; // rank 1 first; the last is always "Redraw all"
    double chartReturn = 0;       // per credit staked, over every deal
    double optimalReturn = 0;
    bool complete = false; // false when stopped, or for bad coins or a bad table
    // Optimal return minus the chart's, per credit staked.
    double cost() const { return optimalReturn - chartReturn; }
};

// The three tiers of a machine at a coin count, beginner first, from one pass over the deals.
// `progress(done, total)` is called now and then on the calling thread; returning false stops
// the work and leaves the charts incomplete (and empty).
std::vector<StrategyChart> buildStrategyCharts(const VideoPokerMachine& machine, int coins,
                                               const std::function<bool(int, int)>& progress = {});

// How a chart plays a hand: the held slots (bit k = slot k, 0 for a full redraw), the line that
// decided it (rank, 1-based), and the next line down that the hand also has (0 for none): the
// line the deciding one beat. Line 0 and mask 0 for a hand that is not five different cards of
// the machine's deck.
struct ChartDecision {
    int mask = 0;
    int line = 0;
    int nextLine = 0;
};

// A chart ready to play many hands: the lines looked up by pattern code once.
class ChartPlayer {
public:
    ChartPlayer(const StrategyChart& chart, const VideoPokerMachine& machine);
    ChartDecision decide(const Hand& hand) const;

private:
    VideoPokerMachine machine_;
    int coins_ = 5;
    std::unordered_map<PatternCode, int> rank_; // pattern -> 1-based line
};

ChartDecision chartDecide(const StrategyChart& chart, const VideoPokerMachine& machine,
                          const Hand& hand);

} // namespace velmora
