// The coach: the best play for the cards on the table, what the player's play is expected to
// pay against it, and the record of the player's mistakes, for video poker and BlackJack.
#pragma once

#include "core/odds/blackjackodds.h"
#include "core/odds/pokerodds.h"
#include "core/odds/strategychart.h"
#include "core/records/ledger.h"
#include "core/rules/blackjack.h"
#include "core/rules/videopokerround.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

// One game's record: choices judged, mistakes among them, and what the mistakes were expected
// to cost in credits.
struct CoachRecord {
    std::int64_t decisions = 0;
    std::int64_t mistakes = 0;
    double cost = 0;
};

// A choice judged against the best one, both as credits expected at the table's bet.
struct CoachVerdict {
    bool mistake = false;
    double best = 0;
    double played = 0;
    double cost() const { return best - played; }
    // "Best was HOLD Q Q: 3.26; yours 2.10 — cost 1.16 credits"; empty for the best play.
    std::string note;
};

// A choice costing less than this below the best is as good as the best: the two values differ
// only by rounding.
constexpr double CoachTolerance = 1e-9;

void addVerdict(CoachRecord& record, const CoachVerdict& verdict);

// Credits as the coach writes them: two decimals, and 0.00 for a value that rounds to zero
// from below.
std::string coachFigure(double credits);

// The coach's note on a choice worse than the best, both in credits: "Best was HOLD Q Q: 3.26;
// yours 2.10 — cost 1.16 credits".
std::string coachNote(const std::string& bestName, double best, double played);

// ---- Video poker ---------------------------------------------------------------------------

// Bit k set = slot k (0..4) held, as in holdValues.
int holdMask(const HeldFlags& held);

struct PokerAdvice {
    bool ready = false;
    std::array<double, 32> values{}; // expected credits paid by DRAW, at the table's bet
    int best = 0;                    // the engine's best hold (rankHolds)
};

// The advice for the hand on the table after DEAL; not ready when no hand is dealt.
PokerAdvice advisePoker(const VideoPokerState& state);

// The cards a hold keeps, by rank: "HOLD Q Q", "HOLD JOKER A K", "DISCARD ALL".
std::string holdName(Machine machine, const Hand& hand, int mask);

// The player's hold (a mask) at DRAW against the advice.
CoachVerdict judgeHold(const VideoPokerState& state, const PokerAdvice& advice, int playerMask);

// Why a strategy chart plays the hand as it does, as the coach quotes it: "line 7: 4 to a flush
// beats low pair (2s to 10s)", or "line 1: royal flush" when no lower line fits the hand too.
// Empty when the decision names no line of the chart.
std::string chartQuote(const StrategyChart& chart, const ChartDecision& decision);

// The chart's decision for the hand on a suite table (its deuces may be marked wild): the
// hand as the chart reads it, with the marked deuces back as the deuces they were dealt.
ChartDecision chartDecision(const StrategyChart& chart, const VideoPokerState& state);

// ---- BlackJack -----------------------------------------------------------------------------

// What a counting player knows: the cards not yet seen since the last reshuffle, by value.
struct SeenCards {
    BlackjackCounts unseen = fullBlackjackCounts();
    void reset() { unseen = fullBlackjackCounts(); }
    // One card shown on the table (a card number 1..52).
    void see(CardNumber card);
    // Every card a step of the round showed; a reshuffle forgets the earlier ones first.
    void see(const TableStep& step);
};

const char* moveName(BlackjackMove move); // "STAND", "HIT", "DOUBLE"

// What one move is worth among the choices: NaN where it is not usable.
double moveValue(const BlackjackChoices& choices, BlackjackMove move);

struct BlackjackAdvice {
    bool ready = false;
    BlackjackChoices choices{}; // per credit of the bet; NaN where a choice is not usable now
    BlackjackMove best = BlackjackMove::Stand;
    // The usable choices, best first.
    std::array<BlackjackMove, 3> ranked{};
    int rankedCount = 0;
};

// The coach of one table: it keeps a solver for the round under way, so the advice after each
// HIT reuses what the first decision worked out.
class BlackjackCoach {
public:
    // A new round was dealt from `seen` (the step's cards already counted in it).
    void startRound(const BlackjackTable& table, const SeenCards& seen);

    // The advice in the player's turn. DOUBLE counts only while offered and affordable.
    BlackjackAdvice advise(const BlackjackTable& table, bool canAffordDouble);

    // The player's move against the advice given for the same moment, in credits at `bet`.
    static CoachVerdict judge(const BlackjackAdvice& advice, BlackjackMove move, std::int32_t bet);

private:
    std::unique_ptr<BlackjackSolver> solver_;
};

} // namespace velmora
