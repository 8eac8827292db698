// Label3D: text drawn in relief over an optional background, with a click.
#include "platform/widgets/label3d.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {
// Relief depth grows a little with the font so large titles keep a visible edge.
int reliefDepth(const QFont& font) {
    const int px = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    return px >= 28 ? 2 : 1;
}
} // namespace

Label3D::Label3D(QWidget* parent, const QString& objectName) : QWidget(parent) {
    if (!objectName.isEmpty())
        setObjectName(objectName);
}

void Label3D::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    updateGeometry();
    update();
}

void Label3D::setColor(const QColor& color) {
    color_ = color;
    update();
}

void Label3D::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void Label3D::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void Label3D::setStyle(Style style) {
    style_ = style;
    update();
}

void Label3D::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

QSize Label3D::sizeHint() const {
    const QFontMetrics fm(font());
    const int d = reliefDepth(font());
    return QSize(fm.horizontalAdvance(text_) + 2 * d + 2, fm.height() + 2 * d);
}

void Label3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), background_);
    if (text_.isEmpty())
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());

    const int d = reliefDepth(font());
    const QRect box = rect().adjusted(d, d, -d, -d);
    const int flags = int(alignment_) | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // Raised lettering catches the light on its upper left edge and casts its shadow to the
    // lower right; engraved lettering the other way round.
    const QColor light(255, 255, 255, 210);
    const QColor dark(0, 0, 0, 230);
    const QPoint lightOffset = style_ == Style::Raised ? QPoint(-d, -d) : QPoint(d, d);
    const QPoint darkOffset = -lightOffset;

    p.setPen(light);
    p.drawText(box.translated(lightOffset), flags, text_);
    p.setPen(dark);
    p.drawText(box.translated(darkOffset), flags, text_);
    p.setPen(isEnabled() ? color_ : color_.darker(150));
    p.drawText(box, flags, text_);
}

void Label3D::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace velmora
