// The round history's notices (a damaged file moved aside, rounds that cannot be written): shown
// beside the game without taking the keyboard, so that a key meant for the game never
// dismisses one unread and no modal box stops play. The suite's other messages keep ShowInfo.
// The history only says what to tell; the program installs the box that shows it
// (widgets/noticebox.h), and without one the notice goes to ShowInfo.
#pragma once

#include <QString>

#include <functional>

namespace velmora {

// Hands the notice to the installed sink, or to ShowInfo when there is none.
void showHistoryNotice(const QString& text);

// Replaces where the notices go (the program's box; tests record them) and returns the
// previous sink; an empty sink sends them to ShowInfo.
using HistoryNoticeSink = std::function<void(const QString&)>;
HistoryNoticeSink setHistoryNoticeSink(HistoryNoticeSink sink);

} // namespace velmora
