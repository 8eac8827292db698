// Bringing a window to the player.
#include "platform/widgets/frontwindow.h"

#include <QWidget>

namespace velmora {

void bringWindowToFront(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace velmora
