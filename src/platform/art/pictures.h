// The suite's pictures, made at build time and embedded in the program.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace velmora {

// Backgrounds, 640 x 480: "palmbeach", "seacoast" (rocky sea coast), "seascape"; a 160 x 160
// tile, "cream" (texture). Slot symbols, 32 x 32 on a transparent ground: "cherry", "face",
// "star", "ant", "chick", "dollar". The window icon N pixels square, "appicon<N>", in the sizes
// resourcenames.h lists as WindowIconSizes. Each background again at two pixels per pixel,
// "palmbeach@2x" (1280 x 960), "cream@2x" (320 x 320). The build's lists
// (resources/CMakeLists.txt) decide what is embedded. Names are matched without regard to case; an
// unknown name gives a null image or pixmap.

// The picture as an image over the program's own embedded pixels: nothing is decoded or copied,
// so it costs nothing until it is drawn. Read-only; a change makes a private copy.
QImage pictureImage(const QString& name);

// The picture as a pixmap, made once and cached by name.
QPixmap picture(const QString& name);

// The name (lower case) of a pixmap picture(name) handed out; empty for any other pixmap.
QString pictureName(const QPixmap& pixmap);

// The picture for a screen of `density` device pixels to each pixel of the windows' design (the
// screen's device pixel ratio times the player's zoom): above 1, its copy at two pixels per
// pixel ("palmbeach@2x", 1280 x 960) where the build embeds one, else the picture itself. Null
// for an unknown name.
QImage pictureImageAt(const QString& name, double density);

// A slot symbol painted for exactly `pixels` device pixels, with `ratio` as its
// devicePixelRatio, for a screen or zoom that would otherwise enlarge the embedded 32 x 32
// one. Painted on first request, on the user-interface thread, and cached by size. Null for a
// name that is not a symbol, an empty size or one past 1024 pixels.
QPixmap symbolPicture(const QString& name, const QSize& pixels, qreal ratio);

} // namespace velmora
