// The bankroll chart: a scope's rounds brought down to at most one stretch per pixel column,
// and the widget that draws the credits and, on demand, a line per game.
#pragma once

#include "platform/historystore.h"

#include <QWidget>

#include <array>
#include <vector>

namespace velmora {

// One pixel column: the lowest, highest and last value of the rounds it covers. A column that
// covers no round of its line carries the last value on (`rounds` false).
struct ChartColumn {
    double lo = 0;
    double hi = 0;
    double last = 0;
    bool rounds = false;
};

// The columns of a line of `total` rounds drawn `width` pixels wide: min(total, width) of them,
// round x falling in column x * columns / total. `start` is the value before the first span.
std::vector<ChartColumn> chartColumns(const std::vector<ChartSpan>& spans, std::int64_t total,
                                      int width, double start);

class BankrollChart : public QWidget {
    Q_OBJECT
public:
    explicit BankrollChart(QWidget* parent = nullptr);

    void setData(ChartData data);
    const ChartData& data() const { return data_; }
    void setGameLines(bool shown);
    bool gameLines() const { return gameLines_; }

    // Where the plot goes inside the widget, and the columns of the credits line there.
    QRect plotRect() const;
    std::vector<ChartColumn> bankrollColumns() const;
    // The start plus one game's net result so far, per column.
    std::vector<ChartColumn> gameColumns(GameId game) const;

    static QColor gameColour(GameId game);

    QSize sizeHint() const override { return {640, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData data_;
    bool gameLines_ = false;
};

} // namespace velmora
