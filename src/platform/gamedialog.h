// The base of every game window: a dialog shown modally that only hides when closed.
#pragma once

#include <QDialog>

namespace velmora {

// A game window is created once and reused; closing it (its EXIT or the close box) hides it
// and ends the modal visit. Games whose rounds run on timers finish the round in
// completePendingRound(), which runs before the window hides, so that every credit the round
// pays is in the ledger when the main window books the visit.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    explicit GameDialog(QWidget* parent = nullptr);

    void done(int result) override;
    // Every visit opens in the middle of the screen, wherever the window was left.
    void setVisible(bool visible) override;

protected:
    virtual void completePendingRound() {}
    void keyPressEvent(QKeyEvent* event) override; // Escape closes like the close box
};

} // namespace velmora
