// The process-wide round history: its one store, this run's session, the notices, the rounds
// another program's lock holds back, a thread that copies the write-ahead log into the file
// away from the player's clicks and one that reads the whole file once for damage.
#include "platform/storage/roundhistory.h"

#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/historynotice.h"
#include "platform/storage/historystore.h"
#include "platform/storage/ledgersave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <sqlite3.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

namespace {

constexpr const char* FileName = "history.sqlite";
// A round's commit only appends to the log; the copy into the file, with its syncs, runs on
// a thread of its own after this many rounds, or once play pauses.
constexpr int RoundsPerCheckpoint = 128;
constexpr int IdleCheckpointMs = 2000;
// Should that thread never get to run, the insert itself copies the log at this size (pages).
constexpr int FallbackCheckpointPages = 4000;
// Rounds that another program's lock held back are tried again this often, and at the close
// for at most this long.
constexpr int RetryMs = 250;
constexpr int CloseWaitMs = 1000;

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

// Reads every page of the file once, on its own connection and thread, so that damage in the
// middle of the file, which the open's few reads along the tables' edges miss, is found without
// the start or the first round waiting for it. Stopped at once when the history closes.
class IntegrityCheck {
public:
    using Verdict = std::function<void(HistoryStore::Check)>;
    IntegrityCheck(std::string path, Verdict verdict)
        : path_(std::move(path)), verdict_(std::move(verdict)) {
        thread_ = std::thread(&IntegrityCheck::run, this);
    }
    IntegrityCheck(const IntegrityCheck&) = delete;
    IntegrityCheck& operator=(const IntegrityCheck&) = delete;
    ~IntegrityCheck() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            cancelled_ = true;
            db_.interrupt();
        }
        thread_.join();
    }

private:
    void run() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (cancelled_ ||
                db_.open(path_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW) != SQLITE_OK)
                return;
        }
        const HistoryStore::Check check = HistoryStore::quickCheck(db_);
        std::lock_guard<std::mutex> lock(mutex_);
        db_.close();
        if (!cancelled_)
            verdict_(check);
    }

    const std::string path_;
    const Verdict verdict_;
    std::mutex mutex_;
    bool cancelled_ = false;
    sql::Database db_;
    std::thread thread_;
};

// A game's round, or a practice deal of the trainer with when it ended.
struct PracticeDeal {
    TrainerRound round;
    std::int64_t at = 0;
};
using PendingRound = std::variant<RoundRecord, PracticeDeal>;

HistoryStore::Write writeOne(HistoryStore& history, const PendingRound& pending) {
    if (const auto* practice = std::get_if<PracticeDeal>(&pending))
        return history.recordPractice(practice->round, practice->at);
    return history.record(std::get<RoundRecord>(pending));
}

struct Recorder {
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<Checkpointer> checkpointer;
    std::unique_ptr<IntegrityCheck> check;
    // Which opening a verdict of the integrity check belongs to.
    int opening = 0;
    QPointer<QTimer> idle;
    QPointer<QTimer> retry;
    int sinceCheckpoint = 0;
    // This run's session, stored once the file lets it be.
    bool sessionStored = false;
    std::int64_t sessionStarted = 0;
    std::int32_t sessionCredits = 0;
    // Rounds not yet written, oldest first: another program held the file's lock.
    std::deque<PendingRound> queued;
    // Rounds written since the open, kept until the integrity check has passed the file: a
    // damaged one goes aside, and they go into the fresh one.
    std::vector<PendingRound> unchecked;
    bool checking = false;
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

// Told after the handler that stored the round has finished showing its settlement, and in a
// box that leaves the keyboard to the game (see historynotice.h).
void tell(const QString& text) {
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [text] { showHistoryNotice(text); });
    else
        showHistoryNotice(text);
}

QString native(const std::string& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

QString movedAsideText(const std::string& path, const std::string& movedTo) {
    return QCoreApplication::translate(
               "RoundHistory", "The round history file\n%1\nwas damaged or is not a history "
                               "file. It was moved to\n%2\nand a new history was "
                               "started.")
        .arg(native(path), native(movedTo));
}

QString companionMovedText(const std::string& path, const std::string& movedTo) {
    return QCoreApplication::translate("RoundHistory",
                                       "The file\n%1\nbeside the round history is not a plain file "
                                       "(a link, say), so the history could not use it. It was "
                                       "moved to\n%2\nand whatever it pointed at was left alone.")
        .arg(native(path), native(movedTo));
}

void tellWriteFailure(const std::string& path, const QString& why) {
    Recorder& r = recorder();
    if (std::exchange(r.writeFailureTold, true))
        return;
    tell(QCoreApplication::translate("RoundHistory",
                                     "The round history cannot be written to\n%1\n(%2).\nPlay "
                                     "goes on, but rounds are not recorded in this session.")
             .arg(native(path), why));
}

void replaceDamaged();
void writeQueued();
void startCheck(const std::string& path);

// Opens the store; false when rounds cannot be recorded. The session is stored by the first
// writeQueued() that the file's lock allows.
bool openStore(const std::string& path, bool announceDamage) {
    Recorder& r = recorder();
    r.checkpointer.reset();
    r.check.reset();
    ++r.opening;
    if (!r.store)
        r.store = std::make_unique<HistoryStore>();
    const HistoryStore::OpenResult opened = r.store->open(path);
    QStringList moved;
    for (const auto& [from, to] : opened.companionsMoved)
        moved << companionMovedText(from, to);
    if (opened.how == HistoryStore::Opened::MovedAside)
        moved << movedAsideText(path, opened.movedTo);
    if (!moved.isEmpty() && announceDamage && !std::exchange(r.damageTold, true))
        tell(moved.join(QStringLiteral("\n\n")));
    switch (opened.how) {
    case HistoryStore::Opened::Failed:
    case HistoryStore::Opened::Newer:
        tellWriteFailure(path, QString::fromStdString(opened.error));
        return false;
    case HistoryStore::Opened::MovedAside:
    case HistoryStore::Opened::Fresh:
    case HistoryStore::Opened::Existing:
    case HistoryStore::Opened::Migrated:
        break;
    }
    // Found by a read of the History window, or by the integrity check: the file goes aside
    // once the read that found it has returned.
    r.store->setDamageHandler([] {
        if (QCoreApplication::instance())
            QTimer::singleShot(0, QCoreApplication::instance(), [] { replaceDamaged(); });
    });
    r.sessionStored = false;
    r.store->setAutoCheckpoint(FallbackCheckpointPages);
    r.checkpointer = std::make_unique<Checkpointer>(path);
    r.sinceCheckpoint = 0;
    // A file made just now holds nothing to check.
    if (opened.how == HistoryStore::Opened::Existing ||
        opened.how == HistoryStore::Opened::Migrated)
        startCheck(path);
    writeQueued();
    return r.store->isOpen() && r.store->writable();
}

void startCheck(const std::string& path) {
    Recorder& r = recorder();
    if (!QCoreApplication::instance())
        return;
    r.checking = true;
    r.unchecked.clear();
    const int opening = r.opening;
    r.check = std::make_unique<IntegrityCheck>(path, [opening](HistoryStore::Check check) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [opening, check] {
            Recorder& rec = recorder();
            if (opening != rec.opening || !rec.store || !rec.store->isOpen())
                return;
            rec.checking = false;
            if (check == HistoryStore::Check::Damaged)
                rec.store->markDamaged(); // replaced through the damage handler
            else
                rec.unchecked.clear();
        });
    });
}

// The damaged file moved aside, told once, and a fresh one opened in its place, holding this
// session's rounds that the check had not yet passed and those still waiting.
void replaceDamaged() {
    Recorder& r = recorder();
    static bool replacing = false;
    if (replacing || !r.store || !r.store->isOpen() || !r.store->damaged())
        return;
    const QScopedValueRollback<bool> once(replacing, true);
    const std::string path = r.store->path();
    r.check.reset();
    r.checkpointer.reset();
    r.store->close();
    for (auto it = r.unchecked.rbegin(); it != r.unchecked.rend(); ++it)
        r.queued.push_front(*it);
    r.unchecked.clear();
    r.checking = false;
    const std::string aside = HistoryStore::moveAside(path);
    if (aside.empty()) {
        tellWriteFailure(path, QCoreApplication::translate(
                                   "RoundHistory", "it is damaged and cannot be moved aside"));
        r.queued.clear();
        emit historyNotifier()->changed();
        return;
    }
    if (!std::exchange(r.damageTold, true))
        tell(movedAsideText(path, aside));
    openStore(path, false);
    emit historyNotifier()->changed();
}

void retrySoon() {
    Recorder& r = recorder();
    if (!QCoreApplication::instance())
        return;
    if (!r.retry) {
        r.retry = new QTimer(QCoreApplication::instance());
        r.retry->setSingleShot(true);
        r.retry->setInterval(RetryMs);
        QObject::connect(r.retry, &QTimer::timeout, [] { writeQueued(); });
    }
    if (!r.retry->isActive())
        r.retry->start();
}

void checkpointSoon(int stored) {
    Recorder& r = recorder();
    if (!r.checkpointer)
        return;
    r.sinceCheckpoint += stored;
    if (r.sinceCheckpoint >= RoundsPerCheckpoint) {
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

// Writes the session and the rounds waiting, in order, as far as the file's lock allows; what
// another program's lock holds back waits for the retry timer. Never waits itself.
void writeQueued() {
    Recorder& r = recorder();
    int stored = 0;
    // A file found damaged is about to go aside (replaceDamaged, from the event loop): what is
    // written into it now would go with it, so the rounds wait for the fresh one.
    for (int replaced = 0; r.store && r.store->writable() && !r.store->damaged();) {
        if (!r.sessionStored) {
            if (r.store->beginSession(r.sessionStarted, configPath(), r.sessionCredits)) {
                r.sessionStored = true;
                continue;
            }
            if (r.store->lastCode() == SQLITE_BUSY) {
                retrySoon();
                break;
            }
            tellWriteFailure(r.store->path(), QString::fromStdString(r.store->lastError()));
            r.store->close();
            r.queued.clear();
            break;
        }
        if (r.queued.empty())
            break;
        const HistoryStore::Write written = writeOne(*r.store, r.queued.front());
        if (written == HistoryStore::Write::Busy) {
            retrySoon();
            break;
        }
        if (written == HistoryStore::Write::Damaged) {
            // Found out only now: the damaged file goes aside, this round starts a fresh one.
            if (replaced++ > 0)
                break;
            replaceDamaged();
            continue;
        }
        if (written == HistoryStore::Write::Stored) {
            if (r.checking)
                r.unchecked.push_back(r.queued.front());
            ++stored;
        } else {
            tellWriteFailure(r.store->path(), QString::fromStdString(r.store->lastError()));
        }
        r.queued.pop_front();
    }
    if (stored > 0) {
        checkpointSoon(stored);
        emit historyNotifier()->changed();
    }
}

} // namespace

QString defaultHistoryPath() {
    // One folder name for all of the player's files: velmora-casino, as the preferences' and
    // the player file's own folder is.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velmora-casino/") + QString::fromLatin1(FileName);
}

namespace {

// Earlier versions kept the history in a folder named after the program's title
// ("Velmora Casino"). A history found there, and none in the folder of today, is moved over
// once, with its log (which may hold rounds not yet copied into the file). Whatever cannot be
// moved stays where it is and is used there: a history is never lost to the move.
QString takeOverOldHistory(const QString& file) {
    const QString oldFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
        QCoreApplication::applicationName();
    const QString old = oldFolder + QLatin1Char('/') + QString::fromLatin1(FileName);
    if (QCoreApplication::applicationName().isEmpty() ||
        QFileInfo(oldFolder).canonicalFilePath() ==
            QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath())
        return file;
    struct stat st {};
    if (::lstat(QFile::encodeName(file).constData(), &st) == 0 ||
        ::lstat(QFile::encodeName(old).constData(), &st) != 0)
        return file; // a history of today's folder, or none to take over
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return old;
    // The log first: a file that arrives without its log would lose the rounds it holds.
    for (const char* suffix : {"-wal", "-journal"}) {
        const QByteArray from = QFile::encodeName(old + QLatin1String(suffix));
        const QByteArray to = QFile::encodeName(file + QLatin1String(suffix));
        if (::lstat(from.constData(), &st) == 0 && ::rename(from.constData(), to.constData()) != 0)
            return old;
    }
    ::unlink(QFile::encodeName(old + QStringLiteral("-shm")).constData()); // rebuilt from the log
    if (::rename(QFile::encodeName(old).constData(), QFile::encodeName(file).constData()) != 0) {
        // Put the log back beside its file.
        for (const char* suffix : {"-wal", "-journal"})
            ::rename(QFile::encodeName(file + QLatin1String(suffix)).constData(),
                     QFile::encodeName(old + QLatin1String(suffix)).constData());
        return old;
    }
    return file;
}

} // namespace

bool openHistory(const QString& path) {
    closeHistory();
    Recorder& r = recorder();
    // A new run: each kind of trouble is told once again.
    r.writeFailureTold = false;
    r.damageTold = false;
    r.queued.clear();
    r.sessionStarted = QDateTime::currentMSecsSinceEpoch();
    r.sessionCredits = ledger().credits;
    const QString file = path.isEmpty() ? takeOverOldHistory(defaultHistoryPath()) : path;
    const std::string where = QFile::encodeName(file).toStdString();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        tellWriteFailure(where,
                         QCoreApplication::translate("RoundHistory", "its folder cannot be made"));
        return false;
    }
    return openStore(where, true);
}

void closeHistory() {
    Recorder& r = recorder();
    if (r.idle)
        r.idle->stop();
    if (r.retry)
        r.retry->stop();
    r.check.reset();
    r.checking = false;
    r.unchecked.clear();
    if (r.store && r.store->isOpen() && !r.queued.empty()) {
        // The last chance for the rounds another program's lock held back: the lock is waited
        // for, a short while, once; nobody plays any more.
        r.store->setBusyTimeout(CloseWaitMs);
        writeQueued();
        if (!r.queued.empty())
            ShowInfo(QCoreApplication::translate("RoundHistory",
                                                 "%1 rounds of this session could not be written "
                                                 "to the round history\n%2\n(%3).")
                         .arg(r.queued.size())
                         .arg(native(r.store->path()), QString::fromStdString(r.store->lastError()))
                         .toStdString());
    }
    if (r.retry)
        r.retry->stop();
    r.queued.clear();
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
    // Behind the rounds that wait, in the order played.
    r.queued.push_back(std::move(round));
    writeQueued();
}

void recordPractice(TrainerRound round) {
    Recorder& r = recorder();
    if (!r.store || !r.store->writable())
        return;
    r.queued.push_back(PracticeDeal{std::move(round), QDateTime::currentMSecsSinceEpoch()});
    writeQueued();
}

std::size_t queuedRounds() {
    return recorder().queued.size();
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
