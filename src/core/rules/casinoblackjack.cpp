// Casino BlackJack as casinos deal it: the house's rules, the shoe and the table's round.
#include "core/rules/casinoblackjack.h"

#include "core/text/text.h"

#include <algorithm>
#include <limits>

namespace velmora {

// Plays blackjack from a shoe of one or more decks under selectable house rules, with splits,
// doubles, insurance and surrender. The player's actions check what is allowed, change the table
// and the ledger, and report the result as a CasinoStep. casinoDeal may pause in BeforePeek until
// casinoPeek or casinoSurrender answers; after that, advance walks the hands in order, stopping
// where the player has a choice, and dealerTurn and settle finish the round. Cards come through
// drawCard and credits move through takeStake and pay, which also keep the round's totals. The
// counting functions read the same shoe and leave out a hole card the player has not seen.
bool validRules(const BlackjackRules& rules, std::string* why) {
    auto fail = [&](std::string text) {
        // A null `why` is allowed and drops the reason. The checks stop at the first broken rule,
        // so one reason is reported at a time.
        if (why)
            *why = std::move(text);
        return false;
    };
    const int decks = rules.decks;
    if (decks != 1 && decks != 2 && decks != 4 && decks != 6 && decks != 8)
        return fail(coreText("Casino BlackJack", "the shoe holds 1, 2, 4, 6 or 8 decks"));
    if (rules.splitHands < 2 || rules.splitHands > 4)
        return fail(coreText("Casino BlackJack", "splits go to 2, 3 or 4 hands"));
    if (rules.penetrationPercent < 50 || rules.penetrationPercent > 90)
        return fail(coreText("Casino BlackJack", "the cut card goes 50 to 90 % into the shoe"));
    return true;
}

// The net win per credit staked, as an exact ratio. blackjackWin computes the whole-credit
// payment, which can be lower.
double blackjackPayout(const BlackjackRules& rules) {
    return rules.blackjackPays == BlackjackPays::SixToFive ? 1.2 : 1.5;
}

// Indexed by card value, with aces at 1 and index 0 unused. Four ranks count 10, hence 16 per
// deck: six decks give 24 of each value from 1 to 9 and 96 tens, 312 cards in all.
ShoeCounts fullShoe(int decks) {
    ShoeCounts counts{};
    for (int v = 1; v <= 9; ++v)
        counts[static_cast<std::size_t>(v)] = 4 * decks;
    counts[10] = 16 * decks;
    return counts;
}

// Aces come in as 1, and at most one can be raised to 11, since two would already make 22. Ace and
// 6 add up to 7 and become a soft 17; with a 10 added the low total is 17 and stays hard. An empty
// hand totals 0.
HandTotal handTotal(std::span<const int> values) {
    int low = 0;
    bool ace = false;
    for (int v : values) {
        low += v;
        ace = ace || v == 1;
    }
    if (ace && low + 10 <= 21)
        return {low + 10, true};
    return {low, false};
}

// Compares values, not ranks, so two different cards that both count 10 are a pair.
bool isPair(std::span<const int> values) {
    return values.size() == 2 && values[0] == values[1];
}

bool mayDoubleOn(const BlackjackRules& rules, std::span<const int> values, bool splitHand) {
    if (values.size() != 2)
        return false;
    // After a split the house must allow doubling at all, and a hand built on a split ace must
    // also be one that may take further cards.
    if (splitHand && (!rules.doubleAfterSplit || (values[0] == 1 && !rules.hitSplitAces)))
        return false;
    const HandTotal total = handTotal(values);
    switch (rules.doubling) {
    case DoubleRule::AnyTwo:
        return true;
    case DoubleRule::NineToEleven:
        // Soft totals are shut out by both restricted rules: ace and 8 count as a soft 19 here,
        // not as 9.
        return !total.soft && total.total >= 9 && total.total <= 11;
    case DoubleRule::TenToEleven:
        return !total.soft && total.total >= 10 && total.total <= 11;
    }
    return false;
}

// ---- The shoe ------------------------------------------------------------------------------

namespace {

// One step of the SplitMix64 generator: the state advances by a constant and a mixed copy is
// returned. The caller's state is the whole memory, so the same seed gives the same sequence.
std::uint64_t nextRandom(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// 0 .. range-1 without the modulo's bias.
std::size_t randomBelow(std::uint64_t& state, std::size_t range) {
    // The limit is a multiple of `range`, and draws from it upwards are thrown away so that each
    // remainder is equally likely. With a top value of 255 and a range of 10 it would be 250, and
    // 250 to 255 would be redrawn. `range` must not be 0.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % range;
    std::uint64_t draw;
    do
        draw = nextRandom(state);
    while (draw >= limit);
    return static_cast<std::size_t>(draw % range);
}

// A Fisher-Yates shuffle from the back: each position swaps with one at or before it, itself
// included. Leaving out the swap with itself would make some orders impossible. Fewer than two
// cards are left as they are.
void shuffleCards(std::vector<ShoeCard>& cards, std::uint64_t& state) {
    for (std::size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[randomBelow(state, i)]);
}

std::vector<ShoeCard> orderedCards(int decks) {
    std::vector<ShoeCard> cards;
    cards.reserve(static_cast<std::size_t>(52 * decks));
    for (int d = 0; d < decks; ++d)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                cards.push_back({static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(suit)});
    return cards;
}

} // namespace

// The seed becomes the shoe's random state, which later shuffles carry on from, so a table replays
// identically from the same seed, rules and actions.
CasinoShoe makeShoe(const BlackjackRules& rules, std::uint64_t seed) {
    CasinoShoe shoe;
    shoe.state = seed;
    shoe.cards = orderedCards(std::clamp(rules.decks, 1, 8));
    reshuffleShoe(shoe, rules);
    return shoe;
}

// Builds the full set of cards again before shuffling, which also restores a shoe that drawCard
// cut down to the cards not on the table.
void reshuffleShoe(CasinoShoe& shoe, const BlackjackRules& rules) {
    shoe.cards = orderedCards(std::clamp(rules.decks, 1, 8));
    shuffleCards(shoe.cards, shoe.state);
    shoe.next = 0;
    // Multiplied before dividing so that the percentage is not lost to integer division: six decks
    // at 75 % put the cut card at 312 * 75 / 100 = 234. The clamp matters because makeShoe takes
    // rules without validating them.
    shoe.cutCard = shoe.cards.size() *
                   static_cast<std::size_t>(std::clamp(rules.penetrationPercent, 50, 90)) / 100;
}

// Counts what is still to be drawn. A dealt hole card has already left the shoe, so unseenCounts
// adds it back while it is hidden.
ShoeCounts countsLeft(const CasinoShoe& shoe) {
    ShoeCounts counts{};
    for (std::size_t i = shoe.next; i < shoe.cards.size(); ++i)
        ++counts[static_cast<std::size_t>(shoe.cards[i].value())];
    return counts;
}

// ---- The table's round ---------------------------------------------------------------------

std::vector<int> CasinoHand::values() const {
    std::vector<int> result;
    result.reserve(cards.size());
    for (const ShoeCard& card : cards)
        result.push_back(card.value());
    return result;
}

HandTotal CasinoHand::total() const {
    const std::vector<int> v = values();
    return handTotal(v);
}

// An ace and a ten after a split make an ordinary 21, which gets no blackjack bonus and loses to a
// dealer blackjack.
bool CasinoHand::natural() const {
    return !fromSplit && cards.size() == 2 && total().total == 21;
}

CasinoTable makeCasinoTable(const BlackjackRules& rules, std::uint64_t seed) {
    CasinoTable table;
    table.rules = rules;
    table.shoe = makeShoe(rules, seed);
    return table;
}

namespace {

// These are the up cards with which a second card can make 21, so casinoDeal pauses for the peek
// on them alone.
bool upTenOrAce(const CasinoTable& table) {
    if (table.dealer.empty())
        return false;
    const int up = table.dealer[0].value();
    return up == 1 || up == 10;
}

// A split leaves the original card in first place, so looking at that card is enough to recognise
// a split ace.
bool splitAcesLocked(const CasinoTable& table, const CasinoHand& hand) {
    return hand.fromSplit && !hand.cards.empty() && hand.cards[0].value() == 1 &&
           !table.rules.hitSplitAces;
}

bool maySplit(const CasinoTable& table, const CasinoHand& hand) {
    if (hand.cards.size() != 2 || hand.cards[0].value() != hand.cards[1].value())
        return false;
    // The limit counts all hands of the round, not the splits of this one hand.
    if (static_cast<int>(table.hands.size()) >= table.rules.splitHands)
        return false;
    // The first pair of aces may be split under any rules; aces that come from a split need
    // resplitAces. Other pairs are bound by the hand limit alone.
    return hand.cards[0].value() != 1 || !hand.fromSplit || table.rules.resplitAces;
}

// The next card. A shoe that runs out mid-round (a deep cut card in one deck) is shuffled again
// from the cards not on the table, so no round is left short of a card.
ShoeCard drawCard(CasinoTable& table, CasinoStep& step) {
    CasinoShoe& shoe = table.shoe;
    if (shoe.next >= shoe.cards.size()) {
        std::vector<ShoeCard> rest = orderedCards(std::clamp(table.rules.decks, 1, 8));
        // Removes one matching card per call. In a shoe of several decks the other copies of the
        // same rank and suit must stay in.
        auto takeOut = [&](const ShoeCard& card) {
            auto found = std::find_if(rest.begin(), rest.end(), [&](const ShoeCard& c) {
                return c.rank == card.rank && c.suit == card.suit;
            });
            if (found != rest.end())
                rest.erase(found);
        };
        for (const CasinoHand& hand : table.hands)
            for (const ShoeCard& card : hand.cards)
                takeOut(card);
        for (const ShoeCard& card : table.dealer)
            takeOut(card);
        shuffleCards(rest, shoe.state);
        shoe.cards = std::move(rest);
        shoe.next = 0;
        shoe.cutCard = 0; // the whole shoe is shuffled before the next round
        step.reshuffled = true;
        step.text.push_back(coreText("Casino BlackJack",
                                     "the shoe ran out: the cards not on the table were shuffled"));
    }
    return shoe.cards[shoe.next++];
}

// Moves the stake out of the credits and into both the step's and the round's totals. Callers
// check the balance first, as nothing is refused here.
void takeStake(CasinoTable& table, PlayerLedger& ledger, CasinoStep& step, std::int32_t amount) {
    ledger.credits = addCapped(ledger.credits, -static_cast<std::int64_t>(amount));
    step.stakeTaken += amount;
    table.roundStaked += amount;
}

// `amount` is the full sum handed back, stake included. A lost hand passes 0 and changes nothing.
void pay(CasinoTable& table, PlayerLedger& ledger, CasinoStep& step, std::int32_t amount) {
    if (amount <= 0)
        return;
    ledger.credits = addCapped(ledger.credits, amount);
    step.paid += amount;
    table.roundReturned += amount;
}

// The win without the stake, which settle adds. A stake of 5 wins 30 / 5 = 6 at six to five, and
// 15 / 2 = 7 at three to two.
std::int32_t blackjackWin(const BlackjackRules& rules, std::int32_t stake) {
    // Rounded down, as casinos pay in whole chips.
    return rules.blackjackPays == BlackjackPays::SixToFive ? stake * 6 / 5 : stake * 3 / 2;
}

// Includes the hole card even while it is hidden, so this total must not be shown to the player;
// dealerVisibleValues is meant for that.
int dealerBest(const CasinoTable& table) {
    std::vector<int> values;
    for (const ShoeCard& card : table.dealer)
        values.push_back(card.value());
    return handTotal(values).total;
}

// The two-card test matters once the dealer has drawn: a 21 of three or more cards is no blackjack
// and merely pushes against another 21.
bool dealerHasBlackjack(const CasinoTable& table) {
    return table.dealer.size() == 2 && dealerBest(table) == 21;
}

// Draws below 17, and on 17 only when an ace counts 11 and the house hits it. Ace and 6 may draw;
// 10 and 7 stand.
bool dealerMustDraw(const CasinoTable& table) {
    std::vector<int> values;
    for (const ShoeCard& card : table.dealer)
        values.push_back(card.value());
    const HandTotal total = handTotal(values);
    if (total.total < 17)
        return true;
    return total.total == 17 && total.soft && table.rules.dealerHitsSoft17;
}

std::string creditsText(std::int32_t amount) {
    return amount == 1
               ? fillArguments(coreText("Casino BlackJack", "%1 credit"), {std::to_string(amount)})
               : fillArguments(coreText("Casino BlackJack", "%1 credits"),
                               {std::to_string(amount)});
}

// Every hand settled against the dealer's final hand; the round ends.
void settle(CasinoTable& table, PlayerLedger& ledger, CasinoStep& step) {
    // Works from the dealer's cards as they lie, so draws that matter must be done before.
    // Insurance is not handled here: casinoPeek has already paid or lost it.
    const bool dealerBlackjack = dealerHasBlackjack(table);
    step.dealerBlackjack = step.dealerBlackjack || dealerBlackjack;
    const int dealer = dealerBest(table);
    for (std::size_t i = 0; i < table.hands.size(); ++i) {
        CasinoHand& hand = table.hands[i];
        hand.done = true;
        if (hand.result == HandResult::Surrendered)
            continue; // paid when surrendered
        const int total = hand.total().total;
        if (dealerBlackjack) {
            // Against a dealer blackjack only a natural pushes; a player's 21 from three cards
            // still loses.
            if (hand.natural()) {
                hand.result = HandResult::Push;
                hand.returned = hand.stake;
            } else {
                // Under the original-bet rule the first hand loses one bet and later hands get
                // their stake back. With a bet of 10, a doubled first hand has 20 staked and gets
                // 10 back, and a second hand gets back its whole 10.
                hand.result = total > 21 ? HandResult::Bust : HandResult::Lose;
                // Without a hole card and the original-bet rule, only the first bet is lost.
                hand.returned = table.rules.holeCard == HoleCardRule::NoHoleCardOriginalBet
                                    ? hand.stake - (i == 0 ? table.bet : 0)
                                    : 0;
            }
        } else if (total > 21) {
            hand.result = HandResult::Bust;
            hand.returned = 0;
        } else if (hand.natural()) {
            // Has to come before the totals are compared, or a natural would only push against a
            // dealer's 21 of three cards.
            hand.result = HandResult::Blackjack;
            hand.returned = hand.stake + blackjackWin(table.rules, hand.stake);
        } else if (dealer > 21 || total > dealer) {
            hand.result = HandResult::Win;
            hand.returned = 2 * hand.stake;
        } else if (total == dealer) {
            hand.result = HandResult::Push;
            hand.returned = hand.stake;
        } else {
            hand.result = HandResult::Lose;
            hand.returned = 0;
        }
        pay(table, ledger, step, hand.returned);
    }
    table.holeShown = true;
    step.settled = true;
    // These totals come from the table, not from the hands, so that insurance is counted too.
    step.roundStake = table.roundStaked;
    step.roundReturn = table.roundReturned;
    step.text.push_back(fillArguments(coreText("Casino BlackJack", "paid %1"),
                                      {std::to_string(table.roundReturned)}));
    // The cards and results stay on the table until the next casinoDeal clears them, so they can
    // still be read after the settlement.
    table.phase = CasinoPhase::Betting;
}

// The dealer's turn: the second card where no hole card was dealt, the draws where a hand is
// still standing, then the settlement.
void dealerTurn(CasinoTable& table, PlayerLedger& ledger, CasinoStep& step) {
    // If all hands have bust they have lost already, and the dealer draws nothing more to beat
    // them.
    const bool anyStanding = std::any_of(table.hands.begin(), table.hands.end(), [](const auto& h) {
        return h.result != HandResult::Surrendered && h.total().total <= 21;
    });
    const bool anyNatural = std::any_of(table.hands.begin(), table.hands.end(),
                                        [](const auto& h) { return h.natural(); });
    table.holeShown = true;
    // The original-bet rule gives stakes back on a dealer blackjack, so the second card is
    // always dealt there.
    const bool secondCard =
        anyStanding || table.rules.holeCard == HoleCardRule::NoHoleCardOriginalBet;
    // Applies where no hole card was dealt. Under the peek rule the dealer already has two cards
    // and this is skipped.
    if (table.dealer.size() < 2 && secondCard)
        table.dealer.push_back(drawCard(table, step));
    // A lone natural is decided as soon as the second card shows whether the dealer has blackjack
    // too, so further draws would change nothing.
    if (anyStanding && !dealerHasBlackjack(table) && !(anyNatural && table.hands.size() == 1))
        while (dealerMustDraw(table) && table.dealer.size() < 21)
            table.dealer.push_back(drawCard(table, step));
    settle(table, ledger, step);
}

// The next hand that still plays, given its second card where a split left it one; the
// dealer's turn once none is left.
void advance(CasinoTable& table, PlayerLedger& ledger, CasinoStep& step) {
    while (table.active < table.hands.size()) {
        CasinoHand& hand = table.hands[table.active];
        // A single card marks a hand left over from a split. It gets its second card when its turn
        // comes, not at the moment of the split.
        if (!hand.done && hand.cards.size() == 1) {
            hand.cards.push_back(drawCard(table, step));
            // Split aces that may take no more cards end here, unless they form a new pair that
            // may be split. In that case the hand stays open for a split or a stand, as
            // casinoButtons refuses a hit.
            if (hand.total().total == 21 ||
                (splitAcesLocked(table, hand) && !maySplit(table, hand)))
                hand.done = true;
        }
        if (!hand.done && hand.total().total >= 21)
            hand.done = true;
        // The active hand has a choice to make, so control goes back to the player until the next
        // action calls advance again.
        if (!hand.done)
            return;
        ++table.active;
    }
    dealerTurn(table, ledger, step);
}

// Null outside the player's turn and once the last hand is finished. The pointer goes stale when
// hands are added, so fetch it again after a split.
CasinoHand* activeHand(CasinoTable& table) {
    if (table.phase != CasinoPhase::PlayerTurn || table.active >= table.hands.size())
        return nullptr;
    return &table.hands[table.active];
}

const CasinoHand* activeHand(const CasinoTable& table) {
    if (table.phase != CasinoPhase::PlayerTurn || table.active >= table.hands.size())
        return nullptr;
    return &table.hands[table.active];
}

// After the deal (and the peek): a natural is settled at once, otherwise the player plays.
void startPlayerTurn(CasinoTable& table, PlayerLedger& ledger, CasinoStep& step) {
    table.phase = CasinoPhase::PlayerTurn;
    table.active = 0;
    if (table.hands[0].natural()) {
        // With a peek the dealer is already known to have no blackjack, so the natural is paid
        // without further cards. Without one, dealerTurn must first deal the second card, which
        // can still turn the win into a push.
        if (table.rules.holeCard == HoleCardRule::Peek) {
            settle(table, ledger, step);
        } else {
            table.hands[0].done = true;
            dealerTurn(table, ledger, step);
        }
    }
}

} // namespace

// Also serves as the gate for casinoHit, casinoStand and casinoSurrender. casinoDouble and
// casinoSplit repeat the rule tests themselves, so that they can tell a lack of credits, which
// gets a message, from a move the rules forbid.
CasinoButtons casinoButtons(const CasinoTable& table, const PlayerLedger& ledger) {
    CasinoButtons buttons;
    const BlackjackRules& rules = table.rules;
    switch (table.phase) {
    case CasinoPhase::Betting:
        buttons.deal = true;
        buttons.betChange = true;
        break;
    case CasinoPhase::BeforePeek:
        // Insurance costs half the bet rounded down, so a bet of 1 gives 0 and is never offered
        // it.
        buttons.insurance =
            table.dealer[0].value() == 1 && table.bet / 2 >= 1 && ledger.credits >= table.bet / 2;
        buttons.noInsurance = true;
        // A natural is never given up: it pushes a dealer blackjack at worst.
        buttons.surrender = rules.surrender == SurrenderRule::Early && !table.hands[0].natural();
        break;
    case CasinoPhase::PlayerTurn: {
        const CasinoHand* hand = activeHand(table);
        if (!hand || hand->done)
            break;
        const std::vector<int> values = hand->values();
        const bool two = values.size() == 2;
        buttons.stand = true;
        buttons.hit = !splitAcesLocked(table, *hand) && hand->total().total < 21;
        buttons.doubleDown =
            two && mayDoubleOn(rules, values, hand->fromSplit) && ledger.credits >= table.bet;
        buttons.split = maySplit(table, *hand) && ledger.credits >= table.bet;
        // Surrender is a first decision: it goes away once the hand has a third card or has been
        // split.
        buttons.surrender = two && table.hands.size() == 1 && !hand->fromSplit &&
                            rules.surrender != SurrenderRule::None;
        break;
    }
    }
    return buttons;
}

std::vector<int> dealerVisibleValues(const CasinoTable& table) {
    std::vector<int> values;
    for (std::size_t i = 0; i < table.dealer.size(); ++i)
        if (i == 0 || table.holeShown)
            values.push_back(table.dealer[i].value());
    return values;
}

// The hole card has left the shoe, but to the player it is as unknown as the cards still inside,
// so it is counted among them until shown.
ShoeCounts unseenCounts(const CasinoTable& table) {
    ShoeCounts counts = countsLeft(table.shoe);
    if (table.dealer.size() >= 2 && !table.holeShown)
        ++counts[static_cast<std::size_t>(table.dealer[1].value())];
    return counts;
}

// The Hi-Lo tags: 2 to 6 count +1, 7 to 9 count 0, and tens and aces count -1. A whole deck has 20
// cards on each side and sums to 0.
int hiLoTag(int value) {
    if (value >= 2 && value <= 6)
        return 1;
    if (value == 1 || value == 10)
        return -1;
    return 0;
}

int runningCount(const CasinoTable& table) {
    int count = 0;
    for (std::size_t i = 0; i < table.shoe.next && i < table.shoe.cards.size(); ++i)
        count += hiLoTag(table.shoe.cards[i].value());
    // The loop has included the hidden hole card, because it was drawn from the shoe. Taking its
    // tag out keeps the count from giving it away.
    if (table.dealer.size() >= 2 && !table.holeShown)
        count -= hiLoTag(table.dealer[1].value());
    return count;
}

// Scales the running count to the decks still unseen: +6 with 156 cards unseen is 6 / 3 = 2.
double trueCount(const CasinoTable& table) {
    int unseen = 0;
    for (int n : unseenCounts(table))
        unseen += n;
    // Less than a deck left counts as one deck, as counters round up the last one.
    const double decks = std::max(1.0, unseen / 52.0);
    return runningCount(table) / decks;
}

// Refused during a round because doubles, splits, insurance and the original-bet rule all work
// from table.bet as it stood at the deal.
bool setCasinoBet(CasinoTable& table, std::int32_t bet) {
    if (table.phase != CasinoPhase::Betting || bet < CasinoMinBet || bet > CasinoMaxBet)
        return false;
    table.bet = bet;
    return true;
}

bool setCasinoRules(CasinoTable& table, const BlackjackRules& rules) {
    if (table.phase != CasinoPhase::Betting || !validRules(rules))
        return false;
    // Compared before the old rules are overwritten. Other rule changes leave the shoe where it
    // is, so the count carries on.
    const bool newShoe = rules.decks != table.rules.decks ||
                         rules.penetrationPercent != table.rules.penetrationPercent;
    table.rules = rules;
    if (newShoe)
        reshuffleShoe(table.shoe, rules);
    return true;
}

CasinoStep casinoDeal(CasinoTable& table, PlayerLedger& ledger) {
    CasinoStep step;
    if (table.phase != CasinoPhase::Betting)
        return step;
    if (ledger.credits < table.bet) {
        step.refusal = coreText("Refusals", "You do not have enough credits to bet that much.");
        step.text.push_back(
            fillArguments(coreText("Casino BlackJack", "refused: %1"), {step.refusal}));
        return step;
    }
    step.accepted = true;
    // Looked at between rounds only; a cut card passed in mid-round lets that round finish with
    // the same shoe.
    if (table.shoe.cutPassed()) {
        reshuffleShoe(table.shoe, table.rules);
        step.reshuffled = true;
        step.text.push_back(
            coreText("Casino BlackJack", "the cut card came out: the shoe was shuffled"));
    }
    // The old cards must go before the first draw, since drawCard leaves out whatever lies on the
    // table if it has to refill the shoe.
    table.hands.assign(1, CasinoHand{});
    table.dealer.clear();
    table.holeShown = false;
    table.insurance = 0;
    table.active = 0;
    table.roundStaked = 0;
    table.roundReturned = 0;
    // Comes after the totals are reset, or the round's first stake would be wiped out again.
    takeStake(table, ledger, step, table.bet);
    table.hands[0].stake = table.bet;
    table.hands[0].cards.push_back(drawCard(table, step));
    table.dealer.push_back(drawCard(table, step));
    table.hands[0].cards.push_back(drawCard(table, step));
    const bool peek = table.rules.holeCard == HoleCardRule::Peek;
    if (peek)
        table.dealer.push_back(drawCard(table, step));
    // The round waits here with a possible dealer blackjack unrevealed. Play goes on through
    // casinoPeek, even when the player wants no insurance.
    if (peek && upTenOrAce(table)) {
        table.phase = CasinoPhase::BeforePeek;
        return step;
    }
    startPlayerTurn(table, ledger, step);
    return step;
}

CasinoStep casinoPeek(CasinoTable& table, PlayerLedger& ledger, bool takeInsurance) {
    CasinoStep step;
    if (table.phase != CasinoPhase::BeforePeek)
        return step;
    if (takeInsurance) {
        const std::int32_t stake = table.bet / 2;
        // Insurance that does not apply is turned down without a message and the table stays in
        // BeforePeek, so the caller can ask again without it.
        if (table.dealer[0].value() != 1 || stake < 1)
            return step;
        if (ledger.credits < stake) {
            step.refusal = coreText("Refusals", "You do not have enough credits for insurance.");
            step.text.push_back(
                fillArguments(coreText("Casino BlackJack", "refused: %1"), {step.refusal}));
            return step;
        }
        takeStake(table, ledger, step, stake);
        table.insurance = stake;
    }
    step.accepted = true;
    if (dealerHasBlackjack(table)) {
        step.dealerBlackjack = true;
        if (table.insurance > 0) {
            // With a bet of 10 and insurance of 5, a dealer blackjack pays 15 here. That equals
            // the 15 staked, so a losing hand comes out even.
            pay(table, ledger, step, 3 * table.insurance); // 2:1 and the stake back
            step.text.push_back(fillArguments(coreText("Casino BlackJack", "insurance paid %1"),
                                              {creditsText(3 * table.insurance)}));
        }
        settle(table, ledger, step);
        return step;
    }
    if (table.insurance > 0)
        step.text.push_back(coreText("Casino BlackJack", "insurance lost"));
    startPlayerTurn(table, ledger, step);
    return step;
}

CasinoStep casinoHit(CasinoTable& table, PlayerLedger& ledger) {
    CasinoStep step;
    if (!casinoButtons(table, ledger).hit)
        return step;
    step.accepted = true;
    CasinoHand& hand = *activeHand(table);
    hand.cards.push_back(drawCard(table, step));
    // Both 21 and a bust close the hand, so advance moves on without asking the player.
    if (hand.total().total >= 21)
        hand.done = true;
    advance(table, ledger, step);
    return step;
}

CasinoStep casinoStand(CasinoTable& table, PlayerLedger& ledger) {
    CasinoStep step;
    if (!casinoButtons(table, ledger).stand)
        return step;
    step.accepted = true;
    activeHand(table)->done = true;
    advance(table, ledger, step);
    return step;
}

CasinoStep casinoDouble(CasinoTable& table, PlayerLedger& ledger) {
    CasinoStep step;
    const CasinoHand* current = activeHand(table);
    if (!current || current->done || current->cards.size() != 2 ||
        !mayDoubleOn(table.rules, current->values(), current->fromSplit))
        return step;
    if (ledger.credits < table.bet) {
        step.refusal = coreText("Refusals", "You do not have enough credits to double.");
        step.text.push_back(
            fillArguments(coreText("Casino BlackJack", "refused: %1"), {step.refusal}));
        return step;
    }
    step.accepted = true;
    CasinoHand& hand = *activeHand(table);
    takeStake(table, ledger, step, table.bet);
    // Each hand begins with one bet and doubling needs its first two cards, so the stake becomes
    // exactly twice the bet.
    hand.stake += table.bet;
    hand.doubled = true;
    hand.cards.push_back(drawCard(table, step));
    hand.done = true;
    advance(table, ledger, step);
    return step;
}

CasinoStep casinoSplit(CasinoTable& table, PlayerLedger& ledger) {
    CasinoStep step;
    const CasinoHand* current = activeHand(table);
    if (!current || current->done || !maySplit(table, *current))
        return step;
    if (ledger.credits < table.bet) {
        step.refusal = coreText("Refusals", "You do not have enough credits to split.");
        step.text.push_back(
            fillArguments(coreText("Casino BlackJack", "refused: %1"), {step.refusal}));
        return step;
    }
    step.accepted = true;
    takeStake(table, ledger, step, table.bet);
    CasinoHand second;
    // Copied before pop_back removes the card from the first hand.
    second.cards.push_back(table.hands[table.active].cards[1]);
    second.stake = table.bet;
    second.fromSplit = true;
    CasinoHand& hand = table.hands[table.active];
    hand.cards.pop_back();
    hand.fromSplit = true;
    // Placed right after the active hand so that it plays next. The insert can invalidate `hand`,
    // which must not be used afterwards.
    table.hands.insert(table.hands.begin() + static_cast<std::ptrdiff_t>(table.active) + 1, second);
    // The active hand now holds one card, so advance deals its second at once; the new hand waits
    // for its turn.
    advance(table, ledger, step);
    return step;
}

CasinoStep casinoSurrender(CasinoTable& table, PlayerLedger& ledger) {
    CasinoStep step;
    if (!casinoButtons(table, ledger).surrender)
        return step;
    step.accepted = true;
    // Taken directly because activeHand is null in BeforePeek, where an early surrender happens.
    // Surrender is never offered after a split, so this is the one hand.
    CasinoHand& hand = table.hands[0];
    hand.result = HandResult::Surrendered;
    hand.done = true;
    // A stake of 5 gives 2 back.
    hand.returned = hand.stake / 2; // the odd credit stays with the house
    pay(table, ledger, step, hand.returned);
    step.text.push_back(fillArguments(coreText("Casino BlackJack", "surrendered: %1 back"),
                                      {creditsText(hand.returned)}));
    // Goes straight to the settlement without dealer draws. settle skips the surrendered hand, so
    // it is not paid twice.
    settle(table, ledger, step);
    return step;
}

} // namespace velmora
