// Risk: each game's round as a distribution of net results, and the exact walk of a bankroll's
// distribution through many rounds of it.
//
// The walk keeps one chance per reachable bankroll, in units of the common divisor of the stake
// and every result (five credits for a five-coin machine whose pays are all multiples of five),
// and moves every bankroll by every outcome each round. Ruined and stopped bankrolls leave the
// walk for tallies of their own, so the grid only spans the bankrolls still playing. Its top
// would grow by the largest win every round; cells at either end are dropped once they are both
// beyond ruin in the rounds left (so `ruin` stays exact) and so unlikely that all the mass
// dropped in a whole walk stays under DropBudget.
#include "core/odds/risk.h"

#include "core/odds/blackjackodds.h"
#include "core/odds/kenoodds.h"
#include "core/odds/pokerengine.h"
#include "core/odds/scratchodds.h"
#include "core/odds/slotsodds.h"
#include "core/rules/blackjack.h"
#include "core/rules/keno.h"
#include "core/text/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace velmora {

namespace {

constexpr double DropBudget = 1e-12;
// Chances are sums of doubles: a total this close to 1 is 1.
constexpr double ChanceTolerance = 1e-9;
// Cells moved by one outcome, summed over the walk, beyond which a question is refused: about
// a minute's work (a bankroll spread over a million credits for 100,000 rounds would take hours).
constexpr double MaxWork = 1e11;
// Rounds between two calls of the progress callback.
constexpr std::int64_t ProgressEvery = 128;

// Each net once, lowest first; chances of the same net added.
std::vector<NetOutcome> merged(const std::map<std::int64_t, double>& byNet) {
    std::vector<NetOutcome> outcomes;
    for (const auto& [net, chance] : byNet)
        if (chance > 0)
            outcomes.push_back({net, chance});
    return outcomes;
}

double meanOf(const std::vector<NetOutcome>& outcomes) {
    double sum = 0;
    for (const NetOutcome& outcome : outcomes)
        sum += outcome.chance * double(outcome.net);
    return sum;
}

double varianceOf(const std::vector<NetOutcome>& outcomes) {
    const double mean = meanOf(outcomes);
    double sum = 0;
    for (const NetOutcome& outcome : outcomes) {
        const double d = double(outcome.net) - mean;
        sum += outcome.chance * d * d;
    }
    return sum;
}

std::int64_t lostBy(const std::vector<NetOutcome>& outcomes) {
    std::int64_t lost = 0;
    for (const NetOutcome& outcome : outcomes)
        lost = std::max(lost, -outcome.net);
    return lost;
}

// `shortRoll`: the outcomes of a short bankroll rather than the round's own.
bool chancesValid(const std::vector<NetOutcome>& outcomes, bool shortRoll, std::string* why) {
    auto fail = [&](const std::string& text) {
        if (why)
            *why = text;
        return false;
    };
    if (outcomes.empty())
        return fail(shortRoll ? coreText("Risk", "the game has no outcomes of a short bankroll")
                              : coreText("Risk", "the game has no outcomes"));
    double total = 0;
    for (const NetOutcome& outcome : outcomes) {
        if (!std::isfinite(outcome.chance) || outcome.chance < 0 || outcome.chance > 1)
            return fail(
                shortRoll
                    ? coreText(
                          "Risk",
                          "a chance of the outcomes of a short bankroll is not between 0 and 1")
                    : coreText("Risk", "a chance of the outcomes is not between 0 and 1"));
        if (outcome.net < -MaxLinePay || outcome.net > MaxLinePay)
            return fail(
                shortRoll ? coreText("Risk",
                                     "a result of the outcomes of a short bankroll is out of range")
                          : coreText("Risk", "a result of the outcomes is out of range"));
        total += outcome.chance;
    }
    if (std::abs(total - 1) > ChanceTolerance)
        return fail(
            shortRoll
                ? coreText("Risk",
                           "the chances of the outcomes of a short bankroll do not add up to 1")
                : coreText("Risk", "the chances of the outcomes do not add up to 1"));
    return true;
}

// ---- BlackJack: the solver's best moves followed to the end of the round ------------------

int handValue(int index) {
    return index == 1 ? 11 : index;
}

int cardIndex(int value) {
    return value == 11 ? 1 : value;
}

// Net results -2..+3 at a bet of 1, indexed net + 2.
using BlackjackEnds = std::array<double, 6>;

// Follows one up card's deals: at each decision the move bestMove picks from the solver's
// values, through every card that can come, to the settlement the table makes.
class BlackjackFollower {
public:
    BlackjackFollower(const BlackjackCounts& deck, int up, bool mayDoubleNow)
        : deck_(deck), solver_(deck, handValue(up)), mayDouble_(mayDoubleNow) {}

    BlackjackEnds play(std::vector<int>& hand, bool first) {
        BlackjackEnds ends{};
        const BlackjackChoices choices = solver_.choices(hand, first && mayDouble_);
        switch (bestMove(choices)) {
        case BlackjackMove::Stand:
            settle(hand, 1, 1.0, ends);
            break;
        case BlackjackMove::Hit:
            draw(hand, [&](double chance, bool bust) {
                if (bust) {
                    ends[-1 + 2] += chance;
                    return;
                }
                const BlackjackEnds after = play(hand, false);
                for (std::size_t i = 0; i < ends.size(); ++i)
                    ends[i] += chance * after[i];
            });
            break;
        case BlackjackMove::DoubleDown:
            draw(hand, [&](double chance, bool bust) {
                if (bust)
                    ends[-2 + 2] += chance;
                else
                    settle(hand, 2, chance, ends);
            });
            break;
        }
        return ends;
    }

private:
    static BlackjackHand tableHand(const std::vector<int>& hand) {
        BlackjackHand table{};
        for (std::size_t i = 0; i < hand.size() && i < std::size_t(HandPlaces); ++i)
            table[i + 1] = hand[i];
        return table;
    }

    // One more card to the hand, each value by its chance among the cards left; `then` sees
    // the hand with the card and whether it bust.
    template <typename Then> void draw(std::vector<int>& hand, Then then) {
        BlackjackCounts left = deck_;
        for (int value : hand)
            --left[cardIndex(value)];
        std::int64_t total = 0;
        for (int v = 1; v <= 10; ++v)
            total += left[v];
        for (int v = 1; v <= 10; ++v) {
            if (left[v] <= 0)
                continue;
            hand.push_back(handValue(v));
            then(double(left[v]) / double(total), scoreHand(tableHand(hand)) > 21);
            hand.pop_back();
        }
    }

    // The dealer's turn against the hand and the table's settlement at `stake` credits.
    void settle(const std::vector<int>& hand, int stake, double chance, BlackjackEnds& ends) {
        const int player = scoreHand(tableHand(hand));
        const DealerOutcome bins = solver_.dealerOutcome(hand);
        for (std::size_t bin = 0; bin < bins.size(); ++bin) {
            if (bins[bin] == 0)
                continue;
            const int dealer = bin == 0 ? BlackjackMark : int(bin);
            const int net = settleRound(player, dealer, stake).returned - stake;
            ends[std::size_t(net + 2)] += chance * bins[bin];
        }
    }

    BlackjackCounts deck_;
    BlackjackSolver solver_;
    bool mayDouble_;
};

// Player, player, dealer up from the full deck; one follower per up card serves every deal
// against it, as blackjackReturnFrom weighs them.
std::vector<NetOutcome> blackjackEnds(bool mayDoubleNow) {
    const BlackjackCounts counts = fullBlackjackCounts();
    const double n = DeckCards;
    BlackjackEnds ends{};
    for (int up = 1; up <= 10; ++up) {
        BlackjackCounts rest = counts;
        --rest[up];
        BlackjackFollower follower(rest, up, mayDoubleNow);
        for (int a = 1; a <= 10; ++a) {
            for (int b = 1; b <= 10; ++b) {
                const int first = rest[a];
                const int second = rest[b] - (a == b ? 1 : 0);
                if (first <= 0 || second <= 0)
                    continue;
                const double chance = double(counts[up]) * first * second / (n * (n - 1) * (n - 2));
                std::vector<int> hand = {handValue(a), handValue(b)};
                const BlackjackEnds after = follower.play(hand, true);
                for (std::size_t i = 0; i < ends.size(); ++i)
                    ends[i] += chance * after[i];
            }
        }
    }
    std::map<std::int64_t, double> byNet;
    for (std::size_t i = 0; i < ends.size(); ++i)
        byNet[std::int64_t(i) - 2] += ends[i];
    return merged(byNet);
}

std::optional<int> kenoPicksOf(std::string_view machine) {
    constexpr std::string_view Prefix = "keno-";
    if (!machine.starts_with(Prefix))
        return std::nullopt;
    const std::string_view digits = machine.substr(Prefix.size());
    int picks = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), picks);
    if (digits.empty() || digits.front() == '0' || result.ec != std::errc() ||
        result.ptr != digits.data() + digits.size() || picks < 1 || picks > KenoMaxPicks)
        return std::nullopt;
    return picks;
}

std::string countText(std::int64_t value) {
    return std::to_string(value);
}

} // namespace

// ---- one round ----------------------------------------------------------------------------

double OutcomeDistribution::mean() const {
    return meanOf(outcomes);
}

double OutcomeDistribution::variance() const {
    return varianceOf(outcomes);
}

double OutcomeDistribution::meanPerCredit() const {
    return stake > 0 ? mean() / double(stake) : std::numeric_limits<double>::quiet_NaN();
}

double OutcomeDistribution::variancePerCredit() const {
    return stake > 0 ? variance() / (double(stake) * double(stake))
                     : std::numeric_limits<double>::quiet_NaN();
}

double OutcomeDistribution::deviationPerCredit() const {
    return std::sqrt(variancePerCredit());
}

std::int64_t OutcomeDistribution::mostLost() const {
    return std::max(stake, lostBy(outcomes));
}

bool validOutcomes(const OutcomeDistribution& game, std::string* why) {
    auto fail = [&](const std::string& text) {
        if (why)
            *why = text;
        return false;
    };
    if (game.stake <= 0)
        return fail(fillArguments(coreText("Risk", "the bet is %1 credits; a round needs a stake"),
                                  {countText(game.stake)}));
    if (game.stake > MaxRiskCredits)
        return fail(coreText("Risk", "the bet is out of range"));
    if (!chancesValid(game.outcomes, false, why))
        return false;
    if (lostBy(game.outcomes) > game.stake) {
        // A bankroll between the stake and the most a round loses needs outcomes of its own,
        // and those may not lose more than the stake: such a bankroll cannot pay more.
        if (!chancesValid(game.shortOutcomes, true, why))
            return false;
        if (lostBy(game.shortOutcomes) > game.stake)
            return fail(coreText("Risk", "a short bankroll's round loses more than its stake"));
    }
    return true;
}

std::optional<OutcomeDistribution> pokerOutcomes(const VideoPokerMachine& machine, int coins,
                                                 const std::function<bool(int, int)>& progress) {
    if (coins < 1 || coins > MachineMaxCoins || !validMachine(machine))
        return std::nullopt;
    const MachineAnalysis analysis = analysePokerMachine(machine, coins, progress);
    if (!analysis.complete || analysis.total <= 0 ||
        analysis.counts.size() != std::size_t(machine.lineCount()) + 1)
        return std::nullopt;
    // Lines that pay the same are one outcome, their counts added while still whole numbers.
    std::map<std::int64_t, std::int64_t> countByNet;
    for (int line = 0; line <= machine.lineCount(); ++line)
        countByNet[machine.pay(line, coins) - coins] += analysis.counts[std::size_t(line)];
    OutcomeDistribution game;
    game.machine = machine.id;
    game.coins = coins;
    game.stake = coins;
    for (const auto& [net, count] : countByNet)
        if (count > 0)
            game.outcomes.push_back({net, double(count) / double(analysis.total)});
    return game;
}

std::optional<OutcomeDistribution> kenoOutcomes(int picks) {
    if (picks < 1 || picks > KenoMaxPicks)
        return std::nullopt;
    std::map<std::int64_t, double> byNet;
    for (int hits = 0; hits <= picks; ++hits)
        byNet[std::int64_t(kenoMultiplier(hits, picks)) - 1] += kenoHitChance(picks, hits);
    OutcomeDistribution game;
    game.machine = "keno-" + std::to_string(picks);
    game.stake = 1;
    game.outcomes = merged(byNet);
    return game;
}

OutcomeDistribution slotsOutcomes() {
    std::map<std::int64_t, double> byNet;
    double paying = 0;
    for (const SlotLineOdds& line : slotsLineOdds()) {
        byNet[std::int64_t(line.pays) - 1] += line.chance;
        paying += line.chance;
    }
    byNet[-1] += 1 - paying;
    OutcomeDistribution game;
    game.machine = "slots";
    game.stake = 1;
    game.outcomes = merged(byNet);
    return game;
}

OutcomeDistribution scratchOutcomes() {
    std::map<std::int64_t, double> byNet;
    for (const ScratchMultiplierOdds& odds : scratchMultiplierOdds())
        byNet[std::int64_t(odds.multiplier) - 1] += odds.chance;
    OutcomeDistribution game;
    game.machine = "scratch";
    game.stake = 1;
    game.outcomes = merged(byNet);
    return game;
}

OutcomeDistribution blackjackOutcomes() {
    static const OutcomeDistribution game = [] {
        OutcomeDistribution made;
        made.machine = "blackjack";
        made.stake = 1;
        made.outcomes = blackjackEnds(true);
        made.shortOutcomes = blackjackEnds(false);
        return made;
    }();
    return game;
}

bool isFixedBetGame(std::string_view machine) {
    return kenoPicksOf(machine) || machine == "slots" || machine == "scratch" ||
           machine == "blackjack";
}

std::vector<std::string> fixedBetGames() {
    std::vector<std::string> ids;
    for (int picks = 1; picks <= KenoMaxPicks; ++picks)
        ids.push_back("keno-" + std::to_string(picks));
    ids.insert(ids.end(), {"slots", "scratch", "blackjack"});
    return ids;
}

std::optional<OutcomeDistribution> gameOutcomes(std::string_view machine, int coins,
                                                std::string* why) {
    auto fail = [&](const std::string& text) -> std::optional<OutcomeDistribution> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    const std::string id(machine);
    if (isFixedBetGame(machine)) {
        if (coins != 1)
            return fail(fillArguments(
                coreText("Risk", "%1 is played at a bet of 1 credit; coins are for poker machines"),
                {id}));
        if (const std::optional<int> picks = kenoPicksOf(machine))
            return kenoOutcomes(*picks);
        if (machine == "slots")
            return slotsOutcomes();
        if (machine == "scratch")
            return scratchOutcomes();
        return blackjackOutcomes();
    }
    const VideoPokerMachine* poker = findBuiltInMachine(machine);
    if (!poker)
        return fail(fillArguments(coreText("Risk", "unknown machine \"%1\""), {id}));
    if (coins < 1 || coins > MachineMaxCoins)
        return fail(fillArguments(coreText("Risk", "a poker machine takes 1 to 5 coins, not %1"),
                                  {std::to_string(coins)}));
    std::optional<OutcomeDistribution> game = pokerOutcomes(*poker, coins);
    if (!game)
        return fail(
            fillArguments(coreText("Risk", "the analysis of \"%1\" did not complete"), {id}));
    return game;
}

// ---- a bankroll through many rounds -------------------------------------------------------

namespace {

// The game in grid units: every result and the stake divided by their common divisor.
struct UnitOutcome {
    std::int64_t step = 0;
    double chance = 0;
};

std::vector<UnitOutcome> inUnits(const std::vector<NetOutcome>& outcomes, std::int64_t unit) {
    std::vector<UnitOutcome> steps;
    for (const NetOutcome& outcome : outcomes)
        if (outcome.chance > 0)
            steps.push_back({outcome.net / unit, outcome.chance});
    return steps;
}

// to[i] += chance * from[i]: the walk's whole work. Four at a time, so the compiler pairs
// them into vector instructions even where it would not vectorise the plain loop.
void addScaled(double* __restrict to, const double* __restrict from, std::size_t count,
               double chance) {
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        to[i] += chance * from[i];
        to[i + 1] += chance * from[i + 1];
        to[i + 2] += chance * from[i + 2];
        to[i + 3] += chance * from[i + 3];
    }
    for (; i < count; ++i)
        to[i] += chance * from[i];
}

// Chances below the smallest normal double (about 1e-308) are worth nothing to any figure but
// cost the processor dearly in every sum they enter: the walk runs with them flushed to 0, and
// puts the caller's setting back.
class FlushTinyChances {
public:
#if defined(__SSE2__)
    FlushTinyChances() : saved_(_mm_getcsr()) {
        _mm_setcsr(saved_ | FlushBits);
    }
    ~FlushTinyChances() {
        _mm_setcsr(saved_);
    }

private:
    static constexpr unsigned FlushBits = 0x8040; // flush to zero, denormals are zero
    unsigned saved_;
#endif
};

} // namespace

std::int64_t endPercentile(const std::vector<BankrollChance>& end, double percent) {
    const double mark = percent / 100 - 1e-12;
    double sum = 0;
    for (const BankrollChance& cell : end) {
        sum += cell.chance;
        if (sum >= mark)
            return cell.credits;
    }
    return end.empty() ? 0 : end.back().credits;
}

std::optional<RiskResult>
bankrollRisk(const OutcomeDistribution& game, const RiskQuestion& question, std::string* why,
             const std::function<bool(std::int64_t, std::int64_t)>& progress) {
    auto fail = [&](const std::string& text) -> std::optional<RiskResult> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    if (!validOutcomes(game, why))
        return std::nullopt;
    if (question.bankroll < 1 || question.bankroll > MaxRiskCredits)
        return fail(fillArguments(coreText("Risk", "the bankroll must be 1 to %1 credits, not %2"),
                                  {countText(MaxRiskCredits), countText(question.bankroll)}));
    if (question.rounds < 1 || question.rounds > MaxRiskRounds)
        return fail(fillArguments(coreText("Risk", "the rounds must be 1 to %1, not %2"),
                                  {countText(MaxRiskRounds), countText(question.rounds)}));
    if (question.target &&
        (*question.target <= question.bankroll || *question.target > MaxRiskCredits))
        return fail(fillArguments(
            coreText("Risk",
                     "the target must be above the bankroll of %1 credits and at most %2, not %3"),
            {countText(question.bankroll), countText(MaxRiskCredits),
             countText(*question.target)}));

    RiskResult result;
    const std::int64_t bankroll = question.bankroll;
    if (bankroll < game.stake) {
        // Not one stake covered: ruined before the first round, the bankroll untouched.
        result.ruin = 1;
        result.ruinByRound.assign(std::size_t(question.rounds), 1.0);
        result.end = {{bankroll, 1.0}};
        result.percentiles.fill(bankroll);
        result.complete = true;
        return result;
    }

    // Grid units: every bankroll reachable is the start plus a sum of results, so the start's
    // remainder by the common divisor never changes and the cells count whole units above it.
    const bool shortPlay = lostBy(game.outcomes) > game.stake;
    std::int64_t unit = game.stake;
    for (const NetOutcome& outcome : game.outcomes)
        unit = std::gcd(unit, outcome.net);
    if (shortPlay)
        for (const NetOutcome& outcome : game.shortOutcomes)
            unit = std::gcd(unit, outcome.net);
    const std::int64_t rest = bankroll % unit;
    auto creditsOf = [&](std::int64_t k) { return k * unit + rest; };
    // Cell k holds a bankroll of k units (plus the remainder): it plays while k >= stakeCells
    // (a multiple of the unit, so the remainder never tips it), plays the whole game from
    // fullCells up, and has stopped at the target from targetCell up.
    const std::int64_t stakeCells = game.stake / unit;
    const std::int64_t fullCells = game.mostLost() / unit;
    const std::int64_t maxLoss = fullCells;
    const std::vector<UnitOutcome> full = inUnits(game.outcomes, unit);
    const std::vector<UnitOutcome> shortSteps =
        shortPlay ? inUnits(game.shortOutcomes, unit) : std::vector<UnitOutcome>{};
    std::int64_t maxWin = 0;
    for (const UnitOutcome& step : full)
        maxWin = std::max(maxWin, step.step);
    for (const UnitOutcome& step : shortSteps)
        maxWin = std::max(maxWin, step.step);
    constexpr std::int64_t NoTarget = std::numeric_limits<std::int64_t>::max();
    const std::int64_t targetCell =
        question.target ? (*question.target - rest + unit - 1) / unit : NoTarget;

    std::vector<double> ruined(std::size_t(stakeCells), 0.0);  // by cell below the stake
    std::vector<double> stopped(std::size_t(maxWin) + 1, 0.0); // by cell from targetCell
    const double budgetPerRound = DropBudget / double(question.rounds);

    // The cells still playing: cells[at + i] is bankroll lo + i, for i below count. Two
    // buffers take turns, so a round writes its cells once and copies nothing.
    std::vector<double> cells = {1.0};
    std::vector<double> next;
    std::size_t at = 0;
    std::size_t count = 1;
    std::int64_t lo = bankroll / unit;
    [[maybe_unused]] const FlushTinyChances flush;
    std::int64_t played = 0;
    double work = 0;
    while (played < question.rounds && count > 0) {
        if (progress && played % ProgressEvery == 0 && !progress(played, question.rounds))
            return result; // incomplete
        const std::int64_t hi = lo + std::int64_t(count) - 1;
        const std::int64_t nextLo = lo - maxLoss;
        next.assign(std::size_t(hi + maxWin - nextLo + 1), 0.0);
        const double* here = cells.data() + at;
        work += double(count) * double(full.size());
        if (work > MaxWork)
            return fail(fillArguments(
                coreText(
                    "Risk",
                    "the bankroll spreads too far to follow %1 rounds of %2; ask fewer rounds"),
                {countText(question.rounds), game.machine}));
        // The whole game: each outcome moves the run of cells from fullCells up at once.
        const std::int64_t fullFrom = std::max(lo, fullCells);
        if (fullFrom <= hi)
            for (const UnitOutcome& step : full)
                addScaled(next.data() + (fullFrom + step.step - nextLo), here + (fullFrom - lo),
                          std::size_t(hi - fullFrom + 1), step.chance);
        // The few bankrolls that cover the stake but not the most a round can lose.
        for (std::int64_t k = lo; k < fullCells && k <= hi; ++k)
            for (const UnitOutcome& step : shortSteps)
                next[std::size_t(k + step.step - nextLo)] += step.chance * here[k - lo];
        ++played;

        // Out of the walk: the ruined below the stake, those at the target or above.
        std::int64_t first = std::max(nextLo, stakeCells);
        std::int64_t last = hi + maxWin;
        for (std::int64_t k = std::max<std::int64_t>(nextLo, 0); k < first; ++k) {
            double& mass = next[std::size_t(k - nextLo)];
            ruined[std::size_t(k)] += mass;
            result.ruin += mass;
            mass = 0;
        }
        for (std::int64_t k = std::max(first, targetCell); k <= last; ++k) {
            double& mass = next[std::size_t(k - nextLo)];
            stopped[std::size_t(k - targetCell)] += mass;
            result.target += mass;
            mass = 0;
        }
        last = std::min(last, targetCell - 1);
        // The far ends: beyond ruin in the rounds left and within the budget, dropped. The top
        // first, where a big win keeps adding unlikely cells; then a bottom risen beyond ruin.
        const std::int64_t safeFrom = stakeCells + (question.rounds - played) * maxLoss;
        double droppedNow = 0;
        auto droppable = [&](std::int64_t k) {
            const double mass = next[std::size_t(k - nextLo)];
            if (mass != 0 && (k < safeFrom || droppedNow + mass > budgetPerRound))
                return false;
            droppedNow += mass;
            return true;
        };
        while (last >= first && droppable(last))
            --last;
        while (first <= last && droppable(first))
            ++first;
        result.dropped += droppedNow;
        result.ruinByRound.push_back(result.ruin);
        std::swap(cells, next);
        at = std::size_t(first - nextLo);
        count = first <= last ? std::size_t(last - first + 1) : 0;
        lo = first;
    }
    if (progress)
        progress(played, question.rounds);
    // Every bankroll stopped before the last round: the chance of ruin stays where it got to.
    result.ruinByRound.resize(std::size_t(question.rounds), result.ruin);

    for (std::int64_t k = 0; k < stakeCells; ++k)
        if (ruined[std::size_t(k)] > 0)
            result.end.push_back({creditsOf(k), ruined[std::size_t(k)]});
    for (std::size_t i = 0; i < count; ++i)
        if (cells[at + i] > 0)
            result.end.push_back({creditsOf(lo + std::int64_t(i)), cells[at + i]});
    if (question.target)
        for (std::size_t i = 0; i < stopped.size(); ++i)
            if (stopped[i] > 0)
                result.end.push_back({creditsOf(targetCell + std::int64_t(i)), stopped[i]});
    for (std::size_t q = 0; q < RiskPercentiles.size(); ++q)
        result.percentiles[q] = endPercentile(result.end, RiskPercentiles[q]);
    result.complete = true;
    return result;
}

} // namespace velmora
