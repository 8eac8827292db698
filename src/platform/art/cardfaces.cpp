// The card faces painted in code: pips, court figures, the joker and the wild deuces.
#include "platform/art/cardfaces.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace velmora {

namespace {

// The faces a label is handed are painted at three device pixels per logical pixel, so they
// stay sharp when a poker table stretches them to 80 x 104 on a screen of ratio 1. Denser
// screens and larger zooms get faces painted for their own pixels (the sized cardFace).
constexpr qreal RenderRatio = 3.0;
// The largest face painted on request: past any screen and zoom, short of a slip that asks
// for gigabytes.
constexpr int MaxFacePixels = 4096;
constexpr qreal Pi = 3.14159265358979323846;
const QSizeF FaceSize(71, 96);
const QSizeF WildDeuceSize(103, 145);

enum Suit { Clubs, Diamonds, Hearts, Spades };

const QColor Ink(24, 24, 30);
const QColor SuitRed(206, 22, 34);
// The four-colour deck's clubs and diamonds: darker than the red, so the four suits differ in
// lightness as well as in hue, for the eyes that tell red from green poorly.
const QColor SuitGreen(0, 118, 46);
const QColor SuitBlue(16, 72, 196);
const QColor Gold(226, 178, 48);
const QColor GoldDark(150, 104, 18);
const QColor Flesh(252, 218, 184);

bool fourColours = false;

QColor suitColour(int suit) {
    if (fourColours && suit == Clubs)
        return SuitGreen;
    if (fourColours && suit == Diamonds)
        return SuitBlue;
    return suit == Diamonds || suit == Hearts ? SuitRed : Ink;
}

// A suit symbol centred on the origin, one unit high.
QPainterPath unitSuit(int suit) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Hearts:
        path.moveTo(0, 0.5);
        path.cubicTo(-0.16, 0.3, -0.5, 0.1, -0.5, -0.18);
        path.cubicTo(-0.5, -0.38, -0.37, -0.5, -0.24, -0.5);
        path.cubicTo(-0.1, -0.5, -0.02, -0.41, 0, -0.3);
        path.cubicTo(0.02, -0.41, 0.1, -0.5, 0.24, -0.5);
        path.cubicTo(0.37, -0.5, 0.5, -0.38, 0.5, -0.18);
        path.cubicTo(0.5, 0.1, 0.16, 0.3, 0, 0.5);
        break;
    case Diamonds:
        path.moveTo(0, -0.5);
        path.quadTo(0.16, -0.22, 0.38, 0);
        path.quadTo(0.16, 0.22, 0, 0.5);
        path.quadTo(-0.16, 0.22, -0.38, 0);
        path.quadTo(-0.16, -0.22, 0, -0.5);
        break;
    case Spades:
        path.moveTo(0, -0.5);
        path.cubicTo(0.14, -0.3, 0.5, -0.12, 0.5, 0.1);
        path.cubicTo(0.5, 0.27, 0.38, 0.36, 0.25, 0.36);
        path.cubicTo(0.13, 0.36, 0.05, 0.3, 0.02, 0.22);
        path.lineTo(-0.02, 0.22);
        path.cubicTo(-0.05, 0.3, -0.13, 0.36, -0.25, 0.36);
        path.cubicTo(-0.38, 0.36, -0.5, 0.27, -0.5, 0.1);
        path.cubicTo(-0.5, -0.12, -0.14, -0.3, 0, -0.5);
        path.closeSubpath();
        break;
    case Clubs:
    default:
        path.addEllipse(QPointF(0, -0.25), 0.235, 0.235);
        path.addEllipse(QPointF(-0.255, 0.1), 0.235, 0.235);
        path.addEllipse(QPointF(0.255, 0.1), 0.235, 0.235);
        path.addEllipse(QPointF(0, 0.02), 0.14, 0.14);
        break;
    }
    if (suit == Spades || suit == Clubs) {
        // The stem, flaring out to the foot.
        QPainterPath stem;
        stem.moveTo(-0.035, 0.1);
        stem.cubicTo(-0.03, 0.3, -0.1, 0.44, -0.2, 0.5);
        stem.lineTo(0.2, 0.5);
        stem.cubicTo(0.1, 0.44, 0.03, 0.3, 0.035, 0.1);
        stem.closeSubpath();
        path = path.united(stem);
    }
    return path;
}

const QPainterPath& suitShape(int suit) {
    static const std::array<QPainterPath, 4> shapes = {unitSuit(Clubs), unitSuit(Diamonds),
                                                       unitSuit(Hearts), unitSuit(Spades)};
    return shapes[suit];
}

// A pip of the given height; pips in the lower half of a card stand on their heads.
void drawPip(QPainter& p, int suit, QPointF centre, qreal height, bool upsideDown = false) {
    p.save();
    p.translate(centre);
    p.scale(height, height);
    if (upsideDown)
        p.rotate(180);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(suit));
    p.drawPath(suitShape(suit));
    p.restore();
}

// Text as an outline scaled into box: full height, squeezed only if it would be too wide.
QPainterPath fittedText(const QString& text, const QRectF& box, const QFont& font,
                        Qt::Alignment align = Qt::AlignCenter) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF bounds = raw.boundingRect();
    if (bounds.isEmpty())
        return raw;
    const qreal sy = box.height() / bounds.height();
    const qreal sx = std::min(sy, box.width() / bounds.width());
    const qreal width = bounds.width() * sx;
    qreal left = box.left() + (box.width() - width) / 2;
    if (align & Qt::AlignLeft)
        left = box.left();
    else if (align & Qt::AlignRight)
        left = box.right() - width;
    QTransform t;
    t.translate(left, box.top());
    t.scale(sx, sy);
    t.translate(-bounds.left(), -bounds.top());
    return t.map(raw);
}

QFont boldFont(const QStringList& families, bool italic = false) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(100);
    font.setBold(true);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

const QFont& indexFont() {
    static const QFont font = boldFont({"DejaVu Serif", "Nimbus Roman", "serif"});
    return font;
}

void drawBlank(QPainter& p, const QSizeF& size) {
    const QRectF card(0.5, 0.5, size.width() - 1, size.height() - 1);
    const qreal radius = size.width() * 0.065;
    p.setPen(QPen(QColor(60, 60, 66), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, radius, radius);
}

// Rotating by 180 degrees about the card's centre draws the lower right copy of a corner.
template <typename Draw> void bothEnds(QPainter& p, const QSizeF& size, Draw draw) {
    draw();
    p.save();
    p.translate(size.width(), size.height());
    p.rotate(180);
    draw();
    p.restore();
}

QString rankText(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

void drawIndex(QPainter& p, const QSizeF& size, int rank, int suit) {
    const qreal w = size.width() / 71.0;
    const qreal h = size.height() / 96.0;
    const QPainterPath text =
        fittedText(rankText(rank), QRectF(2.3 * w, 3.5 * h, 10.5 * w, 11.0 * h), indexFont());
    bothEnds(p, size, [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(suitColour(suit));
        p.drawPath(text);
        drawPip(p, suit, QPointF(7.55 * w, 20.5 * h), 8.0 * h);
    });
}

// Pip positions of the ranks 2..10 on a 3 x 7 lattice, as on a printed card.
struct PipPlace {
    int column; // 0 left, 1 centre, 2 right
    int row;    // 0 top .. 6 bottom; 3 is the middle
};

std::vector<PipPlace> pipPlaces(int rank) {
    std::vector<PipPlace> places;
    auto sides = [&](std::initializer_list<int> rows) {
        for (int row : rows) {
            places.push_back({0, row});
            places.push_back({2, row});
        }
    };
    switch (rank) {
    case 2:
        places = {{1, 0}, {1, 6}};
        break;
    case 3:
        places = {{1, 0}, {1, 3}, {1, 6}};
        break;
    case 4:
        sides({0, 6});
        break;
    case 5:
        sides({0, 6});
        places.push_back({1, 3});
        break;
    case 6:
        sides({0, 3, 6});
        break;
    case 7:
        sides({0, 3, 6});
        places.push_back({1, 1});
        break;
    case 8:
        sides({0, 3, 6});
        places.push_back({1, 1});
        places.push_back({1, 5});
        break;
    case 9:
        sides({0, 2, 4, 6});
        places.push_back({1, 3});
        break;
    case 10:
        sides({0, 2, 4, 6});
        places.push_back({1, 1});
        places.push_back({1, 5});
        break;
    default:
        break;
    }
    return places;
}

// Rows 2 and 4 of the nine and ten sit a third of the way between top and bottom.
qreal pipRowY(int row, int rank, qreal top, qreal bottom) {
    const qreal span = bottom - top;
    if (rank >= 9 && (row == 2 || row == 4))
        return top + span * (row == 2 ? 1.0 / 3 : 2.0 / 3);
    if (rank == 10 && (row == 1 || row == 5))
        return top + span * (row == 1 ? 1.0 / 6 : 5.0 / 6);
    if (rank == 7 || rank == 8) {
        if (row == 1)
            return top + span * 0.25;
        if (row == 5)
            return top + span * 0.75;
    }
    return top + span * row / 6.0;
}

void drawPips(QPainter& p, const QSizeF& size, int rank, int suit) {
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal columns[3] = {w * 0.305, w * 0.5, w * 0.695};
    const qreal top = h * 0.185;
    const qreal bottom = h * 0.815;
    const qreal pipHeight = h * 0.128;
    for (const PipPlace& place : pipPlaces(rank)) {
        const qreal y = pipRowY(place.row, rank, top, bottom);
        drawPip(p, suit, QPointF(columns[place.column], y), pipHeight, y > h / 2 + 0.01);
    }
}

void drawAce(QPainter& p, const QSizeF& size, int suit) {
    const QPointF centre(size.width() / 2, size.height() / 2);
    if (suit == Spades) {
        // The ace of spades carries the deck's flourish: a larger pip in a ring.
        p.setPen(QPen(Ink, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, size.width() * 0.3, size.width() * 0.3);
        p.setPen(QPen(Ink, 0.4));
        p.drawEllipse(centre, size.width() * 0.27, size.width() * 0.27);
        drawPip(p, suit, centre, size.height() * 0.36);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(centre + QPointF(0, size.height() * 0.03), size.width() * 0.022,
                      size.width() * 0.022);
    } else {
        drawPip(p, suit, centre, size.height() * 0.3);
    }
}

// --- court cards ----------------------------------------------------------------------

struct CourtLook {
    QColor robe;
    QColor robeDark;
    QColor trim;
    QColor hair;
};

CourtLook courtLook(int rank, int suit) {
    const bool red = suit == Diamonds || suit == Hearts;
    switch (rank) {
    case 13:
        return {red ? QColor(196, 32, 44) : QColor(40, 64, 150),
                red ? QColor(128, 16, 26) : QColor(22, 36, 96), Gold, QColor(236, 236, 236)};
    case 12:
        return {red ? QColor(40, 92, 170) : QColor(170, 32, 60),
                red ? QColor(22, 52, 110) : QColor(110, 16, 36), Gold, QColor(230, 170, 60)};
    default:
        return {red ? QColor(30, 120, 70) : QColor(200, 110, 30),
                red ? QColor(14, 72, 38) : QColor(130, 66, 12), Gold, QColor(120, 70, 30)};
    }
}

QPainterPath crownPath(qreal cx, qreal base, qreal halfWidth, qreal height, int points) {
    QPainterPath crown;
    crown.moveTo(cx - halfWidth, base);
    crown.lineTo(cx - halfWidth, base - height * 0.55);
    const qreal step = 2 * halfWidth / (2 * points - 2);
    for (int i = 0; i < 2 * points - 1; ++i) {
        const qreal x = cx - halfWidth + step * i;
        const qreal y = (i % 2 == 0) ? base - height : base - height * 0.5;
        crown.lineTo(x, y);
    }
    crown.lineTo(cx + halfWidth, base - height * 0.55);
    crown.lineTo(cx + halfWidth, base);
    crown.closeSubpath();
    return crown;
}

// One half of a court figure, in frame coordinates: x from -hw to hw, y from -hh (top) to 0.
// The head's measures are shared by the hair, the face, the beard and the headwear.
struct CourtFigure {
    qreal hw, hh;
    int rank, suit;
    CourtLook look;
    QPen outline;
    qreal headY, headRx, headRy;
    qreal neckY;
    qreal browY;
};

CourtFigure courtFigure(qreal hw, qreal hh, int rank, int suit) {
    CourtFigure f{hw,
                  hh,
                  rank,
                  suit,
                  courtLook(rank, suit),
                  QPen(QColor(40, 30, 30), 0.45),
                  -hh * 0.6,
                  hw * 0.3,
                  hh * 0.19,
                  0,
                  0};
    f.neckY = f.headY + f.headRy * 0.95;
    f.browY = f.headY - f.headRy * 0.7;
    return f;
}

// Robe: square shoulders filling the frame down to its middle line, and a darker fold on each
// side for the sleeves, lined with the trim colour.
void drawRobe(QPainter& p, const CourtFigure& f) {
    const qreal hw = f.hw, hh = f.hh;
    QPainterPath robe;
    robe.moveTo(-hw * 1.05, 0);
    robe.lineTo(-hw * 1.05, -hh * 0.26);
    robe.cubicTo(-hw * 0.9, -hh * 0.36, -hw * 0.55, -hh * 0.38, -hw * 0.25, f.neckY);
    robe.lineTo(hw * 0.25, f.neckY);
    robe.cubicTo(hw * 0.55, -hh * 0.38, hw * 0.9, -hh * 0.36, hw * 1.05, -hh * 0.26);
    robe.lineTo(hw * 1.05, 0);
    robe.closeSubpath();
    QLinearGradient robeFill(-hw, 0, hw, 0);
    robeFill.setColorAt(0, f.look.robeDark);
    robeFill.setColorAt(0.5, f.look.robe);
    robeFill.setColorAt(1, f.look.robeDark);
    p.setPen(f.outline);
    p.setBrush(robeFill);
    p.drawPath(robe);

    for (int side : {-1, 1}) {
        QPainterPath sleeve;
        sleeve.moveTo(side * hw * 1.05, -hh * 0.26);
        sleeve.cubicTo(side * hw * 0.75, -hh * 0.3, side * hw * 0.55, -hh * 0.2, side * hw * 0.5,
                       0);
        sleeve.lineTo(side * hw * 1.05, 0);
        sleeve.closeSubpath();
        p.setBrush(f.look.robeDark);
        p.drawPath(sleeve);
        p.setPen(QPen(f.look.trim, 0.9));
        p.drawLine(QPointF(side * hw * 0.52, -hh * 0.06), QPointF(side * hw * 1.05, -hh * 0.06));
        p.setPen(f.outline);
    }
}

// A band down the front, studded, and a small diamond pattern on the chest.
void drawRobeFront(QPainter& p, const CourtFigure& f) {
    const qreal hw = f.hw, hh = f.hh;
    p.setPen(f.outline);
    p.setBrush(f.look.trim);
    p.drawRect(QRectF(-hw * 0.13, f.neckY, hw * 0.26, -f.neckY));
    p.setBrush(GoldDark);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(0, -hh * (0.07 + 0.1 * i)), hw * 0.055, hw * 0.055);
    p.setPen(QPen(f.look.trim, 0.35));
    for (int i = 0; i < 3; ++i) {
        for (int side : {-1, 1}) {
            const QPointF c(side * hw * (0.3 + 0.14 * (i % 2)), -hh * (0.08 + 0.09 * i));
            QPainterPath lozenge;
            lozenge.moveTo(c + QPointF(0, -1.2));
            lozenge.lineTo(c + QPointF(0.8, 0));
            lozenge.lineTo(c + QPointF(0, 1.2));
            lozenge.lineTo(c + QPointF(-0.8, 0));
            lozenge.closeSubpath();
            p.setBrush(Qt::NoBrush);
            p.drawPath(lozenge);
        }
    }
}

// The collar: ermine for the king, lace for the queen, a gold band for the jack.
void drawCollar(QPainter& p, const CourtFigure& f) {
    const qreal hw = f.hw, hh = f.hh;
    QPainterPath collar;
    collar.moveTo(-hw * 0.7, -hh * 0.33);
    collar.quadTo(-hw * 0.3, f.neckY - hh * 0.02, 0, f.neckY);
    collar.quadTo(hw * 0.3, f.neckY - hh * 0.02, hw * 0.7, -hh * 0.33);
    collar.quadTo(0, -hh * 0.2, -hw * 0.7, -hh * 0.33);
    p.setPen(f.outline);
    p.setBrush(f.rank == 11 ? f.look.trim : QColor(252, 252, 248));
    p.drawPath(collar);
    if (f.rank == 13) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        for (qreal x : {-0.48, -0.2, 0.2, 0.48})
            p.drawEllipse(QPointF(hw * x, -hh * 0.3 - (0.5 - std::abs(x)) * hh * 0.06), 0.45, 0.7);
        p.setPen(f.outline);
    } else if (f.rank == 12) {
        p.setBrush(QColor(252, 252, 248));
        for (qreal x = -0.6; x <= 0.61; x += 0.2)
            p.drawEllipse(QPointF(hw * x, -hh * 0.3 + std::abs(x) * hh * -0.03), 1.0, 1.0);
    }
}

// Hair behind the face: long and falling to the shoulders for the queen.
void drawHair(QPainter& p, const CourtFigure& f) {
    const qreal headY = f.headY, headRx = f.headRx, headRy = f.headRy;
    p.setPen(f.outline);
    p.setBrush(f.look.hair);
    if (f.rank == 12) {
        QPainterPath hair;
        hair.moveTo(-headRx * 1.35, -f.hh * 0.36);
        hair.cubicTo(-headRx * 1.7, headY, -headRx * 1.3, headY - headRy * 1.3, 0,
                     headY - headRy * 1.15);
        hair.cubicTo(headRx * 1.3, headY - headRy * 1.3, headRx * 1.7, headY, headRx * 1.35,
                     -f.hh * 0.36);
        hair.closeSubpath();
        p.drawPath(hair);
    } else {
        p.drawEllipse(QPointF(0, headY - headRy * 0.15), headRx * 1.25, headRy * 1.12);
    }
}

// The face: rosy cheeks, eyes, the line of the nose and the mouth.
void drawFace(QPainter& p, const CourtFigure& f) {
    const qreal headY = f.headY, headRx = f.headRx, headRy = f.headRy;
    p.setPen(f.outline);
    p.setBrush(Flesh);
    p.drawEllipse(QPointF(0, headY), headRx, headRy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 150, 140, 140));
    p.drawEllipse(QPointF(-headRx * 0.55, headY + headRy * 0.3), headRx * 0.22, headRy * 0.14);
    p.drawEllipse(QPointF(headRx * 0.55, headY + headRy * 0.3), headRx * 0.22, headRy * 0.14);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(-headRx * 0.38, headY - headRy * 0.05), 0.55, 0.6);
    p.drawEllipse(QPointF(headRx * 0.38, headY - headRy * 0.05), 0.55, 0.6);
    p.setPen(QPen(QColor(120, 60, 50), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, headY), QPointF(-headRx * 0.1, headY + headRy * 0.28));
    p.setPen(QPen(QColor(180, 40, 40), 0.5));
    p.drawLine(QPointF(-headRx * 0.2, headY + headRy * 0.55),
               QPointF(headRx * 0.2, headY + headRy * 0.55));
}

// The king's full beard and moustache.
void drawBeard(QPainter& p, const CourtFigure& f) {
    const qreal headY = f.headY, headRx = f.headRx, headRy = f.headRy;
    QPainterPath beard;
    beard.moveTo(-headRx * 0.95, headY + headRy * 0.1);
    beard.cubicTo(-headRx * 0.9, headY + headRy * 1.3, headRx * 0.9, headY + headRy * 1.3,
                  headRx * 0.95, headY + headRy * 0.1);
    beard.cubicTo(headRx * 0.5, headY + headRy * 0.75, -headRx * 0.5, headY + headRy * 0.75,
                  -headRx * 0.95, headY + headRy * 0.1);
    p.setPen(f.outline);
    p.setBrush(f.look.hair);
    p.drawPath(beard);
    p.drawEllipse(QPointF(-headRx * 0.22, headY + headRy * 0.42), headRx * 0.25, headRy * 0.1);
    p.drawEllipse(QPointF(headRx * 0.22, headY + headRy * 0.42), headRx * 0.25, headRy * 0.1);
}

// A gold crown with a jewel and pearls on its points: three tall ones for the king, four lower
// ones for the queen.
void drawCrown(QPainter& p, const CourtFigure& f) {
    const bool king = f.rank == 13;
    const qreal browY = f.browY;
    const qreal crownHeight = king ? f.hh * 0.3 : f.hh * 0.2;
    const qreal crownHalf = king ? f.headRx * 1.05 : f.headRx * 0.9;
    QLinearGradient gold(0, browY - crownHeight, 0, browY);
    gold.setColorAt(0, QColor(255, 226, 120));
    gold.setColorAt(1, Gold);
    p.setPen(f.outline);
    p.setBrush(gold);
    p.drawPath(crownPath(0, browY, crownHalf, crownHeight, king ? 3 : 4));
    p.setBrush(king ? SuitRed : QColor(60, 120, 220));
    p.drawEllipse(QPointF(0, browY - crownHeight * 0.25), 0.9, 0.9);
    p.setBrush(Qt::white);
    const int points = king ? 3 : 4;
    const qreal step = 2 * crownHalf / (points - 1);
    for (int i = 0; i < points; ++i)
        p.drawEllipse(QPointF(-crownHalf + step * i, browY - crownHeight), 0.6, 0.6);
}

// The jack's cap, with a band and a feather sweeping back from it.
void drawCap(QPainter& p, const CourtFigure& f) {
    const qreal browY = f.browY, headRx = f.headRx, headRy = f.headRy;
    QPainterPath cap;
    cap.moveTo(-headRx * 1.25, browY + headRy * 0.15);
    cap.cubicTo(-headRx * 1.2, browY - headRy * 1.1, headRx * 1.3, browY - headRy * 1.0,
                headRx * 1.3, browY + headRy * 0.15);
    cap.closeSubpath();
    p.setPen(f.outline);
    p.setBrush(f.look.robeDark);
    p.drawPath(cap);
    p.setBrush(f.look.trim);
    p.drawRect(QRectF(-headRx * 1.3, browY - headRy * 0.05, headRx * 2.6, headRy * 0.28));
    QPainterPath feather;
    feather.moveTo(headRx * 0.9, browY);
    feather.cubicTo(headRx * 1.6, browY - headRy * 1.6, headRx * 2.6, browY - headRy * 1.4,
                    headRx * 2.9, browY - headRy * 0.9);
    feather.cubicTo(headRx * 2.2, browY - headRy * 0.9, headRx * 1.5, browY - headRy * 0.5,
                    headRx * 0.9, browY);
    p.setBrush(QColor(214, 40, 48));
    p.drawPath(feather);
}

void drawSceptre(QPainter& p, const CourtFigure& f) {
    const qreal hw = f.hw, hh = f.hh;
    p.setPen(QPen(GoldDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hw * 0.62, -hh * 0.02), QPointF(hw * 0.62, -hh * 0.62));
    p.setPen(f.outline);
    p.setBrush(Gold);
    p.drawEllipse(QPointF(hw * 0.62, -hh * 0.66), 1.6, 1.6);
    p.setBrush(SuitRed);
    p.drawEllipse(QPointF(hw * 0.62, -hh * 0.66), 0.6, 0.6);
}

void drawFlower(QPainter& p, const CourtFigure& f) {
    const qreal hw = f.hw, hh = f.hh;
    p.setPen(QPen(QColor(40, 120, 40), 0.7));
    p.drawLine(QPointF(hw * 0.62, -hh * 0.1), QPointF(hw * 0.66, -hh * 0.5));
    p.setPen(f.outline);
    p.setBrush(QColor(240, 80, 110));
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * Pi / 5;
        p.drawEllipse(QPointF(hw * 0.66 + 1.3 * std::cos(a), -hh * 0.55 + 1.3 * std::sin(a)), 1.0,
                      1.0);
    }
    p.setBrush(Gold);
    p.drawEllipse(QPointF(hw * 0.66, -hh * 0.55), 0.8, 0.8);
}

void drawHalberd(QPainter& p, const CourtFigure& f) {
    const qreal hw = f.hw, hh = f.hh;
    p.setPen(QPen(QColor(110, 70, 30), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hw * 0.68, -hh * 0.02), QPointF(hw * 0.68, -hh * 0.8));
    QPainterPath blade;
    blade.moveTo(hw * 0.68, -hh * 0.95);
    blade.lineTo(hw * 0.78, -hh * 0.78);
    blade.quadTo(hw * 0.9, -hh * 0.7, hw * 0.86, -hh * 0.62);
    blade.lineTo(hw * 0.68, -hh * 0.72);
    blade.closeSubpath();
    p.setPen(f.outline);
    p.setBrush(QColor(200, 205, 215));
    p.drawPath(blade);
}

// What each figure holds, a sceptre, a flower or a halberd, and the hand that holds it.
void drawHeldItem(QPainter& p, const CourtFigure& f) {
    if (f.rank == 13)
        drawSceptre(p, f);
    else if (f.rank == 12)
        drawFlower(p, f);
    else
        drawHalberd(p, f);
    p.setPen(f.outline);
    p.setBrush(Flesh);
    p.drawEllipse(QPointF(f.hw * 0.64, -f.hh * 0.2), 1.8, 1.5);
}

// The suit and the letter in the frame's upper left corner.
void drawCourtMark(QPainter& p, const CourtFigure& f) {
    drawPip(p, f.suit, QPointF(-f.hw * 0.7, -f.hh * 0.84), f.hh * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(f.suit));
    p.drawPath(fittedText(rankText(f.rank),
                          QRectF(-f.hw * 0.86, -f.hh * 0.68, f.hw * 0.32, f.hh * 0.2),
                          indexFont()));
}

void drawCourtHalf(QPainter& p, qreal hw, qreal hh, int rank, int suit) {
    const CourtFigure f = courtFigure(hw, hh, rank, suit);
    drawRobe(p, f);
    drawRobeFront(p, f);
    drawCollar(p, f);
    drawHair(p, f);
    drawFace(p, f);
    if (rank == 13)
        drawBeard(p, f);
    if (rank == 13 || rank == 12)
        drawCrown(p, f);
    else
        drawCap(p, f);
    drawHeldItem(p, f);
    drawCourtMark(p, f);
}
void drawCourt(QPainter& p, const QSizeF& size, int rank, int suit) {
    const QRectF frame(size.width() * 0.205, size.height() * 0.115, size.width() * 0.59,
                       size.height() * 0.77);
    QLinearGradient paper(frame.topLeft(), frame.bottomRight());
    paper.setColorAt(0, QColor(255, 252, 236));
    paper.setColorAt(1, QColor(250, 240, 214));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(frame);

    p.save();
    p.setClipRect(frame.adjusted(0.3, 0.3, -0.3, -0.3));
    p.translate(frame.center());
    const qreal hw = frame.width() / 2;
    const qreal hh = frame.height() / 2;
    drawCourtHalf(p, hw, hh, rank, suit);
    p.rotate(180);
    drawCourtHalf(p, hw, hh, rank, suit);
    p.restore();

    // The two halves meet on a thin line; the frame is ruled in the suit's colour.
    p.setPen(QPen(QColor(40, 30, 30), 0.4));
    p.drawLine(QPointF(frame.left(), frame.center().y()),
               QPointF(frame.right(), frame.center().y()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(suitColour(suit), 0.8));
    p.drawRect(frame);
    p.setPen(QPen(suitColour(suit), 0.3));
    p.drawRect(frame.adjusted(-1.0, -1.0, 1.0, 1.0));
}

// --- joker ----------------------------------------------------------------------------

// The jester's head, which the ruff, the hat and the face are all placed from.
struct JokerHead {
    QPointF face;
    qreal rx, ry;
};

const QPen JokerOutline(QColor(40, 20, 30), 0.6);

// The ruff: a fan of alternating points below the chin, each with a bobble.
void drawRuff(QPainter& p, const JokerHead& head) {
    const qreal rx = head.rx, ry = head.ry;
    const QColor ruff[2] = {QColor(40, 150, 70), QColor(150, 60, 170)};
    const QPointF neck = head.face + QPointF(0, ry * 0.7);
    const int points = 7;
    p.setPen(JokerOutline);
    for (int i = 0; i < points; ++i) {
        const qreal a0 = Pi * (0.02 + 0.96 * i / points);
        const qreal a1 = Pi * (0.02 + 0.96 * (i + 1) / points);
        const qreal am = (a0 + a1) / 2;
        const QPointF tip = neck + QPointF(rx * 1.6 * std::cos(am), ry * 0.95 * std::sin(am));
        QPainterPath tooth;
        tooth.moveTo(neck + QPointF(rx * 0.95 * std::cos(a0), ry * 0.4 * std::sin(a0)));
        tooth.lineTo(tip);
        tooth.lineTo(neck + QPointF(rx * 0.95 * std::cos(a1), ry * 0.4 * std::sin(a1)));
        tooth.closeSubpath();
        p.setBrush(ruff[i % 2]);
        p.drawPath(tooth);
        p.setBrush(Gold);
        p.drawEllipse(tip, 1.1, 1.1);
    }
}

// Three floppy horns rising from the hat to the card's top corners and middle, each ending in
// a bell.
void drawHorns(QPainter& p, const QSizeF& size, const JokerHead& head, qreal brim) {
    const qreal w = size.width(), h = size.height();
    const QPointF face = head.face;
    const qreal rx = head.rx;
    const QColor hornColour[3] = {SuitRed, QColor(40, 150, 70), QColor(150, 60, 170)};
    const QPointF tips[3] = {QPointF(w * 0.13, h * 0.27), QPointF(w * 0.5, h * 0.1),
                             QPointF(w * 0.87, h * 0.27)};
    const qreal roots[4] = {face.x() - rx * 1.0, face.x() - rx * 0.4, face.x() + rx * 0.4,
                            face.x() + rx * 1.0};
    const qreal rootY = brim - head.ry * 0.25;
    p.setPen(JokerOutline);
    for (int i = 0; i < 3; ++i) {
        const qreal left = roots[i];
        const qreal right = roots[i + 1];
        const QPointF mid((left + right) / 2, rootY);
        // Each horn bows outward on its way up, fatter near the head.
        const QPointF bow = (mid + tips[i]) / 2 + QPointF((tips[i].x() - mid.x()) * -0.25, -3);
        QPainterPath horn;
        horn.moveTo(left, rootY + 1);
        horn.quadTo(bow + QPointF(-3.5, 0), tips[i]);
        horn.quadTo(bow + QPointF(3.5, 2), QPointF(right, rootY + 1));
        horn.closeSubpath();
        QLinearGradient fill(mid, tips[i]);
        fill.setColorAt(0, hornColour[i].darker(135));
        fill.setColorAt(1, hornColour[i].lighter(110));
        p.setBrush(fill);
        p.drawPath(horn);
    }
    for (int i = 0; i < 3; ++i) {
        QRadialGradient bell(tips[i] + QPointF(-0.7, -0.7), 2.8);
        bell.setColorAt(0, QColor(255, 244, 170));
        bell.setColorAt(1, GoldDark);
        p.setBrush(bell);
        p.drawEllipse(tips[i], 2.3, 2.3);
    }
}

// The hat: a cap over the crown of the head, the horns, and a jewelled band across the brow.
void drawJesterHat(QPainter& p, const QSizeF& size, const JokerHead& head) {
    const QPointF face = head.face;
    const qreal rx = head.rx, ry = head.ry;
    const qreal brim = face.y() - ry * 0.5;
    QPainterPath skull;
    skull.addEllipse(face, rx * 1.04, ry * 1.04);
    QPainterPath above;
    above.addRect(QRectF(face.x() - rx * 2, face.y() - ry * 2, rx * 4, brim - (face.y() - ry * 2)));
    p.setPen(JokerOutline);
    p.setBrush(QColor(120, 40, 110));
    p.drawPath(skull.intersected(above));

    drawHorns(p, size, head, brim);
    p.setBrush(Gold);
    p.drawRoundedRect(QRectF(face.x() - rx * 1.12, brim - 1.8, rx * 2.24, 3.6), 1.4, 1.4);
    p.setBrush(SuitRed);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(face.x() - rx * 0.75 + i * rx * 0.5, brim), 0.8, 0.8);
}

// The face: rosy cheeks, raised brows, a grin and a pointed nose.
void drawJokerFace(QPainter& p, const JokerHead& head) {
    const QPointF face = head.face;
    const qreal rx = head.rx, ry = head.ry;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 110, 170));
    p.drawEllipse(face + QPointF(-rx * 0.58, ry * 0.3), rx * 0.22, ry * 0.15);
    p.drawEllipse(face + QPointF(rx * 0.58, ry * 0.3), rx * 0.22, ry * 0.15);
    p.setBrush(Ink);
    p.drawEllipse(face + QPointF(-rx * 0.36, -ry * 0.02), 0.9, 1.1);
    p.drawEllipse(face + QPointF(rx * 0.36, -ry * 0.02), 0.9, 1.1);
    p.setPen(QPen(Ink, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(face.x() - rx * 0.58, face.y() - ry * 0.36, rx * 0.42, ry * 0.3), 20 * 16,
              140 * 16);
    p.drawArc(QRectF(face.x() + rx * 0.16, face.y() - ry * 0.36, rx * 0.42, ry * 0.3), 20 * 16,
              140 * 16);
    p.setPen(QPen(QColor(150, 30, 40), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(face.x() - rx * 0.5, face.y() + ry * 0.05, rx, ry * 0.6), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(160, 90, 70), 0.45));
    p.setBrush(QColor(245, 190, 160));
    QPainterPath nose;
    nose.moveTo(face.x() - 0.8, face.y() - ry * 0.05);
    nose.quadTo(face.x() + 2.5, face.y() + ry * 0.2, face.x() + 0.2, face.y() + ry * 0.3);
    p.drawPath(nose);
}

// A question mark in the upper left and lower right corners, and "JOKER" along the bottom,
// small, so the card reads at a glance.
void drawJokerMarks(QPainter& p, const QSizeF& size) {
    const qreal w = size.width();
    const qreal h = size.height();
    const QPainterPath mark =
        fittedText(QStringLiteral("?"), QRectF(w * 0.045, h * 0.04, w * 0.15, h * 0.15),
                   boldFont({"DejaVu Serif", "Nimbus Roman", "serif"}));
    bothEnds(p, size, [&] {
        p.setPen(QPen(QColor(90, 10, 20), 0.4));
        p.setBrush(SuitRed);
        p.drawPath(mark);
    });
    const QPainterPath word =
        fittedText(QCoreApplication::translate("CardFaces", "JOKER",
                                               "painted along the bottom of the joker card"),
                   QRectF(w * 0.25, h * 0.84, w * 0.5, h * 0.07),
                   boldFont({"DejaVu Sans", "Nimbus Sans", "sans-serif"}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 60, 170));
    p.drawPath(word);
}

void drawJoker(QPainter& p, const QSizeF& size) {
    const JokerHead head{QPointF(size.width() * 0.5, size.height() * 0.53), size.width() * 0.16,
                         size.height() * 0.13};
    drawRuff(p, head);
    p.setBrush(Flesh);
    p.drawEllipse(head.face, head.rx, head.ry);
    drawJesterHat(p, size, head);
    drawJokerFace(p, head);
    drawJokerMarks(p, size);
}

// --- wild deuces ----------------------------------------------------------------------

void drawWildDeuce(QPainter& p, const QSizeF& size, int suit) {
    drawIndex(p, size, 2, suit);
    drawPips(p, size, 2, suit);
    const qreal w = size.width();
    const qreal h = size.height();
    const QPainterPath word =
        fittedText(QCoreApplication::translate("CardFaces", "Wild", "painted across a wild deuce"),
                   QRectF(w * 0.12, h * 0.4, w * 0.76, h * 0.2),
                   boldFont({"DejaVu Serif", "Nimbus Roman", "serif"}, true));
    // A white halo keeps the word clear of anything behind it, a dark rim gives it weight.
    p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    QLinearGradient fill(0, h * 0.4, 0, h * 0.6);
    fill.setColorAt(0, QColor(240, 50, 50));
    fill.setColorAt(1, QColor(176, 8, 20));
    p.setPen(QPen(QColor(100, 0, 10), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(word);
}

// --- names ----------------------------------------------------------------------------

// How one face is drawn: its own size in units and the painter of everything over the blank.
struct FaceDrawing {
    QSizeF size;
    std::function<void(QPainter&)> draw;
};

QPixmap paint(const QSizeF& size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap((size * RenderRatio).toSize());
    pixmap.setDevicePixelRatio(RenderRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBlank(p, size);
    draw(p);
    p.end();
    return pixmap;
}

// The face drawn straight onto `pixels`, stretched to them as a label stretches its picture.
QPixmap paintAt(const FaceDrawing& face, const QSize& pixels, qreal ratio) {
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(pixels.width() / face.size.width(), pixels.height() / face.size.height());
    drawBlank(p, face.size);
    face.draw(p);
    p.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

FaceDrawing cardDrawing(int number) {
    const int rank = (number - 1) % 13 + 1;
    const int suit = (number - 1) / 13;
    return {FaceSize, [rank, suit](QPainter& p) {
                drawIndex(p, FaceSize, rank, suit);
                if (rank == 1)
                    drawAce(p, FaceSize, suit);
                else if (rank > 10)
                    drawCourt(p, FaceSize, rank, suit);
                else
                    drawPips(p, FaceSize, rank, suit);
            }};
}

// The drawing for a lower-case name, or none when the name is not a face.
std::optional<FaceDrawing> faceDrawing(const QString& name) {
    static const QString wildNames[4] = {"card2cw", "card2dw", "card2hw", "card2sw"};
    for (int suit = 0; suit < 4; ++suit)
        if (name == wildNames[suit])
            return FaceDrawing{WildDeuceSize,
                               [suit](QPainter& p) { drawWildDeuce(p, WildDeuceSize, suit); }};
    if (!name.startsWith(QLatin1String("card")))
        return std::nullopt;
    bool ok = false;
    const QStringView digits = QStringView(name).mid(4);
    const int number = digits.toInt(&ok);
    // Only the canonical spelling: "card7", not "card07" or "card+7".
    if (!ok || QString::number(number) != digits)
        return std::nullopt;
    if (number >= 1 && number <= 52)
        return cardDrawing(number);
    if (number == 53 || number == 54)
        return FaceDrawing{FaceSize, [](QPainter& p) { drawJoker(p, FaceSize); }};
    return std::nullopt;
}

// The one spelling a face is cached under: lower case, the two jokers as one picture.
QString faceKey(const QString& name) {
    QString key = name.toLower();
    if (key == QLatin1String("card54"))
        key = QStringLiteral("card53");
    return key;
}

// The look a face has now, a part of every cache key: a face of one look is never shown as
// the other.
QString lookKey(const QString& key) {
    return fourColours ? key + QStringLiteral("/4") : key;
}

// Pixmaps are only made on the user-interface thread, so the caches need no lock.
QHash<QString, QPixmap>& faceCache() {
    static QHash<QString, QPixmap> faces;
    return faces;
}

// Which face each cached picture is, for a label that is handed one to find its name.
QHash<qint64, QString>& faceNames() {
    static QHash<qint64, QString> names;
    return names;
}

} // namespace

QPixmap cardFace(const QString& name) {
    const QString key = faceKey(name);
    const QString cacheKey = lookKey(key);
    auto& cache = faceCache();
    const auto found = cache.constFind(cacheKey);
    if (found != cache.constEnd())
        return *found;
    const std::optional<FaceDrawing> drawing = faceDrawing(key);
    if (!drawing)
        return {};
    const QPixmap face = paint(drawing->size, drawing->draw);
    cache.insert(cacheKey, face);
    faceNames().insert(face.cacheKey(), key);
    return face;
}

QPixmap cardFace(const QString& name, const QSize& pixels, qreal ratio) {
    if (pixels.isEmpty() || pixels.width() > MaxFacePixels || pixels.height() > MaxFacePixels ||
        !(ratio > 0))
        return {};
    const QString key = faceKey(name);
    // Sizes come and go with the windows and the zoom: these live in Qt's own bounded cache,
    // where the least used make way.
    const QString cacheKey = QStringLiteral("velmora-face/%1/%2x%3/%4")
                                 .arg(lookKey(key))
                                 .arg(pixels.width())
                                 .arg(pixels.height())
                                 .arg(ratio);
    QPixmap face;
    if (QPixmapCache::find(cacheKey, &face))
        return face;
    const std::optional<FaceDrawing> drawing = faceDrawing(key);
    if (!drawing)
        return {};
    face = paintAt(*drawing, pixels, ratio);
    QPixmapCache::insert(cacheKey, face);
    return face;
}

QSizeF cardFaceSize(const QString& name) {
    const std::optional<FaceDrawing> drawing = faceDrawing(faceKey(name));
    return drawing ? drawing->size : QSizeF();
}

QString cardFaceName(const QPixmap& face) {
    return face.isNull() ? QString() : faceNames().value(face.cacheKey());
}

void setFourColourFaces(bool on) {
    fourColours = on;
}

bool fourColourFaces() {
    return fourColours;
}

} // namespace velmora
