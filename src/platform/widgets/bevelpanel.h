// BevelPanel: a coloured panel with bevels and a caption that reports clicks.
#pragma once

#include <QColor>
#include <QWidget>

class QFont;
class QPainter;

namespace velmora {

// Used for framed areas and for the game windows' buttons. A button is yellow and enabled
// when it can be used and white and disabled when not (setUsable).
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit BevelPanel(QWidget* parent = nullptr, const QString& objectName = {});

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColor(const QColor& color); // background
    QColor color() const { return color_; }
    void setFontColor(const QColor& color);
    QColor fontColor() const { return fontColor_; }
    void setAlignment(Qt::Alignment alignment);
    void setBevels(Bevel outer, Bevel inner, int bevelWidth = 1);
    void setBorder(bool border); // a single dark line around the panel
    // Button look: yellow and enabled, or white and disabled.
    void setUsable(bool usable);
    bool usable() const { return isEnabled(); }

    // The classic desktop edge colours and a frame of `width` nested lines inside `r`: the top
    // and left edges in `topLeft`, the bottom and right edges in `bottomRight`. Shared by the
    // other bevelled widgets so that they all look alike.
    static QColor highlightColor();
    static QColor shadowColor();
    static void drawFrame(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight, int width);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor color_ = QColor(240, 240, 240);
    QColor fontColor_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    bool border_ = false;
    bool pressed_ = false;
};

// A game window's push button: a navy caption in `font`, raised by `bevelWidth` lines, and a
// pointing hand over it. Each window adds its own colour, border or usability.
BevelPanel* captionButton(QWidget* parent, const QString& name, const QString& caption,
                          const QRect& geometry, const QFont& font, int bevelWidth);

} // namespace velmora
