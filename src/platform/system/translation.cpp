/*
 * Chooses the player's language, loads its catalogue and switches Qt's texts, the core's sentences
 * and the default locale to it together. installTranslation first undoes whatever was installed
 * before, so each early return leaves English in force. It owns the two translators held in
 * file-level variables, and records the language code last, once the rest is in place.
 * loadCatalogue and translationFolders touch none of that state and can be used without installing
 * anything.
 */
#include "platform/system/translation.h"

#include "core/text/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

namespace {

// The one catalogue of the session; made when a language other than English is installed.
QTranslator* catalogue = nullptr;
// Qt's own words (the file dialogs, the standard buttons) in the same language, where the
// desktop has Qt's catalogues (Debian's qt6-translations-l10n, which the package recommends).
QTranslator* qtCatalogue = nullptr;
QString installed;

std::string translateForCore(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

// The language's decimal sign and thousands marks in the core's sentences.
std::string numberForCore(double value, int decimals) {
    // QLocale() is the default locale set by installTranslation: 1234.5 with one decimal reads
    // "1.234,5" in German.
    return QLocale().toString(value, 'f', decimals).toStdString();
}

} // namespace

const QStringList& translatedLanguages() {
    static const QStringList languages = {QStringLiteral("de"), QStringLiteral("fr"),
                                          QStringLiteral("es")};
    return languages;
}

QString desktopLanguage() {
    // English ends the search, even with a translated language after it: en-US, de-DE gives "",
    // while it-IT, fr-FR gives "fr".
    for (const QString& tag : QLocale::system().uiLanguages()) {
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        if (translatedLanguages().contains(language))
            return language;
    }
    return {};
}

QStringList translationFolders(const QString& programFolder) {
    return {
        programFolder + QStringLiteral("/translations"),
        QDir::cleanPath(programFolder + QStringLiteral("/../share/velmora-casino/translations"))};
}

bool loadCatalogue(QTranslator& translator, const QString& language, const QString& programFolder) {
    if (!translatedLanguages().contains(language))
        return false;
    const QString name = QStringLiteral("velmora_") + language + QStringLiteral(".qm");
    for (const QString& folder : translationFolders(programFolder)) {
        const QFileInfo file(folder + QLatin1Char('/') + name);
        // The first folder that has the file decides; if that file does not load, the second
        // folder is not tried.
        if (file.isFile())
            return translator.load(file.filePath());
    }
    return false;
}

bool installTranslation(const QString& language, const QString& programFolder) {
    // Loops over the addresses of the pointers, so that the variables themselves are reset and a
    // later call cannot delete a translator twice.
    for (QTranslator** loaded : {&catalogue, &qtCatalogue}) {
        if (*loaded) {
            QCoreApplication::removeTranslator(*loaded);
            delete *loaded;
            *loaded = nullptr;
        }
    }
    setCoreTranslator(nullptr);
    setCoreNumberFormatter(nullptr);
    installed.clear();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Both cases stay English, but "" counts as success and an unknown code as failure.
    if (language.isEmpty() || !translatedLanguages().contains(language))
        return language.isEmpty();
    auto* loaded = new QTranslator;
    if (!loadCatalogue(*loaded, language,
                       programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                               : programFolder)) {
        delete loaded;
        return false;
    }
    catalogue = loaded;
    QCoreApplication::installTranslator(catalogue);
    auto* qt = new QTranslator;
    // Qt's own catalogue is optional: without it the language is still installed.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtCatalogue = qt;
        QCoreApplication::installTranslator(qtCatalogue);
    } else {
        delete qt;
    }
    setCoreTranslator(translateForCore);
    setCoreNumberFormatter(numberForCore);
    QLocale::setDefault(QLocale(language));
    installed = language;
    return true;
}

QString installedLanguage() {
    return installed;
}

} // namespace velmora
