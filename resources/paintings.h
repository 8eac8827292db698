// The painters of the suite's pictures, run at build time by picturegen.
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
QImage paintPicture(const QString& name);

} // namespace velmora
