// The painters of the suite's pictures, run at build time by picturegen, and by the program
// for a slot symbol at a size the build did not embed.
#pragma once

#include <QImage>
#include <QString>

namespace velmora {

// The picture called `name`. Backgrounds, 640 x 480: "palmbeach", "seacoast" (rocky sea coast),
// "seascape"; a 160 x 160 tile, "cream" (texture). Slot symbols, 32 x 32 on a transparent
// ground: "cherry", "face", "star", "ant", "chick", "dollar". The application icon N pixels
// square, "appicon<N>", for N from 16 to 4096. Names are matched without regard to case; an
// unknown name gives a null image. Which of them the program carries is up to the build
// (resources/CMakeLists.txt), which hands picturegen their names.
// A background or symbol name may end in "@2x", "@3x" or "@4x": the same picture with that many
// pixels per unit (1280 x 960 for "palmbeach@2x"), its devicePixelRatio set to match. A
// background name may instead end in "-<w>x<h>" ("palmbeach-620x418"): the 1x picture as a
// window of that size shows it, stretched smoothly over it.
QImage paintPicture(const QString& name);

// A background or slot symbol (not the icon) at any ratio above 0 and up to 4, for a symbol
// shown at a size the build did not embed; a null image for any other name or ratio.
QImage paintPicture(const QString& name, double ratio);

} // namespace velmora
