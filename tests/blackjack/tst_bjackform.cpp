// The BlackJack window: clicks on the table's buttons, the texts, faces, credits and counters.
#include "blackjack/blackjacktable.h"
#include "core/ledger.h"
#include "core/random.h"
#include "core/showinfo.h"
#include "platform/bevelpanel.h"
#include "platform/cardfaces.h"
#include "platform/label3d.h"
#include "platform/spinbutton.h"

#include "common/windowtest.h"

#include <QLabel>
#include <QTest>

#include <initializer_list>
#include <memory>

using namespace velmora;

namespace {

// Clubs unless said otherwise; suit s adds 13 per suit.
constexpr CardNumber Ace = 1, Two = 2, Four = 4, Five = 5, Six = 6, Seven = 7, Ten = 10, King = 13;
// Suit 0 leaves a club as it is; suit(Seven, 1) is 7 + 13 = 20 and suit(Six, 3) is 6 + 39 = 45.
constexpr CardNumber suit(CardNumber clubs, int s) {
    return clubs + 13 * s;
}

// Puts cards at deck positions from... by swapping, so the deck stays a permutation.
void arrange(BlackjackTable& table, int from, std::initializer_list<CardNumber> cards) {
    // Deck positions count from 1. The listed cards must differ: a card named twice is pulled away
    // again from the place it was first given.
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

// Plays the window through clicks and checks both what it shows (labels, card pictures, usable
// buttons) and what the ledger holds. init() puts the ledger into a known state and builds a new
// window before each test, and cleanup() destroys it. Many tests then call arrange() to choose the
// coming cards: positions 1 and 2 go to the player, 3 to the dealer, and later draws follow from
// 4.
class TestBjackform : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<Tbjackform> form;
    QStringList infos;

    // Looked up on each call, since init() puts a new window into form for each test.
    QWidget* testedWindow() const override { return form.get(); }
    BevelPanel* button(const char* name) { return panel(QString::fromLatin1(name)); }
    // The scores and outcomes are 3-D labels; the money labels plain ones.
    QString text(const char* name) {
        // findChild gives null when no Label3D has the name, and the plain label is read instead.
        // That call is qualified because this text() hides the base's.
        if (auto* label3d = form->findChild<Label3D*>(name))
            return label3d->text();
        return WindowTest::text(QString::fromLatin1(name));
    }
    QLabel* image(const QString& name) { return label(name); }
    // A reference into the ledger, so init() can clear the record by assigning to it.
    GameStats& stats() { return ledger().stats(GameId::BlackJack); }

private slots:
    void initTestCase() {
        // The sink keeps each message in infos, so a test can check that a refusal was told, and
        // told once.
        setInfoSink([this](const std::string& t) { infos << QString::fromStdString(t); });
        // The shuffle is seeded from the clock; held at 0, it gives the same deck order in each
        // run.
        setClockSource([] { return std::uint32_t{0}; });
    }

    // The ledger is set before the window is built: freshTable() expects the 100 credits on the
    // label without a click. The single shuffle pass is what dealReshufflesPast35() replays.
    void init() {
        ledger().credits = 100;
        ledger().soundOn = false;
        ledger().shufflePasses = 1;
        stats() = GameStats{};
        infos.clear();
        form = std::make_unique<Tbjackform>();
    }
    void cleanup() { form.reset(); }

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
            // isHidden() rather than isVisible(): the window is not shown in this test, and a
            // child of an unshown window is never visible.
            QVERIFY(image(QString("d%1").arg(k))->isHidden());
            QVERIFY(image(QString("p%1").arg(k))->isHidden());
        }
    }

    // With the clock at 0 the shuffle at creation puts 38, 44, 4 at positions 1..3.
    void firstDealUsesPositionsOneToThree() {
        // 38 is the 12 of suit 2, a queen counting 10; 44 is the 5 of suit 3; 4 is the dealer's
        // four. So the player has 10 + 5 = 15 against 4.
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

    // The rows stand on either side of the limit. firstPos also tells the test whether to expect a
    // reshuffle.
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
        // Copied before the click, because a reshuffling deal changes the table's deck. The copy
        // gets the same single pass from seed 0, so it predicts the cards: from 35 the deal takes
        // 35, 36 and 37 and leaves 38 next; from 36 it takes 1, 2 and 3 and leaves 4.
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

    // The deal takes the last 2 credits on a hand of 5 + 4 = 9, so DOUBLE is usable but its second
    // stake of 2 cannot be paid. The refusal must leave the turn open with no card drawn.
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

    // A whole round is played first so that there is a finished table to preserve: the refused
    // deal must not clear its texts or cards, nor count a round.
    void dealRefusedChangesNothing() {
        click("dealbutton");
        click("standbutton");
        const QString dealerText = text("dealerscoretext");
        // A copy, because stats() refers to the live record.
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
        // The casts give each value the int type its column was declared with, which QTest insists
        // on.
        QTest::newRow("seven seven seven")
            << int(Seven) << int(suit(Seven, 1)) << int(suit(Seven, 2)) << "Player has: 14"
            << "Player has: 21";
        // The ace counts 11 beside the king, then 1 once the five arrives: 1 + 10 + 5 = 16.
        QTest::newRow("blackjack") << int(Ace) << int(King) << int(Five) << "Player has: BLACKJACK!"
                                   << "Player has: 16";
    }
    void hitOn21AndOnBlackjack() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(QString, dealt);
        QFETCH(QString, afterHit);
        // The dealer shows the six from position 3, the first HIT draws position 4 and a second
        // one position 5. In the row of sevens that last card is the fourth seven, 21 + 7 = 28.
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
        if (afterHit.endsWith("21")) {
            click("hitbutton"); // 21 is not the end of the turn
            QCOMPARE(text("playerscoretext"), QString("Player has: 28 BUST"));
            QCOMPARE(text("whowinstext"), QString("DEALER WINS"));
        }
    }

    // The hand grows 9, 11, 13. At 11 the total is still low, so it is the third card that rules
    // out DOUBLE.
    void doubleUnusableAfterHit() {
        arrange(form->table, 1, {Five, Four, Six, Two, suit(Two, 1)});
        click("dealbutton");
        QVERIFY(button("doublebutton")->usable());
        click("hitbutton");
        QVERIFY(!button("doublebutton")->usable());
        // A click on the unusable button must draw nothing; the HIT after it then still turns up
        // the second two.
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
        // Forged after the deal, when the dealt 9 has already made DOUBLE usable. Two tens and the
        // king from position 4 make 30.
        form->table.playerHand = BlackjackHand{0, 10, 10};
        click("doublebutton");
        QCOMPARE(text("playerscoretext"), QString("Player has: 30 BUST"));
        QVERIFY(image("d2")->isHidden());
        QCOMPARE(text("dealerscoretext"), QString("Dealer has: 6"));
        QCOMPARE(text("whowinstext"), QString("DEALER WINS"));
        QCOMPARE(text("showwin"), QString("Won: 0"));
        QCOMPARE(text("gameovertext"), QString("GAME OVER"));
        // 100 - 2 for the deal - 2 for the double; the lost stake is booked as 4.
        QCOMPARE(ledger().credits, 96);
        QCOMPARE(stats().bet, 4);
    }

    // The bet goes 2, 4, 6. The player's 6 + 4 takes the king for 20 and the dealer's 10 takes the
    // seven, stopping at 17. The doubled stake of 12 pays 24, so the credits end at 100 - 6 - 6 +
    // 24 = 112.
    void doubledSixWinsTwentyFour() {
        spin(true);
        spin(true);
        QCOMPARE(text("showbet"), QString("Bet: 6"));
        arrange(form->table, 1, {Six, Four, Ten, King, Seven});
        click("dealbutton");
        click("doublebutton");
        QCOMPARE(image("p3")->pixmap(), face(King));
        QCOMPARE(image("d2")->pixmap(), face(Seven));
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

    // A blackjack is not settled by the deal; the player still has to click STAND. It pays four
    // times the bet of 2: 100 - 2 + 8 = 106.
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
        // One step up and two down do not cancel out: had they counted, the bet would have gone 4,
        // 6, 4, 2.
        spin(true);
        spin(false);
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 4"));
        QCOMPARE(form->table.currentBet, 4);
        click("standbutton");
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 2"));
        // The bet is already at its lowest, so this step must change nothing.
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 2"));
    }

    // Leaving hides the window but keeps the object, and with it the round: 5 + 4, then the two
    // from HIT, makes 11.
    void roundKeptAcrossClosing() {
        arrange(form->table, 1, {Five, Four, Six, Two, Ten});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        click("dealbutton");
        click("hitbutton");
        click("exit");
        QVERIFY(!form->isVisible());
        // Changed behind the hidden window's back, so the label is right only if showing the
        // window reads the ledger again.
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
        // Still one round with one stake: coming back must not count or charge it again.
        QCOMPARE(stats().played, 1);
        QCOMPARE(stats().bet, 2);
        test::saveShot(form.get(), "bjackform");
    }
};

// Supplies main(), so this test is a program of its own. The moc output is included below because
// the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestBjackform)
#include "tst_bjackform.moc"
