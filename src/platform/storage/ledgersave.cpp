// The player's file saved as play goes on: a single-shot timer on the interface thread gathers
// a burst of changes, and one writer thread replaces the file with the latest text. The write
// (a temporary file, fsync, rename) takes milliseconds on a busy disk; the click that ends a
// round pays only for starting the timer.
#include "platform/storage/ledgersave.h"

#include "core/records/configfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace velmora {

namespace {

// One thread that writes the latest text handed to it; an older text still waiting is
// replaced, never written after a newer one.
class Writer {
public:
    using Done = std::function<void(bool ok)>;

    Writer() : thread_(&Writer::run, this) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void submit(ConfigSaveTarget where, std::string text, Done done) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pending_ = Job{std::move(where), std::move(text), std::move(done)};
        }
        wake_.notify_all();
    }

    // Drops what waits and returns once nothing is being written.
    void cancelAndWait() {
        std::unique_lock<std::mutex> lock(mutex_);
        pending_.reset();
        idle_.wait(lock, [this] { return !busy_; });
    }

private:
    struct Job {
        ConfigSaveTarget where;
        std::string text;
        Done done;
    };

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (stopping_)
                return;
            Job job = std::move(*pending_);
            pending_.reset();
            busy_ = true;
            lock.unlock();
            const bool ok = writeConfigFile(job.where, job.text);
            job.done(ok);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_; // last: started once the rest is ready
};

struct Saves {
    bool on = false;
    std::function<std::string()> text;
    // The text the file holds as far as these saves know; empty after a failure, so the next
    // change tries again.
    std::string written;
    QPointer<QTimer> timer;
    std::unique_ptr<Writer> writer; // made at the first save
    LedgerSaveCounts counts;
    bool failureTold = false;
    // Bumped by stopLedgerSaves: what a save of an earlier run reports is ignored.
    int generation = 0;
};

Saves& saves() {
    static Saves s;
    return s;
}

void finished(int generation, const std::string& text, bool ok) {
    Saves& s = saves();
    if (generation != s.generation)
        return;
    if (ok) {
        ++s.counts.written;
        configSaved();
        return;
    }
    ++s.counts.failed;
    if (s.written == text)
        s.written.clear();
    // Told once a run; the final save at the close tells again if it fails too.
    if (!std::exchange(s.failureTold, true))
        reportConfigWriteError();
}

void saveNow() {
    Saves& s = saves();
    if (!s.on)
        return;
    std::string text = s.text ? s.text() : configText();
    if (text == s.written)
        return;
    s.written = text;
    if (!s.writer)
        s.writer = std::make_unique<Writer>();
    const int generation = s.generation;
    s.writer->submit(configSaveTarget(), std::move(text), [generation, copy = s.written](bool ok) {
        // Back on the interface thread, which owns the ledger's file location and the notices.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [generation, copy, ok] { finished(generation, copy, ok); },
                Qt::QueuedConnection);
    });
}

} // namespace

void ledgerChanged() {
    Saves& s = saves();
    if (!s.on || !QCoreApplication::instance())
        return;
    if (!s.timer) {
        s.timer = new QTimer(QCoreApplication::instance());
        s.timer->setSingleShot(true);
        s.timer->setInterval(LedgerSaveDelayMs);
        QObject::connect(s.timer, &QTimer::timeout, saveNow);
    }
    // Started by the first change of a burst and not pushed back by the next ones: a steady
    // stream of rounds is saved every second, not only once it stops.
    if (!s.timer->isActive())
        s.timer->start();
}

void startLedgerSaves(std::function<std::string()> text) {
    Saves& s = saves();
    s.on = true;
    s.text = std::move(text);
    // What was read at the start needs no save until something changes it.
    s.written = s.text ? s.text() : configText();
    s.failureTold = false;
}

void stopLedgerSaves() {
    Saves& s = saves();
    s.on = false;
    ++s.generation;
    if (s.timer)
        s.timer->stop();
    if (s.writer)
        s.writer->cancelAndWait();
}

LedgerSaveCounts ledgerSaveCounts() {
    return saves().counts;
}

} // namespace velmora
