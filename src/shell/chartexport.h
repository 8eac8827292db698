// A strategy chart on paper: the words every showing of a chart shares (its title, its tier,
// its cost), and the chart written whole as a one-page PDF or an HTML page, both black on white
// with ruled tables so they read the same printed in black and white.
#pragma once

#include "core/odds/strategychart.h"

#include <QString>

namespace velmora {

// "Beginner", "Intermediate", "Expert".
QString tierName(ChartTier tier);
// "Jacks or Better 9/6: expert strategy chart".
QString chartTitle(const QString& machineName, const StrategyChart& chart);
// "At 5 coins, 45 lines. Return with this chart 99.54 %, with best play 99.54 %."
QString chartSummary(const StrategyChart& chart);
// A return given up, as a percent of the stake with the digits a small cost needs ("0.00163 %");
// never below nothing, so the rounding of two equal returns reads "0 %".
QString chartCostText(double cost);
// How a chart is read, and what its columns say.
QString chartReading();

// The chart as a standalone HTML page (UTF-8): every line with its rank, its text, how often it
// decides a hand and its skip cost. The machine's name, which may be a player's, is escaped.
QString chartHtml(const QString& machineName, const StrategyChart& chart);

// Write the chart to `path`, whole or not at all (a file already there stays as it was when
// the write fails). False, with `error` saying why, when it could not be written.
bool writeChartHtml(const QString& path, const QString& machineName, const StrategyChart& chart,
                    QString* error = nullptr);
// One A4 page however long the chart: the type shrinks and the lines run on in columns, the
// page turned sideways, until every line fits whole.
bool writeChartPdf(const QString& path, const QString& machineName, const StrategyChart& chart,
                   QString* error = nullptr);

} // namespace velmora
