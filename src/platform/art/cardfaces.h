// Card face pictures: "card1".."card54", "card2cw".."card2sw", drawn once and cached.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace velmora {

// The face for a resource name such as "card7" or "CARD2HW" (case does not matter):
// card1..card52 in the encoding's order (ace of clubs first, king of spades last), the joker
// as card53 and card54, and the deuces marked "Wild" as card2cw, card2dw, card2hw, card2sw.
// The pixmap is painted at a device pixel ratio above 1 so it stays sharp when stretched; its
// deviceIndependentSize() is 71 x 96, or 103 x 145 for the wild deuces. Every call for the
// same face, in the same look, returns the same cached pixmap. Unknown names give a null
// pixmap. Faces are painted when first asked for, on the user-interface thread, the only one
// that may make pixmaps.
QPixmap cardFace(const QString& name);

// The same face painted for exactly `pixels` device pixels, stretched to their shape as a
// label stretches its picture, with `ratio` as its devicePixelRatio: what a screen of that
// ratio shows, with nothing enlarged. Made on first request and cached by size. A null pixmap
// for an unknown name, an empty size or one past 4096 pixels.
QPixmap cardFace(const QString& name, const QSize& pixels, qreal ratio);

// A face's own size in logical pixels (71 x 96, 103 x 145 for a wild deuce); empty for an
// unknown name.
QSizeF cardFaceSize(const QString& name);

// The name ("card7") of a face cardFace(name) handed out, in either look; empty for any other
// pixmap. Lets a label that was given a face paint it afresh at its own size.
QString cardFaceName(const QPixmap& face);

// The four-colour deck: clubs green and diamonds blue, hearts red and spades black, on every
// face with a suit (the wild deuces too; the joker has none). Faces asked for after the change
// have the new look; the ones handed out before keep theirs.
void setFourColourFaces(bool on);
bool fourColourFaces();

} // namespace velmora
