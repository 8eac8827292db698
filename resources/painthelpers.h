// Small helpers every picture family here paints with: a clear canvas and colour mixing.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

namespace velmora::painting {

constexpr double Pi = 3.14159265358979323846;

// Premultiplied, because that is what QPainter blends fastest into.
inline QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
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
