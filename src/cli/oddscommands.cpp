// The commands of velmora-odds: parsing the command line, finding the machine (a built-in id or
// a table file), and writing the engine's results and strategy charts as aligned text, JSON or
// one tab-separated line a hand.
//
// Every number is written through std::to_chars, so the output is the same under any locale;
// doubles in JSON carry 17 significant digits, enough to read back the very value computed.
#include "cli/oddscommands.h"

#include "core/odds/casinoblackjackodds.h"
#include "core/odds/paytablefile.h"
#include "core/odds/pokerengine.h"
#include "core/odds/pokermachines.h"
#include "core/odds/risk.h"
#include "core/odds/strategychart.h"
#include "core/rules/cardtext.h"
#include "core/rules/pokerfamilies.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace velmora {

namespace {

constexpr std::string_view ProgramName = "velmora-odds";
constexpr int DefaultCoins = 5;
// A line of stdin longer than this is no hand; the rest of it is skipped, not kept in memory.
constexpr std::size_t MaxHandLineBytes = 1000;

// A command line that does not parse: exit 2.
struct UsageError {
    std::string message;
};
// A bad machine, table file or hand: exit 1.
struct InputError {
    std::string message;
};

enum class Command { Machines, Table, Analyse, Holds, Strategy, ChartHolds, Risk };

struct CommandLine {
    Command command = Command::Machines;
    std::string commandName;
    std::vector<std::string> operands; // the arguments after the command's name
    bool json = false;
    bool time = false;
    std::optional<int> coins;
    std::optional<ChartTier> tier;
    // risk's figures as written: whether each is a positive whole number is told with exit 1.
    std::optional<std::string> bankroll;
    std::optional<std::string> rounds;
    std::optional<std::string> target;
};

// --- numbers, without locales --------------------------------------------------------------

std::string integerText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string fixedText(double value, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("?");
}

// A double as JSON: 17 significant digits read back to the same value.
std::string jsonNumber(double value) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    if (result.ec != std::errc() || !std::isfinite(value))
        return "null";
    return std::string(buffer, result.ptr);
}

// A string as JSON, quoted and escaped; bytes that are not UTF-8 (a table file's name on disk
// may have any) become U+FFFD instead of an exception.
std::string jsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string padRight(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Milliseconds since `start`, one decimal.
std::string millisecondsSince(std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return fixedText(elapsed.count(), 1) + " ms";
}

// --- the command line ----------------------------------------------------------------------

constexpr std::string_view Synopsis = "Usage: velmora-odds machines [--json]\n"
                                      "       velmora-odds table MACHINE\n"
                                      "       velmora-odds analyse MACHINE [--coins N] [--json]\n"
                                      "       velmora-odds risk MACHINE --bankroll B --rounds N "
                                      "[--coins C] [--target T] [--json]\n"
                                      "       velmora-odds holds MACHINE [--coins N] [--json] "
                                      "[HAND]\n"
                                      "       velmora-odds strategy MACHINE [--coins N] "
                                      "[--tier T] [--json]\n"
                                      "       velmora-odds chart-holds MACHINE [--coins N] "
                                      "[--tier T] [HAND]\n"
                                      "       velmora-odds blackjack [RULES] "
                                      "[--strategy basic|cd] [--json]\n"
                                      "       velmora-odds blackjack-hand [RULES] --up CARD "
                                      "CARD CARD... [--json]\n"
                                      "       velmora-odds blackjack-dealer [RULES] --up CARD "
                                      "[--json]\n"
                                      "       velmora-odds blackjack-chart [RULES] [--json]\n";

int coinsFrom(std::string_view text) {
    int coins = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), coins);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        coins < 1 || coins > MachineMaxCoins)
        throw UsageError{"--coins takes a whole number from 1 to 5, not " + inQuotes(text)};
    return coins;
}

ChartTier tierFrom(std::string_view text) {
    for (ChartTier tier : {ChartTier::Beginner, ChartTier::Intermediate, ChartTier::Expert})
        if (text == tierId(tier))
            return tier;
    throw UsageError{"--tier takes beginner, intermediate or expert, not " + inQuotes(text)};
}

std::optional<Command> commandFrom(std::string_view name) {
    if (name == "machines")
        return Command::Machines;
    if (name == "table")
        return Command::Table;
    if (name == "analyse")
        return Command::Analyse;
    if (name == "holds")
        return Command::Holds;
    if (name == "strategy")
        return Command::Strategy;
    if (name == "chart-holds")
        return Command::ChartHolds;
    if (name == "risk")
        return Command::Risk;
    return std::nullopt;
}

// risk's --bankroll, --rounds and --target (also written --bankroll=B), or nullptr.
std::optional<std::string>* riskFigure(CommandLine& line, std::string_view arg) {
    const std::string_view name = arg.substr(0, arg.find('='));
    if (name == "--bankroll")
        return &line.bankroll;
    if (name == "--rounds")
        return &line.rounds;
    if (name == "--target")
        return &line.target;
    return nullptr;
}

// Options may stand anywhere; "--" ends them (for a table file whose name starts with '-').
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--json") {
            line.json = true;
        } else if (arg == "--time") {
            line.time = true;
        } else if (arg == "--coins") {
            if (i + 1 == args.size())
                throw UsageError{"--coins needs a number from 1 to 5"};
            line.coins = coinsFrom(args[++i]);
        } else if (arg.starts_with("--coins=")) {
            line.coins = coinsFrom(std::string_view(arg).substr(8));
        } else if (arg == "--tier") {
            if (i + 1 == args.size())
                throw UsageError{"--tier needs beginner, intermediate or expert"};
            line.tier = tierFrom(args[++i]);
        } else if (arg.starts_with("--tier=")) {
            line.tier = tierFrom(std::string_view(arg).substr(7));
        } else if (std::optional<std::string>* figure = riskFigure(line, arg)) {
            if (const std::size_t equals = arg.find('='); equals != std::string::npos)
                *figure = arg.substr(equals + 1);
            else if (i + 1 == args.size())
                throw UsageError{arg + " needs a number"};
            else
                *figure = args[++i];
        } else {
            throw UsageError{"unknown option " + inQuotes(arg)};
        }
    }
    if (words.empty())
        throw UsageError{"no command given"};
    line.commandName = words.front();
    const std::optional<Command> command = commandFrom(line.commandName);
    if (!command)
        throw UsageError{"unknown command " + inQuotes(line.commandName)};
    line.command = *command;
    line.operands.assign(words.begin() + 1, words.end());

    if (line.json && line.command == Command::Table)
        throw UsageError{"table takes no --json (its output is JSON already)"};
    if (line.json && line.command == Command::ChartHolds)
        throw UsageError{"chart-holds takes no --json (its output is one line a hand)"};
    if (line.tier && line.command != Command::Strategy && line.command != Command::ChartHolds)
        throw UsageError{line.commandName + " takes no --tier"};
    if (line.coins && (line.command == Command::Machines || line.command == Command::Table))
        throw UsageError{line.commandName + " takes no --coins"};
    if (line.command != Command::Risk) {
        for (const auto& [figure, name] :
             {std::pair{&line.bankroll, "--bankroll"}, std::pair{&line.rounds, "--rounds"},
              std::pair{&line.target, "--target"}})
            if (*figure)
                throw UsageError{line.commandName + " takes no " + name};
    } else if (!line.bankroll || !line.rounds) {
        throw UsageError{std::string("risk needs ") + (line.bankroll ? "--rounds" : "--bankroll")};
    }
    // Keno, the slot machine, the scratch card and BlackJack are analysed at a bet of 1.
    if (line.coins && !line.operands.empty() && isFixedBetGame(line.operands.front()) &&
        (line.command == Command::Analyse || line.command == Command::Risk))
        throw UsageError{line.operands.front() + " takes no --coins (its bet is 1 credit)"};
    const std::size_t operands = line.operands.size();
    if (line.command == Command::Machines) {
        if (operands > 0)
            throw UsageError{"unexpected argument " + inQuotes(line.operands.front())};
        return line;
    }
    if (operands == 0)
        throw UsageError{line.commandName + " needs a MACHINE"};
    if (line.command == Command::Holds || line.command == Command::ChartHolds) {
        // The hand is one argument ("Ah Kh Qh Jh 2c") or five, one card each; none reads stdin.
        if (operands != 1 && operands != 2 && operands != 6)
            throw UsageError{"a hand is one argument or five cards, not " +
                             integerText(static_cast<std::int64_t>(operands - 1)) + " arguments"};
    } else if (operands > 1) {
        throw UsageError{"unexpected argument " + inQuotes(line.operands[1])};
    }
    return line;
}

// --- machines ------------------------------------------------------------------------------

// A built-in id first; otherwise an existing path is read as a table file.
VideoPokerMachine findMachine(const std::string& name) {
    if (const VideoPokerMachine* builtIn = findBuiltInMachine(name))
        return *builtIn;
    std::error_code error;
    if (name.empty() || !std::filesystem::exists(std::filesystem::path(name), error))
        throw InputError{"unknown machine " + inQuotes(name) +
                         " (not a machine id or a table file)"};
    PayTableRead read = readPayTableFile(name);
    if (!read.machine)
        throw InputError{read.error};
    std::string why;
    if (!validMachine(*read.machine, &why))
        throw InputError{name + ": " + why};
    return std::move(*read.machine);
}

int deckSizeOf(const VideoPokerMachine& machine) {
    return familyInfo(machine.family).deckSize;
}

// Builds the family's tables now, so that --time can tell them from the command's own work.
std::string prepareTables(const VideoPokerMachine& machine) {
    const auto start = std::chrono::steady_clock::now();
    preparePokerFamily(machine.family);
    return millisecondsSince(start);
}

// --- the commands ----------------------------------------------------------------------------

void listMachines(const CommandLine& line, std::ostream& out) {
    const std::span<const VideoPokerMachine> machines = builtInMachines();
    std::string text;
    if (line.json) {
        text = "[\n";
        for (std::size_t i = 0; i < machines.size(); ++i) {
            const VideoPokerMachine& machine = machines[i];
            text += "  {\"id\": " + jsonString(machine.id) +
                    ", \"family\": " + jsonString(familyInfo(machine.family).id) +
                    ", \"name\": " + jsonString(machine.name) + "}";
            text += i + 1 < machines.size() ? ",\n" : "\n";
        }
        text += "]\n";
    } else {
        std::size_t idWidth = 0;
        std::size_t familyWidth = 0;
        for (const VideoPokerMachine& machine : machines) {
            idWidth = std::max(idWidth, machine.id.size());
            familyWidth =
                std::max(familyWidth, std::string_view(familyInfo(machine.family).id).size());
        }
        for (const VideoPokerMachine& machine : machines)
            text += padRight(machine.id, idWidth + 2) +
                    padRight(familyInfo(machine.family).id, familyWidth + 2) + machine.name + "\n";
    }
    out << text;
}

std::string analysisText(const VideoPokerMachine& machine, const MachineAnalysis& analysis) {
    const PokerFamilyInfo& family = familyInfo(machine.family);
    std::string text = "Machine   " + machine.name + " (" + machine.id + ")\n";
    text += "Family    " + std::string(family.name) + "\n";
    text += "Coins     " + integerText(analysis.coins) + "\n";
    text += "Return    " + fixedText(analysis.returnRate * 100, 4) + " %\n";
    text += "Variance  " + fixedText(analysis.variance, 4) + "\n\n";

    struct Row {
        std::string name, pays, count, probability, oneIn;
    };
    std::vector<Row> rows;
    rows.push_back({"Line", "Pays", "Count", "Probability", "1 in"});
    for (int i = 0; i <= machine.lineCount(); ++i) {
        const std::int64_t count = analysis.counts.at(static_cast<std::size_t>(i));
        rows.push_back(
            {i < machine.lineCount() ? family.lines[static_cast<std::size_t>(i)].name : "Nothing",
             integerText(machine.pay(i, analysis.coins)), integerText(count),
             fixedText(analysis.chance(i), 10),
             count > 0
                 ? fixedText(static_cast<double>(analysis.total) / static_cast<double>(count), 2)
                 : std::string("-")});
    }
    rows.push_back({"Total", "", integerText(analysis.total), fixedText(1.0, 10), ""});
    std::array<std::size_t, 5> width{};
    for (const Row& row : rows) {
        width[0] = std::max(width[0], row.name.size());
        width[1] = std::max(width[1], row.pays.size());
        width[2] = std::max(width[2], row.count.size());
        width[3] = std::max(width[3], row.probability.size());
        width[4] = std::max(width[4], row.oneIn.size());
    }
    for (const Row& row : rows) {
        std::string lineText = padRight(row.name, width[0]) + "  " + padLeft(row.pays, width[1]) +
                               "  " + padLeft(row.count, width[2]) + "  " +
                               padLeft(row.probability, width[3]) + "  " +
                               padLeft(row.oneIn, width[4]);
        lineText.erase(lineText.find_last_not_of(' ') + 1);
        text += lineText + "\n";
    }
    return text;
}

std::string analysisJson(const VideoPokerMachine& machine, const MachineAnalysis& analysis) {
    const PokerFamilyInfo& family = familyInfo(machine.family);
    std::string text = "{\n";
    text += "  \"machine\": " + jsonString(machine.id) + ",\n";
    text += "  \"coins\": " + integerText(analysis.coins) + ",\n";
    text += "  \"return\": " + jsonNumber(analysis.returnRate) + ",\n";
    text += "  \"variance\": " + jsonNumber(analysis.variance) + ",\n";
    text += "  \"total\": " + integerText(analysis.total) + ",\n";
    text += "  \"lines\": [\n";
    for (int i = 0; i <= machine.lineCount(); ++i) {
        const std::string id =
            i < machine.lineCount() ? family.lines[static_cast<std::size_t>(i)].id : "nothing";
        text += "    {\"line\": " + jsonString(id) +
                ", \"pays\": " + integerText(machine.pay(i, analysis.coins)) +
                ", \"count\": " + integerText(analysis.counts.at(static_cast<std::size_t>(i))) +
                ", \"probability\": " + jsonNumber(analysis.chance(i)) + "}";
        text += i < machine.lineCount() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}

int analyseFixedBetGame(const CommandLine& line, std::ostream& out, std::ostream& err);

int analyse(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (isFixedBetGame(line.operands.front()))
        return analyseFixedBetGame(line, out, err);
    const VideoPokerMachine machine = findMachine(line.operands.front());
    const int coins = line.coins.value_or(DefaultCoins);
    const std::string tablesTime = prepareTables(machine);
    const auto start = std::chrono::steady_clock::now();
    const MachineAnalysis analysis = analysePokerMachine(machine, coins);
    if (!analysis.complete ||
        analysis.counts.size() != static_cast<std::size_t>(machine.lineCount()) + 1)
        throw InputError{"the analysis of " + inQuotes(machine.id) + " did not complete"};
    out << (line.json ? analysisJson(machine, analysis) : analysisText(machine, analysis));
    if (line.time)
        err << "tables " << tablesTime << ", analysis " << millisecondsSince(start) << "\n";
    return OddsExitSuccess;
}

// --- the other games and risk ---------------------------------------------------------------

// What a player calls a fixed-bet game.
std::string fixedBetGameName(std::string_view id) {
    if (id == "slots")
        return "Slots";
    if (id == "scratch")
        return "Scratch Card";
    if (id == "blackjack")
        return "BlackJack (one deck, from a fresh deck)";
    return "Keno, " + std::string(id.substr(5)) + (id == "keno-1" ? " pick" : " picks");
}

// One round of any game MACHINE names, at the coins asked for (a poker machine's default 5).
OutcomeDistribution roundOutcomes(const CommandLine& line, std::string& name) {
    const std::string& id = line.operands.front();
    if (isFixedBetGame(id)) {
        name = fixedBetGameName(id) + " (" + id + ")";
        std::string why;
        const std::optional<OutcomeDistribution> game = gameOutcomes(id, 1, &why);
        if (!game)
            throw InputError{why};
        return *game;
    }
    const VideoPokerMachine machine = findMachine(id);
    name = machine.name + " (" + machine.id + ")";
    prepareTables(machine);
    std::optional<OutcomeDistribution> game =
        pokerOutcomes(machine, line.coins.value_or(DefaultCoins));
    if (!game)
        throw InputError{"the analysis of " + inQuotes(machine.id) + " did not complete"};
    return std::move(*game);
}

std::string outcomesText(const std::string& name, const OutcomeDistribution& game) {
    std::string text = "Machine   " + name + "\n";
    text += "Bet       1 credit\n";
    text += "Return    " + fixedText(game.returnRate() * 100, 4) + " %\n";
    text += "Variance  " + fixedText(game.variancePerCredit(), 4) + "\n";
    text += "Std dev   " + fixedText(game.deviationPerCredit(), 4) + "\n\n";
    std::vector<std::pair<std::string, std::string>> rows = {{"Net", "Probability"}};
    for (const NetOutcome& outcome : game.outcomes)
        rows.push_back({integerText(outcome.net), fixedText(outcome.chance, 10)});
    std::size_t netWidth = 0;
    for (const auto& row : rows)
        netWidth = std::max(netWidth, row.first.size());
    for (const auto& [net, chance] : rows)
        text += padLeft(net, netWidth) + "  " + padLeft(chance, 12) + "\n";
    return text;
}

std::string outcomesJson(const OutcomeDistribution& game) {
    std::string text = "{\n";
    text += "  \"machine\": " + jsonString(game.machine) + ",\n";
    text += "  \"coins\": " + integerText(game.coins) + ",\n";
    text += "  \"return\": " + jsonNumber(game.returnRate()) + ",\n";
    text += "  \"variance\": " + jsonNumber(game.variancePerCredit()) + ",\n";
    text += "  \"outcomes\": [\n";
    for (std::size_t i = 0; i < game.outcomes.size(); ++i) {
        text += "    {\"net\": " + integerText(game.outcomes[i].net) +
                ", \"probability\": " + jsonNumber(game.outcomes[i].chance) + "}";
        text += i + 1 < game.outcomes.size() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}

int analyseFixedBetGame(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    std::string name;
    const OutcomeDistribution game = roundOutcomes(line, name);
    out << (line.json ? outcomesJson(game) : outcomesText(name, game));
    if (line.time)
        err << "analysis " << millisecondsSince(start) << "\n";
    return OddsExitSuccess;
}

// A positive whole number of at most `most`, or exit 1 naming the option.
std::int64_t positiveFrom(const std::string& text, std::string_view option, std::int64_t most) {
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
                       result.ptr == text.data() + text.size();
    if (!whole || (result.ec != std::errc() && result.ec != std::errc::result_out_of_range) ||
        (result.ec == std::errc() && value < 1))
        throw InputError{std::string(option) + " takes a positive whole number, not " +
                         inQuotes(text)};
    if (result.ec == std::errc::result_out_of_range || value > most)
        throw InputError{std::string(option) + " takes at most " + integerText(most) + ", not " +
                         inQuotes(text)};
    return value;
}

std::string riskText(const std::string& name, const OutcomeDistribution& game,
                     const RiskQuestion& question, const RiskResult& result) {
    std::string text = "Machine     " + name + "\n";
    text += "Coins       " + integerText(game.coins) + "\n";
    text += "Bankroll    " + integerText(question.bankroll) + " credits\n";
    text += "Rounds      " + integerText(question.rounds) + "\n";
    text += "Mean        " + fixedText(game.meanPerCredit(), 6) + " per credit staked\n";
    text += "Variance    " + fixedText(game.variancePerCredit(), 4) + " per credit staked\n";
    text += "Ruin        " + fixedText(result.ruin * 100, 4) + " %\n";
    text += "Target      " +
            (question.target ? fixedText(result.target * 100, 4) + " % (" +
                                   integerText(*question.target) + " credits or more)"
                             : std::string("-")) +
            "\n\nEnd bankroll\n";
    for (std::size_t q = 0; q < RiskPercentiles.size(); ++q)
        text += padLeft(integerText(RiskPercentiles[q]), 4) + " %  " +
                padLeft(integerText(result.percentiles[q]), 14) + "\n";
    return text;
}

std::string riskJson(const OutcomeDistribution& game, const RiskQuestion& question,
                     const RiskResult& result) {
    std::string text = "{\n";
    text += "  \"machine\": " + jsonString(game.machine) + ",\n";
    text += "  \"coins\": " + integerText(game.coins) + ",\n";
    text += "  \"mean\": " + jsonNumber(game.meanPerCredit()) + ",\n";
    text += "  \"variance\": " + jsonNumber(game.variancePerCredit()) + ",\n";
    text += "  \"ruin\": " + jsonNumber(result.ruin) + ",\n";
    text += "  \"target\": " + (question.target ? jsonNumber(result.target) : "null") + ",\n";
    text += "  \"percentiles\": {";
    for (std::size_t q = 0; q < RiskPercentiles.size(); ++q)
        text += (q ? ", \"" : "\"") + integerText(RiskPercentiles[q]) +
                "\": " + integerText(result.percentiles[q]);
    text += "}\n}\n";
    return text;
}

int risk(const CommandLine& line, std::ostream& out, std::ostream& err) {
    // The figures first: a typo costs no analysis.
    RiskQuestion question;
    question.bankroll = positiveFrom(*line.bankroll, "--bankroll", MaxRiskCredits);
    question.rounds = positiveFrom(*line.rounds, "--rounds", MaxRiskRounds);
    if (line.target)
        question.target = positiveFrom(*line.target, "--target", MaxRiskCredits);
    if (question.target && *question.target <= question.bankroll)
        throw InputError{"--target must be above the bankroll of " +
                         integerText(question.bankroll) + " credits, not " +
                         inQuotes(*line.target)};
    auto start = std::chrono::steady_clock::now();
    std::string name;
    const OutcomeDistribution game = roundOutcomes(line, name);
    const std::string outcomesTime = millisecondsSince(start);
    start = std::chrono::steady_clock::now();
    std::string why;
    const std::optional<RiskResult> result = bankrollRisk(game, question, &why);
    if (!result || !result->complete)
        throw InputError{why.empty() ? "the risk of " + inQuotes(game.machine) + " did not complete"
                                     : why};
    out << (line.json ? riskJson(game, question, *result)
                      : riskText(name, game, question, *result));
    if (line.time)
        err << "outcomes " << outcomesTime << ", rounds " << millisecondsSince(start) << "\n";
    return OddsExitSuccess;
}

// The 32 holds of one hand, best first, as text or as one JSON line.
std::string holdsOutput(const VideoPokerMachine& machine, const Hand& hand,
                        const std::vector<HoldResult>& holds, bool json) {
    const int deckSize = deckSizeOf(machine);
    std::string text;
    if (json) {
        text = "{\"hand\": " + jsonString(handText(hand, deckSize)) + ", \"holds\": [";
        for (std::size_t i = 0; i < holds.size(); ++i) {
            const std::string held = holds[i].mask ? handText(hand, deckSize, holds[i].mask) : "";
            text += (i ? ", {\"held\": " : "{\"held\": ") + jsonString(held) +
                    ", \"value\": " + jsonNumber(holds[i].value) + "}";
        }
        text += "]}\n";
    } else {
        text = handText(hand, deckSize) + "\n";
        for (const HoldResult& hold : holds)
            text += padLeft(fixedText(hold.value, 4), 11) + "  " +
                    (hold.mask ? handText(hand, deckSize, hold.mask) : "(redraw all)") + "\n";
    }
    return text;
}

// One hand's holds, or the message that says why the text is no hand of this machine.
std::optional<std::string> handHolds(const VideoPokerMachine& machine, int coins,
                                     const std::string& handTextIn, bool json,
                                     std::string& message) {
    const HandParse parse = parseHand(handTextIn, deckSizeOf(machine));
    if (!parse.hand) {
        message = "bad hand " + inQuotes(handTextIn) + ": " + parse.error;
        return std::nullopt;
    }
    const std::vector<HoldResult> holds = rankHolds(machine, *parse.hand, coins);
    if (holds.size() != 32) {
        message = "bad hand " + inQuotes(handTextIn) + ": not a hand of " + inQuotes(machine.id);
        return std::nullopt;
    }
    return holdsOutput(machine, *parse.hand, holds, json);
}

// Reads one line of at most MaxHandLineBytes; a longer line's rest is skipped and `tooLong`
// set. False at the end of the input.
bool readHandLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer)
        return false;
    bool any = false;
    for (;;) {
        const auto c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n')
            return true;
        if (line.size() < MaxHandLineBytes)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
}

// Answers one hand a line from `in` until it ends or `out` fails: blank lines are skipped and
// each hand is trimmed. A line too long, or a hand `answer` refuses (it returns why), is
// reported on `err` with its number and the rest still answered, so one typo does not cost a
// long run; the exit status then says that something was refused.
int answerInputHands(std::istream& in, std::ostream& out, std::ostream& err,
                     const std::function<std::optional<std::string>(std::string_view)>& answer) {
    int status = OddsExitSuccess;
    std::string raw;
    raw.reserve(MaxHandLineBytes + 1);
    bool tooLong = false;
    for (long long number = 1; readHandLine(in, raw, tooLong) && out; ++number) {
        if (tooLong) {
            err << ProgramName << ": line " << integerText(number)
                << ": bad hand: the line is longer than " << integerText(MaxHandLineBytes)
                << " bytes\n";
            status = OddsExitBadInput;
            continue;
        }
        constexpr std::string_view Blank = " \t\r\n\v\f";
        std::string_view hand(raw);
        const std::size_t first = hand.find_first_not_of(Blank);
        if (first == std::string_view::npos)
            continue;
        hand = hand.substr(first, hand.find_last_not_of(Blank) - first + 1);
        if (const std::optional<std::string> refused = answer(hand)) {
            err << ProgramName << ": line " << integerText(number) << ": " << *refused << "\n";
            status = OddsExitBadInput;
        }
    }
    return status;
}

int holds(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
    const VideoPokerMachine machine = findMachine(line.operands.front());
    const int coins = line.coins.value_or(DefaultCoins);
    const std::string tablesTime = prepareTables(machine);
    const auto start = std::chrono::steady_clock::now();
    std::string message;
    int status = OddsExitSuccess;
    if (line.operands.size() > 1) {
        std::string hand = line.operands[1];
        for (std::size_t i = 2; i < line.operands.size(); ++i)
            hand += " " + line.operands[i];
        const std::optional<std::string> output =
            handHolds(machine, coins, hand, line.json, message);
        if (!output)
            throw InputError{message};
        out << *output;
    } else {
        bool first = true;
        status = answerInputHands(in, out, err, [&](std::string_view text) {
            std::string hand(text);
            std::replace(hand.begin(), hand.end(), '\t', ' ');
            const std::optional<std::string> output =
                handHolds(machine, coins, hand, line.json, message);
            if (!output)
                return std::optional<std::string>(message);
            if (!line.json && !first)
                out << "\n";
            out << *output;
            first = false;
            return std::optional<std::string>();
        });
    }
    if (line.time)
        err << "tables " << tablesTime << ", holds " << millisecondsSince(start) << "\n";
    return status;
}

// --- strategy charts -------------------------------------------------------------------------

// The three tiers of the machine at `coins`, from one pass over the deals; `chartTime` says how
// long they took.
std::vector<StrategyChart> strategyCharts(const VideoPokerMachine& machine, int coins,
                                          std::string& chartTime) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<StrategyChart> charts = buildStrategyCharts(machine, coins);
    chartTime = millisecondsSince(start);
    const bool built = charts.size() == ChartTierCount &&
                       std::all_of(charts.begin(), charts.end(), [](const StrategyChart& chart) {
                           return chart.complete && !chart.lines.empty();
                       });
    if (!built)
        throw InputError{"the strategy chart of " + inQuotes(machine.id) + " could not be built"};
    return charts;
}

const StrategyChart& chartOf(const std::vector<StrategyChart>& charts, ChartTier tier) {
    for (const StrategyChart& chart : charts)
        if (chart.tier == tier)
            return chart;
    throw InputError{std::string("no ") + tierId(tier) + " chart was built"};
}

std::string percentText(double fraction) {
    return fixedText(fraction * 100, 4) + " %";
}

// One tier: its figures, then the lines from the top, each with the chance that it decides a
// dealt hand.
std::string chartText(const StrategyChart& chart) {
    const std::string lineCount = integerText(static_cast<std::int64_t>(chart.lines.size()));
    std::string text = "Tier      " + std::string(tierId(chart.tier)) + " (" + lineCount +
                       (chart.lines.size() == 1 ? " line)\n" : " lines)\n");
    text += "Return    " + percentText(chart.chartReturn) + "\n";
    text += "Optimal   " + percentText(chart.optimalReturn) + "\n";
    // A small cost is the point of an expert chart: one decimal more than the returns.
    text += "Cost      " + fixedText(chart.cost() * 100, 5) + " percentage points\n\n";

    std::vector<std::string> shares;
    std::size_t shareWidth = std::string_view("Share").size();
    for (const ChartLine& chartLine : chart.lines) {
        shares.push_back(percentText(chartLine.share));
        shareWidth = std::max(shareWidth, shares.back().size());
    }
    const std::size_t rankWidth = std::max<std::size_t>(4, lineCount.size());
    text += padLeft("Rank", rankWidth) + "  " + padLeft("Share", shareWidth) + "  Line\n";
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        text += padLeft(integerText(static_cast<std::int64_t>(i + 1)), rankWidth) + "  " +
                padLeft(shares[i], shareWidth) + "  " + chart.lines[i].text + "\n";
    return text;
}

std::string strategyText(const VideoPokerMachine& machine, int coins,
                         const std::vector<const StrategyChart*>& charts) {
    std::string text = "Machine   " + machine.name + " (" + machine.id + ")\n";
    text += "Family    " + std::string(familyInfo(machine.family).name) + "\n";
    text += "Coins     " + integerText(coins) + "\n";
    for (const StrategyChart* chart : charts)
        text += "\n" + chartText(*chart);
    return text;
}

std::string strategyJson(const VideoPokerMachine& machine, int coins, const StrategyChart& chart) {
    std::string text = "{\n";
    text += "  \"machine\": " + jsonString(machine.id) + ",\n";
    text += "  \"coins\": " + integerText(coins) + ",\n";
    text += "  \"tier\": " + jsonString(tierId(chart.tier)) + ",\n";
    text += "  \"return\": " + jsonNumber(chart.chartReturn) + ",\n";
    text += "  \"optimal\": " + jsonNumber(chart.optimalReturn) + ",\n";
    text += "  \"cost\": " + jsonNumber(chart.cost()) + ",\n";
    text += "  \"lines\": [\n";
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        text += "    {\"rank\": " + integerText(static_cast<std::int64_t>(i + 1)) +
                ", \"text\": " + jsonString(chart.lines[i].text) +
                ", \"share\": " + jsonNumber(chart.lines[i].share) + "}";
        text += i + 1 < chart.lines.size() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}

int strategy(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const VideoPokerMachine machine = findMachine(line.operands.front());
    const int coins = line.coins.value_or(DefaultCoins);
    const std::string tablesTime = prepareTables(machine);
    std::string chartTime;
    const std::vector<StrategyChart> charts = strategyCharts(machine, coins, chartTime);
    if (line.json) {
        // One object: the tier asked for, or the expert chart, the one that plays best.
        out << strategyJson(machine, coins, chartOf(charts, line.tier.value_or(ChartTier::Expert)));
    } else {
        // Without --tier every tier, the shortest first: a player picks the one to learn.
        std::vector<const StrategyChart*> shown;
        for (ChartTier tier : {ChartTier::Beginner, ChartTier::Intermediate, ChartTier::Expert})
            if (!line.tier || *line.tier == tier)
                shown.push_back(&chartOf(charts, tier));
        out << strategyText(machine, coins, shown);
    }
    if (line.time)
        err << "tables " << tablesTime << ", chart " << chartTime << "\n";
    return OddsExitSuccess;
}

// How the chart plays one hand, appended to `output` as "Kh Qh Jh Th<TAB>3\n" (the held cards
// in the hand's order, "-" for a full redraw, then the deciding line's rank). False, with the
// message, when the text is no hand of the machine. Run for every line of a long input, so it
// keeps to the stack and `output`'s own buffer.
bool appendChartHold(const ChartPlayer& player, int deckSize, std::string_view text,
                     std::string& output, std::string& message) {
    const HandParse parse = parseHand(text, deckSize);
    if (!parse.hand) {
        message = parse.error;
        return false;
    }
    const Hand& hand = *parse.hand;
    const ChartDecision decision = player.decide(hand);
    if (decision.line < 1) {
        message = "not a hand of this machine";
        return false;
    }
    if (decision.mask == 0) {
        output += '-';
    } else {
        bool first = true;
        for (int slot = 0; slot < 5; ++slot) {
            if (!(decision.mask & (1 << slot)))
                continue;
            if (!first)
                output += ' ';
            output += cardText(hand[static_cast<std::size_t>(slot)], deckSize);
            first = false;
        }
    }
    output += '\t';
    char rank[16];
    const auto written = std::to_chars(rank, rank + sizeof rank, decision.line);
    output.append(rank, written.ptr);
    output += '\n';
    return true;
}

int chartHolds(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
    const VideoPokerMachine machine = findMachine(line.operands.front());
    const int coins = line.coins.value_or(DefaultCoins);
    const int deckSize = deckSizeOf(machine);
    std::string argumentHand;
    if (line.operands.size() > 1) {
        // A hand on the command line is read before the chart is built: a typo costs nothing.
        argumentHand = line.operands[1];
        for (std::size_t i = 2; i < line.operands.size(); ++i)
            argumentHand += " " + line.operands[i];
        const HandParse parse = parseHand(argumentHand, deckSize);
        if (!parse.hand)
            throw InputError{"bad hand " + inQuotes(argumentHand) + ": " + parse.error};
    }
    const std::string tablesTime = prepareTables(machine);
    std::string chartTime;
    const std::vector<StrategyChart> charts = strategyCharts(machine, coins, chartTime);
    // Without --tier the expert chart: the one nearest to best play.
    const ChartPlayer player(chartOf(charts, line.tier.value_or(ChartTier::Expert)), machine);
    const auto start = std::chrono::steady_clock::now();

    std::string output;
    std::string message;
    int status = OddsExitSuccess;
    if (!argumentHand.empty()) {
        if (!appendChartHold(player, deckSize, argumentHand, output, message))
            throw InputError{"bad hand " + inQuotes(argumentHand) + ": " + message};
        out << output;
    } else {
        // The answers are gathered and written in blocks.
        constexpr std::size_t BlockBytes = 1 << 16;
        output.reserve(BlockBytes + 2 * MaxHandLineBytes);
        status = answerInputHands(in, out, err, [&](std::string_view hand) {
            if (!appendChartHold(player, deckSize, hand, output, message)) {
                std::string shown(hand);
                std::replace(shown.begin(), shown.end(), '\t', ' ');
                return std::optional<std::string>("bad hand " + inQuotes(shown) + ": " + message);
            }
            if (output.size() >= BlockBytes) {
                out.write(output.data(), static_cast<std::streamsize>(output.size()));
                output.clear();
            }
            return std::optional<std::string>();
        });
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
    }
    if (line.time)
        err << "tables " << tablesTime << ", chart " << chartTime << ", hands "
            << millisecondsSince(start) << "\n";
    return status;
}

int run(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    switch (line.command) {
    case Command::Machines:
        listMachines(line, out);
        break;
    case Command::Table:
        out << payTableJson(findMachine(line.operands.front()));
        break;
    case Command::Analyse:
        return analyse(line, out, err);
    case Command::Holds:
        return holds(line, in, out, err);
    case Command::Strategy:
        return strategy(line, out, err);
    case Command::ChartHolds:
        return chartHolds(line, in, out, err);
    case Command::Risk:
        return risk(line, out, err);
    }
    if (line.time)
        err << line.commandName << " " << millisecondsSince(start) << "\n";
    return OddsExitSuccess;
}

// --- Casino BlackJack: blackjack, blackjack-hand, blackjack-dealer, blackjack-chart ----------

// Their options are the table's rules, parsed here rather than in parseCommandLine so that
// the video poker commands keep their own strict list.
struct BlackjackLine {
    std::string command;
    BlackjackRules rules;
    std::optional<EdgeStrategy> strategy;
    std::optional<int> up;
    std::vector<int> cards; // the player's cards, values 1..10
    bool json = false;
    bool time = false;
};

bool isBlackjackCommand(std::string_view name) {
    return name == "blackjack" || name == "blackjack-hand" || name == "blackjack-dealer" ||
           name == "blackjack-chart";
}

bool takesValue(std::string_view option) {
    for (std::string_view name : {"--coins", "--tier", "--decks", "--double", "--split-hands",
                                  "--surrender", "--bj", "--up", "--strategy"})
        if (option == name)
            return true;
    return false;
}

// The command's name: the first word that is neither an option nor an option's value.
std::optional<std::string> commandNameIn(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--")
            return i + 1 < args.size() ? std::optional<std::string>(args[i + 1]) : std::nullopt;
        if (arg.size() >= 2 && arg[0] == '-') {
            if (takesValue(arg))
                ++i;
            continue;
        }
        return arg;
    }
    return std::nullopt;
}

// A card's rank as the command line writes it: A 2 3 4 5 6 7 8 9 T J Q K (either case).
std::optional<int> blackjackCardValue(std::string_view text) {
    if (text.size() == 2 && text == "10")
        return 10;
    if (text.size() != 1)
        return std::nullopt;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (c == 'A')
        return 1;
    if (c >= '2' && c <= '9')
        return c - '0';
    if (c == 'T' || c == 'J' || c == 'Q' || c == 'K')
        return 10;
    return std::nullopt;
}

int cardValueFrom(std::string_view text) {
    const std::optional<int> value = blackjackCardValue(text);
    if (!value)
        throw InputError{"bad card " + inQuotes(text) + ": a card is A 2 3 4 5 6 7 8 9 T J Q K"};
    return *value;
}

int wholeNumberFrom(std::string_view option, std::string_view text,
                    std::initializer_list<int> allowed) {
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole =
        !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
    if (!whole || std::find(allowed.begin(), allowed.end(), number) == allowed.end()) {
        std::string list;
        for (int n : allowed)
            list += (list.empty() ? "" : ", ") + integerText(n);
        throw UsageError{std::string(option) + " takes " + list + ", not " + inQuotes(text)};
    }
    return number;
}

BlackjackLine parseBlackjackLine(const std::vector<std::string>& args) {
    BlackjackLine line;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string value;
        bool hasValue = false;
        if (const std::size_t equals = arg.find('='); equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
            hasValue = true;
            if (!takesValue(arg))
                throw UsageError{"unknown option " + inQuotes(args[i])};
        } else if (takesValue(arg)) {
            if (i + 1 == args.size())
                throw UsageError{arg + " needs a value"};
            value = args[++i];
            hasValue = true;
        }
        (void)hasValue;
        BlackjackRules& rules = line.rules;
        if (arg == "--json") {
            line.json = true;
        } else if (arg == "--time") {
            line.time = true;
        } else if (arg == "--decks") {
            rules.decks = wholeNumberFrom(arg, value, {1, 2, 4, 6, 8});
        } else if (arg == "--s17" || arg == "--h17") {
            rules.dealerHitsSoft17 = arg == "--h17";
        } else if (arg == "--double") {
            if (value == "any")
                rules.doubling = DoubleRule::AnyTwo;
            else if (value == "9-11")
                rules.doubling = DoubleRule::NineToEleven;
            else if (value == "10-11")
                rules.doubling = DoubleRule::TenToEleven;
            else
                throw UsageError{"--double takes any, 9-11 or 10-11, not " + inQuotes(value)};
        } else if (arg == "--das" || arg == "--no-das") {
            rules.doubleAfterSplit = arg == "--das";
        } else if (arg == "--split-hands") {
            rules.splitHands = wholeNumberFrom(arg, value, {2, 3, 4});
        } else if (arg == "--rsa") {
            rules.resplitAces = true;
        } else if (arg == "--hsa") {
            rules.hitSplitAces = true;
        } else if (arg == "--surrender") {
            if (value == "none")
                rules.surrender = SurrenderRule::None;
            else if (value == "late")
                rules.surrender = SurrenderRule::Late;
            else if (value == "early")
                rules.surrender = SurrenderRule::Early;
            else
                throw UsageError{"--surrender takes none, late or early, not " + inQuotes(value)};
        } else if (arg == "--peek" || arg == "--enhc" || arg == "--enhc-obo") {
            rules.holeCard = arg == "--peek"   ? HoleCardRule::Peek
                             : arg == "--enhc" ? HoleCardRule::NoHoleCard
                                               : HoleCardRule::NoHoleCardOriginalBet;
        } else if (arg == "--bj") {
            if (value == "3:2")
                rules.blackjackPays = BlackjackPays::ThreeToTwo;
            else if (value == "6:5")
                rules.blackjackPays = BlackjackPays::SixToFive;
            else
                throw UsageError{"--bj takes 3:2 or 6:5, not " + inQuotes(value)};
        } else if (arg == "--strategy") {
            if (value == "basic")
                line.strategy = EdgeStrategy::Basic;
            else if (value == "cd")
                line.strategy = EdgeStrategy::Composition;
            else
                throw UsageError{"--strategy takes basic or cd, not " + inQuotes(value)};
        } else if (arg == "--up") {
            // Checked as a card below, with the player's cards: a bad card is bad input.
            words.insert(words.begin() + (words.empty() ? 0 : 1), "\x01" + value);
        } else {
            throw UsageError{"unknown option " + inQuotes(args[i])};
        }
    }
    // The up card travels marked among the words so that its place is kept; take it out.
    std::optional<std::string> upText;
    for (auto it = words.begin(); it != words.end();) {
        if (!it->empty() && (*it)[0] == '\x01') {
            upText = it->substr(1);
            it = words.erase(it);
        } else {
            ++it;
        }
    }
    if (words.empty())
        throw UsageError{"no command given"};
    line.command = words.front();
    const std::vector<std::string> operands(words.begin() + 1, words.end());
    const bool hand = line.command == "blackjack-hand";
    const bool dealer = line.command == "blackjack-dealer";
    if (line.strategy && line.command != "blackjack")
        throw UsageError{line.command + " takes no --strategy"};
    if (upText && !hand && !dealer)
        throw UsageError{line.command + " takes no --up"};
    if ((hand || dealer) && !upText)
        throw UsageError{line.command + " needs --up CARD"};
    if (!hand && !operands.empty())
        throw UsageError{"unexpected argument " + inQuotes(operands.front())};
    if (hand && operands.size() < 2)
        throw UsageError{"blackjack-hand needs the player's cards, two or more, after --up CARD"};
    if (upText)
        line.up = cardValueFrom(*upText);
    for (const std::string& card : operands)
        line.cards.push_back(cardValueFrom(card));
    return line;
}

std::string blackjackRulesText(const BlackjackRules& rules) {
    std::string text = integerText(rules.decks) + (rules.decks == 1 ? " deck, " : " decks, ");
    text += rules.dealerHitsSoft17 ? "H17, " : "S17, ";
    text += rules.doubling == DoubleRule::AnyTwo         ? "double any two"
            : rules.doubling == DoubleRule::NineToEleven ? "double 9-11"
                                                         : "double 10-11";
    text += rules.doubleAfterSplit ? ", DAS" : ", no DAS";
    text += ", split to " + integerText(rules.splitHands) + " hands";
    if (rules.resplitAces)
        text += ", RSA";
    if (rules.hitSplitAces)
        text += ", HSA";
    text += rules.surrender == SurrenderRule::None   ? ", no surrender"
            : rules.surrender == SurrenderRule::Late ? ", late surrender"
                                                     : ", early surrender";
    text += rules.holeCard == HoleCardRule::Peek         ? ", peek"
            : rules.holeCard == HoleCardRule::NoHoleCard ? ", no hole card"
                                                         : ", no hole card (original bet only)";
    text += rules.blackjackPays == BlackjackPays::SixToFive ? ", blackjack 6:5" : ", blackjack 3:2";
    return text;
}

std::string upCardText(int value) {
    return value == 1 ? "A" : (value == 10 ? "T" : integerText(value));
}

std::string jsonOptional(const std::optional<double>& value) {
    return value ? jsonNumber(*value) : "null";
}

int blackjackEdgeCommand(const BlackjackLine& line, std::ostream& out) {
    const EdgeStrategy strategy = line.strategy.value_or(EdgeStrategy::Basic);
    const double edge = blackjackEdge(line.rules, strategy);
    if (!std::isfinite(edge))
        throw InputError{"these rules could not be analysed"};
    if (line.json) {
        out << "{\"edge\": " << jsonNumber(edge) << "}\n";
    } else {
        out << "Rules     " << blackjackRulesText(line.rules) << "\n";
        out << "Strategy  "
            << (strategy == EdgeStrategy::Basic ? "basic (the chart)"
                                                : "composition-dependent (best play)")
            << "\n";
        out << "Edge      " << fixedText(edge * 100, 4) << " % (the player's result per bet)\n";
    }
    return OddsExitSuccess;
}

int blackjackHandCommand(const BlackjackLine& line, std::ostream& out) {
    ShoeCounts unseen = fullShoe(line.rules.decks);
    --unseen[static_cast<std::size_t>(*line.up)];
    for (int v : line.cards)
        --unseen[static_cast<std::size_t>(v)];
    for (int v = 1; v <= 10; ++v)
        if (unseen[static_cast<std::size_t>(v)] < 0)
            throw InputError{"more " + upCardText(v) + " cards than " +
                             integerText(line.rules.decks) +
                             (line.rules.decks == 1 ? " deck holds" : " decks hold")};
    if (handTotal(line.cards).total > 21)
        throw InputError{"that hand is over 21: there is nothing to decide"};
    const MoveValues values = firstDecisionValues(unseen, line.rules, *line.up, line.cards);
    if (!values.stand)
        throw InputError{"no decision to make: the dealer must have blackjack"};
    if (line.json) {
        out << "{\"stand\": " << jsonOptional(values.stand)
            << ", \"hit\": " << jsonOptional(values.hit)
            << ", \"double\": " << jsonOptional(values.doubleDown)
            << ", \"split\": " << jsonOptional(values.split)
            << ", \"surrender\": " << jsonOptional(values.surrender) << "}\n";
        return OddsExitSuccess;
    }
    std::string cards;
    for (int v : line.cards)
        cards += (cards.empty() ? "" : " ") + upCardText(v);
    const HandTotal total = handTotal(line.cards);
    out << "Rules     " << blackjackRulesText(line.rules) << "\n";
    out << "Hand      " << cards << " (" << (total.soft ? "soft " : "") << total.total
        << ") against " << upCardText(*line.up) << "\n\n";
    for (const auto& [move, value] : rankedMoves(values))
        out << padLeft(fixedText(value, 6), 10) << "  " << casinoMoveName(move) << "\n";
    return OddsExitSuccess;
}

int blackjackDealerCommand(const BlackjackLine& line, std::ostream& out) {
    ShoeCounts shoe = fullShoe(line.rules.decks);
    --shoe[static_cast<std::size_t>(*line.up)];
    const DealerChances chances = dealerChances(shoe, *line.up, line.rules);
    const std::array<std::pair<const char*, double>, 7> rows{{{"17", chances.total[0]},
                                                              {"18", chances.total[1]},
                                                              {"19", chances.total[2]},
                                                              {"20", chances.total[3]},
                                                              {"21", chances.total[4]},
                                                              {"blackjack", chances.blackjack},
                                                              {"bust", chances.bust}}};
    if (line.json) {
        out << "{";
        for (std::size_t i = 0; i < rows.size(); ++i)
            out << (i ? ", " : "") << inQuotes(rows[i].first) << ": " << jsonNumber(rows[i].second);
        out << "}\n";
        return OddsExitSuccess;
    }
    out << "Rules     " << blackjackRulesText(line.rules) << "\n";
    out << "Up card   " << upCardText(*line.up) << "\n\n";
    for (const auto& [name, chance] : rows)
        out << padRight(name, 11) << fixedText(chance, 8) << "\n";
    return OddsExitSuccess;
}

std::string pairName(std::size_t row) {
    return row == 9 ? "A-A"
                    : upCardText(static_cast<int>(row) + 2) + "-" +
                          upCardText(static_cast<int>(row) + 2);
}

int blackjackChartCommand(const BlackjackLine& line, std::ostream& out) {
    const BasicStrategyChart chart = basicStrategyChart(line.rules);
    const std::array<int, 10> ups{2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
    auto rowJson = [&](const ChartRow& row) {
        std::string text = "{";
        for (std::size_t c = 0; c < ups.size(); ++c)
            text += (c ? ", " : "") + inQuotes(upCardText(ups[c])) + ": " +
                    inQuotes(chartMoveText(row[c]));
        return text + "}";
    };
    auto rowText = [&](const std::string& name, const ChartRow& row) {
        std::string text = padRight(name, 6);
        for (ChartMove move : row)
            text += padRight(chartMoveText(move), 4);
        text.erase(text.find_last_not_of(' ') + 1);
        return text + "\n";
    };
    if (line.json) {
        std::string text = "{\n  \"hard\": {";
        for (std::size_t i = 0; i < chart.hard.size(); ++i)
            text += std::string(i ? ", " : "") + "\n    " +
                    inQuotes(integerText(static_cast<int>(i) + ChartHardFirst)) + ": " +
                    rowJson(chart.hard[i]);
        text += "\n  },\n  \"soft\": {";
        for (std::size_t i = 0; i < chart.soft.size(); ++i)
            text += std::string(i ? ", " : "") + "\n    " +
                    inQuotes(integerText(static_cast<int>(i) + ChartSoftFirst)) + ": " +
                    rowJson(chart.soft[i]);
        text += "\n  },\n  \"pairs\": {";
        for (std::size_t i = 0; i < chart.pairs.size(); ++i)
            text += std::string(i ? ", " : "") + "\n    " + inQuotes(pairName(i)) + ": " +
                    rowJson(chart.pairs[i]);
        text += "\n  }\n}\n";
        out << text;
        return OddsExitSuccess;
    }
    std::string header = padRight("", 6);
    for (int up : ups)
        header += padRight(upCardText(up), 4);
    header.erase(header.find_last_not_of(' ') + 1);
    std::string text = "Rules     " + blackjackRulesText(line.rules) + "\n";
    text += "Moves     H hit, S stand, D double else hit, Ds double else stand, P split,\n"
            "          Rh surrender else hit, Rs surrender else stand, Rp surrender else split\n";
    text += "\nHard  " + header.substr(6) + "\n";
    for (std::size_t i = 0; i < chart.hard.size(); ++i)
        text += rowText(integerText(static_cast<int>(i) + ChartHardFirst), chart.hard[i]);
    text += "\nSoft  " + header.substr(6) + "\n";
    for (std::size_t i = 0; i < chart.soft.size(); ++i)
        text += rowText(integerText(static_cast<int>(i) + ChartSoftFirst), chart.soft[i]);
    text += "\nPairs " + header.substr(6) + "\n";
    for (std::size_t i = 0; i < chart.pairs.size(); ++i)
        text += rowText(pairName(i), chart.pairs[i]);
    out << text;
    return OddsExitSuccess;
}

int runBlackjackCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    const BlackjackLine line = parseBlackjackLine(args);
    const auto start = std::chrono::steady_clock::now();
    int status = OddsExitSuccess;
    if (line.command == "blackjack")
        status = blackjackEdgeCommand(line, out);
    else if (line.command == "blackjack-hand")
        status = blackjackHandCommand(line, out);
    else if (line.command == "blackjack-dealer")
        status = blackjackDealerCommand(line, out);
    else
        status = blackjackChartCommand(line, out);
    if (line.time)
        err << line.command << " " << millisecondsSince(start) << "\n";
    return status;
}

} // namespace

std::string oddsUsage() {
    return std::string(Synopsis) +
           "\n"
           "The exact odds of video poker machines under best play.\n"
           "\n"
           "Commands:\n"
           "  machines     list the machines known by id: id, family, name\n"
           "  table        print a machine's pay table as a JSON table file\n"
           "  analyse      the return, variance and each final line's count with best play;\n"
           "               for the other games the return, variance and each net result\n"
           "  holds        the 32 holds of a hand, best first, with their values; without\n"
           "               HAND, one hand a line from standard input\n"
           "  strategy     the machine's strategy chart in tiers: each tier's return, its\n"
           "               cost against best play, and its lines, first line first\n"
           "  chart-holds  how a chart plays a hand: HELD<TAB>RANK, the held cards (- for\n"
           "               none) and the deciding line; without HAND, one hand a line from\n"
           "               standard input\n"
           "  risk         a bankroll through N rounds with best play, worked out exactly: the\n"
           "               chance of ruin (less than one stake left; the player stops), of\n"
           "               reaching T credits (the player stops), and the end bankroll's 5th,\n"
           "               25th, 50th, 75th and 95th percentiles\n"
           "  blackjack         Casino BlackJack's edge from a fresh shoe: the player's\n"
           "                    result per bet, negative when the house wins\n"
           "  blackjack-hand    each move's value for the player's cards against the up\n"
           "                    card, from the fresh shoe less the cards shown\n"
           "  blackjack-dealer  the dealer's final-total chances for an up card\n"
           "  blackjack-chart   the basic-strategy chart: hard, soft and pairs against 2..A\n"
           "\n"
           "MACHINE is a machine id (velmora-odds machines) or the path of a JSON table file;\n"
           "analyse and risk also take keno-1 .. keno-10 (Keno with that many picks), slots,\n"
           "scratch and blackjack (the suite's own, from a fresh deck), each at a bet of 1.\n"
           "HAND is five cards, one argument \"Ah Kh Qh Jh 2c\" or five; a joker is Jo.\n"
           "\n"
           "Options:\n"
           "  --coins N   coins bet, 1 to 5 (default 5)\n"
           "  --bankroll B, --rounds N, --target T\n"
           "              risk's start in credits, rounds at most (up to 100000) and the\n"
           "              credits that end play (above B; JSON \"target\" is null without it)\n"
           "  --json      write JSON instead of text\n"
           "  --tier T    the chart: beginner (at most 12 lines), intermediate (at most 25)\n"
           "              or expert; without it strategy shows all three (with --json the\n"
           "              expert one) and chart-holds plays the expert one\n"
           "  --time      write how long the family's tables, the chart and the command\n"
           "              took, on stderr\n"
           "  -h, --help  write this help and exit\n"
           "  --version   write the version and exit\n"
           "\n"
           "RULES (Casino BlackJack; defaults: 6 decks, S17, double any two, DAS, split\n"
           "to 4 hands, no resplit or hit of aces, no surrender, peek, 3:2):\n"
           "  --decks N             1, 2, 4, 6 or 8\n"
           "  --s17, --h17          the dealer stands or hits on soft 17\n"
           "  --double any|9-11|10-11\n"
           "  --das, --no-das       double after a split or not\n"
           "  --split-hands N       split to 2, 3 or 4 hands\n"
           "  --rsa, --hsa          resplit aces; hit (and double) split aces\n"
           "  --surrender none|late|early\n"
           "  --peek, --enhc, --enhc-obo\n"
           "                        the dealer peeks for blackjack; or no hole card, a dealer\n"
           "                        blackjack taking everything staked, or the original bet\n"
           "  --bj 3:2|6:5          what a blackjack pays\n"
           "  --strategy basic|cd   the chart, or composition-dependent best play (default\n"
           "                        basic)\n"
           "  --up CARD             the dealer's up card\n"
           "CARD is a rank: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K all count ten). Values are\n"
           "per initial bet, with best play after the move; with the peek and an ace or a\n"
           "ten up they are given no dealer blackjack (blackjack-dealer's chances too),\n"
           "except that early surrender's first decision comes before the peek.\n"
           "\n"
           "Exit status: 0 success; 1 a bad machine, table file, hand or card, or a bankroll,\n"
           "rounds or target that is not a positive whole number; 2 a usage error.\n"
           "See velmora-odds(1).\n";
}

int runOddsCommand(std::vector<std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Help and version win over everything else on the line, as in most tools.
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (arg == "-h" || arg == "--help") {
            out << oddsUsage() << std::flush;
            return out ? OddsExitSuccess : OddsExitBadInput;
        }
        if (arg == "--version") {
            out << ProgramName << " " << VELMORA_VERSION << "\n" << std::flush;
            return out ? OddsExitSuccess : OddsExitBadInput;
        }
    }
    int status = OddsExitSuccess;
    try {
        const std::optional<std::string> name = commandNameIn(args);
        if (name && isBlackjackCommand(*name)) {
            status = runBlackjackCommand(args, out, err);
        } else {
            const CommandLine line = parseCommandLine(args);
            status = run(line, in, out, err);
        }
    } catch (const UsageError& error) {
        err << ProgramName << ": " << error.message << "\n";
        if (args.empty())
            err << oddsUsage();
        else
            err << Synopsis << "Try \"velmora-odds --help\" for more.\n";
        return OddsExitUsage;
    } catch (const InputError& error) {
        err << ProgramName << ": " << error.message << "\n";
        return OddsExitBadInput;
    } catch (const std::exception& error) {
        err << ProgramName << ": " << error.what() << "\n";
        return OddsExitBadInput;
    }
    // A full disk or a closed pipe is a failure, not a success with the output lost.
    out.flush();
    if (!out) {
        err << ProgramName << ": the output could not be written\n";
        return OddsExitBadInput;
    }
    return status;
}

} // namespace velmora
