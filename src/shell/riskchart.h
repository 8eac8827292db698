// The Bankroll page's two charts: the chance of having gone broke as the rounds go on, and the
// bankroll's distribution at the end with its percentiles marked. Painted here, in the manner
// of the History window's bankroll chart.
#pragma once

#include "core/odds/risk.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

namespace velmora {

// The chance of ruin within the first k rounds against k. Without a chance per round only the
// end's is known, and shows as one point.
class RuinChart : public QWidget {
    Q_OBJECT
public:
    explicit RuinChart(QWidget* parent = nullptr);

    // ruinByRound[k]: the chance of ruin within the first k + 1 rounds; `ruin` the end's.
    void setCurve(std::vector<double> ruinByRound, double ruin, std::int64_t rounds);
    void clear();
    bool empty() const { return rounds_ <= 0; }
    // The curve brought down to at most `count` points: (rounds played, chance).
    std::vector<QPointF> points(int count) const;
    QRect plotRect() const;

    QSize sizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> curve_;
    double ruin_ = 0;
    std::int64_t rounds_ = 0;
};

// The end bankroll's chances in bars of equal width in credits, from about the 0.1 % point to
// the 99.9 % point, the five percentiles marked.
class EndChart : public QWidget {
    Q_OBJECT
public:
    explicit EndChart(QWidget* parent = nullptr);

    void setDistribution(std::vector<BankrollChance> end,
                         const std::array<std::int64_t, 5>& percentiles);
    void clear();
    bool empty() const { return end_.empty(); }

    // The bars for a plot `count` bars wide: each its first credit value and its chance.
    struct Bar {
        std::int64_t from = 0;
        std::int64_t to = 0; // the last credit value it holds
        double chance = 0;
    };
    std::vector<Bar> bars(int count) const;
    QRect plotRect() const;

    QSize sizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<BankrollChance> end_;
    std::array<std::int64_t, 5> percentiles_{};
};

} // namespace velmora
