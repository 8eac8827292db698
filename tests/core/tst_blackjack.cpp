// Blackjack rules: card values, scoring, DOUBLE, the dealer's rule, settlement and the round.
#include "core/rules/blackjack.h"
#include "core/rules/random.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace velmora;

// QTest::addColumn and QFETCH need a metatype for the hands and decks that the data rows carry as
// vectors.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Places count from 1, and the ones not filled stay 0, which means empty: {10, 5} becomes hand[1]
// = 10 and hand[2] = 5. The numbers are card values, not card numbers.
BlackjackHand handOf(const std::vector<int>& values) {
    BlackjackHand hand{};
    int place = 1;
    for (int v : values)
        hand[place++] = v;
    return hand;
}

// Puts the given cards at deck positions from..., swapping so the deck stays a permutation.
void arrange(BlackjackTable& table, int from, const std::vector<CardNumber>& cards) {
    // Each listed card is swapped into the next position, and the card it displaces takes its old
    // place. Cards already placed stay put as long as the list has no duplicates; a card listed
    // twice is found where it was just put and moved on, so it ends at its last listed position.
    // An empty list leaves the deck as it was.
    int pos = from;
    for (CardNumber card : cards) {
        for (int k = 1; k <= DeckCards; ++k) {
            if (table.deck.at(k) == card) {
                std::swap(table.deck[k], table.deck[pos]);
                break;
            }
        }
        ++pos;
    }
}

// Card numbers by rank, clubs unless said otherwise.
constexpr CardNumber Ace = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6, Seven = 7, Eight = 8,
                     Nine = 9, Ten = 10, Jack = 11, Queen = 12, King = 13;
// `s` counts suits from clubs at 0, so suit(Ten, 1) is 10 + 13 = 23, the ten of diamonds. Suits do
// not change a card's value; they let a test deal several cards of one rank from a single deck.
constexpr CardNumber suit(CardNumber clubs, int s) {
    return clubs + 13 * s;
}

// A player with the given credits; BlackJack's counters start at 0 and a reshuffle makes one pass.
PlayerLedger purseOf(std::int32_t credits) {
    PlayerLedger ledger;
    ledger.credits = credits;
    ledger.shufflePasses = 1;
    return ledger;
}

// A reference into the ledger, so a test can set the counters before a round as well as read them
// afterwards.
GameStats& blackjack(PlayerLedger& ledger) {
    return ledger.stats(GameId::BlackJack);
}

// One step can hold the player's card and the dealer's whole turn together, as after DOUBLE, so
// tests subtract this count to get the player's share.
long dealerCardsIn(const TableStep& step) {
    return std::count_if(step.cards.begin(), step.cards.end(),
                         [](const DealtCard& card) { return !card.toPlayer; });
}

} // namespace

// The first tests hand values or scores straight to the rule functions. The later ones play rounds
// on a BlackjackTable and a PlayerLedger through dealRound, hitPlayer, standPlayer and
// doublePlayer, and check both the returned TableStep and the state left behind. An arranged deck
// reads in dealing order: two cards for the player, one for the dealer, then the player's further
// cards, then the dealer's draws.
class TestBlackjack : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. With the clock fixed at 0 a reshuffle starts from
    // seed 0, so a test can build the same deck itself by setting `seed` to 0 and making the same
    // passes.
    void init() {
        setClockSource([] { return std::uint32_t{0}; });
    }
    // Takes the fixed clock away again, so it does not outlive the test that needed it.
    void cleanup() { setClockSource({}); }

    void cardValues_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("value");
        // The value table is indexed by card number and has an entry for 0, so an empty place can
        // be looked up like a card and is worth nothing.
        QTest::newRow("empty place") << 0 << 0;
        // An ace is entered as 11; bringing it down to 1 is left to scoreHand, which sees the
        // whole hand.
        QTest::newRow("ace of clubs") << 1 << 11;
        QTest::newRow("two of clubs") << 2 << 2;
        QTest::newRow("nine of clubs") << 9 << 9;
        QTest::newRow("ten of clubs") << 10 << 10;
        QTest::newRow("jack of clubs") << 11 << 10;
        QTest::newRow("queen of clubs") << 12 << 10;
        QTest::newRow("king of clubs") << 13 << 10;
        QTest::newRow("ace of diamonds") << 14 << 11;
        QTest::newRow("ace of hearts") << 27 << 11;
        QTest::newRow("five of hearts") << 31 << 5;
        QTest::newRow("ace of spades") << 40 << 11;
        QTest::newRow("king of spades") << 52 << 10;
    }
    void cardValues() {
        QFETCH(int, card);
        QFETCH(int, value);
        QCOMPARE(buildCardValue().at(card), value);
    }

    void scoring_data() {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("score");
        // Two cards making 21 score -1, the BlackjackMark, in either order. The mark keeps a
        // blackjack apart from an ordinary 21, which settlement ranks lower.
        QTest::newRow("ace king blackjack") << std::vector<int>{11, 10} << -1;
        QTest::newRow("king ace blackjack") << std::vector<int>{10, 11} << -1;
        // 11 + 11 = 22 is over 21, so one ace drops by 10 and the other keeps its 11.
        QTest::newRow("ace ace") << std::vector<int>{11, 11} << 12;
        QTest::newRow("ace ace nine") << std::vector<int>{11, 11, 9} << 21;
        QTest::newRow("seven seven seven") << std::vector<int>{7, 7, 7} << 21;
        QTest::newRow("ten six ace") << std::vector<int>{10, 6, 11} << 17;
        QTest::newRow("king queen two bust") << std::vector<int>{10, 10, 2} << 22;
        QTest::newRow("lone ace") << std::vector<int>{11} << 11;
        QTest::newRow("lone six") << std::vector<int>{6} << 6;
        QTest::newRow("soft 17") << std::vector<int>{11, 6} << 17;
        QTest::newRow("ace five ace") << std::vector<int>{11, 5, 11} << 17;
        // Aces drop one at a time, and no further than needed: 44, 34, 24, 14. The fourth still
        // counts as 11.
        QTest::newRow("four aces") << std::vector<int>{11, 11, 11, 11} << 14;
        // 42 falls to 32 and then 22 with both aces at 1. With no ace left to lower, the hand is
        // bust.
        QTest::newRow("aces bust at lowest") << std::vector<int>{11, 11, 10, 10} << 22;
        // The mark belongs to two cards only. With a third, 11 + 10 + 5 = 26 and the ace drops,
        // giving 16.
        QTest::newRow("blackjack then hit") << std::vector<int>{11, 10, 5} << 16;
        // The values add up to 61; lowering all four aces takes off 40 and leaves 21.
        QTest::newRow("eleven cards 21")
            << std::vector<int>{11, 11, 11, 11, 2, 2, 2, 2, 3, 3, 3} << 21;
        // 36 less 10 for the single ace is 26, so a hand can stay bust even with its ace low.
        QTest::newRow("ten ten bust ace") << std::vector<int>{10, 10, 11, 5} << 26;
    }
    void scoring() {
        QFETCH(std::vector<int>, values);
        QFETCH(int, score);
        const BlackjackHand hand = handOf(values);
        QCOMPARE(scoreHand(hand), score);
        QCOMPARE(hand, handOf(values)); // scoring leaves the hand alone
    }

    // DOUBLE is offered when the first two cards add up to 9, 10 or 11 with aces counted as 1. Ace
    // eight is 9 and qualifies, ace seven is 8 and does not; six six, at 12, is one too many.
    void doubling_data() {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<bool>("offered");
        QTest::newRow("ace eight") << std::vector<int>{11, 8} << true;
        QTest::newRow("ace nine") << std::vector<int>{11, 9} << true;
        QTest::newRow("ace ten blackjack") << std::vector<int>{11, 10} << true;
        QTest::newRow("ace ace") << std::vector<int>{11, 11} << false;
        QTest::newRow("ten ten") << std::vector<int>{10, 10} << false;
        QTest::newRow("five four") << std::vector<int>{5, 4} << true;
        QTest::newRow("four four") << std::vector<int>{4, 4} << false;
        QTest::newRow("six six") << std::vector<int>{6, 6} << false;
        QTest::newRow("ace seven") << std::vector<int>{11, 7} << false;
        // The third card would make 19, but only the first two places are read. Withdrawing the
        // offer after a hit is therefore the table's work, not mayDouble's.
        QTest::newRow("only places 1 and 2") << std::vector<int>{5, 4, 10} << true;
    }
    void doubling() {
        QFETCH(std::vector<int>, values);
        QFETCH(bool, offered);
        QCOMPARE(mayDouble(handOf(values)), offered);
    }

    // The dealer draws below 17 unless the player is bust. Both arguments are scores, so either
    // may be the -1 of a blackjack, which must not be taken for a low total.
    void dealerRule_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<std::vector<int>>("dealer");
        QTest::addColumn<bool>("draws");
        QTest::newRow("ten six") << 18 << std::vector<int>{10, 6} << true;
        QTest::newRow("soft 17 stands") << 18 << std::vector<int>{11, 6} << false;
        QTest::newRow("ace five ace stands") << 18 << std::vector<int>{11, 5, 11} << false;
        QTest::newRow("hard 17 stands") << 18 << std::vector<int>{10, 7} << false;
        // A bust player has already lost, so the dealer stands even on a single card.
        QTest::newRow("player bust, dealer 6") << 23 << std::vector<int>{6} << false;
        QTest::newRow("player bust, dealer 2") << 22 << std::vector<int>{2} << false;
        // The player's -1 is not a bust, and the dealer's ten may still become a blackjack and a
        // push, so the dealer goes on drawing.
        QTest::newRow("single card vs blackjack") << -1 << std::vector<int>{10} << true;
        // Taken as a plain number, -1 is below 17; a dealer's blackjack must stand all the same.
        QTest::newRow("dealer blackjack") << 20 << std::vector<int>{11, 10} << false;
        QTest::newRow("player 21") << 21 << std::vector<int>{9, 7} << true;
    }
    void dealerRule() {
        QFETCH(int, player);
        QFETCH(std::vector<int>, dealer);
        QFETCH(bool, draws);
        // The dealer's hand goes through scoreHand, as in play, so soft hands and the blackjack
        // mark reach the rule in their real form.
        QCOMPARE(dealerMustDraw(player, scoreHand(handOf(dealer))), draws);
    }

    // The number in a row's name is the place of its case in the order of decision, and an earlier
    // case wins over a later one. `returned` includes the stake: on a stake of 4 a push gives back
    // 4, a win 8, and a blackjack 16, which is the stake and three times it.
    void settlement_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("dealer");
        QTest::addColumn<int>("stake");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("cue");
        QTest::newRow("1 both blackjack") << -1 << -1 << 4 << "PUSH" << 4 << int(CueNone);
        QTest::newRow("2 dealer blackjack vs 21")
            << 21 << -1 << 4 << "DEALER WINS" << 0 << int(CueNoWin);
        QTest::newRow("2 dealer blackjack vs bust")
            << 25 << -1 << 4 << "DEALER WINS" << 0 << int(CueNoWin);
        QTest::newRow("3 blackjack vs dealer 21")
            << -1 << 21 << 4 << "PLAYER WINS" << 16 << int(CueWinner);
        QTest::newRow("3 blackjack vs dealer bust")
            << -1 << 24 << 2 << "PLAYER WINS" << 8 << int(CueWinner);
        QTest::newRow("4 player 23 vs dealer 6")
            << 23 << 6 << 4 << "DEALER WINS" << 0 << int(CueNoWin);
        // The player's bust is decided before the dealer's, so two busts are a loss and not a
        // push.
        QTest::newRow("4 both bust") << 22 << 22 << 4 << "DEALER WINS" << 0 << int(CueNoWin);
        QTest::newRow("5 dealer bust") << 12 << 22 << 4 << "PLAYER WINS" << 8 << int(CueWinner);
        QTest::newRow("6 equal 18") << 18 << 18 << 4 << "PUSH" << 4 << int(CueNone);
        QTest::newRow("7 player higher") << 20 << 19 << 4 << "PLAYER WINS" << 8 << int(CueWinner);
        // The stake handed over is already the doubled one, so settlement pays an ordinary win on
        // it: 20 returns 40.
        QTest::newRow("7 doubled stake 20")
            << 19 << 17 << 20 << "PLAYER WINS" << 40 << int(CueWinner);
        QTest::newRow("8 dealer higher") << 17 << 20 << 4 << "DEALER WINS" << 0 << int(CueNoWin);
    }
    void settlement() {
        QFETCH(int, player);
        QFETCH(int, dealer);
        QFETCH(int, stake);
        QFETCH(QString, text);
        QFETCH(int, returned);
        QFETCH(int, cue);
        const RoundOutcome outcome = settleRound(player, dealer, stake);
        QCOMPARE(QString::fromStdString(outcome.text), text);
        QCOMPARE(outcome.returned, returned);
        // The cue is compared as an int because the data column holds one.
        QCOMPARE(int(outcome.cue), cue);
    }

    // ---- the round ----

    void reshuffleSeedsOnceForAllPasses_data() {
        QTest::addColumn<int>("passes");
        QTest::newRow("one pass") << 1;
        QTest::newRow("two passes") << 2;
    }
    // The generator is seeded once and the second pass goes on from where the first stopped.
    // Seeding again before each pass would repeat the same draws and give another deck in the
    // two-pass row.
    void reshuffleSeedsOnceForAllPasses() {
        QFETCH(int, passes);
        BlackjackTable table;
        // A position well into the deck, so that the reset to 1 can be seen.
        table.nextCardPos = 30;
        reshuffle(table, passes);
        CardDeck expected(DeckCards);
        // Must come directly before the passes, since they draw from this shared generator; 0 is
        // what the fixed clock supplies to reshuffle.
        seed = 0;
        for (int p = 0; p < passes; ++p)
            exchangePass(expected, DeckCards);
        for (int k = 0; k <= DeckCards; ++k)
            QCOMPARE(table.deck.at(k), expected.at(k));
        QCOMPARE(table.nextCardPos, 1);
    }

    void firstDealTakesPositionsOneToThree() {
        BlackjackTable table;
        PlayerLedger purse = purseOf(2);
        // Leaves the next position at 1, so the deal that follows has no reason to shuffle again
        // and reports no reshuffle.
        reshuffle(table, 1); // from the ordered deck with the clock at 0
        const TableStep step = dealRound(table, purse);
        QVERIFY(step.accepted);
        QCOMPARE(step.stakeTaken, 2);
        QCOMPARE(purse.credits, 0);
        QCOMPARE(blackjack(purse).played, 1);
        // The games counter rises with the deal, but the staked amount is booked only when the
        // round settles.
        QCOMPARE(blackjack(purse).bet, 0);
        QVERIFY(!step.reshuffled);
        QCOMPARE(step.cards.size(), std::size_t(3));
        // Positions 1..3 of the seed-0 shuffle hold 38, 44 and 4.
        const CardNumber cards[] = {38, 44, 4};
        // Both player cards come first, then the dealer's one. `place` counts within the owner's
        // hand, so the dealer's card has place 1 although it is the third dealt.
        const bool toPlayer[] = {true, true, false};
        const int places[] = {1, 2, 1};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(step.cards[i].card, cards[i]);
            QCOMPARE(step.cards[i].deckPosition, i + 1);
            QCOMPARE(step.cards[i].toPlayer, toPlayer[i]);
            QCOMPARE(step.cards[i].place, places[i]);
        }
        QCOMPARE(table.nextCardPos, 4);
        // Queen of spades and five of spades; four of clubs for the dealer.
        QCOMPARE(table.playerHand, handOf({10, 5}));
        QCOMPARE(table.dealerHand, handOf({4}));
        // 38 - 26 = 12 is a queen, worth 10, and 44 - 39 = 5 is a five: 15 together. The dealer's
        // card 4 counts as itself.
        QCOMPARE(table.playerScore, 15);
        QCOMPARE(table.dealerScore, 4);
        QCOMPARE(table.phase, TablePhase::PlayerTurn);
        QVERIFY(!table.doubleOffered); // 15
    }

    void dealChecksCredits_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("credits");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exactly the bet") << 6 << 6 << true;
        QTest::newRow("one short") << 6 << 5 << false;
        QTest::newRow("none") << 2 << 0 << false;
    }
    void dealChecksCredits() {
        QFETCH(int, bet);
        QFETCH(int, credits);
        QFETCH(bool, accepted);
        BlackjackTable table;
        table.currentBet = bet;
        // Position 40 calls for a reshuffle, so an accepted deal ends at 4. A refused one must
        // keep 40: the credits are checked before the deck is touched.
        table.nextCardPos = 40;
        PlayerLedger purse = purseOf(credits);
        const TableStep step = dealRound(table, purse);
        QCOMPARE(step.accepted, accepted);
        QCOMPARE(QString::fromStdString(step.refusal),
                 accepted ? QString() : QString(NotEnoughToBet));
        QCOMPARE(step.stakeTaken, accepted ? bet : 0);
        QCOMPARE(purse.credits, accepted ? credits - bet : credits);
        QCOMPARE(blackjack(purse).played, accepted ? 1 : 0);
        QCOMPARE(table.phase, accepted ? TablePhase::PlayerTurn : TablePhase::Betting);
        QCOMPARE(table.nextCardPos, accepted ? 4 : 40);
    }

    void reshuffleOnlyPast35_data() {
        QTest::addColumn<int>("nextPos");
        QTest::addColumn<bool>("reshuffles");
        QTest::newRow("35 deals on") << 35 << false;
        QTest::newRow("36 reshuffles") << 36 << true;
        QTest::newRow("50 reshuffles") << 50 << true;
    }
    void reshuffleOnlyPast35() {
        QFETCH(int, nextPos);
        QFETCH(bool, reshuffles);
        BlackjackTable table;
        table.nextCardPos = nextPos;
        // The copy is taken before the deal. In the rows that reshuffle it gets the one pass that
        // the ledger's shufflePasses asks for, from the same seed, and so predicts the cards
        // dealt.
        CardDeck expected = table.deck;
        if (reshuffles) {
            seed = 0;
            exchangePass(expected, DeckCards);
        }
        // At 35 the deal takes positions 35 to 37 and leaves 38 next; at 36 or beyond it shuffles
        // first and takes 1 to 3.
        const int first = reshuffles ? 1 : nextPos;
        PlayerLedger purse = purseOf(100);
        const TableStep step = dealRound(table, purse);
        QCOMPARE(step.reshuffled, reshuffles);
        QCOMPARE(step.cards.size(), std::size_t(3));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(step.cards[i].deckPosition, first + i);
            QCOMPARE(step.cards[i].card, expected.at(first + i));
        }
        QCOMPARE(table.nextCardPos, first + 3);
    }

    void roundsDealDownTheDeck() {
        BlackjackTable table;
        arrange(table, 1, {Ten, Nine, Seven, suit(Ten, 1), suit(Nine, 1)});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        // standPlayer plays the dealer's whole turn and settles the round, so the table is ready
        // for the next deal straight after it.
        const TableStep dealer = standPlayer(table, purse);
        QCOMPARE(dealer.cards.size(), std::size_t(1)); // 7 + 10 = 17 stands
        QCOMPARE(table.nextCardPos, 5);
        // The first round used four cards, so this deal starts at position 5 without a shuffle.
        const TableStep next = dealRound(table, purse);
        QCOMPARE(next.cards.front().deckPosition, 5);
        QCOMPARE(table.dealerHand[2], 0); // the new round starts from empty hands
    }

    void hitOn21DealsAndBustEndsTurn() {
        BlackjackTable table;
        arrange(table, 1, {Seven, suit(Seven, 1), Five, suit(Seven, 2), suit(Two, 1)});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        TableStep step = hitPlayer(table, purse); // 7 7 7 = 21
        QVERIFY(step.accepted);
        QCOMPARE(table.playerScore, 21);
        QVERIFY(!step.settled);
        // Reaching 21 by hitting does not end the turn; the player still has to stand, or may hit
        // again and go bust.
        QVERIFY(tableButtons(table).hit);
        step = hitPlayer(table, purse); // 23
        QCOMPARE(step.cards.front().place, 4);
        QCOMPARE(table.playerScore, 23);
        QVERIFY(step.settled);
        const TableButtons b = tableButtons(table);
        // The bust has already settled the round within the hit, so dealing again is the one
        // action left.
        QVERIFY(!b.hit && !b.stand && !b.doubleDown && b.deal);
        QCOMPARE(step.cards.size(), std::size_t(1)); // no draw against a bust
        QCOMPARE(QString::fromStdString(step.outcome.text), QString("DEALER WINS"));
        QCOMPARE(step.outcome.returned, 0);
        // The step carries the stake of the round it settled, for use after the table has gone
        // back to betting.
        QCOMPARE(step.stake, 2);
        QCOMPARE(table.phase, TablePhase::Betting);
    }

    void hitOnBlackjackMakesAPlainTotal() {
        BlackjackTable table;
        arrange(table, 1, {Ace, King, Five, Five});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        QCOMPARE(table.playerScore, BlackjackMark);
        QVERIFY(table.doubleOffered); // ace read as 1 + 10 = 11
        hitPlayer(table, purse);
        // The third card removes the blackjack mark: 26 with the ace at 11 becomes 16, and the
        // hand no longer earns the higher payout.
        QCOMPARE(table.playerScore, 16);
        QVERIFY(!tableButtons(table).doubleDown);
    }

    void hitWithdrawsDouble() {
        BlackjackTable table;
        arrange(table, 1, {Five, Four, Six, Two});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        QVERIFY(tableButtons(table).doubleDown);
        // The two makes 11, a total that would still qualify, so it is the third card and not the
        // total that withdraws the offer.
        hitPlayer(table, purse);
        QVERIFY(!tableButtons(table).doubleDown);
        QVERIFY(!doublePlayer(table, purse).accepted);
        // Just the deal's 2 credits are gone: a refused DOUBLE takes no stake, and the hand count
        // below shows that it draws no card either.
        QCOMPARE(purse.credits, 98);
        QCOMPARE(handCount(table.playerHand), 3);
    }

    void elevenCardsMustStand() {
        BlackjackTable table;
        arrange(table, 1,
                {Ace, suit(Ace, 1), Ten, suit(Ace, 2), suit(Ace, 3), Two, suit(Two, 1),
                 suit(Two, 2), suit(Two, 3), Three, suit(Three, 1), suit(Three, 2)});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse); // player A A, dealer 10
        // Nine hits on top of two cards fill the hand to eleven. Four aces at 1, four twos and
        // three threes make 4 + 8 + 9 = 21, so no hit on the way goes bust and ends the turn
        // early.
        for (int i = 0; i < 9; ++i)
            QVERIFY(hitPlayer(table, purse).accepted);
        QCOMPARE(handCount(table.playerHand), 11);
        QCOMPARE(table.playerScore, 21);
        const TableButtons b = tableButtons(table);
        // A total of 21 alone would still allow a hit, as hitOn21DealsAndBustEndsTurn shows; here
        // the number of cards forbids it.
        QVERIFY(!b.hit);
        QVERIFY(b.stand);
        // Kept to show that the refused hit uses up no card.
        const int nextPos = table.nextCardPos;
        QVERIFY(!hitPlayer(table, purse).accepted);
        QCOMPARE(table.nextCardPos, nextPos);
        QVERIFY(standPlayer(table, purse).accepted);
    }

    void doubleRefusedKeepsOffer() {
        BlackjackTable table;
        table.currentBet = 4;
        arrange(table, 1, {Six, Four, Nine});
        // Exactly one stake: the deal takes it all and leaves nothing for the second that DOUBLE
        // needs.
        PlayerLedger purse = purseOf(4);
        dealRound(table, purse);
        QCOMPARE(purse.credits, 0);
        const TableStep step = doublePlayer(table, purse);
        QVERIFY(!step.accepted);
        QCOMPARE(QString::fromStdString(step.refusal), QString(NotEnoughToDouble));
        QCOMPARE(table.nextCardPos, 4);
        QVERIFY(!table.doubled);
        // The refusal ends neither the turn nor the offer. The button follows the cards, not the
        // credits, so it stays usable with an empty purse.
        const TableButtons b = tableButtons(table);
        QVERIFY(b.hit && b.stand && b.doubleDown);
    }

    void doubleTakesExactlyOneCard() {
        BlackjackTable table;
        arrange(table, 1, {Six, Five, Nine, King, Eight});
        table.currentBet = 4;
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        QVERIFY(table.doubleOffered);
        // 6 + 5 + 10 makes 21, and the dealer's 9 + 8 stands at 17, all in this one step.
        const TableStep step = doublePlayer(table, purse);
        QVERIFY(step.accepted);
        // The step reports just the second stake taken now, while table.stake() gives both
        // together, 8.
        QCOMPARE(step.stakeTaken, 4);
        QCOMPARE(step.cards.size() - dealerCardsIn(step), std::size_t(1));
        QVERIFY(step.cards.front().toPlayer);
        QCOMPARE(step.cards.front().place, 3);
        QVERIFY(step.settled);
        QVERIFY(table.doubled);
        QCOMPARE(table.stake(), 8);
        QCOMPARE(table.playerScore, 21);
        // DOUBLE has also stood for the player and settled the round, so neither a stand nor a hit
        // is open any more.
        QVERIFY(!standPlayer(table, purse).accepted);
        QVERIFY(!hitPlayer(table, purse).accepted);
    }

    // Two cards offered DOUBLE add up to at most 11 with aces low, and a third card adds at
    // most 10 more, so a doubled hand can never bust.
    void doubleNeverBusts() {
        // The closest case is an ace and a ten-value card: 11 with the ace low, and another
        // ten-value card brings exactly 21.
        const CardValueTable value = buildCardValue();
        for (CardNumber a = 1; a <= DeckCards; ++a)
            for (CardNumber b = 1; b <= DeckCards; ++b) {
                const BlackjackHand two = handOf({value[a], value[b]});
                // The same card cannot be dealt twice from one deck, so equal numbers are skipped
                // here and again for the third card.
                if (a == b || !mayDouble(two))
                    continue;
                for (CardNumber c = 1; c <= DeckCards; ++c)
                    if (c != a && c != b)
                        QVERIFY(scoreHand(handOf({value[a], value[b], value[c]})) <= 21);
            }
    }

    // The bust path after DOUBLE still holds for a hand given to the table directly.
    void bustAfterDoubleSettlesWithoutDealerDraw() {
        BlackjackTable table;
        table.currentBet = 4;
        arrange(table, 1, {Five, Four, Nine, King});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        table.playerHand = handOf({10, 10}); // forged: only the test can hold 20 and DOUBLE
        const TableStep dealer = doublePlayer(table, purse);
        // doublePlayer went by the offer made at the deal, for 5 and 4, and did not look at the
        // forged hand again. The king then joined the two tens at the next empty place.
        QCOMPARE(table.playerScore, 30);
        QCOMPARE(dealer.cards.size(), std::size_t(1)); // the doubled card, no dealer draw
        QCOMPARE(handCount(table.dealerHand), 1);
        QCOMPARE(QString::fromStdString(dealer.outcome.text), QString("DEALER WINS"));
        QCOMPARE(dealer.outcome.returned, 0);
        // Both bets are lost, 4 from the deal and 4 from the DOUBLE.
        QCOMPARE(dealer.stake, 8);
    }

    void doubledWinReturnsFourBets() {
        BlackjackTable table;
        table.currentBet = 6;
        arrange(table, 1, {Six, Four, Ten, King, Seven});
        // Just enough for the bet of 6 and its double, so the purse is empty while the round is
        // settled.
        PlayerLedger purse = purseOf(12);
        dealRound(table, purse);                             // player 10, dealer 10
        const TableStep dealer = doublePlayer(table, purse); // + K = 20; 10 + 7 = 17
        QCOMPARE(table.stake(), 12);
        // dealerCardsIn returns a long, and QCOMPARE wants both sides of one type, hence 1L.
        QCOMPARE(dealerCardsIn(dealer), 1L);
        QCOMPARE(table.dealerScore, 17);
        QCOMPARE(QString::fromStdString(dealer.outcome.text), QString("PLAYER WINS"));
        // An ordinary win pays twice the stake, and the stake is 12 by now. Of the 24 returned, 12
        // are the player's own.
        QCOMPARE(dealer.outcome.returned, 24);
        QCOMPARE(dealer.stake, 12);
    }

    void dealerDrawsToSeventeenInOneTurn() {
        BlackjackTable table;
        arrange(table, 1, {Ten, Nine, Two, Three, Four, Ace, Five});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        const TableStep dealer = standPlayer(table, purse);
        // 2, 3 = 5, 4 = 9, A = 20: stands.
        QCOMPARE(dealer.cards.size(), std::size_t(3));
        // The dealer's card from the deal holds place 1, so three draws fill places 2 to 4. The
        // five waiting at position 7 stays in the deck.
        QCOMPARE(dealer.cards.back().place, 4);
        // Each dealt card carries the score of its hand after it; the last one must agree with the
        // table's final dealer score.
        QCOMPARE(dealer.cards.back().scoreAfter, 20);
        QCOMPARE(table.dealerScore, 20);
        QCOMPARE(QString::fromStdString(dealer.outcome.text), QString("DEALER WINS"));
        QCOMPARE(dealer.outcome.cue, CueNoWin);
    }

    void dealerBlackjackBeatsPlayer21() {
        BlackjackTable table;
        arrange(table, 1, {Seven, suit(Seven, 1), Ace, suit(Seven, 2), King});
        PlayerLedger purse = purseOf(100);
        dealRound(table, purse);
        // This hit takes position 4, which leaves the king at position 5 for the dealer's ace.
        hitPlayer(table, purse); // 21 of three cards
        const TableStep dealer = standPlayer(table, purse);
        QCOMPARE(table.dealerScore, BlackjackMark);
        QCOMPARE(QString::fromStdString(dealer.outcome.text), QString("DEALER WINS"));
    }

    // Every credit and counter change of a round, step by step. The table's deck is in order
    // with the given cards swapped to the top; BlackJack's counters start at played 3, bet 10.
    // Steps: D deal, H hit, S stand, X double.
    void moneyPath_data() {
        QTest::addColumn<int>("credits");
        QTest::addColumn<int>("bet");
        QTest::addColumn<std::vector<int>>("deck");
        QTest::addColumn<QString>("steps");
        // The three lists hold one entry for each step, refused ones included, so their length is
        // that of `steps`. The played counter rises at an accepted deal; the bet counter rises at
        // settlement by the full stake, doubled where it was.
        QTest::addColumn<QList<int>>("creditsAfter");
        QTest::addColumn<QList<int>>("playedAfter");
        QTest::addColumn<QList<int>>("betAfter");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("outcome"); // the settled round's text; empty while it is open
        QTest::addColumn<bool>("open");

        // 10 9 against 7, dealer draws 10: 19 beats 17.
        QTest::newRow("plain win") << 100 << 4 << std::vector<int>{Ten, Nine, Seven, suit(Ten, 1)}
                                   << "DS" << QList<int>{96, 104} << QList<int>{4, 4}
                                   << QList<int>{10, 14} << QStringList() << "PLAYER WINS" << false;
        // 16 stands against 10, dealer draws 9.
        QTest::newRow("loss on stand")
            << 100 << 2 << std::vector<int>{Ten, Six, suit(Ten, 1), Nine} << "DS"
            << QList<int>{98, 98} << QList<int>{4, 4} << QList<int>{10, 12} << QStringList()
            << "DEALER WINS" << false;
        // 16 hits a king: the bust settles the round without a dealer draw.
        QTest::newRow("bust on hit")
            << 100 << 8 << std::vector<int>{Ten, Six, Seven, King} << "DH" << QList<int>{92, 92}
            << QList<int>{4, 4} << QList<int>{10, 18} << QStringList() << "DEALER WINS" << false;
        // The stake of 2 comes back, 98 to 100, yet it still counts as bet: 10 becomes 12.
        QTest::newRow("push") << 100 << 2
                              << std::vector<int>{Ten, Eight, suit(Ten, 1), suit(Eight, 1)} << "DS"
                              << QList<int>{98, 100} << QList<int>{4, 4} << QList<int>{10, 12}
                              << QStringList() << "PUSH" << false;
        // Ace king against 10, dealer draws 7: the stake comes back with three times it.
        QTest::newRow("blackjack pays 3 to 1")
            << 100 << 10 << std::vector<int>{Ace, King, suit(Ten, 1), Seven} << "DS"
            << QList<int>{90, 130} << QList<int>{4, 4} << QList<int>{10, 20} << QStringList()
            << "PLAYER WINS" << false;
        // 6 4 doubles onto a king, 20 against 10 7.
        QTest::newRow("double won")
            << 100 << 6 << std::vector<int>{Six, Four, Ten, King, Seven} << "DX"
            << QList<int>{94, 112} << QList<int>{4, 4} << QList<int>{10, 22} << QStringList()
            << "PLAYER WINS" << false;
        // 5 4 doubles onto a two, 11 against 10 9.
        QTest::newRow("double lost")
            << 100 << 4 << std::vector<int>{Five, Four, Ten, Two, suit(Nine, 1)} << "DX"
            << QList<int>{96, 92} << QList<int>{4, 4} << QList<int>{10, 18} << QStringList()
            << "DEALER WINS" << false;
        // The deal leaves 4 and the DOUBLE takes them, down to 0. The win on a stake of 8 then
        // returns 16, so the 16 seen after X is the payout alone.
        QTest::newRow("double with exactly the second stake")
            << 8 << 4 << std::vector<int>{Six, Four, Ten, King, Seven} << "DX" << QList<int>{4, 16}
            << QList<int>{4, 4} << QList<int>{10, 18} << QStringList() << "PLAYER WINS" << false;
        // No card is dealt, so the deck needs no arranging. Credits and both counters keep their
        // starting values.
        QTest::newRow("deal refused")
            << 3 << 4 << std::vector<int>{} << "D" << QList<int>{3} << QList<int>{3}
            << QList<int>{10} << QStringList{NotEnoughToBet} << QString() << false;
        // The refused DOUBLE leaves the round open on one stake; 10 stands against 9 8.
        QTest::newRow("double refused, round goes on")
            << 6 << 4 << std::vector<int>{Six, Four, Nine, Eight} << "DXS" << QList<int>{2, 2, 2}
            << QList<int>{4, 4, 4} << QList<int>{10, 10, 14} << QStringList{NotEnoughToDouble}
            << "DEALER WINS" << false;
        // The deal has counted the game and taken the stake, but the bet counter stays at 10
        // because nothing has been settled.
        QTest::newRow("round left unfinished")
            << 100 << 2 << std::vector<int>{Five, Four, Six, Two} << "DH" << QList<int>{98, 98}
            << QList<int>{4, 4} << QList<int>{10, 10} << QStringList() << QString() << true;
        // The credits start at the largest 32-bit signed value. After the deal takes 10, the
        // blackjack's 40 would pass it by 30, so the payout is cut to end exactly there instead of
        // wrapping to a negative number.
        QTest::newRow("payout stops at the limit")
            << 2147483647 << 10 << std::vector<int>{Ace, King, suit(Ten, 1), Seven} << "DS"
            << QList<int>{2147483637, 2147483647} << QList<int>{4, 4} << QList<int>{10, 20}
            << QStringList() << "PLAYER WINS" << false;
    }
    void moneyPath() {
        QFETCH(int, credits);
        QFETCH(int, bet);
        QFETCH(std::vector<int>, deck);
        QFETCH(QString, steps);
        QFETCH(QList<int>, creditsAfter);
        QFETCH(QList<int>, playedAfter);
        QFETCH(QList<int>, betAfter);
        QFETCH(QStringList, said);
        QFETCH(QString, outcome);
        QFETCH(bool, open);
        BlackjackTable table;
        table.currentBet = bet;
        arrange(table, 1, deck);
        PlayerLedger purse = purseOf(credits);
        // Starting above zero shows that the round adds to the counters and does not overwrite
        // them.
        blackjack(purse).played = 3;
        blackjack(purse).bet = 10;
        QList<int> creditsSeen, playedSeen, betSeen;
        QStringList saidSeen;
        QString outcomeSeen;
        for (const QChar c : steps) {
            TableStep step;
            switch (c.toLatin1()) {
            case 'D':
                step = dealRound(table, purse);
                break;
            case 'H':
                step = hitPlayer(table, purse);
                break;
            case 'S':
                step = standPlayer(table, purse);
                break;
            case 'X':
                step = doublePlayer(table, purse);
                break;
            default:
                // QFAIL leaves the test function, so a mistyped letter in a row cannot slip
                // through as an empty step.
                QFAIL("unknown step");
            }
            // An accepted step has an empty refusal, so the list collects just what the player was
            // told, in order.
            if (!step.refusal.empty())
                saidSeen << QString::fromStdString(step.refusal);
            if (step.settled)
                outcomeSeen = QString::fromStdString(step.outcome.text);
            // Read after each step, whether it was accepted or not, to match the expected lists
            // entry by entry.
            creditsSeen << purse.credits;
            playedSeen << blackjack(purse).played;
            betSeen << blackjack(purse).bet;
        }
        QCOMPARE(creditsSeen, creditsAfter);
        QCOMPARE(playedSeen, playedAfter);
        QCOMPARE(betSeen, betAfter);
        QCOMPARE(saidSeen, said);
        QCOMPARE(outcomeSeen, outcome);
        // A refused deal also ends in Betting, so its row has `open` false although no round was
        // played.
        QCOMPARE(table.phase, open ? TablePhase::PlayerTurn : TablePhase::Betting);
        QCOMPARE(blackjack(purse).netWon, 0); // booked by the main window per visit
        // Rounds move credits only; the bankroll keeps the value a new ledger starts with.
        QCOMPARE(purse.bankroll, 100);
    }

    // The bet moves in steps of 2 between 2 and 10, and only while no round is open.
    void betArrows_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("inRound");
        QTest::addColumn<int>("after");
        QTest::newRow("up from 2") << 2 << true << false << 4;
        QTest::newRow("up stops at 10") << 10 << true << false << 10;
        QTest::newRow("down from 10") << 10 << false << false << 8;
        QTest::newRow("down stops at 2") << 2 << false << false << 2;
        QTest::newRow("up mid-round") << 4 << true << true << 4;
        QTest::newRow("down mid-round") << 4 << false << true << 4;
    }
    void betArrows() {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(bool, inRound);
        QFETCH(int, after);
        BlackjackTable table;
        table.currentBet = start;
        PlayerLedger purse = purseOf(100);
        // The deal opens a round that waits for the player, which is what locks the bet in the
        // mid-round rows.
        if (inRound)
            dealRound(table, purse);
        const bool changed = up ? raiseBet(table) : lowerBet(table);
        QCOMPARE(table.currentBet, after);
        // The arrows report whether the bet moved, so a press at a limit or during a round must
        // give false.
        QCOMPARE(changed, after != start);
    }
};

// The rules are tested without any window, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestBlackjack)
#include "tst_blackjack.moc"
