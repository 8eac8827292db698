// The whole suite's windows: made once, in the program's fixed order, and registered.
#pragma once

namespace velmora {

// Creates every window once, the main window first (its creation loads the ledger, which
// the others show), each game window registered with the main window's launcher.
void createSuiteWindows();

// Deletes them all; every pointer is null again afterwards.
void destroySuiteWindows();

} // namespace velmora
