// The odds engine's jobs: keys and work for the odds service.
#include "platform/odds/oddsjobs.h"

#include "core/rules/blackjack.h"
#include "core/rules/keno.h"
#include "core/rules/poker.h"
#include "core/rules/scratch.h"
#include "core/rules/slots.h"
#include "core/text/text.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace velmora {

// Here the machine is told by its enum value, where machineAnalysisKey goes by a digest of the pay
// table. Enum value 2 at a bet of 5 gives "poker/2/5".
QString pokerAnalysisKey(Machine machine, int bet) {
    return QStringLiteral("poker/%1/%2").arg(int(machine)).arg(bet);
}

// The returned closure holds its own machine, bet and analyser, so it can run after the caller has
// returned. The analyser's progress calls go straight to the task, and the task's answer goes back
// to the analyser.
OddsWork pokerAnalysisWork(Machine machine, int bet, PokerAnalyser analyse) {
    return [machine, bet, analyse = std::move(analyse)](OddsTask& task) -> OddsResult {
        const PokerAnalysis result = analyse(
            machine, bet, [&task](int done, int total) { return task.progress(done, total); });
        // An analysis that came back unfinished is shown as it is, but not kept.
        return {result, result.complete};
    };
}

namespace {

// What a machine's figures depend on: its family and every pay, never its id or name.
QString paysDigest(const VideoPokerMachine& machine) {
    // The family and the pays go into one hash in a fixed order, so two machines that differ in
    // name alone share a digest, and with it their keys for analyses, charts and risk.
    QCryptographicHash pays(QCryptographicHash::Sha256);
    pays.addData(QByteArrayView(familyInfo(machine.family).id));
    for (const auto& line : machine.pays)
        for (const std::int64_t pay : line)
            pays.addData(QByteArray::number(qint64(pay)).prepend(' '));
    return QString::fromLatin1(pays.result().toHex());
}

} // namespace

// The key follows the pays, so editing a pay leads to a new key and an old analysis is not found
// under it.
QString machineAnalysisKey(const VideoPokerMachine& machine, int coins) {
    return QStringLiteral("machine/%1/%2").arg(paysDigest(machine)).arg(coins);
}

// The machine is taken by value and moved into the closure: the analysis runs on the table as it
// was when the work was made, whatever the caller does to its own copy since.
OddsWork machineAnalysisWork(VideoPokerMachine machine, int coins, MachineAnalyser analyse) {
    return [machine = std::move(machine), coins,
            analyse = std::move(analyse)](OddsTask& task) -> OddsResult {
        const MachineAnalysis result = analyse(
            machine, coins, [&task](int done, int total) { return task.progress(done, total); });
        return {result, result.complete};
    };
}

// Same digest and coins as machineAnalysisKey, but another prefix: the two jobs return different
// types for the same machine, so their keys must not meet.
QString strategyChartsKey(const VideoPokerMachine& machine, int coins) {
    return QStringLiteral("strategy/%1/%2").arg(paysDigest(machine)).arg(coins);
}

OddsWork strategyChartsWork(VideoPokerMachine machine, int coins, ChartBuilder build) {
    return [machine = std::move(machine), coins,
            build = std::move(build)](OddsTask& task) -> OddsResult {
        std::vector<StrategyChart> charts = build(
            machine, coins, [&task](int done, int total) { return task.progress(done, total); });
        // Charts stopped half way, or refused for a bad table, are not kept.
        const bool complete =
            charts.size() == std::size_t(ChartTierCount) &&
            std::all_of(charts.begin(), charts.end(),
                        [](const StrategyChart& chart) { return chart.complete; });
        return {std::move(charts), complete};
    };
}

// The key has no parameters, as the calculation takes none; a fixed word is enough.
QString blackjackReturnKey() {
    return QStringLiteral("blackjack");
}

// The task is not used, so this work reports no progress and does not notice a cancel until
// calculate returns. An infinite or NaN return is handed over but not kept.
OddsWork blackjackReturnWork(std::function<double()> calculate) {
    return [calculate = std::move(calculate)](OddsTask&) -> OddsResult {
        const double net = calculate();
        return {net, std::isfinite(net)};
    };
}

QString blackjackOutcomesKey() {
    return QStringLiteral("blackjack-outcomes");
}

OddsWork blackjackOutcomesWork(std::function<OutcomeDistribution()> make) {
    return [make = std::move(make)](OddsTask&) -> OddsResult {
        OutcomeDistribution game = make();
        // Checked before the move on the next line, which may leave the local distribution empty.
        const bool usable = validOutcomes(game);
        return {std::move(game), usable};
    };
}

namespace {

// The rules as the analysis reads them, one word each.
QString rulesId(const BlackjackRules& r) {
    // These three tables are indexed by the enum values, so their words must stand in the order of
    // the enumerators. A new enumerator needs a word here, or the index runs past the end of the
    // array.
    static constexpr const char* doubling[] = {"any", "9-11", "10-11"};
    static constexpr const char* surrender[] = {"none", "late", "early"};
    static constexpr const char* holeCard[] = {"peek", "enhc", "enhc-obo"};
    // The ten markers are filled in order, lowest number first, and no inserted word contains a
    // percent sign that a later arg could take for a marker. Six decks, dealer hitting soft 17,
    // free doubling, double after split and up to four hands begin "6/h17/any/das/4". A rule added
    // to the analysis must be added here too, or two rule sets would share one key.
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9/%10")
        .arg(r.decks)
        .arg(QLatin1String(r.dealerHitsSoft17 ? "h17" : "s17"))
        .arg(QLatin1String(doubling[std::size_t(r.doubling)]))
        .arg(QLatin1String(r.doubleAfterSplit ? "das" : "nodas"))
        .arg(r.splitHands)
        .arg(QLatin1String(r.resplitAces ? "rsa" : "norsa"))
        .arg(QLatin1String(r.hitSplitAces ? "hsa" : "nohsa"))
        .arg(QLatin1String(surrender[std::size_t(r.surrender)]))
        .arg(QLatin1String(holeCard[std::size_t(r.holeCard)]))
        .arg(QLatin1String(r.blackjackPays == BlackjackPays::SixToFive ? "6:5" : "3:2"));
}

} // namespace

QString casinoChartKey(const BlackjackRules& rules) {
    return QStringLiteral("casino-chart/") + rulesId(rules);
}

// The rules are tested when the work runs, not when it is made, so the builder is not called with
// a rule set that validRules refuses. A built chart is kept without a further test.
OddsWork casinoChartWork(BlackjackRules rules, CasinoChartBuilder build) {
    return [rules, build = std::move(build)](OddsTask&) -> OddsResult {
        if (!validRules(rules))
            return {{}, false}; // no chart for rules the table never deals
        return {build(rules), true};
    };
}

// The strategy goes in front of the rules, so the basic and the composition figure of one rule set
// lie under separate keys.
QString casinoEdgeKey(const BlackjackRules& rules, EdgeStrategy strategy) {
    return QStringLiteral("casino-edge/%1/")
               .arg(QLatin1String(strategy == EdgeStrategy::Basic ? "basic" : "composition")) +
           rulesId(rules);
}

OddsWork casinoEdgeWork(BlackjackRules rules, EdgeStrategy strategy,
                        CasinoEdgeCalculator calculate) {
    return [rules, strategy, calculate = std::move(calculate)](OddsTask&) -> OddsResult {
        if (!validRules(rules))
            return {{}, false};
        const double edge = calculate(rules, strategy);
        if (!std::isfinite(edge))
            return {{}, false}; // told as no figure, and asked again next time
        return {edge, true};
    };
}

namespace {

// The null test lets callers leave out the reason. The result is always false; the callers below
// ignore it and return their own empty value.
bool refuse(std::string* why, const std::string& text) {
    if (why)
        *why = text;
    return false;
}

// A machine's round at `coins` from its analysis: lines that pay the same are one outcome,
// their counts added while still whole numbers.
std::optional<OutcomeDistribution> machineOutcomes(const VideoPokerMachine& machine, int coins,
                                                   const MachineAnalysis& analysis) {
    // The analysis needs one count more than the table has lines, because the loop below runs from
    // 0 to lineCount() inclusive. The total is tested as well, since it is the divisor of each
    // chance.
    if (!analysis.complete || analysis.total <= 0 ||
        analysis.counts.size() != std::size_t(machine.lineCount()) + 1)
        return std::nullopt;
    std::map<std::int64_t, std::int64_t> countByNet;
    // Nets are the pay less the coins staked. At 5 coins, two lines that both pay 10 with counts
    // of 3 and 4 meet under net 5 as 7; a line that pays 5 has net 0.
    for (int line = 0; line <= machine.lineCount(); ++line)
        countByNet[machine.pay(line, coins) - coins] += analysis.counts[std::size_t(line)];
    OutcomeDistribution game;
    game.machine = machine.id;
    game.coins = coins;
    game.stake = coins;
    // The map hands the nets out in ascending order. Lines that were never hit are left out
    // instead of becoming outcomes with a chance of 0.
    for (const auto& [net, count] : countByNet)
        if (count > 0)
            game.outcomes.push_back({net, double(count) / double(analysis.total)});
    return game;
}

// The bets a fixed-bet game's table takes, as its window offers them.
struct BetRange {
    int low, high, step;
};

// Empty for an id without a fixed-bet table. The "keno-" test looks at the prefix alone, so
// riskBetProblem also asks isFixedBetGame whether the whole id exists.
std::optional<BetRange> betRange(std::string_view id) {
    if (id.starts_with("keno-"))
        return BetRange{KenoMinBet, KenoMaxBet, 1};
    if (id == "slots")
        return BetRange{MinSlotBet, MaxSlotBet, 1};
    if (id == "scratch")
        return BetRange{ScratchMinBet, ScratchMaxBet, ScratchBetStep};
    if (id == "blackjack")
        return BetRange{BlackjackMinBet, BlackjackMaxBet, BetStep};
    return std::nullopt;
}

// The game's name as the player reads it: the core's names, translated where it marks them.
QString gameName(std::string_view id) {
    // BlackJack is what remains when no other test matches. That holds because riskBetProblem
    // calls this after betRange has accepted the id, and the one other id it accepts is
    // "blackjack".
    const char* name = "BlackJack";
    if (id.starts_with("keno-"))
        name = "Keno";
    else if (id == "slots")
        name = "Slots";
    else if (id == "scratch")
        name = "Scratch Card";
    return QString::fromStdString(nameText(name));
}

// A sentence of the jobs in the player's language, for a `why`.
std::string said(const QString& text) {
    return text.toStdString();
}

} // namespace

// An empty result means the bet is fine; otherwise it holds the sentence to show. For a machine
// the bet is a number of coins, for the other games a number of credits, and the id is not looked
// at when a machine is set.
std::optional<std::string> riskBetProblem(const RiskGame& game) {
    if (game.machine) {
        if (game.bet < 1 || game.bet > MachineMaxCoins)
            return said(QCoreApplication::translate(
                "OddsJobs", "A poker machine takes a bet of 1 to 5 coins."));
        return std::nullopt;
    }
    const std::optional<BetRange> range = betRange(game.id);
    if (!range || !isFixedBetGame(game.id))
        return said(QCoreApplication::translate("OddsJobs", "There is no game \"%1\".")
                        .arg(QString::fromStdString(game.id)));
    // Steps are counted from the lowest bet, not from zero. With a low of 10 and a step of 5, a
    // bet of 20 leaves 10 % 5 = 0 and passes, while 22 leaves 12 % 5 = 2 and is refused.
    if (game.bet < range->low || game.bet > range->high || (game.bet - range->low) % range->step) {
        if (range->step > 1)
            return said(QCoreApplication::translate(
                            "OddsJobs", "%1 takes a bet of %2 to %3 credits in steps of %4.")
                            .arg(gameName(game.id))
                            .arg(range->low)
                            .arg(range->high)
                            .arg(range->step));
        return said(QCoreApplication::translate("OddsJobs", "%1 takes a bet of %2 to %3 credits.")
                        .arg(gameName(game.id))
                        .arg(range->low)
                        .arg(range->high));
    }
    return std::nullopt;
}

std::optional<OutcomeDistribution> riskOutcomes(const RiskGame& game,
                                                const MachineAnalyser& analyse,
                                                const std::function<bool(int, int)>& progress,
                                                std::string* why) {
    // The bet is settled first, so a bad one is refused before an analysis is started.
    if (const std::optional<std::string> problem = riskBetProblem(game)) {
        refuse(why, *problem);
        return std::nullopt;
    }
    if (game.machine) {
        // A table is tested before it reaches the analyser, so that a bad table and an unfinished
        // analysis get different reasons.
        if (!validMachine(*game.machine)) {
            refuse(why, said(QCoreApplication::translate(
                            "OddsJobs", "The machine's pay table cannot be analysed.")));
            return std::nullopt;
        }
        std::optional<OutcomeDistribution> made =
            machineOutcomes(*game.machine, game.bet, analyse(*game.machine, game.bet, progress));
        if (!made)
            refuse(why, said(QCoreApplication::translate(
                            "OddsJobs", "The machine's analysis did not finish.")));
        return made;
    }
    // The distribution is fetched for one credit and then raised to the bet. When there is none,
    // gameOutcomes has been given `why` to fill, so nothing is added here.
    std::optional<OutcomeDistribution> perCredit = gameOutcomes(game.id, 1, why);
    if (!perCredit)
        return std::nullopt;
    return atBet(*perCredit, game.bet);
}

// Runs the walk in whole bets instead of credits, then turns its bankrolls back into credits.
// `perUnit` must hold stake and nets for one credit of the bet, and the question comes in credits.
std::optional<RiskResult>
bankrollRiskAtBet(const OutcomeDistribution& perUnit, std::int64_t bet,
                  const RiskQuestion& question, std::string* why,
                  const std::function<bool(std::int64_t, std::int64_t)>& progress) {
    // This must come before the modulo and the divisions below, which a bet of 0 would break.
    if (bet < 1) {
        refuse(why,
               said(QCoreApplication::translate("OddsJobs", "the bet must be 1 credit or more")));
        return std::nullopt;
    }
    if (bet == 1)
        return bankrollRisk(perUnit, question, why, progress);
    // Every bankroll the walk reaches is the start's leftover below one bet plus whole bets.
    const std::int64_t rest = question.bankroll % bet;
    RiskQuestion units = question;
    units.bankroll = question.bankroll / bet;
    // Rounded up, so that the target in bets is not below the target asked for. From 103 credits
    // at a bet of 10, rest is 3 and the walk starts at 10 bets; a target of 150 becomes (150 - 3 +
    // 9) / 10 = 15 bets, which is 153 credits, while 14 bets would be 143 and fall short.
    if (question.target)
        units.target = (*question.target - rest + bet - 1) / bet;
    if (units.bankroll < 1) {
        // Not one bet covered: ruined before the first round, the bankroll untouched. The walk
        // itself asks for a bankroll of at least 1, so this is said here.
        if (!validOutcomes(perUnit, why) || question.rounds < 1 ||
            (question.target && *question.target <= question.bankroll)) {
            // A question that is wrong in some other way goes to the walk as it was asked, so its
            // own checks answer instead of a made-up ruin.
            return bankrollRisk(perUnit, question, why, progress);
        }
        // With 7 credits at a bet of 10, ruin is certain from the first entry of ruinByRound on,
        // and the end has a single cell: 7 credits with a chance of 1. The percentiles are all 7
        // too.
        RiskResult ruined;
        ruined.ruin = 1;
        ruined.ruinByRound.assign(std::size_t(question.rounds), 1.0);
        ruined.end = {{question.bankroll, 1.0}};
        ruined.percentiles.fill(question.bankroll);
        ruined.complete = true;
        return ruined;
    }
    std::optional<RiskResult> result = bankrollRisk(perUnit, units, why, progress);
    if (!result)
        return result;
    // Back to credits, with the leftover that was never staked: at a bet of 10 with rest 3, a cell
    // of 12 bets becomes 123 credits, and a cell of 0 bets still holds 3. Chances do not depend on
    // the unit and stay as they are.
    for (BankrollChance& cell : result->end)
        cell.credits = cell.credits * bet + rest;
    for (std::int64_t& credits : result->percentiles)
        credits = credits * bet + rest;
    return result;
}

// Whatever changes the answer is in the key: game or pay digest, bet, bankroll, rounds and target.
// The "-" marks a question without a target, which no number can be mistaken for.
QString bankrollRiskKey(const RiskGame& game, const RiskQuestion& question) {
    const QString which = game.machine ? QStringLiteral("machine:") + paysDigest(*game.machine)
                                       : QString::fromStdString(game.id);
    return QStringLiteral("risk/%1/%2/%3/%4/%5")
        .arg(which)
        .arg(game.bet)
        .arg(qint64(question.bankroll))
        .arg(qint64(question.rounds))
        .arg(question.target ? QString::number(qint64(*question.target)) : QStringLiteral("-"));
}

OddsWork bankrollRiskWork(RiskGame game, RiskQuestion question, MachineAnalyser analyse) {
    return [game = std::move(game), question,
            analyse = std::move(analyse)](OddsTask& task) -> OddsResult {
        RiskAnswer answer;
        // The machine's analysis is the first tenth of the bar, the walk the rest.
        const std::optional<OutcomeDistribution> atStake = riskOutcomes(
            game, analyse,
            [&task](int done, int total) { return task.progress(done, std::max(1, total) * 10LL); },
            &answer.why);
        if (!atStake)
            return {std::move(answer), false};
        // The answer keeps the distribution at the full stake; the scaling below works on a copy.
        answer.game = *atStake;
        // A fixed-bet game's distribution is at its bet; the walk takes it per unit of the bet.
        OutcomeDistribution perUnit = *atStake;
        // A machine's pays are looked up for its coin count and are already in credits, so it
        // walks with a bet of 1 and unscaled. A fixed-bet game at 10 credits has its stake and
        // nets divided: a net of 20 becomes 2.
        const std::int64_t bet = game.machine ? 1 : game.bet;
        if (bet > 1) {
            perUnit.stake /= bet;
            for (auto* list : {&perUnit.outcomes, &perUnit.shortOutcomes})
                for (NetOutcome& outcome : *list)
                    outcome.net /= bet;
        }
        answer.result = bankrollRiskAtBet(
            perUnit, bet, question, &answer.why, [&task](std::int64_t done, std::int64_t total) {
                const long long all = std::max<std::int64_t>(1, total);
                // Carries on from the tenth the analysis ended at. With a total of 200, done 0
                // gives 200 of 2000, done 100 gives 1100 of 2000 and done 200 gives 2000 of 2000,
                // so the bar does not jump back.
                return task.progress(all + done * 9, all * 10);
            });
        // A stopped walk is still handed over for display but not kept; a refusal has no result
        // and is not kept either.
        const bool keep = answer.result && answer.result->complete;
        return {std::move(answer), keep};
    };
}

// Orders by game, then variant, then bet, so two entries count as the same when all three agree.
// The same game at another bet is an entry of its own.
bool BandGame::operator<(const BandGame& o) const {
    return std::tuple(int(game), variant, bet) < std::tuple(int(o.game), o.variant, o.bet);
}

// The number of rounds is part of the key because a session can grow: a band made at 50 rounds is
// not found again once there are 51.
QString sessionBandKey(std::int64_t session, std::int64_t rounds) {
    return QStringLiteral("band/%1/%2").arg(qint64(session)).arg(qint64(rounds));
}

namespace {

// Casino BlackJack's chances depend on the house's rules, which its rounds do not keep and the
// player may change between them: a band drawn from any one rule set would be made up.
std::string casinoBandRefusal() {
    // Starts in lower case because it continues a sentence; the last argument is the note that
    // tells translators so. Both sessionBandWork and bandOutcomes take the text from here.
    return said(
        QCoreApplication::translate("OddsJobs",
                                    "it has Casino BlackJack rounds, whose chances depend on "
                                    "the house's rules, which the history does not "
                                    "keep.",
                                    "follows \"No band for this session: \""));
}

// One game of a session at its bet, as a best-play player meets it; empty, with `why`, for a
// bet its table never takes (a history edited by hand).
std::optional<OutcomeDistribution> bandOutcomes(const BandGame& played,
                                                const MachineAnalyser& analyse,
                                                const std::function<bool(int, int)>& progress,
                                                std::string& why) {
    const QString name = QString::fromStdString(nameText(gameDisplayName(played.game)));
    if (const std::optional<Machine> machine = pokerMachine(played.game)) {
        // For a poker machine the variant is the bet in coins. It is checked before the analysis,
        // since a stored round may hold a number the pay table has no column for.
        if (played.variant < 1 || played.variant > PokerMaxBet) {
            why = said(QCoreApplication::translate(
                           "OddsJobs", "%1 was played at a bet of %2, which its machine does not "
                                       "take.")
                           .arg(name)
                           .arg(played.variant));
            return std::nullopt;
        }
        // From here a suite machine goes the same way as a custom one: its table is analysed at
        // the coins played and turned into outcomes by machineOutcomes.
        const VideoPokerMachine& table = suiteMachineTable(*machine);
        std::optional<OutcomeDistribution> made =
            machineOutcomes(table, played.variant, analyse(table, played.variant, progress));
        if (!made)
            why = said(QCoreApplication::translate("OddsJobs", "The analysis of %1 did not finish.")
                           .arg(name));
        return made;
    }
    std::optional<OutcomeDistribution> perCredit;
    switch (played.game) {
    case GameId::CasinoBlackJack:
        why = casinoBandRefusal();
        return std::nullopt;
    case GameId::Keno:
        perCredit = kenoOutcomes(played.variant);
        break;
    case GameId::BlackJack:
        perCredit = blackjackOutcomes();
        break;
    case GameId::Slots:
        perCredit = slotsOutcomes();
        break;
    // Scratch cards take the default, so a new game that is neither a poker machine nor named
    // above would be given the scratch card's chances until it has a case of its own.
    default:
        perCredit = scratchOutcomes();
        break;
    }
    std::optional<OutcomeDistribution> made;
    // Each fixed-bet distribution is for one credit and is raised to the bet here. An empty one
    // skips this step, so both failures end in the one message below.
    if (perCredit)
        made = atBet(*perCredit, played.bet);
    if (!made)
        why = said(QCoreApplication::translate(
                       "OddsJobs", "%1 was played at a bet (%2) the game does not take.")
                       .arg(name)
                       .arg(played.variant));
    return made;
}

} // namespace

OddsWork sessionBandWork(std::vector<BandGame> games, std::vector<std::uint32_t> order,
                         std::int64_t actualNet, int maxPoints, MachineAnalyser analyse) {
    return [games = std::move(games), order = std::move(order), actualNet, maxPoints,
            analyse = std::move(analyse)](OddsTask& task) -> OddsResult {
        BandAnswer answer;
        // Told before any machine's analysis is started for the session's other rounds.
        if (std::any_of(games.begin(), games.end(), [](const BandGame& played) {
                return played.game == GameId::CasinoBlackJack;
            })) {
            answer.why = casinoBandRefusal();
            return {std::move(answer), true};
        }
        std::vector<OutcomeDistribution> distributions;
        for (const BandGame& played : games) {
            std::optional<OutcomeDistribution> made = bandOutcomes(
                played, analyse, [&task](int, int) { return !task.cancelled(); }, answer.why);
            // A refusal is a lasting answer and is kept. After a cancel the same empty result
            // means only that the analysis was cut short, so it must not be kept.
            if (!made)
                return {std::move(answer), !task.cancelled()};
            // One distribution per game, in the order of `games`, so a position in one list is the
            // same position in the other.
            distributions.push_back(std::move(*made));
        }
        answer.band = sessionBand(
            distributions, order, actualNet, maxPoints, &answer.why,
            [&task](std::int64_t done, std::int64_t total) { return task.progress(done, total); });
        // Taken before an unfinished band is dropped below. Unlike a risk walk, a band that
        // stopped half way is not shown.
        const bool keep = answer.band && answer.band->complete;
        if (answer.band && !answer.band->complete)
            answer.band.reset();
        return {std::move(answer), keep || (!answer.band && !task.cancelled())};
    };
}

// Returns at once when the tables are there. Otherwise the service runs the preparation under a
// key for this machine; the `true` it returns is a mere token, since the use of the job lies in
// what prepareHoldTables leaves behind.
void prepareHoldTablesInBackground(Machine machine) {
    if (holdTablesReady(machine))
        return;
    OddsService::instance().start(QStringLiteral("holdtables/%1").arg(int(machine)),
                                  [machine](OddsTask&) -> OddsResult {
                                      prepareHoldTables(machine);
                                      return {true, true};
                                  });
}

} // namespace velmora
