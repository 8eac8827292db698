// Work that may wait until a window is on the screen.
#pragma once

#include <functional>

class QWidget;

namespace velmora {

// Runs `work` once, from the event loop, just after `window` has been painted for the first
// time, so that the user sees the window before the work begins. Nothing runs if the window
// goes first.
void afterFirstPaint(QWidget* window, std::function<void()> work);

} // namespace velmora
