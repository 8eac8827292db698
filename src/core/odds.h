// The odds engine: exact expected returns of every game, computed from the suite's own rules
// and tables, the values of each choice a player can make in video poker and BlackJack, and the
// risk of a bankroll over many rounds of any game.
// Each family of analyses has a header of its own beside its code; this one gathers them for
// the programs and tools that want the whole engine.
#pragma once

#include "core/odds/blackjackodds.h"
#include "core/odds/casinoblackjackodds.h"
#include "core/odds/kenoodds.h"
#include "core/odds/paytablefile.h"
#include "core/odds/pokerengine.h"
#include "core/odds/pokermachines.h"
#include "core/odds/pokerodds.h"
#include "core/odds/risk.h"
#include "core/odds/scratchodds.h"
#include "core/odds/slotsodds.h"
