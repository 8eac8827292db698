// The painters of the window backgrounds: three 640 x 480 landscapes and a 160 x 160 tile.
#pragma once

#include <QImage>

namespace velmora::painting {

// Each is painted at `ratio` pixels per unit: the same picture, with that much more detail.
QImage paintPalmBeach(double ratio = 1);
QImage paintSeaCoast(double ratio = 1);
QImage paintSeascape(double ratio = 1);
// Linen-like paper that tiles without a seam.
QImage paintCream(double ratio = 1);

} // namespace velmora::painting
