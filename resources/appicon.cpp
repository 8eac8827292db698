// The application icon: a red casino chip with white edge inserts and a black spade on its
// cream centre, painted in code at every size the desktop asks for.
#include "appicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstring>
#include <span>

namespace velmora {

namespace {

constexpr double Pi = 3.14159265358979323846;

const QColor ChipRed(206, 22, 44);
const QColor ChipRedLight(236, 52, 66);
const QColor ChipRedDark(150, 10, 28);
const QColor ChipEdge(96, 4, 16);
const QColor Insert(250, 246, 236);
const QColor InsertShade(226, 216, 196);
const QColor Centre(255, 253, 248);
const QColor CentreShade(232, 222, 202);
const QColor Gold(200, 156, 44);
const QColor SpadeBlack(18, 18, 20);

// A spade filling the box from (-1, -1) to (1, 1): the point at the top, the stem's foot along
// the bottom edge.
QPainterPath spade() {
    QPainterPath path(QPointF(0, -1));
    path.cubicTo(0.18, -0.62, 1.0, -0.34, 1.0, 0.20);
    path.cubicTo(1.0, 0.56, 0.68, 0.74, 0.42, 0.70);
    path.cubicTo(0.24, 0.67, 0.12, 0.58, 0.07, 0.48);
    path.quadTo(0.12, 0.86, 0.48, 1.0);
    path.lineTo(-0.48, 1.0);
    path.quadTo(-0.12, 0.86, -0.07, 0.48);
    path.cubicTo(-0.12, 0.58, -0.24, 0.67, -0.42, 0.70);
    path.cubicTo(-0.68, 0.74, -1.0, 0.56, -1.0, 0.20);
    path.cubicTo(-1.0, -0.34, -0.18, -0.62, 0, -1);
    path.closeSubpath();
    return path;
}

// The spade in a box centred on `centre`, `height` tall and a little narrower than tall.
QPainterPath spadeAt(const QPointF& centre, double height) {
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(height * 0.44, height / 2);
    return place.map(spade());
}

// One edge insert: the part of the ring between radii `inner` and `outer` within `halfAngle`
// degrees either side of `angle` (0 = straight up, clockwise).
QPainterPath insertSegment(double inner, double outer, double angle, double halfAngle) {
    const QRectF outerBox(-outer, -outer, 2 * outer, 2 * outer);
    const QRectF innerBox(-inner, -inner, 2 * inner, 2 * inner);
    // Qt's arcs run counter-clockwise from three o'clock.
    const double start = 90 - angle - halfAngle;
    QPainterPath path;
    path.arcMoveTo(outerBox, start);
    path.arcTo(outerBox, start, 2 * halfAngle);
    path.arcTo(innerBox, start + 2 * halfAngle, -2 * halfAngle);
    path.closeSubpath();
    return path;
}

// The chip under a soft shadow, shaded, with eight edge inserts (each split by a red stripe
// where there are pixels enough) and one clean dark rim over them.
void paintChipBody(QPainter& p, int size, double radius, double rim) {
    QRadialGradient shadow(QPointF(0, 0.05), radius + 0.07);
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(radius / (radius + 0.07), QColor(0, 0, 0, 80));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0.05), radius + 0.07, radius + 0.07);

    p.translate(0, -0.03);
    QRadialGradient face(QPointF(-0.3, -0.35), 1.5);
    face.setColorAt(0, ChipRedLight);
    face.setColorAt(0.55, ChipRed);
    face.setColorAt(1, ChipRedDark);
    p.setBrush(face);
    p.drawEllipse(QPointF(0, 0), radius, radius);

    const double insertInner = radius * 0.70;
    QRadialGradient insertShade(QPointF(-0.3, -0.35), 1.5);
    insertShade.setColorAt(0, Insert);
    insertShade.setColorAt(1, InsertShade);
    for (int i = 0; i < 8; ++i) {
        const double angle = 22.5 + i * 45.0;
        p.setBrush(insertShade);
        p.drawPath(insertSegment(insertInner, radius, angle, 11));
        if (size >= 128) {
            p.setBrush(ChipRed);
            p.drawPath(insertSegment(insertInner, radius, angle, 1.6));
        }
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ChipEdge, rim));
    p.drawEllipse(QPointF(0, 0), radius - rim / 2, radius - rim / 2);
}

// The cream centre with its gold edge and the spade, inside an inlaid ring of short cream
// dashes; below 96 pixels the dashes would blur into a pink haze round the centre.
void paintChipCentre(QPainter& p, int size, double radius) {
    const bool large = size >= 96;
    if (large) {
        const double ring = radius * 0.645, ringWidth = 0.03;
        const double period = 2 * Pi * ring / ringWidth / 24; // in pen widths
        QPen dashes(QColor(250, 236, 214), ringWidth, Qt::CustomDashLine, Qt::FlatCap);
        dashes.setDashPattern({period * 0.55, period * 0.45});
        p.setPen(dashes);
        p.drawEllipse(QPointF(0, 0), ring, ring);
    }

    const double centreRadius = radius * 0.58;
    QRadialGradient centre(QPointF(-0.15, -0.2), centreRadius * 1.6);
    centre.setColorAt(0, Centre);
    centre.setColorAt(1, CentreShade);
    p.setBrush(centre);
    p.setPen(QPen(Gold, large ? 0.035 : 0.045));
    p.drawEllipse(QPointF(0, 0), centreRadius, centreRadius);

    QLinearGradient ink(QPointF(0, -0.4), QPointF(0, 0.4));
    ink.setColorAt(0, QColor(58, 58, 64));
    ink.setColorAt(1, SpadeBlack);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(spadeAt(QPointF(0, 0.02), centreRadius * (large ? 1.36 : 1.5)));
}

// From 48 pixels up: the chip with shading, eight inserts, a gold-edged centre, a sheen and a
// soft shadow; where there are pixels enough, stripes on the inserts and an inlaid ring.
void paintDetailed(QPainter& p, int size) {
    p.translate(size / 2.0, size / 2.0);
    p.scale(size / 2.0, size / 2.0);
    const double radius = 0.92; // leaves room for the shadow
    const double rim = 0.028;
    paintChipBody(p, size, radius, rim);
    paintChipCentre(p, size, radius);

    // A soft sheen across the upper left, as on a glossy chip under a lamp.
    QRadialGradient sheen(QPointF(-0.35, -0.45), 0.9);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(QPointF(0, 0), radius - rim, radius - rim);
}

// At 16 and 24 pixels a drawn curve smears into grey; these spades are set pixel by pixel
// instead: '#' ink, '+' half ink, '.' none. Both are an even number of pixels wide, as the chip
// is, so they sit centred on whole pixels.
constexpr const char* Spade16[] = {
    "..##..", //
    ".####.", //
    "######", //
    "######", //
    "######", //
    "#.##.#", //
    "..##..", //
    ".####.", //
};
constexpr const char* Spade24[] = {
    "....##....", //
    "...+##+...", //
    "..+####+..", //
    ".+######+.", //
    "+########+", //
    "##########", //
    "##########", //
    "##########", //
    "+##.##.##+", //
    "....##....", //
    "...####...", //
    "..######..", //
};

void setPixels(QPainter& p, std::span<const char* const> rows, int size) {
    const int height = int(rows.size());
    const int width = int(std::strlen(rows.front()));
    const int left = (size - width) / 2, top = (size - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char ink = rows[y][x];
            if (ink == '.')
                continue;
            QColor colour = SpadeBlack;
            colour.setAlphaF(ink == '#' ? 1.0f : 0.55f);
            p.fillRect(QRect(left + x, top + y, 1, 1), colour);
        }
}

// Below 48 pixels: flat colours, inserts on whole pixels (four on the axes, and four more from
// 32 pixels) and the spade as large as the centre allows, so that even at 16 pixels the chip
// and the spade can be told apart.
void paintSimple(QPainter& p, int size) {
    const double c = size / 2.0;
    const double depth = std::round(size / 8.0); // inserts, from the edge inwards
    const double width = size < 20 ? 2 : 4;
    const double centreRadius = c - depth - 1;

    p.setPen(Qt::NoPen);
    p.setBrush(ChipRed);
    p.drawEllipse(QPointF(c, c), c, c);
    p.setPen(QPen(ChipEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c, c), c - 0.5, c - 0.5);

    // Insert rectangles are cut by the chip's circle, so they keep straight sides on whole
    // pixels and follow the round edge at their ends.
    QPainterPath disc;
    disc.addEllipse(QPointF(c, c), c, c);
    p.setClipPath(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Insert);
    p.translate(c, c);
    for (int angle = 0; angle < 360; angle += size >= 32 ? 45 : 90) {
        p.save();
        p.rotate(angle);
        p.drawRect(QRectF(-width / 2, -c, width, depth));
        p.restore();
    }
    p.translate(-c, -c);
    p.setClipping(false);

    p.setBrush(Centre);
    p.drawEllipse(QPointF(c, c), centreRadius, centreRadius);
    if (size == 16) {
        setPixels(p, Spade16, size);
    } else if (size == 24) {
        setPixels(p, Spade24, size);
    } else {
        p.setBrush(SpadeBlack);
        p.drawPath(spadeAt(QPointF(c, c), centreRadius * 1.5));
    }
}

} // namespace

QImage paintAppIcon(int size) {
    if (size < 16)
        return QImage();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (size < 48)
        paintSimple(p, size);
    else
        paintDetailed(p, size);
    p.end();
    return image;
}

} // namespace velmora
