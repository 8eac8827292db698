// The BlackJack table window: the dealer's and the player's rows, the scores and the buttons.
#pragma once

#include "core/odds/coach.h"
#include "core/rules/blackjack.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/layoutscale.h"

#include <array>
#include <optional>

class QLabel;

namespace velmora {

class BevelPanel;
class Label3D;
class SpinButton;

class Tbjackform : public GameDialog {
    Q_OBJECT
public:
    explicit Tbjackform(QWidget* parent = nullptr);
    ~Tbjackform() override;

    // The round's state; public so tests can arrange the deck.
    BlackjackTable table;

    BackgroundLabel* Image1 = nullptr;
    Label3D* Label3D1 = nullptr;             // "Dealers Hand"
    Label3D* Label3D2 = nullptr;             // "Players Hand"
    std::array<QLabel*, HandPlaces + 1> d{}; // d[1]..d[11], objectNames "d1".."d11"
    std::array<QLabel*, HandPlaces + 1> p{}; // p[1]..p[11], objectNames "p1".."p11"
    QLabel* gameovertext = nullptr;
    Label3D* playerscoretext = nullptr;
    Label3D* dealerscoretext = nullptr;
    Label3D* whowinstext = nullptr;
    BevelPanel* Panel1 = nullptr;
    BevelPanel* exit = nullptr;
    BevelPanel* dealbutton = nullptr;
    BevelPanel* hitbutton = nullptr;
    BevelPanel* standbutton = nullptr;
    BevelPanel* doublebutton = nullptr;
    SpinButton* SpinButton1 = nullptr;
    QLabel* showbet = nullptr;
    QLabel* showwin = nullptr;
    QLabel* showcredits = nullptr;
    // The coach, right of the felts: the expected result of each usable move, best first, and
    // after a move that was not the best, what it cost. Hidden while the coach is off.
    QLabel* coachpanel = nullptr;
    // Every card shown since the last reshuffle is counted, whether the coach is on or not,
    // so turning it on mid-deck still gives the count a player at the table would have.
    SeenCards seenCards;
    BlackjackAdvice coachAdvice;

    const LayoutScale& layoutScale() const { return scale_; }

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void SpinButton1DownClick();
    void SpinButton1upClick();
    void exitClick();
    void dealbuttonClick();
    void hitbuttonClick();
    void standbuttonClick();
    void doublebuttonClick();

    void resetTable();
    void reshuffle();
    void dealCard(const velmora::DealtCard& card);
    void showPlayerScore();
    void showDealerScore();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void showButtons();
    // HIT, STAND and DOUBLE: the new cards and, when the step settled the round, its outcome.
    void showPlayerStep(const TableStep& step);
    // A move the player makes: judged by the coach when it is on, then taken.
    void playMove(BlackjackMove move);
    void showCoach();

    QFont whoWinsFont_; // whowinstext's designed font; a long translation is set smaller
    BlackjackCoach coach_;
    bool coachRound_ = false; // the coach has started on the round under way
    QString coachNote_;       // the verdict on a move that was not the best, until the next DEAL
    std::optional<double> coachBest_; // the round's best value at its first judged move
    double coachCost_ = 0;            // what the round's mistakes cost

    LayoutScale scale_;
};

extern Tbjackform* bjackform;

} // namespace velmora
