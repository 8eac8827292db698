// The exact video poker engine, for any family and any pay table.
//
// Every five-card hand of a family's deck is evaluated once, and for every smaller set of cards
// we keep how many five-card hands containing it end on each line. The draws of a hold are the
// hands that contain the held cards and none of the discarded ones, which inclusion and
// exclusion over the 32 subsets of the dealt hand count exactly from those tables: no draw is
// ever dealt out one by one. A pay table only weighs the counts, so one family's tables serve
// every table of the family.
#include "core/odds/pokerengine.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <mutex>
#include <numeric>
#include <unordered_map>

namespace velmora {

namespace {

constexpr int HandSize = 5;
constexpr int Lines = MaxPokerLines + 1; // the paying lines and "nothing", at most
constexpr int MaxDeck = 54;
constexpr int Masks = 1 << HandSize;

using Counts = std::array<std::int64_t, Lines>;
using Wide = __int128;

// binomial[n][k] for n up to the largest deck and k up to a hand.
struct Binomials {
    std::array<std::array<std::int64_t, HandSize + 2>, MaxDeck + 1> c{};
    Binomials() {
        for (int n = 0; n <= MaxDeck; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= HandSize + 1; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
const Binomials binomials;

std::int64_t choose(int n, int k) {
    return k < 0 || n < 0 ? 0 : binomials.c[n][k];
}

// The position of a set of card indices (ascending) among all sets of its size, in colex order.
std::int64_t subsetIndex(const int* cards, int size) {
    std::int64_t index = 0;
    for (int i = 0; i < size; ++i)
        index += choose(cards[i], i + 1);
    return index;
}

struct FamilyTables {
    int deck = 0;
    int lines = 0;                                     // paying lines; `lines` is "nothing"
    std::vector<std::uint8_t> five;                    // the line of every five-card hand
    std::vector<std::array<std::uint8_t, Lines>> four; // per four-card set
    std::vector<std::array<std::uint16_t, Lines>> three;
    std::vector<std::array<std::uint16_t, Lines>> two;
    std::vector<std::array<std::uint32_t, Lines>> one;
    std::array<std::uint32_t, Lines> none{};

    // Adds `times` the row of a set, by its size and colex index, to `result`.
    void add(int size, std::int64_t index, std::int64_t times, Counts& result) const {
        auto addRow = [&](const auto& row) {
            for (int k = 0; k <= lines; ++k)
                result[k] += times * static_cast<std::int64_t>(row[k]);
        };
        const auto i = static_cast<std::size_t>(index);
        switch (size) {
        case 5:
            result[five[i]] += times;
            break;
        case 4:
            addRow(four[i]);
            break;
        case 3:
            addRow(three[i]);
            break;
        case 2:
            addRow(two[i]);
            break;
        case 1:
            addRow(one[i]);
            break;
        default:
            addRow(none);
            break;
        }
    }
};

// Sums the rows of the sets one card larger into each set: every hand containing a set of
// `size` cards is counted once for each of the 5 - size cards it adds, hence the division.
template <typename Small, typename Large>
void sumDown(int deck, int size, int lines, const std::vector<Large>& larger,
             std::vector<Small>& smaller) {
    smaller.assign(static_cast<std::size_t>(choose(deck, size)), {});
    std::vector<std::array<std::int64_t, Lines>> sums(smaller.size());
    std::array<int, HandSize> set{};
    for (int i = 0; i <= size; ++i)
        set[i] = i;
    const std::int64_t count = choose(deck, size + 1);
    for (std::int64_t index = 0; index < count; ++index) {
        const auto& row = larger[static_cast<std::size_t>(index)];
        for (int drop = 0; drop <= size; ++drop) {
            std::array<int, HandSize> sub{};
            for (int i = 0, j = 0; i <= size; ++i)
                if (i != drop)
                    sub[j++] = set[i];
            auto& sum = sums[static_cast<std::size_t>(subsetIndex(sub.data(), size))];
            for (int k = 0; k <= lines; ++k)
                sum[k] += row[k];
        }
        // Next set in colex order.
        int i = 0;
        while (i < size && set[i] + 1 == set[i + 1]) {
            set[i] = i;
            ++i;
        }
        ++set[i];
    }
    const int extra = HandSize - size;
    for (std::size_t s = 0; s < smaller.size(); ++s)
        for (int k = 0; k <= lines; ++k)
            smaller[s][k] = static_cast<typename Small::value_type>(sums[s][k] / extra);
}

// The evaluators see a hand only through its ranks, its wild cards and whether its natural
// cards share one suit, so each such pattern is evaluated once, on the first hand that shows it.
bool wildIn(PokerFamily family, int index) {
    switch (family) {
    case PokerFamily::JokerPoker:
    case PokerFamily::SuiteJokers:
        return index >= 52;
    case PokerFamily::DeucesWild:
    case PokerFamily::SuiteDeuces:
        return index < 52 && index % 13 == 1;
    default:
        return false;
    }
}

std::unique_ptr<FamilyTables> buildTables(PokerFamily family) {
    auto tables = std::make_unique<FamilyTables>();
    const PokerFamilyInfo& info = familyInfo(family);
    const int n = info.deckSize;
    tables->deck = n;
    tables->lines = static_cast<int>(info.lines.size());
    struct CardKey {
        std::uint64_t rank = 0; // 3 bits per rank 0..13 (0 the wild cards): how many of it
        std::uint32_t suit = 0; // 4 bits per suit: how many natural cards of it
    };
    std::array<CardKey, MaxDeck> keys{};
    for (int i = 0; i < n; ++i) {
        const bool wild = wildIn(family, i);
        keys[i].rank = std::uint64_t{1} << (3 * (wild ? 0 : i % 13 + 1));
        keys[i].suit = wild ? 0 : 1u << (4 * (i / 13));
    }
    std::unordered_map<std::uint64_t, std::uint8_t> known;
    known.reserve(16384);
    auto lineOf = [&](std::uint64_t rankKey, std::uint32_t suitKey, const int* cards) {
        const int naturals = HandSize - static_cast<int>(rankKey & 7);
        bool flush = false;
        for (int s = 0; s < 4; ++s)
            flush = flush || static_cast<int>((suitKey >> (4 * s)) & 15) == naturals;
        const std::uint64_t key = rankKey << 1 | (flush ? 1 : 0);
        const auto found = known.find(key);
        if (found != known.end())
            return found->second;
        const Hand hand = {cards[0] + 1, cards[1] + 1, cards[2] + 1, cards[3] + 1, cards[4] + 1};
        const auto line = static_cast<std::uint8_t>(evaluateFamilyHand(family, hand));
        known.emplace(key, line);
        return line;
    };
    tables->five.resize(static_cast<std::size_t>(choose(n, 5)));
    tables->four.assign(static_cast<std::size_t>(choose(n, 4)), {});
    std::size_t index = 0;
    for (int e = 4; e < n; ++e)
        for (int d = 3; d < e; ++d)
            for (int c = 2; c < d; ++c)
                for (int b = 1; b < c; ++b) {
                    const std::uint64_t rank4 =
                        keys[b].rank + keys[c].rank + keys[d].rank + keys[e].rank;
                    const std::uint32_t suit4 =
                        keys[b].suit + keys[c].suit + keys[d].suit + keys[e].suit;
                    const std::int64_t withoutA =
                        choose(b, 1) + choose(c, 2) + choose(d, 3) + choose(e, 4);
                    const std::int64_t withoutB = choose(c, 2) + choose(d, 3) + choose(e, 4);
                    const std::int64_t withoutC = choose(b, 2) + choose(d, 3) + choose(e, 4);
                    const std::int64_t withoutD = choose(b, 2) + choose(c, 3) + choose(e, 4);
                    const std::int64_t withoutE = choose(b, 2) + choose(c, 3) + choose(d, 4);
                    for (int a = 0; a < b; ++a, ++index) {
                        const int cards[HandSize] = {a, b, c, d, e};
                        const std::uint8_t line =
                            lineOf(rank4 + keys[a].rank, suit4 + keys[a].suit, cards);
                        tables->five[index] = line;
                        const std::int64_t withA = choose(a, 1);
                        ++tables->four[static_cast<std::size_t>(withoutA)][line];
                        ++tables->four[static_cast<std::size_t>(withA + withoutB)][line];
                        ++tables->four[static_cast<std::size_t>(withA + withoutC)][line];
                        ++tables->four[static_cast<std::size_t>(withA + withoutD)][line];
                        ++tables->four[static_cast<std::size_t>(withA + withoutE)][line];
                    }
                }
    const int lines = tables->lines;
    sumDown(n, 3, lines, tables->four, tables->three);
    sumDown(n, 2, lines, tables->three, tables->two);
    sumDown(n, 1, lines, tables->two, tables->one);
    std::vector<std::array<std::uint32_t, Lines>> none;
    sumDown(n, 0, lines, tables->one, none);
    tables->none = none.at(0);
    return tables;
}

// Built once per family and kept for the life of the program (never destroyed, so a build
// still running on another thread at exit touches nothing already gone).
std::array<std::atomic<const FamilyTables*>, PokerFamilyCount> builtTables{};

const FamilyTables& familyTables(PokerFamily family) {
    static std::once_flag once[PokerFamilyCount];
    const auto f = static_cast<std::size_t>(family);
    std::call_once(once[f], [&] { builtTables[f].store(buildTables(family).release()); });
    return *builtTables[f].load();
}

// A card number of the family's deck -> 0-based index; -1 for a number the deck has not.
// The suite's Deuces Wild marks its deuces 53..56: they stand for the deuces dealt.
int cardIndex(PokerFamily family, CardNumber card) {
    if (family == PokerFamily::SuiteDeuces && card >= 53 && card <= 56)
        return (card - 53) * 13 + 1;
    return card >= 1 && card <= familyInfo(family).deckSize ? card - 1 : -1;
}

std::int64_t lcm(std::int64_t a, std::int64_t b) {
    return a / std::gcd(a, b) * b;
}

// How many draws a hold of k cards has, and the common multiple of all of them: a hold's counts
// times lcm / draws[k] weigh every hold of every deal alike.
struct DrawSizes {
    std::array<std::int64_t, HandSize + 1> draws{};
    std::int64_t common = 1;
    explicit DrawSizes(int deck) {
        for (int k = 0; k <= HandSize; ++k) {
            draws[k] = choose(deck - HandSize, HandSize - k);
            common = lcm(common, draws[k]);
        }
    }
    std::int64_t scale(int held) const { return common / draws[held]; }
};

int leftKey(int mask) {
    // Held slots read left to right as digits; a smaller number is further left.
    int key = 0;
    for (int slot = 0; slot < HandSize; ++slot)
        if (mask & (1 << slot))
            key = key * 10 + slot;
    return key;
}

// The order of holds of equal value and variance: fewer cards, then held slots further left.
bool simplerHold(int a, int b) {
    if (std::popcount(unsigned(a)) != std::popcount(unsigned(b)))
        return std::popcount(unsigned(a)) < std::popcount(unsigned(b));
    return leftKey(a) < leftKey(b);
}

// A hold's exact sums over its draws, scaled to the common number of draws, for comparing.
struct HoldSums {
    Wide paid = 0;    // credits
    Wide squared = 0; // credits squared
};

bool betterHold(const HoldSums& x, int a, const HoldSums& y, int b) {
    if (x.paid != y.paid)
        return x.paid > y.paid;
    if (x.squared != y.squared)
        return x.squared < y.squared;
    return simplerHold(a, b);
}

// The superset Moebius transform over the 32 subsets of a hand: afterwards f[X] counts what
// contains X and no other card of the hand. Written in blocks so the compiler vectorises it.
void subtractSupersets(std::array<std::int64_t, Masks>& f) {
    for (int bit = 1; bit < Masks; bit <<= 1)
        for (int base = 0; base < Masks; base += 2 * bit)
            for (int mask = base; mask < base + bit; ++mask)
                f[mask] -= f[mask + bit];
}

struct Representative;
const std::vector<Representative>& representatives(int deck);

} // namespace

void preparePokerFamily(PokerFamily family) {
    // The family's tables and its deck's list of deals to solve: all an analysis needs ready.
    representatives(familyTables(family).deck);
}

bool pokerFamilyReady(PokerFamily family) {
    return builtTables[static_cast<std::size_t>(family)].load() != nullptr;
}

int bestHoldOf(const std::array<double, 32>& values, const std::array<double, 32>& variances) {
    int best = 0;
    for (int mask = 1; mask < Masks; ++mask) {
        if (values[mask] != values[best]) {
            if (values[mask] > values[best])
                best = mask;
            continue;
        }
        if (variances[mask] != variances[best]) {
            if (variances[mask] < variances[best])
                best = mask;
            continue;
        }
        if (simplerHold(mask, best))
            best = mask;
    }
    return best;
}

std::vector<HoldResult> rankHolds(const VideoPokerMachine& machine, const Hand& hand, int coins) {
    std::vector<HoldResult> result;
    if (coins < 1 || coins > MachineMaxCoins || !validMachine(machine))
        return result;
    const PokerFamily family = machine.family;
    // The hand as sorted card indices, and for each slot its place in that order.
    std::array<std::pair<int, int>, HandSize> bySlot{};
    for (int slot = 0; slot < HandSize; ++slot) {
        const int index = cardIndex(family, hand[slot]);
        if (index < 0)
            return result;
        bySlot[slot] = {index, slot};
    }
    std::sort(bySlot.begin(), bySlot.end());
    for (int i = 1; i < HandSize; ++i)
        if (bySlot[i].first == bySlot[i - 1].first)
            return result; // the same card twice
    const FamilyTables& tables = familyTables(family);
    const int lines = tables.lines;
    const DrawSizes sizes(tables.deck);

    // f[X] = the hands containing the held set X (by slot mask); the superset Moebius transform
    // turns it into the hands containing X and no other card of the dealt hand.
    std::array<Counts, Masks> f{};
    for (int mask = 0; mask < Masks; ++mask) {
        int cards[HandSize];
        int size = 0;
        for (int i = 0; i < HandSize; ++i) // sorted places, so the set is ascending
            if (mask & (1 << bySlot[i].second))
                cards[size++] = bySlot[i].first;
        tables.add(size, subsetIndex(cards, size), 1, f[mask]);
    }
    for (int bit = 0; bit < HandSize; ++bit)
        for (int mask = 0; mask < Masks; ++mask)
            if (!(mask & (1 << bit)))
                for (int k = 0; k <= lines; ++k)
                    f[mask][k] -= f[mask | (1 << bit)][k];

    std::array<HoldSums, Masks> sums{};
    result.resize(Masks);
    for (int mask = 0; mask < Masks; ++mask) {
        HoldResult& hold = result[mask];
        const int held = std::popcount(unsigned(mask));
        hold.mask = mask;
        hold.draws = sizes.draws[held];
        hold.counts.assign(f[mask].begin(), f[mask].begin() + lines + 1);
        Wide paid = 0;
        Wide squared = 0;
        for (int k = 0; k < lines; ++k) {
            const Wide pay = machine.pay(k, coins);
            paid += f[mask][k] * pay;
            squared += f[mask][k] * pay * pay;
        }
        const double draws = static_cast<double>(hold.draws);
        const double mean = static_cast<double>(paid) / draws / coins;
        hold.value = mean;
        hold.variance = std::max(
            0.0, static_cast<double>(squared) / draws / (double(coins) * coins) - mean * mean);
        sums[mask] = {paid * sizes.scale(held), squared * sizes.scale(held)};
    }
    std::sort(result.begin(), result.end(), [&sums](const HoldResult& a, const HoldResult& b) {
        return betterHold(sums[a.mask], a.mask, sums[b.mask], b.mask);
    });
    return result;
}

namespace {

// A deal solved on behalf of every deal its suits can be relabelled into: the cards' indices,
// ascending, and how many deals it stands for.
struct Representative {
    std::array<std::uint8_t, HandSize> cards;
    std::uint8_t weight;
};

// Suits are interchangeable in every family, so only deals whose four suit patterns come in
// falling order are solved, each weighed by how many suit relabellings give a new deal. The
// jokers stand outside the suits. Listed once per deck size, in order of the highest card.
const std::vector<Representative>& representatives(int deck) {
    static std::mutex mutex;
    static std::array<std::unique_ptr<std::vector<Representative>>, MaxDeck + 1> lists;
    std::lock_guard lock(mutex);
    auto& list = lists[static_cast<std::size_t>(deck)];
    if (list)
        return *list;
    list = std::make_unique<std::vector<Representative>>();
    for (int e = 4; e < deck; ++e)
        for (int d = 3; d < e; ++d)
            for (int c = 2; c < d; ++c)
                for (int b = 1; b < c; ++b)
                    for (int a = 0; a < b; ++a) {
                        std::array<unsigned, 4> suits{};
                        for (int card : {a, b, c, d, e})
                            if (card < 52)
                                suits[card / 13] |= 1u << (card % 13);
                        if (suits[0] < suits[1] || suits[1] < suits[2] || suits[2] < suits[3])
                            continue;
                        int weight = 24;
                        for (int i = 0, run = 1; i < 4; ++i, ++run) {
                            if (i + 1 < 4 && suits[i + 1] == suits[i])
                                continue;
                            for (int f = 2; f <= run; ++f)
                                weight /= f;
                            run = 0;
                        }
                        list->push_back({{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c),
                                          std::uint8_t(d), std::uint8_t(e)},
                                         std::uint8_t(weight)});
                    }
    return *list;
}

} // namespace

MachineAnalysis analysePokerMachine(const VideoPokerMachine& machine, int coins,
                                    const std::function<bool(int, int)>& progress) {
    return analyseDeals(machine, coins, progress, {});
}

bool forEachDeal(const VideoPokerMachine& machine, int coins,
                 const std::function<void(const DealHolds&)>& visit,
                 const std::function<bool(int, int)>& progress) {
    return analyseDeals(machine, coins, progress, visit).complete;
}

std::int64_t commonDraws(PokerFamily family) {
    return DrawSizes(familyInfo(family).deckSize).common;
}

MachineAnalysis analyseDeals(const VideoPokerMachine& machine, int coins,
                             const std::function<bool(int, int)>& progress,
                             const std::function<void(const DealHolds&)>& visit) {
    MachineAnalysis analysis;
    analysis.coins = coins;
    if (coins < 1 || coins > MachineMaxCoins || !validMachine(machine))
        return analysis;
    if (progress && !progress(0, 1))
        return analysis;
    const FamilyTables& tables = familyTables(machine.family);
    const int n = tables.deck;
    const int lines = tables.lines;
    const DrawSizes sizes(n);

    std::array<std::int64_t, Lines> pays{};
    for (int k = 0; k < lines; ++k)
        pays[k] = machine.pay(k, coins);

    // What every set of cards pays in total over the hands that contain it, at this coin
    // count; and the same in squared credits, worked out only for the rare deal whose best
    // holds tie.
    std::array<std::vector<std::int64_t>, HandSize> paid;
    auto fill = [&](int size, const auto& rows) {
        paid[size].resize(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::int64_t total = 0;
            for (int k = 0; k < lines; ++k)
                total += static_cast<std::int64_t>(rows[r][k]) * pays[k];
            paid[size][r] = total;
        }
    };
    fill(4, tables.four);
    fill(3, tables.three);
    fill(2, tables.two);
    fill(1, tables.one);
    fill(0, std::vector{tables.none});
    auto squaredOfSet = [&](int size, std::int64_t index) {
        Counts counts{};
        tables.add(size, index, 1, counts);
        Wide sum = 0;
        for (int k = 0; k < lines; ++k)
            sum += static_cast<Wide>(counts[k]) * pays[k] * pays[k];
        return sum;
    };

    // How many times each set's row enters the final counts: every deal adds its best hold's
    // inclusion and exclusion terms here, and the rows are summed once at the end.
    std::array<std::vector<std::int64_t>, HandSize> times;
    for (int size = 0; size < HandSize; ++size)
        times[size].assign(paid[size].size(), 0);
    Counts finalCounts{};

    std::array<int, Masks> held{};
    std::array<int, Masks> top{}; // the highest held place of a mask
    for (int mask = 1; mask < Masks; ++mask) {
        held[mask] = std::popcount(unsigned(mask));
        top[mask] = 31 - std::countl_zero(unsigned(mask));
    }
    std::array<std::int64_t, HandSize + 1> scale{};
    for (int k = 0; k <= HandSize; ++k)
        scale[k] = sizes.scale(k);

    const auto& deals = representatives(n);
    const int steps = 64;
    const std::size_t stride = deals.size() / steps + 1;
    for (std::size_t h = 0; h < deals.size(); ++h) {
        if (progress && h % stride == 0 && !progress(static_cast<int>(h / stride), steps))
            return analysis;
        const auto& cards = deals[h].cards;
        // Each set's colex index from the set without its highest card.
        std::array<std::int64_t, Masks> index; // every entry written below
        std::array<std::int64_t, Masks> f;
        index[0] = 0;
        f[0] = paid[0][0];
        for (int mask = 1; mask < Masks; ++mask) {
            const int size = held[mask];
            const std::int64_t i = index[mask & ~(1 << top[mask])] + choose(cards[top[mask]], size);
            index[mask] = i;
            f[mask] = size == HandSize ? pays[tables.five[static_cast<std::size_t>(i)]]
                                       : paid[size][static_cast<std::size_t>(i)];
        }
        subtractSupersets(f);
        // The best value, compared exactly on the common number of draws.
        int best = 0;
        std::int64_t bestPaid = f[0] * scale[0];
        bool tie = false;
        for (int mask = 1; mask < Masks; ++mask) {
            const std::int64_t value = f[mask] * scale[held[mask]];
            if (value > bestPaid) {
                bestPaid = value;
                best = mask;
                tie = false;
            } else if (value == bestPaid) {
                tie = true;
            }
        }
        if (tie) {
            // Equal values go to the lower variance, then to fewer cards, then leftmost.
            auto squaredOf = [&](int mask) {
                Wide sum = 0;
                const int free = (Masks - 1) & ~mask;
                for (int extra = free;; extra = (extra - 1) & free) {
                    const int set = mask | extra;
                    Wide term = 0;
                    if (held[set] == HandSize) {
                        const Wide pay = pays[tables.five[static_cast<std::size_t>(index[set])]];
                        term = pay * pay;
                    } else {
                        term = squaredOfSet(held[set], index[set]);
                    }
                    sum += held[extra] % 2 == 0 ? term : -term;
                    if (extra == 0)
                        break;
                }
                return sum * scale[held[mask]];
            };
            Wide bestSquared = squaredOf(best);
            for (int mask = 0; mask < Masks; ++mask) {
                if (mask == best || f[mask] * scale[held[mask]] != bestPaid)
                    continue;
                const Wide s = squaredOf(mask);
                if (s < bestSquared || (s == bestSquared && simplerHold(mask, best))) {
                    best = mask;
                    bestSquared = s;
                }
            }
        }
        if (visit) {
            DealHolds deal;
            for (int i = 0; i < HandSize; ++i)
                deal.cards[i] = cards[i] + 1;
            deal.weight = deals[h].weight;
            for (int mask = 0; mask < Masks; ++mask)
                deal.paid[mask] = f[mask] * scale[held[mask]];
            deal.best = best;
            visit(deal);
        }
        // The best hold's final lines: its inclusion and exclusion terms.
        const std::int64_t scaled = deals[h].weight * scale[held[best]];
        const int free = (Masks - 1) & ~best;
        for (int extra = free;; extra = (extra - 1) & free) {
            const int set = best | extra;
            const std::int64_t t = held[extra] % 2 == 0 ? scaled : -scaled;
            if (held[set] == HandSize)
                finalCounts[tables.five[static_cast<std::size_t>(index[set])]] += t;
            else
                times[held[set]][static_cast<std::size_t>(index[set])] += t;
            if (extra == 0)
                break;
        }
    }
    for (int size = 0; size < HandSize; ++size)
        for (std::size_t r = 0; r < times[size].size(); ++r)
            if (times[size][r] != 0)
                tables.add(size, static_cast<std::int64_t>(r), times[size][r], finalCounts);

    analysis.total = choose(n, HandSize) * sizes.common;
    analysis.counts.assign(finalCounts.begin(), finalCounts.begin() + lines + 1);
    Wide paidSum = 0;
    Wide squaredSum = 0;
    for (int k = 0; k < lines; ++k) {
        paidSum += static_cast<Wide>(finalCounts[k]) * pays[k];
        squaredSum += static_cast<Wide>(finalCounts[k]) * pays[k] * pays[k];
    }
    const long double totalDeals = static_cast<long double>(analysis.total);
    const long double mean = static_cast<long double>(paidSum) / totalDeals / coins;
    analysis.returnRate = static_cast<double>(mean);
    analysis.variance = static_cast<double>(static_cast<long double>(squaredSum) / totalDeals /
                                                (static_cast<long double>(coins) * coins) -
                                            mean * mean);
    analysis.complete = true;
    if (progress)
        progress(steps, steps);
    return analysis;
}

} // namespace velmora
