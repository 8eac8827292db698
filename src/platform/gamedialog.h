// The base of every game window: a dialog shown modally that only hides when closed.
#pragma once

#include <QDialog>

namespace velmora {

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

protected:
    virtual void completePendingRound() {}
    void keyPressEvent(QKeyEvent* event) override; // Escape closes like the close box
};

} // namespace velmora
