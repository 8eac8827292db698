// The suite's preferences beyond orv.cfg (the coach, the zoom, ...), in the user's configuration
// folder: $XDG_CONFIG_HOME/velmora-casino/settings.conf, in QSettings' INI format.
#pragma once

#include <QString>

class QSettings;

namespace velmora {

// The preferences in memory, read from the player's file on first use. A file in its place that
// is not a regular file, cannot be read or is too large to be ours is left alone: the
// preferences then live for this run only and settingsProblem() says why.
//
// The object works on a private copy of the file in a temporary folder of its own: Qt never
// opens the player's file nor the lock beside it, so nothing found there can block a save.
// Changes reach the player's file through saveSuiteSettings() or saveSuiteSettingsSoon().
QSettings& suiteSettings();

// Where the player's file is: what suiteSettings() reads and the saves write.
QString suiteSettingsPath();

// Writes the preferences out now, replacing the player's file whole, and returns promptly
// whatever lies at the path. False, with settingsProblem() set, when they could not be saved;
// they still hold in memory and a later save writes them.
bool saveSuiteSettings();

// Writes the preferences out from the event loop shortly after: all changes made before it
// runs are saved together, and the caller never waits for the disk. The first such save that
// fails in a session is told to the player (ShowInfo); the ones after it are not. A save still
// waiting when the application quits is made then.
void saveSuiteSettingsSoon();

// Empty while all is well; otherwise one sentence for the player naming the file.
QString settingsProblem();

// Tests: write out a save still waiting, then forget the open settings so the next use opens
// them again (from a new XDG_CONFIG_HOME, say).
void resetSuiteSettingsForTest();

} // namespace velmora
