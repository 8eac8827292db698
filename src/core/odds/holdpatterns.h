// The words of a strategy chart: what a hold of a dealt hand is, read the way a player names it
// at the machine ("4 to a royal flush", "Low pair (2s to 10s)", "2 deuces, 4 to a royal flush"),
// at three levels of detail: coarse for a beginner's chart, medium, and fine for an expert's,
// which may also say the penalty cards among the discards, or with wild cards the exact ranks
// of a straight draw (the refined level).
//
// The coarse level speaks as a beginner's chart does: a paying hand is held by the cards that
// pay ("Two pair or better", "Four of a kind or better"), a royal draw is never a mere flush or
// straight draw, and on a wild-card machine the wild cards are counted in whatever their number
// ("4 to a royal flush, deuces counted") and never thrown away.
//
// A pattern is a small integer code; its key ("royal4", "sf3:gaps1:high1", "pair:low") is stable
// and machine-readable, its text is English. A code names the same set of holds in every hand
// (suits may be relabelled and the cards reordered without changing any hold's code), and a hold
// that no chart would name ("a low pair and a king") has no pattern (code 0).
#pragma once

#include "core/rules/pokerfamilies.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// Refined is the fine pattern with the penalty cards among the discards said ("Suited Q J,
// discarding a card of the suit"): a published chart's footnote as a line of its own.
enum class PatternLevel { Coarse, Medium, Fine, Refined };
constexpr int PatternLevelCount = 4;

using PatternCode = std::uint64_t; // 0: not a pattern a chart names

// One hold's pattern at each level (indexed by PatternLevel). Each finer code names the same
// holds as the coarser one or a part of them; where a level adds nothing the codes are equal.
// The one exception: on a wild-card machine a hold that throws a wild card away has no coarse
// pattern.
struct HoldPattern {
    std::array<PatternCode, PatternLevelCount> code{};
    // Coarse patterns the hold answers to as well, as a player reading a short chart takes it:
    // 4 to a straight flush is also 4 to a flush and 4 to a straight; four of a kind or better
    // is also a paying hand, and a royal flush or five of a kind four of a kind or better; two or
    // three deuces alone are also "two or three deuces".
    std::array<PatternCode, 2> alsoCoarse{};
    PatternCode at(PatternLevel level) const { return code[static_cast<int>(level)]; }
};

// The pattern of holding the slots in `mask` (bit k = slot k) of `hand`, a hand of the family's
// deck. A hand that is not five cards of the deck gives no pattern for any hold.
HoldPattern holdPattern(PokerFamily family, const Hand& hand, int mask);

// "royal4", "sf3:gaps1:high1", "pair:low", "d2:royal4", "d:royal4" (deuces counted, whatever
// their number), "d2:sf4:T9", "full-house", "paying:quads-up", "redraw"; empty for 0.
std::string patternKey(PokerFamily family, PatternCode code);
// "4 to a royal flush", "3 to a straight flush, one gap, one high card", "Low pair (2s to 10s)",
// "Suited Q J", "K Q J unsuited", "2 deuces, 4 to a royal flush", "4 to a royal flush, deuces
// counted", "Four of a kind or better: the cards that pay", "Redraw all"; empty for 0. In
// English as written unless `translated` (a window's words: charts kept or sent out stay English).
std::string patternText(PokerFamily family, PatternCode code, bool translated = false);

// The code of a full redraw: the one pattern every hand has.
PatternCode redrawPattern();

// The order a chart's line uses when a hand has several holds of its pattern: natural cards of
// one suit first, then the held cards ranking highest, read from the highest down (wild cards
// above aces); but unsuited high cards alone go lowest first ("K Q J": Q J), as they leave more
// straights. A larger number comes first; equal numbers hold the same ranks alike suited (the
// holds differ only in which suits).
std::uint32_t holdPreference(PokerFamily family, const Hand& hand, int mask);

} // namespace velmora
