// The keno window: the draw bar with its 20 balls, the board of 80 spots, pay lines and controls.
#pragma once

#include "core/rules/keno.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QTimer;

namespace velmora {

class BevelPanel;
class SpinButton;

// One ball of the draw bar: a shaded circle in its brush colour.
class BallShape : public QWidget {
    Q_OBJECT
public:
    explicit BallShape(QWidget* parent = nullptr, const QString& objectName = {});
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

class Tkenoform : public GameDialog {
    Q_OBJECT
public:
    explicit Tkenoform(QWidget* parent = nullptr);

    const KenoGame& game() const { return game_; }
    const LayoutScale& layoutScale() const { return scale_; }

    BallShape* ball(int k) const { return balls_.at(k); }        // k = 1..20
    QLabel* ballLabel(int k) const { return ballLabels_.at(k); } // Label<k+5>
    BevelPanel* spot(int n) const { return spots_.at(n); }       // ProPanel<n>, n = 1..80
    QLabel* payLine(int i) const { return payLabels_.at(i); }    // Label<i+25>, i = 1..15

    BevelPanel* Panel6; // the draw bar
    QLabel* Label5;     // "HITS: "
    QLabel* Image1;     // the seascape
    BevelPanel* Panel5; // the board's frame
    QLabel* Label4;     // "SELECTED: "
    QLabel* GAMEOVERTEXT;
    BevelPanel* Panel1; // the control bar
    BevelPanel* Panel2; // "&Exit"
    BevelPanel* Panel3; // "Play"
    BevelPanel* Panel4; // "Clear"
    SpinButton* SpinButton1;
    QLabel* Label1; // "Bet: "
    QLabel* Label2; // "Won: "
    QLabel* Label3; // "Credits: "
    QTimer* Timer1;

public slots:
    void FormCreate();
    void FormShow();
    void Edit2Click();
    void Panel4Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void Panel3Click();
    void Timer1Timer();
    void Panel2Click();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing mid-draw shows and settles the remaining balls at once, silently, so the win is
    // in credits before the main window books the visit.
    void completePendingRound() override;

private:
    void buildLayout();
    void showPayTable();
    void resetCellColours();
    void showBalls();
    void hideBalls();
    void showBall(const KenoTickResult& tick);
    void showSettlement(const KenoTickResult& tick, bool withSound);
    // Ends a spot number being typed on the keyboard.
    void endTyping();

    LayoutScale scale_;
    std::function<void()> endTyping_;
    KenoGame game_;
    QFont hitsFont_;     // Label5's and GAMEOVERTEXT's designed fonts, which a long
    QFont gameOverFont_; // translation may have to set smaller
    QColor pickedColour_;
    QColor unpickedColour_;
    std::array<BallShape*, KenoBalls + 1> balls_{};
    std::array<QLabel*, KenoBalls + 1> ballLabels_{};
    std::array<BevelPanel*, KenoSpots + 1> spots_{};
    std::array<QLabel*, 16> payLabels_{};
};

extern Tkenoform* kenoform;

} // namespace velmora
