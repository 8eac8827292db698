// The commands of velmora-odds: parsing the command line, finding the machine (a built-in id or
// a table file), and writing the engine's results and strategy charts as aligned text, JSON or
// one tab-separated line a hand.
//
// Every number is written through std::to_chars, so the output is the same under any locale;
// doubles in JSON carry 17 significant digits, enough to read back the very value computed.
#include "cli/oddscommands.h"

#include "core/odds/paytablefile.h"
#include "core/odds/pokerengine.h"
#include "core/odds/pokermachines.h"
#include "core/odds/strategychart.h"
#include "core/rules/cardtext.h"
#include "core/rules/pokerfamilies.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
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

// A new value needs a name in commandFrom, its operand rules in parseCommandLine and a case in
// run.
enum class Command { Machines, Table, Analyse, Holds, Strategy, ChartHolds };

// The arguments after parsing. Coins and tier stay empty when not given, which lets the parser
// refuse them for commands that take none and lets strategy tell "no tier" from a chosen one.
struct CommandLine {
    Command command = Command::Machines;
    std::string commandName;
    // The first is the machine, for the commands that take one, and a hand follows it.
    std::vector<std::string> operands; // the arguments after the command's name
    bool json = false;
    bool time = false;
    std::optional<int> coins;
    std::optional<ChartTier> tier;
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

// The width counts bytes. Text that is already wide enough comes back whole, never cut.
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
    // The steady clock does not jump when the system time is set, so an elapsed time cannot come
    // out negative.
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return fixedText(elapsed.count(), 1) + " ms";
}

// --- the command line ----------------------------------------------------------------------

constexpr std::string_view Synopsis = "Usage: velmora-odds machines [--json]\n"
                                      "       velmora-odds table MACHINE\n"
                                      "       velmora-odds analyse MACHINE [--coins N] [--json]\n"
                                      "       velmora-odds holds MACHINE [--coins N] [--json] "
                                      "[HAND]\n"
                                      "       velmora-odds strategy MACHINE [--coins N] "
                                      "[--tier T] [--json]\n"
                                      "       velmora-odds chart-holds MACHINE [--coins N] "
                                      "[--tier T] [HAND]\n";

// from_chars stops at the first character it cannot use, so the end pointer is checked as well:
// "3x" reads as 3 but leaves the x and is refused. "+3" is refused too, since from_chars takes no
// plus sign.
int coinsFrom(std::string_view text) {
    int coins = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), coins);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        coins < 1 || coins > MachineMaxCoins)
        throw UsageError{"--coins takes a whole number from 1 to 5, not " + inQuotes(text)};
    return coins;
}

ChartTier tierFrom(std::string_view text) {
    // Compares with the ids that the output prints, so a tier is accepted exactly as it is written
    // there, in the same case.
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
    return std::nullopt;
}

// Options may stand anywhere; "--" ends them (for a table file whose name starts with '-').
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument or a lone "-" is shorter than two characters and counts as a word, not
        // as an option.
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
            // Moving `i` on consumes the value, so the loop does not see it again. A value that
            // starts with "-" is still taken as the number's text and left to coinsFrom to refuse.
            line.coins = coinsFrom(args[++i]);
        } else if (arg.starts_with("--coins=")) {
            // "--coins=" is 8 characters long, so "--coins=3" leaves "3". With nothing after the
            // sign the text is empty, which coinsFrom refuses.
            line.coins = coinsFrom(std::string_view(arg).substr(8));
        } else if (arg == "--tier") {
            if (i + 1 == args.size())
                throw UsageError{"--tier needs beginner, intermediate or expert"};
            line.tier = tierFrom(args[++i]);
        } else if (arg.starts_with("--tier=")) {
            line.tier = tierFrom(std::string_view(arg).substr(7));
        } else {
            throw UsageError{"unknown option " + inQuotes(arg)};
        }
    }
    if (words.empty())
        throw UsageError{"no command given"};
    // The first word is the command wherever the options stand, so "--json machines" and "machines
    // --json" mean the same.
    line.commandName = words.front();
    const std::optional<Command> command = commandFrom(line.commandName);
    if (!command)
        throw UsageError{"unknown command " + inQuotes(line.commandName)};
    line.command = *command;
    line.operands.assign(words.begin() + 1, words.end());

    // An option that the command has no use for is refused, not silently ignored. --time is
    // missing from these checks because each command can report its time.
    if (line.json && line.command == Command::Table)
        throw UsageError{"table takes no --json (its output is JSON already)"};
    if (line.json && line.command == Command::ChartHolds)
        throw UsageError{"chart-holds takes no --json (its output is one line a hand)"};
    if (line.tier && line.command != Command::Strategy && line.command != Command::ChartHolds)
        throw UsageError{line.commandName + " takes no --tier"};
    if (line.coins && (line.command == Command::Machines || line.command == Command::Table))
        throw UsageError{line.commandName + " takes no --coins"};
    const std::size_t operands = line.operands.size();
    // The one command without a machine leaves here, before the checks that demand one.
    if (line.command == Command::Machines) {
        if (operands > 0)
            throw UsageError{"unexpected argument " + inQuotes(line.operands.front())};
        return line;
    }
    // Past this point there is at least one operand, and the commands rely on that when they read
    // operands.front() without a test.
    if (operands == 0)
        throw UsageError{line.commandName + " needs a MACHINE"};
    // The machine is counted too: one operand means no hand, two a hand in one argument, six a
    // hand in five. Three operands are refused with "not 2 arguments".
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
    // A built-in id wins over a file of the same name in the current folder; such a file can still
    // be reached as "./" and its name.
    if (const VideoPokerMachine* builtIn = findBuiltInMachine(name))
        return *builtIn;
    // The overload with an error code returns false where the other would throw, so a path that
    // cannot be examined is reported as an unknown machine.
    std::error_code error;
    if (name.empty() || !std::filesystem::exists(std::filesystem::path(name), error))
        throw InputError{"unknown machine " + inQuotes(name) +
                         " (not a machine id or a table file)"};
    PayTableRead read = readPayTableFile(name);
    if (!read.machine)
        throw InputError{read.error};
    std::string why;
    // A file can be read without fault and still describe a machine that does not pass the checks,
    // so the result is tested before any command uses it. The file's name goes in front of the
    // reason.
    if (!validMachine(*read.machine, &why))
        throw InputError{name + ": " + why};
    // The machine sits inside `read`, so a plain return would copy it; the move has to be written
    // out.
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
            // JSON allows no comma after the last element, so the last one gets only the line
            // break.
            text += i + 1 < machines.size() ? ",\n" : "\n";
        }
        text += "]\n";
    } else {
        // The widths are needed before the first line can be padded, hence two passes over the
        // machines. The name comes last and unpadded, so lines do not end in filler.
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

    // The cells are kept as finished text, so the columns can be measured from exactly what will
    // be printed.
    struct Row {
        std::string name, pays, count, probability, oneIn;
    };
    std::vector<Row> rows;
    rows.push_back({"Line", "Pays", "Count", "Probability", "1 in"});
    // The loop includes lineCount() itself: that extra entry holds the hands that win nothing. The
    // family has no line for it, so its name is supplied here.
    for (int i = 0; i <= machine.lineCount(); ++i) {
        const std::int64_t count = analysis.counts.at(static_cast<std::size_t>(i));
        // With a total of 1000 and a count of 8, "1 in" shows 125.00. A count of zero gets "-" in
        // place of a division by zero.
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
    // The heading and the total are rows as well, so a column is never narrower than its own
    // heading.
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
        // The total's last cell is empty and was padded to the column's width; this cuts the
        // spaces after the last visible character.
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

int analyse(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const VideoPokerMachine machine = findMachine(line.operands.front());
    const int coins = line.coins.value_or(DefaultCoins);
    // Done before the clock below starts, so the two times reported do not overlap.
    const std::string tablesTime = prepareTables(machine);
    const auto start = std::chrono::steady_clock::now();
    const MachineAnalysis analysis = analysePokerMachine(machine, coins);
    // Both writers read one count more than the machine has lines. A result that is unfinished or
    // of another length is stopped here, before anything has been printed.
    if (!analysis.complete ||
        analysis.counts.size() != static_cast<std::size_t>(machine.lineCount()) + 1)
        throw InputError{"the analysis of " + inQuotes(machine.id) + " did not complete"};
    out << (line.json ? analysisJson(machine, analysis) : analysisText(machine, analysis));
    if (line.time)
        err << "tables " << tablesTime << ", analysis " << millisecondsSince(start) << "\n";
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
            // A mask of 0 holds no card. JSON shows that as an empty string, where the text form
            // says "(redraw all)".
            const std::string held = holds[i].mask ? handText(hand, deckSize, holds[i].mask) : "";
            text += (i ? ", {\"held\": " : "{\"held\": ") + jsonString(held) +
                    ", \"value\": " + jsonNumber(holds[i].value) + "}";
        }
        text += "]}\n";
    } else {
        text = handText(hand, deckSize) + "\n";
        // Padding the values to 11 characters lines up their decimal points: 4000.0000 takes nine
        // and gets two spaces in front.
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
    // `message` is written only on failure, so a caller may look at it only when nothing was
    // returned.
    if (!parse.hand) {
        message = "bad hand " + inQuotes(handTextIn) + ": " + parse.error;
        return std::nullopt;
    }
    const std::vector<HoldResult> holds = rankHolds(machine, *parse.hand, coins);
    // Five cards can be held or dropped in 2 * 2 * 2 * 2 * 2 = 32 ways. Any other number of
    // results means the text parsed but the machine did not take the hand.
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
    // The number rises for blank and refused lines too, so it matches the line in the user's
    // input. Testing `out` each time ends a long run soon after its reader has gone.
    for (long long number = 1; readHandLine(in, raw, tooLong) && out; ++number) {
        if (tooLong) {
            err << ProgramName << ": line " << integerText(number)
                << ": bad hand: the line is longer than " << integerText(MaxHandLineBytes)
                << " bytes\n";
            status = OddsExitBadInput;
            continue;
        }
        // The carriage return is in the list so that input with Windows line ends is read like any
        // other.
        constexpr std::string_view Blank = " \t\r\n\v\f";
        std::string_view hand(raw);
        const std::size_t first = hand.find_first_not_of(Blank);
        if (first == std::string_view::npos)
            continue;
        // For two spaces, "Ah Kh", a space and a carriage return, the first visible character is
        // at 2 and the last at 6, which gives a length of 5.
        hand = hand.substr(first, hand.find_last_not_of(Blank) - first + 1);
        // An empty result means the hand was answered; a text is the reason it was not.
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
    // The callers look up a tier and use its lines without further tests, so a missing tier, an
    // unfinished chart or an empty one is refused here.
    const bool built = charts.size() == ChartTierCount &&
                       std::all_of(charts.begin(), charts.end(), [](const StrategyChart& chart) {
                           return chart.complete && !chart.lines.empty();
                       });
    if (!built)
        throw InputError{"the strategy chart of " + inQuotes(machine.id) + " could not be built"};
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

    // The shares are formatted first, because the column's width has to be known before the
    // heading is written; the same strings are then printed below.
    std::vector<std::string> shares;
    std::size_t shareWidth = std::string_view("Share").size();
    for (const ChartLine& chartLine : chart.lines) {
        shares.push_back(percentText(chartLine.share));
        shareWidth = std::max(shareWidth, shares.back().size());
    }
    // Four is the width of the word "Rank", and only a chart of 10000 lines or more would need a
    // wider column.
    const std::size_t rankWidth = std::max<std::size_t>(4, lineCount.size());
    text += padLeft("Rank", rankWidth) + "  " + padLeft("Share", shareWidth) + "  Line\n";
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        text += padLeft(integerText(static_cast<std::int64_t>(i + 1)), rankWidth) + "  " +
                padLeft(shares[i], shareWidth) + "  " + chart.lines[i].text + "\n";
    return text;
}

// The charts are borrowed through pointers, so the caller has to keep them alive during the call.
std::string strategyText(const VideoPokerMachine& machine, int coins,
                         const std::vector<const StrategyChart*>& charts) {
    std::string text = "Machine   " + machine.name + " (" + machine.id + ")\n";
    text += "Family    " + std::string(familyInfo(machine.family).name) + "\n";
    text += "Coins     " + integerText(coins) + "\n";
    for (const StrategyChart* chart : charts)
        text += "\n" + chartText(*chart);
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
    // Lines count from 1, so a smaller number means that no line decided the hand. Nothing has
    // been appended yet, and a refusal leaves `output` as it was.
    if (decision.line < 1) {
        message = "not a hand of this machine";
        return false;
    }
    if (decision.mask == 0) {
        output += '-';
    } else {
        bool first = true;
        for (int slot = 0; slot < 5; ++slot) {
            // Bit 0 stands for the first card: a mask of 5, binary 101, holds the first and the
            // third.
            if (!(decision.mask & (1 << slot)))
                continue;
            if (!first)
                output += ' ';
            output += cardText(hand[static_cast<std::size_t>(slot)], deckSize);
            first = false;
        }
    }
    output += '\t';
    // The longest int has 11 characters with its sign, so 16 are enough and the error code needs
    // no test.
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
        // Only the error matters here; appendChartHold parses the text again when the chart is
        // ready.
        const HandParse parse = parseHand(argumentHand, deckSize);
        if (!parse.hand)
            throw InputError{"bad hand " + inQuotes(argumentHand) + ": " + parse.error};
    }
    // The slow steps start here, after the cheap checks of the machine and the hand.
    const std::string tablesTime = prepareTables(machine);
    std::string chartTime;
    const std::vector<StrategyChart> charts = strategyCharts(machine, coins, chartTime);
    // Without --tier the expert chart: the one nearest to best play.
    const ChartPlayer player(chartOf(charts, line.tier.value_or(ChartTier::Expert)), machine);
    // Started after the chart is built, so --time reports the hands apart from the tables and the
    // chart.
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
        // The size is tested only after a hand has been added, so a block can run past its limit
        // by one answer. The extra room takes that without a new allocation.
        output.reserve(BlockBytes + 2 * MaxHandLineBytes);
        status = answerInputHands(in, out, err, [&](std::string_view hand) {
            if (!appendChartHold(player, deckSize, hand, output, message)) {
                std::string shown(hand);
                // Only the copy shown in the message has its tabs replaced; the parser was given
                // the hand as it came.
                std::replace(shown.begin(), shown.end(), '\t', ' ');
                return std::optional<std::string>("bad hand " + inQuotes(shown) + ": " + message);
            }
            // Full blocks go out and the string is emptied but keeps its memory for the next.
            // Messages on `err` are written at once, so they can appear ahead of answers to
            // earlier hands.
            if (output.size() >= BlockBytes) {
                out.write(output.data(), static_cast<std::streamsize>(output.size()));
                output.clear();
            }
            return std::optional<std::string>();
        });
        // Writes what is left after the last full block, which for a short input is the whole
        // answer.
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
    }
    if (line.time)
        err << "tables " << tablesTime << ", chart " << chartTime << ", hands "
            << millisecondsSince(start) << "\n";
    return status;
}

int run(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    // The first two commands break and share the timing line below. The other four return
    // directly, because they report their own times in separate parts.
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
    }
    if (line.time)
        err << line.commandName << " " << millisecondsSince(start) << "\n";
    return OddsExitSuccess;
}

} // namespace

// The full help starts with the same synopsis that a usage error prints alone, so a changed option
// has to be edited both there and in the list here.
std::string oddsUsage() {
    return std::string(Synopsis) +
           "\n"
           "The exact odds of video poker machines under best play.\n"
           "\n"
           "Commands:\n"
           "  machines     list the machines known by id: id, family, name\n"
           "  table        print a machine's pay table as a JSON table file\n"
           "  analyse      the return, variance and each final line's count with best play\n"
           "  holds        the 32 holds of a hand, best first, with their values; without\n"
           "               HAND, one hand a line from standard input\n"
           "  strategy     the machine's strategy chart in tiers: each tier's return, its\n"
           "               cost against best play, and its lines, first line first\n"
           "  chart-holds  how a chart plays a hand: HELD<TAB>RANK, the held cards (- for\n"
           "               none) and the deciding line; without HAND, one hand a line from\n"
           "               standard input\n"
           "\n"
           "MACHINE is a machine id (velmora-odds machines) or the path of a JSON table file.\n"
           "HAND is five cards, one argument \"Ah Kh Qh Jh 2c\" or five; a joker is Jo.\n"
           "\n"
           "Options:\n"
           "  --coins N   coins bet, 1 to 5 (default 5)\n"
           "  --json      write JSON instead of text\n"
           "  --tier T    the chart: beginner (at most 12 lines), intermediate (at most 25)\n"
           "              or expert; without it strategy shows all three (with --json the\n"
           "              expert one) and chart-holds plays the expert one\n"
           "  --time      write how long the family's tables, the chart and the command\n"
           "              took, on stderr\n"
           "  -h, --help  write this help and exit\n"
           "  --version   write the version and exit\n"
           "\n"
           "Exit status: 0 success; 1 a bad machine, table file or hand; 2 a usage error.\n"
           "See velmora-odds(1).\n";
}

int runOddsCommand(std::vector<std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Help and version win over everything else on the line, as in most tools.
    for (const std::string& arg : args) {
        // Arguments after "--" are operands, so a "--help" there is left to the parser, which
        // stops looking for options at the same place.
        if (arg == "--")
            break;
        if (arg == "-h" || arg == "--help") {
            // The flush pushes the text out before `out` is tested; without it a failed write
            // could stay hidden in the buffer and the status would say success.
            out << oddsUsage() << std::flush;
            return out ? OddsExitSuccess : OddsExitBadInput;
        }
        if (arg == "--version") {
            out << ProgramName << " " << VELMORA_VERSION << "\n" << std::flush;
            return out ? OddsExitSuccess : OddsExitBadInput;
        }
    }
    int status = OddsExitSuccess;
    // Parsing and running share one try block, so an error from either ends in a message and an
    // exit status.
    try {
        const CommandLine line = parseCommandLine(args);
        status = run(line, in, out, err);
    } catch (const UsageError& error) {
        err << ProgramName << ": " << error.message << "\n";
        // Without any arguments the user gets the whole help; after a mistake the short synopsis
        // keeps the error message in view.
        if (args.empty())
            err << oddsUsage();
        else
            err << Synopsis << "Try \"velmora-odds --help\" for more.\n";
        return OddsExitUsage;
    } catch (const InputError& error) {
        err << ProgramName << ": " << error.message << "\n";
        return OddsExitBadInput;
    } catch (const std::exception& error) {
        // Catches what the two types above do not cover, such as an index refused by at() or a
        // lack of memory, and turns it into a message in place of an abrupt end.
        err << ProgramName << ": " << error.what() << "\n";
        return OddsExitBadInput;
    }
    // A full disk or a closed pipe is a failure, not a success with the output lost.
    out.flush();
    if (!out) {
        err << ProgramName << ": the output could not be written\n";
        return OddsExitBadInput;
    }
    // Can still be the bad-input status when all went well otherwise: answerInputHands returns it
    // if any line was refused.
    return status;
}

} // namespace velmora
