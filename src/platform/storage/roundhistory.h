// The process-wide round history: opened once per run when first needed, written by each game
// window as it shows a settlement, read by the History window.
#pragma once

#include "core/odds/trainer.h"
#include "core/records/roundrecord.h"

#include <QObject>
#include <QString>

#include <cstddef>

namespace velmora {

class HistoryStore;

// history.sqlite in the suite's folder of the user's data: $XDG_DATA_HOME/velmora-casino/.
QString defaultHistoryPath();

// Opens the history at `path` (the default when empty, taking over once a history left in the
// folder earlier versions used), making its folder, and begins this
// run's session. What keeps rounds from being recorded is told once, in a notice that does not
// take the keyboard (historynotice.h): a damaged or foreign file, or a link in the place of its
// log (moved aside and a fresh one started), a later version's file, a folder or disk that
// cannot be written. Damage found later, by a read of the History window or by the check of
// every page that runs on a thread after the open, is handled the same way: the file goes
// aside and a fresh one takes this session's rounds. Returns whether rounds will be recorded.
bool openHistory(const QString& path = {});

// Ends the run's history; recordRound() does nothing until the next open. Rounds still held
// back by another program's lock are written if the lock frees within a second, else told.
void closeHistory();

// The program's way to open it: not at start-up but at the first need, when the game windows
// are made or the History window opens (historyNeeded()). A session that only looks at the
// balance never loads the database, and the start never waits for the disk. `path` as for
// openHistory().
void openHistoryOnFirstNeed(const QString& path = {});
// Opens the history openHistoryOnFirstNeed() asked for, the first time; nothing otherwise.
void historyNeeded();

// Stores a finished round, stamped with the time and the ledger's credits. Does nothing while
// no history is open. Never waits for the file: while another program holds its lock the
// rounds wait in memory, in order, and are written when it lets go. A round that cannot be
// stored is told once per run and play goes on.
void recordRound(RoundRecord round);

// Stores a finished practice deal of the trainer, stamped with the time, queued and told as
// recordRound() does; the ledger is not touched and no game's figures count it.
void recordPractice(TrainerRound round);

// The rounds waiting for another program's lock.
std::size_t queuedRounds();

// The open history, or null.
HistoryStore* historyStore();

// Tells the History window that the history changed: a round was stored, or it was cleared.
class HistoryNotifier : public QObject {
    Q_OBJECT
signals:
    void changed();
};
HistoryNotifier* historyNotifier();

} // namespace velmora
