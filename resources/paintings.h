// The painters of the suite's pictures, run at build time by picturegen.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace velmora {

// Backgrounds, 640 x 480: "palmbeach", "seacoast" (rocky sea coast), "seascape"; a 160 x 160
// tile, "cream" (texture). Slot symbols, 32 x 32 on a transparent ground: "cherry", "face", "star",
// "ant", "chick", "dollar". Names are matched without regard to case; an unknown name gives a null
// image. Safe to call from several threads at once.
QImage paintPicture(const QString& name);

// Every name above, in lower case.
QStringList pictureNames();

} // namespace velmora
