// A game window's keys (once per press, never for an unusable control) and what a screen
// reader hears of the suite's own widgets.
#include "common/keytest.h"
#include "common/language.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/spinbutton.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;

namespace {

// A window with one of each control a game binds a key to.
struct KeyedWindow {
    // Declared first because members are built in order and the controls below take its address as
    // their parent. The window owns them, so the raw pointers are never deleted here and hold only
    // as long as this struct lives.
    GameDialog window;
    BevelPanel* panel = captionButton(&window, QStringLiteral("panel"), QStringLiteral("DEAL"),
                                      QRect(0, 0, 60, 30), QFont(), 1);
    Label3D* label = new Label3D(&window, QStringLiteral("label"));
    BevelButton* button = new BevelButton(QStringLiteral("SPIN"), &window, QStringLiteral("spin"));
    SpinButton* arrows = new SpinButton(&window, QStringLiteral("arrows"));
    // Counts runs of the callable bound to D, which has no signal for a spy to watch.
    int actions = 0;

    KeyedWindow() {
        window.bindKey(Qt::Key_A, panel);
        window.bindKey(Qt::Key_B, label);
        window.bindKey(Qt::Key_C, button);
        // The callable keeps this struct's address, so a KeyedWindow has to stay where it was
        // built, as the tests' local variables do.
        window.bindKey(Qt::Key_D, [this] { ++actions; });
        window.bindKey(Qt::Key_D, panel); // a second binding of a key is never reached
        // One call binds several keys: the rows of keyClicksItsControl expect plus and equals to
        // fire upClicked and minus to fire downClicked.
        window.bindBetKeys(arrows);
    }
};

} // namespace

// Qt Test runs a slot once for each row of the slot named like it with _data added. The key tests
// build a fresh KeyedWindow each time, so no count carries over from one row to the next.
class TestKeysAndNames : public QObject {
    Q_OBJECT

private slots:
    // Shift and the keypad flag leave a key's binding in force, while Ctrl and Alt take it away.
    // Each row names the one counter that may move, or none.
    void keyClicksItsControl_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("signal"); // what fires: "panel", "label", ... or ""
        QTest::newRow("panel") << int(Qt::Key_A) << 0 << "panel";
        QTest::newRow("panel with shift") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "panel";
        QTest::newRow("panel with ctrl") << int(Qt::Key_A) << int(Qt::ControlModifier) << "";
        QTest::newRow("panel with alt") << int(Qt::Key_A) << int(Qt::AltModifier) << "";
        QTest::newRow("label") << int(Qt::Key_B) << 0 << "label";
        QTest::newRow("button") << int(Qt::Key_C) << 0 << "button";
        QTest::newRow("action, first binding wins") << int(Qt::Key_D) << 0 << "action";
        // Plus is tried with Shift because many keyboards have it above the equals sign; the
        // equals row is the same key without Shift.
        QTest::newRow("plus") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "up";
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "up";
        QTest::newRow("equals") << int(Qt::Key_Equal) << 0 << "up";
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << "down";
        QTest::newRow("unbound") << int(Qt::Key_E) << 0 << "";
    }
    // Watches all six outcomes at once, so a key that fires the right control and a wrong one as
    // well still fails.
    void keyClicksItsControl() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, signal);
        KeyedWindow w;
        QSignalSpy panel(w.panel, &BevelPanel::clicked);
        QSignalSpy label(w.label, &Label3D::clicked);
        QSignalSpy button(w.button, &BevelButton::clicked);
        QSignalSpy up(w.arrows, &SpinButton::upClicked);
        QSignalSpy down(w.arrows, &SpinButton::downClicked);
        // Captures by reference, so each call reads the counts as they are then. The order of the
        // six values must match names below, which turns a row's signal into an index here.
        const auto counts = [&] {
            return QList<int>{int(panel.count()), int(label.count()), int(button.count()),
                              w.actions,          int(up.count()),    int(down.count())};
        };
        // A signal in the data table that is missing from this list would give index -1 and reach
        // outside expected.
        const QStringList names = {"panel", "label", "button", "action", "up", "down"};

        // A held key: its repeats do nothing at all.
        test::repeatKey(&w.window, key);
        // Parentheses matter: (6, 0) is six zeros, where braces would make a list of the two
        // numbers 6 and 0. The repeat goes before the real press, so a click it caused is seen
        // here by itself.
        QCOMPARE(counts(), QList<int>(6, 0));

        test::pressKey(&w.window, key, Qt::KeyboardModifiers(modifiers));
        // For the row "plus" the signal is "up", at index 4, so the press must give 0, 0, 0, 0, 1,
        // 0. An empty signal leaves six zeros: the key must reach nothing.
        QList<int> expected(6, 0);
        if (!signal.isEmpty())
            expected[names.indexOf(signal)] = 1;
        QCOMPARE(counts(), expected);
    }

    void unusableControlIgnoresItsKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("panel") << int(Qt::Key_A);
        QTest::newRow("label") << int(Qt::Key_B);
        QTest::newRow("button") << int(Qt::Key_C);
        QTest::newRow("arrows up") << int(Qt::Key_Plus);
        QTest::newRow("arrows down") << int(Qt::Key_Minus);
    }
    // Everything is made unusable at once and the counts are added up, so the key must neither
    // click its own control nor fall through to another. D has no row, since its first binding is
    // a callable with no control to disable.
    void unusableControlIgnoresItsKey() {
        QFETCH(int, key);
        KeyedWindow w;
        QSignalSpy panel(w.panel, &BevelPanel::clicked);
        QSignalSpy label(w.label, &Label3D::clicked);
        QSignalSpy button(w.button, &BevelButton::clicked);
        QSignalSpy up(w.arrows, &SpinButton::upClicked);
        QSignalSpy down(w.arrows, &SpinButton::downClicked);
        // The panel is switched by setUsable, the other controls by QWidget's setEnabled; both
        // must silence the key.
        w.panel->setUsable(false);
        w.label->setEnabled(false);
        w.button->setEnabled(false);
        w.arrows->setEnabled(false);
        test::pressKey(&w.window, key);
        QCOMPARE(panel.count() + label.count() + button.count() + up.count() + down.count(), 0);

        // A hidden control is no more usable than a disabled one.
        w.panel->setUsable(true);
        // The panel was made usable again just before, so only its being hidden can explain a
        // missing click.
        w.panel->hide();
        test::pressKey(&w.window, Qt::Key_A);
        QCOMPARE(panel.count(), 0);
    }

    // The window is really shown, since the outcome is read from isVisible. The held key's repeat
    // comes first and must leave the window open for the true press to close.
    void escapeClosesUnlessBound() {
        KeyedWindow w;
        w.window.show();
        test::repeatKey(&w.window, Qt::Key_Escape);
        QVERIFY(w.window.isVisible());
        test::pressKey(&w.window, Qt::Key_Escape);
        QVERIFY(!w.window.isVisible());

        // Bound to an EXIT, it does what EXIT does, and nothing while EXIT is unusable.
        KeyedWindow bound;
        auto* exit = captionButton(&bound.window, QStringLiteral("exit"), QStringLiteral("EXIT"),
                                   QRect(0, 40, 60, 30), QFont(), 1);
        // The click is what closes this window, so a close at the end shows that Escape went
        // through the button.
        QObject::connect(exit, &BevelPanel::clicked, &bound.window, &QWidget::close);
        bound.window.bindKey(Qt::Key_Escape, exit);
        bound.window.show();
        // If an unusable EXIT let Escape fall back to the window's own closing, the window would
        // vanish here.
        exit->setUsable(false);
        test::pressKey(&bound.window, Qt::Key_Escape);
        QVERIFY(bound.window.isVisible());
        exit->setUsable(true);
        test::pressKey(&bound.window, Qt::Key_Escape);
        QVERIFY(!bound.window.isVisible());
    }

    // Numbers run through clubs, diamonds, hearts and spades, thirteen each from ace to king. For
    // card38, 37 / 13 is 2 with 11 left over: the third suit, hearts, and the twelfth rank, queen.
    // 53 and 54 are both jokers.
    void spokenCards_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("ace of clubs") << "card1"
                                      << "Ace of clubs";
        QTest::newRow("king of clubs") << "card13"
                                       << "King of clubs";
        QTest::newRow("ten of diamonds") << "card23"
                                         << "Ten of diamonds";
        QTest::newRow("queen of hearts") << "card38"
                                         << "Queen of hearts";
        QTest::newRow("king of spades") << "card52"
                                        << "King of spades";
        QTest::newRow("upper case") << "CARD40"
                                    << "Ace of spades";
        QTest::newRow("joker") << "card53"
                               << "Joker";
        QTest::newRow("second joker") << "card54"
                                      << "Joker";
        // A wild deuce is named by a suit letter and a closing w instead of a number.
        QTest::newRow("wild deuce") << "card2hw"
                                    << "Two of hearts, wild";
        // 0 and 55 lie just outside the range 1 to 54 on either side.
        QTest::newRow("no card") << "card0"
                                 << "";
        QTest::newRow("past the jokers") << "card55"
                                         << "";
        // Twenty nines do not fit in 64 bits, so a failed or wrapped conversion must not end up as
        // some card.
        QTest::newRow("huge number") << "card99999999999999999999"
                                     << "";
        QTest::newRow("back") << "back"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void spokenCards() {
        QFETCH(QString, face);
        QFETCH(QString, spoken);
        QCOMPARE(spokenCard(face), spoken);
    }

    // Rank and suit are words of their own, put in the language's order by its pattern.
    void spokenCardsInTheirLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("spoken");
        // German puts the suit first and joins with a hyphen; the French and Spanish rows put the
        // rank first, with "de" between.
        QTest::newRow("de queen of hearts") << "de"
                                            << "card38"
                                            << "Herz-Dame";
        QTest::newRow("de ace of clubs") << "de"
                                         << "card1"
                                         << "Kreuz-Ass";
        QTest::newRow("de wild deuce") << "de"
                                       << "card2sw"
                                       << "Pik-Zwei, Joker";
        QTest::newRow("fr queen of hearts") << "fr"
                                            << "card38"
                                            << "Dame de c\u0153ur";
        QTest::newRow("fr jack of diamonds") << "fr"
                                             << "card24"
                                             << "Valet de carreau";
        QTest::newRow("es king of spades") << "es"
                                           << "card52"
                                           << "Rey de picas";
        QTest::newRow("es wild deuce") << "es"
                                       << "card2cw"
                                       << "Dos de tr\u00e9boles, comod\u00edn";
        QTest::newRow("es joker") << "es"
                                  << "card53"
                                  << "Joker";
    }
    void spokenCardsInTheirLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, face);
        QFETCH(QString, spoken);
        const test::Language installed(language);
        // Checked first, so that a language that did not load is reported as such and not as a
        // wrongly spoken card.
        QVERIFY(installed.installed());
        QCOMPARE(spokenCard(face), spoken);
    }

    void widgetsSayWhatTheyAre() {
        QWidget window;
        // The ampersand marks the shortcut letter and must not be read out: "&Exit" is spoken as
        // "Exit".
        auto* button = captionButton(&window, QStringLiteral("b"), QStringLiteral("&Exit"),
                                     QRect(0, 0, 60, 30), QFont(), 1);
        auto* frame = new BevelPanel(&window, QStringLiteral("frame"));
        auto* title = new Label3D(&window, QStringLiteral("title"));
        title->setText(QStringLiteral("PLAYER WINS"));
        auto* grid = new AlignGrid(2, 2, &window, QStringLiteral("grid"));
        grid->setCell(1, 0, QStringLiteral("250"));
        auto* arrows = new SpinButton(&window, QStringLiteral("arrows"));

        QCOMPARE(test::spokenRole(button), QAccessible::Button);
        QCOMPARE(test::spokenName(button), QStringLiteral("Exit"));
        setSpokenName(button, QStringLiteral("Leave"));
        QCOMPARE(test::spokenName(button), QStringLiteral("Leave"));
        QCOMPARE(test::spokenRole(frame), QAccessible::Pane);
        QCOMPARE(test::spokenRole(title), QAccessible::StaticText);
        QCOMPARE(test::spokenName(title), QStringLiteral("PLAYER WINS"));
        // Changed after the name was already asked for once, so a name remembered from the first
        // query would fail.
        title->setText(QStringLiteral("DEALER WINS"));
        QCOMPARE(test::spokenName(title), QStringLiteral("DEALER WINS"));
        QCOMPARE(test::spokenRole(arrows), QAccessible::SpinBox);

        QCOMPARE(test::spokenRole(grid), QAccessible::Table);
        // Two by two gives four children, the cells alone, counted from 0. So child 3 below is the
        // last cell, and child 4 must come back as null.
        QCOMPARE(QAccessible::queryAccessibleInterface(grid)->childCount(), 4);
        QCOMPARE(test::spokenCell(grid, 1, 0), QStringLiteral("250"));
        // This cell was given no text by setCell, so what is read back can only be the spoken text
        // set here.
        setSpokenCell(grid, 1, 1, QStringLiteral("Square 4: 10"));
        QCOMPARE(test::spokenCell(grid, 1, 1), QStringLiteral("Square 4: 10"));
        QCOMPARE(QAccessible::queryAccessibleInterface(grid)->child(3)->role(), QAccessible::Cell);
        setSpokenCell(grid, 5, 5, QStringLiteral("off the grid")); // ignored, no crash
        QCOMPARE(QAccessible::queryAccessibleInterface(grid)->child(4), nullptr);

        // Pressing the button through the reader is a click, and nothing while unusable.
        QSignalSpy clicks(button, &BevelPanel::clicked);
        // The same pointer is used again after the button becomes unusable, so usability has to be
        // looked up at each press. Qt keeps the interface, and the test must not delete it.
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(button)->actionInterface();
        // An interface without actions returns null here, which the next line would dereference.
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        button->setUsable(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
    }
};

// Makes the QApplication that widgets need before any of the tests runs.
QTEST_MAIN(TestKeysAndNames)
#include "tst_keysandnames.moc"
