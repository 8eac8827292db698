// The suite's pictures, decoded on first use and cached by name.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace velmora {

// Backgrounds: "palmbeach", "seacoast" (rocky sea coast), "seascape", "cream" (texture).
// Slot symbols, 32 x 32: "cherry", "face", "star", "ant", "chick", "dollar".
// Names are matched without regard to case; an unknown name gives a null pixmap.
QPixmap picture(const QString& name);

// Starts decoding a picture on a worker thread, so that a later picture(name) finds it ready
// or nearly so. Called at start-up for the main window's background.
void prefetchPicture(const QString& name);

} // namespace velmora
