// The player's language. The windows, the messages and the core's words (hands, notes) are
// written in English; a desktop that asks for German, French or Spanish gets that language's
// catalogue, loaded once before the first window, and English wherever a text has none. English
// loads nothing.
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace velmora {

// The languages the suite is translated into, by their codes.
const QStringList& translatedLanguages();

// The first of the desktop's languages (most wanted first) that the suite speaks: "" for
// English, which is also what every language without a catalogue gets.
QString desktopLanguage();

// Loads `language`'s catalogue ("de"; "" for English) into the application, points the core's
// words at it and makes it the default locale, so figures and dates are written as that
// language writes them. Returns false, leaving English, when the catalogue cannot be read. Needs
// the application object; call it before the first window. The catalogues are looked for from
// the program's folder, or from `programFolder` (a test's build folder).
bool installTranslation(const QString& language, const QString& programFolder = {});

// The language installed ("" for English).
QString installedLanguage();

// Where the catalogues are looked for, given the program's folder: beside the program (a
// build), then the installed share folder relative to it.
QStringList translationFolders(const QString& programFolder);

// Reads `language`'s catalogue into `translator`, without installing it anywhere (velmora-odds
// asks it directly, having no application object). False when there is none or it is unreadable.
bool loadCatalogue(QTranslator& translator, const QString& language, const QString& programFolder);

} // namespace velmora
