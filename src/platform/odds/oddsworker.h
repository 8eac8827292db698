// The odds engine's slow first steps, taken off the user-interface thread.
#pragma once

#include "core/rules/cards.h"

namespace velmora {

// Starts building a machine's hold tables on a worker thread (once per machine; nothing when
// they are built already). holdTablesReady tells when they are; the program's end waits for a
// build still running.
void prepareHoldTablesInBackground(Machine machine);

} // namespace velmora
