// The player's own video poker pay tables: JSON files (paytablefile.h) in the suite's folder of
// the user's data, $XDG_DATA_HOME/velmora-casino/paytables/. Listed, saved and deleted here;
// a file that cannot be read is listed with what is wrong with it, never trusted.
#pragma once

#include "core/odds/pokermachines.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// Reading stops after this many files, so a folder of thousands costs no more than a glance.
constexpr int MaxStoredPayTables = 200;
// A table's name, and so its file's, is cut to this many characters.
constexpr int MaxPayTableNameChars = 60;

// The folder of the player's tables (not made until a table is saved).
QString defaultPayTableFolder();

// One *.json file of the folder: its machine, or why it cannot be used.
struct StoredPayTable {
    QString path;
    std::optional<VideoPokerMachine> machine; // the file's base name is its id
    QString error; // one line naming the file and what is wrong, when machine is empty
};

struct PayTableListing {
    std::vector<StoredPayTable> tables; // by file name
    bool truncated = false;             // more than MaxStoredPayTables files: the rest unread
};

// Every *.json file of `folder` (a missing folder has none), read with readPayTableFile.
PayTableListing listPayTables(const QString& folder);

// The name a table is saved under: blanks and control characters at most one space, none at
// either end, at most MaxPayTableNameChars characters.
QString payTableName(const QString& name);

// The file name a table saved under `name` gets: its letters and digits, with '-' for each
// run of anything else ("Jacks 9/6 short" gives "Jacks-9-6-short.json"). Nothing in it can
// lead out of the folder. Empty when the name has no letter or digit.
QString payTableFileName(const QString& name);

struct PayTableSaved {
    QString path;  // the file written, or the one that could not be
    QString error; // empty when the table was saved
    bool ok() const { return error.isEmpty(); }
};

// Writes `machine` under `name` to `folder` (made when missing), replacing the file of that
// name whole, so a reader or a kill finds the old table or the new one. The caller asks the
// player first when payTableFileName(name) is taken. A table that is not valid, a name that
// gives no file name, or a folder or file that cannot be written gives an error saying so.
PayTableSaved savePayTable(const QString& folder, const QString& name,
                           const VideoPokerMachine& machine);

// Removes a table's file (a link itself, not what it leads to); an error saying why not.
QString deletePayTable(const QString& path);

} // namespace velmora
