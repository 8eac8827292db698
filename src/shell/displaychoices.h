// The player's display choices: the size of the windows and the four-colour deck.
#pragma once

#include <array>

namespace velmora {

// The sizes Options > Size offers, in per cent of the windows' own size.
inline constexpr std::array<int, 4> SizeChoices = {100, 125, 150, 200};

// Reads the choices from the suite's preferences (settings.h) and from then on writes each
// change back. The program calls it once, before its first window; without it (tests, tools)
// a choice lasts as long as the process. A value that is not a choice counts as the default:
// 100 % and the usual two colours.
void loadPreferences();

int sizeChoice();
// Every window built from now on takes the size. False, and nothing changes, for a size not in
// SizeChoices.
bool setSizeChoice(int percent);

bool fourColourDeck();
// The faces shown from now on, and those already on show, take the look.
void setFourColourDeck(bool on);

} // namespace velmora
