// The whole suite's windows: made once, in the program's fixed order, and registered.
#pragma once

namespace velmora {

// Creates every window once, the main window first (its creation loads the ledger, which
// the others show), each game window registered with the main window's launcher.
void createSuiteWindows();

// The same in two steps, for start-up: the main window alone, which is then shown at once, and
// the others, made when it first needs one of them.
void createMainWindow();
void createOtherWindows();

// Deletes them all; every pointer is null again afterwards.
void destroySuiteWindows();

} // namespace velmora
