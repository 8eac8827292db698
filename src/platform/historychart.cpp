// The bankroll chart: the pixel columns of a line, and the painter that draws them.
#include "platform/historychart.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Folds the rounds of a scope into at most one column per pixel and paints them as lines over a
// grid. chartColumns() does the folding and carries the last value across columns without a round;
// bankrollColumns() and gameColumns() feed it from data_, which setData() replaces. paintEvent()
// gathers the lines first, takes one value range from all their columns, and draws grid, lines and
// dots on that common scale. No columns are cached, so a resize or new data needs only a repaint.
constexpr int LeftMargin = 58;
constexpr int RightMargin = 14;
constexpr int TopMargin = 26;
constexpr int BottomMargin = 24;
constexpr int WantedTicks = 5;
constexpr std::int64_t FewRounds = 40;

const QColor Ground(12, 28, 64);
const QColor GroundLow(6, 52, 66);
const QColor Gold(222, 184, 72);
// The alpha of 34 out of 255 lets the gradient show through the grid lines.
const QColor Grid(255, 255, 255, 34);
const QColor Writing(226, 232, 240);

// A tick step of 1, 2 or 5 times a power of ten giving about `wanted` steps over `span`.
double tickStep(double span, int wanted) {
    // A span of zero or less has no logarithm to work with, so it gets a step of 1.
    if (span <= 0)
        return 1;
    // A span of 23 with 5 wanted gives raw 4.6 and power 1; 1 and 2 are too small, so the step is
    // 5. The floor of 1.0 on the result keeps labels whole, since they are printed without
    // decimals.
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return std::max(1.0, m * power);
    // Reached when raw lies above 5 times the power: raw 7 gives a step of 10.
    return std::max(1.0, 10 * power);
}

std::vector<ChartColumn> shifted(std::vector<ChartColumn> columns, double by) {
    for (ChartColumn& c : columns) {
        c.lo += by;
        c.hi += by;
        c.last += by;
    }
    return columns;
}

} // namespace

// The spans must be in rising order of x, because one index walks through them and never goes
// back.
std::vector<ChartColumn> chartColumns(const std::vector<ChartSpan>& spans, std::int64_t total,
                                      int width, double start) {
    if (total <= 0 || width <= 0)
        return {};
    // With fewer rounds than pixels each round has a column of its own; 1000 rounds on 200 pixels
    // share 200 columns, and round 7 falls in column 7 * 200 / 1000 = 1.
    const std::int64_t count = std::min<std::int64_t>(total, width);
    std::vector<ChartColumn> columns(static_cast<std::size_t>(count));
    double carry = start;
    std::size_t next = 0;
    for (std::int64_t c = 0; c < count; ++c) {
        ChartColumn& column = columns[static_cast<std::size_t>(c)];
        // Holds for a column that no span falls into: a flat piece at the value reached so far.
        column.lo = column.hi = carry;
        while (next < spans.size() && spans[next].x * count / total <= c) {
            const ChartSpan& span = spans[next++];
            // The first span replaces the carried value instead of widening it, so lo and hi cover
            // only this column's own rounds. Later spans in the same column widen the range.
            if (!column.rounds) {
                column.lo = double(span.lo);
                column.hi = double(span.hi);
            } else {
                column.lo = std::min(column.lo, double(span.lo));
                column.hi = std::max(column.hi, double(span.hi));
            }
            column.rounds = true;
            carry = double(span.last);
        }
        column.last = carry;
    }
    return columns;
}

BankrollChart::BankrollChart(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background for an opaque widget, so paintEvent() has to fill the whole
    // rectangle on each call.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 160);
}

void BankrollChart::setData(ChartData data) {
    data_ = std::move(data);
    update();
}

void BankrollChart::setGameLines(bool shown) {
    if (gameLines_ == shown)
        return;
    gameLines_ = shown;
    update();
}

QRect BankrollChart::plotRect() const {
    // A widget of 640 by 240 leaves a plot of 568 by 190.
    return rect().adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

std::vector<ChartColumn> BankrollChart::bankrollColumns() const {
    return chartColumns(data_.bankroll, data_.rounds, plotRect().width(),
                        double(data_.startCredits));
}

std::vector<ChartColumn> BankrollChart::gameColumns(GameId game) const {
    // The net results start at 0 and are lifted by the starting credits, so a game's line shares
    // the credits line's scale and starting level.
    return shifted(chartColumns(data_.games[static_cast<std::size_t>(game)], data_.rounds,
                                plotRect().width(), 0),
                   double(data_.startCredits));
}

QColor BankrollChart::gameColour(GameId game) {
    // Indexed by GameId, so the entries must keep that order. A game without an entry would get a
    // default-constructed, invalid colour.
    static const QColor colours[GameCount] = {
        QColor(90, 200, 250),  // Keno
        QColor(120, 220, 120), // BlackJack
        QColor(250, 120, 120), // Jacks or Better
        QColor(70, 215, 200),  // Jokers Wild
        QColor(200, 140, 250), // Deuces Wild
        QColor(250, 240, 130), // Slots
        QColor(240, 130, 200), // Scratch Card
    };
    return colours[static_cast<int>(game)];
}

void BankrollChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, Ground);
    ground.setColorAt(1, GroundLow);
    p.fillRect(rect(), ground);
    p.setPen(QPen(Gold, 1.5));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);

    const QRect plot = plotRect();
    p.setPen(Writing);
    // Past this check there is at least one round and one column, which the front() call and the
    // divisions below rely on.
    if (data_.rounds == 0 || plot.width() < 2 || plot.height() < 2) {
        p.drawText(rect(), Qt::AlignCenter, tr("No rounds recorded here yet"));
        return;
    }

    struct Line {
        std::vector<ChartColumn> columns;
        QColor colour;
        qreal width;
    };
    std::vector<Line> lines;
    if (gameLines_)
        for (const GameId game : AllGames)
            if (!data_.games[static_cast<std::size_t>(game)].empty())
                lines.push_back({gameColumns(game), gameColour(game), 1.3});
    // Being last also makes it lines.back(), which the code below uses to find the credits line.
    lines.push_back({bankrollColumns(), Gold, 2.0}); // on top of the games

    double low = lines.back().columns.front().lo, high = low;
    for (const Line& line : lines)
        for (const ChartColumn& c : line.columns) {
            low = std::min(low, c.lo);
            high = std::max(high, c.hi);
        }
    // A flat line would make yOf() divide by zero. Credits that stay at 1000 get the range 999 to
    // 1001 before padding.
    if (high - low < 1) {
        low -= 1;
        high += 1;
    }
    const double pad = (high - low) * 0.06;
    low -= pad;
    high += pad;
    auto yOf = [&](double value) {
        // QRect::bottom() is top() + height() - 1, so the value `high` lands one pixel above the
        // plot; the clip rectangle is one pixel larger for that reason.
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };

    // The grid with the credits at the left and the round numbers below.
    const QFontMetrics metrics(font());
    const double yStep = tickStep(high - low, WantedTicks);
    // Starts at the first multiple of the step inside the range: from 940 to 2060 the step is 500
    // and the ticks are 1000, 1500 and 2000.
    for (double v = std::ceil(low / yStep) * yStep; v <= high; v += yStep) {
        const double y = yOf(v);
        p.setPen(Grid);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Writing);
        p.drawText(QRectF(4, y - metrics.height() / 2.0, LeftMargin - 10, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    // All lines come from the same round total and plot width, so this count holds for each of
    // them. The half column in xOf() centres the points, which puts a single round in the middle.
    const std::size_t count = lines.back().columns.size();
    auto xOf = [&](double column) { return plot.left() + (column + 0.5) * plot.width() / count; };
    const double xStep = tickStep(double(data_.rounds), WantedTicks);
    for (double round = xStep; round <= double(data_.rounds); round += xStep) {
        // Round numbers start at 1 and positions at 0. With 1000 rounds in 568 columns, round 200
        // sits at column 199 * 568 / 1000, about 113.
        const double x = xOf((round - 1) * double(count) / double(data_.rounds));
        p.setPen(Grid);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(Writing);
        p.drawText(QRectF(x - 40, plot.bottom() + 4, 80, BottomMargin - 4), Qt::AlignCenter,
                   QString::number(round, 'f', 0));
    }
    p.drawText(QRect(plot.left(), 4, plot.width(), TopMargin - 6), Qt::AlignLeft | Qt::AlignVCenter,
               data_.rounds == 1 ? tr("Credits after the round")
                                 : tr("Credits after each round (%1 rounds)")
                                       .arg(QLocale().toString(qlonglong(data_.rounds))));

    // Each line: from the last value of a column to the next column's range and its last.
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (const Line& line : lines) {
        QPainterPath path;
        for (std::size_t i = 0; i < line.columns.size(); ++i) {
            // After a last value of 500, a column with lo 480, hi 530 and last 510 draws 500, 480,
            // 530, 510, so no extreme is lost.
            const ChartColumn& c = line.columns[i];
            const double x = xOf(double(i));
            if (i == 0)
                path.moveTo(x, yOf(c.rounds ? c.lo : c.last));
            if (c.rounds) {
                path.lineTo(x, yOf(c.lo));
                path.lineTo(x, yOf(c.hi));
            }
            path.lineTo(x, yOf(c.last));
        }
        p.setPen(QPen(line.colour, line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    // A few rounds get a dot each, so that a single one shows at all.
    if (data_.rounds <= FewRounds) {
        // Set only after the paths are drawn, since drawPath() would fill the open lines with this
        // brush.
        p.setBrush(Gold);
        p.setPen(Qt::NoPen);
        const auto& credits = lines.back().columns;
        for (std::size_t i = 0; i < credits.size(); ++i)
            p.drawEllipse(QPointF(xOf(double(i)), yOf(credits[i].last)), 3.0, 3.0);
    }
    // The legend lies in the top margin, outside the clipped plot.
    p.setClipping(false);

    if (gameLines_) {
        // The legend, right-aligned along the top: each game's line, and the credits.
        int x = width() - RightMargin;
        // Works from right to left, each entry moving x: a name 50 pixels wide uses 50 + 14 + 8 =
        // 72 with its colour bar and gap. Running through the games backwards makes them read in
        // GameId order, with the credits leftmost.
        auto entry = [&](const QString& name, const QColor& colour) {
            const int w = metrics.horizontalAdvance(name);
            x -= w;
            p.setPen(colour);
            p.drawText(QRect(x, 4, w, TopMargin - 6), Qt::AlignVCenter, name);
            x -= 14;
            p.fillRect(QRectF(x + 2, TopMargin / 2.0 - 1, 9, 3), colour);
            x -= 8;
        };
        for (int g = GameCount - 1; g >= 0; --g)
            if (!data_.games[std::size_t(g)].empty())
                entry(QString::fromUtf8(gameDisplayName(AllGames[std::size_t(g)])),
                      gameColour(AllGames[std::size_t(g)]));
        entry(tr("Credits"), Gold);
    }
}

} // namespace velmora
