// BlackJack's exact expected results: every draw from the unseen cards, composition by
// composition, under the table's own scoring, dealer and settlement rules.
#include "core/odds/blackjackodds.h"

#include "core/rules/blackjack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace velmora {

namespace {

constexpr double NotUsable = std::numeric_limits<double>::quiet_NaN();
constexpr int BinBlackjack = 0;
constexpr int BinBust = 22;

// A card value as the hand stores it (ace 11, 1 taken too) -> its count index (ace 1), or 0.
int countIndex(int value) {
    if (value == 11 || value == 1)
        return 1;
    return value >= 2 && value <= 10 ? value : 0;
}

int handValue(int index) {
    return index == 1 ? 11 : index;
}

// The same lowering as scoreHand: one ace at a time while the total is above 21.
int bestTotal(int sumWithAcesHigh, int aces) {
    while (sumWithAcesHigh > 21 && aces > 0) {
        sumWithAcesHigh -= 10;
        --aces;
    }
    return sumWithAcesHigh;
}

// Every hand the dealer can still draw to for one up card, as a graph whose shape does not
// depend on the deck: a hand is the up card plus a multiset of drawn cards, and each draw
// either leads to another such hand or ends in an outcome bin. A deck only sets the chance of
// each edge, so one forward pass over the hands (parents before children) gives the dealer's
// outcome for any deck without hashing.
struct DealerHand {
    int drawn = 0;                         // cards after the up card
    int score = 0;                         // where the dealer stops if no card is left
    std::array<std::uint8_t, 11> counts{}; // drawn cards by value
    // Where each draw leads: a hand's index, or past the last hand, the outcome bin's slot
    // (hands + bin), so the pass adds every chance without asking which it is.
    std::array<std::uint16_t, 11> next{};
};

struct DealerGraph {
    std::vector<DealerHand> hands;
    std::size_t slots() const { return hands.size() + std::tuple_size_v<DealerOutcome>; }
};

BlackjackHand tableHand(int up, const std::array<std::uint8_t, 11>& counts) {
    BlackjackHand hand{};
    int place = 1;
    hand[place++] = handValue(up);
    for (int v = 1; v <= 10; ++v)
        for (int n = 0; n < counts[v]; ++n)
            hand[place++] = handValue(v);
    return hand;
}

DealerGraph buildDealerGraph(int up) {
    // The table's own rule decides where the dealer stops; any score the player stands on is
    // the same to it, as long as the player has not bust.
    constexpr int standingPlayer = 21;
    std::vector<DealerHand> hands(1);
    hands[0].score = scoreHand(tableHand(up, hands[0].counts));
    std::vector<std::array<int, 11>> next(1); // >= 0: a hand; < 0: -(bin + 1)
    std::size_t levelStart = 0;
    while (levelStart < hands.size()) {
        const std::size_t levelEnd = hands.size();
        std::map<std::array<std::uint8_t, 11>, int> nextLevel;
        for (std::size_t i = levelStart; i < levelEnd; ++i) {
            for (int v = 1; v <= 10; ++v) {
                std::array<std::uint8_t, 11> counts = hands[i].counts;
                ++counts[v];
                const int cards = hands[i].drawn + 2;
                const int score = scoreHand(tableHand(up, counts));
                int bin = -1;
                if (score == BlackjackMark)
                    bin = BinBlackjack;
                else if (score > 21)
                    bin = BinBust;
                else if (!dealerMustDraw(standingPlayer, score) || cards >= HandPlaces)
                    bin = score; // a full hand cannot take a twelfth card
                if (bin >= 0) {
                    next[i][v] = -(bin + 1);
                    continue;
                }
                auto [it, added] = nextLevel.try_emplace(counts, int(hands.size()));
                if (added) {
                    DealerHand hand;
                    hand.drawn = cards - 1;
                    hand.score = score;
                    hand.counts = counts;
                    hands.push_back(hand);
                    next.emplace_back();
                }
                next[i][v] = it->second;
            }
        }
        levelStart = levelEnd;
    }
    for (std::size_t i = 0; i < hands.size(); ++i)
        for (int v = 1; v <= 10; ++v)
            hands[i].next[v] = static_cast<std::uint16_t>(
                next[i][v] >= 0 ? next[i][v] : int(hands.size()) - next[i][v] - 1);
    return {std::move(hands)};
}

const DealerGraph& dealerGraph(int up) {
    static const std::array<DealerGraph, 11> graphs = [] {
        std::array<DealerGraph, 11> all;
        for (int up = 1; up <= 10; ++up)
            all[up] = buildDealerGraph(up);
        return all;
    }();
    return graphs[up];
}

bool countsValid(const BlackjackCounts& counts) {
    return std::all_of(counts.begin() + 1, counts.end(), [](int n) { return n >= 0; });
}

std::int64_t countsTotal(const BlackjackCounts& counts) {
    std::int64_t total = 0;
    for (int v = 1; v <= 10; ++v)
        total += counts[v];
    return total;
}

} // namespace

BlackjackCounts fullBlackjackCounts() {
    BlackjackCounts counts{};
    for (int v = 1; v <= 9; ++v)
        counts[v] = 4;
    counts[10] = 16;
    return counts;
}

BlackjackMove bestMove(const BlackjackChoices& choices) {
    BlackjackMove move = BlackjackMove::Stand;
    double best = choices.stand;
    if (!std::isnan(choices.hit) && (std::isnan(best) || choices.hit > best)) {
        move = BlackjackMove::Hit;
        best = choices.hit;
    }
    if (!std::isnan(choices.doubleDown) && (std::isnan(best) || choices.doubleDown > best))
        move = BlackjackMove::DoubleDown;
    return move;
}

double bestValue(const BlackjackChoices& choices) {
    switch (bestMove(choices)) {
    case BlackjackMove::Hit:
        return choices.hit;
    case BlackjackMove::DoubleDown:
        return choices.doubleDown;
    case BlackjackMove::Stand:
        break;
    }
    return choices.stand;
}

// ---- the solver ------------------------------------------------------------------------------

BlackjackSolver::BlackjackSolver(const BlackjackCounts& deck, int dealerUp)
    : deck_(deck), up_(countIndex(dealerUp)) {
    deck_[0] = 0;
    valid_ = up_ != 0 && countsValid(deck_);
    deckTotal_ = valid_ ? countsTotal(deck_) : 0;
    if (valid_)
        memo_.reserve(4096);
}

bool BlackjackSolver::takeHand(std::span<const int> player) {
    hand_ = {};
    handCount_ = 0;
    handSum_ = 0;
    if (!valid_ || player.size() < 2 || player.size() > std::size_t(HandPlaces))
        return false;
    for (int value : player) {
        const int v = countIndex(value);
        if (v == 0)
            return false;
        addCard(v);
    }
    for (int v = 1; v <= 10; ++v)
        if (hand_[v] > deck_[v])
            return false;
    return true;
}

std::uint64_t BlackjackSolver::key() const {
    // At most eleven cards, so four bits per value hold any count.
    std::uint64_t k = 0;
    for (int v = 1; v <= 10; ++v)
        k |= std::uint64_t(hand_[v]) << (4 * (v - 1));
    return k;
}

int BlackjackSolver::score() const {
    return bestTotal(handSum_, hand_[1]);
}

void BlackjackSolver::addCard(int v) {
    ++hand_[v];
    ++handCount_;
    handSum_ += handValue(v);
}

void BlackjackSolver::removeCard(int v) {
    --hand_[v];
    --handCount_;
    handSum_ -= handValue(v);
}

void BlackjackSolver::dealerPass(DealerOutcome& bins) {
    const DealerGraph& graph = dealerGraph(up_);
    const std::size_t hands = graph.hands.size();
    reach_.assign(graph.slots(), 0.0);
    reach_[0] = 1;
    BlackjackCounts left{};
    for (int v = 1; v <= 10; ++v)
        left[v] = deck_[v] - hand_[v];
    const std::int64_t total = cardsLeft();
    for (std::size_t i = 0; i < hands; ++i) {
        const double reach = reach_[i];
        if (reach == 0)
            continue;
        const DealerHand& hand = graph.hands[i];
        const std::int64_t remaining = total - hand.drawn;
        if (remaining <= 0) {
            reach_[hands + hand.score] += reach; // the dealer must draw, but no card comes
            continue;
        }
        // A hand reached at all was drawn from cards that were there, so no count goes below
        // zero; a value with none left adds exactly nothing.
        const double perCard = reach / double(remaining);
        for (int v = 1; v <= 10; ++v)
            reach_[hand.next[v]] += perCard * (left[v] - hand.counts[v]);
    }
    std::copy(reach_.begin() + std::ptrdiff_t(hands), reach_.end(), bins.begin());
}

double BlackjackSolver::standValue() {
    Entry& entry = memo_[key()];
    if (entry.hasStand)
        return entry.stand;
    DealerOutcome bins;
    dealerPass(bins);
    double value = 0;
    if (isBlackjack()) {
        // Paid 3 to 1 unless the dealer makes a blackjack too; written so that a dealer who
        // cannot make one gives exactly 3.
        value = 3.0 * (1.0 - bins[BinBlackjack]);
    } else {
        const int player = score();
        double win = bins[BinBust];
        double lose = bins[BinBlackjack]; // beats even a 21 of three cards or more
        for (int d = 2; d <= 21; ++d) {
            if (d < player)
                win += bins[d];
            else if (d > player)
                lose += bins[d];
        }
        value = win - lose;
    }
    entry.stand = value;
    entry.hasStand = true;
    return value;
}

double BlackjackSolver::hitValue() {
    if (handCount_ >= HandPlaces || cardsLeft() <= 0)
        return NotUsable;
    const std::uint64_t k = key();
    if (auto it = memo_.find(k); it != memo_.end() && it->second.hasHit)
        return it->second.hit;
    double sum = 0;
    for (int v = 1; v <= 10; ++v) {
        const int cards = deck_[v] - hand_[v];
        if (cards <= 0)
            continue;
        addCard(v);
        const double after = score() > 21 ? -1.0 : bestValueNow(); // no dealer turn on a bust
        removeCard(v);
        sum += double(cards) * after;
    }
    const double value = sum / double(cardsLeft());
    Entry& entry = memo_[k];
    entry.hit = value;
    entry.hasHit = true;
    return value;
}

double BlackjackSolver::bestValueNow() {
    const double stand = standValue();
    const double hit = hitValue();
    return std::isnan(hit) || stand >= hit ? stand : hit;
}

double BlackjackSolver::doubleValue() {
    if (cardsLeft() <= 0)
        return NotUsable;
    double sum = 0;
    for (int v = 1; v <= 10; ++v) {
        const int cards = deck_[v] - hand_[v];
        if (cards <= 0)
            continue;
        addCard(v);
        const double after = score() > 21 ? -1.0 : standValue();
        removeCard(v);
        sum += double(cards) * after;
    }
    return 2.0 * (sum / double(cardsLeft()));
}

BlackjackChoices BlackjackSolver::choices(std::span<const int> player, bool firstDecision) {
    if (!takeHand(player))
        return {NotUsable, NotUsable, NotUsable};
    if (score() > 21)
        return {-1.0, NotUsable, NotUsable}; // the round is already lost
    BlackjackChoices result{standValue(), hitValue(), NotUsable};
    if (firstDecision && handCount_ == 2) {
        const BlackjackHand hand{0, player[0], player[1]};
        if (mayDouble(hand))
            result.doubleDown = doubleValue();
    }
    return result;
}

DealerOutcome BlackjackSolver::dealerOutcome(std::span<const int> player) {
    DealerOutcome bins{};
    if (!takeHand(player)) {
        bins.fill(NotUsable);
        return bins;
    }
    if (score() > 21) {
        bins[dealerGraph(up_).hands[0].score] = 1; // no dealer draw against a bust
        return bins;
    }
    dealerPass(bins);
    return bins;
}

double blackjackReturnFrom(const BlackjackCounts& deck) {
    BlackjackCounts counts = deck;
    counts[0] = 0;
    const std::int64_t total = countsTotal(counts);
    if (!countsValid(counts) || total < 3)
        return NotUsable;
    // The up card is dealt third, but the chance of a deal is the same product of counts in any
    // order, so one solver per up card serves every starting hand against it.
    double sum = 0;
    for (int up = 1; up <= 10; ++up) {
        if (counts[up] == 0)
            continue;
        BlackjackCounts rest = counts;
        --rest[up];
        BlackjackSolver solver(rest, up);
        double sumUp = 0;
        for (int a = 1; a <= 10; ++a) {
            for (int b = 1; b <= 10; ++b) {
                const int first = rest[a];
                const int second = rest[b] - (a == b ? 1 : 0);
                if (first <= 0 || second <= 0)
                    continue;
                const int hand[] = {handValue(a), handValue(b)};
                sumUp += double(first) * double(second) * bestValue(solver.choices(hand, true));
            }
        }
        sum += double(counts[up]) * sumUp;
    }
    const double n = double(total);
    return sum / (n * (n - 1) * (n - 2));
}

BlackjackChoices blackjackChoices(const std::array<int, 11>& unseen, std::span<const int> player,
                                  int dealerUp, bool firstDecision) {
    // Where the unseen cards run out, this follows the table: HIT and DOUBLE with no card left
    // are not usable (NaN), and a dealer who must draw from no cards stops where it is, its
    // score then settled as it stands (dealCard fails and the dealer's loop breaks). Bad input
    // (a negative count, an unknown card value, fewer than two or more than eleven cards) gives
    // NaN for every choice.
    // The solver's deck is the one the player's cards came from: the unseen cards plus them.
    BlackjackCounts deck = unseen;
    deck[0] = 0;
    if (!countsValid(deck))
        return {NotUsable, NotUsable, NotUsable};
    for (int value : player) {
        const int v = countIndex(value);
        if (v != 0 && deck[v] < std::numeric_limits<int>::max())
            ++deck[v];
    }
    BlackjackSolver solver(deck, dealerUp);
    return solver.choices(player, firstDecision);
}

double blackjackReturn() {
    return blackjackReturnFrom(fullBlackjackCounts());
}

} // namespace velmora
