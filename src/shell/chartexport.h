// A strategy chart on paper: the words every showing of a chart shares (its title, its tier,
// its cost), and the chart written whole as a one-page PDF or an HTML page, both black on white
// with ruled tables so they read the same printed in black and white.
#pragma once

#include "core/odds/casinoblackjackodds.h"
#include "core/odds/strategychart.h"

#include <QString>
#include <QStringList>

#include <optional>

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

// ---- Casino BlackJack's basic-strategy chart -----------------------------------------------

// "6 decks, the dealer stands on soft 17, double on any two cards, double after a split, split
// to 4 hands, no resplitting aces, split aces get one card, no surrender, the dealer peeks for
// blackjack, blackjack pays 3:2."
QString blackjackRulesSentence(const BlackjackRules& rules);
// The house's edge from the player's expected result per bet (blackjackEdge): "0.405 %", a
// real minus where the player has the edge; a dash for no figure.
QString houseEdgeText(double playerResult);
// What the chart's moves mean, as the legend and the paper say it.
QString blackjackChartReading();

// A grid of the chart as it is read: the row names ("5" .. "21", "13" .. "21", "2,2" .. "A,A")
// and each row's moves against 2 .. 9, T, A.
enum class ChartGrid { Hard, Soft, Pairs };
QString chartGridName(ChartGrid grid); // "Hard totals", "Soft totals", "Pairs"
QStringList chartRowNames(ChartGrid grid);
const ChartRow& chartGridRow(const BasicStrategyChart& chart, ChartGrid grid, int row);
QStringList chartUpCards(); // "2" .. "9", "T", "A"

// The edges a chart is written with, when they are known.
struct BlackjackChartEdges {
    std::optional<double> basic;       // the player's result with the chart
    std::optional<double> composition; // with composition-dependent play
};

// The chart as a standalone HTML page, black on white: the rules above the three grids.
QString blackjackChartHtml(const BlackjackRules& rules, const BasicStrategyChart& chart,
                           const BlackjackChartEdges& edges);
// Written whole or not at all, as the poker charts; false with `error` saying why.
bool writeBlackjackChartHtml(const QString& path, const BlackjackRules& rules,
                             const BasicStrategyChart& chart, const BlackjackChartEdges& edges,
                             QString* error = nullptr);
// One A4 page: the rules and edges, hard totals beside soft totals and pairs, ruled.
bool writeBlackjackChartPdf(const QString& path, const BlackjackRules& rules,
                            const BasicStrategyChart& chart, const BlackjackChartEdges& edges,
                            QString* error = nullptr);

} // namespace velmora
