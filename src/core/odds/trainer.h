// The video poker trainer's rounds: practice credits of their own, one deal played on 1 to 10
// hands, every hold judged against best play and named by the strategy chart's line that
// decides it, the session's grade, and the drill that deals more of the lines a player misses.
//
// Nothing here touches the suite's ledger or its generator: a trainer session has its own
// credits and its own seeded generator, so a seed fixes every deal and draw of a session.
#pragma once

#include "core/odds/pokerengine.h"
#include "core/odds/strategychart.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace velmora {

// The hands one deal may be played on.
constexpr std::array<int, 4> TrainerHandCounts = {1, 3, 5, 10};
constexpr int TrainerMaxHands = 10;
// The practice credits a session starts with, and gets back from a reset.
constexpr std::int64_t TrainerStartCredits = 1000;
// A drilled line's deals come this many times as often as the machine deals them.
constexpr int DrillWeight = 6;

inline const std::string TrainerNotEnoughCredits =
    "You do not have enough practice credits for that bet. Reset the practice credits to go on.";

// When the coach speaks: never; after DRAW, with the verdict; or when DRAW is pressed on a
// worse hold, before anything is drawn (the player may change the hold or draw anyway).
enum class TrainerCoach { Off, AfterDraw, BeforeDraw };

// How often the player met a chart line (a deal it decided) and how often they held otherwise.
struct LineTally {
    std::int64_t met = 0;
    std::int64_t missed = 0;
    std::string text;     // the line's words, as last met
    PatternCode code = 0; // patternText(family, code, true): the words in the player's language
};
// By the line's pattern key ("pair:low", "royal4").
using LineTallies = std::map<std::string, LineTally>;

// The line that decides a hand: from the machine's expert chart at the coins when the session
// has it, else the best hold's own pattern at the medium level.
struct DecidingLine {
    int rank = 0;     // 1-based in the expert chart; 0 when it came from the pattern
    std::string key;  // the pattern key: "pair:low"
    std::string text; // "Low pair (2s to 10s)"
    // The pattern's code, for the line's words in the player's language:
    // patternText(family, code, true).
    PatternCode code = 0;
};

// One hold of the dealt hand judged against the best one, in credits per hand at the coins.
struct HoldJudgement {
    int played = 0; // masks: bit k = slot k held
    int best = 0;
    double playedValue = 0;
    double bestValue = 0;
    bool mistake = false; // worse than the best by more than CoachTolerance
    double cost() const { return bestValue - playedValue; }
    DecidingLine line;
    // "Best was HOLD Ah Kh Qh Jh: 93.45; yours 6.83 — cost 86.62 credits"; empty for the best.
    std::string note;
};

// A session's grade. Every deal counts in the hands, mistakes and cost; drill deals are not the
// machine's odds, so only the others count in the returns.
struct TrainerGrade {
    std::int64_t decisions = 0; // deals judged
    std::int64_t hands = 0;     // hands played: each deal times its hands
    std::int64_t mistakes = 0;  // deals held worse than best
    double cost = 0;            // credits expected lost to mistakes, over every hand played
    // Deals that were not drilled: credits staked and paid, and what the holds made and the
    // best holds would have been expected to pay on the same hands.
    std::int64_t gradedHands = 0;
    std::int64_t staked = 0;
    std::int64_t returned = 0;
    double playedExpected = 0;
    double bestExpected = 0;

    double correctShare() const; // 1 - mistakes / decisions; 1 for no decisions
    double costPerHand() const;  // cost / hands
    // Expected return per credit staked of the player's holds and of best play on the same
    // (undrilled) hands; 0 for none.
    double yourReturn() const;
    double perfectReturn() const;
    double paidReturn() const; // returned / staked
};

// One finished deal as the round history keeps it.
struct TrainerRound {
    std::string machineId;
    int coins = 1;
    int hands = 1;
    bool drill = false;
    Hand dealt{};
    HoldJudgement judgement;
    std::vector<Hand> finals; // one per hand, the first the dealt hand's own draw
    std::vector<int> lines;   // each final's line from the top; lineCount() for nothing
    std::int64_t stake = 0;   // coins * hands
    std::int64_t returned = 0;
};

struct TrainerDeal {
    bool dealt = false;
    std::string refusal; // empty when dealt
    Hand hand{};
    bool drilled = false; // this deal was weighted by the drill
};

struct TrainerDraw {
    bool drawn = false;
    TrainerRound round;
};

class TrainerSession {
public:
    // `seed` fixes every deal and draw; the machine must be valid (validMachine).
    TrainerSession(VideoPokerMachine machine, std::uint64_t seed);

    const VideoPokerMachine& machine() const { return machine_; }
    int deckSize() const;

    // 1..5 coins and 1, 3, 5 or 10 hands; false, and nothing changes, while a hand is dealt or
    // for a value outside those.
    bool setCoins(int coins);
    int coins() const { return coins_; }
    bool setHands(int hands);
    int hands() const { return hands_; }

    // The machine's expert chart at a coin count, once built; it names the deciding lines.
    // False, and nothing changes, for a chart that is incomplete or of another machine.
    bool setChart(StrategyChart expert);
    const StrategyChart* chart() const; // for the coins now; null when not given

    // The drill: off, or on with the tallies of the player's past deals. A line missed at least
    // once is drilled: its deals come DrillWeight times as often as the machine deals them.
    void setDrill(bool on, const LineTallies& past = {});
    bool drill() const { return drill_; }
    // Whether the line's deals are weighted now: the drill is on and the line was missed.
    bool drilled(const std::string& lineKey) const;

    std::int64_t credits() const { return credits_; }
    void resetCredits(); // back to TrainerStartCredits; only between hands

    // DEAL: the stake is coins * hands of the practice credits. Refused (TrainerNotEnoughCredits)
    // when they do not cover it; while a hand is dealt it changes nothing and says so.
    TrainerDeal deal();
    // The same with the five cards given (for the analyser and tests); refused, with the reason
    // and nothing changing, for a hand that is not five different cards of the machine's deck.
    // Never a drill deal.
    TrainerDeal dealHand(const Hand& hand);

    bool inProgress() const { return inProgress_; }
    const Hand& hand() const { return hand_; }
    // The 32 holds of the hand on the table, best first (rankHolds at the coins); empty between
    // hands.
    const std::vector<HoldResult>& ranked() const { return ranked_; }
    int bestMask() const;
    // A hold of the hand on the table judged now, without drawing (the coach before DRAW).
    HoldJudgement judge(int mask) const;

    // DRAW: the held cards go to every hand; each hand draws the rest from its own shuffle of
    // the cards not dealt. Pays every hand, judges the hold, adds the deal to the grade and the
    // session's tallies. Does nothing between hands.
    TrainerDraw draw(int mask);

    const TrainerGrade& grade() const { return grade_; }
    const LineTallies& tallies() const { return tallies_; } // this session's deals
    // The deals judged mistakes this session, oldest first.
    const std::vector<TrainerRound>& mistakes() const { return mistakes_; }

private:
    DecidingLine decidingLine(const Hand& hand, int bestMask) const;
    // Takes the stake and puts the hand on the table, its holds already ranked.
    TrainerDeal startHand(const Hand& hand, std::vector<HoldResult> ranked, bool drilled);
    // Refused deals: the reason, or empty when a hand of this stake may be dealt now.
    std::string dealRefusal() const;
    Hand uniformHand();
    int uniformBelow(int n); // from the session's own generator

    VideoPokerMachine machine_;
    std::mt19937_64 random_;
    int coins_ = 5;
    int hands_ = 1;
    std::map<int, StrategyChart> charts_; // by coins
    std::map<int, ChartPlayer> players_;
    bool drill_ = false;
    std::map<std::string, bool> drilled_; // the lines missed in the tallies given
    std::int64_t credits_ = TrainerStartCredits;
    bool inProgress_ = false;
    bool dealtByDrill_ = false;
    Hand hand_{};
    std::vector<HoldResult> ranked_;
    TrainerGrade grade_;
    LineTallies tallies_;
    std::vector<TrainerRound> mistakes_;
};

// The hold as text: "HOLD Ah Kh Qh Jh", "DISCARD ALL".
std::string trainerHoldName(const VideoPokerMachine& machine, const Hand& hand, int mask);

// Adds a finished deal to a grade and to tallies (what TrainerSession::draw does, for the
// history's rounds read back).
void addTrainerRound(TrainerGrade& grade, const TrainerRound& round);
void addTrainerRound(LineTallies& tallies, const TrainerRound& round);

// The hand analyser's text: the hand, then each of the 32 holds best first with its value per
// hand at the coins and the chance of each final line it can end on, one hold a line.
std::string holdsReport(const VideoPokerMachine& machine, const Hand& hand, int coins);

} // namespace velmora
