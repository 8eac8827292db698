// The game windows' shared key checks: a key does what a click on its control does, and
// nothing when held or when that control is unusable.
#pragma once

#include "common/keytest.h"
#include "common/windowtest.h"
#include "platform/widgets/bevelpanel.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>

namespace velmora::test {

// How a game test stands its window for one key row and reads it back.
struct GameKeys {
    // The window under test now; `stand` may build a new one.
    std::function<QWidget*()> window;
    // A fresh window, stood as the row says.
    std::function<void()> stand;
    // Everything the row compares, e.g. shownState() and the credits.
    std::function<QString()> shown;
    // Run after a click or a key, before the window is read, e.g. to stop the timers a
    // test drives itself. May be empty.
    std::function<void()> settle = {};
};

namespace detail {

// "SpinButton1 up" and "SpinButton1 down" name an arrow of the spin button; any other name a
// control clicked at its centre.
inline void clickNamed(QWidget* window, const QString& control) {
    if (control.contains(QLatin1Char(' ')))
        spin(window, control.section(QLatin1Char(' '), 0, 0),
             control.section(QLatin1Char(' '), 1) == QLatin1String("up"));
    else
        click(window, control);
}

} // namespace detail

// The key `key` does to a window stood by `game` exactly what a click on `control` does. A
// row whose click changes nothing fails, since it would test nothing.
inline void keyDoesWhatClickDoes(const GameKeys& game, int key, const QString& control) {
    game.stand();
    const QString before = game.shown();
    detail::clickNamed(game.window(), control);
    if (game.settle)
        game.settle();
    const QString clicked = game.shown();
    QVERIFY2(clicked != before, "the click changes nothing: the row tests nothing");

    game.stand();
    QCOMPARE(game.shown(), before);
    pressKey(game.window(), key);
    if (game.settle)
        game.settle();
    QCOMPARE(game.shown(), clicked);
}

// The repeats of a held `key` change nothing, and neither does the key once `control` is
// unusable (a bevel panel made unusable, any other control disabled).
inline void keyDoesNothingWhenUnusableOrHeld(const GameKeys& game, int key,
                                             const QString& control) {
    game.stand();
    const QString before = game.shown();
    repeatKey(game.window(), key);
    QCOMPARE(game.shown(), before);

    QWidget* target = test::control(game.window(), control.section(QLatin1Char(' '), 0, 0));
    if (auto* button = qobject_cast<BevelPanel*>(target))
        button->setUsable(false);
    else
        target->setEnabled(false);
    const QString unusable = game.shown();
    pressKey(game.window(), key);
    QCOMPARE(game.shown(), unusable);
}

} // namespace velmora::test
