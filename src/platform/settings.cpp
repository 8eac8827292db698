// The suite's preferences: one QSettings in the user's configuration folder, checked before Qt
// reads it so a hostile file cannot hang or flood the program.
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <sys/stat.h>

namespace velmora {

namespace {

// Our preferences are a few dozen lines; anything far larger is not ours to parse.
constexpr qint64 LargestSettingsFile = 1 << 20;

struct SettingsState {
    std::unique_ptr<QSettings> settings;
    QString problem;
};

SettingsState& state() {
    static SettingsState s;
    return s;
}

QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velmora-casino/settings.conf");
}

// Why the file at `path` must not be read, or an empty string. stat() follows a link, so a link
// to a proper file is fine; a FIFO would block the reader and a device or a huge file would
// never end.
QString refusal(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {}; // missing: it is made on the first save
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("The preferences file %1 is not a regular file; preferences are "
                              "not read or saved in this session.")
            .arg(QDir::toNativeSeparators(path));
    if (info.st_size > LargestSettingsFile)
        return QStringLiteral("The preferences file %1 is too large to be the suite's; "
                              "preferences are not read or saved in this session.")
            .arg(QDir::toNativeSeparators(path));
    return {};
}

} // namespace

QSettings& suiteSettings() {
    SettingsState& s = state();
    if (!s.settings) {
        const QString path = settingsPath();
        s.problem = refusal(path);
        if (s.problem.isEmpty()) {
            s.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        } else {
            // Preferences in memory only: an INI object with no file behind it.
            s.settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        }
        if (s.problem.isEmpty() && s.settings->status() == QSettings::FormatError)
            s.problem = QStringLiteral("The preferences file %1 could not be read; the "
                                       "defaults are used.")
                            .arg(QDir::toNativeSeparators(path));
    }
    return *s.settings;
}

bool saveSuiteSettings() {
    QSettings& settings = suiteSettings();
    if (settings.fileName().isEmpty())
        return false;
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        state().problem = QStringLiteral("The preferences could not be saved to %1.")
                              .arg(QDir::toNativeSeparators(settings.fileName()));
        return false;
    }
    return true;
}

QString settingsProblem() {
    return state().problem;
}

void resetSuiteSettingsForTest() {
    state().settings.reset();
    state().problem.clear();
}

} // namespace velmora
