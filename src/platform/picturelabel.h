// PictureLabel: a background picture stretched over the label, drawn only once shown.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <functional>

namespace velmora {

// Most windows are shown late or never, so a label's picture is fetched the first time it is
// shown, not when it is built. Until then, and when the source gives nothing, the label shows
// a plain colour. The picture is drawn straight from its source to the screen, stretched on the
// way; only a picture much larger than the label is first reduced once, smoothly, so that it
// keeps its detail.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    using Source = std::function<QImage()>;

    PictureLabel(QWidget* parent, const QString& objectName, Source source, const QColor& fallback);
    // The common case: one of the suite's named pictures (see pictures.h).
    PictureLabel(QWidget* parent, const QString& objectName, const QString& pictureName,
                 const QColor& fallback);

    void setSource(Source source) { source_ = std::move(source); }
    bool pictureLoaded() const { return loaded_; }
    void loadPicture(); // at once, e.g. for a screenshot of a window never shown
    const QImage& image() const { return image_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Source source_;
    QImage image_;
    bool loaded_ = false;
};

} // namespace velmora
