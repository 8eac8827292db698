// Casino BlackJack's exact analysis: the dealer's chances, each move's value by recursion over
// the cards left, the basic-strategy chart and the house edge.
//
// How it is counted:
// - The dealer's play is a graph of the dealer's hands as multisets of the cards drawn after the
//   up card (the order of the cards never changes the chance of a multiset, and the stopping
//   rule is folded into the edges). One forward pass over it gives the final-total chances for
//   any shoe; they are kept per set of cards out, so every hand that leaves the same cards in
//   the shoe shares one pass.
// - A player's hand is valued from the cards it leaves (composition-dependent), with best play
//   after each card, memoised by the hand's multiset and the cards out beside it.
// - The dealer's blackjack: every value is first counted as the expected result on the rounds
//   where the dealer has no blackjack, unnormalised (the hole card drawn from the cards left,
//   never the one that completes a blackjack). Because the hole card is exchangeable with the
//   cards the player draws, this is exact whatever the player does; dividing by the chance of no
//   blackjack gives the value given the peek, and adding the blackjack's own loss gives the
//   value where no peek tells the player anything. The decision at each hand is the same in
//   both forms, as the chance of no blackjack is common to every move there.
// - Splits follow the method of the published analysers: each split hand is valued from the
//   shoe less the pair cards dealt to the hands so far, not the other cards those hands drew,
//   and a hand's later play sees its own cards only. With one split (no resplit) this is exact,
//   as the hands' cards are exchangeable; with resplits it is the usual approximation: a pair
//   card on a split hand is resplit whenever the rules allow, and the chance of each further
//   pair card is taken from the shoe less the pair cards out at that moment.
#include "core/odds/casinoblackjackodds.h"

#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace velmora {

namespace {

constexpr int BinBust = 22;
constexpr int BinBlackjack = 23;
constexpr int BinCount = 24;
// Enough cards that neither a hit nor the dealer's draws can empty the shoe (the dealer takes
// at most ten cards from an up card).
constexpr int MinCardsToSkipStand = 24;
using Bins = std::array<double, BinCount>; // [t] final total t, [22] bust, [23] blackjack

int bestTotal(int low, bool ace) {
    return ace && low + 10 <= 21 ? low + 10 : low;
}

bool tenOrAce(int up) {
    return up == 1 || up == 10;
}

// The card that completes a dealer blackjack under `up`, or 0.
int blackjackCard(int up) {
    return up == 1 ? 10 : (up == 10 ? 1 : 0);
}

// ---- The dealer's graph -------------------------------------------------------------------

struct DealerNode {
    std::array<std::uint8_t, 11> drawn{}; // the cards drawn after the up card, by value
    int count = 0;                        // how many
    int stopTotal = 0;                    // where the dealer stays if the cards run out
    std::array<int, 11> next{};           // >= 0 a node, < 0 the bin -1 - next
};

class DealerGraph {
public:
    DealerGraph(int up, bool hitsSoft17) {
        std::map<std::array<std::uint8_t, 11>, int> index;
        DealerNode root;
        root.stopTotal = bestTotal(up, up == 1);
        nodes_.push_back(root);
        index[root.drawn] = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            for (int c = 1; c <= 10; ++c) {
                DealerNode child;
                child.drawn = nodes_[i].drawn;
                ++child.drawn[c];
                child.count = nodes_[i].count + 1;
                int low = up;
                bool ace = up == 1;
                for (int v = 1; v <= 10; ++v) {
                    low += v * child.drawn[v];
                    ace = ace || (v == 1 && child.drawn[v] > 0);
                }
                const int best = bestTotal(low, ace);
                const bool soft = ace && low + 10 <= 21;
                int target;
                if (low > 21)
                    target = -1 - BinBust;
                else if (child.count == 1 && best == 21)
                    target = -1 - BinBlackjack;
                else if (best >= 18 || (best == 17 && !(soft && hitsSoft17)))
                    target = -1 - best;
                else {
                    auto found = index.find(child.drawn);
                    if (found == index.end()) {
                        child.stopTotal = best;
                        found = index.emplace(child.drawn, static_cast<int>(nodes_.size())).first;
                        nodes_.push_back(child);
                    }
                    target = found->second;
                }
                nodes_[i].next[c] = target;
            }
        }
        // Flat arrays for the pass, the bins as extra slots after the nodes so that every edge
        // is one multiply-add without a branch. Nodes come in breadth-first order, so every
        // parent precedes its children. Neighbouring card values that lead to the same place
        // (the bust of a stiff hand takes six to ten at once) make one edge, its cards counted
        // from running sums: a node the dealer reaches never drew more of a value than the shoe
        // holds, so no count goes below zero.
        const std::size_t n = nodes_.size();
        first_.resize(n + 1);
        count_.resize(n);
        stop_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            count_[i] = nodes_[i].count;
            stop_[i] = nodes_[i].stopTotal;
            first_[i] = static_cast<std::uint32_t>(edges_.size());
            for (int c = 1; c <= 10;) {
                const int target = nodes_[i].next[static_cast<std::size_t>(c)];
                int last = c;
                while (last < 10 && nodes_[i].next[static_cast<std::size_t>(last + 1)] == target)
                    ++last;
                Edge edge;
                edge.target = target >= 0 ? static_cast<std::uint32_t>(target)
                                          : static_cast<std::uint32_t>(n) +
                                                static_cast<std::uint32_t>(-1 - target);
                edge.from = static_cast<std::uint8_t>(c - 1);
                edge.to = static_cast<std::uint8_t>(last);
                for (int v = c; v <= last; ++v)
                    edge.drawn += nodes_[i].drawn[static_cast<std::size_t>(v)];
                edges_.push_back(edge);
                c = last + 1;
            }
        }
        first_[n] = static_cast<std::uint32_t>(edges_.size());
        reach_.assign(n + BinCount, 0.0);
    }

    // The final chances from `shoe` (the cards left, `total` of them).
    void pass(const ShoeCounts& shoe, int total, Bins& bins) {
        const std::size_t n = count_.size();
        std::fill(reach_.begin(), reach_.end(), 0.0);
        reach_[0] = 1.0;
        // sums[k]: the cards of values 1..k in the shoe.
        std::array<int, 11> sums{};
        for (std::size_t c = 1; c <= 10; ++c)
            sums[c] = sums[c - 1] + shoe[c];
        double* reach = reach_.data();
        const Edge* edges = edges_.data();
        for (std::size_t i = 0; i < n; ++i) {
            const double r = reach[i];
            if (r == 0.0)
                continue;
            const int left = total - count_[i];
            if (left <= 0) {
                reach[n + static_cast<std::size_t>(stop_[i])] += r;
                continue;
            }
            const double share = r / left;
            for (std::uint32_t e = first_[i]; e < first_[i + 1]; ++e) {
                const Edge& edge = edges[e];
                const int cards = sums[edge.to] - sums[edge.from] - edge.drawn;
                reach[edge.target] += share * cards;
            }
        }
        for (std::size_t b = 0; b < BinCount; ++b)
            bins[b] = reach[n + b];
    }

private:
    struct Edge {
        std::uint32_t target = 0;
        std::uint8_t from = 0; // the values from + 1 .. to
        std::uint8_t to = 0;
        std::int16_t drawn = 0; // the dealer's cards of those values so far
    };
    std::vector<DealerNode> nodes_;
    std::vector<Edge> edges_;
    std::vector<std::uint32_t> first_;
    std::vector<int> count_;
    std::vector<int> stop_;
    std::vector<double> reach_;
};

// ---- The player's hands --------------------------------------------------------------------

struct PlayerHand {
    int low = 0;
    int aces = 0;
    int cards = 0;
    int best() const { return bestTotal(low, aces > 0); }
    bool soft() const { return aces > 0 && low + 10 <= 21; }
};

ChartMove rowMove(const BasicStrategyChart& chart, const PlayerHand& hand, int up) {
    const int column = chartColumn(up);
    if (hand.soft()) {
        const int total = hand.best();
        if (total < ChartSoftFirst)
            return ChartMove::Hit;
        return chart.soft[static_cast<std::size_t>(total - ChartSoftFirst)]
                         [static_cast<std::size_t>(column)];
    }
    const int total = std::clamp(hand.low, ChartHardFirst, 21);
    return chart
        .hard[static_cast<std::size_t>(total - ChartHardFirst)][static_cast<std::size_t>(column)];
}

// The action a chart's move asks for where some moves are not allowed.
CasinoMove chartAction(const BasicStrategyChart& chart, ChartMove move, const PlayerHand& hand,
                       int up, bool canDouble, bool canSplit, bool canSurrender) {
    switch (move) {
    case ChartMove::Hit:
        return CasinoMove::Hit;
    case ChartMove::Stand:
        return CasinoMove::Stand;
    case ChartMove::Double:
        return canDouble ? CasinoMove::DoubleDown : CasinoMove::Hit;
    case ChartMove::DoubleStand:
        return canDouble ? CasinoMove::DoubleDown : CasinoMove::Stand;
    case ChartMove::SurrenderHit:
        return canSurrender ? CasinoMove::Surrender : CasinoMove::Hit;
    case ChartMove::SurrenderStand:
        return canSurrender ? CasinoMove::Surrender : CasinoMove::Stand;
    case ChartMove::SurrenderSplit:
        if (canSurrender)
            return CasinoMove::Surrender;
        [[fallthrough]];
    case ChartMove::Split:
        if (canSplit)
            return CasinoMove::Split;
        // A pair that may not be split is played as its total.
        return chartAction(chart, rowMove(chart, hand, up), hand, up, canDouble, false,
                           canSurrender);
    }
    return CasinoMove::Stand;
}

std::uint64_t countsKey(const ShoeCounts& counts) {
    std::uint64_t key = 0;
    for (int v = 1; v <= 10; ++v)
        key |= static_cast<std::uint64_t>(counts[static_cast<std::size_t>(v)] & 31)
               << (5 * (v - 1));
    return key;
}

// One shoe and one up card: the dealer's chances per set of cards out, and the values of hands
// by recursion. `base` is the shoe before any of the player's cards left it.
class Solver {
public:
    Solver(const ShoeCounts& base, int up, const BlackjackRules& rules)
        : base_(base), up_(up), rules_(rules), graph_(up, rules.dealerHitsSoft17) {
        for (int v = 1; v <= 10; ++v)
            baseTotal_ += base_[static_cast<std::size_t>(v)];
    }

    // The cards out of the base beside the dealer's up card: the hand's and the pair cards of
    // split hands. Callers add and remove cards in pairs around their questions.
    void take(int value) {
        ++out_[static_cast<std::size_t>(value)];
        ++outTotal_;
    }
    void giveBack(int value) {
        --out_[static_cast<std::size_t>(value)];
        --outTotal_;
    }
    int left(int value) const {
        return base_[static_cast<std::size_t>(value)] - out_[static_cast<std::size_t>(value)];
    }
    int leftTotal() const { return baseTotal_ - outTotal_; }

    double blackjackChance() const {
        const int card = blackjackCard(up_);
        const int total = leftTotal();
        if (card == 0 || total <= 0)
            return 0.0;
        return static_cast<double>(std::max(0, left(card))) / total;
    }

    // The dealer's final chances with the cards out now.
    const Bins& bins() {
        const std::uint64_t key = countsKey(out_);
        auto found = dealerCache_.find(key);
        if (found != dealerCache_.end())
            return found->second;
        ShoeCounts shoe{};
        for (int v = 1; v <= 10; ++v)
            shoe[static_cast<std::size_t>(v)] = left(v);
        Bins& bins = dealerCache_[key];
        graph_.pass(shoe, leftTotal(), bins);
        return bins;
    }

    // Standing on `total` (21 or less, no natural), counted on the dealer's non-blackjack
    // rounds.
    double standValue(int total) {
        const Bins& b = bins();
        double value = b[BinBust];
        for (int d = 0; d <= 21; ++d) {
            if (d < total)
                value += b[static_cast<std::size_t>(d)];
            else if (d > total)
                value -= b[static_cast<std::size_t>(d)];
        }
        return value;
    }

    double bustValue() const { return -(1.0 - blackjackChance()); }

    double standValue(const PlayerHand& hand) {
        return hand.low > 21 ? bustValue() : standValue(hand.best());
    }

    // The blackjack's own loss for a hand staking `stake` bets, where nothing told the player.
    double blackjackLoss(int stake) const {
        if (!tenOrAce(up_))
            return 0.0;
        switch (rules_.holeCard) {
        case HoleCardRule::NoHoleCard:
            return -stake * blackjackChance();
        case HoleCardRule::Peek:
        case HoleCardRule::NoHoleCardOriginalBet:
            break;
        }
        return 0.0;
    }

    // Best of stand and hit from here on (`chart`: the chart's hit or stand instead), the hand's
    // cards out. `extra`: how many of the cards out are pair cards of other hands.
    double after(const PlayerHand& hand, int extra, int pair, const BasicStrategyChart* chart) {
        if (hand.low > 21)
            return bustValue();
        const std::uint64_t key = countsKey(out_) | (static_cast<std::uint64_t>(extra) << 50) |
                                  (static_cast<std::uint64_t>(pair) << 53);
        auto& memo = chart ? chartMemo_ : memo_;
        auto found = memo.find(key);
        if (found != memo.end())
            return found->second;
        double value;
        if (chart) {
            const ChartMove move = rowMove(*chart, hand, up_);
            if (chartAction(*chart, move, hand, up_, false, false, false) == CasinoMove::Hit &&
                leftTotal() > 0)
                value = hitValue(hand, extra, pair, chart);
            else
                value = standValue(hand.best());
        } else if (hand.aces == 0 && hand.low <= 11 && leftTotal() >= MinCardsToSkipStand) {
            // A hard 11 or less never loses by a card more: the dealer's cards after it are
            // distributed as they were (exchangeability), so the dealer busts as often, and the
            // player's total, still 21 at most, can only win more. Standing is not counted.
            value = hitValue(hand, extra, pair, chart);
        } else {
            value = standValue(hand.best());
            // Hitting a 21 is never better than standing on it: skipped to save the work.
            if (hand.best() < 21 && leftTotal() > 0)
                value = std::max(value, hitValue(hand, extra, pair, chart));
        }
        memo.emplace(key, value);
        return value;
    }

    double hitValue(const PlayerHand& hand, int extra, int pair, const BasicStrategyChart* chart) {
        const int total = leftTotal();
        if (total <= 0)
            return std::nan("");
        double sum = 0;
        for (int c = 1; c <= 10; ++c) {
            const int cards = left(c);
            if (cards <= 0)
                continue;
            take(c);
            PlayerHand next = hand;
            next.low += c;
            next.aces += c == 1;
            ++next.cards;
            sum += cards * after(next, extra, pair, chart);
            giveBack(c);
        }
        return sum / total;
    }

    double doubleValue(const PlayerHand& hand) {
        const int total = leftTotal();
        if (total <= 0)
            return std::nan("");
        double sum = 0;
        for (int c = 1; c <= 10; ++c) {
            const int cards = left(c);
            if (cards <= 0)
                continue;
            take(c);
            PlayerHand next = hand;
            next.low += c;
            next.aces += c == 1;
            sum += cards * standValue(next);
            giveBack(c);
        }
        return 2 * sum / total;
    }

    // Splitting the pair whose two cards are out now; `handsAfter` hands once split. Each hand's
    // value carries its own blackjack loss where no hole card is dealt.
    double splitValue(int pair, int handsAfter, const BasicStrategyChart* chart) {
        const int maxHands = std::max(rules_.splitHands, handsAfter);
        // Per level of hands h: W (non-pair second cards, weighted), T (every second card), q.
        std::array<double, 6> w{}, t{}, q{};
        const auto resplit = [&](int h) {
            return h < maxHands && (pair != 1 || rules_.resplitAces);
        };
        for (int h = handsAfter; h <= maxHands; ++h) {
            const int extraCards = h - handsAfter;
            for (int k = 0; k < extraCards; ++k)
                take(pair);
            const int total = leftTotal();
            double nonPair = 0, withPair = 0;
            if (total > 0 && left(pair) >= 0) {
                for (int x = 1; x <= 10; ++x) {
                    const int cards = left(x);
                    // A pair card is resplit where allowed: its hand is counted by G below.
                    if (cards <= 0 || (x == pair && resplit(h)))
                        continue;
                    take(x);
                    const double value = splitHandValue(pair, x, 1 + extraCards, chart) * cards;
                    giveBack(x);
                    if (x == pair)
                        withPair += value;
                    else
                        nonPair += value;
                }
                w[static_cast<std::size_t>(h)] = nonPair / total;
                t[static_cast<std::size_t>(h)] = (nonPair + withPair) / total;
                q[static_cast<std::size_t>(h)] = static_cast<double>(left(pair)) / total;
            } else {
                // No card left for the split hands: each stays on its one card.
                PlayerHand one{pair, pair == 1 ? 1 : 0, 1};
                t[static_cast<std::size_t>(h)] = w[static_cast<std::size_t>(h)] =
                    standValue(one) + blackjackLoss(1);
            }
            for (int k = 0; k < extraCards; ++k)
                giveBack(pair);
        }
        // G(h, p): the expected sum of p pending hands' values with h hands on the table.
        std::array<std::array<double, 8>, 6> g{};
        for (int h = maxHands; h >= handsAfter; --h)
            for (int p = 1; p <= 7; ++p) {
                const auto hs = static_cast<std::size_t>(h);
                const auto ps = static_cast<std::size_t>(p);
                if (!resplit(h))
                    g[hs][ps] = p * t[hs];
                else
                    g[hs][ps] = w[hs] + (1 - q[hs]) * g[hs][ps - 1] +
                                q[hs] * (p + 1 <= 7 ? g[hs + 1][ps + 1] : 0.0);
            }
        return g[static_cast<std::size_t>(handsAfter)][2];
    }

    // A split hand of `pair` and `second` (both out, `extra` pair cards of other hands out too),
    // played from its first decision; resplitting is counted by splitValue.
    double splitHandValue(int pair, int second, int extra, const BasicStrategyChart* chart) {
        PlayerHand hand{pair + second, (pair == 1) + (second == 1), 2};
        const double stand = standValue(hand.best()) + blackjackLoss(1);
        if (pair == 1 && !rules_.hitSplitAces)
            return stand;
        const std::array<int, 2> values{pair, second};
        const bool canDouble = mayDoubleOn(rules_, values, true) && leftTotal() > 0;
        if (chart) {
            const ChartMove move = chartMoveFor(*chart, values, up_);
            switch (chartAction(*chart, move, hand, up_, canDouble, false, false)) {
            case CasinoMove::DoubleDown:
                return doubleValue(hand) + blackjackLoss(2);
            case CasinoMove::Hit:
                if (leftTotal() > 0)
                    return hitValue(hand, extra, pair, chart) + blackjackLoss(1);
                return stand;
            default:
                return stand;
            }
        }
        double best = std::max(stand, after(hand, extra, pair, nullptr) + blackjackLoss(1));
        if (canDouble)
            best = std::max(best, doubleValue(hand) + blackjackLoss(2));
        return best;
    }

    int up() const { return up_; }
    const BlackjackRules& rules() const { return rules_; }

private:
    ShoeCounts base_;
    int baseTotal_ = 0;
    int up_;
    BlackjackRules rules_;
    DealerGraph graph_;
    ShoeCounts out_{};
    int outTotal_ = 0;
    std::unordered_map<std::uint64_t, Bins> dealerCache_;
    std::unordered_map<std::uint64_t, double> memo_;
    std::unordered_map<std::uint64_t, double> chartMemo_;
};

PlayerHand handOf(std::span<const int> values) {
    PlayerHand hand;
    for (int v : values) {
        hand.low += v;
        hand.aces += v == 1;
        ++hand.cards;
    }
    return hand;
}

bool earlySurrenderBeforePeek(const BlackjackRules& rules, int up) {
    return rules.surrender == SurrenderRule::Early && rules.holeCard == HoleCardRule::Peek &&
           tenOrAce(up);
}

// The values of a hand whose cards are out of the solver now (and the split values counted the
// same way), in what the player decides on. `chart`: the chart's play after the move.
MoveValues valuesNow(Solver& solver, std::span<const int> values, const HandPlace& place,
                     const BasicStrategyChart* chart) {
    const BlackjackRules& rules = solver.rules();
    const int up = solver.up();
    MoveValues result;
    const PlayerHand hand = handOf(values);
    const double pBlackjack = solver.blackjackChance();
    const double noBlackjack = 1.0 - pBlackjack;
    const bool peeked = rules.holeCard == HoleCardRule::Peek && tenOrAce(up) && !place.beforePeek;
    if (peeked && noBlackjack <= 0.0)
        return result; // the dealer must hold a blackjack: the player never decides
    // From the non-blackjack rounds' count to the value the player decides on. `stake`: the
    // bets a dealer blackjack takes where no hole card is dealt.
    const auto decided = [&](double counted, int stake) {
        if (!tenOrAce(up))
            return counted;
        switch (rules.holeCard) {
        case HoleCardRule::Peek:
            return place.beforePeek ? counted - pBlackjack : counted / noBlackjack;
        case HoleCardRule::NoHoleCard:
            return counted - stake * pBlackjack;
        case HoleCardRule::NoHoleCardOriginalBet:
            return counted - pBlackjack;
        }
        return counted;
    };
    const bool natural =
        place.firstDecision && !place.fromSplit && hand.cards == 2 && hand.best() == 21;
    if (natural) {
        // Paid at once (or pushed by a dealer blackjack): no other move.
        const double counted = blackjackPayout(rules) * noBlackjack;
        result.stand = peeked ? counted / noBlackjack : counted;
        return result;
    }
    if (hand.low > 21) {
        result.stand = -1.0;
        return result;
    }
    result.stand = decided(solver.standValue(hand.best()), 1);
    if (solver.leftTotal() > 0 && hand.best() <= 21) {
        const double hit = solver.hitValue(hand, 0, 0, chart);
        result.hit = decided(hit, 1);
    }
    const bool twoCards = place.firstDecision && hand.cards == 2;
    const bool splitAces = place.fromSplit && values.size() > 0 && values[0] == 1;
    if (splitAces && !rules.hitSplitAces) {
        result.hit.reset(); // split aces take their one card
    } else if (twoCards && mayDoubleOn(rules, values, place.fromSplit) && solver.leftTotal() > 0) {
        result.doubleDown = decided(solver.doubleValue(hand), 2);
    }
    if (twoCards && isPair(values) && place.handsOnTable < rules.splitHands &&
        (values[0] != 1 || !place.fromSplit || rules.resplitAces) && solver.leftTotal() >= 2) {
        const double split = solver.splitValue(values[0], place.handsOnTable + 1, chart);
        result.split = decided(split, 0);
    }
    if (twoCards && !place.fromSplit && rules.surrender != SurrenderRule::None &&
        place.handsOnTable == 1)
        result.surrender = -0.5;
    return result;
}

bool validCounts(const ShoeCounts& counts) {
    for (int v = 1; v <= 10; ++v)
        if (counts[static_cast<std::size_t>(v)] < 0 || counts[static_cast<std::size_t>(v)] > 31 * 8)
            return false;
    return true;
}

bool validHand(std::span<const int> hand) {
    if (hand.size() < 2 || hand.size() > 21)
        return false;
    return std::all_of(hand.begin(), hand.end(), [](int v) { return v >= 1 && v <= 10; });
}

// The two-card hands against one up card, with their chances from the shoe left after it.
struct TwoCardHand {
    int first, second;
    double chance;
};
std::vector<TwoCardHand> twoCardHands(const ShoeCounts& shoe) {
    int total = 0;
    for (int v = 1; v <= 10; ++v)
        total += shoe[static_cast<std::size_t>(v)];
    std::vector<TwoCardHand> hands;
    if (total < 2)
        return hands;
    const double pairs = static_cast<double>(total) * (total - 1);
    for (int a = 1; a <= 10; ++a)
        for (int b = a; b <= 10; ++b) {
            const double na = shoe[static_cast<std::size_t>(a)];
            const double nb = shoe[static_cast<std::size_t>(b)];
            const double ways = a == b ? na * (na - 1) : 2 * na * nb;
            if (ways > 0)
                hands.push_back({a, b, ways / pairs});
        }
    return hands;
}

ShoeCounts withoutUp(const ShoeCounts& shoe, int up) {
    ShoeCounts left = shoe;
    --left[static_cast<std::size_t>(up)];
    return left;
}

int shoeTotal(const ShoeCounts& shoe) {
    int total = 0;
    for (int v = 1; v <= 10; ++v)
        total += shoe[static_cast<std::size_t>(v)];
    return total;
}

// The round's value of one deal from what the player decides on: the peek's blackjack added
// back where the values were given no blackjack.
double roundValue(const Solver& solver, double decidedValue, bool natural, bool beforePeek) {
    const BlackjackRules& rules = solver.rules();
    const double p = solver.blackjackChance();
    if (natural)
        return blackjackPayout(rules) * (1 - p);
    if (rules.holeCard == HoleCardRule::Peek && tenOrAce(solver.up()) && !beforePeek)
        return -p + (1 - p) * decidedValue;
    return decidedValue;
}

} // namespace

// ---- Public functions ----------------------------------------------------------------------

DealerChances dealerChances(const ShoeCounts& shoe, int up, const BlackjackRules& rules) {
    DealerChances chances;
    if (up < 1 || up > 10 || !validCounts(shoe) || shoeTotal(shoe) <= 0)
        return chances;
    DealerGraph graph(up, rules.dealerHitsSoft17);
    Bins bins{};
    graph.pass(shoe, shoeTotal(shoe), bins);
    double scale = 1.0;
    if (rules.holeCard == HoleCardRule::Peek && tenOrAce(up)) {
        scale = 1.0 - bins[BinBlackjack];
        if (scale <= 0.0)
            return chances;
        scale = 1.0 / scale;
        bins[BinBlackjack] = 0.0;
    }
    for (int t = 17; t <= 21; ++t)
        chances.total[static_cast<std::size_t>(t - 17)] = bins[static_cast<std::size_t>(t)] * scale;
    for (int t = 0; t < 17; ++t)
        chances.under17 += bins[static_cast<std::size_t>(t)] * scale;
    chances.blackjack = bins[BinBlackjack] * scale;
    chances.bust = bins[BinBust] * scale;
    return chances;
}

const char* casinoMoveName(CasinoMove move) {
    switch (move) {
    case CasinoMove::Stand:
        return VELMORA_TEXT("Names", "stand");
    case CasinoMove::Hit:
        return VELMORA_TEXT("Names", "hit");
    case CasinoMove::DoubleDown:
        return VELMORA_TEXT("Names", "double");
    case CasinoMove::Split:
        return VELMORA_TEXT("Names", "split");
    case CasinoMove::Surrender:
        return VELMORA_TEXT("Names", "surrender");
    }
    return "";
}

std::optional<double> casinoMoveValue(const MoveValues& values, CasinoMove move) {
    switch (move) {
    case CasinoMove::Stand:
        return values.stand;
    case CasinoMove::Hit:
        return values.hit;
    case CasinoMove::DoubleDown:
        return values.doubleDown;
    case CasinoMove::Split:
        return values.split;
    case CasinoMove::Surrender:
        return values.surrender;
    }
    return std::nullopt;
}

std::vector<std::pair<CasinoMove, double>> rankedMoves(const MoveValues& values) {
    std::vector<std::pair<CasinoMove, double>> moves;
    for (CasinoMove move : {CasinoMove::Surrender, CasinoMove::Stand, CasinoMove::Hit,
                            CasinoMove::DoubleDown, CasinoMove::Split})
        if (const std::optional<double> value = casinoMoveValue(values, move);
            value && !std::isnan(*value))
            moves.emplace_back(move, *value);
    std::stable_sort(moves.begin(), moves.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return moves;
}

MoveValues moveValues(const ShoeCounts& unseen, const BlackjackRules& rules, int up,
                      std::span<const int> hand, const HandPlace& place) {
    if (up < 1 || up > 10 || !validCounts(unseen) || !validHand(hand) || !validRules(rules))
        return {};
    ShoeCounts base = unseen;
    for (int v : hand)
        ++base[static_cast<std::size_t>(v)];
    Solver solver(base, up, rules);
    for (int v : hand)
        solver.take(v);
    return valuesNow(solver, hand, place, nullptr);
}

MoveValues firstDecisionValues(const ShoeCounts& unseen, const BlackjackRules& rules, int up,
                               std::span<const int> hand) {
    HandPlace place;
    place.beforePeek = earlySurrenderBeforePeek(rules, up) && hand.size() == 2;
    return moveValues(unseen, rules, up, hand, place);
}

MoveValues tableMoveValues(const CasinoTable& table) {
    if (table.dealer.empty() || table.hands.empty())
        return {};
    const CasinoHand* hand = nullptr;
    HandPlace place;
    if (table.phase == CasinoPhase::PlayerTurn && table.active < table.hands.size()) {
        hand = &table.hands[table.active];
        if (hand->done)
            return {};
    } else if (table.phase == CasinoPhase::BeforePeek) {
        hand = &table.hands[0];
        place.beforePeek = table.rules.surrender == SurrenderRule::Early;
    } else {
        return {};
    }
    const std::vector<int> values = hand->values();
    place.fromSplit = hand->fromSplit;
    place.handsOnTable = static_cast<int>(table.hands.size());
    place.firstDecision = values.size() == 2 && !hand->doubled;
    return moveValues(unseenCounts(table), table.rules, table.dealer[0].value(), values, place);
}

const char* chartMoveText(ChartMove move) {
    switch (move) {
    case ChartMove::Hit:
        return "H";
    case ChartMove::Stand:
        return "S";
    case ChartMove::Double:
        return "D";
    case ChartMove::DoubleStand:
        return "Ds";
    case ChartMove::Split:
        return "P";
    case ChartMove::SurrenderHit:
        return "Rh";
    case ChartMove::SurrenderStand:
        return "Rs";
    case ChartMove::SurrenderSplit:
        return "Rp";
    }
    return "?";
}

ChartMove chartMoveFor(const BasicStrategyChart& chart, std::span<const int> hand, int up) {
    if (isPair(hand))
        return chart.pairs[static_cast<std::size_t>(hand[0] == 1 ? 9 : hand[0] - 2)]
                          [static_cast<std::size_t>(chartColumn(up))];
    return rowMove(chart, handOf(hand), up);
}

CasinoMove chartPlay(const BasicStrategyChart& chart, std::span<const int> hand, int up,
                     const MoveValues& values) {
    const CasinoMove move = chartAction(chart, chartMoveFor(chart, hand, up), handOf(hand), up,
                                        values.doubleDown.has_value(), values.split.has_value(),
                                        values.surrender.has_value());
    if (casinoMoveValue(values, move))
        return move;
    return values.hit ? CasinoMove::Hit : CasinoMove::Stand;
}

namespace {

// The weighted sums of each move's value over the hands of one chart cell.
struct CellSums {
    std::array<double, 5> sum{}; // by CasinoMove
    std::array<bool, 5> allowed{true, true, true, true, true};
    double weight = 0;

    void add(const MoveValues& values, double chance) {
        for (int m = 0; m < 5; ++m) {
            const std::optional<double> value = casinoMoveValue(values, static_cast<CasinoMove>(m));
            if (!value)
                allowed[static_cast<std::size_t>(m)] = false;
            else
                sum[static_cast<std::size_t>(m)] += chance * *value;
        }
        weight += chance;
    }

    ChartMove move() const {
        auto value = [&](CasinoMove m) {
            const auto i = static_cast<std::size_t>(m);
            return allowed[i] && weight > 0 ? sum[i] / weight : -1e9;
        };
        auto better = [&](CasinoMove a, CasinoMove b) { return value(a) > value(b) ? a : b; };
        CasinoMove best = better(CasinoMove::Hit, CasinoMove::Stand);
        best = better(CasinoMove::DoubleDown, best);
        best = better(CasinoMove::Split, best);
        best = better(CasinoMove::Surrender, best);
        const CasinoMove plain = better(CasinoMove::Hit, CasinoMove::Stand);
        switch (best) {
        case CasinoMove::Hit:
            return ChartMove::Hit;
        case CasinoMove::Stand:
            return ChartMove::Stand;
        case CasinoMove::DoubleDown:
            return plain == CasinoMove::Hit ? ChartMove::Double : ChartMove::DoubleStand;
        case CasinoMove::Split:
            return ChartMove::Split;
        case CasinoMove::Surrender: {
            const CasinoMove next = better(CasinoMove::Split, plain);
            return next == CasinoMove::Split
                       ? ChartMove::SurrenderSplit
                       : (next == CasinoMove::Hit ? ChartMove::SurrenderHit
                                                  : ChartMove::SurrenderStand);
        }
        }
        return ChartMove::Stand;
    }
};

MoveValues firstValues(Solver& solver, std::span<const int> hand, const BasicStrategyChart* chart) {
    HandPlace place;
    place.beforePeek = earlySurrenderBeforePeek(solver.rules(), solver.up());
    for (int v : hand)
        solver.take(v);
    MoveValues values = valuesNow(solver, hand, place, chart);
    for (int v : hand)
        solver.giveBack(v);
    return values;
}

} // namespace

BasicStrategyChart basicStrategyChart(const BlackjackRules& rules) {
    BasicStrategyChart chart;
    if (!validRules(rules))
        return chart;
    const ShoeCounts fresh = fullShoe(rules.decks);
    for (int up = 1; up <= 10; ++up) {
        const ShoeCounts shoe = withoutUp(fresh, up);
        Solver solver(shoe, up, rules);
        std::array<CellSums, 17> hard{};
        std::array<CellSums, 9> soft{};
        std::array<CellSums, 10> pairs{};
        CellSums hardTwenty; // ten-ten without the split
        for (const TwoCardHand& two : twoCardHands(shoe)) {
            const std::array<int, 2> hand{two.first, two.second};
            const MoveValues values = firstValues(solver, hand, nullptr);
            const PlayerHand player = handOf(hand);
            if (two.first == two.second) {
                pairs[static_cast<std::size_t>(two.first == 1 ? 9 : two.first - 2)].add(values,
                                                                                        two.chance);
                if (two.first == 10) {
                    MoveValues unsplit = values;
                    unsplit.split.reset();
                    hardTwenty.add(unsplit, two.chance);
                }
            } else if (player.soft()) {
                if (player.best() < 21)
                    soft[static_cast<std::size_t>(player.best() - ChartSoftFirst)].add(values,
                                                                                       two.chance);
            } else {
                hard[static_cast<std::size_t>(player.low - ChartHardFirst)].add(values, two.chance);
            }
        }
        hard[20 - ChartHardFirst] = hardTwenty;
        // Hard and soft 21 come only with three cards or more: their three-card hands decide.
        const int total = shoeTotal(shoe);
        for (int a = 1; a <= 10; ++a)
            for (int b = a; b <= 10; ++b)
                for (int c = b; c <= 10; ++c) {
                    const std::array<int, 3> hand{a, b, c};
                    const PlayerHand player = handOf(hand);
                    if (player.best() != 21)
                        continue;
                    ShoeCounts left = shoe;
                    double chance = 1;
                    int n = total;
                    for (int v : hand) {
                        chance *= static_cast<double>(left[static_cast<std::size_t>(v)]--) / n--;
                    }
                    // Orderings of the multiset.
                    chance *= (a == b && b == c) ? 1 : ((a == b || b == c) ? 3 : 6);
                    if (chance <= 0)
                        continue;
                    HandPlace later;
                    later.firstDecision = false;
                    for (int v : hand)
                        solver.take(v);
                    const MoveValues values = valuesNow(solver, hand, later, nullptr);
                    for (int v : hand)
                        solver.giveBack(v);
                    (player.soft() ? soft[21 - ChartSoftFirst] : hard[21 - ChartHardFirst])
                        .add(values, chance);
                }
        const auto column = static_cast<std::size_t>(chartColumn(up));
        for (std::size_t i = 0; i < hard.size(); ++i)
            chart.hard[i][column] = hard[i].move();
        for (std::size_t i = 0; i < soft.size(); ++i)
            chart.soft[i][column] = soft[i].move();
        for (std::size_t i = 0; i < pairs.size(); ++i)
            chart.pairs[i][column] = pairs[i].move();
    }
    return chart;
}

double blackjackEdge(const BlackjackRules& rules, EdgeStrategy strategy) {
    if (!validRules(rules))
        return std::nan("");
    BasicStrategyChart chart;
    if (strategy == EdgeStrategy::Basic)
        chart = basicStrategyChart(rules);
    const ShoeCounts fresh = fullShoe(rules.decks);
    const int total = shoeTotal(fresh);
    double edge = 0;
    for (int up = 1; up <= 10; ++up) {
        const double upChance = static_cast<double>(fresh[static_cast<std::size_t>(up)]) / total;
        const ShoeCounts shoe = withoutUp(fresh, up);
        Solver solver(shoe, up, rules);
        const bool beforePeek = earlySurrenderBeforePeek(rules, up);
        double upValue = 0;
        for (const TwoCardHand& two : twoCardHands(shoe)) {
            const std::array<int, 2> hand{two.first, two.second};
            const bool natural =
                two.first + two.second == 11 && (two.first == 1 || two.second == 1);
            double decided = 0;
            for (int v : hand)
                solver.take(v);
            if (!natural) {
                HandPlace place;
                place.beforePeek = beforePeek;
                const MoveValues values = valuesNow(
                    solver, hand, place, strategy == EdgeStrategy::Basic ? &chart : nullptr);
                if (strategy == EdgeStrategy::Composition) {
                    const auto ranked = rankedMoves(values);
                    decided = ranked.empty() ? 0.0 : ranked.front().second;
                } else {
                    const PlayerHand player = handOf(hand);
                    const CasinoMove move =
                        chartAction(chart, chartMoveFor(chart, hand, up), player, up,
                                    values.doubleDown.has_value(), values.split.has_value(),
                                    values.surrender.has_value());
                    decided = casinoMoveValue(values, move).value_or(*values.stand);
                }
            }
            upValue += two.chance * roundValue(solver, decided, natural, beforePeek);
            for (int v : hand)
                solver.giveBack(v);
        }
        edge += upChance * upValue;
    }
    return edge;
}

} // namespace velmora
