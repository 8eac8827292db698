// LayoutScale: from design pixels to screen pixels, with the per-window scale-up rule.
#include "platform/widgets/layoutscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace velmora {

namespace {
// Turns design pixels into screen pixels with one factor: screen ppi over design ppi, enlarged by
// the scale-up rule and then multiplied by the player's zoom. The overrides and the zoom are
// process-wide values read while a scale is being built, so they must be set first; a scale that
// already exists keeps its factor.
int& widthOverride() {
    static int width = 0;
    return width;
}
} // namespace

namespace {
double factorOverride = 0;
double zoomChoice = 1.0;
} // namespace

void LayoutScale::setFactorOverride(double factor) {
    factorOverride = factor;
}

void LayoutScale::setPlayerZoom(double zoom) {
    // NaN fails both comparisons and so becomes 1 as well.
    zoomChoice = zoom >= MinZoom && zoom <= MaxZoom ? zoom : 1.0;
}

double LayoutScale::playerZoom() {
    return zoomChoice;
}

LayoutScale LayoutScale::forWindow(int designPpi, int designClientWidth, int threshold,
                                   double upFactor) {
    // The override replaces the whole computation, so zoom() stays 1 and scaledUp() false whatever
    // zoom is chosen.
    if (factorOverride > 0) {
        LayoutScale scale;
        scale.factor_ = factorOverride;
        return scale;
    }
    // The scale-up rule looks at the window as the screen shows it at 100 %, so a zoom never
    // turns the rule on or off.
    LayoutScale scale =
        compute(designPpi, designClientWidth, threshold, upFactor, screenPpi(), screenWidth());
    scale.factor_ *= zoomChoice;
    scale.zoom_ = zoomChoice;
    return scale;
}

LayoutScale LayoutScale::compute(int designPpi, int designClientWidth, int threshold,
                                 double upFactor, int screenPpi, int screenWidth) {
    LayoutScale scale;
    scale.factor_ = designPpi > 0 && screenPpi > 0 ? double(screenPpi) / designPpi : 1.0;
    // For example, 600 design pixels at 120 ppi on a 96 ppi screen give a factor of 0.8 and a
    // width of 480; with threshold 500 and upFactor 1.25 the factor becomes 1.0.
    const long scaledWidth = std::lround(designClientWidth * scale.factor_);
    if (threshold > 0 && scaledWidth < threshold && screenWidth > 700) {
        scale.factor_ *= upFactor;
        scale.scaledUp_ = true;
    }
    return scale;
}

int LayoutScale::operator()(int designPixels) const {
    return int(std::lround(designPixels * factor_));
}

QRect LayoutScale::rect(int x, int y, int w, int h) const {
    return QRect((*this)(x), (*this)(y), (*this)(w), (*this)(h));
}

QFont LayoutScale::font(const QFont& base, int designPixelSize, bool bold, bool italic) const {
    QFont f(base);
    // Qt needs a pixel size above 0, so a size that rounds to 0 is held at 1.
    f.setPixelSize(qMax(1, (*this)(designPixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

int LayoutScale::screenWidth() {
    if (widthOverride() > 0)
        return widthOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the width is 0, which keeps the scale-up rule off.
    return screen ? screen->geometry().width() : 0;
}

int LayoutScale::screenPpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int ppi = screen ? int(std::lround(screen->logicalDotsPerInchX())) : 0;
    return ppi > 0 ? ppi : 96;
}

void LayoutScale::setScreenWidthOverride(int width) {
    widthOverride() = qMax(0, width);
}

QFont suiteFont() {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans")});
    return f;
}

} // namespace velmora
