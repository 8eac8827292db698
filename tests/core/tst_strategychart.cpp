// Strategy charts: the words of a hold, the holds a chart takes against those a published chart
// names, a chart's stated return against playing every deal through it, and the tiers' goals.
#include "core/odds/holdpatterns.h"
#include "core/odds/pokerengine.h"
#include "core/odds/strategychart.h"
#include "core/rules/cardtext.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <random>
#include <string>

using namespace velmora;

namespace {

using Wide = __int128;

// A mistyped id aborts the run here, so callers can use the reference without a check.
const VideoPokerMachine& machineOf(const QString& id) {
    const VideoPokerMachine* machine = findBuiltInMachine(id.toStdString());
    if (!machine)
        qFatal("no machine %s", qPrintable(id));
    return *machine;
}

// Each machine's charts at 5 coins, built once for the whole run.
const std::vector<StrategyChart>& chartsOf(const QString& id) {
    // References handed out earlier stay valid while other machines are added, because a std::map
    // never moves its elements. The tests rely on this when they keep a chart by reference.
    static std::map<QString, std::vector<StrategyChart>> built;
    auto found = built.find(id);
    if (found == built.end())
        found = built.emplace(id, buildStrategyCharts(machineOf(id), 5)).first;
    return found->second;
}

const StrategyChart& chartOf(const QString& id, ChartTier tier) {
    // The tier's enum value is its index in the list, so the charts must come in enum order. A
    // list that is too short throws from at() instead of reading past the end.
    return chartsOf(id).at(static_cast<std::size_t>(tier));
}

// Turns card text into card numbers. The deck size of the machine's family goes to the parser,
// since the joker games have cards beyond 52. Text that does not parse aborts the run, as it can
// only be a mistake in a test row.
Hand handOf(const VideoPokerMachine& machine, const QString& text) {
    const HandParse parsed = parseHand(text.toStdString(), familyInfo(machine.family).deckSize);
    if (!parsed.hand)
        qFatal("bad hand %s: %s", qPrintable(text), parsed.error.c_str());
    return *parsed.hand;
}

// The inverse of tierId, found by trying each tier, so the names are spelled only in the library.
// An unknown name aborts.
ChartTier tierOf(const QString& id) {
    for (ChartTier tier : {ChartTier::Beginner, ChartTier::Intermediate, ChartTier::Expert})
        if (id == tierId(tier))
            return tier;
    qFatal("no tier %s", qPrintable(id));
}

// The scale of a machine's exact values: every deal's weight times the common draws, per coin.
Wide scaleOf(const VideoPokerMachine& machine, int coins) {
    const int deck = familyInfo(machine.family).deckSize;
    Wide deals = 1;
    // Builds the number of five-card deals one factor at a time. The division leaves no remainder,
    // because each step yields a whole binomial: for 52 cards 52, 1326, 22100, 270725 and 2598960.
    // Dividing only at the end would give the same count.
    for (int k = 0; k < 5; ++k)
        deals = deals * (deck - k) / (k + 1);
    // Dividing a weighted sum of paid values by this gives the return per coin bet, 1.0 being
    // break-even. The product is kept in 128 bits, as are the sums it divides, so they stay exact
    // until the final conversion to double.
    return deals * commonDraws(machine.family) * coins;
}

} // namespace

class TestStrategyChart : public QObject {
    Q_OBJECT

private slots:
    void patternWords_data();
    void patternWords();
    void patternIgnoresSuitsAndOrder();
    void publishedHolds_data();
    void publishedHolds();
    void beginnerRulesArePublishedOnes_data();
    void beginnerRulesArePublishedOnes();
    void returnIsWhatPlayingGives_data();
    void returnIsWhatPlayingGives();
    void expertDiffersOnlyWhereItsCostSays();
    void goals_data();
    void goals();
    void everyExpertWithinGoal_data();
    void everyExpertWithinGoal();
    void badInput();
};

// The rows name one hold at four levels, from coarse to refined, and give the words for the
// refined one. Masks follow the written order of the cards: 15 holds the first four, 31 all five,
// and 11 = 1 + 2 + 8 the first, second and fourth. An empty key means that the hold is no pattern
// at that level.
void TestStrategyChart::patternWords_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("coarse");
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("fine");
    QTest::addColumn<QString>("refined");
    QTest::addColumn<QString>("text"); // the refined pattern's

    QTest::newRow("royal draw") << "jacks-9-6"
                                << "Kh Qh Jh Th 5h" << 15 << "royal4"
                                << "royal4"
                                << "royal4"
                                << "royal4"
                                << "4 to a royal flush";
    // The same five hearts as the row above, held whole. The coarse level knows only that the hand
    // pays, while the finer levels say with what.
    QTest::newRow("flush kept whole") << "jacks-9-6"
                                      << "Kh Qh Jh Th 5h" << 31 << "paying"
                                      << "flush"
                                      << "flush"
                                      << "flush"
                                      << "Flush";
    QTest::newRow("low pair") << "jacks-9-6"
                              << "5c 5d 8h 9h Th" << 3 << "pair:low"
                              << "pair:low"
                              << "pair:low"
                              << "pair:low"
                              << "Low pair (2s to 10s)";
    // Shows what the levels add: coarse counts two high cards, medium sees that they are suited,
    // fine names them and refined adds that no discard is a penalty card.
    QTest::newRow("suited high cards") << "jacks-9-6"
                                       << "Ah Kh 4c 5d 9s" << 3 << "high2"
                                       << "royal2:high2"
                                       << "royal2:AK"
                                       << "royal2:AK:clean"
                                       << "Suited A K, no penalty card";
    // Medium gives only the highest rank, the king; the full set of ranks appears from fine on.
    QTest::newRow("unsuited high cards") << "jacks-9-6"
                                         << "Kd Qs Jc 7h 3d" << 7 << "high3"
                                         << "high3:topK"
                                         << "high3:KQJ"
                                         << "high3:KQJ:clean"
                                         << "K Q J unsuited, no penalty card";
    // The held cards are 9, J and Q of hearts. The missing ten is the one gap, and J and Q are the
    // two high cards.
    QTest::newRow("straight flush draw")
        << "jacks-9-6"
        << "9h Jh 2c Qh 5d" << 11 << "sf3"
        << "sf3:gaps1:high2"
        << "sf3:gaps1:high2"
        << "sf3:gaps1:high2:clean"
        << "3 to a straight flush, one gap, two high cards, no penalty card";
    // Mask 7 adds the king to the fives. Such a hold has no name at any level, so a chart cannot
    // recommend it.
    QTest::newRow("a pair and a kicker is no pattern") << "jacks-9-6"
                                                       << "5c 5d Kh 9h 2s" << 7 << ""
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "";
    // The 9 is no paying kicker, so the name covers the four aces alone, without the fifth card.
    // Coarse puts the hand in one group with the other hands from quads up.
    QTest::newRow("quads hold four") << "double-double-bonus-9-6"
                                     << "Ac Ad Ah As 9d" << 15 << "paying:quads-up"
                                     << "four-aces"
                                     << "four-aces"
                                     << "four-aces"
                                     << "Four aces";
    // The 3 raises the pay of four aces, so the whole hand, mask 31, gets a name of its own from
    // the medium level on.
    QTest::newRow("a paying kicker is held") << "double-double-bonus-9-6"
                                             << "Ac Ad Ah As 3d" << 31 << "paying:quads-up"
                                             << "four-aces-with-2-4"
                                             << "four-aces-with-2-4"
                                             << "four-aces-with-2-4"
                                             << "Four aces with a 2, 3 or 4";
    // This game pays more for four 2s, 3s or 4s than for the middle ranks, so the finer levels
    // split the low pairs that coarse keeps together.
    QTest::newRow("bonus pair groups") << "double-double-bonus-9-6"
                                       << "3c 3d 8h Ts Kd" << 3 << "pair:low"
                                       << "pair:2-4"
                                       << "pair:2-4"
                                       << "pair:2-4"
                                       << "Low pair (2s to 4s)";
    // Wild cards count towards the draw: two deuces with K and Q of hearts are four cards to a
    // royal. Coarse leaves out how many deuces there are; the finer levels put the number first.
    QTest::newRow("deuces and a royal draw") << "deuces-full-pay"
                                             << "2c 2d Kh Qh 5s" << 15 << "d:royal4"
                                             << "d2:royal4"
                                             << "d2:royal4"
                                             << "d2:royal4"
                                             << "2 deuces, 4 to a royal flush";
    QTest::newRow("deuces alone") << "deuces-full-pay"
                                  << "2c 2d 7h 9s Kd" << 3 << "d:alone"
                                  << "d2"
                                  << "d2"
                                  << "d2"
                                  << "2 deuces alone";
    // Holding the four deuces without the 9 already pays, so the hold is named as a made hand and
    // not as deuces alone.
    QTest::newRow("four deuces pay as they are") << "deuces-full-pay"
                                                 << "2c 2d 2h 2s 9c" << 15 << "d:paying:royal-up"
                                                 << "four-deuces"
                                                 << "four-deuces"
                                                 << "four-deuces"
                                                 << "Four deuces";
    // The ace counts as one here, below the 3, so the draw tops out at 5 and lacks a card inside
    // it. The text lists the ace last for the same reason.
    QTest::newRow("an ace low in a straight") << "deuces-full-pay"
                                              << "Ac 3d 4c 5h 9d" << 15 << "d:straight4:inside"
                                              << "straight4:inside"
                                              << "straight4:inside:to5"
                                              << "straight4:543A"
                                              << "4 to a straight: 5 4 3 A";
    // Mask 29 = 1 + 4 + 8 + 16 takes both deuces, the 9 and the ten, and leaves the 3 of clubs
    // out. The deuces stand at opposite ends of the hand, so they must be recognised wherever they
    // lie. Fine gives the top rank, refined both ranks.
    QTest::newRow("a wild straight flush draw by its ranks")
        << "deuces-full-pay"
        << "2c 3c 9c Tc 2d" << 29 << "d:sf4"
        << "d2:sf4:open"
        << "d2:sf4:open:toT"
        << "d2:sf4:T9"
        << "2 deuces, 4 to a straight flush: T 9";
    // Mask 6 keeps the fives and discards the deuce. Coarse has no name for that, while the finer
    // levels still call it a pair.
    QTest::newRow("a deuce thrown away") << "deuces-full-pay"
                                         << "2c 5c 5d 8h Kd" << 6 << ""
                                         << "pair"
                                         << "pair"
                                         << "pair"
                                         << "A pair";
    // Two pair is below the lowest paying hand of this game, so coarse gives it a key of its own
    // instead of counting it as paying.
    QTest::newRow("two pair pays nothing here") << "deuces-full-pay"
                                                << "5c 5d 8h 8s Kd" << 15 << "d:two-pair"
                                                << "two-pair"
                                                << "two-pair"
                                                << "two-pair"
                                                << "Two pair";
    QTest::newRow("kings are the high cards") << "joker-kings"
                                              << "Kc Qd 5h 8s 3c" << 1 << "j:high1"
                                              << "high1:K"
                                              << "high1:K"
                                              << "high1:K"
                                              << "K alone";
    // The same hand as the row above with the queen held. This game pays from kings up, so a queen
    // alone is no high card and the hold has no name.
    QTest::newRow("a queen is not") << "joker-kings"
                                    << "Kc Qd 5h 8s 3c" << 2 << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "";
    // The joker is the third card of the royal draw. Medium counts one high card, because the king
    // is high in this game and the queen is not, while fine names both.
    QTest::newRow("the joker") << "joker-kings"
                               << "Jo Kh Qh 5c 8d" << 7 << "j:royal3"
                               << "j1:royal3:high1"
                               << "j1:royal3:KQ"
                               << "j1:royal3:KQ:clean"
                               << "Joker, 3 to a royal flush: K Q, no penalty card";
    QTest::newRow("two jokers") << "suite-jokers"
                                << "Jo Jo 9h Th 5c" << 15 << "j:sf4"
                                << "j2:sf4:open"
                                << "j2:sf4:open:toT"
                                << "j2:sf4:T9"
                                << "2 jokers, 4 to a straight flush: T 9";
    // Mask 0 of the same hand. Throwing everything away has one name at every level, even when a
    // joker goes with the rest.
    QTest::newRow("redraw") << "joker-kings"
                            << "Jo Kh Qh 5c 8d" << 0 << "redraw"
                            << "redraw"
                            << "redraw"
                            << "redraw"
                            << "Redraw all";
}

void TestStrategyChart::patternWords() {
    QFETCH(QString, machine);
    QFETCH(QString, hand);
    QFETCH(int, mask);
    const PokerFamily family = machineOf(machine).family;
    // One call reads the hold at all four levels; the lines below pick them out one by one.
    const HoldPattern p = holdPattern(family, handOf(machineOf(machine), hand), mask);
    // QTEST compares with the column named in its second argument, so a failure names the level
    // that went wrong.
    QTEST(QString::fromStdString(patternKey(family, p.at(PatternLevel::Coarse))), "coarse");
    QTEST(QString::fromStdString(patternKey(family, p.at(PatternLevel::Medium))), "medium");
    QTEST(QString::fromStdString(patternKey(family, p.at(PatternLevel::Fine))), "fine");
    QTEST(QString::fromStdString(patternKey(family, p.at(PatternLevel::Refined))), "refined");
    QTEST(QString::fromStdString(patternText(family, p.at(PatternLevel::Refined))), "text");
}

// A hold's pattern is the same when the suits are renamed and the cards dealt in another order,
// as the generator (which sees one deal for all its suit relabellings) relies on.
void TestStrategyChart::patternIgnoresSuitsAndOrder() {
    // A fixed seed deals the same hands on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const char* id : {"jacks-9-6", "double-double-bonus-9-6", "deuces-full-pay", "joker-kings",
                           "suite-jokers"}) {
        const VideoPokerMachine& machine = machineOf(id);
        const int deck = familyInfo(machine.family).deckSize;
        std::vector<CardNumber> cards(static_cast<std::size_t>(deck));
        // Cards are numbered from 1 up to the deck size, with the jokers after 52.
        for (int i = 0; i < deck; ++i)
            cards[static_cast<std::size_t>(i)] = i + 1;
        // With 32 holds for each hand this makes 96000 comparisons for a machine.
        for (int round = 0; round < 3000; ++round) {
            // The whole deck is shuffled and the first five cards are taken, so a hand never holds
            // a card twice.
            std::shuffle(cards.begin(), cards.end(), random);
            Hand hand{};
            std::copy_n(cards.begin(), 5, hand.begin());
            std::array<int, 4> suits = {0, 1, 2, 3};
            std::shuffle(suits.begin(), suits.end(), random);
            std::array<int, 5> places = {0, 1, 2, 3, 4};
            std::shuffle(places.begin(), places.end(), random);
            Hand other{};
            for (int k = 0; k < 5; ++k) {
                // Slot k of the second hand gets the card from slot places[k] of the first.
                const CardNumber n =
                    hand[static_cast<std::size_t>(places[static_cast<std::size_t>(k)])];
                // A number splits into suit (n - 1) / 13 and rank (n - 1) % 13, and only the suit
                // is replaced. If suit 1 becomes suit 3, card 15 has rank 1 and turns into 3 * 13
                // + 1 + 1 = 41. Numbers above 52 are jokers, which have no suit, and pass
                // unchanged.
                other[static_cast<std::size_t>(k)] =
                    n > 52 ? n
                           : suits[static_cast<std::size_t>((n - 1) / 13)] * 13 + (n - 1) % 13 + 1;
            }
            for (int mask = 0; mask < 32; ++mask) {
                int moved = 0;
                // Moves the hold along with the cards: bit k is set when the card now in slot k
                // was held in its old place. If places begins 2, 0, then mask 1 becomes 2, because
                // the first card now lies in the second slot.
                for (int k = 0; k < 5; ++k)
                    if (mask & (1 << places[static_cast<std::size_t>(k)]))
                        moved |= 1 << k;
                const HoldPattern a = holdPattern(machine.family, hand, mask);
                const HoldPattern b = holdPattern(machine.family, other, moved);
                // The pattern codes, the additional coarse match and the preference value must
                // each be the same for both hands; if one of them depended on suit names or on
                // order, a deal would be played differently from its relabelled twin.
                if (a.code != b.code || a.alsoCoarse != b.alsoCoarse ||
                    holdPreference(machine.family, hand, mask) !=
                        holdPreference(machine.family, other, moved))
                    QFAIL(qPrintable(QString("%1: %2 held %3 reads otherwise as %4")
                                         .arg(id, QString::fromStdString(handText(hand, deck)))
                                         .arg(mask)
                                         .arg(QString::fromStdString(handText(other, deck)))));
            }
        }
    }
}

// The rows pair a hand with the cards the named tier's chart must hold. Most of them offer two
// tempting holds, so they test the order of the lines and not just whether a pattern exists.
void TestStrategyChart::publishedHolds_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("tier");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("held"); // the hand's order; "-" for a full redraw

    // 9/6 Jacks or Better, as the published charts play it.
    QTest::newRow("royal draw over a flush") << "jacks-9-6"
                                             << "expert"
                                             << "Kh Qh Jh Th 5h"
                                             << "Kh Qh Jh Th";
    // Gives up a paying pair of jacks, although only one card of the 47 left, the ten of hearts,
    // completes the royal.
    QTest::newRow("royal draw over a high pair") << "jacks-9-6"
                                                 << "expert"
                                                 << "Ah Kh Qh Jh Jd"
                                                 << "Ah Kh Qh Jh";
    QTest::newRow("low pair over 3 to a straight flush") << "jacks-9-6"
                                                         << "expert"
                                                         << "5c 5d 8h 9h Th"
                                                         << "5c 5d";
    QTest::newRow("suited A K") << "jacks-9-6"
                                << "expert"
                                << "Ah Kh 4c 5d 9s"
                                << "Ah Kh";
    QTest::newRow("high pair over 3 to a straight flush") << "jacks-9-6"
                                                          << "expert"
                                                          << "Kh Kd 5h 6h 7h"
                                                          << "Kh Kd";
    // The second 2 decides. Without it 2 3 4 5 would be an open straight draw, and it still ranks
    // below the small pair.
    QTest::newRow("low pair over an outside straight") << "jacks-9-6"
                                                       << "expert"
                                                       << "2c 2d 3h 4s 5c"
                                                       << "2c 2d";
    QTest::newRow("outside straight") << "jacks-9-6"
                                      << "expert"
                                      << "7c 8d 9h Ts 2c"
                                      << "7c 8d 9h Ts";
    // The beginner chart gets this same hand further down and keeps only Q J, so the two rows
    // together pin a difference between the tiers.
    QTest::newRow("unsuited K Q J") << "jacks-9-6"
                                    << "expert"
                                    << "Kd Qs Jc 7h 3d"
                                    << "Kd Qs Jc";
    QTest::newRow("4 to a flush over suited K Q") << "jacks-9-6"
                                                  << "expert"
                                                  << "Kh Qh 7h 3h 9c"
                                                  << "Kh Qh 7h 3h";
    // No card is worth holding: the hand has no pair, no jack or better, and no draw that ranks
    // above a full redraw.
    QTest::newRow("nothing") << "jacks-9-6"
                             << "expert"
                             << "2c 5d 7h 9s 3d"
                             << "-";
    // The king is not kept as a kicker beside the pair, in line with the missing pattern for such
    // holds.
    QTest::newRow("beginner: low pair") << "jacks-9-6"
                                        << "beginner"
                                        << "5c 5d 8h Ts Kd"
                                        << "5c 5d";
    QTest::newRow("beginner: flush draw") << "jacks-9-6"
                                          << "beginner"
                                          << "Kh Qh 7h 3h 9c"
                                          << "Kh Qh 7h 3h";
    // Four hearts and two kings overlap in the K of hearts. The pair wins, so the held cards are
    // the first and the last of the hand.
    QTest::newRow("beginner: high pair over 4 to a flush") << "jacks-9-6"
                                                           << "beginner"
                                                           << "Kh Qh 7h 3h Kd"
                                                           << "Kh Kd";
    QTest::newRow("beginner: royal draw over a high pair") << "jacks-9-6"
                                                           << "beginner"
                                                           << "Ah Kh Qh Jh Jd"
                                                           << "Ah Kh Qh Jh";
    QTest::newRow("beginner: royal draw over a flush") << "jacks-9-6"
                                                       << "beginner"
                                                       << "Kh Qh Jh Th 5h"
                                                       << "Kh Qh Jh Th";
    QTest::newRow("beginner: the two lowest high cards") << "jacks-9-6"
                                                         << "beginner"
                                                         << "Kd Qs Jc 7h 3d"
                                                         << "Qs Jc";
    // K Q J T of hearts is also a royal draw, which the beginner chart prefers to a flush. The 9
    // makes a straight flush of it, and that is kept, so quads and better must rank above the
    // draw.
    QTest::newRow("beginner: straight flush kept") << "jacks-9-6"
                                                   << "beginner"
                                                   << "9h Kh Qh Jh Th"
                                                   << "9h Kh Qh Jh Th";
    // Double Double Bonus: four aces wait for a kicker, and keep a paying one.
    QTest::newRow("four aces") << "double-double-bonus-9-6"
                               << "expert"
                               << "Ac Ad Ah As 9d"
                               << "Ac Ad Ah As";
    QTest::newRow("four aces and a 3") << "double-double-bonus-9-6"
                                       << "expert"
                                       << "Ac Ad Ah As 3d"
                                       << "Ac Ad Ah As 3d";
    // The sevens are thrown away although the hand holds two pair, since four aces pay so much in
    // this game.
    QTest::newRow("aces up: the aces alone") << "double-double-bonus-9-6"
                                             << "expert"
                                             << "Ac Ad 7h 7s Kd"
                                             << "Ac Ad";
    // Deuces Wild (full pay).
    QTest::newRow("two deuces") << "deuces-full-pay"
                                << "expert"
                                << "2c 2d 7h 9s Kd"
                                << "2c 2d";
    QTest::newRow("three deuces") << "deuces-full-pay"
                                  << "expert"
                                  << "2c 2d 2h 5s 9c"
                                  << "2c 2d 2h";
    // The deuce fills one place of the royal, so it is held with the three hearts instead of
    // alone.
    QTest::newRow("deuce and a royal draw") << "deuces-full-pay"
                                            << "expert"
                                            << "2c Kh Qh Jh 5s"
                                            << "2c Kh Qh Jh";
    // No deuce is held here, so the draw counts four real cards.
    QTest::newRow("natural royal draw") << "deuces-full-pay"
                                        << "expert"
                                        << "Ah Kh Qh Jh 3c"
                                        << "Ah Kh Qh Jh";
    QTest::newRow("pair") << "deuces-full-pay"
                          << "expert"
                          << "5c 5d 8h 9s Kd"
                          << "5c 5d";
    // With two deuces, 4 to a straight flush is held when its two cards are consecutive, 6 7 and
    // up; with one deuce a straight beats 4 to a straight flush with a gap; three deuces are held
    // alone unless they make a wild royal flush or five of a kind.
    QTest::newRow("two deuces, 4 to a straight flush") << "deuces-full-pay"
                                                       << "expert"
                                                       << "2c 2d 9h Th 4s"
                                                       << "2c 2d 9h Th";
    // 7 and 9 leave a gap where the row above has 9 and T side by side. That gap alone turns the
    // choice to the bare deuces.
    QTest::newRow("two deuces, a gap: the deuces alone") << "deuces-full-pay"
                                                         << "expert"
                                                         << "2c 2d 7h 9h 4s"
                                                         << "2c 2d";
    // With the deuce as a ten the five cards make the straight 7 to J. Dropping the 7 of diamonds
    // would leave the deuce and three hearts to a straight flush, with the same gap.
    QTest::newRow("a deuce: a straight over a gapped draw") << "deuces-full-pay"
                                                            << "expert"
                                                            << "2c 8h 9h Jh 7d"
                                                            << "2c 8h 9h Jh 7d";
    // The hand is a made straight flush, and it is broken up, because three deuces alone are worth
    // more on average.
    QTest::newRow("three deuces over a straight flush") << "deuces-full-pay"
                                                        << "expert"
                                                        << "2c 2d 2h 5s 6s"
                                                        << "2c 2d 2h";
    QTest::newRow("intermediate: three deuces over a straight flush") << "deuces-full-pay"
                                                                      << "intermediate"
                                                                      << "2c 2d 2h 5s 6s"
                                                                      << "2c 2d 2h";
    // The case where three deuces are not held alone: together with Q and K of spades they already
    // make the royal.
    QTest::newRow("beginner: a wild royal flush") << "deuces-full-pay"
                                                  << "beginner"
                                                  << "2c 2d 2h Qs Ks"
                                                  << "2c 2d 2h Qs Ks";
    // Joker Poker, kings or better.
    QTest::newRow("joker and a royal draw") << "joker-kings"
                                            << "expert"
                                            << "Jo Kh Qh Jh 5c"
                                            << "Jo Kh Qh Jh";
    QTest::newRow("pair of kings") << "joker-kings"
                                   << "expert"
                                   << "Kc Kd 5h 8s 2c"
                                   << "Kc Kd";
}

void TestStrategyChart::publishedHolds() {
    QFETCH(QString, machine);
    QFETCH(QString, tier);
    QFETCH(QString, hand);
    const VideoPokerMachine& m = machineOf(machine);
    const Hand cards = handOf(m, hand);
    const StrategyChart& chart = chartOf(machine, tierOf(tier));
    // Plays a single hand, here with the cards in the written order, so the mask can be used
    // directly on that hand.
    const ChartDecision decision = chartDecide(chart, m, cards);
    // Line numbers start at 1, and 0 would mean that the chart had no answer for the hand.
    QVERIFY(decision.line >= 1);
    // With a mask, handText writes only the held cards, in the order of the hand. A full redraw
    // gives an empty text, which the next line turns into the dash used in the rows.
    const std::string held = handText(cards, familyInfo(m.family).deckSize, decision.mask);
    QTEST(held.empty() ? QString("-") : QString::fromStdString(held), "held");
}

// The keys are those of the coarse level. Taken together the rows form chains: quads or better,
// royal draw, high pair, four to a flush, low pair, outside straight; and the royal draw also
// stands above the remaining paying hands.
void TestStrategyChart::beginnerRulesArePublishedOnes_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("above"); // pattern keys: the first line ranks above the second
    QTest::addColumn<QString>("below");

    // The short chart's order of 9/6 Jacks as the published beginner charts teach it: every
    // pattern a line of its own, in this order.
    QTest::newRow("quads or better over a royal draw") << "jacks-9-6"
                                                       << "paying:quads-up"
                                                       << "royal4";
    QTest::newRow("royal draw over a pat hand") << "jacks-9-6"
                                                << "royal4"
                                                << "paying";
    QTest::newRow("royal draw over a high pair") << "jacks-9-6"
                                                 << "royal4"
                                                 << "pair:high";
    QTest::newRow("high pair over 4 to a flush") << "jacks-9-6"
                                                 << "pair:high"
                                                 << "flush4";
    QTest::newRow("4 to a flush over a low pair") << "jacks-9-6"
                                                  << "flush4"
                                                  << "pair:low";
    QTest::newRow("low pair over an outside straight") << "jacks-9-6"
                                                       << "pair:low"
                                                       << "straight4:open";
}

void TestStrategyChart::beginnerRulesArePublishedOnes() {
    QFETCH(QString, machine);
    QFETCH(QString, above);
    QFETCH(QString, below);
    const StrategyChart& chart = chartOf(machine, ChartTier::Beginner);
    // Gives the place of a pattern counted from 1, or 0 if the chart has no such line. A smaller
    // number ranks higher, as the lines are tried from the top.
    auto rankOf = [&](const QString& key) {
        for (std::size_t i = 0; i < chart.lines.size(); ++i)
            if (chart.lines[i].pattern == key.toStdString())
                return static_cast<int>(i) + 1;
        return 0;
    };
    // Both keys must exist before the ranks are compared. A missing first key would have rank 0
    // and pass the comparison as if it stood on top.
    QVERIFY2(rankOf(above) > 0, qPrintable(above));
    QVERIFY2(rankOf(below) > 0, qPrintable(below));
    QVERIFY(rankOf(above) < rankOf(below));
}

// Runs one game without wild cards and one with them, at each tier, since each row goes through
// the full set of deals.
void TestStrategyChart::returnIsWhatPlayingGives_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("tier");
    for (const char* id : {"jacks-9-6", "deuces-full-pay"})
        for (ChartTier tier : {ChartTier::Beginner, ChartTier::Intermediate, ChartTier::Expert})
            QTest::addRow("%s %s", id, tierId(tier)) << id << tierId(tier);
}

// Every deal played through the chart as chart-holds plays a hand, its cards dealt in another
// order: the same return as the chart states, and every line's share as stated.
void TestStrategyChart::returnIsWhatPlayingGives() {
    QFETCH(QString, machine);
    QFETCH(QString, tier);
    const VideoPokerMachine& m = machineOf(machine);
    const StrategyChart& chart = chartOf(machine, tierOf(tier));
    // An incomplete chart has no lines, and the checks below, which read the last one, need at
    // least one.
    QVERIFY(chart.complete);
    // Set up once and used for all deals, where chartDecide would take the chart and the machine
    // anew for each hand.
    const ChartPlayer player(chart, m);
    Wide paid = 0;
    // One counter more than there are lines: index 0 collects deals that no line decides, and line
    // n counts at index n.
    std::vector<std::int64_t> decided(chart.lines.size() + 1, 0);
    std::int64_t deals = 0;
    // One deal stands for its suit relabellings, and its weight says how many real deals that is.
    // The paid values are indexed by hold mask, in the order of deal.cards. The return value is
    // checked too, as a walk that did not finish would leave the sums short.
    QVERIFY(forEachDeal(m, 5, [&](const DealHolds& deal) {
        // Dealt right to left: slot k of the hand played is slot 4 - k of the deal.
        Hand reversed{};
        for (int k = 0; k < 5; ++k)
            reversed[static_cast<std::size_t>(k)] = deal.cards[static_cast<std::size_t>(4 - k)];
        const ChartDecision d = player.decide(reversed);
        int mask = 0;
        // Turns the answer back into the deal's own order by moving bit k to bit 4 - k. A hold of
        // the first two cards as played, mask 3, becomes 16 + 8 = 24. Without this the wrong entry
        // of the paid table would be read.
        for (int k = 0; k < 5; ++k)
            if (d.mask & (1 << k))
                mask |= 1 << (4 - k);
        // Widened before the multiplication, so neither the product nor the running sum is limited
        // to 64 bits.
        paid += static_cast<Wide>(deal.weight) * deal.paid[static_cast<std::size_t>(mask)];
        decided[static_cast<std::size_t>(d.line)] += deal.weight;
        deals += deal.weight;
    }));
    QCOMPARE(decided[0], 0); // every deal decided by a line
    // The chart was built at 5 coins, so the scale must use 5 as well to give the return per coin.
    const double played = static_cast<double>(paid) / static_cast<double>(scaleOf(m, 5));
    QCOMPARE(played, chart.chartReturn);
    // Shares are measured against the total weight of the deals, and line i of the list was
    // counted at i + 1, after the slot for undecided deals.
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        QCOMPARE(static_cast<double>(decided[i + 1]) / static_cast<double>(deals),
                 chart.lines[i].share);
    QCOMPARE(chart.lines.back().pattern, std::string("redraw"));
}

// The expert chart of 9/6 Jacks plays as best play does but on the deals its cost accounts
// for: the deals where it holds otherwise, each costing what the values say, add up to it.
void TestStrategyChart::expertDiffersOnlyWhereItsCostSays() {
    const VideoPokerMachine& m = machineOf("jacks-9-6");
    const StrategyChart& chart = chartOf("jacks-9-6", ChartTier::Expert);
    const ChartPlayer player(chart, m);
    std::int64_t differ = 0;
    std::int64_t differCosting = 0;
    Wide lost = 0;
    QVERIFY(forEachDeal(m, 5, [&](const DealHolds& deal) {
        // The cards are played in the deal's own order, so the mask indexes the paid table without
        // any turning.
        const int mask = player.decide(deal.cards).mask;
        // The same mask costs nothing, so the deal adds nothing to the sums.
        if (mask == deal.best)
            return;
        // The difference between the best hold and the chart's hold, in the exact units of the
        // paid table. It can be 0 when two holds are worth the same, and such deals count as
        // different but not as costing.
        const std::int64_t cost = deal.paid[static_cast<std::size_t>(deal.best)] -
                                  deal.paid[static_cast<std::size_t>(mask)];
        QVERIFY(cost >= 0); // never better than best play
        differ += deal.weight;
        if (cost > 0)
            differCosting += deal.weight;
        lost += static_cast<Wide>(deal.weight) * cost;
    }));
    qInfo("jacks-9-6 expert (%zu lines): %lld of 2598960 deals held otherwise than best play, "
          "%lld of them at a cost; cost %.6f %%",
          chart.lines.size(), static_cast<long long>(differ), static_cast<long long>(differCosting),
          chart.cost() * 100);
    // The chart must lose something somewhere, or the check of the sum below would only compare
    // zeros.
    QVERIFY(differCosting > 0);
    // At most 25988 deals, just under one in a hundred, may be played at a loss.
    QVERIFY(differCosting < 2598960 / 100);
    // The loss summed over the deals and the chart's own return must add up to best play, which
    // ties three separately stated figures together.
    QCOMPARE(static_cast<double>(lost) / static_cast<double>(scaleOf(m, 5)) + chart.chartReturn,
             chart.optimalReturn);
}

// The allowance grows as the charts get simpler. A cost of 0.3 means that a return of 99.5 percent
// may drop to 99.2.
void TestStrategyChart::goals_data() {
    QTest::addColumn<QString>("tier");
    QTest::addColumn<double>("cost"); // percentage points of return, at most
    QTest::newRow("expert") << "expert" << 0.005;
    QTest::newRow("intermediate") << "intermediate" << 0.05;
    QTest::newRow("beginner") << "beginner" << 0.3;
}

void TestStrategyChart::goals() {
    QFETCH(QString, tier);
    QFETCH(double, cost);
    const StrategyChart& chart = chartOf("jacks-9-6", tierOf(tier));
    QVERIFY(chart.complete);
    // Best play as the chart states it must agree with the separate analysis of the machine, or
    // its cost would be measured from the wrong base.
    QCOMPARE(chart.optimalReturn, analysePokerMachine(machineOf("jacks-9-6"), 5).returnRate);
    // cost() is a fraction of the bet, so it is multiplied by 100 to compare with percentage
    // points: 0.00005 is the expert's limit of 0.005.
    QVERIFY2(chart.cost() * 100 <= cost, qPrintable(QString::number(chart.cost() * 100)));
    QVERIFY(chart.cost() >= 0);
    const int limit = tierLineLimit(tierOf(tier));
    // A limit of 0 stands for no limit on the number of lines.
    QVERIFY(limit == 0 || static_cast<int>(chart.lines.size()) <= limit);
}

// Takes the rows from the built-in list, so a machine added there is tested without a change here.
void TestStrategyChart::everyExpertWithinGoal_data() {
    QTest::addColumn<QString>("machine");
    for (const VideoPokerMachine& machine : builtInMachines())
        QTest::newRow(machine.id.c_str()) << QString::fromStdString(machine.id);
}

void TestStrategyChart::everyExpertWithinGoal() {
    QFETCH(QString, machine);
    const std::vector<StrategyChart>& charts = chartsOf(machine);
    QCOMPARE(charts.size(), std::size_t(ChartTierCount));
    const StrategyChart& expert = charts.at(static_cast<std::size_t>(ChartTier::Expert));
    QVERIFY(expert.complete);
    // Wider than the 0.005 asked of 9/6 Jacks, because this bound has to hold for every built-in
    // machine.
    QVERIFY2(expert.cost() * 100 <= 0.02, qPrintable(QString::number(expert.cost() * 100)));
    // The other tiers are held only to their length, the closing redraw and a cost that is not
    // negative; how much they may cost is checked for 9/6 Jacks alone.
    for (const StrategyChart& chart : charts) {
        const int limit = tierLineLimit(chart.tier);
        QVERIFY(limit == 0 || static_cast<int>(chart.lines.size()) <= limit);
        QCOMPARE(chart.lines.back().pattern, std::string("redraw"));
        QVERIFY(chart.cost() >= 0);
    }
}

void TestStrategyChart::badInput() {
    const VideoPokerMachine& m = machineOf("jacks-9-6");
    // The values on either side of the 1 to 5 coins a machine takes. The list still has its full
    // length, so indexing by tier works, but its charts are empty.
    for (int coins : {0, 6}) {
        const std::vector<StrategyChart> charts = buildStrategyCharts(m, coins);
        QCOMPARE(charts.size(), std::size_t(ChartTierCount));
        for (const StrategyChart& chart : charts)
            QVERIFY(!chart.complete && chart.lines.empty());
    }
    // Stopped by the progress callback, early or while the last chart is searched: nothing half
    // built.
    int calls = 0;
    // The callback returns true twice and false on the third call, which stops the build near its
    // start.
    for (const StrategyChart& chart :
         buildStrategyCharts(m, 5, [&](int, int) { return ++calls < 3; }))
        QVERIFY(!chart.complete && chart.lines.empty());
    // Stops the build when five or fewer steps remain. Charts finished before that point must come
    // back empty as well, so a caller never gets some tiers without the others.
    for (const StrategyChart& chart :
         buildStrategyCharts(m, 5, [&](int done, int total) { return done < total - 5; }))
        QVERIFY(!chart.complete && chart.lines.empty());
    // A hand with a card twice, or one the deck has not, is decided by no line.
    const StrategyChart& chart = chartOf("jacks-9-6", ChartTier::Expert);
    QCOMPARE(chartDecide(chart, m, Hand{1, 1, 2, 3, 4}).line, 0);
    QCOMPARE(chartDecide(chart, m, Hand{1, 2, 3, 4, 53}).line, 0);
}

// Needs no application object, as nothing here uses an event loop. The moc include below belongs
// to the Q_OBJECT class defined in this source file.
QTEST_APPLESS_MAIN(TestStrategyChart)
#include "tst_strategychart.moc"
