// BackgroundLabel: a stretched background picture drawn on first show.
#include "platform/widgets/backgroundlabel.h"

#include "platform/art/pictures.h"
#include "platform/widgets/layoutscale.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
          [this, pictureName](qreal ratio) {
              // The windows are laid out for the 1x pictures; a denser screen or a zoom
              // stretches them further, and the denser copy keeps that stretch sharp.
              const double density = ratio * LayoutScale::playerZoom();
              if (density == 1) {
                  // A window whose first frame counts (the main window) has its background made
                  // at its size at build time: copied to the screen as it is, not stretched.
                  const QSize area = pixelArea();
                  QImage exact = pictureImage(
                      pictureName + QStringLiteral("-%1x%2").arg(area.width()).arg(area.height()));
                  if (exact.size() == area)
                      return exact;
              }
              return pictureImageAt(pictureName, density);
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
    if (image_.format() == QImage::Format_RGB888 && pixelArea() == image_.size() &&
        devicePixelRatioF() == 1) {
        // A background made at this size, three bytes a pixel: copied as it is, a band of rows
        // at a time, which the painter converts on this thread without a copy of the whole
        // picture (a larger area would be handed to a pool of threads, each with its own stack
        // and heap, before the first frame).
        constexpr int Band = 48;
        const QRect exposed = event->rect() & area;
        for (int y = exposed.top(); y <= exposed.bottom(); y += Band) {
            const QRect source(exposed.left() - area.left(), y - area.top(), exposed.width(),
                               std::min(Band, exposed.bottom() + 1 - y));
            painter.drawImage(QPoint(exposed.left(), y), image_, source);
        }
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, pixelArea() != image_.size());
        painter.drawImage(area, image_);
    }
    drawFrame(&painter);
}

} // namespace velmora
