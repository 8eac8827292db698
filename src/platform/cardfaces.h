// Card face pictures: "card1".."card54", "card2cw".."card2sw", drawn once and cached.
#pragma once

#include <QPixmap>
#include <QString>

namespace velmora {

// The face for a resource name such as "card7" or "CARD2HW" (case does not matter):
// card1..card52 in the encoding's order (ace of clubs first, king of spades last), the joker
// as card53 and card54, and the deuces marked "Wild" as card2cw, card2dw, card2hw, card2sw.
// The pixmap is painted at a device pixel ratio above 1 so it stays sharp when stretched; its
// deviceIndependentSize() is 71 x 96, or 103 x 145 for the wild deuces. Every call for the
// same face returns the same cached pixmap. Unknown names give a null pixmap. Faces are painted
// when first asked for, on the user-interface thread, the only one that may make pixmaps.
QPixmap cardFace(const QString& name);

} // namespace velmora
