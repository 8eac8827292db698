// Label3D: text drawn in relief, optionally transparent, that reports clicks.
#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// Each setter stores its value and schedules a repaint; painting draws the text as a light copy, a
// dark copy and the coloured face on top, offset by a depth taken from the font. Only a changed
// text also updates the geometry, because the size hint depends on nothing else set here.
class Label3D : public QWidget {
    Q_OBJECT
public:
    enum class Style { Raised, Recessed };

    explicit Label3D(QWidget* parent = nullptr, const QString& objectName = {});

    void setText(const QString& text);
    QString text() const { return text_; }
    void setColor(const QColor& color); // the text's colour
    QColor color() const { return color_; }
    void setBackground(const QColor& color); // ignored while transparent
    void setTransparent(bool transparent);
    void setStyle(Style style);
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;

signals:
    // Emitted on a left release inside an enabled label; dragging out before releasing emits
    // nothing.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString text_;
    QColor color_ = Qt::black;
    QColor background_ = Qt::black;
    bool transparent_ = true;
    Style style_ = Style::Raised;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace velmora
