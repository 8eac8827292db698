// Whether the coach is on, and its record per game for this run and for all runs, remembered in
// the suite's preferences.
#pragma once

#include "core/odds/coach.h"
#include "core/records/ledger.h"

#include <QObject>
#include <array>

namespace velmora {

class CoachStore : public QObject {
    Q_OBJECT
public:
    // The one instance; reads the preferences on first use, never at start-up.
    static CoachStore& instance();

    bool enabled() const { return enabled_; }
    // Remembered at once; false when the preferences could not be saved (settingsProblem()).
    bool setEnabled(bool on);

    CoachRecord runRecord(GameId game) const;
    CoachRecord allRunsRecord(GameId game) const;
    bool anyRecord() const; // a decision judged in any run
    // Counts a judged decision, saved from the event loop soon after. A record at the largest
    // count kept stays there; one in the file that no player could have made (a count beyond
    // it, a cost not finite or beyond every stake) starts again from nothing, and the player is
    // told. Only the seven games of the statistics dialog keep one (suiteGame()): another
    // game's verdict is not counted and its records are empty.
    void record(GameId game, const CoachVerdict& verdict);

    // Tests: read the preferences again and start a new run.
    void reloadForTest();

signals:
    void enabledChanged(bool on);
    void recordChanged();

private:
    CoachStore();
    void load();

    bool enabled_ = false;
    std::array<CoachRecord, GameCount> run_{};
    std::array<CoachRecord, GameCount> allRuns_{};
};

} // namespace velmora
