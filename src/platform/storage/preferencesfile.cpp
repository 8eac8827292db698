// The suite's preferences: QSettings keeps them in memory and formats them; the player's file is
// read and replaced here, without QSettings' lock, so no file, FIFO, device, link or lock found
// at its path can hang a save. QSettings parses and writes only private copies that live no
// longer than the read or the save.
#include "platform/storage/preferencesfile.h"

#include "core/records/atomicfile.h"
#include "core/records/showinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Our preferences are a few dozen lines; anything far larger is not ours to parse.
constexpr qint64 LargestSettingsFile = 1 << 20;

struct SettingsState;
bool save(SettingsState& s);

struct SettingsState {
    std::unique_ptr<QSettings> settings;
    QString path; // the player's file
    QString problem;
    bool sealed = false;      // the file was refused on reading: nothing is saved this session
    bool savePending = false; // saveSuiteSettingsSoon() asked, and no save has run since
    bool failureTold = false; // a failed save from the event loop was told to the player

    SettingsState() = default;
    SettingsState(const SettingsState&) = delete;
    SettingsState& operator=(const SettingsState&) = delete;
    // A save still waiting as the program ends is made, as QSettings itself would.
    ~SettingsState() {
        if (savePending)
            save(*this);
    }
};

SettingsState& state() {
    static SettingsState s;
    return s;
}

QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velmora-casino/settings.conf");
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString notRegular(const QString& path) {
    return QCoreApplication::translate(
               "Preferences", "The preferences file %1 is not a regular file; preferences are not "
                              "read or saved in this session.")
        .arg(native(path));
}

QString tooLarge(const QString& path) {
    return QCoreApplication::translate(
               "Preferences", "The preferences file %1 is too large to be the suite's; preferences "
                              "are not read or saved in this session.")
        .arg(native(path));
}

QString unreadable(const QString& path, int error) {
    return QCoreApplication::translate(
               "Preferences", "The preferences file %1 could not be read (%2); preferences are not "
                              "read or saved in this session.")
        .arg(native(path), QString::fromLocal8Bit(std::strerror(error)));
}

// Reads the player's file into `bytes`; a missing file is no file. Returns why the file must
// not be read, or an empty string. stat() follows a link, so a link to a proper file is fine;
// a FIFO would block the reader and a device or a huge file would never end. The open is
// non-blocking in case the file was swapped for a FIFO since the look.
QString readPlayerFile(const QString& path, QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? QString() : unreadable(path, errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path);
    if (info.st_size > LargestSettingsFile)
        return tooLarge(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? QString() : unreadable(path, errno);
    QString refusal;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = notRegular(path);
    } else {
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                refusal = unreadable(path, errno);
            if (n <= 0)
                break;
            bytes.append(chunk, n);
            if (bytes.size() > LargestSettingsFile) {
                refusal = tooLarge(path); // it grew since the look
                break;
            }
        }
    }
    ::close(fd);
    return refusal;
}

// Replaces the player's file with `bytes` as orv.cfg is saved (core/records/atomicfile.h): the
// file is whole at every instant, nothing at the path can block, and something there that is
// not a plain file is left alone. A replaced file keeps its permissions. Returns why the save
// failed, or an empty string.
QString replacePlayerFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QCoreApplication::translate("Preferences", "its folder could not be made");
    const std::string target = followLinks(QFile::encodeName(path).toStdString());
    if (target.empty())
        return QCoreApplication::translate("Preferences", "it is a link that leads nowhere");
    struct stat info {};
    const unsigned mode = ::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)
                              ? unsigned(info.st_mode & 07777)
                              : newFileMode();
    switch (replaceFile(target, bytes.toStdString(), mode)) {
    case ReplaceResult::Replaced:
        return {};
    case ReplaceResult::NotRegular:
        return QCoreApplication::translate("Preferences", "it is not a regular file");
    case ReplaceResult::NoNewFile:
        return QCoreApplication::translate("Preferences", "no file could be made in its folder");
    case ReplaceResult::NotWritten:
        break;
    }
    return QCoreApplication::translate("Preferences", "it could not be written");
}

// A folder of this process's own for QSettings to read or format one file in, made for that
// one use and removed with its contents right after: a killed suite leaves nothing behind.
std::unique_ptr<QTemporaryDir> scratchFolder() {
    return std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmora-XXXXXX"));
}

void openSettings(SettingsState& s) {
    s.path = settingsPath();
    QByteArray bytes;
    s.problem = readPlayerFile(s.path, bytes);
    if (s.problem.isEmpty()) {
        // The preferences live in memory, in an INI object with no file behind it; the player's
        // file, once read, is parsed by a QSettings of its own on a private copy.
        s.settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        if (bytes.isEmpty())
            return; // nothing to read: no folder is made at all
        const auto folder = scratchFolder();
        const QString copy = folder->filePath(QStringLiteral("settings.conf"));
        QFile file(copy);
        if (folder->isValid() && file.open(QIODevice::WriteOnly) &&
            file.write(bytes) == bytes.size() && file.flush()) {
            file.close();
            const QSettings reader(copy, QSettings::IniFormat);
            if (reader.status() != QSettings::NoError)
                s.problem = QCoreApplication::translate(
                                "Preferences", "The preferences file %1 could not be read; the "
                                               "defaults are used.")
                                .arg(native(s.path));
            const QStringList keys = reader.allKeys();
            for (const QString& key : keys)
                s.settings->setValue(key, reader.value(key));
            return;
        }
        s.problem =
            QCoreApplication::translate(
                "Preferences", "The preferences could not be copied to the temporary folder "
                               "%1; they are not saved in this session.")
                .arg(native(QDir::tempPath()));
    }
    // Preferences in memory only, and never saved this session.
    s.sealed = true;
    s.settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
}

bool save(SettingsState& s) {
    s.savePending = false;
    if (!s.settings)
        return true; // never opened: nothing changed
    if (s.sealed)
        return false; // the problem says why since the start
    // Formatted by a fresh QSettings on a file of its own, whose status then tells of this write
    // alone (a QSettings keeps the first error it meets, such as a damaged file read at the
    // start). A key QSettings cannot write, like the empty one a damaged file may give, is left
    // out by it.
    const auto folder = scratchFolder();
    const QString out = folder->filePath(QStringLiteral("settings.conf"));
    bool copied = false;
    if (folder->isValid()) {
        QSettings writer(out, QSettings::IniFormat);
        const QStringList keys = s.settings->allKeys();
        for (const QString& key : keys)
            writer.setValue(key, s.settings->value(key));
        writer.sync();
        copied = writer.status() == QSettings::NoError;
    }
    QByteArray bytes; // none at all while nothing was ever set
    QFile formatted(out);
    if (copied && formatted.exists()) {
        copied = formatted.open(QIODevice::ReadOnly);
        bytes = formatted.readAll();
        copied = copied && formatted.error() == QFileDevice::NoError;
        formatted.close();
    }
    QFile::remove(out);
    const QString why =
        copied ? replacePlayerFile(s.path, bytes)
               : QCoreApplication::translate(
                     "Preferences", "the copy in the temporary folder could not be written");
    if (why.isEmpty()) {
        s.problem.clear();
        return true;
    }
    s.problem =
        QCoreApplication::translate("Preferences", "The preferences could not be saved to %1: %2.")
            .arg(native(s.path), why);
    return false;
}

// The save saveSuiteSettingsSoon() asked for, if no other save has made it since.
void savePending() {
    SettingsState& s = state();
    if (!s.savePending)
        return;
    if (!save(s) && !s.failureTold) {
        s.failureTold = true;
        // The problem is a whole sentence of its own; the translation puts the second after it.
        ShowInfo(QCoreApplication::translate(
                     "Preferences", "%1 Changes to the preferences hold until the suite closes.")
                     .arg(s.problem)
                     .toStdString());
    }
}

} // namespace

QSettings& suiteSettings() {
    SettingsState& s = state();
    if (!s.settings)
        openSettings(s);
    return *s.settings;
}

QString suiteSettingsPath() {
    const SettingsState& s = state();
    return s.settings ? s.path : settingsPath();
}

bool saveSuiteSettings() {
    SettingsState& s = state();
    if (!s.settings)
        openSettings(s);
    return save(s);
}

void saveSuiteSettingsSoon() {
    SettingsState& s = state();
    if (s.savePending)
        return;
    s.savePending = true;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) { // no event loop to wait for
        savePending();
        return;
    }
    static QPointer<QCoreApplication> watched;
    if (watched != app) {
        watched = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { savePending(); });
    }
    QMetaObject::invokeMethod(
        app, [] { savePending(); }, Qt::QueuedConnection);
}

QString settingsProblem() {
    return state().problem;
}

void resetSuiteSettingsForTest() {
    SettingsState& s = state();
    if (s.savePending)
        save(s);
    s.settings.reset();
    s.path.clear();
    s.problem.clear();
    s.sealed = false;
    s.failureTold = false;
}

} // namespace velmora
