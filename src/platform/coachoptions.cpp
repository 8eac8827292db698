// The coach's switch and record in the suite's preferences.
#include "platform/coachoptions.h"

#include "platform/settings.h"

#include <QSettings>

#include <algorithm>

namespace velmora {

namespace {

const char* const EnabledKey = "coach/enabled";

QString recordKey(GameId game, const char* field) {
    return QStringLiteral("coach/game%1/%2").arg(static_cast<int>(game)).arg(QLatin1String(field));
}

} // namespace

CoachOptions& CoachOptions::instance() {
    static CoachOptions options;
    return options;
}

CoachOptions::CoachOptions() {
    load();
}

void CoachOptions::load() {
    QSettings& settings = suiteSettings();
    // Only the word QSettings writes turns it on: a hand-edited "maybe" or a cut-off "tr" is off.
    enabled_ = settings.value(QLatin1String(EnabledKey)).toString() == QLatin1String("true");
    for (GameId game : AllGames) {
        CoachRecord& r = allRuns_[static_cast<std::size_t>(game)];
        // A hand-edited value that is not a number, or is negative, counts as none.
        r.decisions =
            std::max<qint64>(0, settings.value(recordKey(game, "decisions")).toLongLong());
        r.mistakes = std::clamp<qint64>(settings.value(recordKey(game, "mistakes")).toLongLong(), 0,
                                        r.decisions);
        r.cost = std::max(0.0, settings.value(recordKey(game, "cost")).toDouble());
    }
}

void CoachOptions::reloadForTest() {
    run_ = {};
    load();
}

bool CoachOptions::setEnabled(bool on) {
    const bool changed = on != enabled_;
    enabled_ = on;
    suiteSettings().setValue(QLatin1String(EnabledKey), on);
    const bool saved = saveSuiteSettings();
    if (changed)
        emit enabledChanged(on);
    return saved;
}

CoachRecord CoachOptions::runRecord(GameId game) const {
    return run_[static_cast<std::size_t>(game)];
}

CoachRecord CoachOptions::allRunsRecord(GameId game) const {
    return allRuns_[static_cast<std::size_t>(game)];
}

bool CoachOptions::anyRecord() const {
    for (const CoachRecord& r : allRuns_)
        if (r.decisions > 0)
            return true;
    return false;
}

void CoachOptions::record(GameId game, const CoachVerdict& verdict) {
    const auto g = static_cast<std::size_t>(game);
    addVerdict(run_[g], verdict);
    addVerdict(allRuns_[g], verdict);
    QSettings& settings = suiteSettings();
    settings.setValue(recordKey(game, "decisions"), qint64(allRuns_[g].decisions));
    settings.setValue(recordKey(game, "mistakes"), qint64(allRuns_[g].mistakes));
    settings.setValue(recordKey(game, "cost"), allRuns_[g].cost);
    // QSettings writes the file from the event loop soon after; nothing waits for the disk
    // here, in the middle of a click.
    emit recordChanged();
}

} // namespace velmora
