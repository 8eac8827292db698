// The commands of velmora-odds: parsing the command line, finding the machine (a built-in id or
// a table file), and writing the engine's results and strategy charts as aligned text, JSON or
// one tab-separated line a hand.
//
// Every number is written through std::to_chars, so the output is the same under any locale;
// doubles in JSON carry 17 significant digits, enough to read back the very value computed.
//
// The words a person reads (the tables' headings, the help, the messages) pass through
// coreText("velmora-odds", …) and so speak the installed catalogue's language; figures keep the
// point, JSON and the tab-separated lines stay English, and the core's names are English data
// shown through nameText(). A sentence with figures is written
// fillArguments(coreText(…), {…}): lupdate reads a coreText call of two arguments only.
#include "cli/oddscommands.h"

#include "core/odds/casinoblackjackodds.h"
#include "core/odds/holdpatterns.h"
#include "core/odds/paytablefile.h"
#include "core/odds/pokerengine.h"
#include "core/odds/pokermachines.h"
#include "core/odds/risk.h"
#include "core/odds/strategychart.h"
#include "core/rules/cardtext.h"
#include "core/rules/pokerfamilies.h"
#include "core/text/text.h"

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
// Answers the velmora-odds commands. runOddsCommand looks for help and version, parses the
// arguments into a CommandLine and lets run pick the function for the command. The commands that
// compute find the machine, prepare its family's tables, call the engine and format what it
// returns. Errors travel up as exceptions, UsageError ending in exit status 2 and InputError in 1,
// but a bad hand on standard input is only reported and the reading goes on. Answers go to `out`,
// messages and timings to `err`, so a pipe receives nothing but answers.
#define VELMORA_VERSION "unknown"
#endif

namespace velmora {

namespace {

constexpr std::string_view ProgramName = "velmora-odds";
// Used when --coins is absent. The help text states this number in words of its own, so the two
// change together.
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
    // The longest 64-bit value, -9223372036854775808, has 20 characters, so the conversion always
    // fits and its error code needs no test.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string fixedText(double value, int decimals) {
    // The largest double has 309 digits before the point in fixed notation. With a sign, a point
    // and the ten decimals at most asked for here, that stays under 400; a result that did not fit
    // would give "?".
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
    // JSON has no way to write infinity or NaN, so those become null.
    if (result.ec != std::errc() || !std::isfinite(value))
        return "null";
    return std::string(buffer, result.ptr);
}

// A string as JSON, quoted and escaped; bytes that are not UTF-8 (a table file's name on disk
// may have any) become U+FFFD instead of an exception.
std::string jsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The columns a text takes on a terminal: its characters, not its UTF-8 bytes, so that a
// translated heading ("Münzen") lines up as its English does.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padRight(std::string text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    if (shown < width)
        text.append(width - shown, ' ');
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return shown < width ? std::string(width - shown, ' ') + text : text;
}

// Lines of "Label     value": the labels' column `width` wide as the English is laid out, or
// wider where a language's labels are longer, so that the values still line up. A value of
// several lines continues under its first.
std::string fieldLines(const std::vector<std::pair<std::string, std::string>>& fields,
                       std::size_t width) {
    for (const auto& field : fields)
        width = std::max(width, displayWidth(field.first) + 2);
    std::string text;
    for (const auto& [label, value] : fields) {
        text += padRight(label, width);
        for (char c : value) {
            text += c;
            if (c == '\n')
                text.append(width, ' ');
        }
        text += "\n";
    }
    return text;
}

bool playersLanguage = false;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Milliseconds since `start`, one decimal.
std::string millisecondsSince(std::chrono::steady_clock::time_point start) {
    // The steady clock does not jump when the system time is set, so an elapsed time cannot come
    // out negative.
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return fixedText(elapsed.count(), 1) + " ms";
}

// --- the command line ----------------------------------------------------------------------

// The command forms as scripts type them: they never change with the language.
constexpr std::array<std::string_view, 11> CommandForms = {
    "velmora-odds machines [--json]",
    "velmora-odds table MACHINE",
    "velmora-odds analyse MACHINE [--coins N] [--json]",
    "velmora-odds risk MACHINE --bankroll B --rounds N [--coins C] [--target T] [--json]",
    "velmora-odds holds MACHINE [--coins N] [--json] [HAND]",
    "velmora-odds strategy MACHINE [--coins N] [--tier T] [--json]",
    "velmora-odds chart-holds MACHINE [--coins N] [--tier T] [HAND]",
    "velmora-odds blackjack [RULES] [--strategy basic|cd] [--json]",
    "velmora-odds blackjack-hand [RULES] --up CARD CARD CARD... [--json]",
    "velmora-odds blackjack-dealer [RULES] --up CARD [--json]",
    "velmora-odds blackjack-chart [RULES] [--json]",
};

// "Usage: " and the command forms, one a line, the later ones under the first.
std::string synopsis() {
    //: The start of the help's first line, before the command forms (which stay English).
    const std::string usage = coreText("velmora-odds", "Usage:") + " ";
    std::string text;
    for (std::string_view form : CommandForms)
        text += (text.empty() ? usage : std::string(displayWidth(usage), ' ')) + std::string(form) +
                "\n";
    return text;
}

int coinsFrom(std::string_view text) {
    int coins = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), coins);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        coins < 1 || coins > MachineMaxCoins)
        throw UsageError{fillArguments(
            coreText("velmora-odds", "--coins takes a whole number from 1 to 5, not %1"),
            {inQuotes(text)})};
    return coins;
}

ChartTier tierFrom(std::string_view text) {
    for (ChartTier tier : {ChartTier::Beginner, ChartTier::Intermediate, ChartTier::Expert})
        if (text == tierId(tier))
            return tier;
    throw UsageError{fillArguments(
        coreText("velmora-odds", "--tier takes beginner, intermediate or expert, not %1"),
        {inQuotes(text)})};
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
                throw UsageError{coreText("velmora-odds", "--coins needs a number from 1 to 5")};
            line.coins = coinsFrom(args[++i]);
        } else if (arg.starts_with("--coins=")) {
            line.coins = coinsFrom(std::string_view(arg).substr(8));
        } else if (arg == "--tier") {
            if (i + 1 == args.size())
                throw UsageError{
                    coreText("velmora-odds", "--tier needs beginner, intermediate or expert")};
            line.tier = tierFrom(args[++i]);
        } else if (arg.starts_with("--tier=")) {
            line.tier = tierFrom(std::string_view(arg).substr(7));
        } else if (std::optional<std::string>* figure = riskFigure(line, arg)) {
            if (const std::size_t equals = arg.find('='); equals != std::string::npos)
                *figure = arg.substr(equals + 1);
            else if (i + 1 == args.size())
                throw UsageError{
                    fillArguments(coreText("velmora-odds", "%1 needs a number"), {arg})};
            else
                *figure = args[++i];
        } else {
            throw UsageError{
                fillArguments(coreText("velmora-odds", "unknown option %1"), {inQuotes(arg)})};
        }
    }
    if (words.empty())
        throw UsageError{coreText("velmora-odds", "no command given")};
    line.commandName = words.front();
    const std::optional<Command> command = commandFrom(line.commandName);
    if (!command)
        throw UsageError{fillArguments(coreText("velmora-odds", "unknown command %1"),
                                       {inQuotes(line.commandName)})};
    line.command = *command;
    line.operands.assign(words.begin() + 1, words.end());

    if (line.json && line.command == Command::Table)
        throw UsageError{
            coreText("velmora-odds", "table takes no --json (its output is JSON already)")};
    if (line.json && line.command == Command::ChartHolds)
        throw UsageError{coreText("velmora-odds",
                                  "chart-holds takes no --json (its output is one line a hand)")};
    if (line.tier && line.command != Command::Strategy && line.command != Command::ChartHolds)
        throw UsageError{fillArguments(coreText("velmora-odds", "%1 takes no %2"),
                                       {line.commandName, "--tier"})};
    if (line.coins && (line.command == Command::Machines || line.command == Command::Table))
        throw UsageError{fillArguments(coreText("velmora-odds", "%1 takes no %2"),
                                       {line.commandName, "--coins"})};
    if (line.command != Command::Risk) {
        for (const auto& [figure, name] :
             {std::pair{&line.bankroll, "--bankroll"}, std::pair{&line.rounds, "--rounds"},
              std::pair{&line.target, "--target"}})
            if (*figure)
                throw UsageError{fillArguments(coreText("velmora-odds", "%1 takes no %2"),
                                               {line.commandName, name})};
    } else if (!line.bankroll || !line.rounds) {
        throw UsageError{fillArguments(coreText("velmora-odds", "%1 needs %2"),
                                       {"risk", line.bankroll ? "--rounds" : "--bankroll"})};
    }
    // Keno, the slot machine, the scratch card and BlackJack are analysed at a bet of 1.
    if (line.coins && !line.operands.empty() && isFixedBetGame(line.operands.front()) &&
        (line.command == Command::Analyse || line.command == Command::Risk))
        throw UsageError{
            fillArguments(coreText("velmora-odds", "%1 takes no --coins (its bet is 1 credit)"),
                          {line.operands.front()})};
    const std::size_t operands = line.operands.size();
    if (line.command == Command::Machines) {
        if (operands > 0)
            throw UsageError{fillArguments(coreText("velmora-odds", "unexpected argument %1"),
                                           {inQuotes(line.operands.front())})};
        return line;
    }
    if (operands == 0)
        throw UsageError{
            fillArguments(coreText("velmora-odds", "%1 needs a MACHINE"), {line.commandName})};
    if (line.command == Command::Holds || line.command == Command::ChartHolds) {
        // The hand is one argument ("Ah Kh Qh Jh 2c") or five, one card each; none reads stdin.
        if (operands != 1 && operands != 2 && operands != 6)
            throw UsageError{fillArguments(
                coreText("velmora-odds", "a hand is one argument or five cards, not %1 arguments"),
                {integerText(static_cast<std::int64_t>(operands - 1))})};
    } else if (operands > 1) {
        throw UsageError{fillArguments(coreText("velmora-odds", "unexpected argument %1"),
                                       {inQuotes(line.operands[1])})};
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
        throw InputError{fillArguments(
            coreText("velmora-odds", "unknown machine %1 (not a machine id or a table file)"),
            {inQuotes(name)})};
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
                    padRight(familyInfo(machine.family).id, familyWidth + 2) +
                    nameText(machine.name) + "\n";
    }
    out << text;
}

std::string analysisText(const VideoPokerMachine& machine, const MachineAnalysis& analysis) {
    const PokerFamilyInfo& family = familyInfo(machine.family);
    std::string text = fieldLines(
        {{coreText("velmora-odds", "Machine"), nameText(machine.name) + " (" + machine.id + ")"},
         {coreText("velmora-odds", "Family"), nameText(family.name)},
         {coreText("velmora-odds", "Coins"), integerText(analysis.coins)},
         {coreText("velmora-odds", "Return"), fixedText(analysis.returnRate * 100, 4) + " %"},
         {coreText("velmora-odds", "Variance"), fixedText(analysis.variance, 4)}},
        10);
    text += "\n";

    struct Row {
        std::string name, pays, count, probability, oneIn;
    };
    std::vector<Row> rows;
    //: Headings of a machine's table: each final line (a hand that pays), what it pays, in how many
    //: of all the deals and draws it ends, its chance, and once in how many hands.
    rows.push_back({coreText("velmora-odds", "Line"), coreText("velmora-odds", "Pays"),
                    coreText("velmora-odds", "Count"), coreText("velmora-odds", "Probability"),
                    coreText("velmora-odds", "1 in")});
    for (int i = 0; i <= machine.lineCount(); ++i) {
        const std::int64_t count = analysis.counts.at(static_cast<std::size_t>(i));
        rows.push_back(
            {i < machine.lineCount()
                 ? nameText(family.lines[static_cast<std::size_t>(i)].name)
                 //: The last line of a machine's table: the hands that pay nothing.
                 : coreText("velmora-odds", "Nothing"),
             integerText(machine.pay(i, analysis.coins)), integerText(count),
             fixedText(analysis.chance(i), 10),
             count > 0
                 ? fixedText(static_cast<double>(analysis.total) / static_cast<double>(count), 2)
                 : std::string("-")});
    }
    rows.push_back({coreText("velmora-odds", "Total"), "", integerText(analysis.total),
                    fixedText(1.0, 10), ""});
    std::array<std::size_t, 5> width{};
    for (const Row& row : rows) {
        width[0] = std::max(width[0], displayWidth(row.name));
        width[1] = std::max(width[1], displayWidth(row.pays));
        width[2] = std::max(width[2], displayWidth(row.count));
        width[3] = std::max(width[3], displayWidth(row.probability));
        width[4] = std::max(width[4], displayWidth(row.oneIn));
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

// Has the same lines as the text form, but the return stays a fraction where the text shows a
// percentage, and the numbers keep their full precision.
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
        // The last index is lineCount() itself, the "nothing" entry, so the entries before it are
        // the ones that take a comma.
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
        throw InputError{
            fillArguments(coreText("velmora-odds", "the analysis of %1 did not complete"),
                          {inQuotes(machine.id)})};
    out << (line.json ? analysisJson(machine, analysis) : analysisText(machine, analysis));
    if (line.time)
        err << "tables " << tablesTime << ", analysis " << millisecondsSince(start) << "\n";
    return OddsExitSuccess;
}

// --- the other games and risk ---------------------------------------------------------------

// What a player calls a fixed-bet game.
std::string fixedBetGameName(std::string_view id) {
    if (id == "slots")
        return nameText("Slots");
    if (id == "scratch")
        return nameText("Scratch Card");
    if (id == "blackjack")
        return coreText("velmora-odds", "BlackJack (one deck, from a fresh deck)");
    if (id == "keno-1")
        return coreText("velmora-odds", "Keno, 1 pick");
    return fillArguments(coreText("velmora-odds", "Keno, %1 picks"), {id.substr(5)});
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
        throw InputError{
            fillArguments(coreText("velmora-odds", "the analysis of %1 did not complete"),
                          {inQuotes(machine.id)})};
    return std::move(*game);
}

std::string outcomesText(const std::string& name, const OutcomeDistribution& game) {
    std::string text = fieldLines(
        {{coreText("velmora-odds", "Machine"), name},
         {coreText("velmora-odds", "Bet"), coreText("velmora-odds", "1 credit")},
         {coreText("velmora-odds", "Return"), fixedText(game.returnRate() * 100, 4) + " %"},
         {coreText("velmora-odds", "Variance"), fixedText(game.variancePerCredit(), 4)},
         //: Short for standard deviation, a label in a column of labels.
         {coreText("velmora-odds", "Std dev"), fixedText(game.deviationPerCredit(), 4)}},
        10);
    text += "\n";
    //: Headings: a round's net result in credits (won less staked) and its chance.
    std::vector<std::pair<std::string, std::string>> rows = {
        {coreText("velmora-odds", "Net"), coreText("velmora-odds", "Probability")}};
    for (const NetOutcome& outcome : game.outcomes)
        rows.push_back({integerText(outcome.net), fixedText(outcome.chance, 10)});
    std::size_t netWidth = 0;
    std::size_t chanceWidth = 12;
    for (const auto& row : rows) {
        netWidth = std::max(netWidth, displayWidth(row.first));
        chanceWidth = std::max(chanceWidth, displayWidth(row.second));
    }
    for (const auto& [net, chance] : rows)
        text += padLeft(net, netWidth) + "  " + padLeft(chance, chanceWidth) + "\n";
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
        throw InputError{
            fillArguments(coreText("velmora-odds", "%1 takes a positive whole number, not %2"),
                          {option, inQuotes(text)})};
    if (result.ec == std::errc::result_out_of_range || value > most)
        throw InputError{fillArguments(coreText("velmora-odds", "%1 takes at most %2, not %3"),
                                       {option, integerText(most), inQuotes(text)})};
    return value;
}

std::string riskText(const std::string& name, const OutcomeDistribution& game,
                     const RiskQuestion& question, const RiskResult& result) {
    std::string text = fieldLines(
        {{coreText("velmora-odds", "Machine"), name},
         {coreText("velmora-odds", "Coins"), integerText(game.coins)},
         {coreText("velmora-odds", "Bankroll"),
          fillArguments(coreText("velmora-odds", "%1 credits"), {integerText(question.bankroll)})},
         {coreText("velmora-odds", "Rounds"), integerText(question.rounds)},
         //: The mean net result of a round.
         {coreText("velmora-odds", "Mean"),
          fillArguments(coreText("velmora-odds", "%1 per credit staked"),
                        {fixedText(game.meanPerCredit(), 6)})},
         {coreText("velmora-odds", "Variance"),
          fillArguments(coreText("velmora-odds", "%1 per credit staked"),
                        {fixedText(game.variancePerCredit(), 4)})},
         //: The risk of ruin: the chance that the bankroll runs out.
         {coreText("velmora-odds", "Ruin"), fixedText(result.ruin * 100, 4) + " %"},
         //: The chance of reaching the target bankroll.
         {coreText("velmora-odds", "Target"),
          question.target
              ? fillArguments(coreText("velmora-odds", "%1 % (%2 credits or more)"),
                              {fixedText(result.target * 100, 4), integerText(*question.target)})
              : std::string("-")}},
        12);
    //: A heading: the percentiles of the bankroll at the end of the rounds.
    text += "\n" + coreText("velmora-odds", "End bankroll") + "\n";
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
        throw InputError{fillArguments(
            coreText("velmora-odds", "--target must be above the bankroll of %1 credits, not %2"),
            {integerText(question.bankroll), inQuotes(*line.target)})};
    auto start = std::chrono::steady_clock::now();
    std::string name;
    const OutcomeDistribution game = roundOutcomes(line, name);
    const std::string outcomesTime = millisecondsSince(start);
    start = std::chrono::steady_clock::now();
    std::string why;
    const std::optional<RiskResult> result = bankrollRisk(game, question, &why);
    if (!result || !result->complete)
        throw InputError{
            why.empty() ? fillArguments(coreText("velmora-odds", "the risk of %1 did not complete"),
                                        {inQuotes(game.machine)})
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
                    (hold.mask ? handText(hand, deckSize, hold.mask)
                               //: The hold of no card: all five are drawn again.
                               : coreText("velmora-odds", "(redraw all)")) +
                    "\n";
    }
    return text;
}

// One hand's holds, or the message that says why the text is no hand of this machine.
std::optional<std::string> handHolds(const VideoPokerMachine& machine, int coins,
                                     const std::string& handTextIn, bool json,
                                     std::string& message) {
    const HandParse parse = parseHand(handTextIn, deckSizeOf(machine));
    if (!parse.hand) {
        message = fillArguments(coreText("velmora-odds", "bad hand %1: %2"),
                                {inQuotes(handTextIn), parse.error});
        return std::nullopt;
    }
    const std::vector<HoldResult> holds = rankHolds(machine, *parse.hand, coins);
    if (holds.size() != 32) {
        message = fillArguments(coreText("velmora-odds", "bad hand %1: not a hand of %2"),
                                {inQuotes(handTextIn), inQuotes(machine.id)});
        return std::nullopt;
    }
    return holdsOutput(machine, *parse.hand, holds, json);
}

// Reads one line of at most MaxHandLineBytes; a longer line's rest is skipped and `tooLong`
// set. False at the end of the input.
bool readHandLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reading straight from the buffer, a character at a time, is what allows a limit on the
    // length; std::getline into a string would store the whole line first.
    std::streambuf* buffer = in.rdbuf();
    if (!buffer)
        return false;
    bool any = false;
    for (;;) {
        const auto c = buffer->sbumpc();
        // A last line without a line break still counts: `any` is true if a byte was read, and the
        // next call returns false. Reading the buffer directly leaves the stream's state alone, so
        // the end is marked by hand.
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        // Tells an empty line, which returns true with no text, from the end of the input.
        any = true;
        if (c == '\n')
            return true;
        // A line of exactly 1000 bytes is kept whole and the next byte sets `tooLong`. Reading
        // goes on to the line break, so the following call starts on a fresh line.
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
            err << ProgramName
                << ": "
                //: A line of the standard input, by its number, and what was wrong with it.
                << fillArguments(
                       coreText("velmora-odds", "line %1: %2"),
                       {integerText(number),
                        fillArguments(
                            coreText("velmora-odds", "bad hand: the line is longer than %1 bytes"),
                            {integerText(MaxHandLineBytes)})})
                << "\n";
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
            err << ProgramName << ": "
                << fillArguments(coreText("velmora-odds", "line %1: %2"),
                                 {integerText(number), *refused})
                << "\n";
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
        // Five separate cards are joined with spaces into the single text that parseHand reads. A
        // hand given as one argument passes through unchanged.
        std::string hand = line.operands[1];
        for (std::size_t i = 2; i < line.operands.size(); ++i)
            hand += " " + line.operands[i];
        const std::optional<std::string> output =
            handHolds(machine, coins, hand, line.json, message);
        // A bad hand on the command line ends the command, where one from standard input is only
        // reported by answerInputHands.
        if (!output)
            throw InputError{message};
        out << *output;
    } else {
        bool first = true;
        status = answerInputHands(in, out, err, [&](std::string_view text) {
            std::string hand(text);
            // Tabs become spaces before the hand is parsed, so the parser and an error message
            // both see the same plain text.
            std::replace(hand.begin(), hand.end(), '\t', ' ');
            const std::optional<std::string> output =
                handHolds(machine, coins, hand, line.json, message);
            if (!output)
                return std::optional<std::string>(message);
            // In text form a blank line separates one hand's holds from the next, while JSON stays
            // at one object a line. `first` changes only after an answer, so refused hands leave
            // no gap at the top.
            if (!line.json && !first)
                out << "\n";
            out << *output;
            first = false;
            return std::optional<std::string>();
        });
    }
    // For hands from standard input this time includes waiting for and reading them.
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
        throw InputError{
            fillArguments(coreText("velmora-odds", "the strategy chart of %1 could not be built"),
                          {inQuotes(machine.id)})};
    return charts;
}

// Searches by tier, so the order of the vector does not matter. The reference points into
// `charts`, which must live as long as the result is used.
const StrategyChart& chartOf(const std::vector<StrategyChart>& charts, ChartTier tier) {
    for (const StrategyChart& chart : charts)
        if (chart.tier == tier)
            return chart;
    throw InputError{std::string("no ") + tierId(tier) + " chart was built"};
}

std::string percentText(double fraction) {
    return fixedText(fraction * 100, 4) + " %";
}

// A tier as a person reads it; --tier and JSON take tierId().
std::string tierName(ChartTier tier) {
    //: A strategy chart's tier (its option value is beginner).
    return tier == ChartTier::Beginner ? coreText("velmora-odds", "beginner")
           //: A strategy chart's tier (its option value is intermediate).
           : tier == ChartTier::Intermediate
               ? coreText("velmora-odds", "intermediate")
               //: A strategy chart's tier (its option value is expert).
               : coreText("velmora-odds", "expert");
}

// A chart line as shown: the chart's own English words, or the player's language when the
// program speaks one (the English lines are what JSON and chart-holds keep).
std::string chartLineText(PokerFamily family, const ChartLine& line) {
    if (!playersLanguage)
        return line.text;
    std::string shown = patternText(family, line.code, true);
    return shown.empty() ? line.text : shown;
}

// One tier: its figures, then the lines from the top, each with the chance that it decides a
// dealt hand.
std::string chartText(PokerFamily family, const StrategyChart& chart) {
    const std::string lineCount = integerText(static_cast<std::int64_t>(chart.lines.size()));
    const std::string tier =
        chart.lines.size() == 1
            ? fillArguments(coreText("velmora-odds", "%1 (1 line)"), {tierName(chart.tier)})
            : fillArguments(coreText("velmora-odds", "%1 (%2 lines)"),
                            {tierName(chart.tier), lineCount});
    std::string text = fieldLines(
        {//: A strategy chart's tier: beginner, intermediate or expert.
         {coreText("velmora-odds", "Tier"), tier},
         {coreText("velmora-odds", "Return"), percentText(chart.chartReturn)},
         //: The return with best play, beside the chart's own.
         {coreText("velmora-odds", "Optimal"), percentText(chart.optimalReturn)},
         // A small cost is the point of an expert chart: one decimal more than the returns.
         //: What the chart loses against best play.
         {coreText("velmora-odds", "Cost"),
          fillArguments(coreText("velmora-odds", "%1 percentage points"),
                        {fixedText(chart.cost() * 100, 5)})}},
        10);
    text += "\n";

    //: Headings of a strategy chart: a line's place (1 first), the share of dealt hands it
    //: decides, and the line itself.
    const std::string rankHeading = coreText("velmora-odds", "Rank");
    const std::string shareHeading = coreText("velmora-odds", "Share");
    const std::string lineHeading = coreText("velmora-odds", "Line");
    std::vector<std::string> shares;
    std::size_t shareWidth = displayWidth(shareHeading);
    for (const ChartLine& chartLine : chart.lines) {
        shares.push_back(percentText(chartLine.share));
        shareWidth = std::max(shareWidth, shares.back().size());
    }
    const std::size_t rankWidth = std::max(displayWidth(rankHeading), lineCount.size());
    text += padLeft(rankHeading, rankWidth) + "  " + padLeft(shareHeading, shareWidth) + "  " +
            lineHeading + "\n";
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        text += padLeft(integerText(static_cast<std::int64_t>(i + 1)), rankWidth) + "  " +
                padLeft(shares[i], shareWidth) + "  " + chartLineText(family, chart.lines[i]) +
                "\n";
    return text;
}

std::string strategyText(const VideoPokerMachine& machine, int coins,
                         const std::vector<const StrategyChart*>& charts) {
    std::string text = fieldLines(
        {{coreText("velmora-odds", "Machine"), nameText(machine.name) + " (" + machine.id + ")"},
         {coreText("velmora-odds", "Family"), nameText(familyInfo(machine.family).name)},
         {coreText("velmora-odds", "Coins"), integerText(coins)}},
        10);
    for (const StrategyChart* chart : charts)
        text += "\n" + chartText(machine.family, *chart);
    return text;
}

// Return, optimal and cost are fractions here, where the text form prints them times 100.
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
    // The tiers are built together, so asking for a single one saves printing but no computing.
    const std::vector<StrategyChart> charts = strategyCharts(machine, coins, chartTime);
    if (line.json) {
        // One object: the tier asked for, or the expert chart, the one that plays best.
        out << strategyJson(machine, coins, chartOf(charts, line.tier.value_or(ChartTier::Expert)));
    } else {
        // Without --tier every tier, the shortest first: a player picks the one to learn.
        std::vector<const StrategyChart*> shown;
        // The pointers lead into `charts`, which lasts until the function returns. The order of
        // this list is the order of printing.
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
        message = coreText("velmora-odds", "not a hand of this machine");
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
            throw InputError{fillArguments(coreText("velmora-odds", "bad hand %1: %2"),
                                           {inQuotes(argumentHand), parse.error})};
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
            throw InputError{fillArguments(coreText("velmora-odds", "bad hand %1: %2"),
                                           {inQuotes(argumentHand), message})};
        out << output;
    } else {
        // The answers are gathered and written in blocks.
        constexpr std::size_t BlockBytes = 1 << 16;
        output.reserve(BlockBytes + 2 * MaxHandLineBytes);
        status = answerInputHands(in, out, err, [&](std::string_view hand) {
            if (!appendChartHold(player, deckSize, hand, output, message)) {
                std::string shown(hand);
                std::replace(shown.begin(), shown.end(), '\t', ' ');
                return std::optional<std::string>(fillArguments(
                    coreText("velmora-odds", "bad hand %1: %2"), {inQuotes(shown), message}));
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
        throw InputError{fillArguments(
            coreText("velmora-odds", "bad card %1: a card is A 2 3 4 5 6 7 8 9 T J Q K"),
            {inQuotes(text)})};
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
        //: An option and the numbers it takes: "--decks takes 1, 2, 4, 6, 8, not "3"".
        throw UsageError{fillArguments(coreText("velmora-odds", "%1 takes %2, not %3"),
                                       {option, list, inQuotes(text)})};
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
                throw UsageError{fillArguments(coreText("velmora-odds", "unknown option %1"),
                                               {inQuotes(args[i])})};
        } else if (takesValue(arg)) {
            if (i + 1 == args.size())
                throw UsageError{
                    fillArguments(coreText("velmora-odds", "%1 needs a value"), {arg})};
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
                throw UsageError{fillArguments(
                    coreText("velmora-odds", "--double takes any, 9-11 or 10-11, not %1"),
                    {inQuotes(value)})};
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
                throw UsageError{fillArguments(
                    coreText("velmora-odds", "--surrender takes none, late or early, not %1"),
                    {inQuotes(value)})};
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
                throw UsageError{fillArguments(
                    coreText("velmora-odds", "--bj takes 3:2 or 6:5, not %1"), {inQuotes(value)})};
        } else if (arg == "--strategy") {
            if (value == "basic")
                line.strategy = EdgeStrategy::Basic;
            else if (value == "cd")
                line.strategy = EdgeStrategy::Composition;
            else
                throw UsageError{
                    fillArguments(coreText("velmora-odds", "--strategy takes basic or cd, not %1"),
                                  {inQuotes(value)})};
        } else if (arg == "--up") {
            // Checked as a card below, with the player's cards: a bad card is bad input.
            words.insert(words.begin() + (words.empty() ? 0 : 1), "\x01" + value);
        } else {
            throw UsageError{
                fillArguments(coreText("velmora-odds", "unknown option %1"), {inQuotes(args[i])})};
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
        throw UsageError{coreText("velmora-odds", "no command given")};
    line.command = words.front();
    const std::vector<std::string> operands(words.begin() + 1, words.end());
    const bool hand = line.command == "blackjack-hand";
    const bool dealer = line.command == "blackjack-dealer";
    if (line.strategy && line.command != "blackjack")
        throw UsageError{fillArguments(coreText("velmora-odds", "%1 takes no %2"),
                                       {line.command, "--strategy"})};
    if (upText && !hand && !dealer)
        throw UsageError{
            fillArguments(coreText("velmora-odds", "%1 takes no %2"), {line.command, "--up"})};
    if ((hand || dealer) && !upText)
        throw UsageError{
            fillArguments(coreText("velmora-odds", "%1 needs %2"), {line.command, "--up CARD"})};
    if (!hand && !operands.empty())
        throw UsageError{fillArguments(coreText("velmora-odds", "unexpected argument %1"),
                                       {inQuotes(operands.front())})};
    if (hand && operands.size() < 2)
        throw UsageError{
            coreText("velmora-odds",
                     "blackjack-hand needs the player's cards, two or more, after --up CARD")};
    if (upText)
        line.up = cardValueFrom(*upText);
    for (const std::string& card : operands)
        line.cards.push_back(cardValueFrom(card));
    return line;
}

// The table's rules as a list, each rule in the player's words; the short names (S17, DAS, RSA)
// are the ones the options and the man page use.
std::string blackjackRulesText(const BlackjackRules& rules) {
    std::vector<std::string> parts;
    parts.push_back(rules.decks == 1 ? coreText("velmora-odds", "1 deck")
                                     : fillArguments(coreText("velmora-odds", "%1 decks"),
                                                     {integerText(rules.decks)}));
    parts.push_back(rules.dealerHitsSoft17 ? "H17" : "S17");
    //: A BlackJack rule: the player may double on any first two cards.
    parts.push_back(rules.doubling == DoubleRule::AnyTwo
                        ? coreText("velmora-odds", "double any two")
                    //: A BlackJack rule: doubling only on a total of 9 to 11.
                    : rules.doubling == DoubleRule::NineToEleven
                        ? coreText("velmora-odds", "double 9-11")
                        //: A BlackJack rule: doubling only on a total of 10 or 11.
                        : coreText("velmora-odds", "double 10-11"));
    //: A BlackJack rule: no double after a split (DAS stays as the short name).
    parts.push_back(rules.doubleAfterSplit ? "DAS" : coreText("velmora-odds", "no DAS"));
    parts.push_back(fillArguments(coreText("velmora-odds", "split to %1 hands"),
                                  {integerText(rules.splitHands)}));
    if (rules.resplitAces)
        parts.push_back("RSA");
    if (rules.hitSplitAces)
        parts.push_back("HSA");
    parts.push_back(
        rules.surrender == SurrenderRule::None   ? coreText("velmora-odds", "no surrender")
        : rules.surrender == SurrenderRule::Late ? coreText("velmora-odds", "late surrender")
                                                 : coreText("velmora-odds", "early surrender"));
    //: A BlackJack rule: the dealer peeks for blackjack under an ace or a ten.
    parts.push_back(rules.holeCard == HoleCardRule::Peek ? coreText("velmora-odds", "peek")
                    //: A BlackJack rule: the dealer takes no hole card.
                    : rules.holeCard == HoleCardRule::NoHoleCard
                        ? coreText("velmora-odds", "no hole card")
                        //: A BlackJack rule: no hole card; a dealer blackjack takes only the
                        //: original bet.
                        : coreText("velmora-odds", "no hole card (original bet only)"));
    //: A BlackJack rule: what a blackjack pays, 3:2 or 6:5.
    parts.push_back(
        fillArguments(coreText("velmora-odds", "blackjack %1"),
                      {rules.blackjackPays == BlackjackPays::SixToFive ? "6:5" : "3:2"}));
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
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
        throw InputError{coreText("velmora-odds", "these rules could not be analysed")};
    if (line.json) {
        out << "{\"edge\": " << jsonNumber(edge) << "}\n";
    } else {
        out << fieldLines(
            {{coreText("velmora-odds", "Rules"), blackjackRulesText(line.rules)},
             {coreText("velmora-odds", "Strategy"),
              strategy == EdgeStrategy::Basic
                  ? coreText("velmora-odds", "basic (the chart)")
                  : coreText("velmora-odds", "composition-dependent (best play)")},
             //: The house edge as the player's result: negative when the house wins.
             {coreText("velmora-odds", "Edge"),
              fillArguments(coreText("velmora-odds", "%1 % (the player's result per bet)"),
                            {fixedText(edge * 100, 4)})}},
            10);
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
            throw InputError{
                line.rules.decks == 1
                    ? fillArguments(coreText("velmora-odds", "more %1 cards than 1 deck holds"),
                                    {upCardText(v)})
                    : fillArguments(coreText("velmora-odds", "more %1 cards than %2 decks hold"),
                                    {upCardText(v), integerText(line.rules.decks)})};
    if (handTotal(line.cards).total > 21)
        throw InputError{
            coreText("velmora-odds", "that hand is over 21: there is nothing to decide")};
    const MoveValues values = firstDecisionValues(unseen, line.rules, *line.up, line.cards);
    if (!values.stand)
        throw InputError{
            coreText("velmora-odds", "no decision to make: the dealer must have blackjack")};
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
    const std::string totalText = integerText(total.total);
    const std::string up = upCardText(*line.up);
    out << fieldLines(
               {{coreText("velmora-odds", "Rules"), blackjackRulesText(line.rules)},
                //: The player's BlackJack hand: its cards, its total and the dealer's up card.
                {coreText("velmora-odds", "Hand"),
                 total.soft ? fillArguments(coreText("velmora-odds", "%1 (soft %2) against %3"),
                                            {cards, totalText, up})
                            : fillArguments(coreText("velmora-odds", "%1 (%2) against %3"),
                                            {cards, totalText, up})}},
               10)
        << "\n";
    for (const auto& [move, value] : rankedMoves(values))
        out << padLeft(fixedText(value, 6), 10) << "  " << nameText(casinoMoveName(move)) << "\n";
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
    out << fieldLines({{coreText("velmora-odds", "Rules"), blackjackRulesText(line.rules)},
                       //: The dealer's card shown face up.
                       {coreText("velmora-odds", "Up card"), upCardText(*line.up)}},
                      10)
        << "\n";
    // The totals are figures; the two words are the player's, their JSON keys English.
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [name, chance] : rows) {
        const std::string_view key(name);
        //: The dealer's final hand in a table of chances.
        shown.push_back({key == "blackjack" ? coreText("velmora-odds", "blackjack")
                         //: The dealer goes over 21 (a line in a table of chances).
                         : key == "bust" ? coreText("velmora-odds", "bust")
                                         : std::string(key),
                         fixedText(chance, 8)});
    }
    std::size_t nameWidth = 11;
    for (const auto& row : shown)
        nameWidth = std::max(nameWidth, displayWidth(row.first) + 2);
    for (const auto& [name, chance] : shown)
        out << padRight(name, nameWidth) << chance << "\n";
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
    //: Headings of the basic-strategy chart's three parts: hard totals, soft totals, pairs.
    const std::array<std::string, 3> parts = {coreText("velmora-odds", "Hard"),
                                              coreText("velmora-odds", "Soft"),
                                              coreText("velmora-odds", "Pairs")};
    std::size_t nameWidth = 6;
    for (const std::string& part : parts)
        nameWidth = std::max(nameWidth, displayWidth(part) + 1);
    auto rowText = [&](const std::string& name, const ChartRow& row) {
        std::string text = padRight(name, nameWidth);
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
    std::string header;
    for (int up : ups)
        header += padRight(upCardText(up), 4);
    header.erase(header.find_last_not_of(' ') + 1);
    std::string text = fieldLines(
        {{coreText("velmora-odds", "Rules"), blackjackRulesText(line.rules)},
         //: The chart's moves; the letters (H, S, D, Ds, P, Rh, Rs, Rp) are the chart's own
         //: and stay as they are. Keep the line break where the line would grow too long.
         {coreText("velmora-odds", "Moves"),
          coreText("velmora-odds",
                   "H hit, S stand, D double else hit, Ds double else stand, P split,\n"
                   "Rh surrender else hit, Rs surrender else stand, Rp surrender else split")}},
        10);
    text += "\n" + padRight(parts[0], nameWidth) + header + "\n";
    for (std::size_t i = 0; i < chart.hard.size(); ++i)
        text += rowText(integerText(static_cast<int>(i) + ChartHardFirst), chart.hard[i]);
    text += "\n" + padRight(parts[1], nameWidth) + header + "\n";
    for (std::size_t i = 0; i < chart.soft.size(); ++i)
        text += rowText(integerText(static_cast<int>(i) + ChartSoftFirst), chart.soft[i]);
    text += "\n" + padRight(parts[2], nameWidth) + header + "\n";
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

// One entry of the help's lists: the name at two spaces, its description from `column` on (under
// the name when the name is too wide), each further line of the description under its first.
std::string helpEntry(std::string_view name, std::size_t column, const std::string& description,
                      bool ownLine = false) {
    std::string text = "  " + std::string(name);
    if (description.empty())
        return text + "\n";
    if (ownLine || 2 + name.size() + 1 > column)
        text += "\n" + std::string(column, ' ');
    else
        text.append(column - 2 - name.size(), ' ');
    for (char c : description) {
        text += c;
        if (c == '\n')
            text.append(column, ' ');
    }
    return text + "\n";
}

} // namespace

void setOddsPlayersLanguage(bool translated) {
    playersLanguage = translated;
}

std::string oddsUsage() {
    // Each description is one text, its lines broken where the translation wants them; the
    // names of commands and options stay as typed.
    std::string text = synopsis() + "\n";
    text += coreText("velmora-odds", "The exact odds of video poker machines under best play.") +
            "\n\n";
    //: A heading of the help: the list of commands.
    text += coreText("velmora-odds", "Commands:") + "\n";
    text += helpEntry("machines", 15,
                      coreText("velmora-odds", "list the machines known by id: id, family, name"));
    text += helpEntry("table", 15,
                      coreText("velmora-odds", "print a machine's pay table as a JSON table file"));
    text += helpEntry("analyse", 15,
                      coreText("velmora-odds",
                               "the return, variance and each final line's count with best play;\n"
                               "for the other games the return, variance and each net result"));
    text += helpEntry("holds", 15,
                      coreText("velmora-odds",
                               "the 32 holds of a hand, best first, with their values; without\n"
                               "HAND, one hand a line from standard input"));
    text += helpEntry("strategy", 15,
                      coreText("velmora-odds",
                               "the machine's strategy chart in tiers: each tier's return, its\n"
                               "cost against best play, and its lines, first line first"));
    //: HELD and RANK name the two columns of the output (stay as written); <TAB> is a tab.
    text += helpEntry("chart-holds", 15,
                      coreText("velmora-odds",
                               "how a chart plays a hand: HELD<TAB>RANK, the held cards (- for\n"
                               "none) and the deciding line; without HAND, one hand a line from\n"
                               "standard input"));
    text +=
        helpEntry("risk", 15,
                  coreText("velmora-odds",
                           "a bankroll through N rounds with best play, worked out exactly: the\n"
                           "chance of ruin (less than one stake left; the player stops), of\n"
                           "reaching T credits (the player stops), and the end bankroll's 5th,\n"
                           "25th, 50th, 75th and 95th percentiles"));
    text += helpEntry("blackjack", 20,
                      coreText("velmora-odds",
                               "Casino BlackJack's edge from a fresh shoe: the player's\n"
                               "result per bet, negative when the house wins"));
    text += helpEntry("blackjack-hand", 20,
                      coreText("velmora-odds",
                               "each move's value for the player's cards against the up\n"
                               "card, from the fresh shoe less the cards shown"));
    text += helpEntry("blackjack-dealer", 20,
                      coreText("velmora-odds", "the dealer's final-total chances for an up card"));
    text += helpEntry(
        "blackjack-chart", 20,
        coreText("velmora-odds", "the basic-strategy chart: hard, soft and pairs against 2..A"));
    //: MACHINE, HAND, the machine ids (keno-1 .. keno-10, slots, scratch, blackjack) and the
    //: cards ("Ah Kh Qh Jh 2c", Jo) are typed as written: keep them.
    text +=
        "\n" +
        coreText(
            "velmora-odds",
            "MACHINE is a machine id (velmora-odds machines) or the path of a JSON table file;\n"
            "analyse and risk also take keno-1 .. keno-10 (Keno with that many picks), slots,\n"
            "scratch and blackjack (the suite's own, from a fresh deck), each at a bet of 1.\n"
            "HAND is five cards, one argument \"Ah Kh Qh Jh 2c\" or five; a joker is Jo.") +
        "\n\n";
    //: A heading of the help: the list of options.
    text += coreText("velmora-odds", "Options:") + "\n";
    text += helpEntry("--coins N", 14, coreText("velmora-odds", "coins bet, 1 to 5 (default 5)"));
    //: JSON "target" and null are written as scripts read them: keep them.
    text +=
        helpEntry("--bankroll B, --rounds N, --target T", 14,
                  coreText("velmora-odds",
                           "risk's start in credits, rounds at most (up to 100000) and the\n"
                           "credits that end play (above B; JSON \"target\" is null without it)"),
                  true);
    text += helpEntry("--json", 14, coreText("velmora-odds", "write JSON instead of text"));
    //: beginner, intermediate and expert are the option's values: keep them.
    text += helpEntry("--tier T", 14,
                      coreText("velmora-odds",
                               "the chart: beginner (at most 12 lines), intermediate (at most 25)\n"
                               "or expert; without it strategy shows all three (with --json the\n"
                               "expert one) and chart-holds plays the expert one"));
    text += helpEntry("--time", 14,
                      coreText("velmora-odds",
                               "write how long the family's tables, the chart and the command\n"
                               "took, on stderr"));
    text += helpEntry("-h, --help", 14, coreText("velmora-odds", "write this help and exit"));
    text += helpEntry("--version", 14, coreText("velmora-odds", "write the version and exit"));
    //: The heading of the BlackJack options; S17, DAS, 3:2 are the rules' short names.
    text += "\n" +
            coreText("velmora-odds",
                     "RULES (Casino BlackJack; defaults: 6 decks, S17, double any two, DAS, split\n"
                     "to 4 hands, no resplit or hit of aces, no surrender, peek, 3:2):") +
            "\n";
    text += helpEntry("--decks N", 24, coreText("velmora-odds", "1, 2, 4, 6 or 8"));
    text += helpEntry("--s17, --h17", 24,
                      coreText("velmora-odds", "the dealer stands or hits on soft 17"));
    text += helpEntry("--double any|9-11|10-11", 24, "");
    text +=
        helpEntry("--das, --no-das", 24, coreText("velmora-odds", "double after a split or not"));
    text += helpEntry("--split-hands N", 24, coreText("velmora-odds", "split to 2, 3 or 4 hands"));
    text += helpEntry("--rsa, --hsa", 24,
                      coreText("velmora-odds", "resplit aces; hit (and double) split aces"));
    text += helpEntry("--surrender none|late|early", 24, "");
    text += helpEntry("--peek, --enhc, --enhc-obo", 24,
                      coreText("velmora-odds",
                               "the dealer peeks for blackjack; or no hole card, a dealer\n"
                               "blackjack taking everything staked, or the original bet"),
                      true);
    text += helpEntry("--bj 3:2|6:5", 24, coreText("velmora-odds", "what a blackjack pays"));
    text += helpEntry("--strategy basic|cd", 24,
                      coreText("velmora-odds",
                               "the chart, or composition-dependent best play (default\n"
                               "basic)"));
    text += helpEntry("--up CARD", 24, coreText("velmora-odds", "the dealer's up card"));
    //: CARD and the ranks A 2 … K are typed as written: keep them.
    text +=
        coreText("velmora-odds",
                 "CARD is a rank: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K all count ten). Values are\n"
                 "per initial bet, with best play after the move; with the peek and an ace or a\n"
                 "ten up they are given no dealer blackjack (blackjack-dealer's chances too),\n"
                 "except that early surrender's first decision comes before the peek.") +
        "\n\n";
    text +=
        coreText(
            "velmora-odds",
            "Exit status: 0 success; 1 a bad machine, table file, hand or card, or a bankroll,\n"
            "rounds or target that is not a positive whole number; 2 a usage error.") +
        "\n";
    //: velmora-odds(1) is the manual page, which stays English.
    text += coreText("velmora-odds", "See velmora-odds(1).") + "\n";
    return text;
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
            err << synopsis() << coreText("velmora-odds", "Try \"velmora-odds --help\" for more.")
                << "\n";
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
        err << ProgramName << ": " << coreText("velmora-odds", "the output could not be written")
            << "\n";
        return OddsExitBadInput;
    }
    return status;
}

} // namespace velmora
