// Card face pictures: "card1".."card54", "card2cw".."card2sw", drawn once and cached.
#pragma once

#include <QPixmap>
#include <QString>

namespace velmora {

// The face for a resource name such as "card7" or "CARD2HW" (case does not matter):
// 71 x 96 for card1..card54, 103 x 145 for the wild deuces. Unknown names give a null pixmap.
QPixmap cardFace(const QString& name);

} // namespace velmora
