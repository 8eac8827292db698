// The suite's preferences beyond orv.cfg (the coach, the zoom, ...), kept by QSettings in the
// user's configuration folder: $XDG_CONFIG_HOME/velmora-casino/settings.conf.
#pragma once

#include <QString>

class QSettings;

namespace velmora {

// The one settings object, opened on first use. A file in its place that is not a regular file,
// or is too large to be ours, is left alone: the preferences then live for this run only and
// settingsProblem() says why.
QSettings& suiteSettings();

// Writes the preferences out now. False, with settingsProblem() set, when they could not be
// saved.
bool saveSuiteSettings();

// Empty while all is well; otherwise one sentence for the player naming the file.
QString settingsProblem();

// Tests: forget the open settings so the next use opens them again (from a new
// XDG_CONFIG_HOME, say).
void resetSuiteSettingsForTest();

} // namespace velmora
