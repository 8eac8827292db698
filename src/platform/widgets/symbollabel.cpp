// SymbolLabel: card faces and slot symbols drawn for the label's real pixels.
#include "platform/widgets/symbollabel.h"

#include "platform/art/cardfaces.h"
#include "platform/art/pictures.h"

#include <QApplication>
#include <QPainter>

namespace velmora {

// Draws card faces and symbols at the label's device pixels where plain label drawing would not
// fit them exactly. Painting asks sharpPicture() for a replacement, found through the name of the
// pixmap the label holds; a null result hands the painting to QLabel. The held pixmap is not
// changed by painting, so its name can be looked up again next time.
SymbolLabel::SymbolLabel(QWidget* parent) : QLabel(parent) {}

bool SymbolLabel::labelDrawingServes(const QPixmap& shown, const QSize& area, qreal ratio) const {
    if (ratio != 1)
        return false;
    // A stretched pixmap serves while it only shrinks; an unstretched one while it fills the
    // label exactly.
    if (hasScaledContents())
        return shown.width() >= area.width() && shown.height() >= area.height();
    return shown.deviceIndependentSize().toSize() == area;
}

QPixmap SymbolLabel::sharpPicture() const {
    const QPixmap shown = pixmap();
    const QRect area = contentsRect();
    if (shown.isNull() || area.isEmpty())
        return QPixmap();
    const qreal ratio = devicePixelRatioF();
    if (labelDrawingServes(shown, area.size(), ratio))
        return QPixmap();
    // At a ratio of 1.5, an area of 81 by 112 needs 122 by 168 device pixels.
    const QSize pixels(qRound(area.width() * ratio), qRound(area.height() * ratio));
    if (const QString face = cardFaceName(shown); !face.isEmpty())
        return cardFace(face, pixels, ratio);
    if (const QString symbol = pictureName(shown); !symbol.isEmpty())
        return symbolPicture(symbol, pixels, ratio);
    return QPixmap();
}

void SymbolLabel::paintEvent(QPaintEvent* event) {
    const QPixmap sharp = sharpPicture();
    if (sharp.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is skipped here, so the frame has to be drawn separately.
    drawFrame(&painter);
    painter.drawPixmap(contentsRect().topLeft(), sharp);
}

void SymbolLabel::refreshFaces() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* label = qobject_cast<SymbolLabel*>(widget);
        if (!label)
            continue;
        if (const QString face = cardFaceName(label->pixmap()); !face.isEmpty())
            label->setPixmap(cardFace(face));
    }
}

} // namespace velmora
