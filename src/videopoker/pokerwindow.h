// The video poker table the three machines share: pay table, five cards with holds, the bar.
#pragma once

#include "core/odds/coach.h"
#include "core/rules/videopokerround.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"

#include <QColor>
#include <array>

class QLabel;
class QTimer;

namespace velmora {

class AlignGrid;
class BevelPanel;
class SpinButton;

// What sets one machine's window apart. The rules that differ (deck size, evaluator, pay table
// and its rows, statistics record, face names) all follow from `machine` in the core.
struct MachineDescription {
    Machine machine;
    const char* caption; // the window title in English, translated where it is shown
    int clientWidth;     // design pixels at 120 ppi
    int clientHeight;
    double scaleUp;             // applied once when the window is narrower than 570 pixels
    const char* discardAllName; // objectName of the Discard All panel
};

class VideoPokerWindow : public GameDialog {
    Q_OBJECT
public:
    VideoPokerWindow(const MachineDescription& machine, QWidget* parent = nullptr);
    ~VideoPokerWindow() override;

    const MachineDescription& machineDescription() const { return machine_; }
    const LayoutScale& layoutScale() const { return scale_; }

    // The table's state; public so tests can arrange the deck.
    VideoPokerState state;
    QColor highlightColour; // background of the bet's pay table column

    QLabel* Image1 = nullptr;
    BevelPanel* Panel1 = nullptr; // the control bar
    BevelPanel* exit = nullptr;
    BevelPanel* dealbutton = nullptr;
    BevelPanel* holdall = nullptr;
    BevelPanel* Panel4 = nullptr; // Discard All; objectName from the machine description
    SpinButton* SpinButton1 = nullptr;
    QLabel* showbet = nullptr;
    QLabel* showwin = nullptr;
    QLabel* showcredits = nullptr;
    BevelPanel* Panel2 = nullptr; // frame of the pay table
    AlignGrid* StringAlignGrid1 = nullptr;
    BevelPanel* Panel3 = nullptr; // the card area
    QLabel* cmessage = nullptr;
    // Index 1..5 as in the names ("hold1", "card1", "draw1"); index 0 is unused.
    std::array<BevelPanel*, VideoPokerSlots + 1> hold{};
    std::array<QLabel*, VideoPokerSlots + 1> card{};
    std::array<BevelPanel*, VideoPokerSlots + 1> draw{};
    // The coach: a mark on each card of the best hold ("keep1".."keep5") and a line under the
    // cards with the best hold's value and the player's; hidden while the coach is off.
    std::array<QLabel*, VideoPokerSlots + 1> keep{};
    QLabel* coachline = nullptr;
    PokerAdvice coachAdvice; // for the hand on the table; not ready between hands

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void SpinButton1DownClick();
    void SpinButton1upClick();
    void StringAlignGrid1Click();
    void dealbuttonClick();
    void draw1Click();
    void draw2Click();
    void draw3Click();
    void draw4Click();
    void draw5Click();
    void holdallclick();
    void discardallclick();
    void exitClick();

protected:
    void showEvent(QShowEvent* event) override;
    // What the DEAL/DRAW button runs: dealbuttonClick, or a machine's own name for it.
    virtual void dealButtonHandler() { dealbuttonClick(); }

private:
    void buildLayout();
    void fillPayTable();
    void deal();
    void drawHand();
    void holdClick(int slot); // 1..5
    void showHold(int slot);
    void showFace(int slot);
    void lightRow(int row); // every row white, then `row` (if any) teal
    void spinTo(std::int32_t bet);
    // The coach's marks and line for the hand on the table, working out the advice first
    // when it is due.
    void showCoach();
    QString coachValueText(double credits) const;

    QString coachNote_;           // the verdict on the last DRAW, shown until the next DEAL
    QTimer* coachWait_ = nullptr; // polls while the machine's tables are still being built

    // The strategy chart's line behind the best hold of the hand on the table ("line 7: 4 to a
    // flush beats low pair"), quoted by the coach once the machine's chart at this bet is
    // built (in the background, the first time the coach needs it); empty until then, and
    // when the chart would play the hand otherwise than best play.
    QString chartQuote();
    void setCoachText(const QString& text);
    QString coachQuote_;
    class OddsTicket* chartTicket_ = nullptr;

    MachineDescription machine_;
    LayoutScale scale_;
    QWidget* gridEdge_ = nullptr; // black behind the grid: its top and left lines
};

} // namespace velmora
