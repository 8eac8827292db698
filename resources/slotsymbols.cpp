// The slot machine's symbols: cherries, a smiling face, a star, an ant, a chick and a dollar sign.
#include "slotsymbols.h"

#include "painthelpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::painting {

namespace {

// Symbols are drawn on a 32 x 32 grid with one-unit outlines on half-unit lines, so they stay
// crisp at their own size and at any whole multiple of it.
QImage symbolCanvas(double ratio) {
    return canvas(32, 32, ratio);
}

// The focal point sits up and to the left by 0.35 and 0.4 of the radius, about 0.53 of it in all,
// so it stays inside the circle and the highlight looks lit from the upper left. For radius 7 the
// shift is 2.45 and 2.8 units.
QRadialGradient ball(const QPointF& centre, double radius, const QColor& shine, const QColor& body,
                     const QColor& edge) {
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    g.setColorAt(0, shine);
    g.setColorAt(0.55, body);
    g.setColorAt(1, edge);
    return g;
}

} // namespace

// Stalks and leaf go down before the fruit, so the cherries cover the stalk ends. The left stalk
// ends at y 18, one unit inside a cherry whose top is at 17.
QImage paintCherry(double ratio) {
    QImage image = symbolCanvas(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath stalks;
    stalks.moveTo(20.5, 4.5);
    stalks.quadTo(12, 8, 9.5, 18);
    stalks.moveTo(20.5, 4.5);
    stalks.quadTo(24, 12, 22.5, 19);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice, wide and dark, then narrow and green. What stays visible of
    // the first pass is a border of (3.2 - 1.5) / 2 = 0.85 units on each side.
    p.setPen(QPen(QColor(20, 60, 10), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalks);
    p.setPen(QPen(QColor(80, 170, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalks);

    // The second curve ends where the first began, at the point where the stalks meet, so the leaf
    // closes without closeSubpath.
    QPainterPath leaf(QPointF(20.5, 4.5));
    leaf.cubicTo(23, 0.5, 28.5, 0.5, 31, 4.5);
    leaf.cubicTo(27.5, 8.5, 23, 8, 20.5, 4.5);
    QLinearGradient leafShade(22, 1, 28, 8);
    leafShade.setColorAt(0, QColor(120, 210, 60));
    leafShade.setColorAt(1, QColor(30, 120, 20));
    p.setBrush(leafShade);
    p.setPen(QPen(QColor(20, 60, 10), 1));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(20, 80, 10), 0.8));
    p.drawLine(QPointF(21.5, 4.5), QPointF(29, 4.3));

    // The centres are about 13 units apart and each cherry reaches 7 with its outline, so the rims
    // overlap slightly and the left one, drawn last, lies on top.
    const std::array<QPointF, 2> centres = {QPointF(22.5, 24.5), QPointF(9.5, 23.5)};
    for (const QPointF& c : centres) {
        p.setBrush(ball(c, 7, QColor(255, 120, 110), QColor(215, 10, 10), QColor(120, 0, 0)));
        p.setPen(QPen(QColor(70, 0, 0), 1));
        p.drawEllipse(c, 6.5, 6.5);
        // The glint must have no outline; the next pass sets the dark pen again for its own
        // cherry.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(c + QPointF(-2.5, -2.5), 1.6, 1.2);
    }
    return image;
}

QImage paintFace(double ratio) {
    QImage image = symbolCanvas(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    p.setBrush(ball(c, 15, QColor(255, 250, 150), QColor(255, 215, 0), QColor(220, 140, 0)));
    p.setPen(QPen(QColor(90, 55, 0), 1.2));
    // Radius 14.4 plus half the 1.2 pen makes 15, which leaves one clear unit on every side of the
    // 32.
    p.drawEllipse(c, 14.4, 14.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(11.5, 12), 1.7, 2.7);
    p.drawEllipse(QPointF(20.5, 12), 1.7, 2.7);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(11, 11), 0.6, 0.8);
    p.drawEllipse(QPointF(20, 11), 0.6, 0.8);
    // The curve only goes halfway towards its control point: with ends at y 18 and control at 27,
    // the lowest point is 22.5. The brush is cleared below because drawPath would otherwise fill
    // the open curve.
    QPainterPath smile(QPointF(8.5, 18));
    smile.quadTo(16, 27, 23.5, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
    return image;
}

QImage paintStar(double ratio) {
    QImage image = symbolCanvas(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre is below the middle because the star reaches a full radius up but only 0.81 of it
    // down: from 16.8 it spans y 1.6 to about 29.1.
    const QPointF c(16, 16.8);
    std::array<QPointF, 10> tips;
    for (int i = 0; i < 10; ++i) {
        // y grows downwards, so -90 degrees points up. Even indices are outer tips, odd ones the
        // notches between: i = 0 gives (16, 1.6), i = 1 about (19.7, 11.7).
        const double a = (-90 + 36 * i) * Pi / 180;
        const double r = i % 2 ? 6.3 : 15.2;
        tips[i] = c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    QPolygonF outline;
    for (const QPointF& t : tips)
        outline << t;
    // A solid ground under the facets, so no light leaks through where they meet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawPolygon(outline);
    // Each arm has a lit and a shaded half, which gives the bevel.
    const QPointF lightDir(-0.6, -0.8);
    for (int i = 0; i < 10; ++i) {
        // The remainder joins the last point back to the first, closing the ring of ten facets.
        const QPointF a = tips[i], b = tips[(i + 1) % 10];
        const QPointF mid = (a + b) / 2 - c;
        // Cosine of the angle between the facet's direction and the light. It stays in [-1, 1]
        // because lightDir has length 1, so keep that length if the light is moved. The facet
        // right of the top tip gives about 0.68, a mix weight of 0.84; the one to its left gives
        // 0.95.
        const double facing =
            (mid.x() * lightDir.x() + mid.y() * lightDir.y()) / std::hypot(mid.x(), mid.y());
        const QColor colour = mix(QColor(160, 0, 0), QColor(255, 90, 70), (facing + 1) / 2);
        const QPointF tri[3] = {c, a, b};
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(tri, 3);
    }
    // The outline comes last, over the facets' edges, and without a brush, which would paint over
    // them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 0, 0), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(outline);
    return image;
}

QImage paintAnt(double ratio) {
    QImage image = symbolCanvas(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(5, 35, 38), leg(10, 50, 54);
    const QColor shine(90, 200, 195), body(0, 118, 118), edge(0, 62, 66);

    // Legs and antennae form one path drawn before the body, so the thorax hides the upper ends of
    // the legs.
    QPainterPath legs;
    legs.moveTo(13, 17);
    legs.lineTo(9.5, 21.5);
    legs.lineTo(6, 28.5);
    legs.moveTo(15, 17.5);
    legs.lineTo(15.5, 22.5);
    legs.lineTo(13.5, 29.5);
    legs.moveTo(17, 17);
    legs.lineTo(21.5, 21.5);
    legs.lineTo(25.5, 28.5);
    // Antennae, elbowed.
    legs.moveTo(6.5, 9);
    legs.lineTo(4.5, 4.5);
    legs.lineTo(1.5, 3);
    legs.moveTo(8.5, 8.5);
    legs.lineTo(10, 3.5);
    legs.lineTo(13.5, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leg, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(legs);

    struct Part {
        QPointF centre;
        double rx, ry;
    };
    // The order is also the stacking order, from tail to head: each part overlaps the one before
    // it and is drawn over its edge.
    const std::array<Part, 4> parts = {{
        {{25, 15.5}, 6.3, 5.3},   // abdomen
        {{19.6, 16.3}, 1.8, 1.6}, // waist
        {{14.5, 15.3}, 4.2, 2.8}, // thorax
        {{7, 12.5}, 4.2, 3.7},    // head
    }};
    for (const Part& part : parts) {
        // The gradient is a circle sized by the longer half-axis, so it covers the whole ellipse.
        // The abdomen gets 6.3 * 1.1 = 6.93.
        p.setBrush(ball(part.centre, std::max(part.rx, part.ry) * 1.1, shine, body, edge));
        p.setPen(QPen(outline, 1));
        p.drawEllipse(part.centre, part.rx, part.ry);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(5.2, 12), 1.1, 1.1);
    p.setPen(QPen(outline, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.3, 14.5), QPointF(1.8, 16));
    return image;
}

namespace {

const QColor ChickOutline(110, 70, 0);
const QColor ChickOrange(255, 140, 0);
const QColor ChickOrangeEdge(140, 60, 0);

// Both feet share one path, so the dark pass is finished for both before any orange is laid. Drawn
// one after the other, the second foot's dark border would cut into the first, as their toes
// nearly meet.
void drawChickFeet(QPainter& p) {
    QPainterPath feet;
    feet.moveTo(15, 26);
    feet.lineTo(15, 30);
    feet.moveTo(12.5, 30.5);
    feet.lineTo(17.5, 30.5);
    feet.moveTo(21, 26);
    feet.lineTo(21, 30);
    feet.moveTo(18.5, 30.5);
    feet.lineTo(23.5, 30.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ChickOrangeEdge, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feet);
    p.setPen(QPen(ChickOrange, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feet);
}

// Tail tip, body, head, and the wing over the body.
void drawChickBody(QPainter& p) {
    // The tail's base lies under the body, which is drawn next and hides the seam. Its outline pen
    // stays in use for the body and head.
    QPainterPath tail(QPointF(26, 15));
    tail.lineTo(30.5, 12.5);
    tail.lineTo(28.5, 19);
    tail.closeSubpath();
    p.setBrush(QColor(255, 205, 0));
    p.setPen(QPen(ChickOutline, 1));
    p.drawPath(tail);
    p.setBrush(ball(QPointF(18, 19.5), 11, QColor(255, 250, 170), QColor(255, 215, 0),
                    QColor(225, 160, 0)));
    p.drawEllipse(QPointF(18.5, 19.5), 10, 7.8);
    p.setBrush(
        ball(QPointF(12, 11), 8, QColor(255, 252, 180), QColor(255, 220, 0), QColor(230, 165, 0)));
    p.drawEllipse(QPointF(12, 11), 6.8, 6.5);

    QPainterPath wing(QPointF(16.5, 18));
    wing.cubicTo(19, 15.5, 24, 16, 25, 19);
    wing.cubicTo(23, 23.5, 18, 23.5, 16.5, 18);
    p.setBrush(QColor(245, 185, 0));
    p.setPen(QPen(ChickOutline, 0.9));
    p.drawPath(wing);
}

// The tuft on the crown, the beak, an eye with its glint and a blushing cheek.
void drawChickFace(QPainter& p) {
    // Both hairs start at about y 5, just inside the head, whose top is at 4.5, so they do not
    // float above it.
    QPainterPath tuft(QPointF(11, 5));
    tuft.quadTo(10, 1.5, 12.5, 1.5);
    tuft.moveTo(12.5, 4.8);
    tuft.quadTo(14, 2, 16, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ChickOutline, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tuft);

    // The beak's base at x 5.8 laps over the head's left edge at 5.2, so it needs the head to be
    // painted already.
    QPainterPath beak(QPointF(5.8, 10));
    beak.lineTo(1, 12.5);
    beak.lineTo(5.8, 14);
    beak.closeSubpath();
    p.setBrush(ChickOrange);
    p.setPen(QPen(ChickOrangeEdge, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(beak);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, 9.5), 1.5, 1.7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9.5, 9), 0.55, 0.55);
    // Partly transparent, so the head's shading shows through the blush.
    p.setBrush(QColor(255, 120, 60, 110));
    p.drawEllipse(QPointF(12.5, 13.5), 1.6, 1.0);
}

} // namespace

// The helpers paint over one another, so their order matters: the body covers the tops of the
// legs, and the face needs the head beneath it. Each sets its own pen and brush, but they rely on
// the antialiasing set here.
QImage paintChick(double ratio) {
    QImage image = symbolCanvas(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawChickFeet(p);
    drawChickBody(p);
    drawChickFace(p);
    return image;
}

QImage paintDollar(double ratio) {
    QImage image = symbolCanvas(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // This is only the centre line of the S. At nearly every join the control points on both sides
    // lie in line with the shared point, which keeps the bends smooth; move them together.
    QPainterPath s(QPointF(22.5, 10));
    s.cubicTo(21, 7.4, 18.6, 6.6, 16, 6.6);
    s.cubicTo(12, 6.6, 9.6, 8.6, 9.6, 11.3);
    s.cubicTo(9.6, 14.6, 13, 15.1, 16, 16);
    s.cubicTo(19.6, 17, 22.4, 18, 22.4, 21);
    s.cubicTo(22.4, 24, 19.6, 25.4, 16, 25.4);
    s.cubicTo(13, 25.4, 10.5, 24.4, 9.3, 22);
    QPainterPathStroker stroker;
    stroker.setWidth(4.6);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath bar;
    // The stroked S spans y 4.3 to 27.7, so the bar, from 2.5 to 29.5, sticks out 1.8 units at
    // each end.
    bar.addRect(QRectF(14.5, 2.5, 3, 27));
    // The line is turned into a filled shape and merged with the bar, so one gradient and one
    // outline cover the whole sign, with no edges where the two cross.
    const QPainterPath sign = stroker.createStroke(s).united(bar).simplified();
    QLinearGradient shade(8, 3, 24, 29);
    shade.setColorAt(0, QColor(110, 170, 255));
    shade.setColorAt(0.5, QColor(20, 80, 225));
    shade.setColorAt(1, QColor(0, 35, 150));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0, 15, 70), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawPath(sign);
    return image;
}

} // namespace velmora::painting
