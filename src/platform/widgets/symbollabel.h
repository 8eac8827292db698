// SymbolLabel: a label for the suite's own drawn pictures, card faces and slot symbols, that shows
// them sharp on any screen and at any size.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace velmora {

// Handed a face from cardFace(name) or a symbol from picture(name) with setPixmap, as any
// QLabel, and keeping it as its pixmap(). Where a label would have to enlarge that pixmap (on a
// screen of device pixel ratio above 1, or at a size larger than its pixels), or would not fill
// itself with it, it paints instead the same picture drawn for its own pixels, filling its
// contents. On a screen of ratio 1 at a size the pixmap covers, and for any other pixmap, it
// draws exactly as QLabel does, so the look there stays the label's own.
class SymbolLabel : public QLabel {
    Q_OBJECT
public:
    explicit SymbolLabel(QWidget* parent = nullptr);

    // The picture drawn for this label's pixels as it stands now, or a null pixmap where the
    // label's own drawing of its pixmap serves.
    QPixmap sharpPicture() const;

    // The faces changed their look (the four-colour deck): every label showing a face takes
    // the face's new look.
    static void refreshFaces();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool labelDrawingServes(const QPixmap& shown, const QSize& area, qreal ratio) const;
};

} // namespace velmora
