// The video poker trainer: practice deals on any machine at 1 to 5 coins and on 1 to 10 hands,
// with its own credits, the coach after or before the draw, the grade, the mistake log, the
// drill and the hand analyser. A window of its own beside the suite, never modal.
#pragma once

#include "core/odds/trainer.h"
#include "platform/odds/oddsjobs.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

namespace velmora {

class AlignGrid;
class BevelPanel;
class HandAnalyser;
class LineTallyTable;
class MistakeLog;
class OddsService;
class OddsTicket;
class SpinButton;
class TrainerGradePanel;

// Where the trainer's slow work runs: the program's odds service unless a test gives its own,
// and what builds the strategy charts.
struct TrainerEngine {
    OddsService* service = nullptr;
    ChartBuilder buildCharts = buildStrategyCharts;
};

class TrainerWindow : public GameDialog {
    Q_OBJECT
public:
    explicit TrainerWindow(QWidget* parent = nullptr, TrainerEngine engine = {});
    ~TrainerWindow() override;

    // Tests: every session made from now on draws from this seed (none: the clock's).
    static void setSeedForTest(std::optional<std::uint64_t> seed);

    const LayoutScale& layoutScale() const { return scale_; }
    TrainerSession& session();
    const VideoPokerMachine& machine() const;
    TrainerCoach coachMode() const { return coach_; }
    int heldMask() const { return held_; }
    // The family's hold tables are built: DEAL can deal.
    bool tablesReady() const { return tablesReady_; }
    // The expert chart at the coins reached the session.
    bool chartReady();
    // Whether the coach holds back the draw now, on the hold it flagged.
    bool flagged() const { return flaggedMask_ >= 0; }
    HandAnalyser* analyser() const { return analyser_; }

    // Chooses a machine by id (from the box's list); false when the list has none of that id
    // or a hand is dealt.
    bool chooseMachine(const std::string& id);
    // Deals a hand given card by card (tests and the screenshots), as DEAL would.
    bool dealHand(const Hand& hand);

    // The controls, by the names tests find them by.
    BevelPanel* dealbutton = nullptr;
    BevelPanel* holdall = nullptr;
    BevelPanel* discardall = nullptr;
    BevelPanel* resetbutton = nullptr;
    BevelPanel* helpbutton = nullptr;
    SpinButton* SpinButton1 = nullptr; // the coins
    QLabel* showbet = nullptr;
    QLabel* showwin = nullptr;
    QLabel* showcredits = nullptr;
    AlignGrid* payTable = nullptr;
    QLabel* cmessage = nullptr;
    QLabel* coachline = nullptr;
    BevelPanel* coachFlag = nullptr;
    QLabel* coachFlagText = nullptr;
    BevelPanel* drawAnyway = nullptr;
    QComboBox* machineBox = nullptr;
    QComboBox* handsBox = nullptr;
    QComboBox* coachBox = nullptr;
    QCheckBox* drillBox = nullptr;
    QLabel* drillWarning = nullptr;
    QLabel* machineStatus = nullptr;
    QTabWidget* tabs = nullptr;
    QLabel* logNote = nullptr;
    MistakeLog* mistakeLog = nullptr;
    LineTallyTable* lineTally = nullptr;
    TrainerGradePanel* gradePanel = nullptr;
    // Index 1..5 as on the suite's tables ("hold1", "card1", "draw1"); index 0 unused.
    std::array<BevelPanel*, 6> hold{};
    std::array<QLabel*, 6> card{};
    std::array<BevelPanel*, 6> draw{};
    // The other hands of a multi-hand deal, 2..10: five small faces and a result each.
    std::array<std::array<QLabel*, 5>, TrainerMaxHands> handCards{};
    std::array<QLabel*, TrainerMaxHands> handResult{};

public slots:
    void dealbuttonClick();
    void holdClick(int slot); // 1..5
    void holdallClick();
    void discardallClick();
    void coinsUp();
    void coinsDown();
    void payTableClick();
    void resetClick();

signals:
    // F1 or the Help button: the trainer's page of the manual is wanted.
    void helpRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildTable();
    void buildPayTable();
    void buildSide();
    void buildBar();
    void loadMachines();
    void readPreferences();
    void savePreferences();
    void passKeysToTable(QWidget* control, bool keepEnter = false);

    void machineChosen(int index);
    void prepareMachine();
    void requestChart();
    void deal();
    void drawHand(bool anyway);
    void setCoins(int coins);
    void setHands(int hands);
    void setCoach(TrainerCoach coach);
    void setDrill(bool on);
    void applyDrill();

    void showHold(int slot);
    void showFace(int slot, CardNumber card);
    void clearHands();
    void showFinals(const TrainerRound& round);
    void lightRows(const std::vector<int>& lines);
    void showBet();
    void showPracticeCredits();
    void showCoachNote(const HoldJudgement& judgement);
    void showFlag(const HoldJudgement& judgement);
    void hideFlag();
    void showStatus();
    void showChoicesUsable();
    void refreshRecords();
    void refreshRecordsSoon();
    void openMistake(int row);
    QString holdText(int mask) const;

    LayoutScale scale_;
    TrainerEngine engine_;
    OddsService& service_;
    std::vector<VideoPokerMachine> machines_; // the box's list, in its order
    int machineIndex_ = -1;
    std::map<int, std::unique_ptr<TrainerSession>> sessions_; // by machine index
    std::mt19937_64 seeds_;
    int coins_ = 5;
    int hands_ = 1;
    TrainerCoach coach_ = TrainerCoach::AfterDraw;
    bool drill_ = false;
    int held_ = 0;
    int flaggedMask_ = -1;
    Hand judgedHand_{};                    // the hand the coach's last note is about
    std::optional<TrainerGrade> allGrade_; // every session's, as the history last gave it
    bool tablesReady_ = false;
    bool refreshPending_ = false;
    bool loading_ = true; // preferences are not written while the window sets itself up
    QPointer<OddsTicket> familyTicket_;
    QPointer<OddsTicket> chartTicket_;
    QWidget* payFrame_ = nullptr;
    QWidget* handsArea_ = nullptr;
    HandAnalyser* analyser_ = nullptr;
};

} // namespace velmora
