// The base of every game window: a dialog shown modally that only hides when closed.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

namespace velmora {

class SpinButton;

// Puts a window, frame included, in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// A dialog that opens in the middle of the screen each time it is shown, wherever it was left
// and whatever its parent.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    void setVisible(bool visible) override;
};

// A game window is created once and reused; closing it (its EXIT or the close box) hides it
// and ends the modal visit. Games whose rounds run on timers finish the round in
// completePendingRound(), which runs before the window hides, so that every credit the round
// pays is in the ledger when the main window books the visit.
class GameDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit GameDialog(QWidget* parent = nullptr);

    void done(int result) override;

    // A key that does what a click on `control` does (a BevelPanel, a Label3D or a button),
    // and nothing while the control is unusable or hidden. The first binding of a key wins.
    void bindKey(int key, QWidget* control);
    // A key that runs `action`; the action itself refuses what the window cannot do now.
    void bindKey(int key, std::function<void()> action);
    // "+" (and "=", its unshifted key) and "-" step the bet as the arrows' halves do.
    void bindBetKeys(SpinButton* spin);

protected:
    virtual void completePendingRound() {}
    // A bound key runs its binding once per press; Escape, unless bound, closes like the
    // close box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct KeyBinding {
        int key;
        QWidget* control;
        std::function<void()> action;
    };
    QList<KeyBinding> keys_;
};

// What a click on `control` does, when it can be clicked now: the same signal the mouse
// raises, so every handler the click runs runs once. Returns whether it clicked.
bool clickControl(QWidget* control);

} // namespace velmora
