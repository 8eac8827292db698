// The suite's pictures, drawn here on first use and cached by name.
#pragma once

#include <QPixmap>
#include <QString>

namespace velmora {

// Backgrounds: "palmbeach", "seacoast" (rocky sea coast), "seascape", "cream" (texture).
// Slot symbols, 32 x 32: "cherry", "face", "star", "ant", "chick", "dollar".
// Names are matched without regard to case; an unknown name gives a null pixmap.
QPixmap picture(const QString& name);

} // namespace velmora
