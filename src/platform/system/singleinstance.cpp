// One running copy per player file.
#include "platform/system/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmora {

namespace {

// The socket is named after the lock, so copies on different files never meet, and after the
// user, so two players on one machine never meet either. It lives in the abstract namespace:
// nothing on disk to go stale when a copy dies.
QString serverNameFor(const QString& lockPath) {
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(lockPath).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QStringLiteral("velmora-casino-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

socklen_t addressOf(const QString& name, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8();
    const std::size_t length = std::min<std::size_t>(bytes.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, bytes.constData(), length); // sun_path[0] = 0: abstract
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

} // namespace

SingleInstance::SingleInstance(const QString& filePath, QObject* parent)
    : QObject(parent), lockPath_(filePath + QStringLiteral(".lock")),
      serverName_(serverNameFor(lockPath_)) {}

SingleInstance::~SingleInstance() {
    delete notifier_;
    if (listener_ >= 0)
        ::close(listener_);
    if (lockFd_ >= 0) {
        // Removed while still held, so a later start never locks a file that is going away.
        ::unlink(QFile::encodeName(lockPath_).constData());
        ::close(lockFd_);
    }
}

SingleInstance::Claim SingleInstance::claim() {
    const QByteArray path = QFile::encodeName(lockPath_);
    for (int attempt = 0; attempt < 8 && lockFd_ < 0; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            return Claim::Unlocked;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Claim::AlreadyRunning : Claim::Unlocked;
        }
        // The owner before us may have removed the file between our open and our lock: then we
        // hold a lock on a file nobody else can find, and try again on the one at the path.
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            lockFd_ = fd;
        else
            ::close(fd);
    }
    if (lockFd_ < 0)
        return Claim::Unlocked;
    // Who holds it, for a curious player; nothing relies on it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(lockFd_, 0) == 0) [[maybe_unused]]
        const ssize_t n = ::pwrite(lockFd_, pid.data(), pid.size(), 0);
    sockaddr_un address;
    const socklen_t length = addressOf(serverName_, address);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ >= 0 && (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
                           ::listen(listener_, 4) != 0)) {
        // Without the socket a later start cannot wake us; it still finds the lock and leaves.
        ::close(listener_);
        listener_ = -1;
    }
    if (listener_ >= 0) {
        notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            bool woken = false;
            for (int peer; (peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                // Abstract sockets have no file permissions: only our own user may wake us.
                ucred who{};
                socklen_t size = sizeof who;
                if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &who, &size) == 0 &&
                    who.uid == ::getuid())
                    woken = true;
                ::close(peer);
            }
            if (woken)
                emit wakeRequested();
        });
    }
    return Claim::Owner;
}

bool SingleInstance::wakeOwner(int timeoutMs) {
    sockaddr_un address;
    const socklen_t length = addressOf(serverName_, address);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool reached =
            fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
        if (fd >= 0)
            ::close(fd);
        if (reached)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

} // namespace velmora
