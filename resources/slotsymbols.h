// The painters of the slot machine's six symbols, 32 x 32 on a transparent ground.
#pragma once

#include <QImage>

namespace velmora::painting {

QImage paintCherry();
QImage paintFace();
QImage paintStar();
QImage paintAnt();
QImage paintChick();
QImage paintDollar();

} // namespace velmora::painting
