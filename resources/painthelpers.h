// Small helpers every picture family here paints with: a clear canvas and colour mixing.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace velmora::painting {

constexpr double Pi = 3.14159265358979323846;

// Premultiplied, because that is what QPainter blends fastest into. Sized in the picture's own
// units; at a ratio above 1 it holds that many pixels per unit, and a painter opened on it draws
// in units all the same, so one painting serves every density.
inline QImage canvas(int width, int height, double ratio = 1) {
    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

inline QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace velmora::painting
