// Blackjack rules and the table's round: card values, scoring, DOUBLE, dealer draws, settlement.
#pragma once

#include "core/records/ledger.h"
#include "core/rules/cards.h"
#include "core/rules/soundcue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// CardNumber 0..52 -> blackjack value: 0 for the empty place, ace 11, 2..9 face, 10..K 10.
using CardValueTable = std::array<int, 53>;
CardValueTable buildCardValue();

// Places 0..11; place 0 is always 0 and unused. Places 1..k hold the values (not the card
// numbers) of the cards in the order dealt; 0 marks an empty place.
constexpr int HandPlaces = 11;
using BlackjackHand = std::array<int, HandPlaces + 1>;

// Two cards worth 21; checked before any ace counts low.
constexpr int BlackjackMark = -1;

int handCount(const BlackjackHand& hand); // the filled places

// The best total of at most 21 the aces allow, the all-aces-low total for a bust, or -1.
int scoreHand(const BlackjackHand& hand);

// DOUBLE is offered when places 1 and 2, aces read as 1, add up to 9, 10 or 11.
bool mayDouble(const BlackjackHand& hand);

// The dealer draws on 16 or less (never on a blackjack, never when the player has bust).
bool dealerMustDraw(int playerScore, int dealerScore);

struct RoundOutcome {
    std::string text;          // "PUSH", "DEALER WINS" or "PLAYER WINS"
    std::int32_t returned = 0; // added to the credits: 0, stake, 2 x stake or 4 x stake
    SoundCue cue = CueNone;
};

RoundOutcome settleRound(int playerScore, int dealerScore, std::int32_t stake);

// ---- The table's round -------------------------------------------------------------------

constexpr int DeckCards = 52;
constexpr int ReshuffleAfter = 35; // a DEAL finding nextCardPos above this reshuffles first
constexpr int BlackjackMinBet = 2;
constexpr int BlackjackMaxBet = 10;
constexpr int BetStep = 2;

inline constexpr const char* NotEnoughToBet = "You do not have enough credits to bet that much.";
inline constexpr const char* NotEnoughToDouble = "You do not have enough credits to double";

// The dealer's turn is played inside the step that ends the player's turn, so no table is ever
// left waiting for it.
enum class TablePhase {
    Betting,    // DEAL and the bet arrows
    PlayerTurn, // HIT, STAND, DOUBLE while offered
};

struct BlackjackTable {
    CardDeck deck{DeckCards}; // in order until the first reshuffle
    int nextCardPos = 1;
    BlackjackHand playerHand{};
    BlackjackHand dealerHand{};
    // The card numbers behind the places, so a view can show the faces again.
    std::array<CardNumber, HandPlaces + 1> playerCards{};
    std::array<CardNumber, HandPlaces + 1> dealerCards{};
    int playerScore = 0;
    int dealerScore = 0;
    std::int32_t currentBet = BlackjackMinBet;
    bool doubled = false;
    bool doubleOffered = false; // asked once after the deal; withdrawn by HIT and DOUBLE
    TablePhase phase = TablePhase::Betting;
    CardValueTable cardValue = buildCardValue();

    std::int32_t stake() const { return doubled ? 2 * currentBet : currentBet; }
};

// Which buttons can be used now. HIT is refused on an eleven-card hand: the player must STAND.
struct TableButtons {
    bool deal = false;
    bool hit = false;
    bool stand = false;
    bool doubleDown = false;
    bool betArrows = false;
};
TableButtons tableButtons(const BlackjackTable& table);

// One card as it went onto the table.
struct DealtCard {
    bool toPlayer = false;
    int place = 0;       // 1..11 in its hand
    CardNumber card = 0; // face "card" + number
    int deckPosition = 0;
    int scoreAfter = 0; // that hand's score with this card
};

// What a step of the round did; the credits and BlackJack's counters have already been
// changed accordingly. A refused step changes nothing; `refusal` holds the text to show, or is
// empty where the step simply does not apply now.
struct TableStep {
    bool accepted = false;
    std::string refusal;
    std::int32_t stakeTaken = 0; // credits this step took from the balance
    bool reshuffled = false;
    std::vector<DealtCard> cards; // in the order dealt: the player's card(s), then the dealer's
    // Set when the step ended the player's turn and the dealer's turn settled the round:
    bool settled = false;
    RoundOutcome outcome;   // outcome.returned has been added to the credits
    std::int32_t stake = 0; // the round's whole stake, added to the bet counter
};

// Reseeds from the clock once, makes `passes` exchange passes (j in 1..51), deals from 1 again.
void reshuffle(BlackjackTable& table, int passes);

// Empties both hands, scores and the DOUBLE flags; the deck and its position stay.
void clearHands(BlackjackTable& table);

// Bet arrows: between rounds only, 2..10 in steps of 2. Return whether the bet changed.
bool raiseBet(BlackjackTable& table);
bool lowerBet(BlackjackTable& table);

// The steps below that end the player's turn play the dealer's turn at once: the dealer's draws
// in one go, then the settlement, which pays outcome.returned into the credits and adds the
// round's stake to BlackJack's bet counter; back to Betting.

// DEAL: refuses a bet above the credits (a bet equal to them is fine); otherwise takes the
// stake, counts the round in BlackJack's played counter, reshuffles with the ledger's passes
// when the deck is down past 35, then deals player 1, player 2, dealer 1.
TableStep dealRound(BlackjackTable& table, PlayerLedger& ledger);

// HIT: one card to the player and no more DOUBLE; a bust ends the player's turn.
TableStep hitPlayer(BlackjackTable& table, PlayerLedger& ledger);

// STAND: ends the player's turn.
TableStep standPlayer(BlackjackTable& table, PlayerLedger& ledger);

// DOUBLE: refused while the credits are below the bet, the offer staying open; otherwise a
// second stake of the bet, exactly one card, and the player's turn ends.
TableStep doublePlayer(BlackjackTable& table, PlayerLedger& ledger);

} // namespace velmora
