// The player's display choices, applied to the layout scale and the card faces, and kept in the
// suite's preferences.
#include "shell/displaychoices.h"

#include "core/records/showinfo.h"
#include "platform/art/cardfaces.h"
#include "platform/storage/preferencesfile.h"
#include "platform/widgets/layoutscale.h"
#include "platform/widgets/symbollabel.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

const QString SizeKey = QStringLiteral("display/sizePercent");
const QString FourColourKey = QStringLiteral("display/fourColourDeck");

bool kept = false; // whether changes are written to the preferences

bool offered(int percent) {
    return std::find(SizeChoices.begin(), SizeChoices.end(), percent) != SizeChoices.end();
}

// Callers apply the choice before calling this, so a failed write costs only its persistence: the
// player gets a notice and the running suite keeps the new look.
void save(const QString& key, const QVariant& value) {
    if (!kept)
        return;
    suiteSettings().setValue(key, value);
    if (!saveSuiteSettings()) {
        const QString problem = settingsProblem();
        ShowInfo(QCoreApplication::translate("DisplayChoices",
                                             "%1 The choice holds until the suite closes.")
                     .arg(problem.isEmpty()
                              ? QCoreApplication::translate(
                                    "DisplayChoices", "The display choice could not be saved.")
                              : problem)
                     .toStdString());
    }
}

} // namespace

void loadPreferences() {
    // The stored values below go straight to the scale and the faces, not through the setters, so
    // loading never writes them back.
    kept = true;
    const QSettings& settings = suiteSettings();
    bool ok = false;
    const int percent = settings.value(SizeKey).toInt(&ok);
    // A missing or non-numeric entry clears ok, and a number such as 110 is not offered; both
    // leave the zoom untouched. A stored 125 becomes the factor 1.25.
    if (ok && offered(percent))
        LayoutScale::setPlayerZoom(percent / 100.0);
    // Only the two words QSettings writes: a hand-edited "yes" or "2" is not a choice.
    const QString fourColours = settings.value(FourColourKey).toString();
    if (fourColours == QLatin1String("true") || fourColours == QLatin1String("false"))
        setFourColourFaces(fourColours == QLatin1String("true"));
}

int sizeChoice() {
    // Rounded back to a whole per cent, 1.25 giving 125, so that setSizeChoice can compare it
    // exactly.
    return int(std::lround(LayoutScale::playerZoom() * 100));
}

bool setSizeChoice(int percent) {
    if (!offered(percent))
        return false;
    // Picking the current size succeeds without touching the preferences.
    if (percent == sizeChoice())
        return true;
    LayoutScale::setPlayerZoom(percent / 100.0);
    save(SizeKey, percent);
    return true;
}

bool fourColourDeck() {
    return fourColourFaces();
}

void setFourColourDeck(bool on) {
    if (on == fourColourFaces())
        return;
    // The look changes first, so that the labels refreshed next pick up the new faces.
    setFourColourFaces(on);
    SymbolLabel::refreshFaces();
    save(FourColourKey, on);
}

} // namespace velmora
