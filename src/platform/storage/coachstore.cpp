// The coach's switch and record in the suite's preferences.
#include "platform/storage/coachstore.h"

#include "core/records/showinfo.h"
#include "core/rules/poker.h"
#include "core/text/text.h"
#include "platform/storage/preferencesfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

const char* const EnabledKey = "coach/enabled";

// More decisions than anyone makes in a lifetime (a click a second for 30 000 years): a record
// stops counting there, and one beyond it in the file is damaged.
constexpr std::int64_t MostCoachDecisions = 1'000'000'000'000;

QString recordGroup(GameId game) {
    return QStringLiteral("coach/game%1").arg(static_cast<int>(game));
}

QString recordKey(GameId game, const char* field) {
    return recordGroup(game) + QLatin1Char('/') + QLatin1String(field);
}

// The most one judged choice can cost: no choice is worth more than the largest pay of any
// machine at its largest bet (the video poker royal flush; BlackJack's stakes are far below).
double largestDecisionCost() {
    static const double most = [] {
        double largest = 0;
        for (Machine machine : {Machine::JacksOrBetter, Machine::JokersWild, Machine::DeucesWild})
            largest = std::max(largest, double(payTable(machine).cell(0, PokerMaxBet)));
        return largest;
    }();
    return most;
}

// A game's record as the file holds it; false when no player could have made it: more
// decisions than any lifetime, or a cost that is not a number or beyond what the decisions
// could have cost.
bool readRecord(const QSettings& settings, GameId game, CoachRecord& r) {
    // A hand-edited value that is not a number, or is negative, counts as none.
    r.decisions = std::max<qint64>(0, settings.value(recordKey(game, "decisions")).toLongLong());
    r.mistakes = std::clamp<qint64>(settings.value(recordKey(game, "mistakes")).toLongLong(), 0,
                                    r.decisions);
    const double cost = settings.value(recordKey(game, "cost")).toDouble();
    r.cost = std::isfinite(cost) ? std::max(0.0, cost) : 0.0;
    return r.decisions <= MostCoachDecisions && std::isfinite(cost) &&
           r.cost <= double(r.decisions) * largestDecisionCost();
}

// A record at the largest count kept stays as it is, so the count never overflows.
void addBounded(CoachRecord& record, const CoachVerdict& verdict) {
    if (record.decisions < MostCoachDecisions)
        addVerdict(record, verdict);
}

} // namespace

CoachStore& CoachStore::instance() {
    static CoachStore options;
    return options;
}

CoachStore::CoachStore() {
    load();
}

void CoachStore::load() {
    QSettings& settings = suiteSettings();
    // Only the word QSettings writes turns it on: a hand-edited "maybe" or a cut-off "tr" is off.
    enabled_ = settings.value(QLatin1String(EnabledKey)).toString() == QLatin1String("true");
    QStringList damaged;
    for (GameId game : AllGames) {
        CoachRecord& r = allRuns_[static_cast<std::size_t>(game)];
        if (!readRecord(settings, game, r)) {
            // Starts again from nothing, in the file too, so the player is told only once.
            r = {};
            settings.remove(recordGroup(game));
            damaged.append(QString::fromStdString(nameText(gameDisplayName(game))));
        }
    }
    if (damaged.isEmpty())
        return;
    saveSuiteSettingsSoon();
    const std::string notice =
        QCoreApplication::translate("CoachStore",
                                    "The coach's record for %1 in the preferences file %2 was "
                                    "damaged; it starts again from nothing.",
                                    "%1 names one or more games, parted by commas")
            .arg(damaged.join(QStringLiteral(", ")), QDir::toNativeSeparators(suiteSettingsPath()))
            .toStdString();
    // Told from the event loop, not from inside whatever first asked for the coach.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            this, [notice] { ShowInfo(notice); }, Qt::QueuedConnection);
    else
        ShowInfo(notice);
}

void CoachStore::reloadForTest() {
    run_ = {};
    load();
}

bool CoachStore::setEnabled(bool on) {
    const bool changed = on != enabled_;
    enabled_ = on;
    suiteSettings().setValue(QLatin1String(EnabledKey), on);
    const bool saved = saveSuiteSettings();
    if (changed)
        emit enabledChanged(on);
    return saved;
}

CoachRecord CoachStore::runRecord(GameId game) const {
    return suiteGame(game) ? run_[static_cast<std::size_t>(game)] : CoachRecord{};
}

CoachRecord CoachStore::allRunsRecord(GameId game) const {
    return suiteGame(game) ? allRuns_[static_cast<std::size_t>(game)] : CoachRecord{};
}

bool CoachStore::anyRecord() const {
    for (const CoachRecord& r : allRuns_)
        if (r.decisions > 0)
            return true;
    return false;
}

void CoachStore::record(GameId game, const CoachVerdict& verdict) {
    // The record is the statistics dialog's, of the seven games; Casino BlackJack's coach
    // verdicts live in its rounds in the history.
    if (!suiteGame(game))
        return;
    const auto g = static_cast<std::size_t>(game);
    addBounded(run_[g], verdict);
    addBounded(allRuns_[g], verdict);
    QSettings& settings = suiteSettings();
    settings.setValue(recordKey(game, "decisions"), qint64(allRuns_[g].decisions));
    settings.setValue(recordKey(game, "mistakes"), qint64(allRuns_[g].mistakes));
    settings.setValue(recordKey(game, "cost"), allRuns_[g].cost);
    // Written from the event loop soon after, with whatever else changed meanwhile; nothing
    // waits for the disk here, in the middle of a click.
    saveSuiteSettingsSoon();
    emit recordChanged();
}

} // namespace velmora
