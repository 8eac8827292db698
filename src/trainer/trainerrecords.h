// The trainer's records on screen: the grade of the session and of every session, the log of
// mistakes, and how often each chart line was met and missed.
#pragma once

#include "core/odds/trainer.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/layoutscale.h"

#include <QTableWidget>

#include <array>
#include <optional>
#include <vector>

class QLabel;

namespace velmora {

// A chart line's words in the player's language, from its pattern's code. A round read back from
// the history keeps only the line's key and English words: the code is found again among the
// patterns of the dealt hand's best hold (`dealt`), or among the lines of `chart`; failing both,
// the English words are shown through nameText().
QString chartLineWords(PokerFamily family, const DecidingLine& line, const Hand* dealt = nullptr,
                       int bestMask = 0, const StrategyChart* chart = nullptr);

// A black panel of figures: hands, mistakes, correct share, credits lost a hand, and the
// return of the player's holds against best play on the same hands; a row for this session
// and one for every session the history keeps.
class TrainerGradePanel : public BevelPanel {
    Q_OBJECT
public:
    TrainerGradePanel(QWidget* parent, const LayoutScale& scale, int width, int height);
    // `all`: the history's grade, or none when no history can be read.
    void setGrades(const TrainerGrade& session, const std::optional<TrainerGrade>& all);

    // Row 0 this session, row 1 every session; columns as figureNames().
    QLabel* figure(int row, int column) const {
        return figures_[std::size_t(row)][std::size_t(column)];
    }
    static constexpr int Columns = 6;

private:
    std::array<std::array<QLabel*, Columns>, 2> figures_{};
};

// The mistakes, newest first: the hand, the player's hold, the best hold, the cost and the
// chart line that decides it. A click or Enter on a row opens its hand.
class MistakeLog : public QTableWidget {
    Q_OBJECT
public:
    explicit MistakeLog(QWidget* parent = nullptr, const LayoutScale& scale = {});
    void setMistakes(const VideoPokerMachine& machine, const std::vector<TrainerRound>& rounds);
    // The dealt hand of a row; nothing for a row that is not there.
    std::optional<Hand> hand(int row) const;

signals:
    void opened(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<Hand> hands_;
};

// Each chart line the player met: how often, and how often they held otherwise; the lines
// missed most first.
class LineTallyTable : public QTableWidget {
    Q_OBJECT
public:
    explicit LineTallyTable(QWidget* parent = nullptr, const LayoutScale& scale = {});
    // `chart`, the machine's expert chart when built, names the lines the history read back.
    void setTallies(const LineTallies& tallies, PokerFamily family,
                    const StrategyChart* chart = nullptr);
};

} // namespace velmora
