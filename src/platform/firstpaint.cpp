// afterFirstPaint: an event filter that waits for a window's first paint event.
#include "platform/firstpaint.h"

#include <QEvent>
#include <QGuiApplication>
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
            // The paint is still being composed. Once control is back in the event loop the
            // frame is complete; it is then pushed to the display at once (it would otherwise
            // wait in the connection's buffer until the loop next sleeps), and only then does
            // the work start.
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::sync();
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
