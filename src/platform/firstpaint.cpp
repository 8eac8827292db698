// afterFirstPaint: an event filter that waits for a window's first paint event.
#include "platform/firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace velmora {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !fired_) {
            fired_ = true;
            watched->removeEventFilter(this);
            // The paint is still being composed; the frame reaches the screen once control
            // is back in the event loop, and only then does the work start.
            QTimer::singleShot(0, this, [this] {
                auto work = std::move(work_);
                deleteLater();
                work();
            });
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool fired_ = false;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> work) {
    new FirstPaintWatch(window, std::move(work));
}

} // namespace velmora
