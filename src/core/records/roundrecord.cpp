// Each game's round as the history keeps it, its table in words, and the per-game figures.
//
// The compact table texts, one field per '|', cards as rank and suit letters ("Qc", "Th",
// "Jo" for a joker):
//   video poker  dealt cards | holds as five 0/1 | final cards | pay table category
//   BlackJack    player's cards | dealer's cards | bet | "D" when doubled, else "-"
//   Casino BlackJack  dealer's cards | first bet | insurance stake | the hands in play order,
//                ';' between them, each its cards, "D" when doubled else "-", and its result
//                (W win, B blackjack, P push, L lose, X bust, S surrendered)
//   Keno         picks | the 20 balls in the order drawn
//   Slots        the three symbols of the pay line
//   Scratch Card the six squares in the order opened
// Rows written by any version stay readable by the later ones: change a format only by adding
// a field at the end.
#include "core/records/roundrecord.h"

#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace velmora {

namespace {

// A letter's place is the card's number: rank 1 is 'A' at index 0, and suits count 0 to 3 in the
// order c, d, h, s. naturalToken writes with these and parseCard reads with them, so reordering
// either string would change the meaning of rows already stored.
constexpr char RankLetters[] = "A23456789TJQK";
constexpr char SuitLetters[] = "cdhs";
// Same suit order as SuitLetters, since cardSuit indexes both.
const char* const SuitSymbols[] = {"\u2663", "\u2666", "\u2665", "\u2660"}; // ♣ ♦ ♥ ♠
// Shown to the player, never stored, so ten can be "10" here while the token keeps to one letter,
// 'T'.
const char* const RankWords[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr const char* Arrow = " \u2192 "; // →
// Two characters like any other token, so parseCard has to look for it before it splits a token
// into rank and suit.
constexpr const char* JokerToken = "Jo";

// The table in words: English as written for the rounds' export (a file other programs read),
// or in the player's language for the History window. Every text passed is marked where written.
struct Words {
    // Off by default, so a plain Words{} speaks English; cardInWords and handInWords rely on that.
    bool translated = false;
    std::string operator()(const char* english) const {
        return translated ? coreText("History", english) : std::string(english);
    }
    // The arguments replace %1, %2 and so on after the translation is looked up, so a translated
    // sentence may put them in another order. They are views, and the strings behind them need to
    // live only until the call returns.
    std::string operator()(const char* english,
                           std::initializer_list<std::string_view> args) const {
        return translated ? fillArguments(coreText("History", english), args)
                          : fillArguments(english, args);
    }
};

// Keeps empty parts and never returns an empty list: "" gives one empty part and "a||b" gives
// three. Callers may therefore take element 0 without a check, and a field keeps its position even
// when the one before it is empty.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // On the last part `end` is npos, and substr cuts the oversized length down to what is
        // left. After a trailing separator `start` equals the text's size, which substr accepts
        // and answers with an empty part.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Unlike split, drops empty parts, so repeated blanks do no harm and an empty field gives an empty
// list.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> parts;
    for (std::string& part : split(text, ' '))
        if (!part.empty())
            parts.push_back(std::move(part));
    return parts;
}

// Accepts a text only when the whole of it is one int: "12" gives 12, while "", "12a", " 12",
// "+12" and a value too large for int give nothing. A minus sign does parse, so callers that need
// a range check it themselves.
std::optional<int> number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// The separator goes in only once there is text before it; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, const char* separator = " ") {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty())
            out += separator;
        out += part;
    }
    return out;
}

// ---- Cards ---------------------------------------------------------------------------------

// The natural card (1..52) a number shows, or 0 for a joker; -1 for no card. Deuces Wild's
// marked deuces show the deuce they mark.
int naturalCard(Machine machine, CardNumber card) {
    // 1 to 52 mean the same card at each machine; only the numbers above depend on which machine
    // dealt them.
    if (card >= 1 && card <= 52)
        return card;
    if (machine == Machine::JokersWild && (card == 53 || card == 54))
        return 0;
    // Each suit spans 13 numbers and the deuce is the second of its suit: 53 gives 2, 54 gives 15,
    // 55 gives 28 and 56 gives 41, the deuces of clubs, diamonds, hearts and spades.
    if (machine == Machine::DeucesWild && card >= 53 && card <= 56)
        return 2 + 13 * (card - 53);
    return -1;
}

// Expects 0 to 52. The -1 that naturalCard returns for no card would index outside the letters, so
// callers filter it first.
std::string naturalToken(int natural) {
    if (natural == 0)
        return JokerToken;
    // The braces build a string of exactly these two characters, rank then suit.
    return {RankLetters[cardRank(natural) - 1], SuitLetters[cardSuit(natural)]};
}

// A number that is no card at this machine is written as "?". parseCard refuses that token, so
// describeRound shows such a row as its raw table text instead of a sentence.
std::string cardToken(Machine machine, CardNumber card) {
    const int natural = naturalCard(machine, card);
    return natural < 0 ? std::string("?") : naturalToken(natural);
}

// "Qc" -> its natural card 1..52, 0 for a joker; nothing for anything else.
std::optional<int> parseCard(const std::string& token) {
    if (token == JokerToken)
        return 0;
    if (token.size() != 2)
        return std::nullopt;
    // The lengths 13 and 4 leave out the strings' closing zero, so a zero character in a token
    // cannot match.
    const char* rank = std::char_traits<char>::find(RankLetters, 13, token[0]);
    const char* suit = std::char_traits<char>::find(SuitLetters, 4, token[1]);
    if (!rank || !suit)
        return std::nullopt;
    // The inverse of naturalToken: "Qc" is 0 * 13 + 11 + 1 = 12 and "Th" is 2 * 13 + 9 + 1 = 36.
    return int(suit - SuitLetters) * 13 + int(rank - RankLetters) + 1;
}

// Takes the numbers parseCard yields: 0 reads as the joker, 36 as "10♥".
std::string naturalInWords(const Words& say, int natural) {
    if (natural == 0)
        return say(VELMORA_TEXT("History", "Joker"));
    return std::string(RankWords[cardRank(natural) - 1]) + SuitSymbols[cardSuit(natural)];
}

// Rank without suit, for the list of held cards: the full cards already stand just before it in
// the sentence.
std::string rankInWords(const Words& say, int natural) {
    return natural == 0 ? say(VELMORA_TEXT("History", "Joker"))
                        : std::string(RankWords[cardRank(natural) - 1]);
}

// Cards in words, or nothing when a token is no card. `count`, when given, must match.
std::optional<std::vector<int>> parseCards(const std::string& text, std::size_t count = 0) {
    // One bad token fails the whole text, so a sentence never shows part of a hand. With `count`
    // left at 0 even an empty text passes, as an empty list; callers that need at least one card
    // test the size.
    std::vector<int> cards;
    for (const std::string& token : words(text)) {
        const auto card = parseCard(token);
        if (!card)
            return std::nullopt;
        cards.push_back(*card);
    }
    if (count != 0 && cards.size() != count)
        return std::nullopt;
    return cards;
}

std::string cardsInWords(const Words& say, const std::vector<int>& cards) {
    std::vector<std::string> parts;
    for (const int card : cards)
        parts.push_back(naturalInWords(say, card));
    return joined(parts);
}

// The round's last clause with its separator: a comma, or a semicolon where the clauses hold
// commas of their own (Casino BlackJack's), so a translation can space it its own way.
std::string paidClause(const Words& say, std::int32_t returned, bool semicolon = false) {
    // A return of 0 or less reads as "no win". The amount is what came back, not the gain over the
    // stake.
    const std::string paid = std::to_string(returned);
    if (semicolon)
        return returned > 0 ? say(VELMORA_TEXT("History", "; paid %1"), {paid})
                            : say(VELMORA_TEXT("History", "; no win"));
    return returned > 0 ? say(VELMORA_TEXT("History", ", paid %1"), {paid})
                        : say(VELMORA_TEXT("History", ", no win"));
}

// The category is a 1-based place in the machine's own pay table, so the same number names
// different hands: 1 is "jacks or better" in the first table, "two pair" in the second and "three
// of a kind" in the third. 0, or a number past the table's end, reads as "no paying hand".
std::string handWords(const Words& say, Machine machine, HandCategory category) {
    // Bottom line first, as the categories count.
    static const char* const jacks[] = {
        VELMORA_TEXT("History", "jacks or better"), VELMORA_TEXT("History", "two pair"),
        VELMORA_TEXT("History", "three of a kind"), VELMORA_TEXT("History", "straight"),
        VELMORA_TEXT("History", "flush"),           VELMORA_TEXT("History", "full house"),
        VELMORA_TEXT("History", "four of a kind"),  VELMORA_TEXT("History", "straight flush"),
        VELMORA_TEXT("History", "royal flush")};
    static const char* const jokers[] = {VELMORA_TEXT("History", "two pair"),
                                         VELMORA_TEXT("History", "three of a kind"),
                                         VELMORA_TEXT("History", "straight"),
                                         VELMORA_TEXT("History", "flush"),
                                         VELMORA_TEXT("History", "full house"),
                                         VELMORA_TEXT("History", "four of a kind"),
                                         VELMORA_TEXT("History", "straight flush"),
                                         VELMORA_TEXT("History", "five of a kind"),
                                         VELMORA_TEXT("History", "royal flush with the joker"),
                                         VELMORA_TEXT("History", "royal flush")};
    static const char* const deuces[] = {VELMORA_TEXT("History", "three of a kind"),
                                         VELMORA_TEXT("History", "straight"),
                                         VELMORA_TEXT("History", "flush"),
                                         VELMORA_TEXT("History", "full house"),
                                         VELMORA_TEXT("History", "four of a kind"),
                                         VELMORA_TEXT("History", "straight flush"),
                                         VELMORA_TEXT("History", "five of a kind"),
                                         VELMORA_TEXT("History", "royal flush with deuces"),
                                         VELMORA_TEXT("History", "four deuces"),
                                         VELMORA_TEXT("History", "royal flush")};
    const char* const* names = machine == Machine::JacksOrBetter ? jacks
                               : machine == Machine::JokersWild  ? jokers
                                                                 : deuces;
    // The pointer chosen above no longer knows its array's length, so these counts must follow the
    // three tables: nine lines for the first, ten for each of the others. A count too high would
    // read past the end.
    const int count = machine == Machine::JacksOrBetter ? 9 : 10;
    if (category < 1 || category > count)
        return say(VELMORA_TEXT("History", "no paying hand"));
    return say(names[category - 1]);
}

// ---- Each game's table in words ------------------------------------------------------------

std::optional<std::string> pokerInWords(const Words& say, Machine machine,
                                        const std::string& table) {
    // For Jacks or Better, "Jc Jd 3h 7s 9c|11000|Jc Jd Jh 2s 5c|3" becomes "J♣ J♦ 3♥ 7♠ 9♣ held J
    // J → J♣ J♦ J♥ 2♠ 5♣, three of a kind".
    const auto fields = split(table, '|');
    // Only too few fields is an error. Extra ones are ignored, which is what lets a field be added
    // at the end without making the row unreadable here.
    if (fields.size() < 4)
        return std::nullopt;
    const auto dealt = parseCards(fields[0], VideoPokerSlots);
    const auto final = parseCards(fields[2], VideoPokerSlots);
    const auto category = number(fields[3]);
    // Stays text and is not parsed as a number: each character is one card's mark, and leading
    // zeros count.
    const std::string& holds = fields[1];
    if (!dealt || !final || !category || holds.size() != VideoPokerSlots ||
        holds.find_first_not_of("01") != std::string::npos)
        return std::nullopt;
    // The marks belong to the dealt cards, position by position, so the ranks come from `dealt`
    // and not from the final hand.
    std::vector<std::string> held;
    for (int k = 0; k < VideoPokerSlots; ++k)
        if (holds[k] == '1')
            held.push_back(rankInWords(say, (*dealt)[k]));
    const std::string dealtText = cardsInWords(say, *dealt);
    const std::string finalText =
        cardsInWords(say, *final) + ", " + handWords(say, machine, *category);
    // Holding none and holding all have sentences of their own: the first would leave a gap after
    // "held", the second would only repeat the five cards.
    if (held.empty())
        return say(VELMORA_TEXT("History", "%1 held nothing%2%3"), {dealtText, Arrow, finalText});
    if (held.size() == VideoPokerSlots)
        return say(VELMORA_TEXT("History", "%1 held all%2%3"), {dealtText, Arrow, finalText});
    return say(VELMORA_TEXT("History", "%1 held %2%3%4"),
               {dealtText, joined(held), Arrow, finalText});
}

std::string blackjackScoreInWords(const Words& say, int score) {
    // Tested before the bust test, so that the mark for a blackjack is never printed as if it were
    // a total.
    if (score == BlackjackMark)
        return say(VELMORA_TEXT("History", "blackjack"));
    if (score > 21)
        return say(VELMORA_TEXT("History", "%1, bust"), {std::to_string(score)});
    return std::to_string(score);
}

// The row holds cards and bet but neither totals nor winner. Both are worked out again here with
// the game's own scoreHand and settleRound, so a change to those rules also changes how old rounds
// read.
std::optional<std::string> blackjackInWords(const Words& say, const std::string& table) {
    const auto fields = split(table, '|');
    if (fields.size() < 4)
        return std::nullopt;
    const auto player = parseCards(fields[0]);
    const auto dealer = parseCards(fields[1]);
    const auto bet = number(fields[2]);
    // A player has at least two cards, a dealer at least one. The upper limit also protects the
    // scoring below, which copies card k to place k + 1 of a fixed-size hand.
    if (!player || !dealer || !bet || player->size() < 2 || player->size() > HandPlaces ||
        dealer->empty() || dealer->size() > HandPlaces || (fields[3] != "D" && fields[3] != "-"))
        return std::nullopt;
    const bool doubled = fields[3] == "D";
    const CardValueTable values = buildCardValue();
    auto score = [&values](const std::vector<int>& cards) {
        BlackjackHand hand{};
        // Hand places count from 1, so place 0 stays empty. A joker's 0 is a valid token to
        // parseCards but not a card number to look up, so it scores 0.
        for (std::size_t k = 0; k < cards.size(); ++k)
            hand[k + 1] = cards[k] >= 1 ? values[std::size_t(cards[k])] : 0;
        return scoreHand(hand);
    };
    const int playerScore = score(*player);
    const int dealerScore = score(*dealer);
    // Only the outcome's text is used; the amount paid comes from the record through paidClause.
    // The texts are compared letter for letter, and any text other than the two tested reads as
    // "player wins", so a new or reworded outcome in settleRound needs a change here too.
    const std::string outcome = settleRound(playerScore, dealerScore, *bet).text;
    // The outcome as the sentence says it: "player wins", "dealer wins", "push".
    const std::string outcomeText = outcome == "PUSH" ? say(VELMORA_TEXT("History", "push"))
                                    : outcome == "DEALER WINS"
                                        ? say(VELMORA_TEXT("History", "dealer wins"))
                                        : say(VELMORA_TEXT("History", "player wins"));
    const std::string playerCards = cardsInWords(say, *player);
    const std::string dealerCards = cardsInWords(say, *dealer);
    const std::string playerTotal = blackjackScoreInWords(say, playerScore);
    const std::string dealerTotal = blackjackScoreInWords(say, dealerScore);
    const std::string betText = std::to_string(*bet);
    // Two whole sentences rather than one with "doubled" spliced in, so a translation can place
    // the word where its grammar wants it.
    return doubled
               ? say(VELMORA_TEXT("History", "player %1 (%2), dealer %3 (%4), bet %5 doubled, %6"),
                     {playerCards, playerTotal, dealerCards, dealerTotal, betText, outcomeText})
               : say(VELMORA_TEXT("History", "player %1 (%2), dealer %3 (%4), bet %5, %6"),
                     {playerCards, playerTotal, dealerCards, dealerTotal, betText, outcomeText});
}

// ---- Casino BlackJack ----------------------------------------------------------------------

// The table deals four hands at most and no hand, the dealer's neither, passes 21 cards (21
// aces): a text beyond either is none of ours.
constexpr std::size_t MostCasinoHands = 4;
// Counts cards, not points: even with each ace worth 1, the twenty-first brings a hand to 21.
constexpr std::size_t MostCasinoCards = 21;

// Ties a result to its stored letter and its shown words. The letter is part of the row format;
// the words may change freely.
struct CasinoResultName {
    HandResult result;
    char letter;
    const char* words;
};
// Serves both directions: casinoResultLetter writes from it and casinoHandInWords reads with it.
// Letters must stay distinct, and one already used in stored rows must keep its meaning.
constexpr CasinoResultName CasinoResults[] = {
    {HandResult::Win, 'W', VELMORA_TEXT("History", "win")},
    {HandResult::Blackjack, 'B', VELMORA_TEXT("History", "blackjack")},
    {HandResult::Push, 'P', VELMORA_TEXT("History", "push")},
    {HandResult::Lose, 'L', VELMORA_TEXT("History", "lose")},
    {HandResult::Bust, 'X', VELMORA_TEXT("History", "bust")},
    {HandResult::Surrendered, 'S', VELMORA_TEXT("History", "surrendered")},
};

// The 'O' has no entry in the table, so casinoHandInWords refuses a hand that carries it and the
// round is shown as raw text.
char casinoResultLetter(HandResult result) {
    for (const CasinoResultName& name : CasinoResults)
        if (name.result == result)
            return name.letter;
    return 'O'; // open: a round recorded before it settled, which the table never does
}

std::string shoeCardsToken(const std::vector<ShoeCard>& cards) {
    std::vector<std::string> tokens;
    for (const ShoeCard& card : cards) {
        // Checked before the sum, because a wrong rank would quietly name another card: rank 14 of
        // suit 0 would come out as 14, the ace of diamonds.
        const bool known = card.rank >= 1 && card.rank <= 13 && card.suit <= 3;
        tokens.push_back(known ? naturalToken(card.suit * 13 + card.rank) : std::string("?"));
    }
    return joined(tokens);
}

// Natural cards 1..52 (no joker at this table), 1 to MostCasinoCards of them.
std::optional<std::vector<int>> casinoCards(const std::vector<std::string>& tokens) {
    // Takes tokens rather than text because a player's hand has its two closing marks removed
    // first, while the dealer's field is cards alone.
    if (tokens.empty() || tokens.size() > MostCasinoCards)
        return std::nullopt;
    std::vector<int> cards;
    for (const std::string& token : tokens) {
        const auto card = parseCard(token);
        // parseCard gives 0 for a joker, which is a valid token elsewhere but has no rank to value
        // here.
        if (!card || *card == 0)
            return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

// Needs cards from 1 to 52, which casinoCards has made sure of.
HandTotal casinoTotal(const std::vector<int>& cards) {
    std::vector<int> values;
    for (const int card : cards)
        values.push_back(valueOfRank(cardRank(card)));
    return handTotal(values);
}

// Read from the back, since the number of cards varies: the last token is the result, the one
// before it the doubling mark, and the rest are cards. "5c 6d Th D W" becomes "5♣ 6♦ 10♥ doubled =
// 21, win".
std::optional<std::string> casinoHandInWords(const Words& say, const std::string& field) {
    std::vector<std::string> tokens = words(field);
    // The shortest hand is one card and the two marks.
    if (tokens.size() < 3)
        return std::nullopt;
    // Copied, not referenced, because pop_back destroys the token.
    const std::string result = tokens.back();
    tokens.pop_back();
    const std::string doubled = tokens.back();
    tokens.pop_back();
    const auto cards = casinoCards(tokens);
    const CasinoResultName* name = nullptr;
    for (const CasinoResultName& n : CasinoResults)
        if (result.size() == 1 && result[0] == n.letter)
            name = &n;
    if (!cards || !name || (doubled != "D" && doubled != "-"))
        return std::nullopt;
    const std::string cardsText = cardsInWords(say, *cards);
    // The total is counted again from the cards, but the result is taken from its letter: the
    // cards alone cannot tell a surrendered hand, or a win from a loss.
    const std::string total = std::to_string(casinoTotal(*cards).total);
    const std::string resultText = say(name->words);
    return doubled == "D"
               ? say(VELMORA_TEXT("History", "%1 doubled = %2, %3"), {cardsText, total, resultText})
               : say(VELMORA_TEXT("History", "%1 = %2, %3"), {cardsText, total, resultText});
}

// "Ah Kd|10|5|Tc 9s - L" becomes "Dealer A♥ K♦ = blackjack; insurance 5 won; player 10♣ 9♠ = 19,
// lose". The dealer comes first here, while the BlackJack row starts with the player.
std::optional<std::string> casinoBlackjackInWords(const Words& say, const std::string& table) {
    const auto fields = split(table, '|');
    if (fields.size() < 4)
        return std::nullopt;
    const auto dealer = casinoCards(words(fields[0]));
    const auto bet = number(fields[1]);
    const auto insurance = number(fields[2]);
    // An empty field still gives one empty hand, which casinoHandInWords refuses, so a row without
    // hands is never put in words.
    const auto hands = split(fields[3], ';');
    // The first bet is checked but not shown: with splits and doubles it would not be the round's
    // whole stake.
    if (!dealer || !bet || !insurance || *bet < 0 || *insurance < 0 ||
        hands.size() > MostCasinoHands)
        return std::nullopt;
    const HandTotal dealerTotal = casinoTotal(*dealer);
    // Only two cards make a blackjack. A dealer's 21 from three or more reads as a plain total,
    // and insurance is then lost.
    const bool dealerBlackjack = dealer->size() == 2 && dealerTotal.total == 21;
    const std::string dealerCards = cardsInWords(say, *dealer);
    const std::string dealerText = std::to_string(dealerTotal.total);
    std::string text =
        dealerBlackjack ? say(VELMORA_TEXT("History", "Dealer %1 = blackjack"), {dealerCards})
        : dealerTotal.total > 21
            ? say(VELMORA_TEXT("History", "Dealer %1 = %2, bust"), {dealerCards, dealerText})
            : say(VELMORA_TEXT("History", "Dealer %1 = %2"), {dealerCards, dealerText});
    // Insurance pays 2:1 on a dealer blackjack and is lost otherwise.
    if (*insurance > 0)
        text +=
            dealerBlackjack
                ? say(VELMORA_TEXT("History", "; insurance %1 won"), {std::to_string(*insurance)})
                : say(VELMORA_TEXT("History", "; insurance %1 lost"), {std::to_string(*insurance)});
    // Hands are numbered from 1, and only when there are several. One unreadable hand drops the
    // whole sentence, including the text built so far.
    for (std::size_t k = 0; k < hands.size(); ++k) {
        const auto hand = casinoHandInWords(say, hands[k]);
        if (!hand)
            return std::nullopt;
        text += hands.size() == 1
                    ? say(VELMORA_TEXT("History", "; player %1"), {*hand})
                    : say(VELMORA_TEXT("History", "; hand %1: %2"), {std::to_string(k + 1), *hand});
    }
    return text;
}

// Both bounds are inclusive, and one bad number fails the list. An empty text passes as an empty
// list, and repeated numbers are kept, so callers check how many came back.
std::optional<std::vector<int>> parseNumbers(const std::string& text, int lowest, int highest) {
    std::vector<int> values;
    for (const std::string& token : words(text)) {
        const auto value = number(token);
        if (!value || *value < lowest || *value > highest)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::string numbersInWords(const std::vector<int>& values) {
    std::vector<std::string> parts;
    for (const int value : values)
        parts.push_back(std::to_string(value));
    return joined(parts);
}

// The hits are not stored but found again by comparing picks with balls. Picks of 3, 17 and 40
// with only 17 among the balls end in "1 hit (17)".
std::optional<std::string> kenoInWords(const Words& say, const std::string& table) {
    const auto fields = split(table, '|');
    if (fields.size() < 2)
        return std::nullopt;
    const auto picks = parseNumbers(fields[0], 1, KenoSpots);
    const auto drawn = parseNumbers(fields[1], 1, KenoSpots);
    // The number of picks may vary up to its limit, but the balls must be a complete draw: a
    // shorter list would give a wrong count of hits.
    if (!picks || !drawn || picks->empty() || int(picks->size()) > KenoMaxPicks ||
        int(drawn->size()) != KenoBalls)
        return std::nullopt;
    std::vector<int> hits;
    // Walks the picks, not the balls, so hits are listed in the order of the picks.
    for (const int pick : *picks)
        if (std::find(drawn->begin(), drawn->end(), pick) != drawn->end())
            hits.push_back(pick);
    const std::string picked = numbersInWords(*picks);
    const std::string balls = numbersInWords(*drawn);
    const std::string count = std::to_string(hits.size());
    // Without hits there is nothing to put in brackets, so that sentence has none. One hit and
    // several are separate texts because languages form the plural differently.
    if (hits.empty())
        return say(VELMORA_TEXT("History", "picked %1; drawn %2; %3 hits"), {picked, balls, count});
    const std::string which = numbersInWords(hits);
    return hits.size() == 1 ? say(VELMORA_TEXT("History", "picked %1; drawn %2; %3 hit (%4)"),
                                  {picked, balls, count, which})
                            : say(VELMORA_TEXT("History", "picked %1; drawn %2; %3 hits (%4)"),
                                  {picked, balls, count, which});
}

// A slot symbol's picture name ("cherry") as the sentence says it.
std::string symbolWords(const Words& say, const std::string& symbol) {
    // Lists the names so that each is marked for translation. A name missing here is shown as it
    // is stored.
    static const char* const names[] = {
        VELMORA_TEXT("History", "cherry"), VELMORA_TEXT("History", "face"),
        VELMORA_TEXT("History", "star"),   VELMORA_TEXT("History", "ant"),
        VELMORA_TEXT("History", "chick"),  VELMORA_TEXT("History", "dollar")};
    for (const char* name : names)
        if (symbol == name)
            return say(name);
    return symbol;
}

std::optional<std::string> slotsInWords(const Words& say, const std::string& table) {
    // The pay line is the first field; anything after a '|' is ignored. An empty text gives no
    // symbols and fails the count below.
    const auto symbols = words(split(table, '|')[0]);
    if (symbols.size() != ReelCount)
        return std::nullopt;
    for (const std::string& symbol : symbols) {
        bool known = false;
        // Walks the enumeration from Cherry to Dollar, so the values between must be consecutive;
        // a symbol added outside that range would make its rows unreadable here.
        for (int s = int(SlotSymbol::Cherry); s <= int(SlotSymbol::Dollar); ++s)
            known = known || symbol == slotSymbolName(SlotSymbol(s));
        if (!known)
            return std::nullopt;
    }
    std::vector<std::string> shown;
    for (const std::string& symbol : symbols)
        shown.push_back(symbolWords(say, symbol));
    return say(VELMORA_TEXT("History", "line %1"), {joined(shown)});
}

// Only the squares are stored; which values came up often enough is counted again here, and the
// amount won is added by describeRound.
std::optional<std::string> scratchInWords(const Words& say, const std::string& table) {
    const auto squares = parseNumbers(split(table, '|')[0], 1, ScratchHighestValue);
    if (!squares || int(squares->size()) != ScratchSquares)
        return std::nullopt;
    std::vector<std::string> threes;
    // Goes through the possible values rather than the squares, so each value is named once
    // however often it shows. Six squares have room for two values three times each, hence a list.
    for (const int value : ScratchValues) {
        const auto shown = std::count(squares->begin(), squares->end(), value);
        if (shown >= ScratchMarks)
            threes.push_back(say(VELMORA_TEXT("History", "%1 shown %2 times"),
                                 {std::to_string(value), std::to_string(shown)}));
    }
    return say(VELMORA_TEXT("History", "squares %1, %2"),
               {numbersInWords(*squares), threes.empty()
                                              ? say(VELMORA_TEXT("History", "nothing three times"))
                                              : joined(threes, ", ")});
}

} // namespace

// ---- The records ---------------------------------------------------------------------------

RoundRecord videoPokerRecord(const VideoPokerState& state, const Hand& dealt) {
    // `dealt` must be the hand as it was before the draw: the state keeps only the current one,
    // which is written as the final hand. Call it once the draw is evaluated, so that lastWin and
    // category belong to this round.
    RoundRecord record;
    record.game = videoPokerGame(state.machine);
    record.stake = state.currentBet;
    record.returned = state.lastWin;
    record.variant = state.currentBet;
    std::vector<std::string> before, after;
    std::string holds;
    for (int k = 0; k < VideoPokerSlots; ++k) {
        before.push_back(cardToken(state.machine, dealt[k]));
        after.push_back(cardToken(state.machine, state.hand[k]));
        // One mark per slot, in the same order as the cards, because pokerInWords matches them by
        // position.
        holds += state.held[k] ? '1' : '0';
    }
    record.table =
        joined(before) + "|" + holds + "|" + joined(after) + "|" + std::to_string(state.category);
    return record;
}

// The stake comes from the settlement, while the variant and the table text carry the table's
// current bet.
RoundRecord blackjackRecord(const BlackjackTable& table, const TableStep& settlement) {
    RoundRecord record;
    record.game = GameId::BlackJack;
    record.stake = settlement.stake;
    record.returned = settlement.outcome.returned;
    record.variant = table.currentBet;
    auto cards = [](const std::array<CardNumber, HandPlaces + 1>& places) {
        std::vector<std::string> tokens;
        // Places count from 1, and the first 0 ends the hand. The Jacks or Better machine is named
        // because it has no numbers above 52: one that strayed in becomes "?" and not a joker or a
        // marked deuce.
        for (int k = 1; k <= HandPlaces && places[k] != 0; ++k)
            tokens.push_back(cardToken(Machine::JacksOrBetter, places[k]));
        return joined(tokens);
    };
    record.table = cards(table.playerCards) + "|" + cards(table.dealerCards) + "|" +
                   std::to_string(table.currentBet) + "|" + (table.doubled ? "D" : "-");
    return record;
}

RoundRecord casinoBlackjackRecord(const CasinoTable& table, const CasinoStep& settlement) {
    RoundRecord record;
    record.game = GameId::CasinoBlackJack;
    // The settlement's sums are the round's; the table's running ones agree with them then and
    // still give the round so far should a caller hand over a step that did not settle.
    record.stake = settlement.settled ? settlement.roundStake : table.roundStaked;
    record.returned = settlement.settled ? settlement.roundReturn : table.roundReturned;
    record.variant = table.bet;
    // Each hand is its cards, the doubling mark and the result letter, parted by blanks. The marks
    // must stay the last two, because casinoHandInWords takes them off the end.
    std::vector<std::string> hands;
    for (const CasinoHand& hand : table.hands)
        hands.push_back(shoeCardsToken(hand.cards) + " " + (hand.doubled ? "D" : "-") + " " +
                        casinoResultLetter(hand.result));
    record.table = shoeCardsToken(table.dealer) + "|" + std::to_string(table.bet) + "|" +
                   std::to_string(table.insurance) + "|" + joined(hands, ";");
    return record;
}

// The variant is the number of picks, not the bet as in the other games' records.
RoundRecord kenoRecord(const KenoGame& game, std::int32_t won) {
    RoundRecord record;
    record.game = GameId::Keno;
    record.stake = game.currentBet;
    record.returned = won;
    record.variant = game.pickCount;
    std::vector<std::string> picks, balls;
    // Going through the spots by number writes the picks in ascending order, whatever order the
    // player chose them in. The balls below keep the order of the draw.
    for (int n = 1; n <= KenoSpots; ++n)
        if (game.picked[n])
            picks.push_back(std::to_string(n));
    for (int k = 1; k <= KenoBalls; ++k)
        balls.push_back(std::to_string(game.drawn[k]));
    record.table = joined(picks) + "|" + joined(balls);
    return record;
}

RoundRecord slotsRecord(const SlotState& state, std::int32_t won) {
    RoundRecord record;
    record.game = GameId::Slots;
    record.stake = state.currentBet;
    record.returned = won;
    record.variant = state.currentBet;
    // Symbols are stored by name and parted by blanks, so a name from slotSymbolName must not
    // contain a blank or a '|'.
    std::vector<std::string> symbols;
    for (const SlotSymbol symbol : state.lineSymbols)
        symbols.push_back(slotSymbolName(symbol));
    record.table = joined(symbols);
    return record;
}

RoundRecord scratchRecord(const ScratchGame& game, std::int32_t won) {
    RoundRecord record;
    record.game = GameId::ScratchCard;
    record.stake = game.currentBet;
    record.returned = won;
    record.variant = game.currentBet;
    std::vector<std::string> squares;
    // The pool counts from 1, and only its first ScratchSquares entries are the card's squares.
    for (int square = 1; square <= ScratchSquares; ++square)
        squares.push_back(std::to_string(game.tokenPool[std::size_t(square)]));
    record.table = joined(squares);
    return record;
}

// ---- In words ------------------------------------------------------------------------------

std::string cardInWords(Machine machine, CardNumber card) {
    // Always English, as Words{} does not translate.
    const int natural = naturalCard(machine, card);
    return natural < 0 ? std::string("?") : naturalInWords(Words{}, natural);
}

std::string handInWords(Machine machine, HandCategory category) {
    return handWords(Words{}, machine, category);
}

std::string describeRound(GameId game, const std::string& table, std::int32_t returned,
                          bool translated) {
    // A text that cannot be read comes back unchanged and without the paid clause, so the caller
    // always has something to show. The same happens for a game that has no branch below.
    const Words say{translated};
    if (game == GameId::CasinoBlackJack) {
        // Its clauses are parted by semicolons, a hand's own by commas.
        const auto text = casinoBlackjackInWords(say, table);
        return text ? *text + paidClause(say, returned, true) : table;
    }
    std::optional<std::string> text;
    // pokerMachine gives a machine only for the video poker games; the rest fall through to the
    // comparisons.
    if (const auto machine = pokerMachine(game))
        text = pokerInWords(say, *machine, table);
    else if (game == GameId::BlackJack)
        text = blackjackInWords(say, table);
    else if (game == GameId::Keno)
        text = kenoInWords(say, table);
    else if (game == GameId::Slots)
        text = slotsInWords(say, table);
    else if (game == GameId::ScratchCard)
        text = scratchInWords(say, table);
    return text ? *text + paidClause(say, returned) : table;
}

// ---- Figures -------------------------------------------------------------------------------

bool coachMistake(const RoundRecord& round) {
    // Both values must be present, so a round without advice is never a mistake. The tolerance
    // absorbs tiny differences between computed values: play that falls short by exactly the
    // tolerance still counts as right.
    return round.bestValue && round.playedValue &&
           *round.playedValue < *round.bestValue - CoachTolerance;
}

double coachCost(const RoundRecord& round) {
    // The full gap, with the tolerance not taken off: it only decides whether there is a mistake
    // at all.
    return coachMistake(round) ? *round.bestValue - *round.playedValue : 0.0;
}

// Rounds must come in the order they were played, since the losing run depends on what came just
// before. Called once per round on the same figures; nothing can be taken out again.
void addRound(GameFigures& figures, const RoundRecord& round) {
    ++figures.rounds;
    figures.staked += round.stake;
    figures.returned += round.returned;
    // The count was raised above, so 1 means this is the first round, which sets the figure
    // outright instead of comparing it with a starting value.
    figures.biggestWin = figures.rounds == 1
                             ? round.returned
                             : std::max<std::int64_t>(figures.biggestWin, round.returned);
    // A round that is not lost ends the run. For lost, lost, won, lost the run goes 1, 2, 0, 1 and
    // the longest stays 2; the longest is updated second so that it includes this round.
    figures.losingRun = roundLost(round) ? figures.losingRun + 1 : 0;
    figures.longestLosingRun = std::max(figures.longestLosingRun, figures.losingRun);
    // Counts each round with advice, right or wrong, so it is the total that coachMistakes is a
    // part of.
    if (round.bestValue && round.playedValue)
        ++figures.coached;
    if (coachMistake(round)) {
        ++figures.coachMistakes;
        figures.coachCost += coachCost(round);
    }
}

} // namespace velmora
