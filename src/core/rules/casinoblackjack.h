// Casino BlackJack as casinos deal it: the house's rules, the shoe with its cut card, and the
// table's round (insurance, splits, doubles, surrender, the dealer's play, the settlement).
//
// Money is whole credits. A blackjack pays 3:2 or 6:5 of the bet rounded down, a surrender gives
// back half the bet rounded down and insurance costs half the bet rounded down, as casinos pay
// chips: the player never receives a fraction, and the odd credit stays with the house. The
// analyses (core/odds/casinoblackjackodds.h) value the exact payouts per bet; at an even bet (a
// multiple of 10 for 6:5) the two agree to the credit.
#pragma once

#include "core/records/ledger.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// ---- The house's rules ---------------------------------------------------------------------

enum class DoubleRule { AnyTwo, NineToEleven, TenToEleven };
enum class SurrenderRule { None, Late, Early };
// Peek: the dealer checks the hole card for blackjack under an ace or a ten before the player
// acts. NoHoleCard: the dealer's second card comes after the player's turn and a dealer
// blackjack takes everything staked; NoHoleCardOriginalBet: it takes only the original bet.
enum class HoleCardRule { Peek, NoHoleCard, NoHoleCardOriginalBet };
enum class BlackjackPays { ThreeToTwo, SixToFive };

struct BlackjackRules {
    int decks = 6; // 1, 2, 4, 6 or 8
    bool dealerHitsSoft17 = false;
    DoubleRule doubling = DoubleRule::AnyTwo;
    bool doubleAfterSplit = true;
    int splitHands = 4; // 2, 3 or 4 hands at most
    bool resplitAces = false;
    bool hitSplitAces = false;
    SurrenderRule surrender = SurrenderRule::None;
    HoleCardRule holeCard = HoleCardRule::Peek;
    BlackjackPays blackjackPays = BlackjackPays::ThreeToTwo;
    int penetrationPercent = 75; // the cut card, 50 to 90 % into the shoe

    bool operator==(const BlackjackRules&) const = default;
};

// False, with the reason, for a rule set the table does not deal.
bool validRules(const BlackjackRules& rules, std::string* why = nullptr);

// 1.5 or 1.2: what a blackjack wins per credit of the bet.
double blackjackPayout(const BlackjackRules& rules);

// ---- Cards by value ------------------------------------------------------------------------

// Cards by value: [1] aces, [2]..[9], [10] the ten-valued cards (T J Q K); [0] unused.
using ShoeCounts = std::array<int, 11>;

// 4 x decks of each value 1..9 and 16 x decks tens.
ShoeCounts fullShoe(int decks);

// Rank 1 (ace) .. 13 (king) to its value 1..10.
constexpr int valueOfRank(int rank) {
    return rank >= 10 ? 10 : rank;
}

struct HandTotal {
    int total = 0;     // the best total: an ace counts 11 when that stays at 21 or less
    bool soft = false; // an ace counts 11 in it
};
HandTotal handTotal(std::span<const int> values); // values 1..10

bool isPair(std::span<const int> values); // two cards of the same value (T J Q K all ten)

// Whether the doubling rule allows these two cards: any two, or a hard 9-11 / 10-11 (a soft
// hand never has a hard total). A hand made by splitting needs doubleAfterSplit too, and split
// aces are doubled only where they may be hit.
bool mayDoubleOn(const BlackjackRules& rules, std::span<const int> values, bool splitHand);

// ---- The shoe ------------------------------------------------------------------------------

struct ShoeCard {
    std::uint8_t rank = 0; // 1 (ace) .. 13 (king)
    std::uint8_t suit = 0; // 0..3, for the face only
    int value() const { return valueOfRank(rank); }
};

// The shoe deals in order from `next`; once `next` passes `cutCard` the table reshuffles before
// the next round. Its shuffle has a generator of its own (splitmix64), so a seed fixes a shoe
// and the suite's shared generator is left alone.
struct CasinoShoe {
    std::vector<ShoeCard> cards;
    std::size_t next = 0;
    std::size_t cutCard = 0;
    std::uint64_t state = 0;

    bool cutPassed() const { return next > cutCard; }
    std::size_t left() const { return cards.size() - next; }
};

// A new shoe of `rules.decks` decks in the generator's order, shuffled, cut at the penetration.
CasinoShoe makeShoe(const BlackjackRules& rules, std::uint64_t seed);

// Gathers every card, shuffles the whole shoe again and places the cut card.
void reshuffleShoe(CasinoShoe& shoe, const BlackjackRules& rules);

// The cards not yet dealt, by value.
ShoeCounts countsLeft(const CasinoShoe& shoe);

// ---- The table's round ---------------------------------------------------------------------

constexpr std::int32_t CasinoMinBet = 1;
constexpr std::int32_t CasinoMaxBet = 500;

inline constexpr const char* CasinoNotEnoughToBet =
    "You do not have enough credits to bet that much.";
inline constexpr const char* CasinoNotEnoughToDouble = "You do not have enough credits to double.";
inline constexpr const char* CasinoNotEnoughToSplit = "You do not have enough credits to split.";
inline constexpr const char* CasinoNotEnoughToInsure =
    "You do not have enough credits for insurance.";

enum class CasinoPhase {
    Betting,    // DEAL and the bet
    BeforePeek, // an ace or a ten up under the peek rule: insurance and early surrender
    PlayerTurn, // the hands in turn: HIT, STAND, DOUBLE, SPLIT, SURRENDER where allowed
};

enum class HandResult { Open, Win, Blackjack, Push, Lose, Bust, Surrendered };

struct CasinoHand {
    std::vector<ShoeCard> cards;
    std::int32_t stake = 0; // the bet, twice it once doubled
    bool fromSplit = false;
    bool doubled = false;
    bool done = false; // stood, doubled, bust, surrendered, 21, or a split ace that got its card
    HandResult result = HandResult::Open;
    std::int32_t returned = 0; // credits paid back at the settlement (stake included)

    std::vector<int> values() const;
    HandTotal total() const;
    bool natural() const; // two cards worth 21, not from a split
};

struct CasinoTable {
    BlackjackRules rules;
    CasinoShoe shoe;
    std::int32_t bet = 10;
    std::vector<CasinoHand> hands; // in play order; `active` is the one playing
    std::size_t active = 0;
    std::vector<ShoeCard> dealer;   // [0] the up card; [1] the hole card under the peek rule
    bool holeShown = false;         // the dealer's second card is face up
    std::int32_t insurance = 0;     // the insurance stake taken this round
    std::int32_t roundStaked = 0;   // everything staked this round so far, insurance too
    std::int32_t roundReturned = 0; // everything paid back this round so far
    CasinoPhase phase = CasinoPhase::Betting;
};

// A table with these rules, a fresh shoe from `seed` and the bet at its default.
CasinoTable makeCasinoTable(const BlackjackRules& rules, std::uint64_t seed);

// What the player may do now (the credits decide DOUBLE, SPLIT and INSURANCE).
struct CasinoButtons {
    bool deal = false;
    bool hit = false;
    bool stand = false;
    bool doubleDown = false;
    bool split = false;
    bool surrender = false;
    bool insurance = false;   // BeforePeek with an ace up: take it
    bool noInsurance = false; // BeforePeek: go on to the peek without it
    bool betChange = false;
};
CasinoButtons casinoButtons(const CasinoTable& table, const PlayerLedger& ledger);

// The dealer's cards as the player sees them: the up card, and the second card once shown.
std::vector<int> dealerVisibleValues(const CasinoTable& table);

// The cards the player has not seen, by value: the shoe left and a hole card still face down.
ShoeCounts unseenCounts(const CasinoTable& table);

// The Hi-Lo count: 2-6 count +1, 7-9 nothing, tens and aces -1.
int hiLoTag(int value);

// The running count of every card the player has seen since the shoe was shuffled (a hole card
// counts once it is shown), and the true count: the running count per deck still unseen.
int runningCount(const CasinoTable& table);
double trueCount(const CasinoTable& table);

// What a step did. The credits have already moved: `stakeTaken` left the balance and `paid`
// came back. A refused step changes nothing and says why in `refusal` (empty where the step
// does not apply now).
struct CasinoStep {
    bool accepted = false;
    std::string refusal;
    std::int32_t stakeTaken = 0;
    std::int32_t paid = 0;
    bool reshuffled = false;       // the shoe was shuffled before or during this step
    bool dealerBlackjack = false;  // the peek or the dealer's turn found a blackjack
    bool settled = false;          // the round ended with this step; back to Betting
    std::int32_t roundStake = 0;   // when settled: everything staked this round (insurance too)
    std::int32_t roundReturn = 0;  // when settled: everything paid back this round
    std::vector<std::string> text; // what happened, a line each ("refused: ...", "paid 25")
};

// The bet, between rounds only, CasinoMinBet..CasinoMaxBet.
bool setCasinoBet(CasinoTable& table, std::int32_t bet);

// Changes the rules between rounds; a new deck count or penetration brings a new shoe.
bool setCasinoRules(CasinoTable& table, const BlackjackRules& rules);

// DEAL: refuses a bet above the credits; reshuffles first when the cut card has come out; deals
// player, dealer, player, and (peek rule) the dealer's hole card. An ace or a ten up under the
// peek rule stops at BeforePeek; otherwise a natural on either side settles at once.
CasinoStep casinoDeal(CasinoTable& table, PlayerLedger& ledger);

// BeforePeek: insurance (`take`, ace up, half the bet rounded down, pays 2:1) or not, then the
// dealer peeks: a blackjack settles the round, otherwise the player's turn begins (a natural is
// paid at once).
CasinoStep casinoPeek(CasinoTable& table, PlayerLedger& ledger, bool takeInsurance);

CasinoStep casinoHit(CasinoTable& table, PlayerLedger& ledger);
CasinoStep casinoStand(CasinoTable& table, PlayerLedger& ledger);
// One more stake of the bet, one card, and the hand is done.
CasinoStep casinoDouble(CasinoTable& table, PlayerLedger& ledger);
// One more stake of the bet: the pair becomes two hands, each dealt its second card in turn.
CasinoStep casinoSplit(CasinoTable& table, PlayerLedger& ledger);
// Half the bet back (rounded down); late after the peek, early before it.
CasinoStep casinoSurrender(CasinoTable& table, PlayerLedger& ledger);

} // namespace velmora
