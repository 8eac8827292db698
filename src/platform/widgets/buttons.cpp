// Button3D and BevelButton: painting of the two push buttons.
#include "platform/widgets/buttons.h"

#include "platform/widgets/bevelpanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// Sets the icon on the button's first show, then leaves.
class StandardIconOnShow : public QObject {
public:
    // The button is the parent, so a filter whose button is never shown is destroyed along with
    // it.
    StandardIconOnShow(QAbstractButton* button, QStyle::StandardPixmap icon)
        : QObject(button), icon_(icon) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* button = static_cast<QAbstractButton*>(watched);
            // Removed before the icon is set, so later shows no longer reach this filter.
            button->removeEventFilter(this);
            button->setIcon(button->style()->standardIcon(icon_));
            // The filter is still running its own method here, so its deletion has to wait for the
            // event loop.
            deleteLater();
        }
        // The button must still handle the Show event itself.
        return false;
    }

private:
    QStyle::StandardPixmap icon_;
};

} // namespace

// Call it before the button is shown; on a button already visible, the icon waits until it is
// hidden and shown again.
void setStandardIconWhenShown(QAbstractButton* button, QStyle::StandardPixmap icon) {
    button->installEventFilter(new StandardIconOnShow(button, icon));
}

// --- Button3D ---------------------------------------------------------------------------

Button3D::Button3D(const QString& text, QWidget* parent, const QString& objectName)
    : QAbstractButton(parent) {
    setText(text);
    if (!objectName.isEmpty())
        setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
}

void Button3D::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Button3D::setFaceColor(const QColor& color) {
    faceColor_ = color;
    update();
}

// Adds room for the edges and some air: a caption measuring 60 x 16 gives 84 x 30.
QSize Button3D::sizeHint() const {
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()) + 24, fm.height() + 14);
}

void Button3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A checked button looks the same as one held down.
    const bool sunk = isDown() || isChecked();
    QRect r = rect();

    // A faint top-to-bottom shading keeps the large face from looking flat.
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    // Raised, the face runs from lighter to darker; sunk, the order is reversed, as if the light
    // now fell into a hollow.
    face.setColorAt(0, sunk ? faceColor_.darker(106) : faceColor_.lighter(108));
    face.setColorAt(1, sunk ? faceColor_.lighter(102) : faceColor_.darker(106));
    p.fillRect(r, face);

    // Outer black line, then two lines of edge: the classic raised push button, or the
    // sunken one while the mouse holds it down.
    BevelPanel::drawFrame(p, r, QColor(0, 0, 0), QColor(0, 0, 0), 1);
    r.adjust(1, 1, -1, -1);
    const QColor light = BevelPanel::highlightColor();
    const QColor mid = BevelPanel::shadowColor();
    const QColor dark(64, 64, 64);
    // Sunk has one grey line where raised has two lines of edge, so r ends up larger: from 100 x
    // 40, sunk leaves 96 x 36 and raised 94 x 34. Both stay centred on the same point, so the
    // caption moves only by the shift below.
    if (sunk) {
        BevelPanel::drawFrame(p, r, mid, mid, 1);
        r.adjust(1, 1, -1, -1);
    } else {
        BevelPanel::drawFrame(p, r, light, dark, 1);
        r.adjust(1, 1, -1, -1);
        BevelPanel::drawFrame(p, r, faceColor_.lighter(115), mid, 1);
        r.adjust(1, 1, -1, -1);
    }

    // Moving the caption one pixel right and down makes it sink with the face.
    const QRect textBox = sunk ? r.translated(1, 1) : r;
    p.setFont(font());
    p.setRenderHint(QPainter::TextAntialiasing);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (isEnabled()) {
        // A white underline of the letters lifts the coloured caption off the grey face.
        p.setPen(QColor(255, 255, 255, 200));
        p.drawText(textBox.translated(1, 1), flags, text());
        p.setPen(textColor_);
    } else {
        // White under grey makes a disabled caption look engraved. In both branches the offset
        // copy goes first, so that the real caption lies on top of it.
        p.setPen(QColor(255, 255, 255));
        p.drawText(textBox.translated(1, 1), flags, text());
        p.setPen(mid);
    }
    p.drawText(textBox, flags, text());

    if (hasFocus()) {
        QPen dots(QColor(0, 0, 0));
        dots.setStyle(Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline from drawRect reaches one pixel past the rectangle's width and
        // height, so 3 off the right and bottom matches 2 off the left and top.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

// --- BevelButton ------------------------------------------------------------------------

BevelButton::BevelButton(const QString& text, QWidget* parent, const QString& objectName)
    : QAbstractButton(parent) {
    setText(text);
    if (!objectName.isEmpty())
        setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
}

void BevelButton::setColor(const QColor& color) {
    color_ = color;
    update();
}

void BevelButton::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void BevelButton::setShape(Shape shape) {
    shape_ = shape;
    // The size hint depends on the shape, so the layout has to ask for it again.
    updateGeometry();
    update();
}

// A caption measuring 60 x 16 gives 88 x 32 as a rectangle; as a portrait the height grows to one
// and a half times the width, 88 x 132.
QSize BevelButton::sizeHint() const {
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(text()) + 28;
    const int h = fm.height() + 16;
    if (shape_ == Shape::Portrait)
        return QSize(w, qMax(h, w * 3 / 2));
    return QSize(w, h);
}

// Builds the button in layers, each covering part of the one before: rim, domed face, gloss,
// caption and focus outline. Every shade derives from base, so one colour sets the whole look.
void BevelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool sunk = isDown() || isChecked();
    const QColor base = isEnabled() ? color_ : QColor(160, 160, 160);

    // The half-pixel inset puts the one-pixel outline on pixel centres, where antialiasing keeps
    // it sharp and inside the widget.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the short side rounds the ends fully into a capsule, a quarter only rounds the corners:
    // a 100 x 40 rectangle has an outline of 99 x 39 and a radius of 9.75.
    const qreal radius = shape_ == Shape::Portrait ? qMin(outer.width(), outer.height()) / 2.0
                                                   : qMin(outer.width(), outer.height()) / 4.0;
    // The rim: a dark outline and a bevel ring lit from the upper left.
    QPainterPath rim;
    rim.addRoundedRect(outer, radius, radius);
    p.setPen(QPen(base.darker(300), 1.0));
    QLinearGradient ring(outer.topLeft(), outer.bottomRight());
    // Swapping the light and dark ends of the ring when sunk turns the raised edge into a lowered
    // one.
    ring.setColorAt(0, sunk ? base.darker(160) : base.lighter(170));
    ring.setColorAt(0.5, base);
    ring.setColorAt(1, sunk ? base.lighter(150) : base.darker(190));
    p.setBrush(ring);
    p.drawPath(rim);

    // The face inside the ring, domed: bright at the top, deeper at the bottom.
    const qreal bevel = qMax<qreal>(2.0, qMin(outer.width(), outer.height()) / 12.0);
    const QRectF inner = outer.adjusted(bevel, bevel, -bevel, -bevel);
    // Taking the bevel off the radius keeps the ring equally wide around the corners: with the
    // short side 39 the bevel is 3.25, and 9.75 becomes 6.5. The lower limit of 0 covers tiny
    // buttons.
    const qreal innerRadius = qMax<qreal>(0.0, radius - bevel);
    QPainterPath face;
    face.addRoundedRect(inner, innerRadius, innerRadius);
    QLinearGradient dome(inner.topLeft(), inner.bottomLeft());
    dome.setColorAt(0, sunk ? base.darker(125) : base.lighter(135));
    dome.setColorAt(0.55, sunk ? base.darker(110) : base);
    dome.setColorAt(1, sunk ? base : base.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(dome);
    p.drawPath(face);

    // A soft gloss over the upper part of the face, following its outline.
    if (!sunk) {
        const QRectF glossOutline = inner.adjusted(2.0, 2.0, -2.0, -2.0);
        const qreal gr = qMax<qreal>(0.0, innerRadius - 2.0);
        QPainterPath outline;
        outline.addRoundedRect(glossOutline, gr, gr);
        QPainterPath upper;
        // The gloss covers the top 45 % of the outline; intersecting the two paths keeps its
        // rounded upper corners and cuts it straight below.
        upper.addRect(QRectF(glossOutline.left(), glossOutline.top(), glossOutline.width(),
                             glossOutline.height() * 0.45));
        QLinearGradient shine(
            glossOutline.topLeft(),
            QPointF(glossOutline.left(), glossOutline.top() + glossOutline.height() * 0.45));
        shine.setColorAt(0, QColor(255, 255, 255, 120));
        shine.setColorAt(1, QColor(255, 255, 255, 10));
        p.setBrush(shine);
        p.drawPath(outline.intersected(upper));
    }

    const QRectF textBox = sunk ? inner.translated(1, 1) : inner;
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    p.setFont(font());
    // A translucent black copy, one pixel right and down, acts as a shadow that keeps the caption
    // readable on the bright dome.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(textBox.translated(1, 1), flags, text());
    p.setPen(isEnabled() ? textColor_ : QColor(225, 225, 225));
    p.drawText(textBox, flags, text());

    if (hasFocus()) {
        QPen dots(textColor_);
        dots.setStyle(Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        // Set in by another bevel, with the radius reduced to match, so the dotted line runs
        // parallel to the edge of the face.
        const QRectF focusBox = inner.adjusted(bevel, bevel, -bevel, -bevel);
        const qreal fr = qMax<qreal>(0.0, innerRadius - bevel);
        p.drawRoundedRect(focusBox, fr, fr);
    }
}

} // namespace velmora
