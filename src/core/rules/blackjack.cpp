// Blackjack rules and the table's round: card values, scoring, DOUBLE, dealer draws, settlement.
#include "core/rules/blackjack.h"

#include "core/rules/random.h"
#include "core/text/text.h"

namespace velmora {

// Scores hands, decides when the dealer draws, and runs a one-player round from the bet to the
// payout. Each step returns a TableStep and changes the table and the ledger as it goes. dealRound
// opens the round, hitPlayer may repeat, and a bust, standPlayer or doublePlayer leads into
// playDealerTurn, which draws, settles and puts the phase back to Betting. Cards reach a hand
// through dealCard, so its values, card numbers and score stay in step. Stakes leave the credits
// when they are made, so the amounts paid back include them.
CardValueTable buildCardValue() {
    CardValueTable values{};
    for (CardNumber n = 1; n <= DeckCards; ++n) {
        const int rank = cardRank(n);
        // Aces start high at 11 and scoreHand lowers them where needed. Card 1 has rank 1 and
        // gives 11; card 52 has rank 13 and gives 10.
        values[n] = rank == 1 ? 11 : (rank >= 10 ? 10 : rank);
    }
    return values;
}

// Counts the nonzero places. dealCard takes this count plus one as the next free place, which is
// right only while the places are filled without gaps.
int handCount(const BlackjackHand& hand) {
    int count = 0;
    for (int k = 1; k <= HandPlaces; ++k)
        if (hand[k] != 0)
            ++count;
    return count;
}

namespace {

int handSum(const BlackjackHand& hand) {
    int sum = 0;
    for (int k = 1; k <= HandPlaces; ++k)
        sum += hand[k];
    return sum;
}

} // namespace

// Two aces and a 9 start at 31, drop to 21 after one pass and stay there as an ordinary 21, not
// the mark.
int scoreHand(const BlackjackHand& hand) {
    int sum = handSum(hand);
    // Tested on the untouched hand, where two cards reach 21 only as 11 + 10.
    if (sum == 21 && handCount(hand) == 2)
        return BlackjackMark;
    BlackjackHand work = hand;
    while (sum > 21) {
        // One ace, the first still high, comes down per pass.
        int k = 1;
        while (k <= HandPlaces && work[k] != 11)
            ++k;
        if (k > HandPlaces)
            break;
        work[k] = 1;
        sum = handSum(work);
    }
    return sum;
}

bool mayDouble(const BlackjackHand& hand) {
    auto low = [](int value) { return value == 11 ? 1 : value; };
    const int total = low(hand[1]) + low(hand[2]);
    return total >= 9 && total <= 11;
}

// BlackjackMark is -1 and would pass the test for 16 or less, so it is excluded by name. A
// player's own mark passes the first test, so the dealer still draws against a blackjack.
// dealerScore already counts an ace high where it fits, so the dealer stands on ace and 6.
bool dealerMustDraw(int playerScore, int dealerScore) {
    return playerScore <= 21 && dealerScore != BlackjackMark && dealerScore <= 16;
}

// The returned amounts include the stake taken earlier: with a stake of 10 a push returns 10, a
// win 20 and a blackjack 40, a net gain of 30. The marks are handled first because -1 would lose
// to any ordinary score in the comparisons further down.
RoundOutcome settleRound(int playerScore, int dealerScore, std::int32_t stake) {
    const RoundOutcome push{VELMORA_TEXT("Names", "PUSH"), stake, CueNone};
    const RoundOutcome dealerWins{VELMORA_TEXT("Names", "DEALER WINS"), 0, CueNoWin};
    const RoundOutcome playerWins{VELMORA_TEXT("Names", "PLAYER WINS"), 2 * stake, CueWinner};
    if (playerScore == BlackjackMark && dealerScore == BlackjackMark)
        return push;
    if (dealerScore == BlackjackMark)
        return dealerWins;
    if (playerScore == BlackjackMark)
        return {VELMORA_TEXT("Names", "PLAYER WINS"), 4 * stake, CueWinner};
    if (playerScore > 21)
        return dealerWins;
    if (dealerScore > 21)
        return playerWins;
    if (playerScore == dealerScore)
        return push;
    if (playerScore > dealerScore)
        return playerWins;
    return dealerWins;
}

// ---- The table's round -------------------------------------------------------------------

TableButtons tableButtons(const BlackjackTable& table) {
    TableButtons buttons;
    buttons.deal = table.phase == TablePhase::Betting;
    buttons.betArrows = buttons.deal;
    if (table.phase == TablePhase::PlayerTurn) {
        buttons.hit = handCount(table.playerHand) < HandPlaces;
        buttons.stand = true;
        buttons.doubleDown = table.doubleOffered;
    }
    return buttons;
}

void reshuffle(BlackjackTable& table, int passes) {
    seedFromClock();
    for (int pass = 0; pass < passes; ++pass)
        exchangePass(table.deck, DeckCards);
    table.nextCardPos = 1;
}

void clearHands(BlackjackTable& table) {
    table.playerHand = {};
    table.dealerHand = {};
    table.playerCards = {};
    table.dealerCards = {};
    table.playerScore = 0;
    table.dealerScore = 0;
    table.doubled = false;
    table.doubleOffered = false;
}

bool raiseBet(BlackjackTable& table) {
    if (table.phase != TablePhase::Betting || table.currentBet >= BlackjackMaxBet)
        return false;
    table.currentBet += BetStep;
    return true;
}

bool lowerBet(BlackjackTable& table) {
    if (table.phase != TablePhase::Betting || table.currentBet <= BlackjackMinBet)
        return false;
    table.currentBet -= BetStep;
    return true;
}

namespace {

// The next card into the hand's first empty place. No round uses more than 17 cards from a
// deck reshuffled below position 36, and no hand gets a twelfth card, so both guards only
// keep a broken caller from writing out of bounds.
bool dealCard(BlackjackTable& table, bool toPlayer, TableStep& step) {
    BlackjackHand& hand = toPlayer ? table.playerHand : table.dealerHand;
    auto& cards = toPlayer ? table.playerCards : table.dealerCards;
    const int place = handCount(hand) + 1;
    if (place > HandPlaces || table.nextCardPos > table.deck.size())
        return false;
    const CardNumber card = table.deck.at(table.nextCardPos);
    hand[place] = table.cardValue.at(card);
    cards[place] = card;
    int& score = toPlayer ? table.playerScore : table.dealerScore;
    // Rescored from the whole hand, since a new card can turn an earlier ace from 11 to 1.
    score = scoreHand(hand);
    step.cards.push_back({toPlayer, place, card, table.nextCardPos, score});
    ++table.nextCardPos;
    return true;
}

// The dealer's draws in one go, then the settlement into the ledger; back to Betting.
void playDealerTurn(BlackjackTable& table, PlayerLedger& ledger, TableStep& step) {
    // The dealer comes in with one card, so the first draw can complete a blackjack, which ends
    // the loop.
    while (dealerMustDraw(table.playerScore, table.dealerScore))
        if (!dealCard(table, false, step))
            break;
    step.settled = true;
    // stake() reads the doubled flag, so doublePlayer has to set it before calling here.
    step.stake = table.stake();
    step.outcome = settleRound(table.playerScore, table.dealerScore, step.stake);
    ledger.credits = addCapped(ledger.credits, step.outcome.returned);
    GameStats& stats = ledger.stats(GameId::BlackJack);
    stats.bet = addCapped(stats.bet, step.stake);
    table.doubleOffered = false;
    table.phase = TablePhase::Betting;
}

} // namespace

TableStep dealRound(BlackjackTable& table, PlayerLedger& ledger) {
    TableStep step;
    if (table.phase != TablePhase::Betting)
        return step;
    if (ledger.credits < table.currentBet) {
        step.refusal = coreText("Refusals", "You do not have enough credits to bet that much.");
        return step;
    }
    step.accepted = true;
    step.stakeTaken = table.currentBet;
    ledger.credits = addCapped(ledger.credits, -step.stakeTaken);
    GameStats& stats = ledger.stats(GameId::BlackJack);
    stats.played = addCapped(stats.played, 1);
    // The hands must be empty before the deal, as dealCard appends after the filled places.
    clearHands(table);
    if (table.nextCardPos > ReshuffleAfter) {
        reshuffle(table, ledger.shufflePasses);
        step.reshuffled = true;
    }
    dealCard(table, true, step);
    dealCard(table, true, step);
    dealCard(table, false, step);
    table.doubleOffered = mayDouble(table.playerHand);
    table.phase = TablePhase::PlayerTurn;
    return step;
}

TableStep hitPlayer(BlackjackTable& table, PlayerLedger& ledger) {
    TableStep step;
    if (!tableButtons(table).hit)
        return step;
    step.accepted = true;
    table.doubleOffered = false;
    dealCard(table, true, step);
    // A total of 21 does not end the turn here; the player still has to stand.
    if (table.playerScore > 21)
        playDealerTurn(table, ledger, step);
    return step;
}

TableStep standPlayer(BlackjackTable& table, PlayerLedger& ledger) {
    TableStep step;
    if (table.phase != TablePhase::PlayerTurn)
        return step;
    step.accepted = true;
    table.playerScore = scoreHand(table.playerHand);
    playDealerTurn(table, ledger, step);
    return step;
}

TableStep doublePlayer(BlackjackTable& table, PlayerLedger& ledger) {
    TableStep step;
    if (!tableButtons(table).doubleDown)
        return step;
    if (ledger.credits < table.currentBet) {
        step.refusal = coreText("Refusals", "You do not have enough credits to double");
        return step;
    }
    step.accepted = true;
    step.stakeTaken = table.currentBet;
    ledger.credits = addCapped(ledger.credits, -step.stakeTaken);
    table.doubled = true;
    table.doubleOffered = false;
    dealCard(table, true, step);
    // Runs whatever the card was: after a bust dealerMustDraw is false at once and settleRound
    // returns nothing to the credits.
    playDealerTurn(table, ledger, step);
    return step;
}

} // namespace velmora
