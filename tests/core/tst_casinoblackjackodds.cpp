// Casino BlackJack's analysis against plain enumerations that deal every card in its real
// place (the hole card before the player's draws), and against figures the analysers publish.
#include "core/odds.h"
#include "core/odds/casinoblackjackodds.h"
#include "core/rules/casinoblackjack.h"

#include <QTest>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace velmora;

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(HoleCardRule)

namespace {

// ---- The plain enumerations -------------------------------------------------------------------

int total(const std::vector<int>& cards) {
    int low = 0;
    bool ace = false;
    for (int c : cards) {
        low += c;
        ace = ace || c == 1;
    }
    return ace && low + 10 <= 21 ? low + 10 : low;
}

bool soft(const std::vector<int>& cards) {
    int low = 0;
    bool ace = false;
    for (int c : cards) {
        low += c;
        ace = ace || c == 1;
    }
    return ace && low + 10 <= 21;
}

int cardsIn(const ShoeCounts& shoe) {
    int n = 0;
    for (int v = 1; v <= 10; ++v)
        n += shoe[static_cast<std::size_t>(v)];
    return n;
}

// Final totals by ordered draws, nothing shared: [t] a total, [22] bust, [23] blackjack.
void dealerPlain(ShoeCounts& shoe, std::vector<int>& dealer, bool h17, double chance,
                 std::array<double, 24>& out) {
    const int t = total(dealer);
    if (dealer.size() == 2 && t == 21) {
        out[23] += chance;
        return;
    }
    if (t > 21) {
        out[22] += chance;
        return;
    }
    if (dealer.size() >= 2 && (t > 17 || (t == 17 && !(h17 && soft(dealer))))) {
        out[static_cast<std::size_t>(t)] += chance;
        return;
    }
    const int n = cardsIn(shoe);
    for (int c = 1; c <= 10; ++c) {
        const int k = shoe[static_cast<std::size_t>(c)];
        if (k == 0)
            continue;
        --shoe[static_cast<std::size_t>(c)];
        dealer.push_back(c);
        dealerPlain(shoe, dealer, h17, chance * k / n, out);
        dealer.pop_back();
        ++shoe[static_cast<std::size_t>(c)];
    }
}

// The player's result against the dealer's whole play from `shoe` (hole card given).
double standAgainst(ShoeCounts& shoe, int playerTotal, std::vector<int> dealer, bool h17) {
    std::array<double, 24> out{};
    dealerPlain(shoe, dealer, h17, 1.0, out);
    double value = out[22];
    for (int d = 17; d <= 21; ++d)
        value += playerTotal > d ? out[static_cast<std::size_t>(d)]
                                 : (playerTotal < d ? -out[static_cast<std::size_t>(d)] : 0.0);
    return value;
}

// A single hand played with the peek rule, the hole card dealt (and known not to make a
// blackjack) before the player draws. The player's decisions come from the values it knows:
// averaged over the hole cards it cannot see.
class SlowHand {
public:
    SlowHand(ShoeCounts shoe, int up, bool h17, bool das, bool splitHand)
        : shoe_(shoe), up_(up), h17_(h17), das_(das), splitHand_(splitHand) {}

    // E[result | the player's cards, no dealer blackjack] of a move: 0 stand, 1 hit, 2 double.
    double value(std::vector<int> cards, int move) {
        double sum = 0, weight = 0;
        const int n = cardsIn(shoe_);
        for (int h = 1; h <= 10; ++h) {
            const int k = shoe_[static_cast<std::size_t>(h)] - count(cards, h);
            if (k <= 0 || (up_ == 1 && h == 10) || (up_ == 10 && h == 1))
                continue;
            const double w = static_cast<double>(k) / (n - static_cast<int>(cards.size()));
            sum += w * withHole(cards, h, move);
            weight += w;
        }
        return sum / weight;
    }

    // The move the player makes (not knowing the hole card): the best of its values.
    int choose(const std::vector<int>& cards) {
        std::vector<int> key = cards;
        std::sort(key.begin() + (splitHand_ ? 1 : 0), key.end());
        auto found = choice_.find(key);
        if (found != choice_.end())
            return found->second;
        int best = 0;
        if (total(cards) < 21) {
            const bool first = cards.size() == 2;
            const bool mayDouble = first && (!splitHand_ || das_);
            double bestValue = value(cards, 0);
            for (int move = 1; move <= (mayDouble ? 2 : 1); ++move) {
                const double v = value(cards, move);
                if (v > bestValue) {
                    bestValue = v;
                    best = move;
                }
            }
        }
        choice_[key] = best;
        return best;
    }

    // The result with the hole card `hole` dealt: the player's cards come from the shoe less
    // it, then the dealer's draws.
    double withHole(std::vector<int> cards, int hole, int move) {
        ShoeCounts left = shoe_;
        for (int c : cards)
            --left[static_cast<std::size_t>(c)];
        --left[static_cast<std::size_t>(hole)];
        return play(left, cards, hole, move);
    }

    double play(ShoeCounts& left, std::vector<int>& cards, int hole, int move) {
        if (move == 0)
            return total(cards) > 21 ? -1.0 : standAgainst(left, total(cards), {up_, hole}, h17_);
        const int n = cardsIn(left);
        double sum = 0;
        for (int c = 1; c <= 10; ++c) {
            const int k = left[static_cast<std::size_t>(c)];
            if (k == 0)
                continue;
            --left[static_cast<std::size_t>(c)];
            cards.push_back(c);
            double v;
            if (move == 2)
                v = 2 * (total(cards) > 21 ? -1.0
                                           : standAgainst(left, total(cards), {up_, hole}, h17_));
            else if (total(cards) > 21)
                v = -1.0;
            else
                v = play(left, cards, hole, choose(cards) == 1 ? 1 : 0);
            cards.pop_back();
            ++left[static_cast<std::size_t>(c)];
            sum += static_cast<double>(k) / n * v;
        }
        return sum;
    }

    static int count(const std::vector<int>& cards, int v) {
        return static_cast<int>(std::count(cards.begin(), cards.end(), v));
    }

private:
    ShoeCounts shoe_;
    int up_;
    bool h17_;
    bool das_;
    bool splitHand_;
    std::map<std::vector<int>, int> choice_;
};

// Splitting a pair once (two hands at most), dealt card by card in the real order: the hole
// card, the first hand's cards, the second hand's, the dealer's draws. Each hand decides from
// its own cards and the pair cards, as the analysers' split hands do.
struct SplitDeal {
    ShoeCounts shoe;
    std::array<std::vector<int>, 2> hands;
    std::array<int, 2> stakes{1, 1};
    std::array<bool, 2> done{false, false};
    std::size_t current = 0;
};

class SlowSplit {
public:
    SlowSplit(const ShoeCounts& shoeAfterPair, int pair, int up, bool h17, bool das)
        : shoe_(shoeAfterPair), pair_(pair), up_(up), h17_(h17),
          view_(withOne(shoeAfterPair, pair), up, h17, das, true) {}

    double value() {
        const int n = cardsIn(shoe_);
        double sum = 0, weight = 0;
        for (int hole = 1; hole <= 10; ++hole) {
            const int k = shoe_[static_cast<std::size_t>(hole)];
            if (k == 0 || (up_ == 1 && hole == 10) || (up_ == 10 && hole == 1))
                continue;
            const double w = static_cast<double>(k) / n;
            SplitDeal deal;
            deal.shoe = shoe_;
            --deal.shoe[static_cast<std::size_t>(hole)];
            deal.hands = {std::vector<int>{pair_}, std::vector<int>{pair_}};
            hole_ = hole;
            sum += w * play(deal);
            weight += w;
        }
        return sum / weight;
    }

private:
    static ShoeCounts withOne(ShoeCounts shoe, int value) {
        ++shoe[static_cast<std::size_t>(value)];
        return shoe;
    }

    // Every card of the shoe, weighted, into the current hand.
    double drawInto(SplitDeal& deal, bool thenDone, int stake) {
        const int n = cardsIn(deal.shoe);
        std::vector<int>& hand = deal.hands[deal.current];
        double sum = 0;
        for (int c = 1; c <= 10; ++c) {
            const int k = deal.shoe[static_cast<std::size_t>(c)];
            if (k == 0)
                continue;
            SplitDeal next = deal;
            --next.shoe[static_cast<std::size_t>(c)];
            next.hands[next.current].push_back(c);
            if (thenDone) {
                next.done[next.current] = true;
                next.stakes[next.current] = stake;
            }
            sum += static_cast<double>(k) / n * play(next);
        }
        (void)hand;
        return sum;
    }

    double play(SplitDeal& deal) {
        if (deal.current == 2) {
            std::array<double, 24> out{};
            std::vector<int> dealer{up_, hole_};
            dealerPlain(deal.shoe, dealer, h17_, 1.0, out);
            double result = 0;
            for (std::size_t i = 0; i < 2; ++i) {
                const int t = total(deal.hands[i]);
                double v = -1.0;
                if (t <= 21) {
                    v = out[22];
                    for (int d = 17; d <= 21; ++d)
                        v += t > d ? out[static_cast<std::size_t>(d)]
                                   : (t < d ? -out[static_cast<std::size_t>(d)] : 0.0);
                }
                result += deal.stakes[i] * v;
            }
            return result;
        }
        std::vector<int>& hand = deal.hands[deal.current];
        if (hand.size() < 2)
            return drawInto(deal, pair_ == 1, 1); // split aces take one card
        const int move = deal.done[deal.current] || total(hand) >= 21 ? 0 : view_.choose(hand);
        if (move == 0) {
            SplitDeal next = deal;
            ++next.current;
            return play(next);
        }
        return drawInto(deal, move == 2, move == 2 ? 2 : 1);
    }

    ShoeCounts shoe_;
    int pair_;
    int up_;
    bool h17_;
    int hole_ = 0;
    SlowHand view_;
};

} // namespace

class TestCasinoBlackjackOdds : public QObject {
    Q_OBJECT

private slots:
    // The dealer's chances against ordered draws enumerated one by one.
    void dealerAgainstEnumeration_data() {
        QTest::addColumn<int>("decks");
        QTest::addColumn<int>("up");
        QTest::addColumn<bool>("h17");
        QTest::addColumn<HoleCardRule>("holeCard");
        for (int decks : {1, 6})
            for (int up = 1; up <= 10; ++up)
                for (bool h17 : {false, true})
                    for (HoleCardRule rule : {HoleCardRule::Peek, HoleCardRule::NoHoleCard})
                        QTest::addRow("%d deck(s), up %d, %s, %s", decks, up, h17 ? "H17" : "S17",
                                      rule == HoleCardRule::Peek ? "peek" : "no hole card")
                            << decks << up << h17 << rule;
    }
    void dealerAgainstEnumeration() {
        QFETCH(int, decks);
        QFETCH(int, up);
        QFETCH(bool, h17);
        QFETCH(HoleCardRule, holeCard);
        ShoeCounts shoe = fullShoe(decks);
        --shoe[static_cast<std::size_t>(up)];
        BlackjackRules rules;
        rules.decks = decks;
        rules.dealerHitsSoft17 = h17;
        rules.holeCard = holeCard;
        const DealerChances chances = dealerChances(shoe, up, rules);

        std::array<double, 24> out{};
        std::vector<int> dealer{up};
        ShoeCounts work = shoe;
        dealerPlain(work, dealer, h17, 1.0, out);
        double scale = 1.0;
        if (holeCard == HoleCardRule::Peek && (up == 1 || up == 10)) {
            scale = 1.0 / (1.0 - out[23]);
            out[23] = 0.0;
        }
        for (int t = 17; t <= 21; ++t)
            QVERIFY2(std::abs(chances.total[static_cast<std::size_t>(t - 17)] -
                              out[static_cast<std::size_t>(t)] * scale) < 1e-13,
                     qPrintable(QString::number(t)));
        QVERIFY(std::abs(chances.bust - out[22] * scale) < 1e-13);
        QVERIFY(std::abs(chances.blackjack - out[23] * scale) < 1e-13);
        QCOMPARE(chances.under17, 0.0);
        const double sum = chances.total[0] + chances.total[1] + chances.total[2] +
                           chances.total[3] + chances.total[4] + chances.bust + chances.blackjack;
        QVERIFY(std::abs(sum - 1.0) < 1e-12);
    }

    // Each move against the plain enumeration, on shoes small enough to deal out in full. One
    // split at most (two hands): the case the analysers count exactly.
    void movesAgainstEnumeration_data() {
        QTest::addColumn<std::vector<int>>("shoe"); // counts of A, 2, .., 9, ten-valued
        QTest::addColumn<std::vector<int>>("hand");
        QTest::addColumn<int>("up");
        QTest::addColumn<bool>("h17");
        const std::vector<int> half{2, 2, 2, 2, 2, 2, 2, 2, 2, 8};
        const std::vector<int> uneven{3, 1, 2, 3, 2, 2, 1, 3, 2, 7};
        QTest::newRow("16 against a ten") << half << std::vector<int>{10, 6} << 10 << false;
        QTest::newRow("16 against a ten, uneven shoe")
            << uneven << std::vector<int>{10, 6} << 10 << true;
        QTest::newRow("soft 18 against a 9") << half << std::vector<int>{1, 7} << 9 << false;
        QTest::newRow("soft 18 against a 9, H17") << uneven << std::vector<int>{1, 7} << 9 << true;
        QTest::newRow("8-8 against a ten") << half << std::vector<int>{8, 8} << 10 << false;
        QTest::newRow("A-A against a 6") << half << std::vector<int>{1, 1} << 6 << false;
        QTest::newRow("A-A against a 6, uneven shoe")
            << uneven << std::vector<int>{1, 1} << 6 << true;
        QTest::newRow("11 against an ace, peek") << half << std::vector<int>{6, 5} << 1 << false;
        QTest::newRow("11 against an ace, uneven shoe")
            << uneven << std::vector<int>{8, 3} << 1 << true;
    }
    void movesAgainstEnumeration() {
        QFETCH(std::vector<int>, shoe);
        QFETCH(std::vector<int>, hand);
        QFETCH(int, up);
        QFETCH(bool, h17);
        ShoeCounts full{};
        for (int v = 1; v <= 10; ++v)
            full[static_cast<std::size_t>(v)] = shoe[static_cast<std::size_t>(v - 1)];
        ShoeCounts unseen = full;
        --unseen[static_cast<std::size_t>(up)];
        for (int v : hand)
            --unseen[static_cast<std::size_t>(v)];
        BlackjackRules rules;
        rules.dealerHitsSoft17 = h17;
        rules.splitHands = 2;
        rules.surrender = SurrenderRule::Late;
        const MoveValues values = moveValues(unseen, rules, up, hand, HandPlace{});

        ShoeCounts withHand = full;
        --withHand[static_cast<std::size_t>(up)];
        SlowHand slow(withHand, up, h17, true, false);
        QVERIFY(values.stand && values.hit && values.doubleDown && values.surrender);
        QVERIFY(std::abs(*values.stand - slow.value(hand, 0)) < 1e-12);
        QVERIFY(std::abs(*values.hit - slow.value(hand, 1)) < 1e-12);
        QVERIFY(std::abs(*values.doubleDown - slow.value(hand, 2)) < 1e-12);
        QCOMPARE(*values.surrender, -0.5);
        QCOMPARE(values.split.has_value(), hand[0] == hand[1]);
        if (values.split) {
            const double expected = SlowSplit(unseen, hand[0], up, h17, true).value();
            QVERIFY2(
                std::abs(*values.split - expected) < 1e-12,
                qPrintable(
                    QString("%1 != %2").arg(*values.split, 0, 'g', 15).arg(expected, 0, 'g', 15)));
        }
    }

    // The Wizard of Odds, Blackjack Appendix 9 (wizardofodds.com/games/blackjack/appendix/9/):
    // each initial hand's stand, hit and double values from a combinatorial analysis, given no
    // dealer blackjack where the dealer peeks, including it where no hole card is dealt. They
    // are exact for hands that are not pairs, so they are met to the published sixth decimal.
    void publishedHandValues_data() {
        QTest::addColumn<int>("decks");
        QTest::addColumn<bool>("h17");
        QTest::addColumn<HoleCardRule>("holeCard");
        QTest::addColumn<std::vector<int>>("hand");
        QTest::addColumn<int>("up");
        QTest::addColumn<double>("stand");
        QTest::addColumn<double>("hit");
        QTest::addColumn<double>("doubleDown");
        const auto peek = HoleCardRule::Peek;
        const auto enhc = HoleCardRule::NoHoleCard;
        // 1 deck, S17 (page 1ds17r4).
        QTest::newRow("1 deck S17: A,2 v A") << 1 << false << peek << std::vector<int>{2, 1} << 1
                                             << -0.661732 << -0.067808 << -0.593281;
        QTest::newRow("1 deck S17: 6,4 v A") << 1 << false << peek << std::vector<int>{6, 4} << 1
                                             << -0.636118 << 0.081506 << 0.048615;
        QTest::newRow("1 deck S17: 7,A v A") << 1 << false << peek << std::vector<int>{7, 1} << 1
                                             << -0.101015 << -0.108386 << -0.357778;
        // 1 deck, H17 (page 1dh17r4).
        QTest::newRow("1 deck H17: 6,5 v A") << 1 << true << peek << std::vector<int>{6, 5} << 1
                                             << -0.575374 << 0.143003 << 0.234296;
        // 2 decks, H17 (page 2dh17r4).
        QTest::newRow("2 decks H17: 6,5 v A") << 2 << true << peek << std::vector<int>{6, 5} << 1
                                              << -0.587564 << 0.121079 << 0.166650;
        // 6 decks, H17, no hole card, doubles and splits lost to a blackjack (euro-6dh17r4).
        QTest::newRow("6 decks H17 ENHC: A,2 v A") << 6 << true << enhc << std::vector<int>{2, 1}
                                                   << 1 << -0.722356 << -0.379910 << -1.024099;
        QTest::newRow("6 decks H17 ENHC: 6,5 v A") << 6 << true << enhc << std::vector<int>{6, 5}
                                                   << 1 << -0.720879 << -0.235772 << -0.535879;
        // 8 decks, H17, no hole card (euro-8dh17r4).
        QTest::newRow("8 decks H17 ENHC: 6,5 v A") << 8 << true << enhc << std::vector<int>{6, 5}
                                                   << 1 << -0.721201 << -0.235977 << -0.537869;
    }
    void publishedHandValues() {
        QFETCH(int, decks);
        QFETCH(bool, h17);
        QFETCH(HoleCardRule, holeCard);
        QFETCH(std::vector<int>, hand);
        QFETCH(int, up);
        QFETCH(double, stand);
        QFETCH(double, hit);
        QFETCH(double, doubleDown);
        BlackjackRules rules;
        rules.decks = decks;
        rules.dealerHitsSoft17 = h17;
        rules.holeCard = holeCard;
        ShoeCounts unseen = fullShoe(decks);
        --unseen[static_cast<std::size_t>(up)];
        for (int v : hand)
            --unseen[static_cast<std::size_t>(v)];
        const MoveValues values = firstDecisionValues(unseen, rules, up, hand);
        QVERIFY(values.stand && values.hit && values.doubleDown);
        QVERIFY2(std::abs(*values.stand - stand) <= 5.1e-7,
                 qPrintable(QString::number(*values.stand, 'f', 7)));
        QVERIFY2(std::abs(*values.hit - hit) <= 5.1e-7,
                 qPrintable(QString::number(*values.hit, 'f', 7)));
        QVERIFY2(std::abs(*values.doubleDown - doubleDown) <= 5.1e-7,
                 qPrintable(QString::number(*values.doubleDown, 'f', 7)));
    }

    // The same appendix's "expected return of game" (best play on the two first cards, resplits
    // to four hands but not aces, one card to split aces, 3:2). Their resplits are approximated
    // by a method of their own, so the games with splits agree to a few millionths, not to the
    // last published digit; a fault in any rule moves the return by far more.
    void publishedEdges_data() {
        QTest::addColumn<int>("decks");
        QTest::addColumn<bool>("h17");
        QTest::addColumn<bool>("das");
        QTest::addColumn<HoleCardRule>("holeCard");
        QTest::addColumn<double>("published");
        QTest::newRow("1 deck S17 DAS (1ds17r4)")
            << 1 << false << true << HoleCardRule::Peek << 0.001839;
        QTest::newRow("1 deck S17 no DAS (1ds17r4)")
            << 1 << false << false << HoleCardRule::Peek << 0.000423;
        QTest::newRow("1 deck H17 DAS (1dh17r4)")
            << 1 << true << true << HoleCardRule::Peek << -0.000072;
        QTest::newRow("6 decks H17 ENHC DAS (euro-6dh17r4)")
            << 6 << true << true << HoleCardRule::NoHoleCard << -0.0072705;
        QTest::newRow("8 decks H17 ENHC no DAS (euro-8dh17r4)")
            << 8 << true << false << HoleCardRule::NoHoleCard << -0.0089865;
    }
    void publishedEdges() {
        QFETCH(int, decks);
        QFETCH(bool, h17);
        QFETCH(bool, das);
        QFETCH(HoleCardRule, holeCard);
        QFETCH(double, published);
        BlackjackRules rules;
        rules.decks = decks;
        rules.dealerHitsSoft17 = h17;
        rules.doubleAfterSplit = das;
        rules.holeCard = holeCard;
        const double edge = blackjackEdge(rules, EdgeStrategy::Composition);
        QVERIFY2(std::abs(edge - published) < 5e-6, qPrintable(QString::number(edge, 'f', 7)));
    }

    // The chart the engine makes for 6 decks, S17, DAS, peek, no surrender is the published
    // one (the Wizard of Odds' 4-8 deck chart for these rules), with soft 18 against an ace
    // hit: the two-card decision, slightly better than standing by the appendix's own values.
    void chartSixDecks() {
        const BasicStrategyChart chart = basicStrategyChart(BlackjackRules{});
        const std::array<const char*, 17> hard{
            "H H H H H H H H H H", "H H H H H H H H H H", "H H H H H H H H H H",
            "H H H H H H H H H H", "H D D D D H H H H H", "D D D D D D D D H H",
            "D D D D D D D D D H", "H H S S S H H H H H", "S S S S S H H H H H",
            "S S S S S H H H H H", "S S S S S H H H H H", "S S S S S H H H H H",
            "S S S S S S S S S S", "S S S S S S S S S S", "S S S S S S S S S S",
            "S S S S S S S S S S", "S S S S S S S S S S"};
        const std::array<const char*, 9> soft{
            "H H H D D H H H H H", "H H H D D H H H H H", "H H D D D H H H H H",
            "H H D D D H H H H H", "H D D D D H H H H H", "S Ds Ds Ds Ds S S H H H",
            "S S S S S S S S S S", "S S S S S S S S S S", "S S S S S S S S S S"};
        const std::array<const char*, 10> pairs{"P P P P P P H H H H", "P P P P P P H H H H",
                                                "H H H P P H H H H H", "D D D D D D D D H H",
                                                "P P P P P H H H H H", "P P P P P P H H H H",
                                                "P P P P P P P P P P", "P P P P P S P P S S",
                                                "S S S S S S S S S S", "P P P P P P P P P P"};
        auto text = [](const ChartRow& row) {
            QStringList moves;
            for (ChartMove move : row)
                moves << chartMoveText(move);
            return moves.join(' ');
        };
        for (std::size_t i = 0; i < hard.size(); ++i)
            QCOMPARE(text(chart.hard[i]), QString(hard[i]));
        for (std::size_t i = 0; i < soft.size(); ++i)
            QCOMPARE(text(chart.soft[i]), QString(soft[i]));
        for (std::size_t i = 0; i < pairs.size(); ++i)
            QCOMPARE(text(chart.pairs[i]), QString(pairs[i]));
    }

    // The chart's move as the table lets it be made: a double or a split not allowed falls back
    // as the chart's codes say, a pair not split is played by its total, and HIT on split aces
    // that may not be hit gives way to STAND.
    void chartPlayAllowed_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("up");
        QTest::addColumn<QString>("allowed"); // of stand, hit, double, split, surrender: s h d p r
        QTest::addColumn<int>("played");      // CasinoMove
        QTest::newRow("11 v 6, double") << 6 << 5 << 6 << "shdp" << int(CasinoMove::DoubleDown);
        QTest::newRow("11 v 6, no double") << 6 << 5 << 6 << "sh" << int(CasinoMove::Hit);
        QTest::newRow("soft 18 v 3, no double") << 1 << 7 << 3 << "sh" << int(CasinoMove::Stand);
        QTest::newRow("8-8 v T, split") << 8 << 8 << 10 << "shdp" << int(CasinoMove::Split);
        QTest::newRow("8-8 v T, no split") << 8 << 8 << 10 << "shd" << int(CasinoMove::Hit);
        QTest::newRow("A-A v 6, split aces not hit")
            << 1 << 1 << 6 << "s" << int(CasinoMove::Stand);
    }
    void chartPlayAllowed() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, up);
        QFETCH(QString, allowed);
        QFETCH(int, played);
        static const BasicStrategyChart chart = basicStrategyChart(BlackjackRules{});
        MoveValues values;
        if (allowed.contains('s'))
            values.stand = 0;
        if (allowed.contains('h'))
            values.hit = 0;
        if (allowed.contains('d'))
            values.doubleDown = 0;
        if (allowed.contains('p'))
            values.split = 0;
        if (allowed.contains('r'))
            values.surrender = 0;
        const std::array<int, 2> hand{first, second};
        QCOMPARE(int(chartPlay(chart, hand, up, values)), played);
    }

    // The surrender cells of the 6-deck H17 late-surrender chart, and its doubles that the
    // dealer's hitting soft 17 brings in.
    void chartSurrenderCells_data() {
        QTest::addColumn<QString>("row"); // h16, s18, p8
        QTest::addColumn<int>("up");
        QTest::addColumn<QString>("move");
        QTest::newRow("15 v T") << "h15" << 10 << "Rh";
        QTest::newRow("15 v A") << "h15" << 1 << "Rh";
        QTest::newRow("16 v 9") << "h16" << 9 << "Rh";
        QTest::newRow("16 v T") << "h16" << 10 << "Rh";
        QTest::newRow("16 v A") << "h16" << 1 << "Rh";
        QTest::newRow("17 v A") << "h17" << 1 << "Rs";
        QTest::newRow("8-8 v A") << "p8" << 1 << "Rp";
        QTest::newRow("11 v A") << "h11" << 1 << "D";
        QTest::newRow("soft 18 v 2") << "s18" << 2 << "Ds";
        QTest::newRow("soft 19 v 6") << "s19" << 6 << "Ds";
        QTest::newRow("16 v 7") << "h16" << 7 << "H";
    }
    void chartSurrenderCells() {
        QFETCH(QString, row);
        QFETCH(int, up);
        QFETCH(QString, move);
        BlackjackRules rules;
        rules.dealerHitsSoft17 = true;
        rules.surrender = SurrenderRule::Late;
        static const BasicStrategyChart chart = basicStrategyChart(rules);
        const int n = row.mid(1).toInt();
        const auto column = static_cast<std::size_t>(chartColumn(up));
        ChartMove found = ChartMove::Stand;
        if (row[0] == 'h')
            found = chart.hard[static_cast<std::size_t>(n - ChartHardFirst)][column];
        else if (row[0] == 's')
            found = chart.soft[static_cast<std::size_t>(n - ChartSoftFirst)][column];
        else
            found = chart.pairs[static_cast<std::size_t>(n == 1 ? 9 : n - 2)][column];
        QCOMPARE(QString(chartMoveText(found)), move);
    }

    // Playing the chart can never beat best play, and costs little.
    void basicAgainstBestPlay() {
        const BlackjackRules rules;
        const double basic = blackjackEdge(rules, EdgeStrategy::Basic);
        const double best = blackjackEdge(rules, EdgeStrategy::Composition);
        QVERIFY(basic < best);
        QVERIFY(best - basic < 0.0005);
        QVERIFY(basic > -0.0050 && basic < -0.0035);
    }

    // The rules no published figure above covers move the edge the way every analyser gives.
    void rulesMoveTheEdge_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("better");
        QTest::newRow("late surrender") << "late" << true;
        QTest::newRow("early surrender") << "early" << true;
        QTest::newRow("resplit aces") << "rsa" << true;
        QTest::newRow("double 10-11") << "10-11" << false;
        QTest::newRow("6:5") << "6:5" << false;
    }
    void rulesMoveTheEdge() {
        QFETCH(QString, change);
        QFETCH(bool, better);
        BlackjackRules before;
        before.decks = 1;
        static const double base = blackjackEdge(before, EdgeStrategy::Composition);
        BlackjackRules after = before;
        if (change == "late")
            after.surrender = SurrenderRule::Late;
        else if (change == "early")
            after.surrender = SurrenderRule::Early;
        else if (change == "rsa")
            after.resplitAces = true;
        else if (change == "10-11")
            after.doubling = DoubleRule::TenToEleven;
        else if (change == "6:5")
            after.blackjackPays = BlackjackPays::SixToFive;
        const double edge = blackjackEdge(after, EdgeStrategy::Composition);
        QCOMPARE(edge > base, better);
        if (change == "6:5") {
            // A natural's win falls by 0.3 of a bet: the edge by 0.3 x the chance of a natural
            // the dealer does not match, exactly, as no decision depends on the payout.
            const double natural = 2.0 * 4 / 52 * 16 / 51 * (1 - 2.0 * 3 / 50 * 15 / 49);
            QVERIFY(std::abs((base - edge) - 0.3 * natural) < 1e-12);
        }
    }

    // With the original-bet rule the player loses what the peek game loses: the decisions are
    // the same and a dealer blackjack takes one bet either way.
    void originalBetEqualsPeek() {
        BlackjackRules peek;
        peek.decks = 1;
        BlackjackRules obo = peek;
        obo.holeCard = HoleCardRule::NoHoleCardOriginalBet;
        QVERIFY(std::abs(blackjackEdge(peek, EdgeStrategy::Composition) -
                         blackjackEdge(obo, EdgeStrategy::Composition)) < 1e-12);
    }

    // Questions with no answer get none, never a made-up figure.
    void impossibleQuestions_data() {
        QTest::addColumn<std::vector<int>>("hand");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("removeTens");
        QTest::newRow("one card") << std::vector<int>{10} << 5 << 0;
        QTest::newRow("value 11") << std::vector<int>{11, 5} << 5 << 0;
        QTest::newRow("value 0") << std::vector<int>{0, 5} << 5 << 0;
        QTest::newRow("up 0") << std::vector<int>{10, 5} << 0 << 0;
        QTest::newRow("negative count") << std::vector<int>{10, 5} << 5 << 30;
    }
    void impossibleQuestions() {
        QFETCH(std::vector<int>, hand);
        QFETCH(int, up);
        QFETCH(int, removeTens);
        ShoeCounts unseen = fullShoe(1);
        unseen[10] -= removeTens;
        const MoveValues values = moveValues(unseen, BlackjackRules{}, up, hand, HandPlace{});
        QVERIFY(!values.stand && !values.hit && !values.doubleDown && !values.split &&
                !values.surrender);
    }
};

QTEST_APPLESS_MAIN(TestCasinoBlackjackOdds)
#include "tst_casinoblackjackodds.moc"
