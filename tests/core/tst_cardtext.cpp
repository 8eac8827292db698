// Cards and hands as text: each card's name in each deck, hands read in any case and with any
// separators, printed back, and every kind of bad hand refused with its reason.
#include "common/cardnotation.h"
#include "core/rules/cardtext.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test::cardnotation;

namespace {

// Checks the text form of cards in both directions: numbers are printed as short names, and typed
// hands are read into numbers or refused with a message. The deck size goes with each call, since
// it decides how many jokers a hand may name and how a number above 52 prints. Most tests pair a
// table of rows with a function that runs once per row; everyCardBack instead feeds printed hands
// straight back to the parser. Cards keep their typed order from text to slots and back.
QList<int> handList(const Hand& hand) {
    return QList<int>(hand.begin(), hand.end());
}

} // namespace

class TestCardText : public QObject {
    Q_OBJECT
private slots:
    void cardText_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<QString>("text");
        QTest::newRow("ace of clubs") << card(A, C) << 52 << "Ac";
        QTest::newRow("ten of clubs") << card(10, C) << 52 << "Tc";
        QTest::newRow("king of clubs") << card(K, C) << 52 << "Kc";
        QTest::newRow("ace of diamonds") << card(A, D) << 52 << "Ad";
        QTest::newRow("deuce of hearts") << card(2, H) << 53 << "2h";
        QTest::newRow("jack of hearts") << card(J, H) << 54 << "Jh";
        QTest::newRow("ace of spades") << card(A, S) << 54 << "As";
        QTest::newRow("queen of spades") << card(Q, S) << 52 << "Qs";
        QTest::newRow("king of spades") << card(K, S) << 52 << "Ks";
        QTest::newRow("joker, one in the deck") << Joker << 53 << "Jo";
        QTest::newRow("first joker of two") << Joker << 54 << "Jo";
        QTest::newRow("second joker of two") << Joker2 << 54 << "Jo";
        QTest::newRow("a second joker the deck lacks") << Joker2 << 53 << "??";
        QTest::newRow("marked deuce of clubs") << wildDeuce(C) << 52 << "2c";
        QTest::newRow("marked deuce of spades") << wildDeuce(S) << 52 << "2s";
        QTest::newRow("beyond the jokers") << 55 << 54 << "??";
        QTest::newRow("no card") << 0 << 52 << "??";
        QTest::newRow("negative") << -1 << 54 << "??";
        QTest::newRow("beyond every deck") << 57 << 52 << "??";
    }
    void cardText() {
        QFETCH(int, card);
        QFETCH(int, deckSize);
        QFETCH(QString, text);
        // The velmora:: prefix is needed because the test slot of the same name hides the free
        // function inside this class. The parseHand and handText calls need it for the same
        // reason.
        QCOMPARE(QString::fromStdString(velmora::cardText(card, deckSize)), text);
    }

    // Every natural card, printed in a hand and read back, in each deck.
    void everyCardBack() {
        for (int deckSize : {52, 53, 54}) {
            // Steps of five give eleven hands. The last starts at 51 and wraps round to 51, 52, 1,
            // 2, 3, so it is still a full hand without a duplicate.
            for (CardNumber first = 1; first <= 52; first += 5) {
                Hand hand{};
                for (int slot = 0; slot < 5; ++slot)
                    hand[slot] = (first - 1 + slot) % 52 + 1;
                // No mask is passed, so all five cards are printed; parseHand refuses any other
                // count.
                const std::string text = velmora::handText(hand, deckSize);
                const HandParse parse = velmora::parseHand(text, deckSize);
                QVERIFY2(parse.hand, (text + ": " + parse.error).c_str());
                QCOMPARE(handList(*parse.hand), handList(hand));
            }
        }
    }

    void parseHand_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<QList<int>>("hand");
        const QList<int> royal = {card(A, H), card(K, H), card(Q, H), card(J, H), card(10, H)};
        QTest::newRow("as printed") << "Ah Kh Qh Jh Th" << 52 << royal;
        QTest::newRow("lower case") << "ah kh qh jh th" << 52 << royal;
        QTest::newRow("upper case") << "AH KH QH JH TH" << 52 << royal;
        QTest::newRow("ten as 10") << "Ah Kh Qh Jh 10h" << 52 << royal;
        QTest::newRow("commas") << "Ah,Kh,Qh,Jh,Th" << 52 << royal;
        // A run of blanks, tabs and commas counts as one separator, and those at either end add no
        // empty card.
        QTest::newRow("runs of blanks and commas") << " \tAh, Kh,,Qh\t\tJh  , Th, " << 52 << royal;
        QTest::newRow("a line's end") << "Ah Kh Qh Jh Th\r\n" << 52 << royal;
        // Here "2c" is read as the plain deuce, even though a marked deuce prints the same way.
        // Marked deuces therefore don't survive printing and reading back.
        QTest::newRow("low cards")
            << "2c 3d 4h 5s 9c" << 52
            << QList<int>{card(2, C), card(3, D), card(4, H), card(5, S), card(9, C)};
        QTest::newRow("the joker")
            << "Jo As Ks Qs Js" << 53
            << QList<int>{Joker, card(A, S), card(K, S), card(Q, S), card(J, S)};
        // Both jokers are written alike, so their order in the text tells them apart: the first
        // becomes Joker and the next Joker2.
        QTest::newRow("two jokers, in order")
            << "jo 5c JO 5d 5h" << 54
            << QList<int>{Joker, card(5, C), Joker2, card(5, D), card(5, H)};
    }
    void parseHand() {
        QFETCH(QString, text);
        QFETCH(int, deckSize);
        QFETCH(QList<int>, hand);
        const HandParse parse = velmora::parseHand(text.toStdString(), deckSize);
        QVERIFY2(parse.hand, parse.error.c_str());
        // A hand that was read leaves the error empty, and a refused one has no hand, so callers
        // can test either.
        QVERIFY(parse.error.empty());
        QCOMPARE(handList(*parse.hand), hand);
    }

    // The text column is QByteArray, so control bytes and very long words reach the parser
    // unchanged. The messages name the first thing to fix, in the form a player would see.
    void badHand_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad rank") << QByteArray("Xh Kh Qh Jh Th") << 52 << "\"Xh\" is not a card";
        QTest::newRow("rank 1") << QByteArray("1h Kh Qh Jh Th") << 52 << "\"1h\" is not a card";
        QTest::newRow("rank 11") << QByteArray("Ah Kh Qh 11h Th") << 52 << "\"11h\" is not a card";
        QTest::newRow("bad suit") << QByteArray("Ah Kh Qx Jh Th") << 52 << "\"Qx\" is not a card";
        QTest::newRow("no suit") << QByteArray("Ah Kh Q Jh Th") << 52 << "\"Q\" is not a card";
        // There are five words here, so the count alone would pass; the fault is the word that
        // holds two cards.
        QTest::newRow("cards run together")
            << QByteArray("AhKh Qh Jh Th 9h") << 52 << "\"AhKh\" is not a card";
        // A semicolon doesn't separate cards, so the whole text is one word. The bad word is
        // reported, not the count of one.
        QTest::newRow("another separator")
            << QByteArray("Ah;Kh;Qh;Jh;Th") << 52 << "\"Ah;Kh;Qh;Jh;Th\" is not a card";
        QTest::newRow("a control byte shown escaped")
            << QByteArray("A\x1b[0mh Kh Qh Jh Th") << 52 << "\"A\\x1B[0mh\" is not a card";
        // A word of 1000 characters is quoted by its start and three dots, which keeps the message
        // short.
        QTest::newRow("a long word cut short")
            << QByteArray(1000, 'A') << 52 << "\"AAAAAAAAAAAAAAAAAAAA...\" is not a card";
        QTest::newRow("twice") << QByteArray("Ah Kh Qh Ah Th") << 52 << "Ah appears twice";
        QTest::newRow("twice in any case")
            << QByteArray("ah Kh Qh AH Th") << 52 << "Ah appears twice";
        // Duplicates are found by card, not by spelling: Th and 10h are the same card, and the
        // message uses the printed form.
        QTest::newRow("ten twice") << QByteArray("Th Kh Qh 10h 2c") << 52 << "Th appears twice";
        QTest::newRow("four") << QByteArray("Ah Kh Qh Jh") << 52 << "5 cards expected, got 4";
        QTest::newRow("six") << QByteArray("Ah Kh Qh Jh Th 9h") << 52 << "5 cards expected, got 6";
        QTest::newRow("nothing") << QByteArray(" , ") << 52 << "5 cards expected, got 0";
        QTest::newRow("a joker, none in the deck")
            << QByteArray("Jo Kh Qh Jh Th") << 52 << "this machine has no joker";
        QTest::newRow("two jokers, one in the deck")
            << QByteArray("Jo Kh Qh jo Th") << 53 << "this machine has only one joker";
        // The third joker is refused because the deck has only two; with 53 cards the second one
        // is already too many.
        QTest::newRow("three jokers, two in the deck")
            << QByteArray("Jo Jo Jo Jh Th") << 54 << "this machine has only two jokers";
    }
    void badHand() {
        QFETCH(QByteArray, text);
        QFETCH(int, deckSize);
        QFETCH(QString, message);
        const HandParse parse = velmora::parseHand(text.toStdString(), deckSize);
        QVERIFY(!parse.hand);
        const QString error = QString::fromStdString(parse.error);
        // Only the start is compared, so a message may go on with further detail without breaking
        // these rows.
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    // Bit k of the mask selects slot k, and the selected cards keep their hand order: 0b10100
    // picks slots 2 and 4, giving "2d 9h". An empty mask gives empty text with no stray separator.
    void handText_data() {
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("the whole hand") << 53 << 31 << "Jo Ts 2d Kc 9h";
        QTest::newRow("held left") << 53 << 0b00011 << "Jo Ts";
        QTest::newRow("held apart") << 53 << 0b10100 << "2d 9h";
        QTest::newRow("nothing held") << 53 << 0 << "";
        QTest::newRow("a marked deuce in a 52-card deck") << 52 << 31 << "2c Ts 2d Kc 9h";
    }
    void handText() {
        QFETCH(int, deckSize);
        QFETCH(int, mask);
        QFETCH(QString, text);
        // The first slot follows the deck size, because a 52-card deck has no joker to print;
        // there a marked deuce of clubs takes its place.
        const Hand hand{deckSize == 52 ? wildDeuce(C) : Joker, card(10, S), card(2, D), card(K, C),
                        card(9, H)};
        QCOMPARE(QString::fromStdString(velmora::handText(hand, deckSize, mask)), text);
    }
};

// This file has its own main, so it must be built as a separate program from the other test.
QTEST_GUILESS_MAIN(TestCardText)
#include "tst_cardtext.moc"
