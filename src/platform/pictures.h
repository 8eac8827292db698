// The suite's pictures, decoded on first use and cached by name.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace velmora {

// Backgrounds: "palmbeach", "seacoast" (rocky sea coast), "seascape", "cream" (texture).
// Slot symbols, 32 x 32: "cherry", "face", "star", "ant", "chick", "dollar".
// Names are matched without regard to case; an unknown name gives a null pixmap.
QPixmap picture(const QString& name);

// The picture smoothly stretched to `size`, made once and cached; the picture itself when it
// already has that size or the size is empty.
QPixmap picture(const QString& name, const QSize& size);

// Starts decoding a picture (and stretching a copy to `size`, if one is given) on a worker
// thread, so that a later picture(name) or picture(name, size) finds it ready or nearly so.
// Used at start-up for the main window's background.
void prefetchPicture(const QString& name, const QSize& size = QSize());

} // namespace velmora
