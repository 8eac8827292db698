// The painters of the window backgrounds: three 640 x 480 landscapes and a 160 x 160 tile.
#pragma once

#include <QImage>

namespace velmora::painting {

QImage paintPalmBeach();
QImage paintSeaCoast();
QImage paintSeascape();
// Linen-like paper that tiles without a seam.
QImage paintCream();

} // namespace velmora::painting
