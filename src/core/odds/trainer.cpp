// The video poker trainer's rounds: deals from the session's own generator, draws on up to ten
// hands, each hold judged by the engine's exact values, and the drill's weighted deals.
#include "core/odds/trainer.h"

#include "core/odds/coach.h"
#include "core/odds/holdpatterns.h"
#include "core/rules/cardtext.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

// A drill deal takes the hand after this many refusals, so no set of drilled lines (however
// rare their hands) can keep DEAL waiting; at an acceptance of 1 in DrillWeight or better the
// bound is reached about once in 10^16 deals.
constexpr int DrillMaxRefusals = 200;

// A chance as a percentage: two decimals from 1 % up, else three significant digits, so a
// royal flush's 0.000261 % does not read as 0.00 %.
std::string percentText(double chance) {
    const double percent = chance * 100;
    int decimals = 2;
    if (percent > 0 && percent < 1)
        decimals = 2 - static_cast<int>(std::floor(std::log10(percent)));
    char text[48];
    std::snprintf(text, sizeof text, "%.*f%%", decimals, percent);
    return text;
}

// A sentence in English as written (the analyser's report, copied out as tab-separated text),
// or in the player's language for a window.
std::string say(bool translated, const char* english,
                std::initializer_list<std::string_view> args = {}) {
    return translated ? fillArguments(coreText("Trainer", english), args)
                      : fillArguments(english, args);
}

// Why a hand is not five different cards of the machine's deck; empty when it is.
std::string handFault(const VideoPokerMachine& machine, const Hand& hand, bool translated) {
    const int deck = familyInfo(machine.family).deckSize;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        const CardNumber card = hand[slot];
        if (card >= 1 && card <= deck) {
            for (std::size_t other = 0; other < slot; ++other)
                if (hand[other] == card)
                    return card > 52
                               ? say(translated, VELMORA_TEXT("Trainer", "a joker appears twice"))
                               : say(translated, VELMORA_TEXT("Trainer", "%1 appears twice"),
                                     {cardText(card, deck)});
            continue;
        }
        if (card == 0)
            return say(translated, VELMORA_TEXT("Trainer", "5 cards expected, got %1"),
                       {std::to_string(std::count_if(hand.begin(), hand.end(),
                                                     [](CardNumber n) { return n != 0; }))});
        if (machine.family == PokerFamily::SuiteDeuces && card >= 53 && card <= 56)
            return say(translated,
                       VELMORA_TEXT("Trainer", "%1 is marked wild: give the deuce as dealt"),
                       {cardText(card, 52)});
        if (card > 52 && card <= 54)
            return deck == 52
                       ? say(translated, VELMORA_TEXT("Trainer", "this machine has no joker"))
                   : deck == 53
                       ? say(translated, VELMORA_TEXT("Trainer", "this machine has only one joker"))
                       : say(translated,
                             VELMORA_TEXT("Trainer", "this machine has only two jokers"));
        return say(
            translated,
            VELMORA_TEXT("Trainer", "card number %1 is not in this machine's deck of %2 cards"),
            {std::to_string(card), std::to_string(deck)});
    }
    return {};
}

// The hold as trainerHoldName() says it, in English or in the player's language.
std::string holdWords(const VideoPokerMachine& machine, const Hand& hand, int mask,
                      bool translated) {
    if ((mask & 31) == 0)
        return say(translated, VELMORA_TEXT("Trainer", "DISCARD ALL"));
    return say(translated, VELMORA_TEXT("Trainer", "HOLD %1"),
               {handText(hand, familyInfo(machine.family).deckSize, mask & 31)});
}

bool allowedHands(int hands) {
    return std::find(TrainerHandCounts.begin(), TrainerHandCounts.end(), hands) !=
           TrainerHandCounts.end();
}

TrainerDeal refusedDeal(std::string why) {
    TrainerDeal deal;
    deal.refusal = std::move(why);
    return deal;
}

} // namespace

// ---- The grade -----------------------------------------------------------------------------

double TrainerGrade::correctShare() const {
    return decisions > 0 ? 1.0 - static_cast<double>(mistakes) / static_cast<double>(decisions)
                         : 1.0;
}

double TrainerGrade::costPerHand() const {
    return hands > 0 ? cost / static_cast<double>(hands) : 0;
}

double TrainerGrade::yourReturn() const {
    return staked > 0 ? playedExpected / static_cast<double>(staked) : 0;
}

double TrainerGrade::perfectReturn() const {
    return staked > 0 ? bestExpected / static_cast<double>(staked) : 0;
}

double TrainerGrade::paidReturn() const {
    return staked > 0 ? static_cast<double>(returned) / static_cast<double>(staked) : 0;
}

void addTrainerRound(TrainerGrade& grade, const TrainerRound& round) {
    const HoldJudgement& judgement = round.judgement;
    ++grade.decisions;
    grade.hands += round.hands;
    if (judgement.mistake) {
        ++grade.mistakes;
        grade.cost += judgement.cost() * round.hands;
    }
    // A drill deal was not dealt by the machine's odds: its pays would tilt the returns.
    if (round.drill)
        return;
    grade.gradedHands += round.hands;
    grade.staked += round.stake;
    grade.returned += round.returned;
    grade.playedExpected += judgement.playedValue * round.hands;
    grade.bestExpected += judgement.bestValue * round.hands;
}

void addTrainerRound(LineTallies& tallies, const TrainerRound& round) {
    const DecidingLine& line = round.judgement.line;
    if (line.key.empty())
        return;
    LineTally& tally = tallies[line.key];
    ++tally.met;
    // Another hold of the same value is as good as the line's: only a costly one is a miss.
    if (round.judgement.mistake)
        ++tally.missed;
    tally.text = line.text;
    tally.code = line.code;
}

std::string trainerHoldName(const VideoPokerMachine& machine, const Hand& hand, int mask) {
    return holdWords(machine, hand, mask, true);
}

// ---- The session ---------------------------------------------------------------------------

TrainerSession::TrainerSession(VideoPokerMachine machine, std::uint64_t seed)
    : machine_(std::move(machine)), random_(seed) {}

int TrainerSession::deckSize() const {
    return familyInfo(machine_.family).deckSize;
}

bool TrainerSession::setCoins(int coins) {
    if (inProgress_ || coins < 1 || coins > MachineMaxCoins)
        return false;
    coins_ = coins;
    return true;
}

bool TrainerSession::setHands(int hands) {
    if (inProgress_ || !allowedHands(hands))
        return false;
    hands_ = hands;
    return true;
}

bool TrainerSession::setChart(StrategyChart expert) {
    // Another machine's lines would name holds this machine's values do not back. A chart is
    // the machine's when it was built for its id, or for the same family and pays under another
    // name (the odds service keeps one chart for every name of the same pays).
    const VideoPokerMachine* built = findBuiltInMachine(expert.machineId);
    const bool ours = expert.machineId == machine_.id ||
                      (built && built->family == machine_.family && built->pays == machine_.pays);
    if (!expert.complete || expert.lines.empty() || !ours || expert.coins < 1 ||
        expert.coins > MachineMaxCoins)
        return false;
    const int coins = expert.coins;
    players_.erase(coins);
    charts_.insert_or_assign(coins, std::move(expert));
    players_.emplace(coins, ChartPlayer(charts_.at(coins), machine_));
    return true;
}

const StrategyChart* TrainerSession::chart() const {
    const auto found = charts_.find(coins_);
    return found == charts_.end() ? nullptr : &found->second;
}

void TrainerSession::setDrill(bool on, const LineTallies& past) {
    drill_ = on;
    drilled_.clear();
    for (const auto& [key, tally] : past)
        if (tally.missed >= 1)
            drilled_[key] = true;
}

bool TrainerSession::drilled(const std::string& lineKey) const {
    return drill_ && drilled_.count(lineKey) > 0;
}

void TrainerSession::resetCredits() {
    if (!inProgress_)
        credits_ = TrainerStartCredits;
}

int TrainerSession::uniformBelow(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

Hand TrainerSession::uniformHand() {
    // The first five places of a shuffle of the whole deck.
    std::array<CardNumber, 54> deck{};
    const int size = deckSize();
    for (int i = 0; i < size; ++i)
        deck[static_cast<std::size_t>(i)] = i + 1;
    Hand hand{};
    for (int i = 0; i < 5; ++i) {
        const int pick = i + uniformBelow(size - i);
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick)]);
        hand[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
    }
    return hand;
}

std::string TrainerSession::dealRefusal() const {
    if (inProgress_)
        return coreText("Trainer", "A hand is already dealt: draw it first.");
    std::string why;
    if (!validMachine(machine_, &why))
        return fillArguments(coreText("Trainer", "This machine's pay table cannot be played: %1."),
                             {why});
    if (credits_ < static_cast<std::int64_t>(coins_) * hands_)
        return coreText("Refusals", "You do not have enough practice credits for that bet. Reset "
                                    "the practice credits to go on.");
    return {};
}

TrainerDeal TrainerSession::deal() {
    if (std::string why = dealRefusal(); !why.empty())
        return refusedDeal(std::move(why));
    const bool weighted = drill_ && !drilled_.empty();
    Hand hand = uniformHand();
    std::vector<HoldResult> ranked = rankHolds(machine_, hand, coins_);
    if (weighted) {
        // Acceptance: a drilled line's hand is always taken, any other one time in DrillWeight,
        // so among the deals taken the drilled lines come DrillWeight times as often.
        for (int refusals = 0; refusals < DrillMaxRefusals; ++refusals) {
            const DecidingLine line = decidingLine(hand, ranked.empty() ? 0 : ranked[0].mask);
            if (drilled(line.key) || uniformBelow(DrillWeight) == 0)
                break;
            hand = uniformHand();
            ranked = rankHolds(machine_, hand, coins_);
        }
    }
    return startHand(hand, std::move(ranked), weighted);
}

TrainerDeal TrainerSession::dealHand(const Hand& hand) {
    if (std::string why = dealRefusal(); !why.empty())
        return refusedDeal(std::move(why));
    if (const std::string fault = handFault(machine_, hand, true); !fault.empty())
        return refusedDeal(
            fillArguments(coreText("Trainer", "Not a hand of this machine: %1."), {fault}));
    return startHand(hand, rankHolds(machine_, hand, coins_), false);
}

TrainerDeal TrainerSession::startHand(const Hand& hand, std::vector<HoldResult> ranked,
                                      bool drilled) {
    if (ranked.size() != 32)
        return refusedDeal(coreText("Trainer", "This hand cannot be analysed on this machine."));
    credits_ -= static_cast<std::int64_t>(coins_) * hands_;
    inProgress_ = true;
    dealtByDrill_ = drilled;
    hand_ = hand;
    ranked_ = std::move(ranked);
    TrainerDeal deal;
    deal.dealt = true;
    deal.hand = hand;
    deal.drilled = drilled;
    return deal;
}

int TrainerSession::bestMask() const {
    return ranked_.empty() ? 0 : ranked_.front().mask;
}

DecidingLine TrainerSession::decidingLine(const Hand& hand, int bestMask) const {
    DecidingLine line;
    const auto player = players_.find(coins_);
    if (player != players_.end()) {
        const StrategyChart& chart = charts_.at(coins_);
        const ChartDecision decision = player->second.decide(hand);
        if (decision.line >= 1 && decision.line <= static_cast<int>(chart.lines.size())) {
            const ChartLine& chartLine = chart.lines[static_cast<std::size_t>(decision.line - 1)];
            line.rank = decision.line;
            line.key = chartLine.pattern;
            line.text = chartLine.text;
            line.code = chartLine.code;
            return line;
        }
    }
    // Without a chart the best hold names itself; the rare hold a medium chart has no words for
    // takes the nearest level that has.
    const HoldPattern pattern = holdPattern(machine_.family, hand, bestMask);
    for (PatternLevel level :
         {PatternLevel::Medium, PatternLevel::Fine, PatternLevel::Refined, PatternLevel::Coarse}) {
        const PatternCode code = pattern.at(level);
        if (code != 0) {
            line.key = patternKey(machine_.family, code);
            line.text = patternText(machine_.family, code);
            line.code = code;
            break;
        }
    }
    return line;
}

HoldJudgement TrainerSession::judge(int mask) const {
    HoldJudgement judgement;
    if (!inProgress_ || ranked_.empty())
        return judgement;
    mask &= 31;
    const HoldResult& best = ranked_.front();
    const auto played = std::find_if(ranked_.begin(), ranked_.end(),
                                     [mask](const HoldResult& hold) { return hold.mask == mask; });
    judgement.played = mask;
    judgement.best = best.mask;
    judgement.bestValue = best.value * coins_;
    judgement.playedValue = played == ranked_.end() ? 0 : played->value * coins_;
    judgement.mistake = judgement.playedValue < judgement.bestValue - CoachTolerance;
    judgement.line = decidingLine(hand_, best.mask);
    if (judgement.mistake)
        judgement.note = coachNote(trainerHoldName(machine_, hand_, best.mask), judgement.bestValue,
                                   judgement.playedValue);
    return judgement;
}

TrainerDraw TrainerSession::draw(int mask) {
    TrainerDraw result;
    if (!inProgress_)
        return result;
    mask &= 31;
    TrainerRound& round = result.round;
    round.machineId = machine_.id;
    round.coins = coins_;
    round.hands = hands_;
    round.drill = dealtByDrill_;
    round.dealt = hand_;
    round.judgement = judge(mask);
    round.stake = static_cast<std::int64_t>(coins_) * hands_;

    // The cards not dealt; every hand draws from its own shuffle of them.
    std::vector<CardNumber> rest;
    for (CardNumber card = 1; card <= deckSize(); ++card)
        if (std::find(hand_.begin(), hand_.end(), card) == hand_.end())
            rest.push_back(card);
    const int restSize = static_cast<int>(rest.size());
    for (int h = 0; h < hands_; ++h) {
        Hand final = hand_;
        int next = 0;
        for (std::size_t slot = 0; slot < final.size(); ++slot) {
            if (mask & (1 << slot))
                continue;
            const int pick = next + uniformBelow(restSize - next);
            std::swap(rest[static_cast<std::size_t>(next)], rest[static_cast<std::size_t>(pick)]);
            final[slot] = rest[static_cast<std::size_t>(next++)];
        }
        const int line = evaluateFamilyHand(machine_.family, final);
        round.finals.push_back(final);
        round.lines.push_back(line);
        round.returned += machine_.pay(line, coins_);
    }
    credits_ += round.returned;
    inProgress_ = false;
    ranked_.clear();

    addTrainerRound(grade_, round);
    addTrainerRound(tallies_, round);
    if (round.judgement.mistake)
        mistakes_.push_back(round);
    result.drawn = true;
    return result;
}

// ---- The analyser's text -------------------------------------------------------------------

std::string holdsReport(const VideoPokerMachine& machine, const Hand& hand, int coins) {
    const PokerFamilyInfo& info = familyInfo(machine.family);
    std::string head = handText(hand, info.deckSize) + "\t" + machine.name + ", " +
                       std::to_string(coins) + (coins == 1 ? " coin" : " coins") + "\n";
    if (coins < 1 || coins > MachineMaxCoins)
        return head + "Coins must be 1 to " + std::to_string(MachineMaxCoins) + ".\n";
    if (const std::string fault = handFault(machine, hand, false); !fault.empty())
        return head + "Not a hand of this machine: " + fault + ".\n";
    std::string why;
    if (!validMachine(machine, &why))
        return head + "This machine's pay table cannot be played: " + why + ".\n";

    std::string report = head + "Hold\tCredits per hand\tFinal lines\n";
    for (const HoldResult& hold : rankHolds(machine, hand, coins)) {
        report +=
            holdWords(machine, hand, hold.mask, false) + "\t" + coachFigure(hold.value * coins);
        for (std::size_t line = 0; line < hold.counts.size(); ++line) {
            if (hold.counts[line] == 0)
                continue;
            const char* name = line < info.lines.size() ? info.lines[line].name : "Nothing";
            report += "\t" + std::string(name) + " " +
                      percentText(static_cast<double>(hold.counts[line]) /
                                  static_cast<double>(hold.draws));
        }
        report += "\n";
    }
    return report;
}

} // namespace velmora
