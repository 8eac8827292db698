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

} // namespace velmora
