// The suite's two message boxes: ShowInfo's information box and the Yes/No confirmation.
#pragma once

#include <QString>
#include <functional>

namespace velmora {

// Routes the core's ShowInfo to a modal box: title "Information", information icon, one "OK",
// centred on the screen.
void installInfoBox();

// A modal question box with "&Yes" and "&No"; returns true for Yes. Tests replace it.
using ConfirmSink = std::function<bool(const QString& title, const QString& text)>;
bool confirmYesNo(const QString& title, const QString& text);
ConfirmSink setConfirmSink(ConfirmSink sink); // returns the previous; empty = the real box

} // namespace velmora
