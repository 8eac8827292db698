// The scratch card window: six squares that open one per second beside the multiplier card.
#pragma once

#include "core/rules/scratch.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"

class QColor;
class QLabel;
class QTimer;

namespace velmora {

class AlignGrid;
class BevelPanel;
class SpinButton;

class Tscratchform : public GameDialog {
    Q_OBJECT
public:
    explicit Tscratchform(QWidget* parent = nullptr);
    ~Tscratchform() override;

    // The card's state; tests arrange the token pool through it before PLAY.
    ScratchGame& game() { return game_; }
    const ScratchGame& game() const { return game_; }
    const LayoutScale& layoutScale() const { return scale_; }

    QLabel* Image1;        // the sea coast, above the bottom strip
    BevelPanel* ProPanel1; // the maroon frame of the squares
    AlignGrid* draw;       // the six squares, 2 x 3
    BevelPanel* ProPanel2; // the black frame of the multiplier card
    AlignGrid* card;       // "50X" .. "1X" and three marks per row
    QLabel* gameovertext;
    BevelPanel* Panel1; // the bottom strip
    BevelPanel* Panel2; // "EXIT"
    BevelPanel* playbutton;
    SpinButton* SpinButton1;
    QLabel* bettext;
    QLabel* wontext;
    QLabel* creditstext;
    QTimer* Timer1;

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void Panel2Click();
    void playbuttonClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing while the squares open shows the rest and pays the card at once, silently, so
    // the win is in credits before the main window books the visit.
    void completePendingRound() override;

private:
    void buildLayout();
    // A grid of even cells in a bevelled frame; the frame comes back through `frame`.
    AlignGrid* framedGrid(BevelPanel*& frame, const QString& frameName, const QString& gridName,
                          int columns, int rows, const QColor& frameColor, const QColor& lineColor,
                          int left, int top, int cellWidth, int cellHeight);
    void clearCard();
    void markHit(const ScratchTickResult& tick); // the square's value and its red mark
    void finishCard(const ScratchTickResult& tick, bool withSound);
    void showBet();

    LayoutScale scale_;
    ScratchGame game_;
};

extern Tscratchform* scratchform;

} // namespace velmora
