// The bankroll chart: a scope's rounds brought down to at most one stretch per pixel column,
// and the widget that draws the credits and, on demand, a line per game.
#pragma once

#include "core/odds/sessionband.h"
#include "platform/storage/historystore.h"

#include <QColor>
#include <QRect>
#include <QString>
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

// Where each part of the chart goes for the data, the font and the size it has now. Every
// rectangle lies inside the widget, and none of the words overlap.
struct ChartLayout {
    QRect plot;
    // The values at the plot's bottom and top; low < high always.
    double low = 0;
    double high = 1;
    struct Label {
        double at = 0; // the grid line's y (values) or x (rounds)
        QRectF rect;   // the words' own box
        QString text;
    };
    std::vector<Label> valueLabels; // bottom to top
    std::vector<Label> roundLabels; // left to right; a round number that would overlap the
                                    // one before it is left out, its grid line kept
    QRect title;                    // the words' own box
    QString titleText;
    struct LegendEntry {
        QRect swatch;
        QRect text;
        QString name;
        QColor colour;
    };
    std::vector<LegendEntry> legend; // empty without the game lines
    QRect legendRect;                // around every entry
};

class BankrollChart : public QWidget {
    Q_OBJECT
public:
    explicit BankrollChart(QWidget* parent = nullptr);

    // New data takes the band away: a band belongs to its rounds.
    void setData(ChartData data);
    const ChartData& data() const { return data_; }
    // Where a player of the same rounds making every choice the best way would be: the
    // session's expected net and its 5 % and 95 % points after some of its rounds, drawn from
    // the start's credits behind the credits line. Empty: none.
    void setBand(std::vector<SessionBandPoint> band);
    const std::vector<SessionBandPoint>& band() const { return band_; }
    void setGameLines(bool shown);
    bool gameLines() const { return gameLines_; }

    // Where the plot goes inside the widget, and the columns of the credits line there.
    QRect plotRect() const;
    std::vector<ChartColumn> bankrollColumns() const;
    // The start plus one game's net result so far, per column.
    std::vector<ChartColumn> gameColumns(GameId game) const;
    // Everything but the lines; only the plot when there is nothing to draw.
    ChartLayout chartLayout() const;

    static QColor gameColour(GameId game);

    QSize sizeHint() const override { return {640, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        std::vector<ChartColumn> columns;
        QColor colour;
        qreal width;
    };
    // The games' lines first, the credits last (drawn on top).
    std::vector<Line> lines(int plotWidth) const;
    // The plot, the title and the legend: what depends on the size and font, not the values.
    ChartLayout frame() const;
    // The frame with the grid's labels for these lines.
    ChartLayout layoutOf(const std::vector<Line>& lines) const;
    void measureValues();

    ChartData data_;
    std::vector<SessionBandPoint> band_;
    bool gameLines_ = false;
    // The lowest and highest value any line can reach: what the value labels are sized for.
    double extentLow_ = 0;
    double extentHigh_ = 0;
    double gamesLow_ = 0;
    double gamesHigh_ = 0;
};

} // namespace velmora
