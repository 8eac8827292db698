// The video poker hand's steps: bets, the credit check at DEAL, holds, DRAW and its pay.
#include "common/cardnotation.h"
#include "core/rules/games.h"
#include "core/rules/poker.h"
#include "core/rules/random.h"
#include "core/rules/videopokerround.h"

#include <QtTest>

#include <climits>
#include <optional>

using namespace velmora;
using namespace velmora::test::cardnotation;

// Drives a video poker hand from bet to payout without a window and compares the results with
// fixed expected values. A deal takes the stake from a ledger and fills the hand from the shuffled
// deck, holds mark the cards to keep, and a draw replaces the rest, rates the hand and credits the
// win. Some tests play through the deal, which needs a fixed clock to give known cards; others
// place a hand directly in the state, so no stake is taken. The pay tables, bet limits and lookups
// between games and machines are checked on their own. The two metatype declarations let these
// types travel through test data columns.
Q_DECLARE_METATYPE(velmora::Machine)
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

// A hand on the table as DEAL would leave it, with the draw's replacements at 6..10.
VideoPokerState dealt(Machine machine, const Hand& hand, const Hand& replacements = {}) {
    VideoPokerState state(machine);
    state.hand = hand;
    // Deck positions count from 1 and the dealt cards take 1 to 5, so slot k is refilled from
    // position k + 6. The default replacements are all zero, so a test that omits them must hold
    // all five cards to keep its hand intact.
    for (int k = 0; k < 5; ++k)
        state.deck[k + 6] = replacements[k];
    // Holds and the draw are refused unless a hand is in progress, so a hand placed without this
    // flag could not be played on.
    state.handInProgress = true;
    return state;
}

// Only the credits are set; the tests count on a new ledger's played and bet figures starting at
// 0.
PlayerLedger freshLedger(std::int32_t credits) {
    PlayerLedger ledger;
    ledger.credits = credits;
    return ledger;
}

} // namespace

// Qt Test calls each private slot as a test and runs it once per row of the slot with the same
// name plus "_data", if there is one. Tests build their own state and ledger, so the clock source
// is the one thing that carries over from one to the next.
class TestVideoPoker : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before all the others. Shuffles depend on the clock, so pinning it at
    // 0 is what makes the card numbers expected after a deal repeatable.
    void initTestCase() {
        setClockSource([] { return std::uint32_t{0}; });
    }

    void freshState_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("game");
        QTest::newRow("jacks") << Machine::JacksOrBetter << 52 << 9 << int(GameId::JacksOrBetter);
        QTest::newRow("jokers") << Machine::JokersWild << 54 << 10 << int(GameId::JokersWild);
        QTest::newRow("deuces") << Machine::DeucesWild << 52 << 10 << int(GameId::DeucesWild);
    }
    void freshState() {
        QFETCH(Machine, machine);
        QFETCH(int, deckSize);
        QFETCH(int, rows);
        QFETCH(int, game);
        const VideoPokerState state(machine);
        QCOMPARE(state.deck.size(), deckSize);
        // The loop includes deckSize itself because position 0 exists but is not counted in the
        // size: a 52-card deck has positions 0 to 52, each starting with its own number.
        for (int position = 0; position <= deckSize; ++position)
            QCOMPARE(state.deck.at(position), position);
        QCOMPARE(state.currentBet, 1);
        QCOMPARE(state.hand, Hand{});
        QCOMPARE(state.handInProgress, false);
        QCOMPARE(state.lastWin, 0);
        QCOMPARE(state.ranks[13], 13);
        QCOMPARE(state.ranks[53], 0);
        QCOMPARE(payTable(machine).rowCount(), rows);
        QCOMPARE(int(videoPokerGame(machine)), game);
        // The lookup must work both ways: the game a machine maps to has to lead back to the same
        // machine.
        QCOMPARE(pokerMachine(GameId(game)), std::optional<Machine>(machine));
    }

    // Games without a poker machine must give an empty optional, not some default machine.
    void onlyPokerGamesHaveMachines() {
        for (const GameId game :
             {GameId::Keno, GameId::BlackJack, GameId::Slots, GameId::ScratchCard})
            QCOMPARE(pokerMachine(game), std::optional<Machine>());
    }

    void spin_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("inHand");
        QTest::addColumn<int>("expected");
        QTest::newRow("up from 1") << 1 << 1 << false << 2;
        QTest::newRow("up from 4") << 4 << 1 << false << 5;
        QTest::newRow("up at 5") << 5 << 1 << false << 0;
        QTest::newRow("down from 5") << 5 << -1 << false << 4;
        QTest::newRow("down at 1") << 1 << -1 << false << 0;
        QTest::newRow("up mid-hand") << 2 << 1 << true << 0;
        QTest::newRow("down mid-hand") << 2 << -1 << true << 0;
    }
    // The new bet is returned and the state is left alone, so the caller has to store it. Bets run
    // from 1 to 5, which leaves 0 free to mean that the step is refused, either at a limit or
    // during a hand.
    void spin() {
        QFETCH(int, bet);
        QFETCH(int, step);
        QFETCH(bool, inHand);
        QFETCH(int, expected);
        VideoPokerState state(Machine::JacksOrBetter);
        state.currentBet = bet;
        state.handInProgress = inHand;
        QCOMPARE(spunBet(state, step), expected);
        QCOMPARE(state.currentBet, bet);
    }

    void chooseColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("inHand");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("bet");
        QTest::newRow("pay column 4") << 4 << false << true << 4;
        QTest::newRow("pay column 1") << 1 << false << true << 1;
        QTest::newRow("line names") << 0 << false << false << 2;
        QTest::newRow("past the table") << 6 << false << false << 2;
        QTest::newRow("mid-hand") << 4 << true << false << 2;
    }
    void chooseColumn() {
        QFETCH(int, column);
        QFETCH(bool, inHand);
        QFETCH(bool, accepted);
        QFETCH(int, bet);
        VideoPokerState state(Machine::DeucesWild);
        // Starting from 2, a bet that none of the accepted rows choose, shows whether a refused
        // column left the bet unchanged.
        state.currentBet = 2;
        state.handInProgress = inHand;
        QCOMPARE(chooseBet(state, column), accepted);
        QCOMPARE(state.currentBet, bet);
    }

    void creditCheck_data() {
        QTest::addColumn<int>("credits");
        QTest::addColumn<int>("bet");
        QTest::addColumn<bool>("dealt");
        QTest::addColumn<int>("creditsAfter");
        QTest::newRow("bet 5 of 3") << 3 << 5 << false << 3;
        QTest::newRow("bet 3 of 3") << 3 << 3 << true << 0;
        QTest::newRow("bet 1 of 0") << 0 << 1 << false << 0;
        QTest::newRow("bet 2 of 100") << 100 << 2 << true << 98;
    }
    // A bet equal to the credits is accepted and leaves 0. A bet above them is refused as a whole:
    // 5 out of 3 credits takes nothing, not the 3 that are there.
    void creditCheck() {
        QFETCH(int, credits);
        QFETCH(int, bet);
        QFETCH(bool, dealt);
        QFETCH(int, creditsAfter);
        PlayerLedger ledger = freshLedger(credits);
        VideoPokerState state(Machine::JacksOrBetter);
        state.currentBet = bet;
        const DealResult result = dealPokerHand(state, ledger);
        QCOMPARE(result.dealt, dealt);
        QCOMPARE(result.refusal,
                 dealt ? std::string() : "You do not have enough credits to bet that much.");
        QCOMPARE(ledger.credits, creditsAfter);
        QCOMPARE(result.stake, dealt ? bet : 0);
        // The stake enters the statistics at the deal, while the hand is counted as played only at
        // the draw.
        QCOMPARE(ledger.stats(GameId::JacksOrBetter).bet, dealt ? bet : 0);
        QCOMPARE(ledger.stats(GameId::JacksOrBetter).played, 0); // counted at DRAW
        QCOMPARE(state.handInProgress, dealt);
        QCOMPARE(state.hand == Hand{}, !dealt);
        if (!dealt) // a refused deal leaves the deck unshuffled
            QCOMPARE(state.deck.at(1), 1);
    }

    // With the clock at 0 the first shuffle of 0..52 puts 38, 44, 4, 3, 34 at 1..5 and
    // 16, 41, 11, 22, 35 at 6..10; with nothing held DRAW takes all five of the latter.
    void dealThenDrawNothingHeld() {
        PlayerLedger ledger = freshLedger(10);
        VideoPokerState state(Machine::JacksOrBetter);
        state.held = {true, true, true, true, true}; // a finished hand's marks
        const DealResult deal = dealPokerHand(state, ledger);
        QVERIFY(deal.dealt);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(state.hand, (Hand{38, 44, 4, 3, 34}));
        QCOMPARE(state.held, HeldFlags{});
        // The deal already rates the hand. Category 0 is a hand that pays nothing, and it lights
        // no row, hence -1.
        QCOMPARE(deal.category, 0);
        QCOMPARE(deal.litRow, -1);
        QVERIFY(!dealPokerHand(state, ledger).dealt); // a second DEAL is not a deal
        // One credit went for the first deal at the default bet of 1; the refused second deal must
        // not take another.
        QCOMPARE(ledger.credits, 9);

        const DrawResult draw = drawPokerHand(state, ledger, tablePayCell(state.machine));
        QVERIFY(draw.drawn);
        QCOMPARE(state.hand, (Hand{16, 41, 11, 22, 35}));
        QCOMPARE(draw.newCard, (HeldFlags{true, true, true, true, true}));
        QCOMPARE(draw.category, 0);
        QCOMPARE(draw.won, 0);
        QCOMPARE(draw.cue, CueNoWin);
        QCOMPARE(state.handInProgress, false);
        QCOMPARE(ledger.credits, 9);
        QCOMPARE(ledger.stats(GameId::JacksOrBetter).played, 1);
        QCOMPARE(ledger.stats(GameId::JacksOrBetter).bet, 1);
        // The finished hand cannot be drawn again, so a repeated draw neither pays nor counts a
        // second time.
        QVERIFY(!drawPokerHand(state, ledger, tablePayCell(state.machine)).drawn);
        QCOMPARE(ledger.stats(GameId::JacksOrBetter).played, 1);
    }

    // With the clock at 0 each machine shuffles its own deck: the jokers' 54 cards deal
    // otherwise than the 52 of Jacks or Better, which Deuces Wild shares.
    void dealUsesTheMachinesDeck_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("lastCard"); // at the deck's last position
        QTest::newRow("jokers") << Machine::JokersWild << Hand{43, 46, 4, 3, 36} << 18;
        QTest::newRow("deuces") << Machine::DeucesWild << Hand{38, 44, 4, 3, 34} << 2;
    }
    void dealUsesTheMachinesDeck() {
        QFETCH(Machine, machine);
        QFETCH(Hand, hand);
        QFETCH(int, lastCard);
        VideoPokerState state(machine);
        PlayerLedger ledger = freshLedger(10);
        dealPokerHand(state, ledger);
        QCOMPARE(state.hand, hand);
        // Positions start at 1, so the size is also the last position: 54 for the jokers and 52
        // for the deuces. Checking it shows that the shuffle reached the end of the deck.
        QCOMPARE(state.deck.at(state.deck.size()), lastCard);
    }

    void holds() {
        VideoPokerState state(Machine::JacksOrBetter);
        QVERIFY(!toggleHold(state, 0)); // no hand dealt
        QVERIFY(!holdAll(state));
        QCOMPARE(state.held, HeldFlags{});
        state.handInProgress = true;
        QVERIFY(toggleHold(state, 2));
        QCOMPARE(state.held, (HeldFlags{false, false, true, false, false}));
        QVERIFY(toggleHold(state, 2));
        QCOMPARE(state.held, HeldFlags{});
        // Slots run from 0 to 4, so 5 is refused even while a hand is in progress.
        QVERIFY(!toggleHold(state, 5));
        QVERIFY(holdAll(state));
        QCOMPARE(state.held, (HeldFlags{true, true, true, true, true}));
        QVERIFY(discardAll(state));
        QCOMPARE(state.held, HeldFlags{});
    }

    // Categories count up from the weakest paying hand and rows count down from the top of the
    // table, so row = row count - category. A flush on the nine-row Jacks table is category 5 and
    // so row 4, which pays 17 per credit: 68 at a bet of 4.
    void drawPays_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("won");
        const Hand royal{card(10, S), card(J, S), card(Q, S), card(K, S), card(A, S)};
        const Hand flush{card(3, H), card(7, H), card(9, H), card(J, H), card(K, H)};
        // The top line breaks the proportion at a bet of 5: 4000 instead of 5 x 750 = 3750. At 4
        // it still pays 4 x 750 = 3000.
        QTest::newRow("jacks royal at 5") << Machine::JacksOrBetter << royal << 5 << 9 << 0 << 4000;
        QTest::newRow("jacks royal at 4") << Machine::JacksOrBetter << royal << 4 << 9 << 0 << 3000;
        QTest::newRow("jacks flush at 4") << Machine::JacksOrBetter << flush << 4 << 5 << 4 << 68;
        QTest::newRow("jacks jacks at 1")
            << Machine::JacksOrBetter
            << Hand{card(J, C), card(J, D), card(3, H), card(7, S), card(9, C)} << 1 << 1 << 8 << 2;
        QTest::newRow("jokers two pair at 5")
            << Machine::JokersWild
            << Hand{card(4, C), card(4, D), card(9, H), card(9, S), card(K, C)} << 5 << 1 << 9 << 5;
        QTest::newRow("jokers joker royal at 3")
            << Machine::JokersWild << Hand{53, card(J, D), card(Q, D), card(K, D), card(A, D)} << 3
            << 9 << 1 << 600;
        QTest::newRow("deuces royal at 5") << Machine::DeucesWild << royal << 5 << 10 << 0 << 1500;
        QTest::newRow("deuces four deuces at 2")
            << Machine::DeucesWild
            << Hand{card(2, C), card(2, D), card(2, H), card(2, S), card(9, C)} << 2 << 9 << 1
            << 400;
        // The deuce is given by its plain number, not its wild one, and must still count as wild:
        // with the two sevens it makes three of a kind, the lowest paying hand here.
        QTest::newRow("deuces three of a kind at 5")
            << Machine::DeucesWild
            << Hand{card(2, C), card(7, D), card(7, H), card(10, S), card(K, C)} << 5 << 1 << 9
            << 5;
    }
    void drawPays() {
        QFETCH(Machine, machine);
        QFETCH(Hand, hand);
        QFETCH(int, bet);
        QFETCH(int, category);
        QFETCH(int, row);
        QFETCH(int, won);
        VideoPokerState state = dealt(machine, hand);
        state.currentBet = bet;
        QVERIFY(holdAll(state));
        PlayerLedger ledger = freshLedger(50);
        // Records each cell the draw asks for, column as x and row as y, so the test can require
        // exactly one request, at the column of the bet and the row of the hand.
        QList<QPoint> asked;
        const PayCell table = tablePayCell(machine);
        const DrawResult draw = drawPokerHand(state, ledger, [&](int column, int r) {
            asked << QPoint(column, r);
            return table(column, r);
        });
        QCOMPARE(draw.category, category);
        QCOMPARE(draw.litRow, row);
        QCOMPARE(asked, QList<QPoint>{QPoint(bet, row)});
        QCOMPARE(draw.won, won);
        QCOMPARE(state.lastWin, won);
        // The full win is added and nothing is taken off, because the stake belongs to the deal,
        // which this hand skipped. That is also why the bet statistic stays at 0.
        QCOMPARE(ledger.credits, 50 + won);
        QCOMPARE(draw.cue, CueWinner);
        QCOMPARE(draw.newCard, HeldFlags{});
        QCOMPARE(ledger.stats(videoPokerGame(machine)).played, 1);
        QCOMPARE(ledger.stats(videoPokerGame(machine)).bet, 0);
    }

    // The credits paid are the cell's, whatever the built-in table would say.
    void drawPaysTheCellItIsGiven() {
        VideoPokerState state =
            dealt(Machine::JacksOrBetter, Hand{card(A, C), card(A, D), 5, 6, 8});
        state.currentBet = 3;
        holdAll(state);
        PlayerLedger ledger = freshLedger(0);
        const DrawResult draw =
            drawPokerHand(state, ledger, [](int column, int row) { return column * 100 + row; });
        // A pair of aces is the lowest paying hand, on row 8 of the nine-row table, and the bet is
        // 3, so the callback gives 3 x 100 + 8 = 308.
        QCOMPARE(draw.won, 308);
        QCOMPARE(ledger.credits, 308);
    }

    void aLosingHandAsksNoCell() {
        VideoPokerState state =
            dealt(Machine::JacksOrBetter, Hand{card(10, C), card(10, D), 5, 20, 47});
        // A leftover win shows that a losing draw resets the figure to 0 and does not merely leave
        // it alone.
        state.lastWin = 35; // the last hand's win
        holdAll(state);
        PlayerLedger ledger = freshLedger(7);
        bool asked = false;
        const DrawResult draw = drawPokerHand(state, ledger, [&](int, int) {
            asked = true;
            // Any request would return 1, so a wrongly paid hand would also show up as 8 credits.
            return 1;
        });
        QVERIFY(!asked);
        QCOMPARE(draw.won, 0);
        QCOMPARE(state.lastWin, 0);
        QCOMPARE(draw.cue, CueNoWin);
        QCOMPARE(ledger.credits, 7);
    }

    void heldCardsStay() {
        const Hand hand{card(A, C), card(5, D), card(A, H), card(9, S), card(K, C)};
        const Hand replacements{card(3, C), card(4, C), card(6, C), card(7, C), card(8, C)};
        VideoPokerState state = dealt(Machine::JacksOrBetter, hand, replacements);
        toggleHold(state, 0);
        toggleHold(state, 2);
        PlayerLedger ledger = freshLedger(0);
        const DrawResult draw = drawPokerHand(state, ledger, tablePayCell(state.machine));
        // Replacements go by slot, not by the next unused card. Slots 1, 3 and 4 take positions 7,
        // 9 and 10, while the three and six of clubs at 6 and 8 are skipped because slots 0 and 2
        // are held.
        QCOMPARE(state.hand, (Hand{card(A, C), card(4, C), card(A, H), card(7, C), card(8, C)}));
        QCOMPARE(draw.newCard, (HeldFlags{false, true, false, true, true}));
        QCOMPARE(draw.category, 1);
        // The pair of aces pays 2 at the default bet of 1, on top of 0 credits.
        QCOMPARE(ledger.credits, 2);
    }

    // A dealt deuce is marked wild and stays marked when held; a drawn one is marked too.
    void deucesStayWild() {
        PlayerLedger ledger = freshLedger(10);
        VideoPokerState state(Machine::DeucesWild);
        // At millisecond 2 the deal is the ten of diamonds, nine of hearts, six and four of
        // diamonds, and the deuce of hearts last.
        const Hand hand{card(10, D), card(9, H), card(6, D), card(4, D), card(2, H)};
        const int slot = 4;
        setClockSource([] { return std::uint32_t{2}; });
        dealPokerHand(state, ledger);
        // The clock goes back to 0 before the first check, since a failed check leaves the test at
        // once and later tests would then shuffle with the wrong time.
        setClockSource([] { return std::uint32_t{0}; });
        // A wild deuce is numbered 53 plus its suit, and hearts is suit 2, which gives 55 in place
        // of the plain card number.
        QCOMPARE(state.hand, (Hand{hand[0], hand[1], hand[2], hand[3], 55}));
        QCOMPARE(cardFaceName(Machine::DeucesWild, state.hand[slot]), "card2hw");
        toggleHold(state, slot);
        // The other three deuces and a nine come in on the draw.
        QList<CardNumber> incoming{card(9, C)};
        // Prepending puts the plain spade, diamond and club deuces ahead of the nine. They fill
        // slots 0 to 3 at positions 6 to 9; position 10 belongs to the held slot and is left as it
        // was.
        for (Suit suit : {C, D, H, S})
            if (card(2, suit) != hand[slot])
                incoming.prepend(card(2, suit));
        for (int k = 0; k < 5; ++k)
            if (k != slot)
                state.deck[k + 6] = incoming.takeFirst();
        const DrawResult draw = drawPokerHand(state, ledger, tablePayCell(state.machine));
        QCOMPARE(state.hand[slot], 53 + cardSuit(hand[slot]));
        Hand sorted = state.hand;
        // Sorting makes the check independent of slot order. The nine comes first because the wild
        // numbers 53 to 56 lie above the plain cards.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (Hand{card(9, C), 53, 54, 55, 56}));
        QCOMPARE(draw.category, 9); // "4 Deuces"
    }

    void winStopsAtTheTopOfTheRange() {
        VideoPokerState state =
            dealt(Machine::JacksOrBetter,
                  Hand{card(10, S), card(J, S), card(Q, S), card(K, S), card(A, S)});
        state.currentBet = 5;
        holdAll(state);
        // Only 10 credits of room are left for a win of 4000, so the sum must stop at the 32-bit
        // maximum and not overflow to a negative balance.
        PlayerLedger ledger = freshLedger(INT32_MAX - 10);
        drawPokerHand(state, ledger, tablePayCell(state.machine));
        QCOMPARE(ledger.credits, INT32_MAX);
    }

    // Every line pays its bet-1 value times the bet, but for the top line at a bet of 5.
    void tableReadsAsPrinted_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("topName");
        QTest::addColumn<QString>("bottomName");
        QTest::addColumn<int>("topAtFive");
        QTest::newRow("jacks") << Machine::JacksOrBetter << "Royal flush"
                               << "Jacks or better" << 4000;
        QTest::newRow("jokers") << Machine::JokersWild << "Royal flush"
                                << "2 pair" << 4000;
        QTest::newRow("deuces") << Machine::DeucesWild << "Royal flush"
                                << "3 of a kind" << 1500;
    }
    void tableReadsAsPrinted() {
        QFETCH(Machine, machine);
        QFETCH(QString, topName);
        QFETCH(QString, bottomName);
        QFETCH(int, topAtFive);
        const int rows = payTable(machine).rowCount();
        QCOMPARE(QString(payTable(machine).name(0)), topName);
        QCOMPARE(QString(payTable(machine).name(rows - 1)), bottomName);
        QCOMPARE(QString(payTable(machine).name(rows)), QString());
        QCOMPARE(payTable(machine).cell(0, 5), topAtFive);
        // Category numbers run opposite to rows: with 9 rows, category 9 is row 0 and category 1
        // is row 8. Here the cell takes row then bet, the reverse of the column and row order of
        // the callback passed to the draw.
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(payTable(machine).rowOf(rows - row), row);
            for (int bet = 1; bet <= 5; ++bet)
                if (row > 0 || bet < 5)
                    QCOMPARE(payTable(machine).cell(row, bet),
                             bet * payTable(machine).cell(row, 1));
        }
        // Category 0 has no row, and a bet past the last column reads as 0 instead of reaching
        // outside the table.
        QCOMPARE(payTable(machine).rowOf(0), -1);
        QCOMPARE(payTable(machine).cell(0, 6), 0);
    }
};

// Builds a main function with a core application only, so the tests run without a display. The
// include after it is needed because a class with Q_OBJECT is defined in a source file, not a
// header.
QTEST_GUILESS_MAIN(TestVideoPoker)
#include "tst_videopokerround.moc"
