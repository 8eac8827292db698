// The card encoding, the deck with its exchange shuffle, and the deal and draw of a hand.
#include "core/rules/cards.h"

#include "core/rules/random.h"

#include <utility>

namespace velmora {

namespace {

constexpr int NaturalCards = 52;
constexpr int RanksPerSuit = 13;

bool isNatural(CardNumber n) {
    return n >= 1 && n <= NaturalCards;
}

} // namespace

RankTable rankTable() {
    RankTable table{};
    for (CardNumber n = 1; n <= NaturalCards; ++n)
        table[n] = (n - 1) % RanksPerSuit + 1;
    return table;
}

int cardRank(CardNumber n) {
    static const RankTable table = rankTable();
    return n >= 0 && n < static_cast<int>(table.size()) ? table[n] : 0;
}

int cardSuit(CardNumber n) {
    return isNatural(n) ? (n - 1) / RanksPerSuit : -1;
}

CardDeck::CardDeck(int n) : n_(n < 0 ? 0 : n), cards_(static_cast<std::size_t>(n_) + 1) {
    resetOrder();
}

void CardDeck::resetOrder() {
    for (int position = 0; position <= n_; ++position)
        cards_[position] = position;
}

void exchangePass(CardDeck& deck, int range) {
    // j must be able to exceed 0 and must name a position of the deck; any other range
    // would redraw forever or reach past the last card, so the pass leaves the deck alone.
    if (range < 2 || range > deck.size() + 1)
        return;
    for (int i = 1; i <= deck.size(); ++i) {
        int j = 0;
        while (j <= 0)
            j = randomBelow(range);
        std::swap(deck[i], deck[j]);
    }
}

void shuffleDeck(CardDeck& deck) {
    seedFromClock();
    exchangePass(deck, deck.size());
}

void dealHand(const CardDeck& deck, Hand& hand) {
    for (int slot = 0; slot < 5; ++slot)
        hand[slot] = deck.at(slot + 1);
}

void drawCards(const CardDeck& deck, Hand& hand, const HeldFlags& held) {
    for (int slot = 0; slot < 5; ++slot)
        if (!held[slot])
            hand[slot] = deck.at(slot + 6);
}

std::string cardFaceName(Machine machine, CardNumber n) {
    if (machine == Machine::DeucesWild && n >= 53 && n <= 56) {
        static const char* const wildDeuces[] = {"card2cw", "card2dw", "card2hw", "card2sw"};
        return wildDeuces[n - 53];
    }
    return "card" + std::to_string(n);
}

} // namespace velmora
