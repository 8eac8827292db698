// PictureLabel: a stretched background picture drawn on first show.
#include "platform/picturelabel.h"

#include "platform/pictures.h"

#include <QPainter>

namespace velmora {

namespace {

// Beyond this reduction, drawing straight from the picture would drop too many of its pixels.
constexpr double MaxDirectReduction = 1.5;

} // namespace

PictureLabel::PictureLabel(QWidget* parent, const QString& objectName, Source source,
                           const QColor& fallback)
    : QLabel(parent), source_(std::move(source)) {
    setObjectName(objectName);
    // Qt fills the label with the palette's Window colour before paintEvent, so the fallback shows
    // whenever there is no image.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fallback);
    setPalette(pal);
}

// The lambda holds its own copy of the name because it runs later, at the first load.
PictureLabel::PictureLabel(QWidget* parent, const QString& objectName, const QString& pictureName,
                           const QColor& fallback)
    : PictureLabel(
          parent, objectName, [pictureName] { return pictureImage(pictureName); }, fallback) {}

void PictureLabel::loadPicture() {
    if (loaded_)
        return;
    // Set before the source is asked, so a null image also counts as loaded and is not fetched
    // again.
    loaded_ = true;
    QImage image = source_ ? source_() : QImage();
    const QSize area = contentsRect().size();
    // Either side is enough: 640 x 480 on a 400 x 400 label is reduced, since 640 > 600; on 500 x
    // 400 it stays whole. Later resizes stretch whichever image was kept.
    if (!image.isNull() && !area.isEmpty() &&
        (image.width() > area.width() * MaxDirectReduction ||
         image.height() > area.height() * MaxDirectReduction))
        image = image.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image_ = std::move(image);
    update();
}

void PictureLabel::showEvent(QShowEvent* event) {
    loadPicture();
    QLabel::showEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    if (image_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, area.size() != image_.size());
    painter.drawImage(area, image_);
    // This path bypasses QLabel's painting, so the frame must be drawn here, over the picture.
    drawFrame(&painter);
}

} // namespace velmora
