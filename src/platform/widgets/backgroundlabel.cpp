// BackgroundLabel: a stretched background picture drawn on first show.
#include "platform/widgets/backgroundlabel.h"

#include "platform/art/pictures.h"
#include "platform/widgets/layoutscale.h"

#include <QPainter>

namespace velmora {

namespace {

// Beyond this reduction, drawing straight from the picture would drop too many of its pixels.
constexpr double MaxDirectReduction = 1.5;

} // namespace

BackgroundLabel::BackgroundLabel(QWidget* parent, const QString& objectName, Source source,
                                 const QColor& fallback)
    : QLabel(parent), source_(std::move(source)) {
    setObjectName(objectName);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fallback);
    setPalette(pal);
}

BackgroundLabel::BackgroundLabel(QWidget* parent, const QString& objectName,
                                 const QString& pictureName, const QColor& fallback)
    : BackgroundLabel(
          parent, objectName,
          [pictureName](qreal ratio) {
              // The windows are laid out for the 1x pictures; a denser screen or a zoom
              // stretches them further, and the denser copy keeps that stretch sharp.
              return pictureImageAt(pictureName, ratio * LayoutScale::playerZoom());
          },
          fallback) {}

QSize BackgroundLabel::pixelArea() const {
    const QSize area = contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    return ratio == 1 ? area : QSize(qRound(area.width() * ratio), qRound(area.height() * ratio));
}

void BackgroundLabel::loadPicture() {
    if (loaded_)
        return;
    loaded_ = true;
    loadedRatio_ = devicePixelRatioF();
    QImage image = source_ ? source_(loadedRatio_) : QImage();
    const QSize area = pixelArea();
    if (!image.isNull() && !area.isEmpty() &&
        (image.width() > area.width() * MaxDirectReduction ||
         image.height() > area.height() * MaxDirectReduction))
        image = image.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image_ = std::move(image);
    update();
}

void BackgroundLabel::showEvent(QShowEvent* event) {
    loadPicture();
    QLabel::showEvent(event);
}

void BackgroundLabel::paintEvent(QPaintEvent* event) {
    if (loaded_ && devicePixelRatioF() != loadedRatio_) {
        // Moved to a screen of another density: fetched again for its pixels.
        loaded_ = false;
        loadPicture();
    }
    if (image_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixelArea() != image_.size());
    painter.drawImage(area, image_);
    drawFrame(&painter);
}

} // namespace velmora
