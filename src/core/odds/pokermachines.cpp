// The machines the suite knows: its own three, from the tables its windows deal with, and the
// casino presets, from their pays per coin.
#include "core/odds/pokermachines.h"

#include "core/rules/poker.h"
#include "core/text/text.h"

#include <string>
#include <utility>

namespace velmora {

namespace {

// Builds the table of known machines once and answers lookups, pay queries and validity checks on
// machines. Rows arrive by two routes: suiteTable copies every cell of a rules pay table, while
// machineFromPerCoin multiplies pays per coin and puts this constant in the top line's five-coin
// cell. Both give rows ordered top line first, with column coins - 1. builtInMachines keeps the
// finished list for the life of the program, and the lookups hand out pointers and references into
// it.
constexpr std::int64_t RoyalAtFiveCoins = 4000;

VideoPokerMachine suiteTable(Machine machine, const char* id, const char* name) {
    VideoPokerMachine m;
    m.id = id;
    m.name = name;
    m.family = suiteFamily(machine);
    const PayTable& table = payTable(machine);
    for (int row = 0; row < table.rowCount(); ++row) {
        std::array<std::int64_t, MachineMaxCoins> pays{};
        // Each coin count is read from the table rather than multiplied up from one coin, so a
        // five-coin pay that breaks proportion is carried over as it stands.
        for (int coins = 1; coins <= MachineMaxCoins; ++coins)
            pays[coins - 1] = table.cell(row, coins);
        m.pays.push_back(pays);
    }
    return m;
}

VideoPokerMachine preset(const char* id, const char* name, PokerFamily family,
                         std::initializer_list<std::int64_t> perCoin) {
    // The span only borrows the list's array, which lives until the caller's full expression ends;
    // that is long enough because machineFromPerCoin copies the numbers into its own rows.
    return machineFromPerCoin(id, name, family,
                              std::span<const std::int64_t>(perCoin.begin(), perCoin.size()));
}

std::vector<VideoPokerMachine> makeBuiltIns() {
    using F = PokerFamily;
    std::vector<VideoPokerMachine> all;
    // These three must stay first and in the order of the Machine enumerators' values, because
    // suiteMachineTable uses the enumerator as an index into this list.
    all.push_back(suiteTable(Machine::JacksOrBetter, "suite-jacks",
                             VELMORA_TEXT("Names", "Velmora Jacks or Better")));
    all.push_back(suiteTable(Machine::JokersWild, "suite-jokers",
                             VELMORA_TEXT("Names", "Velmora Jokers Wild")));
    all.push_back(suiteTable(Machine::DeucesWild, "suite-deuces",
                             VELMORA_TEXT("Names", "Velmora Deuces Wild")));
    const std::pair<int, int> jacksPays[] = {{9, 6}, {9, 5}, {8, 6}, {8, 5}, {7, 5}, {6, 5}};
    for (const auto& [fullHouse, flush] : jacksPays) {
        const std::string tag = std::to_string(fullHouse) + "-" + std::to_string(flush);
        const std::string title = std::to_string(fullHouse) + "/" + std::to_string(flush);
        // Only the fourth and fifth lines differ between these machines. The pair {9, 6} gives id
        // "jacks-9-6" and title "9/6", and its fourth line pays 9, 18, 27, 36 and 45 credits at 1
        // to 5 coins.
        const std::int64_t perCoin[] = {250, 50, 25, fullHouse, flush, 4, 3, 2, 1};
        all.push_back(machineFromPerCoin("jacks-" + tag, "Jacks or Better " + title,
                                         F::JacksOrBetter, perCoin));
    }
    // In these lists position alone ties a pay to its line, so neighbouring lines with equal pays
    // still need an entry each.
    all.push_back(preset("bonus-8-5", VELMORA_TEXT("Names", "Bonus Poker 8/5"), F::BonusPoker,
                         {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}));
    all.push_back(preset("bonus-deluxe-9-6", VELMORA_TEXT("Names", "Bonus Poker Deluxe 9/6"),
                         F::BonusPokerDeluxe, {250, 50, 80, 9, 6, 4, 3, 1, 1}));
    all.push_back(preset("double-bonus-10-7", VELMORA_TEXT("Names", "Double Bonus 10/7"),
                         F::DoubleBonus, {250, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}));
    all.push_back(preset("double-bonus-9-7", VELMORA_TEXT("Names", "Double Bonus 9/7"),
                         F::DoubleBonus, {250, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1}));
    all.push_back(preset("double-double-bonus-9-6",
                         VELMORA_TEXT("Names", "Double Double Bonus 9/6"), F::DoubleDoubleBonus,
                         {250, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1}));
    all.push_back(preset("double-double-bonus-10-6",
                         VELMORA_TEXT("Names", "Double Double Bonus 10/6"), F::DoubleDoubleBonus,
                         {250, 50, 400, 160, 160, 80, 50, 10, 6, 4, 3, 1, 1}));
    all.push_back(preset("deuces-full-pay", VELMORA_TEXT("Names", "Deuces Wild (full pay)"),
                         F::DeucesWild, {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}));
    all.push_back(preset("deuces-nsu", VELMORA_TEXT("Names", "Deuces Wild (not so ugly)"),
                         F::DeucesWild, {250, 200, 25, 16, 10, 4, 4, 3, 2, 1}));
    all.push_back(preset("joker-kings", VELMORA_TEXT("Names", "Joker Poker (kings or better)"),
                         F::JokerPoker, {250, 200, 100, 50, 20, 7, 5, 3, 2, 1, 1}));
    return all;
}

} // namespace

std::int64_t VideoPokerMachine::pay(int line, int coins) const {
    // The index equal to lineCount() is let through to return 0, so pokerOutcomes can loop over
    // one line more than the table has and get a net of -coins for a losing hand.
    if (line < 0 || line >= lineCount() || coins < 1 || coins > MachineMaxCoins)
        return 0;
    return pays[static_cast<std::size_t>(line)][static_cast<std::size_t>(coins - 1)];
}

std::span<const VideoPokerMachine> builtInMachines() {
    // Initialised on the first call, once even if threads race for it, and not changed afterwards,
    // so spans and pointers into it stay valid.
    static const std::vector<VideoPokerMachine> all = makeBuiltIns();
    return all;
}

const VideoPokerMachine* findBuiltInMachine(std::string_view id) {
    // The loop variable must be a reference: the address returned is that of the stored machine,
    // not of a copy that dies with the loop.
    for (const VideoPokerMachine& m : builtInMachines())
        if (m.id == id)
            return &m;
    return nullptr;
}

const VideoPokerMachine& suiteMachineTable(Machine machine) {
    // The index is not checked against the list's size.
    return builtInMachines()[static_cast<std::size_t>(machine)];
}

VideoPokerMachine machineFromPerCoin(std::string id, std::string name, PokerFamily family,
                                     std::span<const std::int64_t> perCoin) {
    VideoPokerMachine m;
    m.id = std::move(id);
    m.name = std::move(name);
    m.family = family;
    for (std::size_t line = 0; line < perCoin.size(); ++line) {
        std::array<std::int64_t, MachineMaxCoins> pays{};
        for (int coins = 1; coins <= MachineMaxCoins; ++coins)
            pays[coins - 1] = perCoin[line] * coins;
        // Replaces the product just computed: a top line of 250 pays 250, 500, 750 and 1,000, then
        // 4,000 instead of 1,250. This happens whatever the first pay is.
        if (line == 0)
            pays[MachineMaxCoins - 1] = RoyalAtFiveCoins;
        m.pays.push_back(pays);
    }
    return m;
}

bool validMachine(const VideoPokerMachine& machine, std::string* why) {
    const auto lines = familyInfo(machine.family).lines;
    // Returns false so that a check can report and leave in one statement; a null `why` just drops
    // the text.
    auto fail = [why](std::string text) {
        if (why)
            *why = std::move(text);
        return false;
    };
    // Must come before the loop below, which indexes the machine's rows by the family's line
    // numbers.
    if (machine.pays.size() != lines.size())
        return fail(
            fillArguments(coreText("Pay tables", "%1 has %2 lines, the table %3"),
                          {nameText(familyInfo(machine.family).name), std::to_string(lines.size()),
                           std::to_string(machine.pays.size())}));
    for (std::size_t line = 0; line < lines.size(); ++line)
        for (int coins = 1; coins <= MachineMaxCoins; ++coins) {
            const std::int64_t pay = machine.pays[line][static_cast<std::size_t>(coins - 1)];
            // Both ends are allowed: 0 and 1,000,000 pass, -1 and 1,000,001 do not. The first bad
            // cell ends the check, going from the top line down and from one coin up.
            if (pay < 0 || pay > MaxLinePay)
                return fail(fillArguments(
                    coreText("Pay tables", "line \"%1\": pay %2 at %3 coins is outside 0 to %4"),
                    {lines[line].id, std::to_string(pay), std::to_string(coins),
                     std::to_string(MaxLinePay)}));
        }
    return true;
}

} // namespace velmora
