// The chart generator. One pass over the machine's deals (pokerengine.h) keeps, for each deal,
// every pattern its holds have and the value of the hold the chart would take for it; the
// ordering then works on those numbers alone, exactly (values are the engine's scaled integers).
//
// Ordering a first-match list: a greedy start (take the pattern that loses least on the deals
// still undecided), then insertion local search (move a line to the place that gains most, found
// for every place at once from each deal's fallback line), repeated until no move gains. The
// shorter tiers come from two starts, the better kept: the long chart with the line whose
// removal costs least struck until it fits, and a chart grown from "Redraw all" by the pattern
// that gains most; both then exchange lines for patterns out of the chart while that gains.
#include "core/odds/strategychart.h"

#include "core/odds/pokerengine.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

using Wide = __int128;
constexpr int Absent = std::numeric_limits<int>::max();

int levelBit(PatternLevel level) {
    return 1 << static_cast<int>(level);
}

// Pattern codes numbered in the order first met, with the levels each was met at.
class PatternIndex {
public:
    PatternIndex() { slots_.assign(1u << 12, Empty); }

    int intern(PatternCode code, int levelBits) {
        std::size_t i = hash(code) & (slots_.size() - 1);
        while (slots_[i] != Empty) {
            const int id = slots_[i];
            if (codes_[static_cast<std::size_t>(id)] == code) {
                levels_[static_cast<std::size_t>(id)] |= levelBits;
                return id;
            }
            i = (i + 1) & (slots_.size() - 1);
        }
        const int id = static_cast<int>(codes_.size());
        codes_.push_back(code);
        levels_.push_back(levelBits);
        slots_[i] = id;
        if (codes_.size() * 2 > slots_.size())
            grow();
        return id;
    }
    int size() const { return static_cast<int>(codes_.size()); }
    PatternCode code(int id) const { return codes_[static_cast<std::size_t>(id)]; }
    int levels(int id) const { return levels_[static_cast<std::size_t>(id)]; }

private:
    static constexpr int Empty = -1;
    static std::size_t hash(PatternCode code) {
        code ^= code >> 31;
        code *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(code ^ (code >> 29));
    }
    void grow() {
        std::vector<int> old(slots_.size() * 2, Empty);
        old.swap(slots_);
        for (int id = 0; id < size(); ++id) {
            std::size_t i = hash(codes_[static_cast<std::size_t>(id)]) & (slots_.size() - 1);
            while (slots_[i] != Empty)
                i = (i + 1) & (slots_.size() - 1);
            slots_[i] = id;
        }
    }
    std::vector<int> slots_;
    std::vector<PatternCode> codes_;
    std::vector<int> levels_;
};

// Every deal with each pattern it has and the value of the hold taken for that pattern.
struct DealPatterns {
    std::vector<int> weight;
    std::vector<std::int64_t> best;
    std::vector<std::uint32_t> start{0}; // deal d's entries: start[d] .. start[d + 1]
    std::vector<int> pattern;
    std::vector<std::int64_t> value;
    std::size_t deals() const { return weight.size(); }
};

// One tier's problem: the deals restricted to the patterns its chart may use (renumbered), and
// the same entries by pattern.
struct Problem {
    const DealPatterns* deals = nullptr;
    std::vector<int> global; // local pattern -> PatternIndex id
    int redraw = -1;
    std::vector<std::uint32_t> start;
    std::vector<int> pattern;
    std::vector<std::int64_t> value;
    std::vector<std::uint32_t> byStart; // pattern p's deals: byStart[p] .. byStart[p + 1]
    std::vector<int> byDeal;
    std::vector<std::int64_t> byValue;
    int patterns() const { return static_cast<int>(global.size()); }
};

Problem makeProblem(const DealPatterns& deals, const PatternIndex& index, int levelMask,
                    int redrawId) {
    Problem p;
    p.deals = &deals;
    std::vector<int> local(static_cast<std::size_t>(index.size()), -1);
    for (int id = 0; id < index.size(); ++id)
        if ((index.levels(id) & levelMask) || id == redrawId) {
            local[static_cast<std::size_t>(id)] = p.patterns();
            p.global.push_back(id);
        }
    p.redraw = local[static_cast<std::size_t>(redrawId)];
    const std::size_t n = deals.deals();
    p.start.assign(n + 1, 0);
    std::size_t entries = 0;
    for (int id : deals.pattern)
        entries += local[static_cast<std::size_t>(id)] >= 0 ? 1 : 0;
    p.pattern.reserve(entries);
    p.value.reserve(entries);
    std::vector<std::uint32_t> perPattern(p.global.size() + 1, 0);
    for (std::size_t d = 0; d < n; ++d) {
        for (std::uint32_t e = deals.start[d]; e < deals.start[d + 1]; ++e) {
            const int l = local[static_cast<std::size_t>(deals.pattern[e])];
            if (l < 0)
                continue;
            p.pattern.push_back(l);
            p.value.push_back(deals.value[e]);
            ++perPattern[static_cast<std::size_t>(l) + 1];
        }
        p.start[d + 1] = static_cast<std::uint32_t>(p.pattern.size());
    }
    for (std::size_t i = 1; i < perPattern.size(); ++i)
        perPattern[i] += perPattern[i - 1];
    p.byStart = perPattern;
    p.byDeal.resize(p.pattern.size());
    p.byValue.resize(p.pattern.size());
    for (std::size_t d = 0; d < n; ++d)
        for (std::uint32_t e = p.start[d]; e < p.start[d + 1]; ++e) {
            const auto at = perPattern[static_cast<std::size_t>(p.pattern[e])]++;
            p.byDeal[at] = static_cast<int>(d);
            p.byValue[at] = p.value[e];
        }
    return p;
}

// A first-match list over a problem, with each deal's first two lines kept current.
class Chart {
public:
    explicit Chart(const Problem& problem) : p_(problem) {
        pos_.assign(static_cast<std::size_t>(p_.patterns()), Absent);
        const std::size_t n = p_.deals->deals();
        first_.assign(n, -1);
        second_.assign(n, -1);
        firstValue_.assign(n, 0);
        secondValue_.assign(n, 0);
    }

    void setOrder(std::vector<int> order) {
        order_ = std::move(order);
        renumber();
        for (std::size_t d = 0; d < first_.size(); ++d)
            refresh(d);
    }
    const std::vector<int>& order() const { return order_; }
    // Where pattern x stands (Absent when out), and deal d's first line and its value, and the
    // value of its second line (0 for none).
    int position(int x) const { return pos_[static_cast<std::size_t>(x)]; }
    int firstOf(std::size_t d) const { return first_[d]; }
    std::int64_t firstValueOf(std::size_t d) const { return firstValue_[d]; }
    std::int64_t secondValueOf(std::size_t d) const { return secondValue_[d]; }

    // The chart's total value over every deal, weighted.
    Wide total() const {
        Wide sum = 0;
        for (std::size_t d = 0; d < first_.size(); ++d)
            sum += static_cast<Wide>(p_.deals->weight[d]) * firstValue_[d];
        return sum;
    }

    // Moves pattern x (in the chart or not) to `place` in the list without it; `place` equal to
    // that list's length takes it out.
    void move(int x, int place) {
        const int was = pos_[static_cast<std::size_t>(x)];
        if (was != Absent)
            order_.erase(order_.begin() + was);
        const int size = static_cast<int>(order_.size());
        if (place < size)
            order_.insert(order_.begin() + place, x);
        else
            pos_[static_cast<std::size_t>(x)] = Absent;
        // Only the places between the old and the new one are renumbered.
        const int last = static_cast<int>(order_.size()) - 1;
        const int from = std::min(was == Absent ? size : was, place);
        const int to = was == Absent ? last : std::min(last, std::max(was, place));
        for (int i = from; i <= to; ++i)
            pos_[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])] = i;
        for (std::uint32_t e = p_.byStart[static_cast<std::size_t>(x)];
             e < p_.byStart[static_cast<std::size_t>(x) + 1]; ++e)
            refresh(static_cast<std::size_t>(p_.byDeal[e]));
    }

    // The best place for pattern x and what moving it there gains (0 when it stays).
    std::pair<int, Wide> bestPlace(int x, bool mayAdd) {
        const int inChart = pos_[static_cast<std::size_t>(x)];
        if (inChart == Absent && !mayAdd)
            return {-1, 0};
        const int m = static_cast<int>(order_.size()) - (inChart == Absent ? 0 : 1);
        // gainAt[r]: what x gains over the deals whose fallback sits at r in the list without x.
        bucket_.assign(static_cast<std::size_t>(m) + 1, 0);
        for (std::uint32_t e = p_.byStart[static_cast<std::size_t>(x)];
             e < p_.byStart[static_cast<std::size_t>(x) + 1]; ++e) {
            const auto d = static_cast<std::size_t>(p_.byDeal[e]);
            const bool xFirst = first_[d] == x;
            const int o = xFirst ? second_[d] : first_[d];
            const std::int64_t ov = xFirst ? secondValue_[d] : firstValue_[d];
            int r = pos_[static_cast<std::size_t>(o)];
            if (inChart != Absent && r > inChart)
                --r;
            bucket_[static_cast<std::size_t>(r)] +=
                static_cast<Wide>(p_.deals->weight[d]) * (p_.byValue[e] - ov);
        }
        // Placed at j (before the line now at j) x takes every deal whose fallback is at j or
        // below; the redraw stays last, so j runs to the redraw's place; m means out.
        const int redrawAt = m - 1;
        Wide suffix = 0;
        Wide here = 0; // the value of x's present place (0 when out)
        Wide best = 0;
        int bestPlace = m;
        for (int j = redrawAt; j >= 0; --j) {
            suffix += bucket_[static_cast<std::size_t>(j)];
            if (j == inChart)
                here = suffix;
            if (suffix > best) {
                best = suffix;
                bestPlace = j;
            }
        }
        const int current = inChart == Absent ? m : inChart;
        if (best > here && bestPlace != current)
            return {bestPlace, best - here};
        return {current, 0};
    }

    // What striking line x out of the chart costs.
    Wide skipCost(int x) const {
        Wide cost = 0;
        for (std::uint32_t e = p_.byStart[static_cast<std::size_t>(x)];
             e < p_.byStart[static_cast<std::size_t>(x) + 1]; ++e) {
            const auto d = static_cast<std::size_t>(p_.byDeal[e]);
            if (first_[d] == x)
                cost += static_cast<Wide>(p_.deals->weight[d]) * (firstValue_[d] - secondValue_[d]);
        }
        return cost;
    }

    // Each line's decided weight and skip cost, by place.
    void lineFigures(std::vector<Wide>& weight, std::vector<Wide>& skip) const {
        weight.assign(order_.size(), 0);
        skip.assign(order_.size(), 0);
        for (std::size_t d = 0; d < first_.size(); ++d) {
            const auto at = static_cast<std::size_t>(pos_[static_cast<std::size_t>(first_[d])]);
            weight[at] += p_.deals->weight[d];
            if (second_[d] >= 0)
                skip[at] +=
                    static_cast<Wide>(p_.deals->weight[d]) * (firstValue_[d] - secondValue_[d]);
        }
    }

private:
    void renumber() {
        std::fill(pos_.begin(), pos_.end(), Absent);
        for (std::size_t i = 0; i < order_.size(); ++i)
            pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
    }
    void refresh(std::size_t d) {
        int a = Absent;
        int b = Absent;
        std::uint32_t ea = 0;
        std::uint32_t eb = 0;
        for (std::uint32_t e = p_.start[d]; e < p_.start[d + 1]; ++e) {
            const int at = pos_[static_cast<std::size_t>(p_.pattern[e])];
            if (at < a) {
                b = a;
                eb = ea;
                a = at;
                ea = e;
            } else if (at < b) {
                b = at;
                eb = e;
            }
        }
        // The redraw is in every chart and every deal, so a is always found.
        first_[d] = p_.pattern[ea];
        firstValue_[d] = p_.value[ea];
        second_[d] = b == Absent ? -1 : p_.pattern[eb];
        secondValue_[d] = b == Absent ? 0 : p_.value[eb];
    }

    const Problem& p_;
    std::vector<int> order_;
    std::vector<int> pos_;
    std::vector<int> first_;
    std::vector<int> second_;
    std::vector<std::int64_t> firstValue_;
    std::vector<std::int64_t> secondValue_;
    std::vector<Wide> bucket_;
};

// The greedy start: repeatedly the pattern losing least on the undecided deals that have it
// (`average`: per dealt hand it would decide), the redraw last.
std::vector<int> greedyOrder(const Problem& p, bool average) {
    const int n = p.patterns();
    const DealPatterns& deals = *p.deals;
    std::vector<Wide> loss(static_cast<std::size_t>(n), 0);
    std::vector<Wide> mass(static_cast<std::size_t>(n), 0);
    for (std::size_t d = 0; d < deals.deals(); ++d)
        for (std::uint32_t e = p.start[d]; e < p.start[d + 1]; ++e) {
            const auto x = static_cast<std::size_t>(p.pattern[e]);
            loss[x] += static_cast<Wide>(deals.weight[d]) * (deals.best[d] - p.value[e]);
            mass[x] += deals.weight[d];
        }
    std::vector<char> taken(static_cast<std::size_t>(n), 0);
    std::vector<char> decided(deals.deals(), 0);
    std::vector<int> order;
    for (;;) {
        int pick = -1;
        for (int x = 0; x < n; ++x) {
            const auto i = static_cast<std::size_t>(x);
            if (x == p.redraw || taken[i] || mass[i] == 0)
                continue;
            if (pick < 0) {
                pick = x;
                continue;
            }
            const auto j = static_cast<std::size_t>(pick);
            const bool better = average ? loss[i] * mass[j] < loss[j] * mass[i] : loss[i] < loss[j];
            if (better)
                pick = x;
        }
        if (pick < 0)
            break;
        taken[static_cast<std::size_t>(pick)] = 1;
        order.push_back(pick);
        for (std::uint32_t e = p.byStart[static_cast<std::size_t>(pick)];
             e < p.byStart[static_cast<std::size_t>(pick) + 1]; ++e) {
            const auto d = static_cast<std::size_t>(p.byDeal[e]);
            if (decided[d])
                continue;
            decided[d] = 1;
            for (std::uint32_t f = p.start[d]; f < p.start[d + 1]; ++f) {
                const auto x = static_cast<std::size_t>(p.pattern[f]);
                loss[x] -= static_cast<Wide>(deals.weight[d]) * (deals.best[d] - p.value[f]);
                mass[x] -= deals.weight[d];
            }
        }
    }
    order.push_back(p.redraw);
    return order;
}

// Insertion moves until none gains; with `mayAdd` a pattern not in the chart may come in, and
// never past `limit` lines (0 for none).
void localSearch(Chart& chart, const Problem& p, bool mayAdd, int limit) {
    for (int pass = 0; pass < 200; ++pass) {
        bool moved = false;
        for (int x = 0; x < p.patterns(); ++x) {
            if (x == p.redraw)
                continue;
            const bool full = limit > 0 && static_cast<int>(chart.order().size()) >= limit;
            const auto [place, gain] = chart.bestPlace(x, mayAdd && !full);
            if (gain > 0) {
                chart.move(x, place);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

// Strikes the cheapest line until the chart has at most `limit` lines.
void reduce(Chart& chart, int limit, int redraw) {
    while (static_cast<int>(chart.order().size()) > limit) {
        int pick = -1;
        Wide least = 0;
        for (int x : chart.order()) {
            if (x == redraw)
                continue;
            const Wide cost = chart.skipCost(x);
            if (pick < 0 || cost < least) {
                pick = x;
                least = cost;
            }
        }
        chart.move(pick, static_cast<int>(chart.order().size()) - 1);
    }
}

// The place of the line whose striking costs least (never the redraw), and that cost.
std::pair<int, Wide> cheapestLine(const Chart& chart, int spare) {
    std::vector<Wide> weight;
    std::vector<Wide> skip;
    chart.lineFigures(weight, skip);
    int pick = -1;
    for (int i = 0; i + 1 < static_cast<int>(chart.order().size()); ++i)
        if (chart.order()[static_cast<std::size_t>(i)] != spare &&
            (pick < 0 || skip[static_cast<std::size_t>(i)] < skip[static_cast<std::size_t>(pick)]))
            pick = i;
    return {pick, pick < 0 ? Wide(0) : skip[static_cast<std::size_t>(pick)]};
}

// A full chart's patterns swapped for better ones: a pattern comes in at its best place when
// that gains more than striking the cheapest other line costs.
void swapIn(Chart& chart, const Problem& p, int limit) {
    for (int round = 0; round < 20; ++round) {
        bool swapped = false;
        for (int x = 0; x < p.patterns(); ++x) {
            if (x == p.redraw)
                continue;
            const auto [place, gain] = chart.bestPlace(x, true);
            if (gain <= 0 || static_cast<int>(chart.order().size()) < limit)
                continue;
            const int size = static_cast<int>(chart.order().size());
            chart.move(x, place);
            const auto [strike, cost] = cheapestLine(chart, x);
            if (strike >= 0 && cost < gain) {
                chart.move(chart.order()[static_cast<std::size_t>(strike)], size);
                localSearch(chart, p, false, limit);
                swapped = true;
            } else {
                chart.move(x, size); // back out
            }
        }
        if (!swapped)
            return;
    }
}

// What each pattern out of the chart would gain at most: the deals that have it, each as if the
// pattern decided it (what it would take placed first), where that gains.
void gainBounds(const Chart& chart, const Problem& p, std::vector<Wide>& bound) {
    bound.assign(static_cast<std::size_t>(p.patterns()), 0);
    const DealPatterns& deals = *p.deals;
    for (std::size_t d = 0; d < deals.deals(); ++d) {
        const std::int64_t first = chart.firstValueOf(d);
        for (std::uint32_t e = p.start[d]; e < p.start[d + 1]; ++e)
            if (p.value[e] > first && chart.position(p.pattern[e]) == Absent)
                bound[static_cast<std::size_t>(p.pattern[e])] +=
                    static_cast<Wide>(deals.weight[d]) * (p.value[e] - first);
    }
}

// The pattern out of the chart that gains most at its best place, its place and gain; only
// patterns whose bound can beat `floor` are tried. {-1, 0, 0} when none beats it.
struct Addition {
    int pattern = -1;
    int place = 0;
    Wide gain = 0;
};
Addition bestAddition(Chart& chart, const std::vector<int>& candidates,
                      const std::vector<Wide>& bound, Wide floor) {
    Addition best;
    best.gain = floor;
    for (int x : candidates) {
        if (bound[static_cast<std::size_t>(x)] <= best.gain)
            continue;
        if (chart.position(x) != Absent)
            continue;
        const auto [place, gain] = chart.bestPlace(x, true);
        if (gain > best.gain)
            best = {x, place, gain};
    }
    return best;
}

// The patterns out of the chart by their bound, highest first, those that gain nothing left out.
std::vector<int> byBound(const Chart& chart, const Problem& p, const std::vector<Wide>& bound) {
    std::vector<int> out;
    for (int x = 0; x < p.patterns(); ++x)
        if (chart.position(x) == Absent && bound[static_cast<std::size_t>(x)] > 0)
            out.push_back(x);
    std::sort(out.begin(), out.end(), [&](int a, int b) {
        return bound[static_cast<std::size_t>(a)] > bound[static_cast<std::size_t>(b)];
    });
    return out;
}

// A chart grown to at most `limit` lines: each time the pattern that gains most at its best place
// comes in, and the lines are searched again.
void grow(Chart& chart, const Problem& p, int limit) {
    std::vector<Wide> bound;
    while (static_cast<int>(chart.order().size()) < limit) {
        gainBounds(chart, p, bound);
        const Addition add = bestAddition(chart, byBound(chart, p, bound), bound, 0);
        if (add.pattern < 0)
            return;
        chart.move(add.pattern, add.place);
        localSearch(chart, p, false, limit);
    }
}

// Lines exchanged for patterns out of the chart while that gains: each line in turn is struck
// and the pattern gaining most at its best place comes in instead, when it gains more than the
// line was worth. A pattern is tried only when its bound (after the strike) can beat that.
void exchange(Chart& chart, const Problem& p, int limit) {
    const DealPatterns& deals = *p.deals;
    std::vector<Wide> bound;
    std::vector<Wide> delta(static_cast<std::size_t>(p.patterns()), 0);
    std::vector<char> touched(static_cast<std::size_t>(p.patterns()), 0);
    std::vector<int> touchedList;
    for (int round = 0; round < 10; ++round) {
        bool changed = false;
        gainBounds(chart, p, bound);
        std::vector<int> sorted = byBound(chart, p, bound);
        for (std::size_t i = 0; i + 1 < chart.order().size(); ++i) {
            const int y = chart.order()[i];
            const Wide worth = chart.skipCost(y);
            // The bounds once y is struck: its deals fall to their second line.
            touchedList.clear();
            for (std::uint32_t e = p.byStart[static_cast<std::size_t>(y)];
                 e < p.byStart[static_cast<std::size_t>(y) + 1]; ++e) {
                const auto d = static_cast<std::size_t>(p.byDeal[e]);
                if (chart.firstOf(d) != y)
                    continue;
                const std::int64_t first = chart.firstValueOf(d);
                const std::int64_t second = chart.secondValueOf(d);
                for (std::uint32_t f = p.start[d]; f < p.start[d + 1]; ++f) {
                    const auto x = static_cast<std::size_t>(p.pattern[f]);
                    if (chart.position(p.pattern[f]) != Absent && p.pattern[f] != y)
                        continue;
                    const std::int64_t v = p.value[f];
                    const Wide change = static_cast<Wide>(deals.weight[d]) *
                                        (std::max<std::int64_t>(0, v - second) -
                                         std::max<std::int64_t>(0, v - first));
                    if (!touched[x]) {
                        touched[x] = 1;
                        touchedList.push_back(p.pattern[f]);
                    }
                    delta[x] += change;
                }
            }
            std::vector<int> candidates;
            for (int x : touchedList)
                if (x != y &&
                    bound[static_cast<std::size_t>(x)] + delta[static_cast<std::size_t>(x)] > worth)
                    candidates.push_back(x);
            for (int x : sorted) {
                if (bound[static_cast<std::size_t>(x)] <= worth)
                    break;
                if (!touched[static_cast<std::size_t>(x)])
                    candidates.push_back(x);
            }
            std::vector<Wide> after = bound;
            for (int x : touchedList) {
                after[static_cast<std::size_t>(x)] += delta[static_cast<std::size_t>(x)];
                delta[static_cast<std::size_t>(x)] = 0;
                touched[static_cast<std::size_t>(x)] = 0;
            }
            if (candidates.empty())
                continue;
            const int size = static_cast<int>(chart.order().size());
            chart.move(y, size - 1);
            const Addition add = bestAddition(chart, candidates, after, worth);
            if (add.pattern < 0) {
                chart.move(y, static_cast<int>(i));
                continue;
            }
            chart.move(add.pattern, add.place);
            localSearch(chart, p, false, limit);
            changed = true;
            gainBounds(chart, p, bound);
            sorted = byBound(chart, p, bound);
        }
        if (!changed)
            return;
    }
}

// Patterns that lose nothing placed first (on every deal that has them they take as much as
// the chart does), tried in: such a line gains nothing by itself but may let another line
// move up past it ("royal flush or five of a kind" above "3 deuces alone" above "four of a
// kind or better"). Kept when the chart, searched again and cut to `limit`, gains.
void tryFreeLines(Chart& chart, const Problem& p, int limit) {
    for (int x = 0; x < p.patterns(); ++x) {
        const auto from = p.byStart[static_cast<std::size_t>(x)];
        const auto to = p.byStart[static_cast<std::size_t>(x) + 1];
        if (x == p.redraw || chart.position(x) != Absent || from == to)
            continue;
        bool free = true;
        for (std::uint32_t e = from; e < to && free; ++e)
            free = p.byValue[e] >= chart.firstValueOf(static_cast<std::size_t>(p.byDeal[e]));
        if (!free)
            continue;
        const Wide before = chart.total();
        const std::vector<int> was = chart.order();
        chart.move(x, 0);
        localSearch(chart, p, false, 0);
        reduce(chart, limit, p.redraw);
        localSearch(chart, p, false, limit);
        if (chart.total() <= before)
            chart.setOrder(was);
    }
}

// Strikes the cheapest lines while the chart's whole loss stays within `budget`, searching
// again after each round of strikes.
void shorten(Chart& chart, const Problem& p, Wide optimal, Wide budget) {
    for (int round = 0; round < 20; ++round) {
        bool struck = false;
        for (;;) {
            const auto [strike, cost] = cheapestLine(chart, -1);
            if (strike < 0 || optimal - chart.total() + cost > budget)
                break;
            chart.move(chart.order()[static_cast<std::size_t>(strike)],
                       static_cast<int>(chart.order().size()) - 1);
            struck = true;
        }
        if (!struck)
            return;
        localSearch(chart, p, false, 0);
    }
}

// Drops the lines that decide no deal: they change nothing.
void dropIdle(Chart& chart) {
    std::vector<Wide> weight;
    std::vector<Wide> skip;
    chart.lineFigures(weight, skip);
    std::vector<int> kept;
    for (std::size_t i = 0; i < chart.order().size(); ++i)
        if (weight[i] > 0 || i + 1 == chart.order().size())
            kept.push_back(chart.order()[i]);
    if (kept.size() != chart.order().size())
        chart.setOrder(kept);
}

std::int64_t choose5(int n) {
    std::int64_t c = 1;
    for (int k = 0; k < 5; ++k)
        c = c * (n - k) / (k + 1);
    return c;
}

} // namespace

const char* tierId(ChartTier tier) {
    switch (tier) {
    case ChartTier::Beginner:
        return "beginner";
    case ChartTier::Intermediate:
        return "intermediate";
    default:
        return "expert";
    }
}

int tierLineLimit(ChartTier tier) {
    switch (tier) {
    case ChartTier::Beginner:
        return 12;
    case ChartTier::Intermediate:
        return 25;
    default:
        return 0;
    }
}

std::vector<StrategyChart> buildStrategyCharts(const VideoPokerMachine& machine, int coins,
                                               const std::function<bool(int, int)>& progress) {
    constexpr int Steps = 100;
    constexpr int DealSteps = 60;
    std::vector<StrategyChart> charts(ChartTierCount);
    for (int t = 0; t < ChartTierCount; ++t) {
        charts[static_cast<std::size_t>(t)].machineId = machine.id;
        charts[static_cast<std::size_t>(t)].coins = coins;
        charts[static_cast<std::size_t>(t)].tier = static_cast<ChartTier>(t);
    }
    if (coins < 1 || coins > MachineMaxCoins || !validMachine(machine))
        return charts;
    const PokerFamily family = machine.family;

    PatternIndex index;
    const int redrawId = index.intern(redrawPattern(), 7);
    DealPatterns deals;
    // Per pattern id: the deal it was last met in and its entry there.
    std::vector<std::uint32_t> seenIn;
    std::vector<std::uint32_t> entryOf;
    std::vector<std::uint32_t> rankOf; // the held ranks of the hold taken for the entry
    std::uint32_t dealNumber = 0;
    const bool done = forEachDeal(
        machine, coins,
        [&](const DealHolds& deal) {
            ++dealNumber;
            deals.weight.push_back(deal.weight);
            deals.best.push_back(deal.paid[static_cast<std::size_t>(deal.best)]);
            for (int mask = 0; mask < 32; ++mask) {
                const HoldPattern hold = holdPattern(family, deal.cards, mask);
                const std::uint32_t ranks = holdPreference(family, deal.cards, mask);
                const std::int64_t value = deal.paid[static_cast<std::size_t>(mask)];
                for (int level = 0; level < PatternLevelCount + 2; ++level) {
                    const PatternCode code =
                        level < PatternLevelCount
                            ? hold.code[static_cast<std::size_t>(level)]
                            : hold.alsoCoarse[static_cast<std::size_t>(level - PatternLevelCount)];
                    if (code == 0 || (level > 0 && level < PatternLevelCount &&
                                      code == hold.code[static_cast<std::size_t>(level) - 1]))
                        continue;
                    int levels = level < PatternLevelCount ? 1 << level : 1;
                    for (int finer = level + 1; finer < PatternLevelCount; ++finer)
                        if (hold.code[static_cast<std::size_t>(finer)] == code)
                            levels |= 1 << finer; // every finer level saying the same
                    const int id = index.intern(code, levels);
                    const auto i = static_cast<std::size_t>(id);
                    if (i >= seenIn.size()) {
                        seenIn.resize(i + 1, 0);
                        entryOf.resize(i + 1, 0);
                        rankOf.resize(i + 1, 0);
                    }
                    if (seenIn[i] != dealNumber) {
                        seenIn[i] = dealNumber;
                        entryOf[i] = static_cast<std::uint32_t>(deals.pattern.size());
                        rankOf[i] = ranks;
                        deals.pattern.push_back(id);
                        deals.value.push_back(value);
                        continue;
                    }
                    // Several holds of the pattern: suited first, the higher ranks, the higher
                    // value.
                    std::int64_t& kept = deals.value[entryOf[i]];
                    if (ranks > rankOf[i] || (ranks == rankOf[i] && value > kept)) {
                        rankOf[i] = ranks;
                        kept = value;
                    }
                }
            }
            deals.start.push_back(static_cast<std::uint32_t>(deals.pattern.size()));
        },
        [&](int step, int steps) {
            return !progress || progress(step * DealSteps / std::max(1, steps), Steps);
        });
    if (!done)
        return charts;

    const Wide scale =
        static_cast<Wide>(choose5(familyInfo(family).deckSize)) * commonDraws(family) * coins;
    Wide optimal = 0;
    for (std::size_t d = 0; d < deals.deals(); ++d)
        optimal += static_cast<Wide>(deals.weight[d]) * deals.best[d];
    const double dealCount = static_cast<double>(choose5(familyInfo(family).deckSize));

    auto fill = [&](StrategyChart& out, const Chart& chart, const Problem& p) {
        std::vector<Wide> weight;
        std::vector<Wide> skip;
        chart.lineFigures(weight, skip);
        out.lines.clear();
        for (std::size_t i = 0; i < chart.order().size(); ++i) {
            ChartLine line;
            line.code = index.code(p.global[static_cast<std::size_t>(chart.order()[i])]);
            line.pattern = patternKey(family, line.code);
            line.text = patternText(family, line.code);
            line.share = static_cast<double>(weight[i]) / dealCount;
            line.skipCost = i + 1 == chart.order().size()
                                ? 0
                                : static_cast<double>(skip[i]) / static_cast<double>(scale);
            out.lines.push_back(std::move(line));
        }
        out.chartReturn = static_cast<double>(chart.total()) / static_cast<double>(scale);
        out.optimalReturn = static_cast<double>(optimal) / static_cast<double>(scale);
        out.complete = true;
    };
    auto step = [&](int at) { return !progress || progress(at, Steps); };

    // A chart from the better of the two greedy starts, each searched.
    auto search = [&](Chart& chart, const Problem& p, bool mayAdd) {
        Wide bestTotal = 0;
        std::vector<int> bestOrder;
        for (bool average : {false, true}) {
            chart.setOrder(greedyOrder(p, average));
            localSearch(chart, p, mayAdd, 0);
            const Wide total = chart.total();
            if (bestOrder.empty() || total > bestTotal) {
                bestTotal = total;
                bestOrder = chart.order();
            }
        }
        chart.setOrder(bestOrder);
        dropIdle(chart);
    };

    {
        // Every level: a general line may stand below the exceptions it leaves over.
        const Problem expert = makeProblem(deals, index, (1 << PatternLevelCount) - 1, redrawId);
        Chart chart(expert);
        search(chart, expert, true);
        // As long as it must be: lines struck while the chart stays within a tenth of the
        // expert goal (0.002 % of the stake), or within 0.001 % of what the search reached when
        // that is more (a wild-card chart would keep hundreds of lines worth next to nothing).
        shorten(chart, expert, optimal,
                std::max(scale / 50000, optimal - chart.total() + scale / 100000));
        dropIdle(chart);
        fill(charts[static_cast<std::size_t>(ChartTier::Expert)], chart, expert);
    }
    if (!step(80))
        return std::vector<StrategyChart>(ChartTierCount);
    {
        const Problem simple =
            makeProblem(deals, index,
                        levelBit(PatternLevel::Medium) | levelBit(PatternLevel::Coarse), redrawId);
        // Short charts from two starts, the better kept: a long chart cut down (the
        // intermediate's, then the beginner's), and a chart grown line by line from "Redraw all"
        // (the beginner's, then grown on); each improved by exchanging lines and by lines that
        // cost nothing.
        std::array<std::vector<int>, ChartTierCount> best;
        std::array<Wide, ChartTierCount> bestTotal{};
        Chart chart(simple);
        auto keep = [&](ChartTier tier) {
            const auto t = static_cast<std::size_t>(tier);
            exchange(chart, simple, tierLineLimit(tier));
            tryFreeLines(chart, simple, tierLineLimit(tier));
            exchange(chart, simple, tierLineLimit(tier));
            const Wide total = chart.total();
            if (best[t].empty() || total > bestTotal[t]) {
                best[t] = chart.order();
                bestTotal[t] = total;
            }
        };
        auto cutTo = [&](ChartTier tier) {
            const int limit = tierLineLimit(tier);
            reduce(chart, limit, simple.redraw);
            localSearch(chart, simple, true, limit);
            swapIn(chart, simple, limit);
            keep(tier);
        };
        auto growTo = [&](ChartTier tier) {
            grow(chart, simple, tierLineLimit(tier));
            keep(tier);
        };
        search(chart, simple, false);
        cutTo(ChartTier::Intermediate);
        if (!step(85))
            return std::vector<StrategyChart>(ChartTierCount);
        cutTo(ChartTier::Beginner);
        if (!step(90))
            return std::vector<StrategyChart>(ChartTierCount);
        chart.setOrder({simple.redraw});
        growTo(ChartTier::Beginner);
        if (!step(95))
            return std::vector<StrategyChart>(ChartTierCount);
        growTo(ChartTier::Intermediate);
        for (ChartTier tier : {ChartTier::Intermediate, ChartTier::Beginner}) {
            chart.setOrder(best[static_cast<std::size_t>(tier)]);
            dropIdle(chart);
            fill(charts[static_cast<std::size_t>(tier)], chart, simple);
        }
    }
    step(Steps);
    return charts;
}

ChartPlayer::ChartPlayer(const StrategyChart& chart, const VideoPokerMachine& machine)
    : machine_(machine), coins_(chart.coins) {
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        rank_.emplace(chart.lines[i].code, static_cast<int>(i) + 1);
}

ChartDecision ChartPlayer::decide(const Hand& hand) const {
    ChartDecision decision;
    const PokerFamily family = machine_.family;
    // Five different cards of the deck (the suite's marked deuces stand for the deuces).
    std::array<int, 5> cards{};
    for (int slot = 0; slot < 5; ++slot) {
        int n = hand[static_cast<std::size_t>(slot)];
        if (family == PokerFamily::SuiteDeuces && n >= 53 && n <= 56)
            n = (n - 53) * 13 + 2;
        if (n < 1 || n > familyInfo(family).deckSize)
            return decision;
        cards[static_cast<std::size_t>(slot)] = n;
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            if (cards[static_cast<std::size_t>(a)] == cards[static_cast<std::size_t>(b)])
                return decision;

    int line = Absent;
    int next = Absent;
    std::array<int, 32> lineOf{};
    for (int mask = 0; mask < 32; ++mask) {
        const HoldPattern hold = holdPattern(family, hand, mask);
        int mine = Absent;
        auto look = [&](PatternCode code) {
            const auto found = rank_.find(code);
            if (found != rank_.end())
                mine = std::min(mine, found->second);
        };
        for (PatternCode code : hold.code)
            look(code);
        for (PatternCode code : hold.alsoCoarse)
            look(code);
        lineOf[static_cast<std::size_t>(mask)] = mine;
        if (mine < line) {
            if (line != Absent)
                next = line;
            line = mine;
        } else if (mine > line && mine < next) {
            next = mine;
        }
    }
    if (line == Absent)
        return decision;
    // The holds of the deciding line: suited first, the highest ranks, the one worth more.
    std::vector<int> candidates;
    std::uint32_t topRanks = 0;
    for (int mask = 0; mask < 32; ++mask) {
        if (lineOf[static_cast<std::size_t>(mask)] != line)
            continue;
        const std::uint32_t ranks = holdPreference(family, hand, mask);
        if (candidates.empty() || ranks > topRanks) {
            candidates.assign(1, mask);
            topRanks = ranks;
        } else if (ranks == topRanks) {
            candidates.push_back(mask);
        }
    }
    int mask = candidates.front();
    if (candidates.size() > 1) {
        for (const HoldResult& hold : rankHolds(machine_, hand, coins_))
            if (std::find(candidates.begin(), candidates.end(), hold.mask) != candidates.end()) {
                mask = hold.mask;
                break;
            }
    }
    decision.mask = mask;
    decision.line = line;
    decision.nextLine = next == Absent ? 0 : next;
    return decision;
}

ChartDecision chartDecide(const StrategyChart& chart, const VideoPokerMachine& machine,
                          const Hand& hand) {
    return ChartPlayer(chart, machine).decide(hand);
}

} // namespace velmora
