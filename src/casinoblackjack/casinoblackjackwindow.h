// The Casino BlackJack table window: the dealer's cards, the player's hands side by side, the
// house's rules, the coach from the cards left and the Hi-Lo count, staking from the suite's
// credits.
#pragma once

#include "core/odds/casinoblackjackodds.h"
#include "core/rules/casinoblackjack.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"
#include "platform/widgets/symbollabel.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;

namespace velmora {

class BackgroundLabel;
class BevelPanel;
class CountDrill;
class OddsTicket;
class SpinButton;

// A card on the table: a face as any SymbolLabel, or the back of a card, painted for the
// label's own pixels so it is as sharp as the faces beside it.
class TableCard : public SymbolLabel {
    Q_OBJECT
public:
    explicit TableCard(QWidget* parent = nullptr) : SymbolLabel(parent) {}
    bool faceDown() const { return faceDown_; }
    void setFaceDown(bool down);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool faceDown_ = false;
};

// The felt under one hand of the player's: the hand playing now is ringed in gold.
class HandFrame : public QWidget {
    Q_OBJECT
public:
    explicit HandFrame(QWidget* parent = nullptr) : QWidget(parent) {}
    bool active() const { return active_; }
    void setActive(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool active_ = false;
};

// The coach's record at this table for the session: moves judged, those that were not the
// best, and what they were expected to cost in credits.
struct CasinoCoachTally {
    int decisions = 0;
    int mistakes = 0;
    double cost = 0;
};

class CasinoBlackjackWindow : public GameDialog {
    Q_OBJECT
public:
    explicit CasinoBlackjackWindow(QWidget* parent = nullptr);
    ~CasinoBlackjackWindow() override;

    // Every shoe this window shuffles from now on starts from `seed` (0: from the system's
    // generator again): a test or a screenshot deals the same cards each run.
    static void setSeedForTest(std::uint64_t seed);

    // The round's state; public so tests can arrange the shoe.
    CasinoTable table;

    BackgroundLabel* Image1 = nullptr;
    QLabel* dealerheading = nullptr;
    QLabel* dealertotal = nullptr;
    std::vector<TableCard*> dealerCards; // "dealer1", "dealer2", ... made as needed
    // Hand h (0-based) has "hand<h+1>frame", "hand<h+1>total", "hand<h+1>result" and its cards
    // "hand<h+1>card<k>".
    std::vector<HandFrame*> handFrames;
    std::vector<QLabel*> handTotals;
    std::vector<QLabel*> handResults;
    std::vector<std::vector<TableCard*>> handCards;
    QLabel* roundtext = nullptr;
    QLabel* shoelabel = nullptr;
    QCheckBox* countbox = nullptr;
    QLabel* countlabel = nullptr;
    QCheckBox* chartbox = nullptr;
    QLabel* coachpanel = nullptr;
    QWidget* Panel1 = nullptr;
    BevelPanel* exit = nullptr;
    BevelPanel* dealbutton = nullptr;
    BevelPanel* hitbutton = nullptr;
    BevelPanel* standbutton = nullptr;
    BevelPanel* doublebutton = nullptr;
    BevelPanel* splitbutton = nullptr;
    BevelPanel* surrenderbutton = nullptr;
    BevelPanel* insurancebutton = nullptr;
    BevelPanel* noinsurancebutton = nullptr;
    BevelPanel* rulesbutton = nullptr;
    BevelPanel* drillbutton = nullptr;
    SpinButton* SpinButton1 = nullptr;
    QLabel* showbet = nullptr;
    QLabel* showwin = nullptr;
    QLabel* showcredits = nullptr;

    // The coach's values for the decision on the table, worked out once when it came (empty
    // while the coach is off or between rounds).
    const MoveValues& coachValues() const { return coachValues_; }
    const CasinoCoachTally& coachTally() const { return tally_; }
    // The basic-strategy chart of the table's rules, once the odds service has built it.
    const BasicStrategyChart* chart() const { return chart_.get(); }
    CountDrill* countDrill(); // made when first opened

    const LayoutScale& layoutScale() const { return scale_; }

public slots:
    void dealbuttonClick();
    void hitbuttonClick();
    void standbuttonClick();
    void doublebuttonClick();
    void splitbuttonClick();
    void surrenderbuttonClick();
    void insurancebuttonClick();
    void noinsurancebuttonClick();
    void rulesbuttonClick();
    void drillbuttonClick();
    void SpinButton1upClick();
    void SpinButton1DownClick();
    void exitClick();

    // New rules between rounds: remembered, and dealt from a fresh shoe. False, changing
    // nothing, for rules the table does not deal or while a round is under way.
    bool applyRules(const BlackjackRules& rules);

protected:
    void showEvent(QShowEvent* event) override;
    // A round left open when the window closes is played out as if every hand stood, so its
    // credits are settled before the visit ends.
    void completePendingRound() override;

private:
    void buildLayout();
    void paintFelt();
    // One step of the round: its refusal said, its credits shown and saved, the table drawn.
    void showStep(const CasinoStep& step);
    void showTable();
    void showButtons();
    void showShoe();
    void showCoach();
    void refreshCoachValues();
    void requestChart();
    void playMove(CasinoMove move);
    TableCard* dealerCard(std::size_t index);
    TableCard* handCard(std::size_t hand, std::size_t index);
    void ensureHandPlaces(std::size_t hands);
    std::uint64_t nextSeed();

    MoveValues coachValues_;
    bool coachValuesReady_ = false;
    CasinoCoachTally tally_;
    QString coachNote_; // the verdict on the round's last worse move, until the next DEAL
    std::shared_ptr<const BasicStrategyChart> chart_;
    BlackjackRules chartRules_;
    OddsTicket* chartTicket_ = nullptr;
    QString lastOutcome_;
    CountDrill* drill_ = nullptr;
    LayoutScale scale_;
};

} // namespace velmora
