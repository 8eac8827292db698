// The Slots window: a three-reel slot machine with five BET labels, SPIN and a pay table.
#pragma once

#include "core/rules/slots.h"
#include "core/rules/soundcue.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"

#include <QPixmap>
#include <array>
#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace velmora {

class BevelButton;
class BevelPanel;
class Label3D;
class WavePlayer;

class Tslotform : public GameDialog {
    Q_OBJECT
public:
    explicit Tslotform(QWidget* parent = nullptr);
    ~Tslotform() override;

    // Every sound the window makes passes through one sink, so a test can watch them:
    // StopAll stops whatever the program plays, SpinLoop starts Wave1, Cue calls PlayCue.
    enum class SoundEvent { StopAll, SpinLoop, Cue };
    using SoundSink = std::function<void(SoundEvent event, SoundCue cue)>;
    SoundSink setSoundSink(SoundSink sink); // returns the previous; empty = the real sounds

    const SlotState& slotState() const { return state_; }

    // Pay table: the picture control p<n> holds symbol n; the others repeat it.
    QLabel* Image1;
    BevelPanel* ProPanel2;
    BevelPanel* Panel1;
    QLabel* p1;
    QLabel* p2;
    QLabel* p3;
    QLabel* p4;
    QLabel* p5;
    QLabel* p6;
    QLabel* p2a;
    QLabel* p2b;
    // Reel window: R<reel><row>, row 1 top, 2 middle (the pay line), 3 bottom.
    BevelPanel* ProPanel1;
    QLabel* R11;
    QLabel* R12;
    QLabel* R13;
    QLabel* R21;
    QLabel* R22;
    QLabel* R23;
    QLabel* R31;
    QLabel* R32;
    QLabel* R33;
    QWidget* Shape1;
    // The black column.
    QLabel* creditstext;
    Label3D* betsel1;
    Label3D* betsel2;
    Label3D* betsel3;
    Label3D* betsel4;
    Label3D* betsel5;
    BevelButton* spinbutton;
    QLabel* wontext;
    BevelButton* ktBevelButton2;
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;
    WavePlayer* Wave1;

public slots:
    void FormCreate();
    void FormShow();
    void betsel1Click();
    void spinbuttonClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void ktBevelButton2Click();
    void FormDestroy();

protected:
    void showEvent(QShowEvent* event) override;
    void completePendingRound() override;

private:
    void buildLayout();
    QLabel* symbolImage(QWidget* parent, const QString& name, SlotSymbol symbol, int x, int y);
    QPixmap symbolPixmap(SlotSymbol symbol) const;
    void showReel(int reel);
    void reelTimer(int reel);
    void applySettlement(const SpinSettlement& settlement, bool withCue);
    void showWon(std::int32_t won);
    void sound(SoundEvent event, SoundCue cue = CueNone);

    LayoutScale scale_;
    SlotState state_;
    SoundSink soundSink_;
    std::array<std::array<QLabel*, ReelRows>, ReelCount> reelImages_{}; // [reel][top..bottom]
    std::array<Label3D*, MaxSlotBet> betLabels_{};
    std::array<QTimer*, ReelCount> timers_{};
};

extern Tslotform* slotform;

} // namespace velmora
