// One running copy per player file: a lock beside the file, and a local socket through which a
// later start wakes the copy that holds it. Plain Unix sockets, so the program needs no
// network library for it.
#pragma once

#include <QLockFile>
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
    // Takes the lock. A lock left by a copy that is no longer running is taken over.
    Claim claim();

    // From a later start: asks the running copy to come to the front. Retries for a while, as
    // the owner may hold the lock a moment before it listens. True once the owner was reached.
    bool wakeOwner(int timeoutMs = 3000);

    QString lockPath() const { return lockPath_; }
    QString serverName() const { return serverName_; }

signals:
    void wakeRequested();

private:
    QString lockPath_;
    QString serverName_;
    QLockFile lock_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace velmora
