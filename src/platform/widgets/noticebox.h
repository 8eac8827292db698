// The box the round history's notices appear in: beside the game, not modal, and without
// taking the keyboard, so play goes on and the notice waits to be read.
#pragma once

#include <QString>

namespace velmora {

// A non-modal Information box over the game (or the active window) that does not take the
// focus; it closes with its OK button.
void historyNoticeBox(const QString& text);

} // namespace velmora
