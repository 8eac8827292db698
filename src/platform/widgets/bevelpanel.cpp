// BevelPanel: painting of the bevelled panel and its click.
#include "platform/widgets/bevelpanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

// Paints a panel from the outside in: the fill, an optional one-pixel border, the outer bevel, the
// inner bevel, and then the caption in whatever space is left. The setters store a value and ask
// for a repaint, so a change shows at the next paint event. A click needs a left press and then a
// left release inside the panel, both while it is enabled; pressed_ carries the press from one
// handler to the other. captionButton builds a raised button from the same setters.
BevelPanel::BevelPanel(QWidget* parent, const QString& objectName) : QWidget(parent) {
    if (!objectName.isEmpty())
        setObjectName(objectName);
}

void BevelPanel::setCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void BevelPanel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void BevelPanel::setFontColor(const QColor& color) {
    fontColor_ = color;
    update();
}

void BevelPanel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void BevelPanel::setBevels(Bevel outer, Bevel inner, int bevelWidth) {
    outer_ = outer;
    inner_ = inner;
    // A width of zero or less becomes 1; use Bevel::None to leave an edge out.
    bevelWidth_ = qMax(1, bevelWidth);
    update();
}

void BevelPanel::setBorder(bool border) {
    border_ = border;
    update();
}

// Replaces the background colour, so a caller that wants another one must call setColor after
// this.
void BevelPanel::setUsable(bool usable) {
    setColor(usable ? QColor(Qt::yellow) : QColor(Qt::white));
    setEnabled(usable);
}

QColor BevelPanel::highlightColor() {
    return QColor(255, 255, 255);
}

QColor BevelPanel::shadowColor() {
    return QColor(128, 128, 128);
}

void BevelPanel::drawFrame(QPainter& painter, const QRect& r, const QColor& topLeft,
                           const QColor& bottomRight, int width) {
    QRect f = r;
    // Stops once the rectangle is used up: a 3 x 3 one with width 5 gets two nested lines, 3 x 3
    // and 1 x 1.
    for (int i = 0; i < width && f.width() > 0 && f.height() > 0; ++i) {
        painter.fillRect(QRect(f.left(), f.top(), f.width(), 1), topLeft);
        painter.fillRect(QRect(f.left(), f.top(), 1, f.height()), topLeft);
        // Starting one pixel in leaves the bottom-left corner, and on the next line the top-right
        // one, in the topLeft colour.
        painter.fillRect(QRect(f.left() + 1, f.bottom(), f.width() - 1, 1), bottomRight);
        painter.fillRect(QRect(f.right(), f.top() + 1, 1, f.height() - 1), bottomRight);
        f.adjust(1, 1, -1, -1);
    }
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, color_);
    if (border_) {
        drawFrame(p, r, QColor(0, 0, 0), QColor(0, 0, 0), 1);
        r.adjust(1, 1, -1, -1);
    }
    // Captures r by reference: each bevel drawn shrinks it for the next bevel and the caption.
    // With a border and two bevels of width 2, a panel 100 wide leaves 90 for the caption.
    auto drawBevel = [&](Bevel bevel) {
        if (bevel == Bevel::None)
            return;
        const QColor light = highlightColor();
        const QColor dark = shadowColor();
        if (bevel == Bevel::Raised)
            drawFrame(p, r, light, dark, bevelWidth_);
        else
            drawFrame(p, r, dark, light, bevelWidth_);
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    };
    drawBevel(outer_);
    drawBevel(inner_);

    if (caption_.isEmpty())
        return;
    // A little air between the caption and the bevels unless the caption is centred.
    const int pad = (alignment_ & Qt::AlignHCenter) ? 0 : 3;
    p.setPen(fontColor_);
    p.setFont(font());
    p.drawText(r.adjusted(pad, 0, -pad, 0),
               int(alignment_) | Qt::TextSingleLine | Qt::TextShowMnemonic, caption_);
}

void BevelPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool wasPressed = pressed_;
    // Cleared before the signal, so a slot that runs its own event loop finds no press left over.
    pressed_ = false;
    event->accept();
    if (wasPressed && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

BevelPanel* captionButton(QWidget* parent, const QString& name, const QString& caption,
                          const QRect& geometry, const QFont& font, int bevelWidth) {
    auto* button = new BevelPanel(parent, name);
    button->setGeometry(geometry);
    button->setCaption(caption);
    button->setFont(font);
    button->setFontColor(QColor(0, 0, 128));
    button->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, bevelWidth);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace velmora
