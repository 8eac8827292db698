// The painters of the slot machine's six symbols, 32 x 32 on a transparent ground.
#pragma once

#include <QImage>

namespace velmora::painting {

// Each is painted at `ratio` pixels per unit: 32 x 32 units, 64 x 64 pixels at a ratio of 2.
QImage paintCherry(double ratio = 1);
QImage paintFace(double ratio = 1);
QImage paintStar(double ratio = 1);
QImage paintAnt(double ratio = 1);
QImage paintChick(double ratio = 1);
QImage paintDollar(double ratio = 1);

} // namespace velmora::painting
