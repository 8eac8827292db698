// The round history's notices (a damaged file moved aside, rounds that cannot be written): shown
// beside the game without taking the keyboard, so that a key meant for the game never
// dismisses one unread and no modal box stops play. The suite's other messages keep ShowInfo.
#pragma once

#include <QString>

#include <functional>

namespace velmora {

// A non-modal Information box over the active window that does not take the focus; without a
// widget application, ShowInfo.
void showHistoryNotice(const QString& text);

// Replaces where the notices go (tests record them) and returns the previous sink; an empty
// sink restores the box.
using HistoryNoticeSink = std::function<void(const QString&)>;
HistoryNoticeSink setHistoryNoticeSink(HistoryNoticeSink sink);

} // namespace velmora
