// PictureLabel: a stretched background picture drawn on first show.
#include "platform/picturelabel.h"

#include "platform/pictures.h"

namespace velmora {

PictureLabel::PictureLabel(QWidget* parent, const QString& objectName, Source source,
                           const QColor& fallback)
    : QLabel(parent), source_(std::move(source)) {
    setObjectName(objectName);
    setScaledContents(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fallback);
    setPalette(pal);
}

PictureLabel::PictureLabel(QWidget* parent, const QString& objectName, const QString& pictureName,
                           const QColor& fallback)
    : PictureLabel(
          parent, objectName,
          // Made at the label's own size, so painting it never has to stretch it again.
          [this, pictureName] { return velmora::picture(pictureName, size()); }, fallback) {}

void PictureLabel::loadPicture() {
    if (loaded_)
        return;
    loaded_ = true;
    const QPixmap pix = source_ ? source_() : QPixmap();
    if (!pix.isNull())
        setPixmap(pix);
}

void PictureLabel::showEvent(QShowEvent* event) {
    loadPicture();
    QLabel::showEvent(event);
}

} // namespace velmora
