// The odds service: jobs by key on a thread pool of its own, their tickets and the kept results.
#include "platform/odds/oddsservice.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <exception>

namespace velmora {

// Runs keyed work on a thread pool and hands results back through the event loop of the service's
// thread. A request is answered from the cache, joins the running job with its key, or launches a
// new one. Workers touch only the job's atomics, its work and the mutex-guarded cache; the running
// map and ticket lists need no lock because they stay on the service's thread, reached by queued
// calls. Cancelling is cooperative: the flag is raised and the work notices it at its next
// progress call.
struct OddsTask::Job {
    QString key;
    OddsWork work;
    std::atomic<bool> cancel{false};
    std::atomic<int> lastStep{-1};             // progress in thousandths, posted only when it moves
    std::vector<QPointer<OddsTicket>> tickets; // interface thread only
    bool forEveryone = false;                  // started by start(): runs on without tickets
};

bool OddsTask::cancelled() const {
    return job_->cancel.load();
}

bool OddsTask::progress(long long done, long long total) {
    if (job_->cancel.load())
        return false;
    const long long step = total > 0 ? std::clamp(1000 * done / total, 0LL, 1000LL) : 0LL;
    // Only a changed step is posted, which spares the event loop: with a total of 50000, done 10
    // and done 49 both give 0, and done 50 gives 1. Starting from -1 lets the first 0 through.
    if (job_->lastStep.exchange(int(step)) != int(step))
        service_->post(job_, int(step));
    return true;
}

OddsTicket::OddsTicket(OddsService* service, const QString& key, QObject* owner)
    : QObject(owner), service_(service), key_(key) {}

OddsTicket::~OddsTicket() {
    cancel();
}

void OddsTicket::cancel() {
    if (!pending_)
        return;
    // Cleared first, so that the destructor's own cancel() does nothing after an explicit one or
    // after delivery.
    pending_ = false;
    if (service_)
        service_->release(this);
}

OddsService::OddsService(int threads, QObject* parent)
    : QObject(parent), pool_(new QThreadPool(this)) {
    // Zero or less picks the count: 4 threads on a dual-core machine, 16 where the ideal count is
    // 16.
    pool_->setMaxThreadCount(threads > 0 ? threads : std::max(4, QThread::idealThreadCount()));
}

OddsService::~OddsService() {
    stopAll();
}

OddsService& OddsService::instance() {
    // Owned by the application object, so the program's end stops and waits for the work
    // before anything the work reads goes away.
    static QPointer<OddsService> service;
    if (!service)
        service = new OddsService(0, QCoreApplication::instance());
    return *service;
}

OddsTicket* OddsService::submit(const QString& key, OddsWork work, QObject* owner) {
    auto* ticket = new OddsTicket(this, key, owner);
    if (const auto kept = cached(key)) {
        // Queued even though the value is at hand, so the caller can connect to the ticket before
        // it fires. With the ticket as context, deleting it drops the call, and the pending test
        // covers a cancel in between.
        QMetaObject::invokeMethod(
            ticket,
            [ticket, value = *kept] {
                if (!ticket->pending_)
                    return;
                ticket->pending_ = false;
                emit ticket->finished(value);
            },
            Qt::QueuedConnection);
        return ticket;
    }
    std::shared_ptr<Job> job;
    if (const auto it = running_.find(key); it != running_.end())
        job = it->second;
    else
        job = launch(key, std::move(work));
    job->tickets.push_back(ticket);
    return ticket;
}

void OddsService::start(const QString& key, OddsWork work) {
    if (cached(key))
        return;
    if (const auto it = running_.find(key); it != running_.end()) {
        // A job begun for tickets now survives the loss of its last one.
        it->second->forEveryone = true;
        return;
    }
    launch(key, std::move(work))->forEveryone = true;
}

std::optional<std::any> OddsService::cached(const QString& key) const {
    const std::lock_guard lock(cacheMutex_);
    const auto it = cache_.find(key);
    return it == cache_.end() ? std::nullopt : std::optional(it->second);
}

bool OddsService::running(const QString& key) const {
    return running_.count(key) > 0;
}

void OddsService::forget() {
    const std::lock_guard lock(cacheMutex_);
    cache_.clear();
}

void OddsService::stopAll() {
    // Every flag is raised before the wait, so jobs wind down together and those still queued skip
    // their work. Work that never checks its task is waited for to its end.
    for (auto& [key, job] : running_)
        job->cancel = true;
    running_.clear();
    pool_->waitForDone();
}

std::shared_ptr<OddsService::Job> OddsService::launch(const QString& key, OddsWork work) {
    auto job = std::make_shared<Job>();
    job->key = key;
    job->work = std::move(work);
    running_[key] = job;
    // The closure shares ownership, so the job outlives its removal from the running map.
    pool_->start([this, job] { run(job); });
    return job;
}

void OddsService::run(const std::shared_ptr<Job>& job) {
    OddsResult result{{}, false};
    if (!job->cancel) {
        OddsTask task(this, job);
        try {
            result = job->work(task);
        } catch (const std::exception&) {
            result = {{}, false}; // no figure rather than taking the program down
        }
    }
    // Cached before finish() is queued, so a request arriving between the two finds the value
    // instead of joining a job that is about to end.
    if (result.keep && result.value.has_value()) {
        const std::lock_guard lock(cacheMutex_);
        cache_[job->key] = result.value;
    }
    QMetaObject::invokeMethod(
        this, [this, job, result] { finish(job, result); }, Qt::QueuedConnection);
}

void OddsService::post(const std::shared_ptr<Job>& job, int step) {
    QMetaObject::invokeMethod(
        this,
        [job, step] {
            // A step posted before the cancel may arrive after it and is dropped here. The loop
            // walks a copy because a handler may change the ticket list.
            if (job->cancel)
                return;
            for (const QPointer<OddsTicket>& ticket : std::vector(job->tickets))
                if (ticket && ticket->pending_)
                    emit ticket->progressed(step);
        },
        Qt::QueuedConnection);
}

void OddsService::finish(const std::shared_ptr<Job>& job, const OddsResult& result) {
    // After a cancel, a new job may already run under the same key, so the entry is erased only if
    // it is still this job.
    if (const auto it = running_.find(job->key); it != running_.end() && it->second == job)
        running_.erase(it);
    if (job->cancel)
        return;
    // A ticket's handler may submit or cancel; the list is walked as it was.
    for (const QPointer<OddsTicket>& ticket : std::exchange(job->tickets, {}))
        if (ticket && ticket->pending_) {
            ticket->pending_ = false;
            emit ticket->finished(result.value);
        }
}

void OddsService::release(OddsTicket* ticket) {
    const auto it = running_.find(ticket->key());
    if (it == running_.end())
        return;
    // This copy keeps the job alive while its map entry is erased.
    const std::shared_ptr<Job> job = it->second;
    std::erase_if(job->tickets,
                  [ticket](const QPointer<OddsTicket>& t) { return !t || t == ticket; });
    // The last ticket to leave stops the job, unless start() asked for it. Erasing the entry at
    // once makes a new request for the key launch afresh rather than join a cancelled job.
    if (job->tickets.empty() && !job->forEveryone) {
        job->cancel = true;
        running_.erase(it);
    }
}

} // namespace velmora
