// The trainer's card faces: which picture shows a card of a machine's deck, and its name aloud.
#pragma once

#include "core/rules/pokerfamilies.h"

#include <QString>

namespace velmora {

// "card7"; the jokers "card53"/"card54"; on a deuces machine every deuce is shown marked
// "Wild" ("card2hw"), as the suite's Deuces Wild table shows its own.
QString trainerFaceName(PokerFamily family, CardNumber card);

// What a reader hears for the card: "Queen of hearts", "Two of clubs, wild".
QString trainerSpokenCard(PokerFamily family, CardNumber card);

} // namespace velmora
