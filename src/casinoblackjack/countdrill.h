// The count drill: cards dealt one or two at a time at a chosen pace from a shoe of its own,
// then the player's running count asked for, and the record of their answers.
#pragma once

#include "core/rules/casinoblackjack.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace velmora {

class TableCard;

// One answer: the Hi-Lo running count of the run's cards and what the player said.
struct DrillAnswer {
    int asked = 0;
    int given = 0;
    int cards = 0; // cards the run dealt
    bool right() const { return asked == given; }
};

// Cards a step deals, the pause between steps, and the cards a run deals, as offered.
inline constexpr int DrillPacesMs[] = {500, 1000, 1500, 2000, 3000};
inline constexpr int DrillRunLengths[] = {10, 20, 30, 52};

class CountDrill : public QDialog {
    Q_OBJECT
public:
    // `decks`: the shoe the drill deals from, shuffled from `seed`.
    CountDrill(int decks, std::uint64_t seed, QWidget* parent = nullptr);

    // The session's answers, oldest first.
    const std::vector<DrillAnswer>& answers() const { return answers_; }
    int runningCount() const { return count_; } // of the run under way
    bool running() const { return dealt_ < runLength_ && stepping_; }
    bool asking() const { return asking_; }

    QComboBox* cardsBox = nullptr;  // 1 or 2 cards a step
    QComboBox* paceBox = nullptr;   // DrillPacesMs
    QComboBox* lengthBox = nullptr; // DrillRunLengths
    QPushButton* startButton = nullptr;
    std::vector<TableCard*> cards; // "drillcard1", "drillcard2"
    QLabel* progressLabel = nullptr;
    QSpinBox* answerBox = nullptr;
    QPushButton* checkButton = nullptr;
    QLabel* verdictLabel = nullptr;
    QLabel* summaryLabel = nullptr;
    QTableWidget* recordTable = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void startRun();
    void Timer1Timer(); // the next step of the run, or the question at its end
    void checkAnswer();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showSummary();

    BlackjackRules rules_;
    CasinoShoe shoe_;
    int count_ = 0;
    int dealt_ = 0;
    int runLength_ = 0;
    bool stepping_ = false;
    bool asking_ = false;
    std::vector<DrillAnswer> answers_;
};

} // namespace velmora
