// A font for a place drawn for English: where a translation is longer than the English the
// place was laid out for, the text is set smaller (or condensed) rather than cut off.
#pragma once

#include <QFont>
#include <QStringList>

namespace velmora {

enum class FitFace {
    Condensed, // the condensed face of the suite's family first, then smaller sizes
    Same,      // the same face, in smaller sizes
};

// `font` itself when every one of `texts` fits `room` pixels (every English text does, so the
// English keeps its design); else the largest pixel size (from `font`'s own down to 7) at which
// they all fit, in the condensed face with FitFace::Condensed. An accelerator's '&' takes no room.
QFont fittedFont(QFont font, const QStringList& texts, int room, FitFace face = FitFace::Condensed);

} // namespace velmora
