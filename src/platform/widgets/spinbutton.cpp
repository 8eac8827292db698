// SpinButton: the two arrow halves, their painting and the hold-to-repeat timer.
#include "platform/widgets/spinbutton.h"

#include "platform/widgets/bevelpanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

SpinButton::SpinButton(QWidget* parent, const QString& objectName) : QWidget(parent) {
    if (!objectName.isEmpty())
        setObjectName(objectName);
    // The timer is our child so that a test can find it; as a member it is gone before the
    // QObject destructor looks at the children.
    repeat_.setParent(this);
    repeat_.setObjectName(QStringLiteral("repeatTimer"));
    repeat_.setTimerType(Qt::PreciseTimer);
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // A handler that opened a modal box has taken the mouse away from us: stop repeating
        // rather than keep clicking behind the box.
        QWidget* modal = QApplication::activeModalWidget();
        if (!isEnabled() || (modal && modal != window())) {
            stopRepeat();
            return;
        }
        repeat_.setInterval(RepeatMs);
        if (pointerInside_)
            fire();
    });
}

QRect SpinButton::upRect() const {
    return QRect(0, 0, width(), height() / 2);
}

QRect SpinButton::downRect() const {
    const int top = height() / 2;
    return QRect(0, top, width(), height() - top);
}

void SpinButton::fire() {
    if (pressed_ == Half::Up)
        emit upClicked();
    else if (pressed_ == Half::Down)
        emit downClicked();
}

void SpinButton::stopRepeat() {
    if (watched_) {
        watched_->removeEventFilter(this);
        watched_ = nullptr;
    }
    repeat_.stop();
    pressed_ = Half::None;
    pointerInside_ = false;
    update();
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor face(212, 208, 200);
    const QColor arrow = isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128);

    auto paintHalf = [&](const QRect& r, bool up, bool sunk) {
        p.fillRect(r, face);
        // An outer dark line around each half, then the 3-D edge inside it.
        BevelPanel::drawFrame(p, r, sunk ? QColor(64, 64, 64) : face, QColor(64, 64, 64), 1);
        const QRect inner = r.adjusted(1, 1, -1, -1);
        if (sunk)
            BevelPanel::drawFrame(p, inner, BevelPanel::shadowColor(), face, 1);
        else
            BevelPanel::drawFrame(p, inner, BevelPanel::highlightColor(), BevelPanel::shadowColor(),
                                  1);

        // The arrow: an isosceles triangle about a third of the half's height.
        const int shift = sunk ? 1 : 0;
        const int h = qMax(2, qMin(r.height() * 2 / 5, r.width() / 3));
        const int cx = r.left() + r.width() / 2 + shift;
        const int top = r.top() + (r.height() - h) / 2 + shift;
        for (int i = 0; i < h; ++i) {
            const int half = up ? i : h - 1 - i;
            p.fillRect(QRect(cx - half, top + i, 2 * half + 1, 1), arrow);
        }
    };
    paintHalf(upRect(), true, pressed_ == Half::Up && pointerInside_);
    paintHalf(downRect(), false, pressed_ == Half::Down && pointerInside_);
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPoint pos = event->position().toPoint();
    if (upRect().contains(pos))
        pressed_ = Half::Up;
    else if (downRect().contains(pos))
        pressed_ = Half::Down;
    else
        return;
    pointerInside_ = true;
    update();
    // A modal box opened by a handler blocks our window and swallows the release; the filter
    // sees the block and ends the hold.
    watched_ = window();
    watched_->installEventFilter(this);
    fire();
    if (pressed_ != Half::None && isEnabled()) {
        repeat_.setInterval(FirstRepeatMs);
        repeat_.start();
    }
}

void SpinButton::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == Half::None) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QRect half = pressed_ == Half::Up ? upRect() : downRect();
    const bool inside = half.contains(event->position().toPoint());
    if (inside != pointerInside_) {
        pointerInside_ = inside;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    stopRepeat();
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::WindowBlocked)
        stopRepeat();
    return QWidget::eventFilter(watched, event);
}

void SpinButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeat();
    QWidget::changeEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event) {
    stopRepeat();
    QWidget::hideEvent(event);
}

} // namespace velmora
