// The BlackJack window: clicks on the table's buttons, the texts, faces, credits and counters.
#include "blackjack/blackjackwindow.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/random.h"
#include "platform/art/cardfaces.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/spinbutton.h"

#include "common/gamekeys.h"
#include "common/keytest.h"
#include "common/privatesettings.h"
#include "common/windowtest.h"

#include <QLabel>
#include <QTest>

#include <initializer_list>
#include <memory>

using namespace velmora;

namespace {

// Clubs unless said otherwise; suit s adds 13 per suit.
constexpr CardNumber Ace = 1, Two = 2, Four = 4, Five = 5, Six = 6, Seven = 7, Ten = 10, King = 13;
// The clubs' own numbers are the ranks 1..13, so suit(King, 1) is 13 + 13 = 26 and suit(Five, 2)
// is 5 + 26 = 31.
constexpr CardNumber suit(CardNumber clubs, int s) {
    return clubs + 13 * s;
}

// Puts cards at deck positions from... by swapping, so the deck stays a permutation.
void arrange(BlackjackTable& table, int from, std::initializer_list<CardNumber> cards) {
    // Each listed card is searched for from position 1 and swapped into the next place. Naming a
    // card twice would move it out of its first place, which is why repeated ranks are given in
    // different suits.
    int pos = from;
    for (CardNumber card : cards) {
        for (int k = 1; k <= DeckCards; ++k)
            if (table.deck.at(k) == card) {
                std::swap(table.deck[k], table.deck[pos]);
                break;
            }
        ++pos;
    }
}

QPixmap face(CardNumber n) {
    return cardFace(QStringLiteral("card%1").arg(n));
}

} // namespace

// Drives the window with clicks and key presses and compares what it shows, what it speaks to a
// screen reader, what the coach advises and what the ledger records. init() prepares the ledger
// and a new window before each test; the key tests do the same again through standTable() whenever
// they need another identical table. A deal takes deck positions 1 and 2 for the player and 3 for
// the dealer, with draws from 4 on, which is the order the arrange() lists follow.
class TestBjackform : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<Tbjackform> form;
    QStringList infos;

    // Gives the window of the moment: init() and standTable() both replace it, so a pointer must
    // not be kept across them.
    QWidget* testedWindow() const override { return form.get(); }
    BevelPanel* button(const char* name) { return panel(QString::fromLatin1(name)); }
    // The scores and outcomes are 3-D labels; the money labels plain ones.
    QString text(const char* name) {
        // The name is tried as a Label3D first. Where there is none, findChild returns null and
        // the base class reads the label; the qualified name is needed because this text() hides
        // that one.
        if (auto* label3d = form->findChild<Label3D*>(name))
            return label3d->text();
        return WindowTest::text(QString::fromLatin1(name));
    }
    QLabel* image(const QString& name) { return label(name); }
    // Returned by reference, so that the assignment in init() clears the ledger's own record.
    GameStats& stats() { return ledger().stats(GameId::BlackJack); }

private slots:
    void initTestCase() {
        // Messages are gathered in infos instead of being judged here; init() empties the list, so
        // a test sees those of its own round.
        setInfoSink([this](const std::string& t) { infos << QString::fromStdString(t); });
        // A constant clock means a constant shuffle seed. The card numbers in
        // firstDealUsesPositionsOneToThree() and the replayed shuffle in dealReshufflesPast35()
        // depend on it.
        setClockSource([] { return std::uint32_t{0}; });
    }

    // Also called by standTable(), so it must reset whatever a round can change. The window is
    // built last because it starts from the ledger's values.
    void init() {
        ledger().credits = 100;
        ledger().soundOn = false;
        ledger().shufflePasses = 1;
        stats() = GameStats{};
        infos.clear();
        form = std::make_unique<Tbjackform>();
    }
    void cleanup() { form.reset(); }

    // The coach in the player's turn: each usable move's expected result in credits, best
    // first, from the cards shown since the reshuffle; a worse move is recorded at the
    // difference of the two values and its note stays until the next DEAL. It counts the
    // cards whether it is on or not.
    void coachRanksTheMoves() {
        // Must be a named local: it then lives to the end of the test, where a temporary would be
        // gone after this line.
        const test::PrivateSettings settings;
        // The panel is checked with isVisible(), which is false for a child as long as its window
        // has not been shown.
        form->show();
        CoachStore& coach = CoachStore::instance();
        // 10 + 6 against a 10, then the cards the round may draw.
        arrange(form->table, 1, {Ten, Six, suit(King, 1), suit(Five, 2), suit(Seven, 3)});
        // Dealt with the coach still off. Switching it on in mid-round must bring up the panel,
        // with advice for the hand already on the table.
        click("dealbutton");
        QVERIFY(!label("coachpanel")->isVisible());
        QVERIFY(coach.setEnabled(true));
        QVERIFY(label("coachpanel")->isVisible());
        // Kept as a copy, since the window's own advice moves on with the clicks below.
        const BlackjackAdvice advice = form->coachAdvice;
        QVERIFY(advice.ready);
        QCOMPARE(advice.rankedCount, 2); // 16 is not offered DOUBLE
        const std::array<int, 2> player{10, 6};
        // The expected values are worked out here from the same unseen cards, the player's 10 and
        // 6 and the dealer's 10, to be compared with what the window holds.
        const BlackjackChoices exact = blackjackChoices(form->seenCards.unseen, player, 10, true);
        QCOMPARE(advice.choices.stand, exact.stand);
        QCOMPARE(advice.choices.hit, exact.hit);
        const QString panelText = label("coachpanel")->text();
        // With two moves ranked best first, index 1 is the poorer one. The test does not need to
        // know whether that is HIT or STAND.
        const BlackjackMove worse = advice.ranked[1];
        QVERIFY2(panelText.indexOf(moveName(advice.best)) < panelText.indexOf(moveName(worse)),
                 qPrintable(panelText));
        // DOUBLE is not among the ranked moves, so whatever is not Stand is Hit.
        const double bestValue = advice.best == BlackjackMove::Stand ? exact.stand : exact.hit;
        const double worseValue = worse == BlackjackMove::Stand ? exact.stand : exact.hit;
        // The values are per credit staked, so they are doubled for the bet of 2, and the panel
        // writes a true minus sign (U+2212) for the hyphen. A value of -0.25 would read as 0.50
        // with that sign before it.
        QVERIFY(panelText.contains(
            QString::number(bestValue * 2, 'f', 2).replace(QLatin1Char('-'), QChar(0x2212))));

        // Plays the poorer move on purpose, so that there is a mistake to record.
        click(worse == BlackjackMove::Stand ? "standbutton" : "hitbutton");
        // Read before the closing STAND, which would be a further decision if the hand is still
        // being played.
        const CoachRecord record = coach.runRecord(GameId::BlackJack);
        QCOMPARE(record.decisions, std::int64_t(1));
        QCOMPARE(record.mistakes, std::int64_t(1));
        QCOMPARE(record.cost, (bestValue - worseValue) * 2);
        // A HIT draws the five, and 16 + 5 = 21 leaves the turn open, so the round has to be ended
        // by STAND. If the poorer move was STAND, it is over already.
        if (form->table.phase == TablePhase::PlayerTurn)
            click("standbutton");
        QVERIFY(label("coachpanel")
                    ->text()
                    .contains(
                        QStringLiteral("Best was %1: ").arg(QLatin1String(moveName(advice.best)))));

        // Everything shown so far is counted, the dealer's draws too.
        BlackjackCounts byDeck = fullBlackjackCounts();
        // nextCardPos is the next card to be dealt, so the cards shown are those before it. Ranks
        // 10 to 13 share slot 10: the ten and the king of this deal both come off that count.
        for (int position = 1; position < form->table.nextCardPos; ++position) {
            const int rank = cardRank(form->table.deck.at(position));
            --byDeck[rank >= 10 ? 10 : rank];
        }
        QCOMPARE(form->seenCards.unseen, byDeck);
        click("dealbutton");
        QVERIFY(!label("coachpanel")->text().contains("Best was"));
        // The store is one shared instance that outlives the window, so the coach is switched off
        // again for the tests that follow.
        coach.setEnabled(false);
        QVERIFY(!label("coachpanel")->isVisible());
    }

    void freshTable() {
        QCOMPARE(form->windowTitle(), QString("Velmora Casino - BlackJack"));
        QCOMPARE(text("showbet"), QString("Bet: 2"));
        QCOMPARE(text("showwin"), QString("Won: 0"));
        QCOMPARE(text("showcredits"), QString("Credits: 100"));
        QCOMPARE(text("playerscoretext"), QString());
        QCOMPARE(text("whowinstext"), QString());
        QVERIFY(button("dealbutton")->usable());
        QVERIFY(!button("hitbutton")->usable());
        QVERIFY(!button("standbutton")->usable());
        QVERIFY(!button("doublebutton")->usable());
        QVERIFY(button("exit")->usable());
        for (int k = 1; k <= HandPlaces; ++k) {
            // The window has not been shown, so isVisible() would be false even for a card left on
            // the table; isHidden() tells the two apart.
            QVERIFY(image(QString("d%1").arg(k))->isHidden());
            QVERIFY(image(QString("p%1").arg(k))->isHidden());
        }
    }

    // With the clock at 0 the shuffle at creation puts 38, 44, 4 at positions 1..3.
    void firstDealUsesPositionsOneToThree() {
        // The queen 38 (26 + 12) counts 10 and 44 (39 + 5) counts 5, giving 15; the dealer's 4
        // stands alone. The credits drop to 98 and the round is counted at once, before any
        // settlement.
        click("dealbutton");
        QCOMPARE(image("p1")->pixmap(), face(38));
        QCOMPARE(image("p2")->pixmap(), face(44));
        QCOMPARE(image("d1")->pixmap(), face(4));
        QCOMPARE(image("p1")->size(), QSize(71, 96));
        QVERIFY(image("p3")->isHidden());
        QVERIFY(image("d2")->isHidden());
        QCOMPARE(form->table.nextCardPos, 4);
        QCOMPARE(text("playerscoretext"), QString("Player has: 15"));
        QCOMPARE(text("dealerscoretext"), QString("Dealer has: 4"));
        QCOMPARE(text("showcredits"), QString("Credits: 98"));
        QCOMPARE(stats().played, 1);
        QCOMPARE(stats().bet, 0); // booked at settlement
        QVERIFY(!button("dealbutton")->usable());
        QVERIFY(button("hitbutton")->usable());
        QVERIFY(button("standbutton")->usable());
        QVERIFY(!button("doublebutton")->usable()); // 10 + 5
    }

    // 35 is the last position from which a deal goes ahead without a shuffle. A firstPos of 1
    // marks the row that expects one.
    void dealReshufflesPast35_data() {
        QTest::addColumn<int>("nextPos");
        QTest::addColumn<int>("firstPos");
        QTest::newRow("35 deals on") << 35 << 35;
        QTest::newRow("36 reshuffles first") << 36 << 1;
    }
    void dealReshufflesPast35() {
        QFETCH(int, nextPos);
        QFETCH(int, firstPos);
        form->table.nextCardPos = nextPos;
        // Taken before the click so that the shuffle can be worked out separately: seed 0 as from
        // the fixed clock, and one pass as set in init(). Without the reshuffle the copy simply
        // names the cards at 35, 36 and 37.
        CardDeck expected = form->table.deck;
        if (firstPos == 1) {
            seed = 0;
            exchangePass(expected, DeckCards);
        }
        click("dealbutton");
        QCOMPARE(image("p1")->pixmap(), face(expected.at(firstPos)));
        QCOMPARE(image("p2")->pixmap(), face(expected.at(firstPos + 1)));
        QCOMPARE(image("d1")->pixmap(), face(expected.at(firstPos + 2)));
        QCOMPARE(form->table.nextCardPos, firstPos + 3);
    }

    // Having exactly the bet is enough to deal. It leaves 0 credits on a hand of 9, where DOUBLE
    // is usable but unpaid for: the click must give the message and leave cards, credits and
    // buttons as they were.
    void exactCreditsThenDoubleRefused() {
        ledger().credits = 2;
        arrange(form->table, 1, {Five, Four, Six, Ten});
        click("dealbutton");
        QCOMPARE(text("showcredits"), QString("Credits: 0"));
        QVERIFY(button("doublebutton")->usable());
        click("doublebutton");
        QCOMPARE(infos, QStringList{"You do not have enough credits to double"});
        QCOMPARE(ledger().credits, 0);
        QVERIFY(image("p3")->isHidden());
        QVERIFY(button("doublebutton")->usable());
        QVERIFY(button("hitbutton")->usable());
        QVERIFY(button("standbutton")->usable());
        QCOMPARE(text("gameovertext"), QString());
    }

    // The round played first leaves a result on the table. With 1 credit against a bet of 2, the
    // next DEAL must leave that result standing and the round count unchanged.
    void dealRefusedChangesNothing() {
        click("dealbutton");
        click("standbutton");
        const QString dealerText = text("dealerscoretext");
        // Copied, as the reference from stats() would follow the live count and the comparison
        // would prove nothing.
        const GameStats before = stats();
        ledger().credits = 1;
        click("dealbutton");
        QCOMPARE(infos, QStringList{"You do not have enough credits to bet that much."});
        QCOMPARE(ledger().credits, 1);
        QCOMPARE(stats().played, before.played);
        QCOMPARE(text("gameovertext"), QString("GAME OVER"));
        QCOMPARE(text("dealerscoretext"), dealerText);
        QVERIFY(!image("p1")->isHidden());
        QVERIFY(button("dealbutton")->usable());
    }

    void hitOn21AndOnBlackjack_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("dealt");
        QTest::addColumn<QString>("afterHit");
        // QTest checks the type of each value against its column, hence the casts to int.
        QTest::newRow("seven seven seven")
            << int(Seven) << int(suit(Seven, 1)) << int(suit(Seven, 2)) << "Player has: 14"
            << "Player has: 21";
        // Hitting a blackjack is allowed and spoils it: ace and king are 11 + 10, but with the
        // five the ace falls to 1 and the hand is 16.
        QTest::newRow("blackjack") << int(Ace) << int(King) << int(Five) << "Player has: BLACKJACK!"
                                   << "Player has: 16";
    }
    void hitOn21AndOnBlackjack() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(QString, dealt);
        QFETCH(QString, afterHit);
        // Player, player, dealer, then the two possible hits. The fifth card matters to the row of
        // sevens, where it takes 21 to 28.
        arrange(form->table, 1, {first, second, suit(Six, 3), third, suit(Seven, 3)});
        click("dealbutton");
        QCOMPARE(text("playerscoretext"), dealt);
        click("hitbutton");
        QCOMPARE(image("p3")->pixmap(), face(third));
        QVERIFY(!image("p3")->isHidden());
        QCOMPARE(text("playerscoretext"), afterHit);
        QVERIFY(button("hitbutton")->usable());
        QVERIFY(button("standbutton")->usable());
        QCOMPARE(text("whowinstext"), QString());
        // The blackjack row stands at 16 here and ends with its turn still open.
        if (afterHit.endsWith("21")) {
            click("hitbutton"); // 21 is not the end of the turn
            QCOMPARE(text("playerscoretext"), QString("Player has: 28 BUST"));
            QCOMPARE(text("whowinstext"), QString("DEALER WINS"));
        }
    }

    // From 5 + 4 = 9 the first two makes 11, a total that DOUBLE accepts on two cards, so the
    // extra card must be what makes it unusable.
    void doubleUnusableAfterHit() {
        arrange(form->table, 1, {Five, Four, Six, Two, suit(Two, 1)});
        click("dealbutton");
        QVERIFY(button("doublebutton")->usable());
        click("hitbutton");
        QVERIFY(!button("doublebutton")->usable());
        // The dead click must not take a card, or the fourth place would be filled before the
        // second HIT. That HIT brings 11 + 2 = 13.
        click("doublebutton");
        QVERIFY(image("p4")->isHidden());
        click("hitbutton");
        QVERIFY(!button("doublebutton")->usable());
        QCOMPARE(text("playerscoretext"), QString("Player has: 13"));
    }

    // A fair DOUBLE cannot bust (at most 11 + 10); the hand is forged to reach that path.
    void bustingDoubleHasNoDealerDraw() {
        arrange(form->table, 1, {Five, Four, Six, King});
        click("dealbutton");
        // Done between the deal and the click: the real 5 + 4 has made DOUBLE usable, and the
        // forged 20 then takes the king to 30. The dealer keeps the single six.
        form->table.playerHand = BlackjackHand{0, 10, 10};
        click("doublebutton");
        QCOMPARE(text("playerscoretext"), QString("Player has: 30 BUST"));
        QVERIFY(image("d2")->isHidden());
        QCOMPARE(text("dealerscoretext"), QString("Dealer has: 6"));
        QCOMPARE(text("whowinstext"), QString("DEALER WINS"));
        QCOMPARE(text("showwin"), QString("Won: 0"));
        QCOMPARE(text("gameovertext"), QString("GAME OVER"));
        QCOMPARE(ledger().credits, 96);
        QCOMPARE(stats().bet, 4);
    }

    // Two steps raise the bet from 2 to 6. Doubling makes the stake 12, and 20 against 17 pays
    // twice that. The credits go 100, 94, 88, 112, while the record shows one round with 12
    // staked.
    void doubledSixWinsTwentyFour() {
        spin(true);
        spin(true);
        QCOMPARE(text("showbet"), QString("Bet: 6"));
        arrange(form->table, 1, {Six, Four, Ten, King, Seven});
        click("dealbutton");
        click("doublebutton");
        QCOMPARE(image("p3")->pixmap(), face(King));
        QCOMPARE(image("d2")->pixmap(), face(Seven));
        // The dealer stops at 10 + 7 = 17.
        QVERIFY(image("d3")->isHidden());
        QCOMPARE(text("playerscoretext"), QString("Player has: 20"));
        QCOMPARE(text("dealerscoretext"), QString("Dealer has: 17"));
        QCOMPARE(text("whowinstext"), QString("PLAYER WINS"));
        QCOMPARE(text("showwin"), QString("Won: 24"));
        QCOMPARE(text("showcredits"), QString("Credits: 112"));
        QCOMPARE(ledger().credits, 112);
        QCOMPARE(stats().played, 1);
        QCOMPARE(stats().bet, 12);
        QVERIFY(button("dealbutton")->usable());
        QVERIFY(!button("hitbutton")->usable());
        QVERIFY(!button("standbutton")->usable());
        QVERIFY(!button("doublebutton")->usable());
        QCOMPARE(text("gameovertext"), QString("GAME OVER"));
    }

    // Ace and king beat the dealer's 10 + 7 after STAND. The payment is 8 on a bet of 2, where an
    // ordinary win pays twice the stake.
    void blackjackStandsAndPaysFour() {
        arrange(form->table, 1, {Ace, King, Ten, Seven});
        click("dealbutton");
        click("standbutton");
        QCOMPARE(text("whowinstext"), QString("PLAYER WINS"));
        QCOMPARE(text("showwin"), QString("Won: 8"));
        QCOMPARE(ledger().credits, 106);
    }

    void betArrowsIgnoredMidRound() {
        spin(true);
        QCOMPARE(text("showbet"), QString("Bet: 4"));
        click("dealbutton");
        // The three clicks would leave the bet at 2 if they were obeyed, so an unchanged 4 shows
        // that they were all ignored.
        spin(true);
        spin(false);
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 4"));
        QCOMPARE(form->table.currentBet, 4);
        click("standbutton");
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 2"));
        // A bet of 2 is the floor; the arrow stops there.
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 2"));
    }

    // The window is hidden and shown again with the same object behind it, so the cards, the score
    // of 11 and the usable buttons must come back unchanged. The credits are the exception: they
    // are read afresh.
    void roundKeptAcrossClosing() {
        arrange(form->table, 1, {Five, Four, Six, Two, Ten});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        click("dealbutton");
        click("hitbutton");
        click("exit");
        QVERIFY(!form->isVisible());
        ledger().credits = 150; // another game paid meanwhile
        form->show();
        QCOMPARE(text("showcredits"), QString("Credits: 150"));
        QCOMPARE(image("p3")->pixmap(), face(Two));
        QVERIFY(image("p3")->isVisible());
        QCOMPARE(text("playerscoretext"), QString("Player has: 11"));
        QVERIFY(!button("dealbutton")->usable());
        QVERIFY(button("hitbutton")->usable());
        QVERIFY(button("standbutton")->usable());
        QVERIFY(!button("doublebutton")->usable());
        click("standbutton");
        QCOMPARE(text("gameovertext"), QString("GAME OVER"));
        // The interrupted round is counted and booked once, with its single stake of 2.
        QCOMPARE(stats().played, 1);
        QCOMPARE(stats().bet, 2);
        test::saveShot(form.get(), "bjackform");
    }

private:
    // The keys. Each row: the key, the button whose click it stands for ("SpinButton1 up" for
    // an arrow), and how the table stands when it is pressed: fresh, a round (11 against a
    // king) dealt, or the bet raised.
    void keyRows() {
        // Shared by two _data slots. This function is not a slot itself, so QTest does not run it
        // as a test.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("setup");
        QTest::newRow("Enter deals") << int(Qt::Key_Return) << "dealbutton" << int(Fresh);
        QTest::newRow("keypad Enter deals") << int(Qt::Key_Enter) << "dealbutton" << int(Fresh);
        QTest::newRow("H hits") << int(Qt::Key_H) << "hitbutton" << int(Dealt);
        QTest::newRow("S stands") << int(Qt::Key_S) << "standbutton" << int(Dealt);
        QTest::newRow("D doubles") << int(Qt::Key_D) << "doublebutton" << int(Dealt);
        QTest::newRow("+ raises the bet") << int(Qt::Key_Plus) << "SpinButton1 up" << int(Fresh);
        QTest::newRow("= raises the bet") << int(Qt::Key_Equal) << "SpinButton1 up" << int(Fresh);
        // Needs the raised table: at the lowest bet of 2 the down arrow changes nothing, and the
        // key could not be told from a dead one.
        QTest::newRow("- lowers the bet")
            << int(Qt::Key_Minus) << "SpinButton1 down" << int(Raised);
        QTest::newRow("Escape leaves") << int(Qt::Key_Escape) << "exit" << int(Dealt);
    }
    // Passed through the "setup" column as int. The rows above can name these values because
    // member function bodies see the whole class.
    enum Setup { Fresh, Dealt, Raised };
    void standTable(int setup) {
        // The old window goes first; otherwise it would still exist while init() resets the ledger
        // and builds the next one.
        form.reset();
        init();
        form->show();
        // Comes after init(), because creating the window shuffles the deck. The player gets 5 + 6
        // = 11 against a king, and five more cards are fixed so that later draws are the same
        // whenever the table is stood again.
        arrange(form->table, 1,
                {Five, Six, suit(King, 1), suit(Five, 2), suit(Seven, 3), suit(Two, 1),
                 suit(Four, 2), suit(Ten, 3)});
        if (setup == Dealt)
            click("dealbutton");
        if (setup == Raised)
            spin(true);
    }
    QString shown() {
        // The ledger's credits are added so that two tables match only if the money agrees as well
        // as the display.
        return test::shownState(form.get()) + QStringLiteral("\ncredits %1").arg(ledger().credits);
    }
    // The key checks' view of this table, stood as the running row's "setup" says.
    test::GameKeys gameKeys() {
        // Reads the current data row, so gameKeys() can be called only from a test whose table has
        // a "setup" column.
        QFETCH(int, setup);
        // The window is fetched anew on each call because standTable() replaces it. setup is
        // captured by value, as this local is gone by the time the functions run.
        return {[this] { return form.get(); }, [=, this] { standTable(setup); },
                [this] { return shown(); }};
    }

private slots:
    void keysDoWhatClicksDo_data() { keyRows(); }
    void keysDoWhatClicksDo() {
        QFETCH(int, key);
        QFETCH(QString, control);
        test::keyDoesWhatClickDoes(gameKeys(), key, control);
    }

    void keysDoNothingWhenUnusableOrHeld_data() { keyRows(); }
    void keysDoNothingWhenUnusableOrHeld() {
        QFETCH(int, key);
        QFETCH(QString, control);
        test::keyDoesNothingWhenUnusableOrHeld(gameKeys(), key, control);
    }

    // A dead button's key does nothing as its click does: HIT before a deal, DEAL mid-round.
    void deadButtonsKeys() {
        standTable(Fresh);
        // The whole displayed state is compared, so any change caused by one of the three keys
        // would show.
        const QString fresh = shown();
        for (int key : {Qt::Key_H, Qt::Key_S, Qt::Key_D})
            test::pressKey(form.get(), key);
        QCOMPARE(shown(), fresh);
        standTable(Dealt);
        const QString dealt = shown();
        test::pressKey(form.get(), Qt::Key_Return);
        QCOMPARE(shown(), dealt);
        // 100 less the one bet of 2: Enter in mid-round must not take a second stake.
        QCOMPARE(ledger().credits, 98);
    }

    void keysAreInTheTooltips() {
        QVERIFY(button("dealbutton")->toolTip().contains("(Enter)"));
        QVERIFY(button("hitbutton")->toolTip().contains("(H)"));
        QVERIFY(button("standbutton")->toolTip().contains("(S)"));
        QVERIFY(button("doublebutton")->toolTip().contains("(D)"));
        QVERIFY(button("exit")->toolTip().contains("(Esc)"));
        QVERIFY(control("SpinButton1")->toolTip().contains("(-)"));
    }

    // What a screen reader hears through a round: the cards, the scores, the outcome.
    void spokenNames() {
        // Five and six of clubs for the player and suit(King, 1) for the dealer, so suit 1 is
        // spoken as diamonds.
        standTable(Dealt);
        QCOMPARE(test::spokenName(image("p1")), QStringLiteral("Player card 1: Five of clubs"));
        QCOMPARE(test::spokenName(image("p2")), QStringLiteral("Player card 2: Six of clubs"));
        QCOMPARE(test::spokenName(image("d1")), QStringLiteral("Dealer card 1: King of diamonds"));
        QCOMPARE(test::spokenRole(button("hitbutton")), QAccessible::Button);
        QCOMPARE(test::spokenName(button("hitbutton")), QStringLiteral("HIT"));
        QCOMPARE(test::spokenName(form->playerscoretext), text("playerscoretext"));
        // Two empty strings would also compare equal, so the text must be shown to have content.
        QVERIFY(!text("playerscoretext").isEmpty());

        // S stands, which ends the round and brings the table back to betting; the outcome labels
        // have their texts from here on.
        test::pressKey(form.get(), Qt::Key_S);
        QCOMPARE(form->table.phase, TablePhase::Betting);
        QVERIFY(!text("whowinstext").isEmpty());
        QCOMPARE(test::spokenName(form->whowinstext), text("whowinstext"));
        QCOMPARE(test::spokenRole(form->whowinstext), QAccessible::StaticText);
        QCOMPARE(test::spokenName(label("showwin")), text("showwin"));
        QCOMPARE(test::spokenName(label("gameovertext")), QStringLiteral("GAME OVER"));
        QCOMPARE(test::spokenName(label("showbet")), QStringLiteral("Bet: 2"));
    }
};

// Defines main(), so this test cannot be linked into one program with another that does the same.
QTEST_MAIN(TestBjackform)
#include "tst_blackjackwindow.moc"
