// The player's file saved as play goes on: a round that settles, a visit that ends or a changed
// setting asks for a save, which follows about a second later on a thread of its own. A killed
// or crashed suite so loses at most the last second, and no click ever waits for the disk.
#pragma once

#include <functional>
#include <string>

namespace velmora {

// How long after the first change of a burst its one save is made.
constexpr int LedgerSaveDelayMs = 1000;

// Something in the ledger changed: a save follows within LedgerSaveDelayMs. Bursts make one
// save, and nothing is written while the text has not changed. Does nothing until
// startLedgerSaves() (a test of a window, say) or without an application.
void ledgerChanged();

// From now on changes are saved. `text` gives the 24 lines to write (configText() when empty);
// the main window adds the visit in progress, which is booked only when its window closes.
void startLedgerSaves(std::function<std::string()> text = {});

// Ends the saves as play goes on: a save waiting for its time is dropped and one being written
// is waited for, so the final save that follows is the last to reach the file.
void stopLedgerSaves();

// Tests: how many of these saves wrote the file, and how many failed, since the program began.
struct LedgerSaveCounts {
    int written = 0;
    int failed = 0;
};
LedgerSaveCounts ledgerSaveCounts();

} // namespace velmora
