// A hold read the way a chart names it. The hold is classified once in full detail (its fine
// pattern); the medium and coarse patterns forget some of the detail. Only ranks, suit equality,
// wild cards and counts are read, so a pattern never depends on which suit is which or on the
// order of the cards.
#include "core/odds/holdpatterns.h"

#include "core/text/text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace velmora {

namespace {

constexpr int Ace = 14; // ranks 2..14 here, the ace high
constexpr int WildRank = 15;

enum class Kind : std::uint8_t {
    None,
    Redraw,
    Made,     // the held cards make a paying line: `line`
    Wilds,    // wild cards alone
    Trips,    // three of a kind, wild cards counted
    TwoPair,  // two natural pairs
    Pair,     // one natural pair
    Royal,    // suited cards of ten to ace, no pair
    Straight, // distinct ranks that fit a straight
    StraightFlush,
    Flush,
    High,   // unsuited high cards
    Paying, // any paying hand but a pair, held by the cards that pay (coarse)
};

enum Group {
    NoGroup,
    HighGroup, // a paying pair rank
    LowGroup,
    AcesGroup,
    JackToKingGroup,
    TwoToFourGroup,
    FiveToTenGroup,
    FiveToKingGroup,
    AcesUpGroup,
    QuadsUpGroup, // four of a kind or a better line
    RoyalUpGroup, // with wild cards, the lines above the straight flush: royals, five of a kind
    TwoUpGroup,   // two or three deuces alone
};

enum Shape { NoShape, OpenShape, InsideShape };

// Penalty cards among the discards: what a published chart writes as a footnote.
enum Penalty : unsigned {
    FlushPenalty = 1,    // a discarded card of the held suit
    StraightPenalty = 2, // a discarded card that would fit a straight with the held ranks
};

// Every detail of a pattern; a field left at its "unsaid" value is not part of the pattern.
struct Fields {
    Kind kind = Kind::None;
    std::int8_t wilds = 0;
    std::int8_t cards = 0;
    std::int8_t line = 0;
    std::int8_t group = NoGroup;
    std::int8_t high = -1; // high cards held; -1 unsaid
    std::int8_t shape = NoShape;
    std::int8_t gaps = -1;   // ranks missing between the held ones; -1 unsaid
    std::int8_t edge = -1;   // 1 when the ends of the ranks leave fewer straights; -1 unsaid
    std::int8_t top = 0;     // the highest rank, when only that is said
    std::uint16_t ranks = 0; // every held natural rank (bit r), when they are said
    std::uint8_t penalty = 0;
    bool penaltySaid = false;
    std::uint16_t held = 0; // every held natural rank, whether said or not (not part of the code)
    bool allWilds = true;   // every wild card of the hand held (not part of the code)
};

// The wild count of a coarse pattern: any number, every wild card of the hand held.
constexpr int AnyWilds = 7;

PatternCode pack(const Fields& f) {
    if (f.kind == Kind::None)
        return 0;
    PatternCode c = 0;
    int at = 0;
    auto put = [&](PatternCode value, int bits) {
        c |= value << at;
        at += bits;
    };
    put(static_cast<PatternCode>(f.kind), 4);
    put(static_cast<PatternCode>(f.wilds), 3);
    put(static_cast<PatternCode>(f.cards), 3);
    put(static_cast<PatternCode>(f.line), 5);
    put(static_cast<PatternCode>(f.group), 4);
    put(static_cast<PatternCode>(f.high + 1), 3);
    put(static_cast<PatternCode>(f.shape), 2);
    put(static_cast<PatternCode>(f.gaps + 1), 3);
    put(static_cast<PatternCode>(f.edge + 1), 2);
    put(static_cast<PatternCode>(f.top), 4);
    put(static_cast<PatternCode>(f.ranks), 15);
    put(static_cast<PatternCode>(f.penalty), 4);
    put(f.penaltySaid ? 1 : 0, 1);
    return c;
}

Fields unpack(PatternCode c) {
    int at = 0;
    auto take = [&](int bits) {
        const auto value = static_cast<int>((c >> at) & ((PatternCode{1} << bits) - 1));
        at += bits;
        return value;
    };
    Fields f;
    f.kind = static_cast<Kind>(take(4));
    f.wilds = take(3);
    f.cards = take(3);
    f.line = take(5);
    f.group = take(4);
    f.high = take(3) - 1;
    f.shape = take(2);
    f.gaps = take(3) - 1;
    f.edge = take(2) - 1;
    f.top = take(4);
    f.ranks = static_cast<unsigned>(take(15));
    f.penalty = static_cast<unsigned>(take(4));
    f.penaltySaid = take(1) != 0;
    return f;
}

// What a family's charts need to know of it.
struct Facts {
    int highRank = 0;   // the lowest paying pair rank (J, K); 0 when no pair pays
    bool bonus = false; // quads, trips and pairs read by the bonus families' rank groups
    bool deuces = false;
    bool jokers = false;
    int deckSize = 52;
    int lines = 0;
    int fullHouse = 0; // the full house's line: the lines above it are four of a kind or better
    int straightFlush = 0;
    int fourDeuces = -1;
    bool twoPairPays = true;
};

Facts factsOf(PokerFamily family) {
    Facts f;
    const PokerFamilyInfo& info = familyInfo(family);
    f.lines = static_cast<int>(info.lines.size());
    f.deckSize = info.deckSize;
    if (lineIndex(family, "jacks-or-better") >= 0)
        f.highRank = 11;
    else if (lineIndex(family, "kings-or-better") >= 0)
        f.highRank = 13;
    f.bonus = lineIndex(family, "four-aces") >= 0;
    f.deuces = family == PokerFamily::DeucesWild || family == PokerFamily::SuiteDeuces;
    f.jokers = family == PokerFamily::JokerPoker || family == PokerFamily::SuiteJokers;
    f.fullHouse = lineIndex(family, "full-house");
    f.straightFlush = lineIndex(family, "straight-flush");
    f.fourDeuces = lineIndex(family, "four-deuces");
    f.twoPairPays = lineIndex(family, "two-pair") >= 0; // else three of a kind is the lowest made
    return f;
}

const Facts& facts(PokerFamily family) {
    static const auto all = [] {
        std::array<Facts, PokerFamilyCount> a{};
        for (PokerFamily f : allPokerFamilies())
            a[static_cast<std::size_t>(f)] = factsOf(f);
        return a;
    }();
    return all[static_cast<std::size_t>(family)];
}

// A card of the family's deck -> rank 2..14, WildRank for a wild card, 0 for no card of the
// deck; and its suit 0..3 (-1 for a wild card).
struct Card {
    int rank = 0;
    int suit = -1;
};

Card readCard(PokerFamily family, const Facts& f, CardNumber n) {
    if (n >= 1 && n <= 52) {
        const int rank = cardRank(n) == 1 ? Ace : cardRank(n);
        if (f.deuces && rank == 2)
            return {WildRank, -1};
        return {rank, cardSuit(n)};
    }
    if (f.jokers && n > 52 && n <= f.deckSize)
        return {WildRank, -1};
    if (family == PokerFamily::SuiteDeuces && n >= 53 && n <= 56)
        return {WildRank, -1};
    return {};
}

// Every card number of the family's deck read once: 0 up to 56.
const Card& cardOf(PokerFamily family, CardNumber n) {
    static const auto all = [] {
        std::array<std::array<Card, 57>, PokerFamilyCount> a{};
        for (PokerFamily f : allPokerFamilies())
            for (int c = 0; c < 57; ++c)
                a[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] =
                    readCard(f, facts(f), c);
        return a;
    }();
    static const Card none;
    return n >= 0 && n < 57 ? all[static_cast<std::size_t>(family)][static_cast<std::size_t>(n)]
                            : none;
}

bool isHigh(const Facts& f, int rank) {
    return f.highRank > 0 && rank >= f.highRank && rank != WildRank;
}

int quadLine(PokerFamily family, const Facts& f, int rank) {
    if (f.bonus) {
        if (rank == Ace)
            return lineIndex(family, "four-aces");
        if (rank >= 2 && rank <= 4)
            return lineIndex(family, "four-2-4");
        return lineIndex(family, "four-5-k");
    }
    return lineIndex(family, "four-of-a-kind");
}

// Lines a five-card hold is kept for: the ones that need all five cards. Quads keep four cards
// unless the kicker pays, trips three, pairs two.
bool needsFiveCards(const char* lineId) {
    static const char* const fewer[] = {"four-of-a-kind", "four-aces",       "four-2-4",
                                        "four-5-k",       "four-deuces",     "three-of-a-kind",
                                        "two-pair",       "jacks-or-better", "kings-or-better"};
    for (const char* id : fewer)
        if (std::strcmp(id, lineId) == 0)
            return false;
    return true;
}

// How the held natural ranks (bit r, 2..14) sit among the ten straights: how many contain them,
// and the fewest ranks one of those spans.
struct Fit {
    int ways = 0;
    int span = 99;
};

Fit countStraightFit(unsigned ranks) {
    Fit fit;
    // The ace also plays low: bit 1.
    const unsigned withLowAce = (ranks & (1u << Ace)) ? (ranks & ~(1u << Ace)) | 2u : ranks;
    for (int start = 1; start <= 10; ++start) {
        const unsigned window = 0x1Fu << start;
        const unsigned set = start == 1 ? withLowAce : ranks;
        if ((set & ~window) != 0)
            continue;
        ++fit.ways;
        const int low = std::countr_zero(set);
        const int high = 31 - std::countl_zero(set);
        fit.span = std::min(fit.span, high - low + 1);
    }
    return fit;
}

// The same, looked up: ranks 2..14 make 8192 sets.
Fit straightFit(unsigned ranks) {
    static const auto table = [] {
        std::array<Fit, 1u << 13> t{};
        for (unsigned set = 0; set < t.size(); ++set)
            t[set] = countStraightFit(set << 2);
        return t;
    }();
    return table[(ranks >> 2) & 0x1FFFu];
}

Fields classify(PokerFamily family, const Facts& f, const Hand& hand, int mask) {
    Fields out;
    std::array<Card, 5> cards{};
    for (int slot = 0; slot < 5; ++slot) {
        cards[slot] = cardOf(family, hand[slot]);
        if (cards[slot].rank == 0)
            return out;
    }
    const int k = std::popcount(static_cast<unsigned>(mask & 31));
    out.cards = k;
    if (k == 0) {
        out.kind = Kind::Redraw;
        return out;
    }
    std::array<int, 16> count{};
    unsigned ranks = 0;
    int naturals = 0;
    int suit = -2; // -2 none yet, -1 more than one
    for (int slot = 0; slot < 5; ++slot) {
        if (!(mask & (1 << slot)))
            continue;
        const Card c = cards[slot];
        if (c.rank == WildRank) {
            ++out.wilds;
            continue;
        }
        ++naturals;
        ++count[c.rank];
        ranks |= 1u << c.rank;
        suit = suit == -2 ? c.suit : (suit == c.suit ? suit : -1);
    }
    const int w = out.wilds;
    for (int slot = 0; slot < 5; ++slot)
        if (cards[slot].rank == WildRank && !(mask & (1 << slot)))
            out.allWilds = false;
    if (k == 5) {
        const int line = evaluateFamilyHand(family, hand);
        if (line < f.lines && needsFiveCards(familyInfo(family).lines[line].id)) {
            out.kind = Kind::Made;
            out.line = line;
        }
        return out;
    }
    if (naturals == 0) {
        // Four deuces pay as they are: a made hand, held without a kicker.
        if (f.deuces && w == 4 && f.fourDeuces >= 0) {
            out.kind = Kind::Made;
            out.line = static_cast<std::int8_t>(f.fourDeuces);
            out.wilds = 0; // the line says them
        } else {
            out.kind = Kind::Wilds;
        }
        return out;
    }
    const int distinct = std::popcount(ranks);
    if (distinct < naturals) { // a natural pair among the held cards
        if (distinct == 1) {
            const int rank = std::countr_zero(ranks);
            if (k == 4) {
                out.kind = Kind::Made;
                out.line = quadLine(family, f, rank);
            } else if (k == 3) {
                out.kind = Kind::Trips;
                if (f.bonus)
                    out.group =
                        rank == Ace ? AcesGroup : (rank <= 4 ? TwoToFourGroup : FiveToKingGroup);
            } else {
                out.kind = Kind::Pair;
                if (f.bonus)
                    out.group = rank == Ace          ? AcesGroup
                                : rank >= f.highRank ? JackToKingGroup
                                : rank <= 4          ? TwoToFourGroup
                                                     : FiveToTenGroup;
                else if (f.highRank > 0)
                    out.group = rank >= f.highRank ? HighGroup : LowGroup;
            }
        } else if (w == 0 && k == 4 && distinct == 2 && count[std::countr_zero(ranks)] == 2) {
            out.kind = Kind::TwoPair;
            if (f.bonus && (ranks & (1u << Ace)))
                out.group = AcesUpGroup;
        }
        return out;
    }
    int high = 0;
    for (int r = 2; r <= Ace; ++r)
        if ((ranks & (1u << r)) && isHigh(f, r))
            ++high;
    const bool allHigh = high == naturals;
    if (f.highRank > 0)
        out.high = high;
    if (k == 1) {
        if (allHigh) {
            out.kind = Kind::High;
            out.ranks = ranks;
        }
        return out;
    }
    out.held = ranks;
    const Fit fit = straightFit(ranks);
    const bool suited = suit >= 0;
    // The discards: penalty cards for the short draws.
    unsigned penalty = 0;
    for (int slot = 0; slot < 5; ++slot) {
        if (mask & (1 << slot))
            continue;
        const Card c = cards[slot];
        if (c.rank == WildRank)
            continue;
        if (suited && c.suit == suit)
            penalty |= FlushPenalty;
        if (!(ranks & (1u << c.rank)) && straightFit(ranks | (1u << c.rank)).ways > 0)
            penalty |= StraightPenalty;
    }
    if (suited && (ranks & 0x7C00u) == ranks) { // ten to ace only
        out.kind = Kind::Royal;
        out.ranks = ranks;
    } else if (suited && fit.ways > 0) {
        out.kind = Kind::StraightFlush;
        out.gaps = fit.span - naturals;
        out.shape = fit.ways >= 2 ? OpenShape : InsideShape;
        out.edge = fit.ways < 6 - fit.span ? 1 : 0;
    } else if (suited && k >= 3) {
        out.kind = Kind::Flush;
    } else if (!suited && w == 0 && allHigh && k <= 3) {
        out.kind = Kind::High;
        out.ranks = ranks;
    } else if (!suited && fit.ways > 0 && k >= 3) {
        out.kind = Kind::Straight;
        out.shape = fit.ways >= 2 ? OpenShape : InsideShape;
    } else {
        return out;
    }
    // Where no pair pays there are no high cards to tell draws apart: their highest rank does.
    // An ace with nothing above 5 plays low in a straight: then 5 (or below) is the highest.
    if (f.highRank == 0 && out.kind != Kind::Royal && out.kind != Kind::High) {
        const bool aceLow = out.kind != Kind::Flush && (ranks & (1u << Ace)) &&
                            (ranks & ~(1u << Ace) & ~0x3Cu) == 0;
        out.top = 31 - std::countl_zero(aceLow ? ranks & ~(1u << Ace) : ranks);
    }
    out.penalty = penalty;
    out.penaltySaid = true;
    return out;
}

// The fine pattern of a hold said with less detail.
Fields atLevel(const Facts& facts, Fields f, PatternLevel level) {
    if (level == PatternLevel::Fine || level == PatternLevel::Refined) {
        // Penalties are said for the short draws only, where they change the play.
        if (level == PatternLevel::Fine ||
            !(f.kind == Kind::High || (f.kind == Kind::Royal && f.cards <= 3) ||
              (f.kind == Kind::StraightFlush && f.cards == 3)))
            f.penaltySaid = false;
        if (!f.penaltySaid)
            f.penalty = 0;
        // Of a two-card royal draw, only the high cards matter beyond the ranks said.
        if (f.kind == Kind::StraightFlush && f.cards == 4)
            f.gaps = -1, f.edge = -1;
        if (f.kind == Kind::StraightFlush && f.cards == 3)
            f.shape = NoShape;
        if (f.kind == Kind::StraightFlush && f.cards <= 2)
            f.shape = NoShape, f.gaps = -1, f.edge = -1, f.high = -1;
        if (f.kind == Kind::Royal && f.cards >= 4)
            f.ranks = 0, f.high = -1;
        if (f.kind == Kind::Royal && f.cards <= 3)
            f.high = -1; // the ranks say it
        if (f.kind == Kind::Straight && f.cards == 3)
            f.shape = NoShape;
        if (f.kind == Kind::Straight && f.cards == 4)
            f.high = f.high; // shape and high cards
        // Three to a straight, and with wild cards any straight or straight flush draw, plays by
        // its exact ranks, the way a deuces chart writes "2 deuces, 4 to a straight flush: 6 7".
        if (level == PatternLevel::Refined &&
            (((facts.deuces || facts.jokers) && f.kind == Kind::StraightFlush) ||
             (f.kind == Kind::Straight && (f.cards == 3 || facts.deuces || facts.jokers)))) {
            f.ranks = f.held; // which says the shape, the gaps and the highest rank too
            f.shape = NoShape, f.gaps = -1, f.edge = -1, f.high = -1, f.top = 0;
        }
        return f;
    }
    f.penalty = 0;
    f.penaltySaid = false;
    f.edge = -1;
    if (f.kind != Kind::High)
        f.top = 0;
    switch (f.kind) {
    case Kind::Made:
        // A beginner holds the cards that pay; four of a kind and better may rank apart.
        if (level == PatternLevel::Coarse) {
            f.group = f.line < facts.fullHouse ? QuadsUpGroup : NoGroup;
            if ((facts.deuces || facts.jokers) && f.line < facts.straightFlush)
                f.group = RoyalUpGroup;
            f.kind = Kind::Paying, f.line = 0, f.cards = 0;
        }
        break;
    case Kind::Royal:
        // A beginner reads two suited high cards as two high cards (suited ones come first).
        if (level == PatternLevel::Coarse && f.cards == 2 && f.wilds == 0 && f.high == 2) {
            f.kind = Kind::High;
            f.ranks = 0;
            f.high = -1;
            break;
        }
        f.ranks = 0;
        if (level == PatternLevel::Coarse || f.cards >= 4)
            f.high = -1;
        break;
    case Kind::StraightFlush:
        if (f.cards == 4) {
            f.gaps = -1;
            f.high = -1;
            if (level == PatternLevel::Coarse)
                f.shape = NoShape;
        } else {
            f.shape = NoShape;
            if (level == PatternLevel::Coarse || f.cards <= 2)
                f.gaps = -1, f.high = -1;
        }
        break;
    case Kind::Flush:
        if (level == PatternLevel::Coarse)
            f.high = -1;
        break;
    case Kind::Straight:
        if (f.cards == 3)
            f.shape = NoShape;
        if (level == PatternLevel::Coarse)
            f.high = -1;
        break;
    case Kind::High:
        f.high = -1;
        if (level == PatternLevel::Coarse) {
            f.ranks = 0;
        } else if (f.cards > 1) {
            f.top = static_cast<std::int8_t>(31 - std::countl_zero(unsigned{f.ranks}));
            f.ranks = 0;
        }
        break;
    case Kind::Pair:
        if (level == PatternLevel::Coarse && f.group != NoGroup)
            f.group = (f.group == AcesGroup || f.group == JackToKingGroup || f.group == HighGroup)
                          ? HighGroup
                          : LowGroup;
        break;
    case Kind::Trips:
    case Kind::TwoPair:
        // Where two pair pays nothing (deuces wild) it stays two pair, a line of its own.
        if (level == PatternLevel::Coarse && (f.kind == Kind::Trips || facts.twoPairPays))
            f.kind = Kind::Paying, f.group = NoGroup, f.cards = 0;
        else if (level == PatternLevel::Coarse)
            f.group = NoGroup;
        break;
    default:
        break;
    }
    // A beginner's wild-card chart counts the wild cards in ("4 to a royal flush, deuces
    // counted") and never throws one away: a hold that does has no coarse pattern.
    if (level == PatternLevel::Coarse && (facts.deuces || facts.jokers) && f.kind != Kind::Redraw) {
        if (!f.allWilds)
            return Fields{};
        f.wilds = AnyWilds;
        if (f.kind == Kind::Wilds)
            f.cards = 0;
    }
    return f;
}

// A chart's words: the English as written (what charts, files and scripts keep), or in the
// player's language for a window. Every text passed is marked for the translators where written.
struct Words {
    bool translated = false;
    std::string operator()(const char* english) const {
        return translated ? coreText("Chart lines", english) : std::string(english);
    }
    std::string operator()(const char* english,
                           std::initializer_list<std::string_view> args) const {
        return translated ? fillArguments(coreText("Chart lines", english), args)
                          : fillArguments(english, args);
    }
};

char rankLetter(int rank) {
    static const char letters[] = "??23456789TJQKA";
    return rank >= 2 && rank <= Ace ? letters[rank] : '?';
}

// "A K Q", highest first.
std::string rankList(unsigned ranks, const char* separator) {
    std::string s;
    for (int r = Ace; r >= 2; --r)
        if (ranks & (1u << r)) {
            if (!s.empty())
                s += separator;
            s += rankLetter(r);
        }
    return s;
}

// The ranks of a straight draw, highest first, an ace last where it plays low: "5 4 3 A".
std::string straightRanks(unsigned ranks, const char* separator) {
    if (!(ranks & (1u << Ace)) || (ranks & ~(1u << Ace) & ~0x3Cu) != 0)
        return rankList(ranks, separator);
    return rankList(ranks & ~(1u << Ace), separator) + separator + rankLetter(Ace);
}

std::string rankName(const Words& say, int rank) {
    switch (rank) {
    case Ace:
        return say(VELMORA_TEXT("Chart lines", "ace"));
    case 13:
        return say(VELMORA_TEXT("Chart lines", "king"));
    case 12:
        return say(VELMORA_TEXT("Chart lines", "queen"));
    case 11:
        return say(VELMORA_TEXT("Chart lines", "jack"));
    default:
        return std::to_string(rank);
    }
}

std::string lineText(const Words& say, const char* lineId) {
    static const std::pair<const char*, const char*> names[] = {
        {"royal-flush", VELMORA_TEXT("Chart lines", "Royal flush")},
        {"natural-royal-flush", VELMORA_TEXT("Chart lines", "Natural royal flush")},
        {"wild-royal-flush", VELMORA_TEXT("Chart lines", "Wild royal flush")},
        {"four-deuces", VELMORA_TEXT("Chart lines", "Four deuces")},
        {"five-of-a-kind", VELMORA_TEXT("Chart lines", "Five of a kind")},
        {"straight-flush", VELMORA_TEXT("Chart lines", "Straight flush")},
        {"four-aces-with-2-4", VELMORA_TEXT("Chart lines", "Four aces with a 2, 3 or 4")},
        {"four-2-4-with-a-4",
         VELMORA_TEXT("Chart lines", "Four 2s, 3s or 4s with an ace, 2, 3 or 4")},
        {"four-aces", VELMORA_TEXT("Chart lines", "Four aces")},
        {"four-2-4", VELMORA_TEXT("Chart lines", "Four 2s, 3s or 4s")},
        {"four-5-k", VELMORA_TEXT("Chart lines", "Four 5s to kings")},
        {"four-of-a-kind", VELMORA_TEXT("Chart lines", "Four of a kind")},
        {"full-house", VELMORA_TEXT("Chart lines", "Full house")},
        {"flush", VELMORA_TEXT("Chart lines", "Flush")},
        {"straight", VELMORA_TEXT("Chart lines", "Straight")},
        {"three-of-a-kind", VELMORA_TEXT("Chart lines", "Three of a kind")},
        {"two-pair", VELMORA_TEXT("Chart lines", "Two pair")},
    };
    for (const auto& [id, name] : names)
        if (std::strcmp(id, lineId) == 0)
            return say(name);
    return lineId;
}

// "no high cards", "one high card", "two high cards": the whole phrase for each count, as
// languages that agree the number with its noun need.
std::string highCount(const Words& say, int n) {
    static const char* const phrases[] = {VELMORA_TEXT("Chart lines", "no high cards"),
                                          VELMORA_TEXT("Chart lines", "one high card"),
                                          VELMORA_TEXT("Chart lines", "two high cards"),
                                          VELMORA_TEXT("Chart lines", "three high cards"),
                                          VELMORA_TEXT("Chart lines", "four high cards"),
                                          VELMORA_TEXT("Chart lines", "five high cards")};
    return n >= 0 && n <= 5
               ? say(phrases[n])
               : say(VELMORA_TEXT("Chart lines", "%1 high cards"), {std::to_string(n)});
}

// "no gaps", "one gap", "two gaps".
std::string gapCount(const Words& say, int n) {
    static const char* const phrases[] = {
        VELMORA_TEXT("Chart lines", "no gaps"),   VELMORA_TEXT("Chart lines", "one gap"),
        VELMORA_TEXT("Chart lines", "two gaps"),  VELMORA_TEXT("Chart lines", "three gaps"),
        VELMORA_TEXT("Chart lines", "four gaps"), VELMORA_TEXT("Chart lines", "five gaps")};
    return n >= 0 && n <= 5 ? say(phrases[n])
                            : say(VELMORA_TEXT("Chart lines", "%1 gaps"), {std::to_string(n)});
}

std::string penaltyText(const Words& say, const Fields& f) {
    if (!f.penaltySaid)
        return {};
    if (f.penalty == 0)
        return say(VELMORA_TEXT("Chart lines", ", no penalty card"));
    if ((f.penalty & FlushPenalty) && (f.penalty & StraightPenalty))
        return say(
            VELMORA_TEXT("Chart lines",
                         ", discarding a card of the suit and a card that would fit the straight"));
    if (f.penalty & FlushPenalty)
        return say(VELMORA_TEXT("Chart lines", ", discarding a card of the suit"));
    if (f.penalty & StraightPenalty)
        return say(VELMORA_TEXT("Chart lines", ", discarding a card that would fit the straight"));
    return say(VELMORA_TEXT("Chart lines", ", discarding "));
}

// A rank group's part of a key: ":low", ":aces-up"; empty for none.
const char* groupPart(int group) {
    switch (group) {
    case HighGroup:
        return ":high";
    case LowGroup:
        return ":low";
    case AcesGroup:
        return ":aces";
    case JackToKingGroup:
        return ":j-k";
    case TwoToFourGroup:
        return ":2-4";
    case FiveToTenGroup:
        return ":5-10";
    case FiveToKingGroup:
        return ":5-k";
    case AcesUpGroup:
        return ":aces-up";
    case QuadsUpGroup:
        return ":quads-up";
    case RoyalUpGroup:
        return ":royal-up";
    case TwoUpGroup:
        return ":2-up";
    default:
        return "";
    }
}

std::string keyBody(PokerFamily family, const Fields& f) {
    auto highPart = [&] { return f.high >= 0 ? ":high" + std::to_string(f.high) : std::string(); };
    auto shapePart = [&] {
        return f.shape == OpenShape     ? std::string(":open")
               : f.shape == InsideShape ? std::string(":inside")
                                        : std::string();
    };
    auto topPart = [&] { return f.top ? std::string(":to") + rankLetter(f.top) : std::string(); };
    auto penaltyPart = [&] {
        if (!f.penaltySaid)
            return std::string();
        std::string s = ":pen";
        if (f.penalty & FlushPenalty)
            s += "f";
        if (f.penalty & StraightPenalty)
            s += "s";
        return f.penalty == 0 ? std::string(":clean") : s;
    };
    auto groupName = [&] { return groupPart(f.group); };
    const std::string n = std::to_string(f.cards);
    switch (f.kind) {
    case Kind::Redraw:
        return "redraw";
    case Kind::Made:
        return familyInfo(family).lines[f.line].id;
    case Kind::Paying:
        return std::string("paying") + groupName();
    case Kind::Trips:
        return std::string("trips") + groupName();
    case Kind::TwoPair:
        return std::string("two-pair") + groupName();
    case Kind::Pair:
        return std::string("pair") + groupName();
    case Kind::Royal:
        return "royal" + n + highPart() + (f.ranks ? ":" + rankList(f.ranks, "") : "") +
               penaltyPart();
    case Kind::StraightFlush:
        return "sf" + n + shapePart() + (f.gaps >= 0 ? ":gaps" + std::to_string(f.gaps) : "") +
               highPart() + (f.edge == 1 ? ":edge" : "") + topPart() +
               (f.ranks ? ":" + straightRanks(f.ranks, "") : "") + penaltyPart();
    case Kind::Flush:
        return "flush" + n + highPart() + topPart();
    case Kind::Straight:
        return "straight" + n + shapePart() + highPart() + topPart() +
               (f.ranks ? ":" + straightRanks(f.ranks, "") : "");
    case Kind::High:
        return "high" + n + (f.top ? std::string(":top") + rankLetter(f.top) : "") +
               (f.ranks ? ":" + rankList(f.ranks, "") : "") + penaltyPart();
    default:
        return {};
    }
}

std::string textBody(const Words& say, PokerFamily family, const Facts& facts, const Fields& f) {
    auto highPart = [&] {
        return f.high >= 0 ? say(VELMORA_TEXT("Chart lines", ", %1"), {highCount(say, f.high)})
                           : std::string();
    };
    auto topText = [&] {
        return f.top ? say(VELMORA_TEXT("Chart lines", ", %1 the highest"),
                           {std::string(1, rankLetter(f.top))})
                     : std::string();
    };
    // The held ranks after a line's words: ": A K Q".
    auto ranksPart = [&](const std::string& ranks) {
        return say(VELMORA_TEXT("Chart lines", ": %1"), {ranks});
    };
    const std::string n = std::to_string(f.cards);
    const bool kings = facts.highRank == 13;
    switch (f.kind) {
    case Kind::Redraw:
        return say(VELMORA_TEXT("Chart lines", "Redraw all"));
    case Kind::Made:
        return lineText(say, familyInfo(family).lines[f.line].id);
    case Kind::Paying:
        if (f.group == QuadsUpGroup)
            return say(VELMORA_TEXT("Chart lines", "Four of a kind or better: the cards that pay"));
        if (f.group == RoyalUpGroup)
            return facts.deuces
                       ? say(VELMORA_TEXT(
                             "Chart lines",
                             "Royal flush, four deuces or five of a kind: the cards that pay"))
                       : say(VELMORA_TEXT("Chart lines",
                                          "Royal flush or five of a kind: the cards that pay"));
        return facts.twoPairPays
                   ? say(VELMORA_TEXT("Chart lines", "Two pair or better: the cards that pay"))
                   : say(VELMORA_TEXT("Chart lines",
                                      "Three of a kind or better: the cards that pay"));
    case Kind::Trips:
        switch (f.group) {
        case AcesGroup:
            return say(VELMORA_TEXT("Chart lines", "Three aces"));
        case TwoToFourGroup:
            return say(VELMORA_TEXT("Chart lines", "Three 2s, 3s or 4s"));
        case FiveToKingGroup:
            return say(VELMORA_TEXT("Chart lines", "Three 5s to kings"));
        default:
            return say(VELMORA_TEXT("Chart lines", "Three of a kind"));
        }
    case Kind::TwoPair:
        return f.group == AcesUpGroup ? say(VELMORA_TEXT("Chart lines", "Two pair, aces up"))
                                      : say(VELMORA_TEXT("Chart lines", "Two pair"));
    case Kind::Pair:
        switch (f.group) {
        case HighGroup:
            return kings ? say(VELMORA_TEXT("Chart lines", "High pair (kings or better)"))
                         : say(VELMORA_TEXT("Chart lines", "High pair (jacks or better)"));
        case LowGroup:
            return kings ? say(VELMORA_TEXT("Chart lines", "Low pair (2s to queens)"))
                         : say(VELMORA_TEXT("Chart lines", "Low pair (2s to 10s)"));
        case AcesGroup:
            return say(VELMORA_TEXT("Chart lines", "Pair of aces"));
        case JackToKingGroup:
            return say(VELMORA_TEXT("Chart lines", "High pair (jacks to kings)"));
        case TwoToFourGroup:
            return say(VELMORA_TEXT("Chart lines", "Low pair (2s to 4s)"));
        case FiveToTenGroup:
            return say(VELMORA_TEXT("Chart lines", "Low pair (5s to 10s)"));
        default:
            return say(VELMORA_TEXT("Chart lines", "A pair"));
        }
    case Kind::Royal:
        if (f.ranks && f.cards == 2 && f.wilds == 0)
            return say(VELMORA_TEXT("Chart lines", "Suited %1"), {rankList(f.ranks, " ")}) +
                   penaltyText(say, f);
        return say(VELMORA_TEXT("Chart lines", "%1 to a royal flush"), {n}) + highPart() +
               (f.ranks ? ranksPart(rankList(f.ranks, " ")) : std::string()) + penaltyText(say, f);
    case Kind::StraightFlush: {
        std::string s =
            f.shape == OpenShape
                ? say(VELMORA_TEXT("Chart lines", "%1 to an open straight flush"), {n})
            : f.shape == InsideShape
                ? say(VELMORA_TEXT("Chart lines", "%1 to an inside straight flush"), {n})
                : say(VELMORA_TEXT("Chart lines", "%1 to a straight flush"), {n});
        if (f.gaps >= 0)
            s += say(VELMORA_TEXT("Chart lines", ", %1"), {gapCount(say, f.gaps)});
        s += highPart();
        if (f.edge == 1)
            s += say(VELMORA_TEXT("Chart lines", ", blocked at one end (ace low or 2 3 4)"));
        if (f.ranks)
            s += ranksPart(straightRanks(f.ranks, " "));
        return s + topText() + penaltyText(say, f);
    }
    case Kind::Flush:
        return say(VELMORA_TEXT("Chart lines", "%1 to a flush"), {n}) + highPart() + topText();
    case Kind::Straight:
        return (f.shape == OpenShape
                    ? say(VELMORA_TEXT("Chart lines", "%1 to an outside straight"), {n})
                : f.shape == InsideShape
                    ? say(VELMORA_TEXT("Chart lines", "%1 to an inside straight"), {n})
                    : say(VELMORA_TEXT("Chart lines", "%1 to a straight"), {n})) +
               highPart() + topText() +
               (f.ranks ? ranksPart(straightRanks(f.ranks, " ")) : std::string());
    case Kind::High:
        if (f.ranks)
            return (f.cards == 1
                        ? say(VELMORA_TEXT("Chart lines", "%1 alone"), {rankList(f.ranks, " ")})
                        : say(VELMORA_TEXT("Chart lines", "%1 unsuited"),
                              {rankList(f.ranks, " ")})) +
                   penaltyText(say, f);
        if (f.top)
            return f.cards == 1
                       ? say(VELMORA_TEXT("Chart lines", "One high card, %1 highest"),
                             {rankName(say, f.top)})
                       : say(VELMORA_TEXT("Chart lines", "%1 unsuited high cards, %2 highest"),
                             {n, rankName(say, f.top)});
        return f.cards == 1 ? say(VELMORA_TEXT("Chart lines", "One high card"))
                            : say(VELMORA_TEXT("Chart lines", "%1 high cards"), {n});
    default:
        return {};
    }
}

std::string wildKey(const Facts& facts, int wilds) {
    if (wilds == 0)
        return {};
    return (facts.deuces ? "d" : "j") + (wilds == AnyWilds ? "" : std::to_string(wilds));
}

std::string wildPrefix(const Words& say, const Facts& facts, int wilds) {
    if (wilds == 0)
        return {};
    const std::string count = std::to_string(wilds);
    if (facts.jokers)
        return facts.deckSize == 53 ? say(VELMORA_TEXT("Chart lines", "Joker"))
               : wilds == 1         ? say(VELMORA_TEXT("Chart lines", "%1 joker"), {count})
                                    : say(VELMORA_TEXT("Chart lines", "%1 jokers"), {count});
    return wilds == 1 ? say(VELMORA_TEXT("Chart lines", "%1 deuce"), {count})
                      : say(VELMORA_TEXT("Chart lines", "%1 deuces"), {count});
}

} // namespace

HoldPattern holdPattern(PokerFamily family, const Hand& hand, int mask) {
    HoldPattern p;
    const Facts& facts = velmora::facts(family);
    const Fields fine = classify(family, facts, hand, mask);
    if (fine.kind == Kind::None)
        return p;
    for (int level = 0; level < PatternLevelCount; ++level)
        p.code[level] = pack(atLevel(facts, fine, static_cast<PatternLevel>(level)));
    if (fine.kind == Kind::StraightFlush && fine.cards == 4) {
        // 4 to a straight flush is also 4 to a flush and 4 to a straight. A royal draw is not:
        // a beginner's chart ranks it on its own, high above both.
        Fields flush;
        flush.kind = Kind::Flush;
        flush.wilds = fine.wilds;
        flush.cards = fine.cards;
        flush.allWilds = fine.allWilds;
        Fields straight = flush;
        straight.kind = Kind::Straight;
        straight.shape = fine.shape;
        p.alsoCoarse = {pack(atLevel(facts, flush, PatternLevel::Coarse)),
                        pack(atLevel(facts, straight, PatternLevel::Coarse))};
    }
    if (facts.deuces && fine.kind == Kind::Wilds && fine.wilds >= 2 && fine.allWilds) {
        // Two or three deuces may rank apart from one.
        Fields twoUp = unpack(p.at(PatternLevel::Coarse));
        twoUp.group = TwoUpGroup;
        p.alsoCoarse[0] = pack(twoUp);
    }
    const int group = unpack(p.at(PatternLevel::Coarse)).group;
    if (group == QuadsUpGroup || group == RoyalUpGroup) {
        // Four of a kind or better is a paying hand too, for a chart with one line for them all;
        // and a royal flush or five of a kind is four of a kind or better.
        Fields paying = unpack(p.at(PatternLevel::Coarse));
        paying.group = NoGroup;
        p.alsoCoarse[0] = pack(paying);
        if (group == RoyalUpGroup) {
            paying.group = QuadsUpGroup;
            p.alsoCoarse[1] = pack(paying);
        }
    }
    return p;
}

PatternCode redrawPattern() {
    Fields f;
    f.kind = Kind::Redraw;
    return pack(f);
}

std::string patternKey(PokerFamily family, PatternCode code) {
    const Fields f = unpack(code);
    if (f.kind == Kind::None)
        return {};
    const Facts& facts = velmora::facts(family);
    const std::string prefix = wildKey(facts, f.wilds);
    if (f.kind == Kind::Wilds)
        return f.wilds == AnyWilds ? prefix + ":alone" + groupPart(f.group) : prefix;
    const std::string body = keyBody(family, f);
    return prefix.empty() ? body : prefix + ":" + body;
}

std::string patternText(PokerFamily family, PatternCode code, bool translated) {
    const Fields f = unpack(code);
    if (f.kind == Kind::None)
        return {};
    const Words say{translated};
    const Facts& facts = velmora::facts(family);
    if (f.wilds == AnyWilds) {
        // Every wild card held, however many: "4 to a royal flush, deuces counted". Pairs and
        // high cards hold none, so they are the hands without one.
        if (f.kind == Kind::Wilds && f.group == TwoUpGroup)
            return say(VELMORA_TEXT("Chart lines", "Two or three deuces alone"));
        if (f.kind == Kind::Wilds)
            return facts.deuces ? say(VELMORA_TEXT("Chart lines", "Deuces alone, every one"))
                   : facts.deckSize == 53
                       ? say(VELMORA_TEXT("Chart lines", "Joker alone"))
                       : say(VELMORA_TEXT("Chart lines", "Jokers alone, every one"));
        const std::string body = textBody(say, family, facts, f);
        if (f.kind == Kind::Pair || f.kind == Kind::TwoPair || f.kind == Kind::High)
            return facts.deuces ? say(VELMORA_TEXT("Chart lines", "%1, no deuce"), {body})
                                : say(VELMORA_TEXT("Chart lines", "%1, no joker"), {body});
        if (f.kind == Kind::Paying)
            return body; // "the cards that pay" counts them
        return facts.deuces ? say(VELMORA_TEXT("Chart lines", "%1, deuces counted"), {body})
               : facts.deckSize == 53
                   ? say(VELMORA_TEXT("Chart lines", "%1, the joker counted"), {body})
                   : say(VELMORA_TEXT("Chart lines", "%1, jokers counted"), {body});
    }
    const std::string prefix = wildPrefix(say, facts, f.wilds);
    if (f.kind == Kind::Wilds)
        return facts.deckSize == 53 ? say(VELMORA_TEXT("Chart lines", "Joker alone"))
                                    : say(VELMORA_TEXT("Chart lines", "%1 alone"), {prefix});
    std::string body = textBody(say, family, facts, f);
    if (prefix.empty())
        return body;
    // "2 deuces, 4 to a royal flush": a word that opens the line loses its capital. A
    // translation keeps its own capitals (German nouns keep theirs) and its own pattern.
    if (body.size() > 1 && body[0] >= 'A' && body[0] <= 'Z' && body[1] >= 'a' && body[1] <= 'z' &&
        (!translated || body == textBody(Words{}, family, facts, f)))
        body[0] = static_cast<char>(body[0] - 'A' + 'a');
    return say(VELMORA_TEXT("Chart lines", "%1, %2"), {prefix, body});
}

std::uint32_t holdPreference(PokerFamily family, const Hand& hand, int mask) {
    std::array<int, 5> r{}; // a discarded slot's place stays 0, below every rank
    int naturals = 0;
    int suit = -2; // -2 none yet, -1 more than one
    for (int slot = 0; slot < 5; ++slot)
        if (mask & (1 << slot)) {
            const Card c = cardOf(family, hand[slot]);
            r[static_cast<std::size_t>(slot)] = c.rank;
            if (c.rank != WildRank) {
                ++naturals;
                suit = suit == -2 ? c.suit : (suit == c.suit ? suit : -1);
            }
        }
    // Unsuited high cards alone: the lowest ones first, which leave the most straights.
    const Facts& f = facts(family);
    bool allHigh = naturals >= 2 && suit < 0;
    for (int rank : r)
        allHigh = allHigh && (rank == 0 || isHigh(f, rank));
    if (allHigh)
        for (int& rank : r)
            rank = rank == 0 ? 0 : Ace + 1 - rank;
    std::sort(r.begin(), r.end(), std::greater<>());
    std::uint32_t key = naturals >= 2 && suit >= 0 ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        key = key << 4 | static_cast<std::uint32_t>(r[i]);
    return key;
}

} // namespace velmora
