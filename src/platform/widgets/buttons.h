// Button3D (the main window's game buttons), BevelButton (the slot machine's SPIN and Exit),
// and the standard icons of the dialogs' buttons.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QStyle>

namespace velmora {

// Gives a button one of the style's standard icons when it is first shown. Looking an icon up
// loads the style's whole icon set, which costs more than building the main window: a dialog
// made at start but opened seldom pays for it only when it opens.
void setStandardIconWhenShown(QAbstractButton* button, QStyle::StandardPixmap icon);

// A raised 3-D push button with a coloured caption; it sinks while pressed.
class Button3D : public QAbstractButton {
    Q_OBJECT
public:
    explicit Button3D(const QString& text, QWidget* parent = nullptr,
                      const QString& objectName = {});
    void setTextColor(const QColor& color);
    void setFaceColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColor_ = Qt::darkGreen;
    QColor faceColor_ = QColor(212, 208, 200);
};

// A shaped, bevelled button: a rounded rectangle, or a taller "portrait" capsule.
class BevelButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape { Rectangle, Portrait };
    explicit BevelButton(const QString& text, QWidget* parent = nullptr,
                         const QString& objectName = {});
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    void setTextColor(const QColor& color);
    void setShape(Shape shape);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = QColor(0, 160, 0);
    QColor textColor_ = Qt::white;
    Shape shape_ = Shape::Rectangle;
};

} // namespace velmora
