// The odds engine's slow work in one place: the worker threads, stopping work nobody wants,
// progress, and every result of the run kept under its key.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <any>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QThreadPool;

namespace velmora {

class OddsService;
class OddsTicket;

// What a piece of work sees of its job while it runs on a worker thread.
class OddsTask {
public:
    // Whether nobody wants the result any more: long work looks now and then and gives up.
    bool cancelled() const;
    // Tells how far the work is; answers false when it should stop. Cheap to call often: only
    // a move of a thousandth reaches the interface.
    bool progress(long long done, long long total);

private:
    friend class OddsService;
    struct Job;
    OddsTask(OddsService* service, std::shared_ptr<Job> job)
        : service_(service), job_(std::move(job)) {}
    OddsService* service_;
    std::shared_ptr<Job> job_;
};

// What work gives back: its figure (empty: none, the work failed) and whether the run keeps
// it for the next asker. Work that was stopped half way gives a figure not to keep.
struct OddsResult {
    std::any value;
    bool keep = true;
};

using OddsWork = std::function<OddsResult(OddsTask&)>;

// One asker's hold on a job: its progress and its result arrive here, on the interface thread.
// Deleting the ticket (or its owner) or cancel() says the result is no longer wanted; a job
// nobody wants any more is told to stop, and none of its signals come after that.
class OddsTicket : public QObject {
    Q_OBJECT
public:
    ~OddsTicket() override;
    const QString& key() const { return key_; }
    void cancel();
    // Whether the result is still to come.
    bool pending() const { return pending_; }

signals:
    void progressed(int thousandths);
    // The work's figure; empty when it failed.
    void finished(const std::any& value);

private:
    friend class OddsService;
    OddsTicket(OddsService* service, const QString& key, QObject* owner);
    QPointer<OddsService> service_;
    QString key_;
    bool pending_ = true;
};

class OddsService : public QObject {
    Q_OBJECT
public:
    // `threads`: how many jobs run at once (0: the machine's cores, at least four, so that
    // the work a window waits for never queues long behind the background's).
    explicit OddsService(int threads = 0, QObject* parent = nullptr);
    // Tells every job to stop and waits for their threads; no result is delivered after.
    ~OddsService() override;

    // The program's service, ended with the application object.
    static OddsService& instance();

    // Asks for the result under `key`; `work` computes it on a worker thread unless it is kept
    // already (then the ticket's finished() comes at the next turn of the event loop) or a job
    // for the key is under way (then the ticket joins it). The ticket belongs to `owner`.
    OddsTicket* submit(const QString& key, OddsWork work, QObject* owner);
    // Starts the work under `key` for nobody in particular: it runs to its end (or the
    // service's) and its result is kept. Nothing when the key is kept or under way.
    void start(const QString& key, OddsWork work);

    // A result kept under `key`, from any thread.
    std::optional<std::any> cached(const QString& key) const;
    // Whether a job for `key` is under way (interface thread).
    bool running(const QString& key) const;
    // Forgets every kept result: for tests that need the work done again.
    void forget();
    // Tells every job to stop and waits for all of them.
    void stopAll();

private:
    friend class OddsTask;
    friend class OddsTicket;
    using Job = OddsTask::Job;

    std::shared_ptr<Job> launch(const QString& key, OddsWork work);
    void run(const std::shared_ptr<Job>& job);
    void finish(const std::shared_ptr<Job>& job, const OddsResult& result);
    void post(const std::shared_ptr<Job>& job, int step);
    void release(OddsTicket* ticket);

    QThreadPool* pool_;
    std::map<QString, std::shared_ptr<Job>> running_; // interface thread only
    mutable std::mutex cacheMutex_;
    std::map<QString, std::any> cache_;
};

} // namespace velmora
