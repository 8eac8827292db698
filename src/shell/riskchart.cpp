// The Bankroll page's charts: the ground and frame they share, the ruin curve and the end
// bankroll's bars. Every loop runs over a count worked out first, whatever the figures.
#include "shell/riskchart.h"

#include "platform/widgets/figures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr int Edge = 6;
constexpr int LabelGap = 6;
constexpr int RightMargin = 14;
constexpr int WantedTicks = 4;
constexpr int MostTicks = 20;
constexpr int BarPixels = 3; // the narrowest bar

const QColor Ground(12, 28, 64);
const QColor GroundLow(6, 52, 66);
const QColor Gold(222, 184, 72);
const QColor Grid(255, 255, 255, 34);
const QColor Writing(226, 232, 240);
const QColor Bars(90, 170, 250);
const QColor Mark(250, 120, 120);

// A tick step of 1, 2 or 5 times a power of ten giving about `wanted` steps over `span`; no
// smaller than `least`.
double tickStep(double span, int wanted, double least) {
    if (!(span > 0) || !std::isfinite(span))
        return least;
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return std::max(least, m * power);
    return std::max(least, 10 * power);
}

// " %" in English, as the suite has always written it; the other languages keep the sign on the
// figure's line with a space that does not break, as percentText() does.
QString percentSign() {
    return figureLocale().language() == QLocale::English ? QStringLiteral(" %")
                                                         : QStringLiteral("\u00a0%");
}

QString chanceLabel(double chance, double step) {
    // As many decimals as the step needs, so that 0.5 % and 1 % read apart.
    const int decimals = step * 100 >= 1 ? 0 : step * 100 >= 0.1 ? 1 : 2;
    return figureLocale().toString(chance * 100, 'f', decimals) + percentSign();
}

void paintGround(QPainter& p, const QRect& rect) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, rect.height());
    ground.setColorAt(0, Ground);
    ground.setColorAt(1, GroundLow);
    p.fillRect(rect, ground);
    p.setPen(QPen(Gold, 1.5));
    p.drawRoundedRect(QRectF(rect).adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    p.setPen(Writing);
}

// The plot inside a chart: a row for the title above, value labels as wide as `widest` at the
// left, a row of labels below.
QRect plotIn(const QWidget& chart, const QString& widest) {
    const QFontMetrics metrics(chart.font());
    const int left = Edge + metrics.horizontalAdvance(widest) + LabelGap;
    const int top = Edge + metrics.height() + 6;
    const int bottom = metrics.height() + Edge + 2;
    return chart.rect().adjusted(left, top, -RightMargin, -bottom);
}

// The grid lines across the plot with their labels at the left, for values low..high.
void paintValueGrid(QPainter& p, const QRect& plot, double high, double step) {
    const QFontMetrics metrics(p.font());
    const int ticks = int(std::min(std::floor(high / step + 1e-9), double(MostTicks)));
    for (int i = 0; i <= ticks; ++i) {
        const double v = i * step;
        const double y = plot.bottom() - v / high * plot.height();
        p.setPen(Grid);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Writing);
        p.drawText(QRectF(Edge, y - metrics.height() / 2.0, plot.left() - LabelGap - Edge,
                          metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, chanceLabel(v, step));
    }
}

// Labels along the bottom at values from..to (mapped by `xOf`), each whole inside the chart
// and clear of the one before it.
template <typename XOf>
void paintBottomLabels(QPainter& p, const QWidget& chart, const QRect& plot, double from, double to,
                       XOf xOf) {
    const QFontMetrics metrics(p.font());
    const double step = tickStep(to - from, WantedTicks, 1);
    double first = std::ceil(from / step) * step;
    double shownRight = -1e9;
    for (int i = 0; i <= MostTicks && first + i * step <= to + 1e-9; ++i) {
        const double v = first + i * step;
        const double x = xOf(v);
        const QString text = wholeText(static_cast<long long>(std::llround(v)));
        const int w = metrics.horizontalAdvance(text);
        QRectF box(x - w / 2.0, plot.bottom() + 3, w, metrics.height());
        if (box.right() > chart.width() - Edge)
            box.moveRight(chart.width() - Edge);
        if (box.left() < Edge)
            box.moveLeft(Edge);
        p.setPen(Grid);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (box.left() < shownRight + 8)
            continue;
        shownRight = box.right();
        p.setPen(Writing);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

} // namespace

// ---- the chance of ruin as the rounds go on -------------------------------------------------

RuinChart::RuinChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 140);
}

void RuinChart::setCurve(std::vector<double> ruinByRound, double ruin, std::int64_t rounds) {
    curve_ = std::move(ruinByRound);
    ruin_ = std::isfinite(ruin) ? std::clamp(ruin, 0.0, 1.0) : 0.0;
    rounds_ = std::max<std::int64_t>(0, rounds);
    // A curve that does not cover the rounds is not this question's: the end alone is shown.
    if (std::int64_t(curve_.size()) != rounds_)
        curve_.clear();
    update();
}

void RuinChart::clear() {
    curve_.clear();
    rounds_ = 0;
    update();
}

std::vector<QPointF> RuinChart::points(int count) const {
    std::vector<QPointF> points;
    if (rounds_ <= 0)
        return points;
    if (curve_.empty()) {
        points.emplace_back(double(rounds_), ruin_);
        return points;
    }
    const std::int64_t n = std::clamp<std::int64_t>(count, 1, rounds_);
    points.emplace_back(0.0, 0.0);
    for (std::int64_t i = 1; i <= n; ++i) {
        const std::int64_t k = i * rounds_ / n; // rounds played, 1..rounds
        const double chance = curve_[std::size_t(k - 1)];
        points.emplace_back(double(k), std::isfinite(chance) ? std::clamp(chance, 0.0, 1.0) : 0);
    }
    return points;
}

QRect RuinChart::plotRect() const {
    return plotIn(*this, chanceLabel(1.0, 0.001));
}

void RuinChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintGround(p, rect());
    if (rounds_ <= 0) {
        p.drawText(rect(), Qt::AlignCenter, tr("The chance of going broke\nshows here"));
        return;
    }
    const QRect plot = plotRect();
    const QFontMetrics metrics(font());
    p.drawText(QRect(Edge + 4, Edge - 2, width() - 2 * Edge, metrics.height() + 4),
               Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(tr("Chance of going broke by each round"), Qt::ElideRight,
                                  width() - 2 * Edge - 4));
    if (plot.width() < 8 || plot.height() < 8)
        return;

    const std::vector<QPointF> curve = points(plot.width());
    double top = 0;
    for (const QPointF& point : curve)
        top = std::max(top, point.y());
    const double step = tickStep(std::max(top, 0.01), WantedTicks, 0.0001);
    const double high = std::max(step, std::ceil(top / step - 1e-9) * step);
    paintValueGrid(p, plot, high, step);
    const double rounds = double(rounds_);
    auto xOf = [&](double k) { return plot.left() + k / rounds * plot.width(); };
    auto yOf = [&](double c) { return plot.bottom() - c / high * plot.height(); };
    paintBottomLabels(p, *this, plot, 0, rounds, xOf);

    p.setClipRect(plot.adjusted(-2, -2, 2, 2));
    if (curve.size() == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        p.drawEllipse(QPointF(xOf(curve[0].x()), yOf(curve[0].y())), 3.5, 3.5);
        return;
    }
    QPainterPath line;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const QPointF at(xOf(curve[i].x()), yOf(curve[i].y()));
        if (i == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    QPainterPath under = line;
    under.lineTo(xOf(curve.back().x()), plot.bottom());
    under.lineTo(xOf(0), plot.bottom());
    under.closeSubpath();
    QColor fill = Gold;
    fill.setAlpha(50);
    p.fillPath(under, fill);
    p.setPen(QPen(Gold, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

// ---- the end bankroll ------------------------------------------------------------------------

EndChart::EndChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 140);
}

void EndChart::setDistribution(std::vector<BankrollChance> end,
                               const std::array<std::int64_t, 5>& percentiles) {
    end_.clear();
    for (const BankrollChance& cell : end)
        if (std::isfinite(cell.chance) && cell.chance > 0)
            end_.push_back(cell);
    std::sort(end_.begin(), end_.end(), [](const BankrollChance& a, const BankrollChance& b) {
        return a.credits < b.credits;
    });
    percentiles_ = percentiles;
    update();
}

void EndChart::clear() {
    end_.clear();
    update();
}

std::vector<EndChart::Bar> EndChart::bars(int count) const {
    std::vector<Bar> bars;
    if (end_.empty() || count < 1)
        return bars;
    // The far tails would squeeze the middle into a few bars: about the 0.1 % to the 99.9 %
    // points are shown, and always the percentiles.
    std::int64_t from = std::min(endPercentile(end_, 0.1), percentiles_[0]);
    std::int64_t to = std::max(endPercentile(end_, 99.9), percentiles_[4]);
    from = std::max(from, end_.front().credits);
    to = std::min(to, end_.back().credits);
    if (to < from)
        to = from;
    const __int128 span = __int128(to) - from + 1;
    const std::int64_t n = std::int64_t(std::min<__int128>(span, count));
    const std::int64_t width = std::int64_t((span + n - 1) / n);
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t first = from + i * width;
        if (first > to)
            break;
        bars.push_back({first, std::min(to, first + width - 1), 0});
    }
    for (const BankrollChance& cell : end_) {
        if (cell.credits < from || cell.credits > to)
            continue;
        const std::size_t at = std::size_t((cell.credits - from) / width);
        if (at < bars.size())
            bars[at].chance += cell.chance;
    }
    return bars;
}

QRect EndChart::plotRect() const {
    return plotIn(*this, chanceLabel(1.0, 0.001));
}

void EndChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintGround(p, rect());
    if (end_.empty()) {
        p.drawText(rect(), Qt::AlignCenter, tr("Where the bankroll ends\nshows here"));
        return;
    }
    const QRect plot = plotRect();
    const QFontMetrics metrics(font());
    p.drawText(QRect(Edge + 4, Edge - 2, width() - 2 * Edge, metrics.height() + 4),
               Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(tr("Bankroll at the end, in credits"), Qt::ElideRight,
                                  width() - 2 * Edge - 4));
    if (plot.width() < 8 || plot.height() < 8)
        return;

    const std::vector<Bar> bars = this->bars(std::max(1, plot.width() / BarPixels));
    double top = 0;
    for (const Bar& bar : bars)
        top = std::max(top, bar.chance);
    const double step = tickStep(std::max(top, 0.0001), WantedTicks, 0.0001);
    const double high = std::max(step, std::ceil(top / step - 1e-9) * step);
    paintValueGrid(p, plot, high, step);
    const double from = double(bars.front().from);
    const double span = double(bars.back().to) - from + 1;
    auto xOf = [&](double credits) { return plot.left() + (credits - from) / span * plot.width(); };
    paintBottomLabels(p, *this, plot, from, from + span - 1,
                      [&](double credits) { return xOf(credits + 0.5); });

    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (const Bar& bar : bars) {
        const double left = xOf(double(bar.from));
        const double right = xOf(double(bar.to) + 1);
        const double h = bar.chance / high * plot.height();
        p.fillRect(QRectF(left, plot.bottom() - h, std::max(1.0, right - left - 0.6), h), Bars);
    }
    // The percentiles: the 5 %, median and 95 % named, the quartiles drawn lighter.
    p.setClipping(false);
    // Each name in the first row where it clears the one before it there.
    std::array<double, 3> rowRight;
    rowRight.fill(-1e9);
    for (std::size_t q = 0; q < RiskPercentiles.size(); ++q) {
        const double x = xOf(double(percentiles_[q]) + 0.5);
        if (x < plot.left() - 1 || x > plot.right() + 1)
            continue;
        const bool named = q % 2 == 0;
        QColor colour = Mark;
        colour.setAlpha(named ? 230 : 130);
        p.setPen(QPen(colour, named ? 1.6 : 1.0, named ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (!named)
            continue;
        const QString text = wholeText(RiskPercentiles[q]) + percentSign();
        const int w = metrics.horizontalAdvance(text) + 4;
        QRectF box(x + 2, plot.top() + 1, w, metrics.height());
        if (box.right() > plot.right())
            box.moveRight(x - 2);
        std::size_t row = 0;
        while (row + 1 < rowRight.size() && box.left() < rowRight[row] + 2)
            ++row;
        box.moveTop(plot.top() + 1 + double(row) * metrics.height());
        rowRight[row] = box.right();
        // The words on a dark patch, so that the bars under them do not hide them.
        p.fillRect(box, QColor(6, 20, 48, 200));
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

} // namespace velmora
