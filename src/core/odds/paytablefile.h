// A pay table as a small JSON file, the form a player edits and `velmora-odds table` prints:
//
//   {
//     "family": "jacks-or-better",
//     "name": "Jacks or Better 9/6",
//     "pays": {
//       "royal-flush": [250, 500, 750, 1000, 4000],
//       ...
//       "jacks-or-better": [1, 2, 3, 4, 5]
//     }
//   }
//
// "pays" names every line of the family once, each with what it pays at 1 to 5 coins.
// "name" may be left out (the file's own name stands in).
#pragma once

#include "core/odds/pokermachines.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A table file larger than this is refused before it is read.
constexpr long long MaxPayTableFileBytes = 64 * 1024;

struct PayTableRead {
    std::optional<VideoPokerMachine> machine;
    std::string error; // one line naming what is wrong, when machine is empty
};

// Parses a table from text; `fallbackName` names a machine whose file has no "name". The
// machine's id is set to `id`. Errors say what is wrong ("not JSON: ... at byte 17", "unknown
// family \"jaks-or-better\"", "line \"flush\" is missing", "unknown line \"royal\"", "line
// \"flush\": pays must be five whole numbers from 0 to 1000000").
PayTableRead parsePayTable(std::string_view text, const std::string& id,
                           const std::string& fallbackName);

// Reads a table file: a regular file no larger than MaxPayTableFileBytes (a FIFO, a device or a
// folder is refused without blocking); its id and fallback name are the file's base name
// without ".json". Every error starts with the path: "tables/x.json: unknown family ...".
PayTableRead readPayTableFile(const std::string& path);

// The machine as a table file's text (two-space indent, lines in the family's order, ending
// with a newline); parsePayTable reads it back to the same machine.
std::string payTableJson(const VideoPokerMachine& machine);

} // namespace velmora
