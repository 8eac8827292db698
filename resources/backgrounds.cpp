// The window backgrounds: a palm beach, a rocky sea coast and a seascape, each 640 x 480, and a
// cream linen tile.
#include "backgrounds.h"

#include "painthelpers.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora::painting {

namespace {

// Paints three landscapes back to front in 640 by 480 units and builds one repeating tile straight
// in pixels. A landscape painter makes its canvas, seeds one random generator and hands both down
// through the scene's helpers, so an added or removed random draw shifts whatever is drawn later
// from the same generator. Helpers that rework pixels need the painter closed: sand is laid before
// the scene's painter opens, while the open sea and the finishing step close it themselves. The
// finishing step must come last, as it leaves the painter ended.
constexpr int Width = 640, Height = 480;

// The sky, from the zenith down to the horizon.
void fillSky(QPainter& p, double horizon, const QGradientStops& stops) {
    // The gradient spans zenith to horizon, so stop 0 is the top edge and stop 1 the horizon,
    // wherever a scene puts it.
    QLinearGradient sky(0, 0, 0, horizon);
    for (const auto& [at, colour] : stops)
        sky.setColorAt(at, colour);
    // One row more than the horizon is filled, so no bare line can show between sky and water.
    // With the horizon at 238, rows 0 to 238 are covered, and the sea painted later starts at 238
    // and hides the surplus.
    p.fillRect(0, 0, Width, int(horizon) + 1, sky);
}

// Open water from the horizon down, its swell worked into the pixels (the painter lets go of
// them meanwhile), under a thin bright line along the horizon.
void layOpenSea(QImage& image, QPainter& p, double horizon, const QGradientStops& stops,
                std::initializer_list<Octave> swell, const QColor& horizonLine, Rng& rng) {
    QLinearGradient sea(0, horizon, 0, Height);
    for (const auto& [at, colour] : stops)
        sea.setColorAt(at, colour);
    p.fillRect(QRectF(0, horizon, Width, Height - horizon), sea);
    p.end();
    // Working starts one row under the horizon, so the swell never touches the sky. For a horizon
    // of 196 that is rows 197 to 479.
    texture(image, QRect(0, int(horizon) + 1, Width, Height - int(horizon) - 1), swell, 0.0, rng);
    p.begin(&image);
    // Ending a painter drops its state, so the hints are set again here. A pen, brush, clip or
    // transform set by the caller before this call is lost too, while the caller's painter object
    // stays usable afterwards.
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(QPen(horizonLine, 1));
    p.drawLine(QPointF(0, horizon), QPointF(Width, horizon));
}

// Darkened corners and a fine grain over the whole picture; stored opaque, which is quicker to
// stretch.
QImage finishLandscape(QImage& image, QPainter& p, int darkCorners, Rng& rng) {
    // The vignette is painted while the painter is still open; the grain changes the pixels
    // directly and has to wait until it has ended. Grain laid last also covers the darkened
    // corners.
    vignette(p, QSize(Width, Height), darkCorners);
    p.end();
    texture(image, QRect(0, 0, Width, Height), {}, 0.025, rng);
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------- palm beach

QPointF quadPoint(const QPointF& p0, const QPointF& p1, const QPointF& p2, double t) {
    // A quadratic Bezier: t = 0 gives p0, t = 1 gives p2, and t = 0.5 gives a quarter of each end
    // plus half of p1. It is the curve that QPainterPath::quadTo draws, so points taken here lie
    // exactly on such a path.
    const double u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// Unit direction of the same curve at t, from its derivative.
QPointF quadTangent(const QPointF& p0, const QPointF& p1, const QPointF& p2, double t) {
    const QPointF d = 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
    const double len = std::hypot(d.x(), d.y());
    // The derivative vanishes when the points coincide; straight up is returned then, instead of
    // dividing by zero.
    return len > 0 ? d / len : QPointF(0, -1);
}

// A palm's trunk is a quadratic curve from `base` to `top`, where the fronds start; `bend` is its
// control point, which pulls the trunk over without lying on it. `baseWidth` also sets the size of
// the shadow and of the small balls under the crown.
struct Palm {
    QPointF base, bend, top;
    double baseWidth;
    double frondLength;
    int fronds;
    // Each palm seeds its own generator, so reshaping one palm leaves the others and the rest of
    // the scene unchanged.
    unsigned seed;
};

// Builds the trunk from 22 short pieces, bottom to top. A piece has its own gradient laid square
// across it, so the shading follows the bend, which one gradient for the whole trunk could not do.
void drawPalmTrunk(QPainter& p, const Palm& palm) {
    const int segments = 22;
    const int sub = 3;
    const QColor dark(70, 50, 32), mid(142, 112, 78), light(205, 178, 135);
    for (int s = 0; s < segments; ++s) {
        QPolygonF left, right;
        for (int k = 0; k <= sub; ++k) {
            // Runs over the whole trunk without a gap: the last sample of one piece has the same t
            // as the first of the next, and the very last is (21 + 1) / 22 = 1.
            const double t = (s + double(k) / sub) / segments;
            const QPointF c = quadPoint(palm.base, palm.bend, palm.top, t);
            const QPointF tan = quadTangent(palm.base, palm.bend, palm.top, t);
            const QPointF normal(-tan.y(), tan.x());
            // Each ring flares a little at its upper end, which gives the trunk its notches.
            const double flare = 1 + 0.12 * double(k) / sub;
            // Half the width at t, tapering to 52 percent at the top. With a base width of 30 it
            // is 30 / 2 * 1.25 = 18.75 at the foot and 30 * 0.52 * 1.12 / 2 = 8.7 at the crown.
            // The factor 1.25 thickens the first piece and the first sample of the second, which
            // makes the root swelling.
            const double w = palm.baseWidth * (1 - 0.48 * t) * flare / 2 * (t < 0.06 ? 1.25 : 1);
            left << c - normal * w;
            right << c + normal * w;
        }
        // Up the left side, then back down the right, so the outline goes round the piece without
        // crossing itself.
        QPolygonF quad = left;
        for (int k = right.size() - 1; k >= 0; --k)
            quad << right[k];
        const QPointF midL = (left.first() + left.last()) / 2;
        const QPointF midR = (right.first() + right.last()) / 2;
        // The lightest stop lies at 0.7, right of the middle, because the sun stands on the right;
        // both edges are dark, which makes the trunk look round.
        QLinearGradient g(midL, midR);
        g.setColorAt(0, dark);
        g.setColorAt(0.3, mid);
        g.setColorAt(0.7, light);
        g.setColorAt(0.92, mid);
        g.setColorAt(1, scaled(dark, 1.2));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(quad);
        // The ring scar at the top of the segment, curved as it wraps round the trunk.
        const QPointF a = left.last();
        const QPointF b = right.last();
        const QPointF tan = quadTangent(palm.base, palm.bend, palm.top, double(s + 1) / segments);
        QPainterPath ring(a);
        // Minus the tangent points down the trunk, so the ring sags in the middle. A quadratic
        // curve moves half as far as its control point, so 2.5 gives a sag of 1.25.
        ring.quadTo((a + b) / 2 - tan * 2.5, b);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(50, 35, 22, 170), 1.3));
        p.drawPath(ring);
        p.setPen(QPen(QColor(230, 210, 170, 70), 0.8));
        // A faint light line just below the dark one turns the scar into a raised edge.
        p.drawPath(ring.translated(-tan * 1.3));
    }
}

// One frond: a rib that rises and then falls, with leaflets on both sides. `angle` is in screen
// terms, where y grows downwards, so a negative sine points up; `droop` is how far the tip sinks,
// as a share of `length`.
void drawFrond(QPainter& p, const QPointF& crown, double angle, double length, double droop,
               const QColor& tone, Rng& rng) {
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF p1 = crown + dir * length * 0.5 + QPointF(0, -length * 0.22);
    // For angle 0, length 100 and droop 0.4, the control point is 50 across and 22 up, and the tip
    // 100 across and 40 down.
    const QPointF p2 = crown + dir * length + QPointF(0, length * droop);
    const QPointF gravity(0, 1);
    // Leaflets, in pairs along the rib, longest at the middle.
    for (double t = 0.06; t < 0.99; t += 0.028) {
        const QPointF c = quadPoint(crown, p1, p2, t);
        const QPointF tan = quadTangent(crown, p1, p2, t);
        // The sine's argument runs from about 0.2 to 0.99 of Pi, so it stays positive, as pow
        // needs with a fractional exponent. The offset 0.15 keeps the leaflets near the crown from
        // shrinking to nothing: the factor is about 0.69 at t = 0.06, 1 near t = 0.41 and 0.11 at
        // the tip.
        const double leaf =
            length * 0.3 * std::pow(std::sin(Pi * (0.15 + 0.85 * t)), 0.7) * rng.uniform(0.8, 1.1);
        for (int side = -1; side <= 1; side += 2) {
            // The side's sign flips the normal, so one formula serves both leaflets of a pair.
            const QPointF normal(-tan.y() * side, tan.x() * side);
            QPointF d = tan * 0.6 + normal * 0.85 + gravity * 0.4;
            // The rib and side parts together are about 1.04 long and gravity adds at most 0.4
            // against them, so this length cannot be zero.
            d /= std::hypot(d.x(), d.y());
            const QPointF end = c + d * leaf;
            // The blade's middle is lifted a little above the straight line from root to tip, so
            // the leaflet seems to hang under its own weight. Its four corners are root, widest
            // points and tip, 12 percent as wide as long.
            const QPointF ctrl = c + d * leaf * 0.5 - gravity * leaf * 0.18;
            const QPointF wide(-d.y() * leaf * 0.06, d.x() * leaf * 0.06);
            const QPointF blade[4] = {c, ctrl + wide, end, ctrl - wide};
            const double shade = rng.uniform(0.75, 1.15) * (side > 0 ? 1.0 : 0.85);
            p.setPen(Qt::NoPen);
            p.setBrush(scaled(tone, shade));
            p.drawPolygon(blade, 4);
        }
    }
    // The rib goes on last and covers the leaflets' roots. It uses the same three points they were
    // placed by.
    QPainterPath rib(crown);
    rib.quadTo(p1, p2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scaled(tone, 1.35), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rib);
}

// Paints trunk, rear fronds, dry fronds, the balls and then front fronds, and this order alone
// gives the crown its depth. Painter state is saved and restored, so the caller's pen, brush and
// hints survive.
void drawPalm(QPainter& p, const Palm& palm) {
    Rng rng(palm.seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawPalmTrunk(p, palm);
    const QPointF crown = palm.top;
    // Back fronds darker, front fronds lit, so the crown has depth.
    std::vector<double> angles;
    // Fronds are spread evenly round the full circle and moved by at most a quarter of their
    // spacing, so neighbours stay at least half a spacing apart. With 12 fronds the spacing is 30
    // degrees and the shift up to 7.5.
    for (int i = 0; i < palm.fronds; ++i)
        angles.push_back(-Pi + 2 * Pi * (i + rng.uniform(-0.25, 0.25)) / palm.fronds);
    const QColor back(38, 78, 30), front(78, 128, 40);
    // Fronds pointing clearly upwards count as the rear ones. The later loop tests the exact
    // opposite, so every frond is painted once; change both limits together.
    for (double a : angles)
        if (std::sin(a) < -0.2)
            drawFrond(p, crown, a, palm.frondLength * rng.uniform(0.75, 0.95), 0.15, back, rng);
    // Hanging dry fronds under the crown.
    for (int i = 0; i < 3; ++i) {
        // Pi / 2 is straight down on the screen, so these hang within about 50 degrees of the
        // trunk.
        const double a = Pi / 2 + rng.uniform(-0.9, 0.9);
        drawFrond(p, crown, a, palm.frondLength * 0.45, 0.5, QColor(120, 98, 52), rng);
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF c = crown + QPointF(rng.uniform(-6, 6), rng.uniform(3, 9));
        // The gradient's centre is moved up and left of the ball, which puts a highlight there.
        QRadialGradient g(c - QPointF(2, 2), 6);
        g.setColorAt(0, QColor(150, 130, 60));
        g.setColorAt(1, QColor(60, 50, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, palm.baseWidth * 0.2, palm.baseWidth * 0.2);
    }
    // Fronds hanging steeply are cut to 70 percent so that they don't hide the trunk. Sideways
    // ones droop most, 0.44 of their length, against 0.22 for one pointing straight down.
    for (double a : angles)
        if (std::sin(a) >= -0.2)
            drawFrond(p, crown, a,
                      palm.frondLength * rng.uniform(0.9, 1.1) * (std::sin(a) > 0.6 ? 0.7 : 1),
                      0.22 + 0.22 * std::abs(std::cos(a)), front, rng);
    p.restore();
}

// The shore line, sloping down towards the left.
double palmBeachShoreY(double x) {
    // A slope of 38 units across the picture plus two waves that add at most 9.5 either way. Over
    // the sampled range the result stays between 304 and 363, which the sand, starting at 290, and
    // the detail painted on it rely on.
    return 352 - 0.06 * x + 7 * std::sin(x / 85.0) + 2.5 * std::sin(x / 23.0);
}

// The shore as points from left to right, 6 units apart, from x = -12 to 648. The overhang keeps
// the round ends of the widest wash stroke, which reach 8 units further, out of the picture.
QPolygonF palmBeachShore() {
    QPolygonF shore;
    for (int x = -12; x <= Width + 12; x += 6)
        shore << QPointF(x, palmBeachShoreY(x));
    return shore;
}

// Sand first, over the whole lower part, so its texture can be worked in place; the sea is
// laid over it down to the shore line.
void laySand(QImage& image, Rng& rng) {
    // The area starts well above the highest point of the shore. The strip between the horizon and
    // 290 is left to the sea, which covers it later.
    const QRect sandArea(0, 290, Width, Height - 290);
    {
        // This painter lives only inside the braces: it must be gone before the texture works on
        // the image's pixels, and before the caller opens its own.
        QPainter p(&image);
        QLinearGradient sandShade(0, 300, 0, Height);
        sandShade.setColorAt(0, QColor(222, 200, 150));
        sandShade.setColorAt(0.3, QColor(238, 220, 172));
        sandShade.setColorAt(1, QColor(226, 196, 140));
        p.fillRect(sandArea, sandShade);
    }
    texture(image, sandArea, {{120, 0.05}, {30, 0.04}, {6, 0.03}}, 0.07, rng);
}

// Wind ripples, specks and little shells.
void drawSandDetail(QPainter& p, Rng& rng) {
    for (int i = 0; i < 30; ++i) {
        // Starting at 375 keeps the ripples on dry sand, since the shore never comes lower than
        // about 362.
        const double y = rng.uniform(375, Height);
        const double x = rng.uniform(-40, Width);
        const double len = rng.uniform(30, 90);
        QPainterPath r(QPointF(x, y));
        r.cubicTo(x + len * 0.3, y - 5, x + len * 0.7, y + 3, x + len, y - 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(160, 120, 70, 16), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(r);
        p.setPen(QPen(QColor(255, 250, 230, 26), 1.5, Qt::SolidLine, Qt::RoundCap));
        // A paler stroke 2 units above the dark one makes the ripple look like a low ridge. Both
        // are nearly transparent, so they show mainly where several overlap.
        p.drawPath(r.translated(0, -2));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        // Some specks land above the shore line. That does no harm, because the sea is painted
        // afterwards and covers them.
        const QPointF c(rng.uniform(0, Width), rng.uniform(330, Height));
        // Two specks in three are dark, the rest bright.
        const bool darkSpeck = rng.below(3) != 0;
        p.setBrush(darkSpeck ? QColor(110, 80, 50, rng.below(90) + 40)
                             : QColor(255, 255, 245, rng.below(120) + 60));
        const double r = rng.uniform(0.4, 1.1);
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < 14; ++i) {
        const QPointF c(rng.uniform(0, Width), rng.uniform(385, Height));
        p.setBrush(QColor(250, 236, 225));
        p.setPen(QPen(QColor(150, 120, 100, 150), 0.6));
        p.drawEllipse(c, rng.uniform(1.5, 3), rng.uniform(1, 2));
    }
}

// A bright sky with the sun high on the right, clouds, and a low island far out, blue with haze.
void drawPalmBeachSky(QPainter& p, double horizon, const QPointF& sun, Rng& rng) {
    fillSky(p, horizon,
            {{0, QColor(28, 98, 190)},
             {0.45, QColor(70, 150, 220)},
             {0.85, QColor(165, 210, 238)},
             {1, QColor(212, 234, 244)}});
    // Three glows from wide and faint to small and solid build up the sun. They come before the
    // clouds, so a cloud can pass in front.
    puff(p, sun, 260, 220, QColor(255, 250, 220, 120), 0.15);
    puff(p, sun, 70, 70, QColor(255, 255, 240, 220), 0.3);
    puff(p, sun, 24, 24, QColor(255, 255, 250, 255), 0.8);

    drawWisp(p, QPointF(30, 40), 240, rng);
    drawWisp(p, QPointF(300, 24), 170, rng);
    drawCloud(p, QPointF(150, 150), 190, 70, rng);
    drawCloud(p, QPointF(380, 120), 120, 46, rng);
    drawCloud(p, QPointF(600, 190), 150, 48, rng);
    drawCloud(p, QPointF(300, 222), 260, 30, rng, 1.4);

    // The island's foot is half a unit below the horizon; the sea, painted later from the horizon
    // down, trims it to a clean waterline.
    QPainterPath island(QPointF(330, horizon + 0.5));
    island.cubicTo(350, horizon - 9, 375, horizon - 14, 395, horizon - 11);
    island.cubicTo(410, horizon - 9, 430, horizon - 5, 455, horizon + 0.5);
    island.closeSubpath();
    p.fillPath(island, QColor(84, 120, 130, 200));
}

// The sea down to the shore, paler and greener over the shallows, with ripples and the sun's
// glitter.
void drawPalmBeachSea(QPainter& p, const QPolygonF& shore, double horizon, const QPointF& sun,
                      Rng& rng) {
    // The outline follows the horizon to the right and returns along the shore. The shore's points
    // run left to right, so they are taken backwards; taken forwards, the shape would cross
    // itself.
    QPainterPath seaShape(QPointF(-12, horizon));
    seaShape.lineTo(Width + 12, horizon);
    for (int i = shore.size() - 1; i >= 0; --i)
        seaShape.lineTo(shore[i]);
    seaShape.closeSubpath();
    // The gradient ends at 350, about where the water does, not at the picture's bottom, so the
    // pale shallow colours are actually reached. Below 350 the last colour carries on.
    QLinearGradient sea(0, horizon, 0, 350);
    sea.setColorAt(0, QColor(25, 85, 150));
    sea.setColorAt(0.35, QColor(20, 120, 170));
    sea.setColorAt(0.7, QColor(25, 170, 180));
    sea.setColorAt(1, QColor(110, 215, 200));
    p.fillPath(seaShape, sea);
    // A band 30 units high that follows the shore's curve: along its upper edge from left to
    // right, then back along the shore itself.
    QPainterPath shallow(QPointF(-12, palmBeachShoreY(-12) - 30));
    for (const QPointF& pt : shore)
        shallow.lineTo(pt.x(), pt.y() - 30);
    for (int i = shore.size() - 1; i >= 0; --i)
        shallow.lineTo(shore[i]);
    shallow.closeSubpath();
    QLinearGradient g(0, 290, 0, 350);
    g.setColorAt(0, QColor(120, 220, 205, 0));
    g.setColorAt(1, QColor(160, 230, 205, 170));
    p.fillPath(shallow, g);
    p.setPen(QPen(QColor(230, 245, 250, 120), 1));
    p.drawLine(QPointF(0, horizon), QPointF(Width, horizon));
    p.save();
    // Ripples go down to 345, but on the right the shore is already near 321; without the clip,
    // ripples and glitter would run over the sand there.
    p.setClipPath(seaShape);
    drawRipples(p, horizon, 345, Width, 900, QColor(215, 245, 250, 150), QColor(10, 60, 110, 110),
                rng);
    for (int i = 0; i < 220; ++i) {
        // The power crowds the glints towards the horizon. At s = 0 one lies at y = 239 with a
        // sideways spread of 30; at s = 1 it lies at 329 with a spread of 170, so the path widens
        // towards the viewer.
        const double s = std::pow(rng.uniform(0, 1), 1.3);
        const double y = horizon + 1 + s * 90;
        const double x = sun.x() + rng.bell() * (30 + 140 * s);
        p.setPen(QPen(QColor(255, 255, 240, rng.below(120) + 100), 0.8 + s));
        p.drawLine(QPointF(x, y), QPointF(x + 1 + s * 5 * rng.uniform(0.5, 1.5), y));
    }
    p.restore();
}

// Wet sand just below the water's edge, then the wash and its foam.
void drawWash(QPainter& p, const QPolygonF& shore, Rng& rng) {
    // Works from the sand up to the foam. Both wet strokes are shifted down by half their width, 8
    // of 16 and 3.5 of 7, so each starts right at the shore; where they overlap, next to the
    // water, the sand is darkest.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 120, 80, 60), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(shore.translated(0, 8));
    p.setPen(QPen(QColor(140, 110, 70, 70), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(shore.translated(0, 3.5));
    p.setPen(QPen(QColor(200, 240, 230, 110), 4));
    p.drawPolyline(shore.translated(0, -1));
    for (int i = 0; i + 1 < shore.size(); ++i) {
        // Foam is drawn piece by piece so that its strength can vary, between 110 and 220; the
        // slow sine makes it swell and fade along the shore instead of flickering at random.
        const int alpha = 110 + int(110 * std::abs(std::sin(i * 0.37 + rng.uniform(0, 0.6))));
        p.setPen(
            QPen(QColor(255, 255, 255, alpha), rng.uniform(1.5, 2.6), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shore[i] + QPointF(0, -2), shore[i + 1] + QPointF(0, -2));
    }
    for (int i = 0; i + 1 < shore.size(); ++i) {
        // About one piece in four is left out, which breaks this second line of foam. It runs 11
        // to 17 units out from the shore.
        if (rng.below(4) == 0)
            continue;
        const double off = -14 + 3 * std::sin(i * 0.5);
        p.setPen(QPen(QColor(255, 255, 255, rng.below(80) + 60), rng.uniform(0.8, 1.6)));
        p.drawLine(shore[i] + QPointF(0, off), shore[i + 1] + QPointF(0, off));
    }
}

// A small palm further back on the right and two big ones on the left, one leaning in over the
// beach; their shadows fall towards the viewer and to the left, away from the sun.
void drawPalmGrove(QPainter& p) {
    // Painted in this order, so the far palm comes first and the near ones may cover it.
    const std::array<Palm, 3> palms = {{
        {{572, 372}, {560, 290}, {522, 212}, 14, 84, 11, 7},
        {{92, 478}, {110, 300}, {252, 148}, 30, 150, 13, 11},
        {{30, 486}, {40, 330}, {8, 196}, 26, 130, 12, 13},
    }};
    for (const Palm& palm : palms) {
        // Shadows grow with the trunk, taking a width of 30 as 1. The small palm, 14 wide, gets
        // 0.47, so its shadow reaches about 75 left and 23 down instead of 160 and 50.
        const double scale = palm.baseWidth / 30.0;
        const QPointF tip = palm.base + QPointF(-160, 50) * scale;
        for (int i = 0; i <= 12; ++i) {
            // Thirteen faint, overlapping blots make the trunk's shadow; a larger one at its end
            // stands for the crown.
            const QPointF c = palm.base + (tip - palm.base) * (i / 12.0) + QPointF(0, 2);
            puff(p, c, palm.baseWidth * 0.9, palm.baseWidth * 0.35, QColor(90, 60, 30, 26), 0.5);
        }
        puff(p, tip + QPointF(-30, 10) * scale, 90 * scale, 24 * scale, QColor(90, 60, 30, 70),
             0.4);
    }
    // A second loop, so that all shadows lie on the ground before any palm is painted and none
    // darkens a trunk.
    for (const Palm& palm : palms)
        drawPalm(p, palm);
}

} // namespace

// The sand has to come before the painter is opened, and its details before the sea, which trims
// them at the shore. Sea and wash are given the same shore points, so the foam lies exactly on the
// water's edge.
QImage paintPalmBeach(double ratio) {
    const double horizon = 238;
    const QPointF sun(520, 70);
    QImage image = canvas(Width, Height, ratio);
    Rng rng(0x9a1b);
    const QPolygonF shore = palmBeachShore();
    laySand(image, rng);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawSandDetail(p, rng);
    drawPalmBeachSky(p, horizon, sun, rng);
    drawPalmBeachSea(p, shore, horizon, sun, rng);
    drawWash(p, shore, rng);
    drawPalmGrove(p);
    return finishLandscape(image, p, 70, rng);
}

// ---------------------------------------------------------------- rocky sea coast

namespace {

// A pale sky with clouds, and a far headland on the right, faded by haze.
void drawSeaCoastSky(QPainter& p, double horizon, Rng& rng) {
    fillSky(p, horizon,
            {{0, QColor(52, 96, 160)}, {0.6, QColor(120, 165, 210)}, {1, QColor(205, 222, 232)}});
    drawWisp(p, QPointF(330, 30), 260, rng);
    drawCloud(p, QPointF(470, 110), 210, 62, rng);
    drawCloud(p, QPointF(300, 170), 160, 40, rng);
    drawCloud(p, QPointF(600, 182), 120, 34, rng);

    QPainterPath land(QPointF(470, horizon + 1));
    land.cubicTo(500, horizon - 12, 540, horizon - 26, 580, horizon - 22);
    land.cubicTo(605, horizon - 20, 625, horizon - 16, Width + 2, horizon - 17);
    land.lineTo(Width + 2, horizon + 1);
    land.closeSubpath();
    // The land is filled twice with one outline: first solid, then with haze that thickens towards
    // the water, from 40 to 150 in alpha.
    p.fillPath(land, QColor(118, 140, 160));
    QLinearGradient haze(0, horizon - 26, 0, horizon);
    haze.setColorAt(0, QColor(200, 215, 225, 40));
    haze.setColorAt(1, QColor(200, 215, 225, 150));
    p.fillPath(land, haze);
}

// A dark green-blue sea with ripples and long swells rolling in as soft darker bands.
void drawSeaCoastSea(QImage& image, QPainter& p, double horizon, Rng& rng) {
    layOpenSea(image, p, horizon,
               {{0, QColor(40, 92, 140)},
                {0.3, QColor(28, 80, 122)},
                {0.7, QColor(26, 96, 112)},
                {1, QColor(40, 120, 120)}},
               {{50, 0.06}, {12, 0.03}}, QColor(220, 235, 240, 110), rng);
    drawRipples(p, horizon, Height, Width, 1100, QColor(200, 225, 235, 120), QColor(8, 40, 60, 120),
                rng);
    for (int i = 0; i < 7; ++i) {
        // The gaps widen towards the viewer: the first swell is at y = 226, the second at 238.5
        // and the seventh at 436, while the pen grows from 4 to 13.
        const double y = horizon + 30 + i * i * 4.5 + i * 8;
        QPainterPath swell(QPointF(-10, y));
        for (int x = 0; x <= Width + 40; x += 40)
            swell.quadTo(QPointF(x - 20, y + rng.uniform(-3, 3)),
                         QPointF(x, y + rng.uniform(-2, 2)));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(10, 45, 65, 22), 4 + i * 1.5));
        p.drawPath(swell);
    }
}

// A lone sea stack offshore, with surf at its foot.
void drawSeaStack(QPainter& p, Rng& rng) {
    const QPolygonF stack = ragged(
        QPolygonF(
            {{430, 322}, {440, 292}, {455, 270}, {468, 266}, {482, 280}, {494, 300}, {506, 324}}),
        0.12, rng);
    drawRock(p, stack, {QColor(118, 108, 98), 10, 12, 3, 0.1, 4}, rng);
    // The foam comes after the rock and hides the hard edge where the stack meets the water.
    drawFoam(p, QPolygonF({{424, 322}, {460, 326}, {510, 324}}), 5, rng);
}

// The cliff on the left: a grassy top, then a stepped face falling to the sea. Its hidden
// sides reach well past the picture's edges, so their raggedness never shows.
QPolygonF cliffOutline(Rng& rng) {
    // The points start at the top left, follow the top and the face down to the sea, and return
    // along the bottom. The turf picks out the top edge by position, so moving the top means
    // checking its limits too.
    return ragged(QPolygonF({{-40, 62},
                             {40, 56},
                             {90, 64},
                             {140, 72},
                             {178, 80},
                             {196, 96},
                             {204, 124},
                             {222, 140},
                             {232, 176},
                             {252, 196},
                             {262, 236},
                             {286, 262},
                             {298, 300},
                             {326, 322},
                             {338, 356},
                             {356, 376},
                             {340, 394},
                             {250, 410},
                             {-40, 418}}),
                  0.09, rng, 4);
}

// Turf along the cliff's top edge: a dark mat, shrubs of small leaf clusters, then grass blades.
void drawTurf(QPainter& p, const QPolygonF& cliff, Rng& rng) {
    // Keeps the outline's points along the cliff top, in their order, so that neighbours in `rim`
    // are joined by a real stretch of edge. At least two points must remain, as the loops below
    // choose a stretch between two.
    QPolygonF rim;
    for (const QPointF& pt : cliff)
        if (pt.y() < 100 && pt.x() > -30 && pt.x() < 200)
            rim << pt;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(48, 72, 30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(rim.translated(0, 2));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // One less than the number of points, so that `at + 1` is still a valid index.
        const int at = rng.below(rim.size() - 1);
        const QPointF base = rim[at] + (rim[at + 1] - rim[at]) * rng.uniform(0, 1);
        const double size = rng.uniform(4, 10);
        for (int k = 0; k < 14; ++k) {
            // Leaves spread to both sides but only upwards from the base, so a shrub stands on the
            // turf; the higher a leaf sits, the lighter its green.
            const QPointF c = base + QPointF(rng.bell() * size, -std::abs(rng.bell()) * size);
            const double lit = (base.y() - c.y()) / size;
            p.setBrush(mix(QColor(40, 66, 28), QColor(110, 150, 62), lit + rng.uniform(-0.2, 0.3)));
            p.drawEllipse(c, rng.uniform(1.5, 3), rng.uniform(1.2, 2.5));
        }
    }
    for (int i = 0; i < 700; ++i) {
        const int at = rng.below(rim.size() - 1);
        // Blades start up to 4 units below the edge, inside the dark mat, so no gap shows under
        // them.
        const QPointF root =
            rim[at] + (rim[at + 1] - rim[at]) * rng.uniform(0, 1) + QPointF(0, rng.uniform(0, 4));
        const QPointF tip = root + QPointF(rng.uniform(-2.5, 2.5), -rng.uniform(2, 7));
        // One blade in eight is dry, three are dark green and four light green.
        const int kind = rng.below(8);
        p.setPen(QPen(kind == 0  ? QColor(170, 165, 90)
                      : kind < 4 ? QColor(76, 112, 44)
                                 : QColor(104, 142, 58),
                      1.0));
        p.drawLine(root, tip);
    }
}

void drawCliff(QPainter& p, Rng& rng) {
    // The ragged outline is drawn from the generator once and shared, since a second call would
    // give a different edge and the turf would miss the rock.
    const QPolygonF cliff = cliffOutline(rng);
    drawRock(p, cliff, {QColor(156, 134, 110), 20, 30, 9, 0.12, 60}, rng);
    drawTurf(p, cliff, rng);
    drawFoam(p, QPolygonF({{240, 414}, {300, 404}, {338, 394}, {358, 380}}), 8, rng);
}

// Breakers rolling into the cove, broken into stretches of foam.
void drawBreakers(QPainter& p, Rng& rng) {
    for (const double y : {386.0, 408.0, 432.0, 458.0}) {
        double x = rng.uniform(230, 270);
        while (x < 480) {
            const double len = rng.uniform(30, 90);
            QPolygonF band;
            for (int k = 0; k <= 4; ++k)
                band << QPointF(x + len * k / 4, y + rng.uniform(-2, 2) + (x - 350) * 0.04);
            // Nearer rows get heavier foam: 4.4 for the row at 386 and 9.2 for the one at 458.
            drawFoam(p, band, 4 + (y - 380) / 15, rng);
            x += len + rng.uniform(10, 40);
        }
    }
    drawFoam(p, QPolygonF({{420, 470}, {450, 452}}), 6, rng);
}

// Foreground rocks, near and dark, with the sea breaking against them. Their outlines are
// drawn from the scatter before the breakers, though painted after them, so the rocks stand in
// the surf.
void drawForeshore(QPainter& p, Rng& rng) {
    // The three outlines run 30 or 40 units below the picture, and the outer two also past its
    // sides, so their hidden edges stay out of sight even when ragged.
    const QPolygonF rightRock = ragged(QPolygonF({{430, Height + 40},
                                                  {448, 420},
                                                  {480, 384},
                                                  {520, 352},
                                                  {556, 338},
                                                  {590, 330},
                                                  {624, 340},
                                                  {Width + 40, 352},
                                                  {Width + 40, Height + 40}}),
                                       0.08, rng);
    const QPolygonF leftRock = ragged(QPolygonF({{-40, Height + 40},
                                                 {-40, 432},
                                                 {40, 420},
                                                 {90, 426},
                                                 {140, 440},
                                                 {190, 438},
                                                 {230, 450},
                                                 {262, 468},
                                                 {272, Height + 40}}),
                                      0.1, rng);
    const QPolygonF midRock = ragged(QPolygonF({{300, Height + 30},
                                                {312, 452},
                                                {340, 440},
                                                {372, 446},
                                                {400, 466},
                                                {404, Height + 30}}),
                                     0.1, rng);
    drawBreakers(p, rng);
    drawRock(p, rightRock, {QColor(112, 100, 90), 18, 18, 4, -0.15, 8}, rng);
    drawRock(p, leftRock, {QColor(104, 94, 86), 16, 16, 2, 0.05, 6}, rng);
    drawRock(p, midRock, {QColor(96, 88, 82), 14, 14, 1, 0, 2}, rng);
    // A burst of spray where a swell hits the big rock.
    for (int i = 0; i < 40; ++i) {
        // The extra term only ever lifts a blot, so the spray rises from the point of impact
        // instead of spreading evenly round it.
        const QPointF c(450 + rng.bell() * 22, 400 + rng.bell() * 14 - std::abs(rng.bell()) * 34);
        const double r = rng.uniform(3, 10);
        puff(p, c, r, r * 0.8, QColor(255, 255, 255, rng.below(70) + 60), 0.4);
    }
}

} // namespace

// Everything after the sea relies on the painter having been reopened by it. The order runs from
// far to near: stack, cliff, then foreground.
QImage paintSeaCoast(double ratio) {
    const double horizon = 196;
    QImage image = canvas(Width, Height, ratio);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Rng rng(0xc0a57);
    drawSeaCoastSky(p, horizon, rng);
    drawSeaCoastSea(image, p, horizon, rng);
    drawSeaStack(p, rng);
    drawCliff(p, rng);
    drawForeshore(p, rng);
    return finishLandscape(image, p, 80, rng);
}

// ---------------------------------------------------------------- seascape

namespace {

// A deep blue sky with the sun on the right, wisps and clouds, and a distant island with a faint
// green.
void drawSeascapeSky(QPainter& p, double horizon, const QPointF& sun, Rng& rng) {
    fillSky(p, horizon,
            {{0, QColor(36, 84, 158)}, {0.55, QColor(92, 148, 206)}, {1, QColor(214, 230, 238)}});
    puff(p, sun, 260, 220, QColor(255, 245, 215, 110), 0.1);
    puff(p, sun, 60, 60, QColor(255, 250, 230, 150), 0.25);
    puff(p, sun, 20, 20, QColor(255, 255, 250, 255), 0.8);
    drawWisp(p, QPointF(20, 30), 260, rng);
    drawWisp(p, QPointF(360, 20), 200, rng);
    drawCloud(p, QPointF(140, 170), 240, 84, rng);
    drawCloud(p, QPointF(560, 150), 170, 60, rng);
    drawCloud(p, QPointF(340, 210), 200, 36, rng, 1.3);

    QPainterPath island(QPointF(40, horizon + 1));
    island.cubicTo(70, horizon - 10, 100, horizon - 30, 135, horizon - 32);
    island.cubicTo(160, horizon - 33, 175, horizon - 20, 200, horizon - 18);
    island.cubicTo(225, horizon - 16, 245, horizon - 6, 270, horizon + 1);
    island.closeSubpath();
    QLinearGradient g(0, horizon - 33, 0, horizon);
    g.setColorAt(0, QColor(92, 118, 112));
    g.setColorAt(1, QColor(150, 172, 180));
    p.fillPath(island, g);
}

// One wave of a row: a lit back that mirrors the sky and a dark trough in front of it, and now
// and then a whitecap, the crest breaking into a thin band of foam. Gives the wave's length.
double drawWave(QPainter& p, double x, double y0, double len, double s, Rng& rng) {
    // Expects the caller to have switched the pen off, or the shapes would be outlined. `s` is
    // nearness, 0 at the horizon and 1 at the viewer, and drives size and contrast.
    const double l = len * rng.uniform(0.6, 1.4);
    const double amp = 0.5 + 8 * s * rng.uniform(0.6, 1.3);
    const double y = y0 + rng.uniform(-1, 1) * (0.5 + 6 * s);
    const double k = rng.uniform(0.35, 0.65);
    QPainterPath trough(QPointF(x, y));
    // Two curves with the same ends enclose a crescent. Halfway along, a curve reaches half its
    // control point's offset, so the trough lies between 0.15 and 0.8 of `amp` below y, and the
    // lit back between 0.05 and 0.7 above it.
    trough.quadTo(QPointF(x + l * k, y + amp * 1.6), QPointF(x + l, y));
    trough.quadTo(QPointF(x + l * k, y + amp * 0.3), QPointF(x, y));
    p.setBrush(QColor(4, 24, 60, int(70 + 90 * s)));
    p.drawPath(trough);
    QPainterPath back(QPointF(x, y));
    back.quadTo(QPointF(x + l * k, y - amp * 1.4), QPointF(x + l, y));
    back.quadTo(QPointF(x + l * k, y - amp * 0.1), QPointF(x, y));
    p.setBrush(QColor(150, 195, 230, int(40 + 110 * s)));
    p.drawPath(back);
    // Far waves are too small for foam; of the others about one in ten gets a cap.
    if (s > 0.15 && rng.below(10) == 0) {
        QPainterPath cap(QPointF(x + l * 0.2, y - amp * 0.5));
        cap.quadTo(QPointF(x + l * k, y - amp * 1.5), QPointF(x + l * 0.8, y - amp * 0.5));
        cap.quadTo(QPointF(x + l * k, y - amp * 0.7), QPointF(x + l * 0.2, y - amp * 0.5));
        p.setBrush(QColor(245, 250, 255, 200));
        p.drawPath(cap);
    }
    return l;
}

// Rows of waves, larger and further apart towards the viewer.
void drawWaveRows(QPainter& p, double horizon, Rng& rng) {
    const int rows = 64;
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        // The power packs the rows together near the horizon: row 32 has s = 0.33 and y0 = 316,
        // and row 63 has s = 0.98 and y0 = 485. That last row sits below the edge, so its crests
        // still fill the bottom.
        const double s = std::pow(double(r) / rows, 1.6);
        const double y0 = horizon + 2 + s * (Height - horizon + 10);
        const double len = 12 + 120 * s;
        // Starting up to one length outside the picture keeps the rows from lining up at the left
        // edge.
        double x = -rng.uniform(0, len);
        while (x < Width + 10) {
            const double l = drawWave(p, x, y0, len, s, rng);
            // Steps of 0.5 to 1.2 wave lengths let waves overlap or leave small gaps. A wave is at
            // least 7 units long, so x keeps growing and the loop ends.
            x += l * rng.uniform(0.5, 1.2);
        }
    }
}

// The sun's path on the water.
void drawSunPath(QPainter& p, double horizon, const QPointF& sun, Rng& rng) {
    for (int i = 0; i < 420; ++i) {
        // Glints gather near the horizon, where they are short and thin; towards the viewer they
        // become longer, thicker and more widely scattered.
        const double s = std::pow(rng.uniform(0, 1), 1.5);
        const double y = horizon + 2 + s * (Height - horizon);
        const double x = sun.x() + rng.bell() * (20 + 130 * s);
        const double len = 1.5 + s * 10 * rng.uniform(0.4, 1.4);
        p.setPen(QPen(QColor(255, 250, 225, rng.below(130) + 110), 0.7 + 1.6 * s, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
}

// A sailboat far out, its hull sitting on the water at `at`.
void drawSailboat(QPainter& p, const QPointF& at) {
    QPainterPath hull(at + QPointF(-11, -3));
    hull.lineTo(at + QPointF(11, -3));
    hull.lineTo(at + QPointF(8, 1));
    hull.lineTo(at + QPointF(-8, 1));
    hull.closeSubpath();
    p.fillPath(hull, QColor(60, 50, 45));
    QPainterPath main(at + QPointF(-1, -4));
    main.lineTo(at + QPointF(-1, -30));
    main.quadTo(at + QPointF(6, -16), at + QPointF(10, -4));
    main.closeSubpath();
    QPainterPath jib(at + QPointF(-2, -4));
    jib.lineTo(at + QPointF(-2, -27));
    jib.lineTo(at + QPointF(-12, -4));
    jib.closeSubpath();
    p.fillPath(main, QColor(250, 250, 245));
    p.fillPath(jib, QColor(225, 228, 230));
    p.setPen(QPen(QColor(60, 50, 45), 0.8));
    // The mast goes over the sails, in the narrow gap between them, and ends 2 units above the
    // mainsail.
    p.drawLine(at + QPointF(-1.5, -3), at + QPointF(-1.5, -32));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    p.drawLine(at + QPointF(-12, 2), at + QPointF(12, 2));
}

} // namespace

// The boat is painted after waves and glitter, so neither crosses its hull. Placed 4 units below
// the horizon, it floats on the water while its sails stand against the sky.
QImage paintSeascape(double ratio) {
    const double horizon = 228;
    const QPointF sun(470, 86);
    QImage image = canvas(Width, Height, ratio);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Rng rng(0x5ea5);
    drawSeascapeSky(p, horizon, sun, rng);
    layOpenSea(image, p, horizon,
               {{0, QColor(70, 118, 168)},
                {0.2, QColor(34, 86, 146)},
                {0.6, QColor(16, 58, 116)},
                {1, QColor(8, 36, 84)}},
               {{80, 0.08}, {20, 0.05}}, QColor(230, 240, 245, 140), rng);
    drawWaveRows(p, horizon, rng);
    drawSunPath(p, horizon, sun, rng);
    drawSailboat(p, QPointF(392, horizon + 4));
    return finishLandscape(image, p, 70, rng);
}

// ---------------------------------------------------------------- cream texture

// Linen-like paper: threads across and down plus soft blotches, all of which wrap round at the
// edges, so the tile repeats without a seam. A thread is one unit wide; a denser tile gives each
// thread more pixels and its grain a finer speckle.
QImage paintCream(double ratio) {
    // An even size keeps the one-unit checker of the weave alternating across the seam between two
    // tiles.
    const int size = 160;
    Rng rng(0xc4ea);
    const int cells = 8;
    std::array<std::array<double, cells>, cells> blot{};
    for (auto& row : blot)
        for (double& v : row)
            v = rng.uniform(-1, 1);
    // Random values, one for each thread, averaged with both neighbours once per pass; no pass
    // leaves them rough. A lone 1 among zeros becomes 0.25, 0.5, 0.25 after one pass.
    auto smoothLine = [&](int passes) {
        std::vector<double> line(size);
        for (double& v : line)
            v = rng.uniform(-1, 1);
        for (int k = 0; k < passes; ++k) {
            std::vector<double> next(size);
            // The indices wrap, so thread 0 is averaged with thread 159 and the smoothing has no
            // seam. Results go into a second buffer, because a value overwritten in place would
            // spoil its neighbour's average.
            for (int i = 0; i < size; ++i)
                next[i] = (line[(i + size - 1) % size] + 2 * line[i] + line[(i + 1) % size]) / 4;
            line = next;
        }
        return line;
    };
    const std::vector<double> rowsFine = smoothLine(0);
    const std::vector<double> colsFine = smoothLine(0);
    const std::vector<double> rowsSlub = smoothLine(3);
    const std::vector<double> colsSlub = smoothLine(3);

    // The blotches and threads were drawn before the ratio comes in, so the weave is the same at
    // every density. A ratio of 1.5 gives 240 pixels.
    const int pixels = int(std::lround(size * ratio));
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const double cell = double(size) / cells;
    for (int py = 0; py < pixels; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        // Back from pixels to thread units. At ratio 2, pixel row 50 is unit 25: thread 25, blotch
        // row 1.25, so it blends rows 1 and 2.
        const double uy = py / ratio;
        const int y = std::min(int(uy), size - 1); // the thread across
        const double fy = uy / cell;
        // The last row of blotches blends into the first, which closes the tile.
        const int y0 = int(fy) % cells, y1 = (y0 + 1) % cells;
        const double ty = fy - std::floor(fy);
        // Eases the blend so that it is flat at both ends, since a straight blend would show
        // creases along the blotch grid. A quarter of the way gives 0.16.
        const double sy = ty * ty * (3 - 2 * ty);
        for (int px = 0; px < pixels; ++px) {
            const double ux = px / ratio;
            const int x = std::min(int(ux), size - 1); // the thread down
            const double fx = ux / cell;
            const int x0 = int(fx) % cells, x1 = (x0 + 1) % cells;
            const double tx = fx - std::floor(fx);
            const double sx = tx * tx * (3 - 2 * tx);
            const double top = blot[y0][x0] + (blot[y0][x1] - blot[y0][x0]) * sx;
            const double bottom = blot[y1][x0] + (blot[y1][x1] - blot[y1][x0]) * sx;
            const double soft = top + (bottom - top) * sy;
            // The weave: alternate threads lie over and under, a checker of one unit.
            const double weave = ((x + y) & 1) ? 0.6 : -0.6;
            // The parts add up to at most 18.5 either way.
            const double v = soft * 5 + (rowsFine[y] + colsFine[x]) * 2.2 +
                             (rowsSlub[y] + colsSlub[x]) * 3 + weave + rng.uniform(-2.5, 2.5);
            // The clamp matters here: 243 + 18.5 would pass 255. Blue follows v most strongly and
            // red least, so dark spots turn warmer and light ones whiter: v = 10 gives 253, 241,
            // 212 and v = -10 gives 233, 220, 188.
            const int r = std::clamp(int(243 + v), 0, 255);
            const int g = std::clamp(int(231 + v * 1.05), 0, 255);
            const int b = std::clamp(int(200 + v * 1.2), 0, 255);
            line[px] = qRgb(r, g, b);
        }
    }
    return image;
}

} // namespace velmora::painting
