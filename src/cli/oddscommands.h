// The commands of velmora-odds, the command-line analyser: `machines`, `table`, `analyse`,
// `holds`, `strategy` and `chart-holds`, run on streams so that tests drive them without starting
// a process.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// Exit statuses outside tools rely on.
constexpr int OddsExitSuccess = 0;
constexpr int OddsExitBadInput =
    1;                           // a bad table file, an unknown machine, a bad hand, a failed write
constexpr int OddsExitUsage = 2; // a command line that does not parse

// Runs one command line (without the program's name): results go to `out`, messages (each
// starting "velmora-odds: ") and the --time figures to `err`, and `holds` and `chart-holds`
// without a hand read hands from `in`, one a line. Returns the exit status.
int runOddsCommand(std::vector<std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

// The --help text.
std::string oddsUsage();

// Tells the commands that a catalogue speaks the player's language (velmora-odds installs it
// with setCoreTranslator): the strategy charts' lines are then shown in it too. Their English
// lines are the chart's own words, kept as written for JSON and chart-holds. Set once, before
// the first command.
void setOddsPlayersLanguage(bool translated);

} // namespace velmora
