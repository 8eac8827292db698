// Bringing a window to the player: out of the taskbar if minimised, shown, on top, and given
// the keyboard.
#pragma once

class QWidget;

namespace velmora {

void bringWindowToFront(QWidget* window);

} // namespace velmora
