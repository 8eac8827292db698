// Casino BlackJack's round through the core: the credits each step moves, on shoes stacked so
// that every card is known, under each hole-card rule; and the shoe itself.
#include "core/odds/casinoblackjackodds.h"
#include "core/records/ledger.h"
#include "core/rules/casinoblackjack.h"

#include <QTest>

#include <algorithm>

using namespace velmora;

namespace {

// Starts from the default rules and changes just what the flags name, so "" means the defaults and
// "enhc late" sets the hole-card rule and the surrender rule together. Two flags for the same rule
// do not add up: the later one wins.
BlackjackRules rulesOf(const QString& flags) {
    BlackjackRules rules;
    // Splitting an empty string would otherwise yield one empty part, which would reach qFatal
    // below as an unknown flag.
    for (const QString& flag : flags.split(' ', Qt::SkipEmptyParts)) {
        if (flag == "late")
            rules.surrender = SurrenderRule::Late;
        else if (flag == "early")
            rules.surrender = SurrenderRule::Early;
        else if (flag == "enhc")
            rules.holeCard = HoleCardRule::NoHoleCard;
        else if (flag == "obo")
            rules.holeCard = HoleCardRule::NoHoleCardOriginalBet;
        else if (flag == "h17")
            rules.dealerHitsSoft17 = true;
        else if (flag == "6:5")
            rules.blackjackPays = BlackjackPays::SixToFive;
        else if (flag == "hsa")
            rules.hitSplitAces = true;
        else if (flag == "nodas")
            rules.doubleAfterSplit = false;
        else
            qFatal("unknown flag %s", qPrintable(flag));
    }
    return rules;
}

// The shoe dealt in exactly this order (ranks A 2..9 T J Q K), the cut card out of reach.
void stack(CasinoTable& table, const QString& cards) {
    // Replaces the shuffled shoe that makeCasinoTable built, so this has to run after the table is
    // made and before the first deal.
    table.shoe.cards.clear();
    for (const QString& card : cards.split(' ', Qt::SkipEmptyParts)) {
        // The place in the string gives the rank: A is 1, T is 10 and K is 13. A letter that is
        // not there gives -1, hence rank 0, which the next check catches.
        const int rank = QString("A23456789TJQK").indexOf(card) + 1;
        QVERIFY(rank >= 1);
        table.shoe.cards.push_back({static_cast<std::uint8_t>(rank), 0});
    }
    table.shoe.next = 0;
    table.shoe.cutCard = table.shoe.cards.size();
}

// The words a row's results column is written in. The switch has no default, so a compiler that
// warns about unhandled enumerators can point here when HandResult grows.
const char* resultName(HandResult result) {
    switch (result) {
    case HandResult::Open:
        return "Open";
    case HandResult::Win:
        return "Win";
    case HandResult::Blackjack:
        return "Blackjack";
    case HandResult::Push:
        return "Push";
    case HandResult::Lose:
        return "Lose";
    case HandResult::Bust:
        return "Bust";
    case HandResult::Surrendered:
        return "Surrendered";
    }
    return "?";
}

// Turns a word from a data row into one call on the core. The two insurance answers share
// casinoPeek and differ in its flag alone. An unknown word ends the program in qFatal, which does
// not return, so no value is needed after it.
CasinoStep act(CasinoTable& table, PlayerLedger& ledger, const QString& action) {
    if (action == "deal")
        return casinoDeal(table, ledger);
    if (action == "hit")
        return casinoHit(table, ledger);
    if (action == "stand")
        return casinoStand(table, ledger);
    if (action == "double")
        return casinoDouble(table, ledger);
    if (action == "split")
        return casinoSplit(table, ledger);
    if (action == "surrender")
        return casinoSurrender(table, ledger);
    if (action == "insure")
        return casinoPeek(table, ledger, true);
    if (action == "noinsure")
        return casinoPeek(table, ledger, false);
    qFatal("unknown action %s", qPrintable(action));
}

} // namespace

// Qt Test runs each slot that has a _data partner once per row, and every run builds its own
// ledger and table, so no row depends on what another left behind.
class TestCasinoBlackjack : public QObject {
    Q_OBJECT

private slots:
    // Cards are dealt player, dealer up, player, then the hole card under the peek rule (none
    // without a hole card), then every later card in the order asked for.
    void roundMoney_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("credits"); // after the round, from 100
        QTest::addColumn<QString>("results");
        QTest::addColumn<int>("staked"); // the round's stakes, insurance too
        // The eights are split; 8-3 is doubled and draws a ten for 21, the other hand stands on
        // 18, and the dealer's 16 draws the 9 and busts. Stakes of 20 and 10 come back twice over:
        // 100 - 30 + 60 = 130.
        QTest::newRow("split, one hand doubled after the split")
            << "" << 10 << "8 6 8 T 3 T T 9"
            << "deal split double stand" << 130 << "Win Win" << 30;
        // No stand is listed: the split itself runs the round to its end. A-K wins 10 like any 21;
        // paid as a natural it would bring 15 and leave 125. The dealer's 16 draws the 7 and
        // busts.
        QTest::newRow("split aces take one card each; 21 pays even money")
            << "" << 10 << "A 6 A T K 5 7"
            << "deal split" << 120 << "Win Win" << 20;
        QTest::newRow("late surrender") << "late" << 10 << "T 9 6 7"
                                        << "deal surrender" << 95 << "Surrendered" << 10;
        // Half of 5 is rounded down to a return of 2, so the player is left with 100 - 5 + 2 = 97.
        QTest::newRow("surrender of an odd bet keeps the odd credit")
            << "late" << 5 << "T 9 6 7"
            << "deal surrender" << 97 << "Surrendered" << 5;
        // The king in the hole would make a dealer blackjack and cost all 10. Surrendering before
        // the peek costs 5.
        QTest::newRow("early surrender before the peek beats the blackjack")
            << "early" << 10 << "T A 6 K"
            << "deal surrender" << 95 << "Surrendered" << 10;
        // The insurance costs half the bet, 5, and brings back 15 with its stake, while the 10 on
        // the hand is lost: 100 - 15 + 15 = 100. The hand's result is still Lose, as insurance
        // shows in the money alone.
        QTest::newRow("insurance against a blackjack pays 2:1")
            << "" << 10 << "T A 9 K"
            << "deal insure" << 100 << "Lose" << 15;
        // The side stake of 5 is gone, but 19 beats the dealer's 18 and returns 20: 100 - 15 + 20
        // = 105.
        QTest::newRow("insurance lost, the hand wins") << "" << 10 << "T A 9 7"
                                                       << "deal insure stand" << 105 << "Win" << 15;
        QTest::newRow("peek: a dealer blackjack takes the bet")
            << "" << 10 << "T A 9 K"
            << "deal noinsure" << 90 << "Lose" << 10;
        QTest::newRow("peek: a natural pushes a dealer blackjack")
            << "" << 10 << "A A T K"
            << "deal noinsure" << 100 << "Push" << 10;
        // The prize is 7.5 cut to 7, so 12 comes back for the 5 staked. The dealer shows a 9, so
        // there is nothing to peek for and the deal settles the round at once.
        QTest::newRow("natural 3:2 on an odd bet, rounded down")
            << "" << 5 << "A 9 T 7"
            << "deal" << 107 << "Blackjack" << 5;
        QTest::newRow("natural 6:5") << "6:5" << 10 << "A 9 K 7"
                                     << "deal" << 112 << "Blackjack" << 10;
        // The double makes 21 with the ten, and only then does the dealer draw the king to its
        // ace. A drawn 21 does not push a blackjack, so both bets go.
        QTest::newRow("no hole card: a blackjack takes the double too")
            << "enhc" << 10 << "5 A 6 T K"
            << "deal double" << 80 << "Lose" << 20;
        // The cards are those of the row above. The stake is still reported as 20, with 10 of it
        // returned, so this rule shows in the return and not in the stake.
        QTest::newRow("no hole card, original bet only: the double comes back")
            << "obo" << 10 << "5 A 6 T K"
            << "deal double" << 90 << "Lose" << 20;
        QTest::newRow("no hole card: a blackjack takes both split hands")
            << "enhc" << 10 << "8 T 8 9 T A"
            << "deal split stand stand" << 80 << "Lose Lose" << 20;
        // Both hands still read Lose although one stake comes back; the money alone tells this
        // rule from the one above.
        QTest::newRow("no hole card, original bet only: one bet lost of two")
            << "obo" << 10 << "8 T 8 9 T A"
            << "deal split stand stand" << 90 << "Lose Lose" << 20;
        QTest::newRow("no hole card: no blackjack, the dealer draws on")
            << "enhc" << 10 << "T A 9 9"
            << "deal stand" << 90 << "Lose" << 10;
        // Player 17 against 6-A. The shoe holds no fifth card, so a dealer that wrongly drew here
        // would have nothing to draw.
        QTest::newRow("S17: soft 17 stands") << "" << 10 << "T 6 7 A"
                                             << "deal stand" << 100 << "Push" << 10;
        // The same hands with one card more: the dealer takes the 2 for 19 and beats 17.
        QTest::newRow("H17: soft 17 draws") << "h17" << 10 << "T 6 7 A 2"
                                            << "deal stand" << 90 << "Lose" << 10;
        // The dealer holds 16 and would have to draw if any hand were still standing. The shoe
        // ends with the player's king, so the count of dealt cards shows that it did not.
        QTest::newRow("a bust loses at once, the dealer draws nothing")
            << "" << 10 << "T 6 6 T K"
            << "deal hit" << 90 << "Bust" << 10;
        // Needs more actions than the other split-aces row, because each hand now waits for the
        // player's decision. The last card, the 7, takes the dealer from 16 to 23.
        QTest::newRow("hit split aces") << "hsa" << 10 << "A 6 A T 2 9 5 7"
                                        << "deal split hit stand stand" << 120 << "Win Win" << 20;
    }
    void roundMoney() {
        QFETCH(QString, rules);
        QFETCH(int, bet);
        QFETCH(QString, cards);
        QFETCH(QString, actions);
        QFETCH(int, credits);
        QFETCH(QString, results);
        QFETCH(int, staked);
        PlayerLedger ledger;
        ledger.credits = 100;
        CasinoTable table = makeCasinoTable(rulesOf(rules), 1);
        QVERIFY(setCasinoBet(table, bet));
        stack(table, cards);
        // Overwritten by every action, so after the loop it holds the step that closed the round,
        // the one whose stake and return totals are checked.
        CasinoStep last;
        for (const QString& action : actions.split(' ')) {
            last = act(table, ledger, action);
            QVERIFY2(last.accepted, qPrintable(action));
            // A reshuffle would replace the stacked cards, and the rest of the row would then be
            // checked against unknown ones.
            QVERIFY(!last.reshuffled);
        }
        QVERIFY(last.settled);
        QCOMPARE(table.phase, CasinoPhase::Betting);
        QCOMPARE(ledger.credits, credits);
        QCOMPARE(last.roundStake, staked);
        // Ties the step's own report to the ledger: what came back less what was staked must equal
        // the change in credits. For the insured blackjack that is 15 - 15 = 0.
        QCOMPARE(last.roundReturn - last.roundStake, credits - 100);
        QStringList got;
        // The hands are read after the table has gone back to Betting, so settling must leave them
        // in place.
        for (const CasinoHand& hand : table.hands)
            got << resultName(hand.result);
        QCOMPARE(got.join(' '), results);
        QCOMPARE(table.shoe.next, table.shoe.cards.size()); // every stacked card was dealt
    }

    // A step the credits cannot pay for is refused, says why, and moves nothing.
    void refusals_data() {
        // The bet is left as the table starts with it. At a bet of 10, 9 credits cannot cover the
        // deal; 15 leave 5 for a double that needs 10, 19 leave 9 for a split, and 14 leave 4 for
        // an insurance of 5.
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("credits");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("deal") << "T 9 6 7"
                              << ""
                              << "deal" << 9 << CasinoNotEnoughToBet;
        QTest::newRow("double") << "5 9 6 7"
                                << "deal"
                                << "double" << 15 << CasinoNotEnoughToDouble;
        QTest::newRow("split") << "8 9 8 7"
                               << "deal"
                               << "split" << 19 << CasinoNotEnoughToSplit;
        QTest::newRow("insurance") << "T A 9 7"
                                   << "deal"
                                   << "insure" << 14 << CasinoNotEnoughToInsure;
    }
    void refusals() {
        QFETCH(QString, cards);
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(int, credits);
        QFETCH(QString, refusal);
        PlayerLedger ledger;
        ledger.credits = credits;
        CasinoTable table = makeCasinoTable(BlackjackRules{}, 1);
        stack(table, cards);
        if (!before.isEmpty())
            QVERIFY(act(table, ledger, before).accepted);
        // Taken after the preparing step, so the bet that step has already staked does not count
        // as a change made by the refused one.
        const std::int32_t held = ledger.credits;
        const std::size_t next = table.shoe.next;
        const CasinoStep step = act(table, ledger, action);
        QVERIFY(!step.accepted);
        QCOMPARE(QString::fromStdString(step.refusal), refusal);
        QCOMPARE(ledger.credits, held);
        QCOMPARE(table.shoe.next, next);
    }

    // What is offered: insurance only with the peek and an ace up, surrender only on the first
    // two cards of an unsplit hand, doubling by the rule.
    void offers_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<bool>("insurance");
        QTest::addColumn<bool>("surrender");
        QTest::addColumn<bool>("doubleDown");
        // Late surrender has to wait until the dealer has peeked, so with an ace up the insurance
        // question comes first and the other moves are held back.
        QTest::newRow("peek, ace up") << "late"
                                      << "T A 6 7" << true << false << false;
        // A ten is peeked under as well, but there is no insurance to offer. The same 16 against a
        // 9 in the last row may surrender and double, so it is the pending peek that blocks them
        // here.
        QTest::newRow("peek, ten up") << "late"
                                      << "T T 6 7" << false << false << false;
        QTest::newRow("early, ace up") << "early"
                                       << "T A 6 7" << true << true << false;
        // A natural may take insurance but not surrender, even where early surrender is allowed.
        QTest::newRow("early, a natural against an ace") << "early"
                                                         << "A A K 7" << true << false << false;
        // Three cards suffice, as no hole card is dealt. With no peek to wait for, play opens at
        // once and even late surrender is on offer against an ace.
        QTest::newRow("no hole card, ace up") << "enhc late"
                                              << "T A 6" << false << true << true;
        QTest::newRow("late, 9 up") << "late"
                                    << "T 9 6 7" << false << true << true;
    }
    void offers() {
        QFETCH(QString, rules);
        QFETCH(QString, cards);
        QFETCH(bool, insurance);
        QFETCH(bool, surrender);
        QFETCH(bool, doubleDown);
        PlayerLedger ledger;
        CasinoTable table = makeCasinoTable(rulesOf(rules), 1);
        stack(table, cards);
        QVERIFY(casinoDeal(table, ledger).accepted);
        const CasinoButtons buttons = casinoButtons(table, ledger);
        QCOMPARE(buttons.insurance, insurance);
        QCOMPARE(buttons.surrender, surrender);
        QCOMPARE(buttons.doubleDown, doubleDown);
    }

    // Doubling by rule: any two, hard 9-11, hard 10-11.
    void doublingRule_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("allowed");
        // The rule column is the number of a DoubleRule value, cast in the test, so reordering
        // that enum changes what these rows mean. Aces are given as 1.
        QTest::newRow("any: soft 18") << 0 << 1 << 7 << true;
        QTest::newRow("9-11: 9") << 1 << 4 << 5 << true;
        // Ace and 8 add up to 9 with the ace low, which would fall in the range; the row pins down
        // that the range is for hard totals only.
        QTest::newRow("9-11: soft 19 (low 9)") << 1 << 1 << 8 << false;
        QTest::newRow("9-11: 12") << 1 << 5 << 7 << false;
        QTest::newRow("10-11: 9") << 2 << 4 << 5 << false;
        QTest::newRow("10-11: 11") << 2 << 5 << 6 << true;
    }
    void doublingRule() {
        QFETCH(int, rule);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, allowed);
        BlackjackRules rules;
        rules.doubling = static_cast<DoubleRule>(rule);
        const std::array<int, 2> hand{first, second};
        QCOMPARE(mayDoubleOn(rules, hand, false), allowed);
    }

    // The shoe: every card of its decks, the same order from the same seed, the cut card at
    // the penetration, and a shuffle before the round that follows it.
    void shoe_data() {
        QTest::addColumn<int>("decks");
        QTest::addColumn<int>("penetration");
        QTest::newRow("1 deck, 50 %") << 1 << 50;
        QTest::newRow("6 decks, 75 %") << 6 << 75;
        QTest::newRow("8 decks, 90 %") << 8 << 90;
    }
    void shoe() {
        QFETCH(int, decks);
        QFETCH(int, penetration);
        BlackjackRules rules;
        rules.decks = decks;
        rules.penetrationPercent = penetration;
        const CasinoShoe a = makeShoe(rules, 42);
        const CasinoShoe b = makeShoe(rules, 42);
        const CasinoShoe c = makeShoe(rules, 43);
        // Compares the number of cards of each value, so a missing or doubled card shows whatever
        // the shuffled order.
        QCOMPARE(countsLeft(a), fullShoe(decks));
        QVERIFY(std::equal(a.cards.begin(), a.cards.end(), b.cards.begin(),
                           [](auto x, auto y) { return x.rank == y.rank && x.suit == y.suit; }));
        QVERIFY(!std::equal(a.cards.begin(), a.cards.end(), c.cards.begin(),
                            [](auto x, auto y) { return x.rank == y.rank && x.suit == y.suit; }));
        // Whole-number division rounds down: 8 decks at 90 % give 416 * 90 / 100 = 374, and 6
        // decks at 75 % give 234.
        QCOMPARE(a.cutCard, static_cast<std::size_t>(52 * decks * penetration / 100));

        PlayerLedger ledger;
        // Enough that no run of losses can get a deal refused before the cut card comes up.
        ledger.credits = 1000000;
        CasinoTable table = makeCasinoTable(rules, 7);
        bool reshuffled = false;
        // The limit only stops a table that never reshuffles, which then fails the check after the
        // loop. A round uses at least four cards, so even the deepest cut here, 374 cards, is
        // passed in under a hundred rounds.
        for (int round = 0; round < 400 && !reshuffled; ++round) {
            // Read before the deal, because the deal itself is what shuffles and so clears the
            // condition.
            const bool due = table.shoe.cutPassed();
            CasinoStep step = casinoDeal(table, ledger);
            QVERIFY(step.accepted);
            QCOMPARE(step.reshuffled, due);
            reshuffled = step.reshuffled;
            // Plays the round out by declining insurance and standing, as the next deal needs the
            // table back in Betting. A round already settled by the deal skips this loop.
            while (table.phase != CasinoPhase::Betting)
                step = table.phase == CasinoPhase::BeforePeek ? casinoPeek(table, ledger, false)
                                                              : casinoStand(table, ledger);
        }
        QVERIFY(reshuffled);
    }

    // The Hi-Lo count sees what the player sees: the hole card only once it is shown.
    void hiLoCount() {
        PlayerLedger ledger;
        CasinoTable table = makeCasinoTable(BlackjackRules{}, 1);
        // Player 2 and 6, dealer 5 with the king in the hole. After the stand the dealer's 15
        // draws the ten and busts, so all five cards are seen.
        stack(table, "2 5 6 K T");
        QVERIFY(casinoDeal(table, ledger).accepted);
        QCOMPARE(runningCount(table), 3); // 2, 5, 6; the king face down
        // Without that floor of one deck the figure would be 3 / (2 / 52) = 78.
        QCOMPARE(trueCount(table), 3.0);  // two cards unseen: counted as one deck
        QVERIFY(casinoStand(table, ledger).settled);
        QCOMPARE(runningCount(table), 1); // the king shown, the ten drawn

        // A 6-deck shoe part dealt: the true count is the running count per deck unseen.
        CasinoTable deep = makeCasinoTable(BlackjackRules{}, 99);
        int seen = 0;
        for (int round = 0; round < 20; ++round) {
            QVERIFY(casinoDeal(deep, ledger).accepted);
            // Each round is finished before the count is compared, so no hole card is face down
            // and every card before shoe.next counts as seen.
            while (deep.phase != CasinoPhase::Betting)
                deep.phase == CasinoPhase::BeforePeek ? (void)casinoPeek(deep, ledger, false)
                                                      : (void)casinoStand(deep, ledger);
        }
        for (std::size_t i = 0; i < deep.shoe.next; ++i) {
            const int v = deep.shoe.cards[i].value();
            // Low cards 2 to 6 count +1, aces and ten-valued cards -1, and 7 to 9 nothing.
            seen += v >= 2 && v <= 6 ? 1 : (v == 1 || v == 10 ? -1 : 0);
        }
        QCOMPARE(runningCount(deep), seen);
        const double unseen = static_cast<double>(deep.shoe.cards.size() - deep.shoe.next);
        // With 208 cards unseen, 4 decks, a running count of 6 would be a true count of 1.5: the
        // deck figure is not rounded. The tolerance allows for floating-point error only.
        QVERIFY(std::abs(trueCount(deep) - seen / (unseen / 52.0)) < 1e-12);
    }

    // The coach's values for the playing hand are the analysis of that hand from the cards
    // not seen, with the hand's place in the round: a split hand may double (DAS) but not
    // surrender.
    void coachValues() {
        PlayerLedger ledger;
        BlackjackRules rules;
        rules.surrender = SurrenderRule::Late;
        CasinoTable table = makeCasinoTable(rules, 5);
        // The rest of the shoe as a real one: the stacked cards first, then a shuffled shoe.
        const std::vector<ShoeCard> rest = table.shoe.cards;
        // Clears the shoe, which is why its cards were copied first. The deal takes 8, 6, 8 and
        // the 9 in the hole, and the 3 is left for the split.
        stack(table, "8 6 8 9 3");
        table.shoe.cards.insert(table.shoe.cards.end(), rest.begin(), rest.end());
        // stack put the cut card after the five stacked cards; it has to move to the new end to
        // stay out of reach.
        table.shoe.cutCard = table.shoe.cards.size();
        QVERIFY(casinoDeal(table, ledger).accepted);
        const MoveValues before = tableMoveValues(table);
        QVERIFY(before.split && before.surrender && before.doubleDown);
        // countsLeft leaves out every dealt card, the hole card too. The player has not seen that
        // one, so it goes back in before the direct analysis.
        ShoeCounts unseen = countsLeft(table.shoe);
        ++unseen[9]; // the hole card, face down
        const std::array<int, 2> pair{8, 8};
        const MoveValues direct = moveValues(unseen, rules, 6, pair, HandPlace{});
        QCOMPARE(*before.split, *direct.split);
        QCOMPARE(*before.stand, *direct.stand);

        QVERIFY(casinoSplit(table, ledger).accepted);
        const MoveValues after = tableMoveValues(table); // 8-3 of two hands
        // 8-3 is no pair, so there is nothing to split again. Surrender is gone although the rules
        // allow it, because the hand comes from a split.
        QVERIFY(after.doubleDown && after.hit && !after.surrender && !after.split);
        // An 11 against a 6 gains from the double, so a coach still valuing the pair of eights, or
        // the wrong hand, would be likely to fail here.
        QVERIFY(*after.doubleDown > *after.stand);
    }

    // Rules the table does not deal are refused with a reason.
    void invalidRules_data() {
        QTest::addColumn<int>("decks");
        QTest::addColumn<int>("hands");
        QTest::addColumn<int>("penetration");
        // Each row puts one figure out of range and keeps the others at 6 decks, 4 hands or 75 %,
        // so a refusal can only come from that figure.
        QTest::newRow("3 decks") << 3 << 4 << 75;
        QTest::newRow("5 hands") << 6 << 5 << 75;
        QTest::newRow("1 hand") << 6 << 1 << 75;
        QTest::newRow("95 %") << 6 << 4 << 95;
        QTest::newRow("40 %") << 6 << 4 << 40;
    }
    void invalidRules() {
        QFETCH(int, decks);
        QFETCH(int, hands);
        QFETCH(int, penetration);
        BlackjackRules rules;
        rules.decks = decks;
        rules.splitHands = hands;
        rules.penetrationPercent = penetration;
        std::string why;
        QVERIFY(!validRules(rules, &why));
        QVERIFY(!why.empty());
        CasinoTable table = makeCasinoTable(BlackjackRules{}, 1);
        QVERIFY(!setCasinoRules(table, rules));
        // The refused rules differ from the defaults in one field, so even a partial copy made
        // before the refusal would show here.
        QCOMPARE(table.rules, BlackjackRules{});
    }
};

// Runs the tests without creating an application object. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestCasinoBlackjack)
#include "tst_casinoblackjack.moc"
