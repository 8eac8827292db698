/*
 * Measures each text without its '&' marks and returns the font untouched when all fit; otherwise
 * changes the face if asked, then shrinks.
 */
#include "platform/widgets/fittedfont.h"

#include <QFontMetrics>
#include <algorithm>

namespace velmora {

QFont fittedFont(QFont font, const QStringList& texts, int room, FitFace face) {
    const auto fits = [&texts, room](const QFont& f) {
        const QFontMetrics metrics(f);
        return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) <= room;
        });
    };
    if (fits(font))
        return font;
    if (face == FitFace::Condensed)
        font.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
    // Stops at 6 pixels even if a text still overflows.
    while (!fits(font) && font.pixelSize() > 6)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace velmora
