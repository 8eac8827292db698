// The suite's pictures, made at build time and embedded in the program.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace velmora {

// Backgrounds, 640 x 480: "palmbeach", "seacoast" (rocky sea coast), "seascape"; a 160 x 160
// tile, "cream" (texture). Slot symbols, 32 x 32 on a transparent ground: "cherry", "face",
// "star", "ant", "chick", "dollar". The window icon N pixels square, "appicon<N>", in the sizes
// resourcenames.h lists as WindowIconSizes. The build's lists (resources/CMakeLists.txt) decide
// what is embedded. Names are matched without regard to case; an unknown name gives a null
// image or pixmap.

// The picture as an image over the program's own embedded pixels: nothing is decoded or copied,
// so it costs nothing until it is drawn. Read-only; a change makes a private copy.
QImage pictureImage(const QString& name);

// The picture as a pixmap, made once and cached by name.
QPixmap picture(const QString& name);

} // namespace velmora
