// One running copy per player file: a lock beside the file, and a local socket through which a
// later start wakes the copy that holds it. The lock is an flock() on "<file>.lock": the kernel
// drops it when its process ends however it ends, so a crashed run never leaves it stuck, and
// taking it writes nothing to disk (QLockFile syncs its file on every start, which cost up to
// 12 ms of the first frame). Plain Unix sockets, so the program needs no network library.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace velmora {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // filePath: the player's file (its links followed). The lock is filePath + ".lock".
    explicit SingleInstance(const QString& filePath, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        Owner,          // the lock is ours; later starts reach us through wakeRequested
        AlreadyRunning, // another live copy holds it
        Unlocked,       // no lock could be made there (a read-only folder): we run unguarded
    };
    // Takes the lock. A lock file left by a copy that is no longer running is taken over.
    Claim claim();

    // From a later start: asks the running copy to come to the front. Retries for a while, as
    // the owner may hold the lock a moment before it listens. True once the owner was reached.
    bool wakeOwner(int timeoutMs = 3000);

    QString serverName() const { return serverName_; }

signals:
    void wakeRequested();

private:
    QString lockPath_;
    QString serverName_;
    int lockFd_ = -1;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace velmora
