// Cards and hands as text ("Ah Kh Qh Jh 2c", "Jo" a joker), printed and read back.
#include "core/rules/cardtext.h"

#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace velmora {

namespace {

constexpr std::string_view RankLetters = "A23456789TJQK"; // rank 1 (ace) .. 13 (king)
constexpr std::string_view SuitLetters = "cdhs";          // the core's suit order
constexpr CardNumber FirstJoker = 53;
// A bad word is quoted in a message at most this long, so the message stays one line.
constexpr std::size_t MaxQuotedBytes = 20;

// How many jokers a deck of this size holds: 52 none, 53 one, 54 two.
int jokersIn(int deckSize) {
    return std::clamp(deckSize - 52, 0, 2);
}

bool separator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int rankOf(char c) {
    switch (lower(c)) {
    case 'a':
        return 1;
    case 't':
        return 10;
    case 'j':
        return 11;
    case 'q':
        return 12;
    case 'k':
        return 13;
    default:
        return c >= '2' && c <= '9' ? c - '0' : 0;
    }
}

int suitOf(char c) {
    const std::size_t at = SuitLetters.find(lower(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A natural card from its word ("Ah", "10c", any case); 0 when the word is no natural card.
CardNumber naturalCard(std::string_view word) {
    int rank = 0;
    char suit = 0;
    if (word.size() == 2) {
        rank = rankOf(word[0]);
        suit = word[1];
    } else if (word.size() == 3 && word[0] == '1' && word[1] == '0') {
        rank = 10;
        suit = word[2];
    }
    const int s = suitOf(suit);
    return rank > 0 && s >= 0 ? s * 13 + rank : 0;
}

// The word as a message shows it: cut short, control bytes written as \xNN.
std::string shown(std::string_view word) {
    std::size_t end = word.size();
    if (end > MaxQuotedBytes) {
        end = MaxQuotedBytes;
        while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80)
            --end;
    }
    std::string out = "\"";
    for (std::size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (end < word.size())
        out += "...";
    return out + "\"";
}

HandParse failure(std::string error) {
    HandParse parse;
    parse.error = std::move(error);
    return parse;
}

} // namespace

std::string cardText(CardNumber card, int deckSize) {
    if (card >= 1 && card <= 52)
        return {RankLetters[static_cast<std::size_t>(cardRank(card) - 1)],
                SuitLetters[static_cast<std::size_t>(cardSuit(card))]};
    // A 52-card deck has no jokers; 53..56 there are the wild-marked deuces.
    if (deckSize == 52 && card >= 53 && card <= 56)
        return {'2', SuitLetters[static_cast<std::size_t>(card - 53)]};
    if (card >= FirstJoker && card < FirstJoker + jokersIn(deckSize))
        return "Jo";
    return "??";
}

HandParse parseHand(std::string_view text, int deckSize) {
    std::vector<CardNumber> cards;
    std::array<bool, 57> seen{};
    int jokers = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (separator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !separator(text[end]))
            ++end;
        const std::string_view word = text.substr(at, end - at);
        at = end;

        CardNumber card = 0;
        if (word.size() == 2 && lower(word[0]) == 'j' && lower(word[1]) == 'o') {
            // Jokers are interchangeable: the first is 53, the next 54.
            const int allowed = jokersIn(deckSize);
            if (jokers >= allowed)
                return failure(allowed == 0 ? coreText("Cards", "this machine has no joker")
                               : allowed == 1
                                   ? coreText("Cards", "this machine has only one joker")
                                   : coreText("Cards", "this machine has only two jokers"));
            card = FirstJoker + jokers++;
        } else {
            card = naturalCard(word);
            if (card == 0)
                return failure(fillArguments(
                    coreText("Cards", "%1 is not a card (a rank A K Q J T 9 8 7 6 5 4 3 2 and a "
                                      "suit c d h s, or Jo)"),
                    {shown(word)}));
            if (seen[static_cast<std::size_t>(card)])
                return failure(fillArguments(coreText("Cards", "%1 appears twice"),
                                             {cardText(card, deckSize)}));
        }
        seen[static_cast<std::size_t>(card)] = true;
        cards.push_back(card);
    }
    if (cards.size() != 5)
        return failure(fillArguments(coreText("Cards", "5 cards expected, got %1"),
                                     {std::to_string(cards.size())}));
    HandParse parse;
    parse.hand = Hand{cards[0], cards[1], cards[2], cards[3], cards[4]};
    return parse;
}

std::string handText(const Hand& hand, int deckSize, int mask) {
    std::string out;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        if (!((mask >> slot) & 1))
            continue;
        if (!out.empty())
            out += ' ';
        out += cardText(hand[slot], deckSize);
    }
    return out;
}

} // namespace velmora
