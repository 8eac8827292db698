// PictureLabel: a stretched background picture that is drawn only when first shown.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <functional>

namespace velmora {

// Windows are all built at start but most are shown much later or never, so their pictures
// are made the first time the label is shown, not when it is built. Until then, and when the
// source gives a null pixmap, the label shows a plain colour.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    using Source = std::function<QPixmap()>;

    PictureLabel(QWidget* parent, const QString& objectName, Source source, const QColor& fallback);
    // The common case: one of the suite's named pictures (see pictures.h).
    PictureLabel(QWidget* parent, const QString& objectName, const QString& pictureName,
                 const QColor& fallback);

    void setSource(Source source) { source_ = std::move(source); }
    bool pictureLoaded() const { return loaded_; }
    void loadPicture(); // at once, e.g. for a screenshot of a window never shown

protected:
    void showEvent(QShowEvent* event) override;

private:
    Source source_;
    bool loaded_ = false;
};

} // namespace velmora
