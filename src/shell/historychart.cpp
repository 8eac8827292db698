// The bankroll chart: the pixel columns of a line, where the chart's parts go, and the painter
// that draws them. Any value a history may hold, from INT64_MIN to INT64_MAX, lays out finite
// and draws in a bounded number of steps: every loop runs over a count worked out first.
#include "shell/historychart.h"

#include "core/text/text.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr int LeftMargin = 58; // the least: wider when the value labels need it
constexpr int RightMargin = 14;
constexpr int TopMargin = 26; // the least, for one row of title and legend
constexpr int BottomMargin = 24;
constexpr int Edge = 4;        // words keep this far from the widget's border
constexpr int LabelGap = 10;   // a value label's box ends this far short of the plot
constexpr int RoundGap = 6;    // between two round numbers
constexpr int TitleGap = 16;   // between the title and the legend beside it
constexpr int SwatchRoom = 14; // a legend entry's colour swatch and the space around it
constexpr int EntryGap = 8;    // between two legend entries
constexpr int WantedTicks = 5;
// tickStep() gives about WantedTicks; this only bounds a grid whatever the numbers.
constexpr int MostTicks = 50;
constexpr std::int64_t FewRounds = 40;

const QColor Ground(12, 28, 64);
const QColor GroundLow(6, 52, 66);
const QColor Gold(222, 184, 72);
const QColor Grid(255, 255, 255, 34);
const QColor Writing(226, 232, 240);
const QColor BandFill(120, 170, 255, 56);
const QColor BandEdge(140, 190, 255, 150);
const QColor Expected(200, 222, 255, 210);

// A tick step of 1, 2 or 5 times a power of ten giving about `wanted` steps over `span`.
double tickStep(double span, int wanted) {
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

// How many multiples of `step` lie in [from, to], at most MostTicks, and the first of them.
int tickCount(double from, double to, double step, double& first) {
    first = std::ceil(from / step);
    const double count = std::floor(to / step) - first + 1;
    if (!(count > 0))
        return 0;
    return int(std::min(count, double(MostTicks)));
}

// The values' range made drawable: never empty, even where a double's steps are coarse (near
// 9e18 one step is 1024), with a margin above and below.
void widen(double& low, double& high) {
    const double least = std::max(1.0, std::max(std::abs(low), std::abs(high)) * 1e-9);
    if (!(high - low >= least)) {
        low -= least;
        high += least;
    }
    const double pad = (high - low) * 0.06;
    low -= pad;
    high += pad;
}

QString valueText(double value) {
    return QString::number(value, 'f', 0);
}

// The column of round x when `total` rounds share `count` columns: x * count / total, worked
// in 128 bits so that an x near INT64_MAX does not overflow. Rounds before the first fall in
// the first column, those past the last beyond every column.
std::int64_t columnOf(std::int64_t x, std::int64_t count, std::int64_t total) {
    if (x <= 0)
        return 0;
    if (x >= total)
        return count;
    return std::int64_t(static_cast<__int128>(x) * count / total);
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

std::vector<ChartColumn> chartColumns(const std::vector<ChartSpan>& spans, std::int64_t total,
                                      int width, double start) {
    if (total <= 0 || width <= 0)
        return {};
    const std::int64_t count = std::min<std::int64_t>(total, width);
    std::vector<ChartColumn> columns(static_cast<std::size_t>(count));
    double carry = start;
    std::size_t next = 0;
    for (std::int64_t c = 0; c < count; ++c) {
        ChartColumn& column = columns[static_cast<std::size_t>(c)];
        column.lo = column.hi = carry;
        while (next < spans.size() && columnOf(spans[next].x, count, total) <= c) {
            const ChartSpan& span = spans[next++];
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 160);
}

void BankrollChart::setData(ChartData data) {
    data_ = std::move(data);
    band_.clear();
    measureValues();
    update();
}

void BankrollChart::setBand(std::vector<SessionBandPoint> band) {
    band_ = std::move(band);
    // A band of other rounds than the chart's is not drawn.
    if (!band_.empty() && band_.back().rounds != data_.rounds)
        band_.clear();
    measureValues();
    update();
}

void BankrollChart::setGameLines(bool shown) {
    if (gameLines_ == shown)
        return;
    gameLines_ = shown;
    update();
}

void BankrollChart::measureValues() {
    const double start = double(data_.startCredits);
    extentLow_ = extentHigh_ = gamesLow_ = gamesHigh_ = start;
    for (const ChartSpan& s : data_.bankroll)
        for (const std::int64_t v : {s.lo, s.hi, s.last}) {
            extentLow_ = std::min(extentLow_, double(v));
            extentHigh_ = std::max(extentHigh_, double(v));
        }
    for (const SessionBandPoint& point : band_)
        for (const double v : {double(point.low), double(point.high), point.mean}) {
            extentLow_ = std::min(extentLow_, start + v);
            extentHigh_ = std::max(extentHigh_, start + v);
        }
    for (const auto& line : data_.games)
        for (const ChartSpan& s : line)
            for (const std::int64_t v : {s.lo, s.hi, s.last}) {
                gamesLow_ = std::min(gamesLow_, start + double(v));
                gamesHigh_ = std::max(gamesHigh_, start + double(v));
            }
}

QRect BankrollChart::plotRect() const {
    return frame().plot;
}

std::vector<ChartColumn> BankrollChart::bankrollColumns() const {
    return chartColumns(data_.bankroll, data_.rounds, plotRect().width(),
                        double(data_.startCredits));
}

std::vector<ChartColumn> BankrollChart::gameColumns(GameId game) const {
    return shifted(chartColumns(data_.games[static_cast<std::size_t>(game)], data_.rounds,
                                plotRect().width(), 0),
                   double(data_.startCredits));
}

QColor BankrollChart::gameColour(GameId game) {
    static const QColor colours[HistoryGameCount] = {
        QColor(90, 200, 250),  // Keno
        QColor(120, 220, 120), // BlackJack
        QColor(250, 120, 120), // Jacks or Better
        QColor(70, 215, 200),  // Jokers Wild
        QColor(200, 140, 250), // Deuces Wild
        QColor(250, 240, 130), // Slots
        QColor(240, 130, 200), // Scratch Card
        QColor(228, 228, 236), // Casino BlackJack
    };
    return colours[static_cast<int>(game)];
}

ChartLayout BankrollChart::frame() const {
    ChartLayout layout;
    const QFontMetrics metrics(font());
    const int row = std::max(TopMargin - 6, metrics.height() + 2);

    // Wide enough for the widest value label the data can bring.
    double low = extentLow_, high = extentHigh_;
    if (gameLines_) {
        low = std::min(low, gamesLow_);
        high = std::max(high, gamesHigh_);
    }
    widen(low, high);
    const int left = std::max(LeftMargin, std::max(metrics.horizontalAdvance(valueText(low)),
                                                   metrics.horizontalAdvance(valueText(high))) +
                                              LabelGap + Edge);
    const int right = width() - RightMargin;

    int rows = 1;
    if (data_.rounds > 0) {
        const QString title = data_.rounds == 1
                                  ? tr("Credits after the round")
                                  : tr("Credits after each round (%1 rounds)")
                                        .arg(QLocale().toString(qlonglong(data_.rounds)));
        layout.titleText = metrics.elidedText(title, Qt::ElideRight, std::max(0, right - left));
        layout.title = QRect(left, Edge, metrics.horizontalAdvance(layout.titleText), row);
    }
    if (gameLines_ && data_.rounds > 0) {
        // The credits, then each game that has a line, right-aligned along the top: beside
        // the title when they fit there, else in rows of their own below it.
        std::vector<std::pair<QString, QColor>> names{{tr("Credits"), Gold}};
        for (const GameId game : AllHistoryGames)
            if (!data_.games[std::size_t(game)].empty())
                names.emplace_back(QString::fromStdString(nameText(gameDisplayName(game))),
                                   gameColour(game));
        const int room = std::max(0, right - Edge);
        std::vector<int> widths;
        int all = -EntryGap;
        for (auto& [name, colour] : names) {
            name = metrics.elidedText(name, Qt::ElideRight, std::max(0, room - SwatchRoom));
            widths.push_back(SwatchRoom + metrics.horizontalAdvance(name));
            all += EntryGap + widths.back();
        }
        const bool beside = layout.title.right() + TitleGap + all <= right;
        // Each row: the entries [from, to) laid from the right edge leftwards.
        auto place = [&](std::size_t from, std::size_t to, int top) {
            int x = right;
            for (std::size_t i = to; i-- > from;) {
                const int textWidth = widths[i] - SwatchRoom;
                x -= textWidth;
                const QRect text(x, top, textWidth, row);
                x -= SwatchRoom;
                const QRect swatch(x + 2, top + row / 2 - 2, 9, 3);
                x -= EntryGap;
                layout.legend.push_back({swatch, text, names[i].first, names[i].second});
                layout.legendRect |= swatch | text;
            }
        };
        if (beside) {
            place(0, names.size(), Edge);
        } else {
            // Rows in order, as many entries in each as fit.
            std::vector<std::pair<std::size_t, std::size_t>> lines;
            for (std::size_t from = 0; from < names.size();) {
                std::size_t to = from + 1;
                int used = widths[from];
                while (to < names.size() && used + EntryGap + widths[to] <= room)
                    used += EntryGap + widths[to++];
                lines.emplace_back(from, to);
                from = to;
            }
            // Where they would leave the plot less than two rows' height (a narrow chart in a
            // large font), a grid of equal columns with the names cut short takes fewer rows.
            const int plotBottom = height() - std::max(BottomMargin, row + 4);
            auto fits = [&](std::size_t legendRows) {
                return Edge + (1 + int(legendRows)) * row + 2 + 2 * row <= plotBottom;
            };
            const int narrowest = SwatchRoom + 2 * metrics.horizontalAdvance(QChar(0x2026));
            if (!fits(lines.size())) {
                // The fewest columns that fit, else the most that leave a name a few letters.
                std::size_t columns = 0;
                int width = 0;
                for (std::size_t c = 2; c <= names.size(); ++c) {
                    const int w = (room - int(c - 1) * EntryGap) / int(c);
                    if (w < narrowest)
                        break;
                    columns = c;
                    width = w;
                    if (fits((names.size() + c - 1) / c))
                        break;
                }
                if (columns > 0 && (names.size() + columns - 1) / columns < lines.size()) {
                    lines.clear();
                    for (std::size_t from = 0; from < names.size(); from += columns)
                        lines.emplace_back(from, std::min(names.size(), from + columns));
                    for (std::size_t i = 0; i < names.size(); ++i) {
                        names[i].first =
                            metrics.elidedText(names[i].first, Qt::ElideRight, width - SwatchRoom);
                        widths[i] = width;
                    }
                }
            }
            for (const auto& [from, to] : lines) {
                place(from, to, Edge + rows * row);
                ++rows;
            }
        }
    }
    const int top = std::max(TopMargin, Edge + rows * row + 2);
    const int bottom = std::max(BottomMargin, row + 4);
    layout.plot = rect().adjusted(left, top, -RightMargin, -bottom);
    return layout;
}

std::vector<BankrollChart::Line> BankrollChart::lines(int plotWidth) const {
    std::vector<Line> lines;
    if (gameLines_)
        for (const GameId game : AllHistoryGames)
            if (!data_.games[static_cast<std::size_t>(game)].empty())
                lines.push_back({shifted(chartColumns(data_.games[static_cast<std::size_t>(game)],
                                                      data_.rounds, plotWidth, 0),
                                         double(data_.startCredits)),
                                 gameColour(game), 1.3});
    lines.push_back(
        {chartColumns(data_.bankroll, data_.rounds, plotWidth, double(data_.startCredits)), Gold,
         2.0});
    return lines;
}

ChartLayout BankrollChart::chartLayout() const {
    return layoutOf(lines(plotRect().width()));
}

ChartLayout BankrollChart::layoutOf(const std::vector<Line>& lines) const {
    ChartLayout layout = frame();
    const QRect plot = layout.plot;
    const std::vector<ChartColumn>& credits = lines.back().columns;
    if (data_.rounds <= 0 || credits.empty() || plot.width() < 2 || plot.height() < 2)
        return layout;

    double low = credits.front().last, high = low;
    for (const Line& line : lines)
        for (const ChartColumn& c : line.columns) {
            low = std::min({low, c.lo, c.last});
            high = std::max({high, c.hi, c.last});
        }
    const double start = double(data_.startCredits);
    for (const SessionBandPoint& point : band_) {
        low = std::min({low, start + double(point.low), start + point.mean});
        high = std::max({high, start + double(point.high), start + point.mean});
    }
    widen(low, high);
    layout.low = low;
    layout.high = high;

    // The credits at the left of their grid lines.
    const QFontMetrics metrics(font());
    const double yStep = tickStep(high - low, WantedTicks);
    double first = 0;
    const int yTicks = tickCount(low, high, yStep, first);
    for (int i = 0; i < yTicks; ++i) {
        const double v = (first + i) * yStep;
        const double y = plot.bottom() - (v - low) / (high - low) * plot.height();
        layout.valueLabels.push_back(
            {y, QRectF(Edge, y - metrics.height() / 2.0, plot.left() - LabelGap, metrics.height()),
             valueText(v)});
    }

    // The round numbers below theirs, each whole and inside the widget: the last one moves
    // left off the edge rather than be cut, and one that would run into the next shown is left
    // out, so the last (the total) always shows.
    const double count = double(credits.size());
    const double rounds = double(data_.rounds);
    const double xStep = tickStep(rounds, WantedTicks);
    const int xTicks = int(std::min(std::floor(rounds / xStep), double(MostTicks)));
    const double labelTop = plot.bottom() + 4;
    const double labelHeight = height() - 1 - labelTop;
    for (int i = 1; i <= xTicks; ++i) {
        const double round = i * xStep;
        const double x = plot.left() + ((round - 1) * count / rounds + 0.5) * plot.width() / count;
        const QString text = valueText(round);
        const double w = metrics.horizontalAdvance(text);
        QRectF box(x - w / 2, labelTop, w, labelHeight);
        if (box.right() > width() - Edge)
            box.moveRight(width() - Edge);
        if (box.left() < Edge)
            box.moveLeft(Edge);
        layout.roundLabels.push_back({x, box, text});
    }
    double shown = std::numeric_limits<double>::infinity(); // the left of the next label shown
    for (auto label = layout.roundLabels.rbegin(); label != layout.roundLabels.rend(); ++label) {
        if (label->rect.right() + RoundGap > shown)
            label->text.clear(); // its grid line only
        else
            shown = label->rect.left();
    }
    return layout;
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

    p.setPen(Writing);
    if (data_.rounds <= 0) {
        p.drawText(rect(), Qt::AlignCenter, tr("No rounds recorded here yet"));
        return;
    }
    const std::vector<Line> lines = this->lines(plotRect().width());
    const ChartLayout layout = layoutOf(lines);
    const QRect plot = layout.plot;
    p.drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter, layout.titleText);
    for (const ChartLayout::LegendEntry& entry : layout.legend) {
        p.setPen(entry.colour);
        p.drawText(entry.text, Qt::AlignVCenter, entry.name);
        p.fillRect(entry.swatch, entry.colour);
    }
    if (layout.valueLabels.empty() && layout.roundLabels.empty())
        return; // no room for a plot

    // The grid with the credits at the left and the round numbers below.
    for (const ChartLayout::Label& label : layout.valueLabels) {
        p.setPen(Grid);
        p.drawLine(QPointF(plot.left(), label.at), QPointF(plot.right(), label.at));
        p.setPen(Writing);
        p.drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
    }
    for (const ChartLayout::Label& label : layout.roundLabels) {
        p.setPen(Grid);
        p.drawLine(QPointF(label.at, plot.top()), QPointF(label.at, plot.bottom()));
        p.setPen(Writing);
        p.drawText(label.rect, Qt::AlignCenter, label.text);
    }

    // Each line: from the last value of a column to the next column's range and its last.
    const double low = layout.low, high = layout.high;
    auto yOf = [&](double value) {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };
    const std::size_t count = lines.back().columns.size();
    auto xOf = [&](double column) { return plot.left() + (column + 0.5) * plot.width() / count; };
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));

    // The band behind everything: after r rounds at round r's column, as the line has it.
    if (band_.size() > 1) {
        const double start = double(data_.startCredits);
        const double rounds = double(data_.rounds);
        auto xAfter = [&](std::int64_t r) { return xOf((double(r) - 1) * double(count) / rounds); };
        QPainterPath area;
        QPainterPath upper, lower, expected;
        for (std::size_t i = 0; i < band_.size(); ++i) {
            const QPointF top(xAfter(band_[i].rounds), yOf(start + double(band_[i].high)));
            const QPointF mean(xAfter(band_[i].rounds), yOf(start + band_[i].mean));
            if (i == 0) {
                area.moveTo(top);
                upper.moveTo(top);
                expected.moveTo(mean);
            } else {
                area.lineTo(top);
                upper.lineTo(top);
                expected.lineTo(mean);
            }
        }
        for (std::size_t i = band_.size(); i-- > 0;) {
            const QPointF bottom(xAfter(band_[i].rounds), yOf(start + double(band_[i].low)));
            area.lineTo(bottom);
            if (i + 1 == band_.size())
                lower.moveTo(bottom);
            else
                lower.lineTo(bottom);
        }
        area.closeSubpath();
        p.fillPath(area, BandFill);
        p.setPen(QPen(BandEdge, 1.0));
        p.drawPath(upper);
        p.drawPath(lower);
        p.setPen(QPen(Expected, 1.4, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(expected);
    }
    for (const Line& line : lines) {
        QPainterPath path;
        for (std::size_t i = 0; i < line.columns.size(); ++i) {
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
        p.setBrush(Gold);
        p.setPen(Qt::NoPen);
        const auto& credits = lines.back().columns;
        for (std::size_t i = 0; i < credits.size(); ++i)
            p.drawEllipse(QPointF(xOf(double(i)), yOf(credits[i].last)), 3.0, 3.0);
    }
}

} // namespace velmora
