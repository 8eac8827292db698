// SpinButton: an up half and a down half; holding a half repeats its click.
#pragma once

#include <QPointer>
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
    void mouseMoveEvent(QMouseEvent* event) override; // leaving the held half pauses repeating
    void changeEvent(QEvent* event) override;         // disabling stops a hold
    void hideEvent(QHideEvent* event) override;       // so does hiding
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fire();
    void stopRepeat();
    enum class Half { None, Up, Down };
    Half pressed_ = Half::None;
    bool pointerInside_ = false;
    QPointer<QWidget> watched_; // our window while a half is held
    QTimer repeat_;
};

} // namespace velmora
