// A finished round as the history keeps it: each game's compact table, the table in words, and
// the per-game figures a run of rounds adds up to.
#include "common/cardnotation.h"
#include "core/records/roundrecord.h"
#include "core/rules/random.h"

#include <QtTest>

#include <random>

using namespace velmora;
using namespace velmora::test::cardnotation;

// The metatype declarations let QtTest carry these types through QVariant, which addColumn and
// QFETCH rely on. The macro specialises a Qt template, so it has to stand at global scope, outside
// any namespace.
Q_DECLARE_METATYPE(velmora::GameId)
Q_DECLARE_METATYPE(velmora::Hand)

namespace {

// One line of a figures row. The default member values let a row write {2, 0} for a round without
// coach values, or give three numbers for a round that has only the best value.
struct Played {
    std::int32_t stake;
    std::int32_t returned;
    double best = -1; // < 0: the coach did not watch
    double played = -1;
};

// Fills only what the running figures are tested with; the table text and the variant keep their
// defaults. A negative coach value leaves the field unset, while 0 counts as a real value, so the
// tests are >= 0 and not > 0.
RoundRecord round(GameId game, const Played& p) {
    RoundRecord r;
    r.game = game;
    r.stake = p.stake;
    r.returned = p.returned;
    if (p.best >= 0)
        r.bestValue = p.best;
    if (p.played >= 0)
        r.playedValue = p.played;
    return r;
}

// A card of the casino table's shoe, in the notation above.
ShoeCard shoeCard(int rank, Suit suit) {
    // The casts are needed because brace initialisation refuses to narrow an int to a byte.
    return {std::uint8_t(rank), std::uint8_t(suit)};
}

// The stake is the whole sum riding on the hand, so the caller passes it already doubled: a
// doubled hand at a bet of 10 is given 20 and true. The flag does not change the stake here.
CasinoHand casinoHand(std::vector<ShoeCard> cards, std::int32_t stake, HandResult result,
                      bool doubled = false, bool fromSplit = false) {
    CasinoHand hand;
    hand.cards = std::move(cards);
    hand.stake = stake;
    hand.result = result;
    hand.doubled = doubled;
    hand.fromSplit = fromSplit;
    hand.done = true;
    return hand;
}

// A settled casino table as the round left it, and the sums its settlement announced.
struct CasinoRound {
    // The bet is the first bet of the round, while staked is everything put down: the stakes of
    // all hands plus the insurance. A bet of 10 with insurance of 5 gives staked 15; a split at 10
    // with one hand doubled gives 20 + 10 = 30. The rows write both sums out by hand, and nothing
    // computes them.
    std::int32_t bet = 10;
    std::int32_t insurance = 0;
    std::vector<ShoeCard> dealer;
    std::vector<CasinoHand> hands;
    std::int32_t staked = 0;
    std::int32_t returned = 0;
};

} // namespace

// These two stand below the namespace because the macro needs the complete types and must itself
// be at global scope.
Q_DECLARE_METATYPE(Played)
Q_DECLARE_METATYPE(CasinoRound)

class TestRoundRecord : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each data row as well as before each plain test, so every one
    // starts from the same fixed clock. The tests that play many rounds put a moving clock in its
    // place.
    void init() {
        setClockSource([] { return std::uint32_t{4242}; });
    }
    // Some tests install a clock that refers to a local variable of the test function. That
    // variable is gone once the function returns, so the source has to be dropped before anything
    // reads the clock again.
    void cleanup() { setClockSource({}); }

    // The hand the player saw at DEAL, the holds and the final hand, in both forms.
    void videoPoker_data() {
        // The machine travels as an int, which QtTest can already carry, and is cast back to the
        // enum in the test, so the enum needs no metatype of its own.
        QTest::addColumn<int>("machine");
        QTest::addColumn<Hand>("dealt");
        QTest::addColumn<int>("held"); // bit k: slot k
        QTest::addColumn<Hand>("final");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("won");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("words");
        // The binary literal and the table text run in opposite directions: 0b00011 sets bits 0
        // and 1, the first two slots, and the text writes slot 0 first, giving 11000. The last
        // field of the text is the category, 3 here, not the bet of 2. The winnings are not in the
        // text at all.
        QTest::newRow("three queens")
            << int(Machine::JacksOrBetter)
            << Hand{card(Q, C), card(Q, D), card(5, C), card(2, S), card(4, H)} << 0b00011
            << Hand{card(Q, C), card(Q, D), card(Q, H), card(9, C), card(3, D)} << 3 << 2 << 10
            << "Qc Qd 5c 2s 4h|11000|Qc Qd Qh 9c 3d|3"
            << "Q♣ Q♦ 5♣ 2♠ 4♥ held Q Q → Q♣ Q♦ Q♥ 9♣ 3♦, three of a kind, paid 10";
        QTest::newRow("nothing held, nothing paid")
            << int(Machine::JacksOrBetter)
            << Hand{card(10, C), card(3, D), card(7, H), card(8, S), card(K, H)} << 0
            << Hand{card(2, C), card(4, D), card(6, H), card(9, S), card(J, D)} << 0 << 1 << 0
            << "Tc 3d 7h 8s Kh|00000|2c 4d 6h 9s Jd|0"
            << "10♣ 3♦ 7♥ 8♠ K♥ held nothing → 2♣ 4♦ 6♥ 9♠ J♦, no paying hand, no win";
        // Code 53 is a joker on this machine and is written Jo. The next row uses the same code on
        // another machine, where it must come out as 2c.
        QTest::newRow("a joker kept")
            << int(Machine::JokersWild) << Hand{53, card(A, S), card(A, H), card(6, C), card(9, D)}
            << 0b00111 << Hand{53, card(A, S), card(A, H), card(A, C), card(9, H)} << 6 << 5 << 85
            << "Jo As Ah 6c 9d|11100|Jo As Ah Ac 9h|6"
            << "Joker A♠ A♥ 6♣ 9♦ held Joker A A → Joker A♠ A♥ A♣ 9♥, four of a kind, paid 85";
        // Codes 53 and 56 read as the deuces of clubs and spades here, so a card code cannot be
        // put into text without knowing its machine. With all five slots held, the words say "held
        // all" instead of listing the cards.
        QTest::newRow("marked deuces read as deuces")
            << int(Machine::DeucesWild) << Hand{53, 56, card(7, C), card(7, D), card(K, S)}
            << 0b11111 << Hand{53, 56, card(7, C), card(7, D), card(K, S)} << 4 << 1 << 4
            << "2c 2s 7c 7d Ks|11111|2c 2s 7c 7d Ks|4"
            << "2♣ 2♠ 7♣ 7♦ K♠ held all → 2♣ 2♠ 7♣ 7♦ K♠, full house, paid 4";
    }
    // Sets up a finished hand directly, without dealing, so that each field of the record can be
    // traced to one value in the row.
    void videoPoker() {
        QFETCH(int, machine);
        QFETCH(Hand, dealt);
        QFETCH(int, held);
        QFETCH(Hand, final);
        QFETCH(int, category);
        QFETCH(int, bet);
        QFETCH(int, won);
        QFETCH(QString, table);
        QFETCH(QString, words);
        VideoPokerState state{Machine(machine)};
        state.hand = final;
        // Spreads the bit mask over the slots: for 0b00111 the first three become true and the
        // other two false.
        for (int k = 0; k < 5; ++k)
            state.held[k] = held & (1 << k);
        state.category = category;
        state.currentBet = bet;
        state.lastWin = won;
        // The dealt hand is passed separately because the state holds only one hand, and by now
        // that is the final one.
        const RoundRecord r = videoPokerRecord(state, dealt);
        QCOMPARE(r.game, videoPokerGame(Machine(machine)));
        QCOMPARE(r.stake, bet);
        QCOMPARE(r.returned, won);
        QCOMPARE(r.variant, bet);
        QCOMPARE(QString::fromStdString(r.table), table);
        // The text does not hold the sum paid, so it must be handed over with the table; the words
        // end in "paid 10" or "no win" according to it.
        QCOMPARE(QString::fromStdString(describeRound(r.game, r.table, r.returned)), words);
    }

    // Hands dealt and drawn by the machines' own steps read back as what they were.
    void videoPokerPlayed_data() {
        QTest::addColumn<int>("machine");
        QTest::newRow("jacks") << int(Machine::JacksOrBetter);
        QTest::newRow("jokers") << int(Machine::JokersWild);
        QTest::newRow("deuces") << int(Machine::DeucesWild);
    }
    // Plays through the real deal, hold and draw steps and checks only the start and the end of
    // the words, so the test need not know which cards will come. The stakes come to at most 300 ×
    // 5 = 1,500, far below the credits the ledger starts with.
    void videoPokerPlayed() {
        QFETCH(int, machine);
        VideoPokerState state{Machine(machine)};
        PlayerLedger ledger;
        ledger.credits = 1'000'000;
        // Seeding with the machine's number repeats the same bets and holds on every run, so a
        // failure can be reproduced.
        std::mt19937 rng(machine);
        std::uint32_t clock = 1;
        // The clock is captured by reference, so each step added to the variable in the loop is
        // seen by the rules without setting the source again.
        setClockSource([&clock] { return clock; });
        for (int hand = 0; hand < 300; ++hand) {
            clock += 7919;
            state.currentBet = 1 + int(rng() % 5);
            QVERIFY(dealPokerHand(state, ledger).dealt);
            // This copy must be taken before the draw, since the state's hand is the final one
            // afterwards and the record needs both.
            const Hand dealtHand = state.hand;
            for (int slot = 0; slot < 5; ++slot)
                if (rng() % 2)
                    toggleHold(state, slot);
            const DrawResult drawn = drawPokerHand(state, ledger, tablePayCell(Machine(machine)));
            const RoundRecord r = videoPokerRecord(state, dealtHand);
            QCOMPARE(r.returned, drawn.won);
            const std::string words = describeRound(r.game, r.table, r.returned);
            // Joins the dealt cards as the words should open, with a space before every card but
            // the first.
            std::string cards;
            for (int slot = 0; slot < 5; ++slot)
                cards += (slot ? " " : "") + cardInWords(Machine(machine), dealtHand[slot]);
            // Searching backwards from position 0 can only match at the very start, so this is a
            // "starts with" test.
            QVERIFY2(words.rfind(cards + " held ", 0) == 0, words.c_str());
            const std::string ending =
                ", " + handInWords(Machine(machine), drawn.category) +
                (drawn.won > 0 ? ", paid " + std::to_string(drawn.won) : std::string(", no win"));
            // The size test comes first because the subtraction is unsigned: for words shorter
            // than the ending it would wrap round to a huge position and compare would throw.
            QVERIFY2(words.size() > ending.size() &&
                         words.compare(words.size() - ending.size(), ending.size(), ending) == 0,
                     words.c_str());
        }
    }

    // Every paying line of every machine has words of its own.
    void handWords_data() {
        QTest::addColumn<int>("machine");
        QTest::newRow("jacks") << int(Machine::JacksOrBetter);
        QTest::newRow("jokers") << int(Machine::JokersWild);
        QTest::newRow("deuces") << int(Machine::DeucesWild);
    }
    void handWords() {
        QFETCH(int, machine);
        const PayTable& table = payTable(Machine(machine));
        // Two categories sharing a phrase would make different wins look the same in the history;
        // the set catches the second use of a phrase and prints it.
        QSet<QString> seen;
        for (const PayRow& row : table.rows) {
            const QString words =
                QString::fromStdString(handInWords(Machine(machine), row.category));
            QVERIFY(words != QLatin1String("no paying hand"));
            QVERIFY2(!seen.contains(words), qPrintable(words));
            seen.insert(words);
        }
        // The categories just outside the paying range, 0 below and one past the top above, must
        // both fall back to the phrase for a hand that pays nothing.
        QCOMPARE(handInWords(Machine(machine), 0), std::string("no paying hand"));
        QCOMPARE(handInWords(Machine(machine), table.topCategory + 1),
                 std::string("no paying hand"));
    }

    // Rounds played through the table's steps, with random choices: the words name the hands,
    // their scores and the outcome the settlement announced.
    void blackjackPlayed() {
        BlackjackTable table;
        PlayerLedger ledger;
        ledger.credits = 1'000'000;
        std::mt19937 rng(7);
        std::uint32_t clock = 1;
        setClockSource([&clock] { return clock; });
        int doubled = 0, busts = 0, naturals = 0;
        for (int n = 0; n < 2000; ++n) {
            clock += 104729;
            // Bets are even numbers from 2 to 10.
            table.currentBet = 2 * (1 + int(rng() % 5));
            TableStep step = dealRound(table, ledger);
            QVERIFY(step.accepted);
            while (!step.settled) {
                const TableButtons b = tableButtons(table);
                const int choice = int(rng() % 3);
                // A choice whose button is not offered falls through to standing, so each pass
                // makes one legal move. Doubling, for instance, happens only when the draw is 0
                // and the button is there; a 0 without the button stands.
                step = choice == 0 && b.doubleDown ? doublePlayer(table, ledger)
                       : choice == 1 && b.hit      ? hitPlayer(table, ledger)
                                                   : standPlayer(table, ledger);
            }
            // The record is made from the table as the round left it together with the step that
            // settled it, so it has to be taken before the next deal overwrites the table.
            const RoundRecord r = blackjackRecord(table, step);
            QCOMPARE(r.stake, step.stake);
            QCOMPARE(r.returned, step.outcome.returned);
            QCOMPARE(r.variant, table.currentBet);
            const QString words =
                QString::fromStdString(describeRound(r.game, r.table, r.returned));
            // The settlement's text is lower-cased first because the words use it in mid-sentence,
            // as in "player wins".
            QVERIFY2(words.contains(QString::fromStdString(step.outcome.text).toLower()),
                     qPrintable(words));
            // The comma belongs to the pattern: it pins the word to its place after the bet, as in
            // "bet 4 doubled, ".
            QCOMPARE(words.contains(QStringLiteral(" doubled, ")), table.doubled);
            doubled += table.doubled;
            busts += table.playerScore > 21;
            naturals += table.playerScore == BlackjackMark;
            QVERIFY2(words.startsWith(QStringLiteral("player ")), qPrintable(words));
        }
        // The session reached every kind of hand the words must tell apart.
        QVERIFY(doubled > 0 && busts > 0 && naturals > 0);
    }

    void blackjackWords_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("returned");
        QTest::addColumn<QString>("words");
        // The fields are the player's cards, the dealer's cards, the bet and the doubling flag.
        // The bet is the one before doubling: 4 doubled puts 8 at stake, and a win pays back 16,
        // stake included. The ace counts 11 here, 11 + 7 + 3 = 21, and three cards making 21 are
        // not called a blackjack.
        QTest::newRow("a doubled win")
            << "Ah 7c 3d|Ks 6h 9c|4|D" << 16
            << "player A♥ 7♣ 3♦ (21), dealer K♠ 6♥ 9♣ (25, bust), bet 4 doubled, player wins, "
               "paid 16";
        QTest::newRow("blackjack")
            << "As Kd|9h 8c|2|-" << 8
            << "player A♠ K♦ (blackjack), dealer 9♥ 8♣ (17), bet 2, player wins, paid 8";
        // A single dealer card is a valid hand here, although a single player card makes the table
        // unreadable (see the rows for unreadable tables). 10 + 6 + 9 = 25 is a bust, and a sum of
        // 0 reads as "no win".
        QTest::newRow("bust, the dealer never draws")
            << "Td 6s 9h|5c|10|-" << 0
            << "player 10♦ 6♠ 9♥ (25, bust), dealer 5♣ (5), bet 10, dealer wins, no win";
        // A push gives the bet back, so it still reads "paid 6" although nothing was gained.
        QTest::newRow("push") << "Td 8s|Jh 8c|6|-" << 6
                              << "player 10♦ 8♠ (18), dealer J♥ 8♣ (18), bet 6, push, paid 6";
    }
    void blackjackWords() {
        QFETCH(QString, table);
        QFETCH(int, returned);
        QFETCH(QString, words);
        QCOMPARE(
            QString::fromStdString(describeRound(GameId::BlackJack, table.toStdString(), returned)),
            words);
    }

    // The casino table's settled round: all it staked and paid back, the first bet as the
    // variant, its table text and the words of every kind of hand.
    void casinoBlackjack_data() {
        QTest::addColumn<CasinoRound>("round");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("words");
        using R = HandResult;
        // The fields are the dealer's cards, the first bet, the insurance and the hands, which are
        // parted by semicolons. Each hand ends in a doubling flag and a letter for its result.
        // Nothing in the text marks a split: the words number the hands when there is more than
        // one. Both hands win, so 20 + 10 staked returns 60.
        QTest::newRow("a split, one hand doubled")
            << CasinoRound{10,
                           0,
                           {shoeCard(10, S), shoeCard(7, H)},
                           {casinoHand({shoeCard(8, C), shoeCard(3, D), shoeCard(9, H)}, 20, R::Win,
                                       true, true),
                            casinoHand({shoeCard(8, H), shoeCard(K, C)}, 10, R::Win, false, true)},
                           30,
                           60}
            << "Ts 7h|10|0|8c 3d 9h D W;8h Kc - W"
            << "Dealer 10♠ 7♥ = 17; hand 1: 8♣ 3♦ 9♥ doubled = 20, win; hand 2: 8♥ K♣ = 18, "
               "win; paid 60";
        // The dealer's 6 + 5 + 10 = 21 takes three cards, so the words give the number and not
        // "blackjack". The bet field keeps 5 although 10 was staked.
        QTest::newRow("a double lost to a drawn 21")
            << CasinoRound{5,
                           0,
                           {shoeCard(6, D), shoeCard(5, S), shoeCard(K, H)},
                           {casinoHand({shoeCard(5, C), shoeCard(6, H), shoeCard(2, C)}, 10,
                                       R::Lose, true)},
                           10,
                           0}
            << "6d 5s Kh|5|0|5c 6h 2c D L"
            << "Dealer 6♦ 5♠ K♥ = 21; player 5♣ 6♥ 2♣ doubled = 13, lose; no win";
        // Half of the odd bet of 25 would be 12.5; the row has 12 come back, in whole credits.
        QTest::newRow("surrendered")
            << CasinoRound{25,
                           0,
                           {shoeCard(10, C), shoeCard(9, D)},
                           {casinoHand({shoeCard(10, H), shoeCard(6, S)}, 25, R::Surrendered)},
                           25,
                           12}
            << "Tc 9d|25|0|Th 6s - S"
            << "Dealer 10♣ 9♦ = 19; player 10♥ 6♠ = 16, surrendered; paid 12";
        // The hand's 10 is lost, while the insurance of 5 returns 15, its stake and two to one on
        // top, so the round comes out even. The text stores only the amount of the insurance;
        // whether it won has to be read from the dealer's cards.
        QTest::newRow("insurance against the dealer's blackjack")
            << CasinoRound{10,
                           5,
                           {shoeCard(A, S), shoeCard(Q, D)},
                           {casinoHand({shoeCard(9, C), shoeCard(9, S)}, 10, R::Lose)},
                           15,
                           15}
            << "As Qd|10|5|9c 9s - L"
            << "Dealer A♠ Q♦ = blackjack; insurance 5 won; player 9♣ 9♠ = 18, lose; paid 15";
        // Ace, 6 and 4 make 21 without being a blackjack, so the insurance is lost. A test on the
        // dealer's score alone would call it won.
        QTest::newRow("insurance lost, the hand busts")
            << CasinoRound{10,
                           5,
                           {shoeCard(A, H), shoeCard(6, C), shoeCard(4, D)},
                           {casinoHand({shoeCard(10, D), shoeCard(4, S), shoeCard(J, H)}, 10,
                                       R::Bust)},
                           15,
                           0}
            << "Ah 6c 4d|10|5|Td 4s Jh - X"
            << "Dealer A♥ 6♣ 4♦ = 21; insurance 5 lost; player 10♦ 4♠ J♥ = 24, bust; no win";
        // The dealer's two-card 21 is called a blackjack, but a player's hand shows its score and
        // then its result, here "21, push".
        QTest::newRow("blackjack against blackjack")
            << CasinoRound{20,
                           0,
                           {shoeCard(K, S), shoeCard(A, D)},
                           {casinoHand({shoeCard(A, C), shoeCard(J, D)}, 20, R::Push)},
                           20,
                           20}
            << "Ks Ad|20|0|Ac Jd - P"
            << "Dealer K♠ A♦ = blackjack; player A♣ J♦ = 21, push; paid 20";
        // The player's clause says "blackjack" because of its result letter B, not its score. The
        // payout is three to two: 10 back plus 15 makes 25.
        QTest::newRow("a blackjack paid, the dealer busts alone")
            << CasinoRound{10,
                           0,
                           {shoeCard(9, C)},
                           {casinoHand({shoeCard(A, H), shoeCard(Q, S)}, 10, R::Blackjack)},
                           10,
                           25}
            << "9c|10|0|Ah Qs - B"
            << "Dealer 9♣ = 9; player A♥ Q♠ = 21, blackjack; paid 25";
        // The three stakes of 2 make 6. The two winning hands return 4 each, 8 in all, and the
        // bust hand returns nothing, even though the dealer busts too.
        QTest::newRow("three split hands against a dealer bust")
            << CasinoRound{2,
                           0,
                           {shoeCard(6, S), shoeCard(10, H), shoeCard(8, C)},
                           {casinoHand({shoeCard(8, S), shoeCard(8, H)}, 2, R::Win, false, true),
                            casinoHand({shoeCard(8, D), shoeCard(2, C), shoeCard(10, C)}, 2, R::Win,
                                       false, true),
                            casinoHand({shoeCard(8, C), shoeCard(7, C), shoeCard(9, S)}, 2, R::Bust,
                                       false, true)},
                           6,
                           8}
            << "6s Th 8c|2|0|8s 8h - W;8d 2c Tc - W;8c 7c 9s - X"
            << "Dealer 6♠ 10♥ 8♣ = 24, bust; hand 1: 8♠ 8♥ = 16, win; hand 2: 8♦ 2♣ 10♣ = 20, "
               "win; hand 3: 8♣ 7♣ 9♠ = 24, bust; paid 8";
    }
    // Builds a settled table by hand rather than playing to it, so the exact cards and results of
    // the row reach the record.
    void casinoBlackjack() {
        QFETCH(CasinoRound, round);
        QFETCH(QString, table);
        QFETCH(QString, words);
        CasinoTable t = makeCasinoTable(BlackjackRules{}, 1);
        t.bet = round.bet;
        t.insurance = round.insurance;
        t.dealer = round.dealer;
        t.hands = round.hands;
        t.holeShown = true;
        // The sums are set on the table and on the step alike, as both describe the same settled
        // round.
        t.roundStaked = round.staked;
        t.roundReturned = round.returned;
        CasinoStep step;
        step.accepted = step.settled = true;
        step.roundStake = round.staked;
        step.roundReturn = round.returned;
        const RoundRecord r = casinoBlackjackRecord(t, step);
        QCOMPARE(r.game, GameId::CasinoBlackJack);
        QCOMPARE(r.stake, round.staked);
        QCOMPARE(r.returned, round.returned);
        QCOMPARE(r.variant, round.bet);
        // No coach values are given for this round, so both must stay unset; a 0 would count as a
        // coached round in the figures.
        QVERIFY(!r.bestValue && !r.playedValue);
        QCOMPARE(QString::fromStdString(r.table), table);
        QCOMPARE(QString::fromStdString(describeRound(r.game, r.table, r.returned)), words);
    }

    // Rounds dealt from real shoes with random choices, under the two ways of dealing the hole
    // card: each record holds the settlement's sums and reads back in words, one clause a hand.
    void casinoBlackjackPlayed_data() {
        QTest::addColumn<int>("holeCard");
        QTest::addColumn<int>("surrender");
        QTest::newRow("peek, late surrender")
            << int(HoleCardRule::Peek) << int(SurrenderRule::Late);
        QTest::newRow("no hole card, early surrender")
            << int(HoleCardRule::NoHoleCardOriginalBet) << int(SurrenderRule::Early);
    }
    void casinoBlackjackPlayed() {
        QFETCH(int, holeCard);
        QFETCH(int, surrender);
        BlackjackRules rules;
        rules.holeCard = HoleCardRule(holeCard);
        rules.surrender = SurrenderRule(surrender);
        rules.decks = 2;
        CasinoTable table = makeCasinoTable(rules, 99);
        PlayerLedger ledger;
        ledger.credits = 10'000'000;
        std::mt19937 rng(5);
        int splits = 0, doubles = 0, surrenders = 0, insured = 0, dealerNaturals = 0;
        for (int n = 0; n < 3000; ++n) {
            // Bets are even numbers from 2 to 20.
            QVERIFY(setCasinoBet(table, 2 * (1 + int(rng() % 10))));
            CasinoStep step = casinoDeal(table, ledger);
            QVERIFY(step.accepted);
            while (!step.settled) {
                const CasinoButtons b = casinoButtons(table, ledger);
                const int choice = int(rng() % 6);
                // The insurance question is handled before the ordinary moves. Without a surrender
                // button, draws 0 to 2 insure and 3 to 5 decline; with one, 0 surrenders and only
                // 1 and 2 insure.
                if (b.insurance || b.noInsurance)
                    step = b.surrender && choice == 0
                               ? casinoSurrender(table, ledger)
                               : casinoPeek(table, ledger, b.insurance && choice < 3);
                else if (b.split && choice < 2)
                    step = casinoSplit(table, ledger);
                else if (b.doubleDown && choice == 2)
                    step = casinoDouble(table, ledger);
                else if (b.surrender && choice == 3)
                    step = casinoSurrender(table, ledger);
                else if (b.hit && choice < 5)
                    step = casinoHit(table, ledger);
                else
                    step = casinoStand(table, ledger);
                // Every move was picked from the buttons on offer, with standing as the fallback,
                // so a refusal means the buttons and the steps disagree. Stopping here also keeps
                // a refused move from looping for ever.
                QVERIFY(step.accepted);
            }
            const RoundRecord r = casinoBlackjackRecord(table, step);
            QCOMPARE(r.stake, step.roundStake);
            QCOMPARE(r.returned, step.roundReturn);
            QCOMPARE(r.variant, table.bet);
            const QString words =
                QString::fromStdString(describeRound(r.game, r.table, r.returned));
            QVERIFY2(words.startsWith(QStringLiteral("Dealer ")), qPrintable(words));
            QVERIFY2(words.endsWith(r.returned > 0 ? QStringLiteral("; paid %1").arg(r.returned)
                                                   : QStringLiteral("; no win")),
                     qPrintable(words));
            // One hand is worded "player" and several are numbered from 1, so the loop looks for
            // the form that fits, and the check after it rules out a clause for a hand that does
            // not exist.
            const bool split = table.hands.size() > 1;
            for (std::size_t k = 0; k < table.hands.size(); ++k)
                QVERIFY2(words.contains(split ? QStringLiteral("; hand %1: ").arg(k + 1)
                                              : QStringLiteral("; player ")),
                         qPrintable(words));
            QVERIFY2(!words.contains(QStringLiteral("; hand %1: ").arg(table.hands.size() + 1)),
                     qPrintable(words));
            const bool doubled = std::any_of(table.hands.begin(), table.hands.end(),
                                             [](const CasinoHand& h) { return h.doubled; });
            QCOMPARE(words.contains(QStringLiteral(" doubled = ")), doubled);
            QCOMPARE(words.contains(QStringLiteral("; insurance ")), table.insurance > 0);
            // Only the first hand is compared, so a surrender on a later hand alone would appear
            // in the words and fail the test.
            QCOMPARE(words.contains(QStringLiteral(", surrendered;")),
                     table.hands[0].result == HandResult::Surrendered);
            // The check is confined to the text before the first semicolon, the dealer's clause. A
            // player's hand may end in "blackjack" too, and searching the whole text would mistake
            // it for the dealer's.
            QCOMPARE(
                words.startsWith(QStringLiteral("Dealer ")) &&
                    words.section(QLatin1Char(';'), 0, 0).endsWith(QStringLiteral("blackjack")),
                step.dealerBlackjack);
            splits += split;
            doubles += doubled;
            surrenders += table.hands[0].result == HandResult::Surrendered;
            insured += table.insurance > 0;
            dealerNaturals += step.dealerBlackjack;
        }
        // The session reached every kind of round the words must tell apart.
        QVERIFY(splits > 0 && doubles > 0 && surrenders > 0 && dealerNaturals > 0);
        // Insurance must have been taken at least once under the peek rule and not once in the
        // session without a hole card.
        QCOMPARE(insured > 0, rules.holeCard == HoleCardRule::Peek);
    }

    void keno() {
        KenoGame game;
        // Picks are flags indexed by number, which is why the text lists them in ascending order,
        // whereas the balls keep the order of the draw.
        for (const int n : {3, 17, 22, 45})
            game.picked[n] = true;
        game.pickCount = 4;
        game.currentBet = 3;
        // The balls sit at places 1 to 20, and the 0 in front must not reach the text. Of the four
        // picks, 17 and 45 are among the balls and 3 and 22 are not, which gives the two hits.
        const KenoDrawn drawn = {0, 5,  12, 17, 80, 1,  2,  4,  6,  7, 8,
                                 9, 10, 11, 13, 14, 15, 16, 18, 19, 45};
        game.drawn = drawn;
        const RoundRecord r = kenoRecord(game, 3);
        QCOMPARE(r.game, GameId::Keno);
        QCOMPARE(r.stake, 3);
        QCOMPARE(r.returned, 3);
        // For keno the variant is the number of picks, not the bet as in the card games and the
        // slots.
        QCOMPARE(r.variant, 4);
        QCOMPARE(QString::fromStdString(r.table),
                 QStringLiteral("3 17 22 45|5 12 17 80 1 2 4 6 7 8 9 10 11 13 14 15 16 18 19 45"));
        QCOMPARE(QString::fromStdString(describeRound(r.game, r.table, r.returned)),
                 QStringLiteral("picked 3 17 22 45; drawn 5 12 17 80 1 2 4 6 7 8 9 10 11 13 14 "
                                "15 16 18 19 45; 2 hits (17 45), paid 3"));
    }

    void slotMachine() {
        SlotState state;
        state.currentBet = 2;
        state.lineSymbols = {SlotSymbol::Cherry, SlotSymbol::Face, SlotSymbol::Cherry};
        const RoundRecord r = slotsRecord(state, 6);
        QCOMPARE(r.stake, 2);
        QCOMPARE(r.variant, 2);
        QCOMPARE(QString::fromStdString(r.table), QStringLiteral("cherry face cherry"));
        QCOMPARE(QString::fromStdString(describeRound(r.game, r.table, r.returned)),
                 QStringLiteral("line cherry face cherry, paid 6"));
    }

    void scratch_data() {
        QTest::addColumn<QList<int>>("squares");
        QTest::addColumn<int>("won");
        QTest::addColumn<QString>("words");
        // The 2 stands on the second, fifth and sixth squares; three equal values count wherever
        // they lie.
        QTest::newRow("three twos") << QList<int>{50, 2, 1, 5, 2, 2} << 4
                                    << "squares 50 2 1 5 2 2, 2 shown 3 times, paid 4";
        QTest::newRow("nothing") << QList<int>{50, 20, 1, 5, 2, 10} << 0
                                 << "squares 50 20 1 5 2 10, nothing three times, no win";
        // The higher value is named first, 5 before 1, although the 1 comes first on the card.
        QTest::newRow("two values") << QList<int>{1, 5, 1, 5, 1, 5} << 12
                                    << "squares 1 5 1 5 1 5, 5 shown 3 times, 1 shown 3 times, "
                                       "paid 12";
    }
    void scratch() {
        QFETCH(QList<int>, squares);
        QFETCH(int, won);
        QFETCH(QString, words);
        ScratchGame game;
        game.currentBet = 2;
        // The squares of the card start at place 1 of the pool, so the row's index is shifted by
        // one.
        for (int k = 0; k < ScratchSquares; ++k)
            game.tokenPool[std::size_t(k + 1)] = squares[k];
        const RoundRecord r = scratchRecord(game, won);
        QCOMPARE(r.game, GameId::ScratchCard);
        QCOMPARE(QString::fromStdString(describeRound(r.game, r.table, r.returned)), words);
    }

    // A table a later version wrote, or a damaged one, is shown as it is, never half read.
    void unreadableTables_data() {
        QTest::addColumn<GameId>("game");
        QTest::addColumn<QString>("table");
        QTest::newRow("empty") << GameId::JacksOrBetter << "";
        // The holds are cut to four as well, so the fields agree with each other and only the
        // number of cards is wrong.
        QTest::newRow("four cards") << GameId::JacksOrBetter << "Qc Qd 5c 2s|1100|Qc Qd Qh 9c|3";
        QTest::newRow("no such card")
            << GameId::JokersWild << "Qx Qd 5c 2s 4h|11000|Qc Qd Qh 9c 3d|3";
        QTest::newRow("holds not 0/1")
            << GameId::DeucesWild << "Qc Qd 5c 2s 4h|11a00|Qc Qd Qh 9c 3d|3";
        QTest::newRow("category not a number")
            << GameId::JacksOrBetter << "Qc Qd 5c 2s 4h|11000|Qc Qd Qh 9c 3d|x";
        QTest::newRow("blackjack flag") << GameId::BlackJack << "Ah 7c|Ks 6h|4|Y";
        QTest::newRow("blackjack one card") << GameId::BlackJack << "Ah|Ks 6h|4|-";
        QTest::newRow("keno 19 balls")
            << GameId::Keno << "3|1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19";
        QTest::newRow("keno ball 81")
            << GameId::Keno << "3|1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 81";
        QTest::newRow("keno no picks")
            << GameId::Keno << "|1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
        QTest::newRow("slots banana") << GameId::Slots << "cherry banana star";
        QTest::newRow("scratch 99") << GameId::ScratchCard << "50 2 1 5 2 99";
        // The number is too large even for 64 bits, so reading it must fail instead of wrapping to
        // some other value.
        QTest::newRow("huge number") << GameId::ScratchCard << "99999999999999999999 2 1 5 2 2";
        QTest::newRow("casino, three fields") << GameId::CasinoBlackJack << "Ts 7h|10|0";
        QTest::newRow("casino, no result") << GameId::CasinoBlackJack << "Ts 7h|10|0|8c 3d -";
        QTest::newRow("casino, unknown result")
            << GameId::CasinoBlackJack << "Ts 7h|10|0|8c 3d - Q";
        // The joker is a valid card in the video poker texts but not in a casino shoe.
        QTest::newRow("casino, a joker") << GameId::CasinoBlackJack << "Ts Jo|10|0|8c 3d - L";
        QTest::newRow("casino, no dealer") << GameId::CasinoBlackJack << "|10|0|8c 3d - L";
        QTest::newRow("casino, no hands") << GameId::CasinoBlackJack << "Ts 7h|10|0|";
        // Every hand here is well formed; the table is refused for their number alone. The row
        // with three split hands shows that several are allowed.
        QTest::newRow("casino, five hands")
            << GameId::CasinoBlackJack
            << "Ts 7h|10|0|8c 3d - L;8c 3d - L;8c 3d - L;8c 3d - L;8c 3d - L";
        QTest::newRow("casino, negative insurance")
            << GameId::CasinoBlackJack << "Ts 7h|10|-5|8c 3d - L";
        QTest::newRow("casino, doubled flag") << GameId::CasinoBlackJack << "Ts 7h|10|0|8c 3d Y L";
        // Both games write four fields, so counting fields does not tell them apart. Read as a
        // casino table, this one fails where the bet should be, at "Ks 6h".
        QTest::newRow("casino, a BlackJack table") << GameId::CasinoBlackJack << "Ah 7c|Ks 6h|4|-";
    }
    // The sum of 7 is passed so that any attempt at wording the round would add to the text;
    // equality with the input shows that nothing was added or dropped.
    void unreadableTables() {
        QFETCH(GameId, game);
        QFETCH(QString, table);
        QCOMPARE(QString::fromStdString(describeRound(game, table.toStdString(), 7)), table);
    }

    // The figures of a run of one game's rounds, in the order played.
    void figures_data() {
        QTest::addColumn<QList<Played>>("rounds");
        QTest::addColumn<QList<qint64>>("expected"); // rounds staked returned biggest longest
        QTest::addColumn<QList<qint64>>("coach");    // coached mistakes
        QTest::addColumn<double>("cost");
        QTest::newRow("none") << QList<Played>{} << QList<qint64>{0, 0, 0, 0, 0}
                              << QList<qint64>{0, 0} << 0.0;
        // The push in third place returns its stake and ends a run of two. Were it merely skipped,
        // the fourth round would make the run three, not the two expected.
        QTest::newRow("a push breaks a losing run")
            << QList<Played>{{2, 0}, {2, 0}, {2, 2}, {2, 0}, {2, 4}}
            << QList<qint64>{5, 10, 6, 4, 2} << QList<qint64>{0, 0} << 0.0;
        // No win follows the three losses, so the longest run has to be kept up to date with each
        // round and not only when a run ends.
        QTest::newRow("the run at the end counts")
            << QList<Played>{{1, 5}, {1, 0}, {1, 0}, {1, 0}} << QList<qint64>{4, 4, 5, 5, 3}
            << QList<qint64>{0, 0} << 0.0;
        // The biggest win is the whole sum returned, 4000, and not the gain of 3999 after the
        // stake.
        QTest::newRow("the biggest win is the most paid back")
            << QList<Played>{{10, 0}, {1, 4000}, {5, 20}} << QList<qint64>{3, 16, 4020, 4000, 1}
            << QList<qint64>{0, 0} << 0.0;
        // Five rounds hold both values and count as coached; the last two lack one or both. The
        // first and fourth are mistakes, costing 0.25 and 1.25, together 1.5. A gap of 1e-12 is
        // treated as rounding, and a play valued above the best is no mistake. The fourth round is
        // a push, so it splits the losses into two runs of three.
        QTest::newRow("coach: only worse plays are mistakes")
            << QList<Played>{{1, 0, 0.5, 0.25}, {1, 0, 0.5, 0.5}, {1, 0, 0.5, 0.5 - 1e-12},
                             {1, 1, 2.0, 0.75}, {1, 0, 0.5, 0.9}, {1, 0},
                             {1, 0, 0.5}}
            << QList<qint64>{7, 7, 1, 1, 3} << QList<qint64>{5, 2} << 1.5;
    }
    void figures() {
        QFETCH(QList<Played>, rounds);
        QFETCH(QList<qint64>, expected);
        QFETCH(QList<qint64>, coach);
        QFETCH(double, cost);
        GameFigures f;
        // Rounds go in one at a time in the order given, which matters for the losing run; the
        // other figures are sums, counts and a maximum.
        for (const Played& p : rounds)
            addRound(f, round(GameId::Keno, p));
        QCOMPARE(f.rounds, expected[0]);
        QCOMPARE(f.staked, expected[1]);
        QCOMPARE(f.returned, expected[2]);
        QCOMPARE(f.biggestWin, expected[3]);
        QCOMPARE(f.longestLosingRun, expected[4]);
        QCOMPARE(f.coached, coach[0]);
        QCOMPARE(f.coachMistakes, coach[1]);
        // QCOMPARE allows doubles a tiny relative difference, so a cost added up from several
        // rounds need not match to the last bit.
        QCOMPARE(f.coachCost, cost);
    }
};

// Runs the tests without creating an application object. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestRoundRecord)
#include "tst_roundrecord.moc"
