// BackgroundLabel: a background picture stretched over the label, drawn only once shown.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <functional>

namespace velmora {

// Most windows are shown late or never, so a label's picture is fetched the first time it is
// shown, not when it is built. Until then, and when the source gives nothing, the label shows
// a plain colour. The picture is drawn straight from its source to the screen, stretched on the
// way; only a picture much larger than the label's pixels is first reduced once, smoothly, so
// that it keeps its detail. On a screen of another device pixel ratio the picture is fetched
// again, for that screen's pixels.
class BackgroundLabel : public QLabel {
    Q_OBJECT
public:
    // Gives the picture for the label's screen: `ratio` is its device pixel ratio, so a source
    // that paints can paint for the real pixels (the label's logical size times the ratio).
    using Source = std::function<QImage(qreal ratio)>;

    BackgroundLabel(QWidget* parent, const QString& objectName, Source source,
                    const QColor& fallback);
    // The common case: one of the suite's named pictures (see pictures.h), taken from its
    // denser copy where the screen's ratio or the player's zoom would enlarge it.
    BackgroundLabel(QWidget* parent, const QString& objectName, const QString& pictureName,
                    const QColor& fallback);

    void setSource(Source source) { source_ = std::move(source); }
    bool pictureLoaded() const { return loaded_; }
    void loadPicture(); // at once, e.g. for a screenshot of a window never shown
    const QImage& image() const { return image_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize pixelArea() const; // the contents in device pixels

    Source source_;
    QImage image_;
    bool loaded_ = false;
    qreal loadedRatio_ = 1;
};

} // namespace velmora
