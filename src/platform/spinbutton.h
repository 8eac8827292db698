// SpinButton: an up half and a down half; holding a half repeats its click.
#pragma once

#include <QTimer>
#include <QWidget>

namespace velmora {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int FirstRepeatMs = 400;
    static constexpr int RepeatMs = 100;

    explicit SpinButton(QWidget* parent = nullptr, const QString& objectName = {});

    QRect upRect() const;   // the upper half
    QRect downRect() const; // the lower half

signals:
    void upClicked();
    void downClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fire();
    enum class Half { None, Up, Down };
    Half pressed_ = Half::None;
    QTimer repeat_;
};

} // namespace velmora
