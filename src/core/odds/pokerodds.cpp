// Video poker's exact hold values and best-play returns.
//
// Every five-card hand of a machine's deck is evaluated once by the machine's own routine, and
// for every smaller set of cards we keep how many five-card hands containing it fall in each
// pay table category. The draws of a hold are then the hands that contain the held cards and
// none of the discarded ones, which inclusion and exclusion over the 32 subsets of the dealt
// hand count exactly from those tables: no draw is ever dealt out one by one.
#include "core/odds/pokerodds.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace velmora {

namespace {

constexpr int HandSize = 5;
constexpr int Categories = 11; // 0 = nothing paid .. 10
constexpr int MaxDeck = 54;
constexpr int Masks = 1 << HandSize;

using Counts = std::array<std::int64_t, Categories>;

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

// A card number of the machine's deck -> 0-based index; -1 for a number the deck has not.
// The wild-marked deuces of Deuces Wild stand for the deuces they were dealt as.
int cardIndex(Machine machine, CardNumber card) {
    const int n = deckSize(machine);
    if (machine == Machine::DeucesWild && card >= 53 && card <= 56)
        return (card - 53) * 13 + 1;
    return card >= 1 && card <= n ? card - 1 : -1;
}

struct DrawTables {
    int deck = 0;
    std::vector<std::uint8_t> five;                         // category of every five-card hand
    std::vector<std::array<std::uint8_t, Categories>> four; // per four-card set
    std::vector<std::array<std::uint16_t, Categories>> three;
    std::vector<std::array<std::uint16_t, Categories>> two;
    std::vector<std::array<std::uint32_t, Categories>> one;
    std::array<std::uint32_t, Categories> none{};

    Counts counts(const int* cards, int size) const {
        Counts result{};
        const std::int64_t index = subsetIndex(cards, size);
        auto copy = [&result](const auto& row) {
            for (int k = 0; k < Categories; ++k)
                result[k] = row[k];
        };
        switch (size) {
        case 5:
            result[five[index]] = 1;
            break;
        case 4:
            copy(four[index]);
            break;
        case 3:
            copy(three[index]);
            break;
        case 2:
            copy(two[index]);
            break;
        case 1:
            copy(one[index]);
            break;
        default:
            copy(none);
            break;
        }
        return result;
    }
};

// Sums the rows of the sets one card larger into each set: every hand containing a set of
// `size` cards is counted once for each of the 5 - size cards it adds, hence the division.
template <typename Small, typename Large>
void sumDown(int deck, int size, const std::vector<Large>& larger, std::vector<Small>& smaller) {
    smaller.assign(static_cast<std::size_t>(choose(deck, size)), {});
    std::vector<std::array<std::int64_t, Categories>> sums(smaller.size());
    std::array<int, HandSize> set{};
    // Walk every set of size + 1 in colex order; drop each of its cards in turn.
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
            for (int k = 0; k < Categories; ++k)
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
        for (int k = 0; k < Categories; ++k)
            smaller[s][k] = static_cast<typename Small::value_type>(sums[s][k] / extra);
}

// A card's share of the additive keys below: its rank (0 for a wild card) and its suit.
struct CardKey {
    std::uint64_t rank = 0; // 3 bits per rank 0..13: how many cards of it
    std::uint32_t suit = 0; // 4 bits per suit: how many natural cards of it
};

bool wildIn(Machine machine, int index) {
    if (machine == Machine::JokersWild)
        return index >= 52;
    return machine == Machine::DeucesWild && index % 13 == 1;
}

// The routines see a hand only through its ranks, its wild cards and whether its natural cards
// share one suit, so each such pattern is evaluated once, by the machine's own routine, on the
// first hand that shows it.
class PatternCategories {
public:
    explicit PatternCategories(Machine machine) : machine_(machine) { known_.reserve(16384); }

    std::uint8_t category(std::uint64_t rankKey, std::uint32_t suitKey, const int* cards) {
        const int naturals = 5 - static_cast<int>(rankKey & 7);
        bool flush = false;
        for (int s = 0; s < 4; ++s)
            flush = flush || static_cast<int>((suitKey >> (4 * s)) & 15) == naturals;
        const std::uint64_t key = rankKey << 1 | (flush ? 1 : 0);
        const auto found = known_.find(key);
        if (found != known_.end())
            return found->second;
        Hand hand = {cards[0] + 1, cards[1] + 1, cards[2] + 1, cards[3] + 1, cards[4] + 1};
        const auto category = static_cast<std::uint8_t>(evaluateHand(machine_, hand));
        known_.emplace(key, category);
        return category;
    }

private:
    Machine machine_;
    std::unordered_map<std::uint64_t, std::uint8_t> known_;
};

std::unique_ptr<DrawTables> buildTables(Machine machine) {
    auto tables = std::make_unique<DrawTables>();
    const int n = deckSize(machine);
    tables->deck = n;
    std::array<CardKey, MaxDeck> keys{};
    for (int i = 0; i < n; ++i) {
        const bool wild = wildIn(machine, i);
        keys[i].rank = std::uint64_t{1} << (3 * (wild ? 0 : i % 13 + 1));
        keys[i].suit = wild ? 0 : 1u << (4 * (i / 13));
    }
    PatternCategories patterns(machine);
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
                    // The four-card sets without a, then the ones without b, c, d or e.
                    const std::int64_t withoutA =
                        choose(b, 1) + choose(c, 2) + choose(d, 3) + choose(e, 4);
                    for (int a = 0; a < b; ++a, ++index) {
                        const int cards[HandSize] = {a, b, c, d, e};
                        const std::uint8_t category =
                            patterns.category(rank4 + keys[a].rank, suit4 + keys[a].suit, cards);
                        tables->five[index] = category;
                        ++tables->four[static_cast<std::size_t>(withoutA)][category];
                        for (int drop = 1; drop < HandSize; ++drop) {
                            int sub[4];
                            for (int i = 0, j = 0; i < HandSize; ++i)
                                if (i != drop)
                                    sub[j++] = cards[i];
                            ++tables->four[static_cast<std::size_t>(subsetIndex(sub, 4))][category];
                        }
                    }
                }
    sumDown(n, 3, tables->four, tables->three);
    sumDown(n, 2, tables->three, tables->two);
    sumDown(n, 1, tables->two, tables->one);
    std::vector<std::array<std::uint32_t, Categories>> none;
    sumDown(n, 0, tables->one, none);
    tables->none = none.at(0);
    return tables;
}

// Built once per machine and kept for the life of the program (never destroyed, so a build
// still running on another thread at exit touches nothing already gone).
std::array<std::atomic<const DrawTables*>, 3> builtTables{};

const DrawTables& drawTables(Machine machine) {
    static std::once_flag once[3];
    const auto m = static_cast<std::size_t>(machine);
    std::call_once(once[m], [&] { builtTables[m].store(buildTables(machine).release()); });
    return *builtTables[m].load();
}

// The dealt hand as sorted card indices, and for each slot its place in that order.
struct SortedHand {
    std::array<int, HandSize> cards{};
    std::array<int, HandSize> placeOfSlot{};
};

bool sortHand(Machine machine, const Hand& hand, SortedHand& sorted) {
    std::array<std::pair<int, int>, HandSize> bySlot{};
    for (int slot = 0; slot < HandSize; ++slot) {
        const int index = cardIndex(machine, hand[slot]);
        if (index < 0)
            return false;
        bySlot[slot] = {index, slot};
    }
    std::sort(bySlot.begin(), bySlot.end());
    for (int i = 0; i < HandSize; ++i) {
        if (i > 0 && bySlot[i].first == bySlot[i - 1].first)
            return false; // the same card twice
        sorted.cards[i] = bySlot[i].first;
        sorted.placeOfSlot[bySlot[i].second] = i;
    }
    return true;
}

// Counts of the final categories for every hold of the sorted hand, by mask over sorted places.
std::array<Counts, Masks> countsBySortedMask(const DrawTables& tables, const SortedHand& hand) {
    std::array<Counts, Masks> f{};
    // f[X] = the hands containing X, then the superset Moebius transform turns it into the
    // hands containing X and no other card of the dealt hand.
    for (int mask = 0; mask < Masks; ++mask) {
        int cards[HandSize];
        int size = 0;
        for (int i = 0; i < HandSize; ++i)
            if (mask & (1 << i))
                cards[size++] = hand.cards[i];
        f[mask] = tables.counts(cards, size);
    }
    for (int bit = 0; bit < HandSize; ++bit)
        for (int mask = 0; mask < Masks; ++mask)
            if (!(mask & (1 << bit)))
                for (int k = 0; k < Categories; ++k)
                    f[mask][k] -= f[mask | (1 << bit)][k];
    return f;
}

int slotMaskOf(const SortedHand& hand, int sortedMask) {
    int mask = 0;
    for (int slot = 0; slot < HandSize; ++slot)
        if (sortedMask & (1 << hand.placeOfSlot[slot]))
            mask |= 1 << slot;
    return mask;
}

std::int64_t payOf(const Counts& counts, const PayTable& table, int bet) {
    std::int64_t pay = 0;
    for (int k = 1; k < Categories; ++k)
        pay += counts[k] * table.pay(k, bet);
    return pay;
}

// The masks in the order ties are broken: fewer cards first, then the held slots leftmost.
const std::array<int, Masks>& tieOrder() {
    static const std::array<int, Masks> order = [] {
        std::array<int, Masks> masks{};
        for (int m = 0; m < Masks; ++m)
            masks[m] = m;
        auto leftKey = [](int mask) {
            // Held slots read left to right as digits; a smaller number is further left.
            int key = 0;
            for (int slot = 0; slot < HandSize; ++slot)
                if (mask & (1 << slot))
                    key = key * 10 + slot;
            return key;
        };
        std::sort(masks.begin(), masks.end(), [&](int a, int b) {
            if (std::popcount(unsigned(a)) != std::popcount(unsigned(b)))
                return std::popcount(unsigned(a)) < std::popcount(unsigned(b));
            return leftKey(a) < leftKey(b);
        });
        return masks;
    }();
    return order;
}

} // namespace

void prepareHoldTables(Machine machine) {
    drawTables(machine);
}

bool holdTablesReady(Machine machine) {
    return builtTables[static_cast<std::size_t>(machine)].load() != nullptr;
}

HoldOutcomes holdOutcomes(Machine machine, const Hand& hand) {
    HoldOutcomes outcomes;
    SortedHand sorted;
    if (!sortHand(machine, hand, sorted))
        return outcomes;
    const DrawTables& tables = drawTables(machine);
    const auto bySorted = countsBySortedMask(tables, sorted);
    for (int sortedMask = 0; sortedMask < Masks; ++sortedMask) {
        const int mask = slotMaskOf(sorted, sortedMask);
        for (int k = 0; k < Categories; ++k)
            outcomes.counts[mask][k] = bySorted[sortedMask][k];
        outcomes.draws[mask] =
            choose(tables.deck - HandSize, HandSize - std::popcount(unsigned(mask)));
    }
    return outcomes;
}

std::array<double, 32> holdValues(Machine machine, const Hand& hand, int bet) {
    std::array<double, 32> values{};
    if (bet < 1 || bet > PokerMaxBet)
        return values;
    const HoldOutcomes outcomes = holdOutcomes(machine, hand);
    const PayTable& table = payTable(machine);
    for (int mask = 0; mask < Masks; ++mask)
        if (outcomes.draws[mask] > 0)
            values[mask] = static_cast<double>(payOf(outcomes.counts[mask], table, bet)) /
                           static_cast<double>(outcomes.draws[mask]);
    return values;
}

int bestHold(const std::array<double, 32>& values) {
    int best = tieOrder()[0];
    for (int mask : tieOrder())
        if (values[mask] > values[best])
            best = mask;
    return best;
}

PokerAnalysis analyseMachine(Machine machine, int bet, const ProgressCallback& progress) {
    PokerAnalysis analysis;
    if (bet < 1 || bet > PokerMaxBet)
        return analysis;
    if (progress && !progress(0, 1))
        return analysis;
    const DrawTables& tables = drawTables(machine);
    const PayTable& table = payTable(machine);
    const int n = tables.deck;

    // Suits are interchangeable in every machine, so only hands whose four suit patterns come
    // in falling order are solved, each weighed by how many suit relabellings give a new hand.
    struct Representative {
        SortedHand hand;
        int weight;
    };
    std::vector<Representative> hands;
    hands.reserve(140000);
    for (int e = 4; e < n; ++e)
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
                        Representative r{};
                        r.hand.cards = {a, b, c, d, e};
                        r.hand.placeOfSlot = {0, 1, 2, 3, 4};
                        r.weight = weight;
                        hands.push_back(r);
                    }

    // What every set of cards pays in total over the hands that contain it, at this bet.
    std::array<std::int64_t, Categories> pays{};
    for (int k = 1; k < Categories; ++k)
        pays[k] = table.pay(k, bet);
    std::array<std::vector<std::int64_t>, HandSize> sums;
    auto fill = [&pays](std::vector<std::int64_t>& sum, const auto& rows) {
        sum.resize(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::int64_t total = 0;
            for (int k = 1; k < Categories; ++k)
                total += static_cast<std::int64_t>(rows[r][k]) * pays[k];
            sum[r] = total;
        }
    };
    fill(sums[4], tables.four);
    fill(sums[3], tables.three);
    fill(sums[2], tables.two);
    fill(sums[1], tables.one);
    fill(sums[0], std::vector{tables.none});
    std::array<double, HandSize + 1> draws{};
    for (int held = 0; held <= HandSize; ++held)
        draws[held] = static_cast<double>(choose(n - HandSize, HandSize - held));
    std::array<int, Masks> held{};
    for (int mask = 0; mask < Masks; ++mask)
        held[mask] = std::popcount(unsigned(mask));

    const int total = static_cast<int>(hands.size());
    const auto& order = tieOrder();
    std::array<double, Categories> finalWeights{};
    double paid = 0;
    for (int h = 0; h < total; ++h) {
        if (progress && h % 4096 == 0 && !progress(h, total))
            return analysis;
        const auto& cards = hands[h].hand.cards;
        std::array<std::int64_t, Masks> f{};
        for (int mask = 0; mask < Masks; ++mask) {
            std::int64_t index = 0;
            int size = 0;
            for (int i = 0; i < HandSize; ++i)
                if (mask & (1 << i))
                    index += choose(cards[i], ++size);
            f[mask] = size == HandSize ? pays[tables.five[static_cast<std::size_t>(index)]]
                                       : sums[size][static_cast<std::size_t>(index)];
        }
        for (int bit = 0; bit < HandSize; ++bit)
            for (int mask = 0; mask < Masks; ++mask)
                if (!(mask & (1 << bit)))
                    f[mask] -= f[mask | (1 << bit)];
        // The places are sorted here, not slots; the best value is the same whichever of
        // equal holds is taken, only the final-hand chances could lean one way.
        int best = order[0];
        double bestValue = -1;
        for (int mask : order) {
            const double value = static_cast<double>(f[mask]) / draws[held[mask]];
            if (value > bestValue) {
                bestValue = value;
                best = mask;
            }
        }
        const double weight = hands[h].weight;
        paid += weight * bestValue;
        // The categories of the best hold's draws, by inclusion and exclusion as above.
        Counts counts{};
        const int free = (Masks - 1) & ~best;
        for (int extra = free;; extra = (extra - 1) & free) {
            int subset[HandSize];
            int size = 0;
            for (int i = 0; i < HandSize; ++i)
                if ((best | extra) & (1 << i))
                    subset[size++] = cards[i];
            const Counts c = tables.counts(subset, size);
            const int sign = held[extra] % 2 == 0 ? 1 : -1;
            for (int k = 0; k < Categories; ++k)
                counts[k] += sign * c[k];
            if (extra == 0)
                break;
        }
        for (int k = 0; k < Categories; ++k)
            finalWeights[k] += weight * static_cast<double>(counts[k]) / draws[held[best]];
    }
    const double deals = static_cast<double>(choose(n, HandSize));
    analysis.returnRate = paid / deals / bet;
    for (int k = 0; k < Categories; ++k)
        analysis.finalChance[k] = finalWeights[k] / deals;
    analysis.complete = true;
    if (progress)
        progress(total, total);
    return analysis;
}

double optimalReturn(Machine machine, int bet) {
    return analyseMachine(machine, bet).returnRate;
}

} // namespace velmora
