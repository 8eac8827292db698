// The process-wide round history: its one store, this run's session, the messages, and a
// thread that copies the write-ahead log into the file away from the player's clicks.
#include "platform/history.h"

#include "core/ledger.h"
#include "core/showinfo.h"
#include "platform/historystore.h"
#include "platform/ledgersave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <sqlite3.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace velmora {

namespace {

constexpr const char* FileName = "history.sqlite";
// A round's commit only appends to the log; the copy into the file, with its syncs, runs on
// a thread of its own after this many rounds, or once play pauses.
constexpr int RoundsPerCheckpoint = 128;
constexpr int IdleCheckpointMs = 2000;
// Should that thread never get to run, the insert itself copies the log at this size (pages).
constexpr int FallbackCheckpointPages = 4000;

// Copies the log into the file on its own connection and thread. PASSIVE: it never waits
// for, or holds up, the inserts of the user-interface thread.
class Checkpointer {
public:
    explicit Checkpointer(std::string path) : path_(std::move(path)) {}
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    ~Checkpointer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

    void request() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            wanted_ = true;
            // Started on first need: a session that records nothing never has the thread.
            if (!thread_.joinable())
                thread_ = std::thread(&Checkpointer::run, this);
        }
        wake_.notify_one();
    }

private:
    void run() {
        sql::Database db;
        if (db.open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW) != SQLITE_OK)
            return;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return wanted_ || stopping_; });
            if (stopping_)
                return;
            wanted_ = false;
            lock.unlock();
            db.checkpoint();
            lock.lock();
        }
    }

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

struct Recorder {
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<Checkpointer> checkpointer;
    QPointer<QTimer> idle;
    int sinceCheckpoint = 0;
    bool writeFailureTold = false;
    bool damageTold = false;
    // Asked for by the program, opened at the first need.
    bool wanted = false;
    QString wantedPath;
};

Recorder& recorder() {
    static Recorder instance;
    return instance;
}

// Told after the handler that stored the round has finished showing its settlement, so a
// message box never opens in the middle of a game's own step.
void tell(const QString& text) {
    const std::string message = text.toStdString();
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [message] { ShowInfo(message); });
    else
        ShowInfo(message);
}

QString native(const std::string& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

QString movedAsideText(const std::string& path, const std::string& movedTo) {
    return QStringLiteral("The round history file\n%1\nwas damaged or is not a history file. It "
                          "was moved to\n%2\nand a new history was started.")
        .arg(native(path), native(movedTo));
}

void tellWriteFailure(const std::string& path, const QString& why) {
    Recorder& r = recorder();
    if (std::exchange(r.writeFailureTold, true))
        return;
    tell(QStringLiteral("The round history cannot be written to\n%1\n(%2).\nPlay goes on, but "
                        "rounds are not recorded in this session.")
             .arg(native(path), why));
}

bool startSession(HistoryStore& store) {
    return store.beginSession(QDateTime::currentMSecsSinceEpoch(), configPath(), ledger().credits);
}

// Opens the store and its session; false when rounds cannot be recorded.
bool openStore(const std::string& path, bool announceDamage) {
    Recorder& r = recorder();
    r.checkpointer.reset();
    if (!r.store)
        r.store = std::make_unique<HistoryStore>();
    const HistoryStore::OpenResult opened = r.store->open(path);
    switch (opened.how) {
    case HistoryStore::Opened::Failed:
    case HistoryStore::Opened::Newer:
        tellWriteFailure(path, QString::fromStdString(opened.error));
        return false;
    case HistoryStore::Opened::MovedAside:
        if (announceDamage && !std::exchange(r.damageTold, true))
            tell(movedAsideText(path, opened.movedTo));
        break;
    case HistoryStore::Opened::Fresh:
    case HistoryStore::Opened::Existing:
    case HistoryStore::Opened::Migrated:
        break;
    }
    if (!startSession(*r.store)) {
        tellWriteFailure(path, QString::fromStdString(r.store->lastError()));
        r.store->close();
        return false;
    }
    r.store->setAutoCheckpoint(FallbackCheckpointPages);
    r.checkpointer = std::make_unique<Checkpointer>(path);
    r.sinceCheckpoint = 0;
    return true;
}

void checkpointSoon() {
    Recorder& r = recorder();
    if (!r.checkpointer)
        return;
    if (++r.sinceCheckpoint >= RoundsPerCheckpoint) {
        r.sinceCheckpoint = 0;
        r.checkpointer->request();
        return;
    }
    if (!QCoreApplication::instance())
        return;
    if (!r.idle) {
        r.idle = new QTimer(QCoreApplication::instance());
        r.idle->setSingleShot(true);
        r.idle->setInterval(IdleCheckpointMs);
        QObject::connect(r.idle, &QTimer::timeout, [] {
            Recorder& rec = recorder();
            if (rec.checkpointer && rec.sinceCheckpoint > 0) {
                rec.sinceCheckpoint = 0;
                rec.checkpointer->request();
            }
        });
    }
    r.idle->start();
}

} // namespace

QString defaultHistoryPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QString::fromLatin1(FileName));
}

bool openHistory(const QString& path) {
    closeHistory();
    // A new run: each kind of trouble is told once again.
    recorder().writeFailureTold = false;
    recorder().damageTold = false;
    const QString file = path.isEmpty() ? defaultHistoryPath() : path;
    const std::string where = QFile::encodeName(file).toStdString();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        tellWriteFailure(where, QStringLiteral("its folder cannot be made"));
        return false;
    }
    return openStore(where, true);
}

void closeHistory() {
    Recorder& r = recorder();
    if (r.idle)
        r.idle->stop();
    r.checkpointer.reset();
    if (r.store)
        r.store->close();
}

void openHistoryOnFirstNeed(const QString& path) {
    Recorder& r = recorder();
    r.wanted = true;
    r.wantedPath = path;
}

void historyNeeded() {
    Recorder& r = recorder();
    if (std::exchange(r.wanted, false))
        openHistory(r.wantedPath);
}

void recordRound(RoundRecord round) {
    // The ledger changed with this round, whether or not a history keeps it.
    ledgerChanged();
    Recorder& r = recorder();
    if (!r.store || !r.store->writable())
        return;
    round.at = QDateTime::currentMSecsSinceEpoch();
    round.creditsAfter = ledger().credits;
    HistoryStore::Write written = r.store->record(round);
    if (written == HistoryStore::Write::Damaged) {
        // Found out only now: the damaged file goes aside, this round starts a fresh one.
        const std::string path = r.store->path();
        r.checkpointer.reset();
        r.store->close();
        const std::string aside = HistoryStore::moveAside(path);
        if (aside.empty()) {
            tellWriteFailure(path, QStringLiteral("it is damaged and cannot be moved aside"));
            return;
        }
        if (!std::exchange(r.damageTold, true))
            tell(movedAsideText(path, aside));
        if (!openStore(path, false))
            return;
        written = r.store->record(round);
    }
    if (written != HistoryStore::Write::Stored) {
        tellWriteFailure(r.store->path(), QString::fromStdString(r.store->lastError()));
        return;
    }
    checkpointSoon();
    emit historyNotifier()->changed();
}

HistoryStore* historyStore() {
    Recorder& r = recorder();
    return r.store && r.store->isOpen() ? r.store.get() : nullptr;
}

HistoryNotifier* historyNotifier() {
    static HistoryNotifier notifier;
    return &notifier;
}

} // namespace velmora
