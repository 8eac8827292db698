// The Odds window's Casino BlackJack page: the house's rules chosen, the house edge under basic
// and composition-dependent play, and the basic-strategy chart for those rules (hard totals,
// soft totals and pairs against each up card) worked out by the odds service, coloured by move
// and exported as a one-page PDF or an HTML page.
#pragma once

#include "core/odds/casinoblackjackodds.h"
#include "platform/odds/oddsjobs.h"
#include "platform/widgets/layoutscale.h"

#include <QString>
#include <QWidget>

#include <any>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;

namespace velmora {

class AlignGrid;
class BevelPanel;
class OddsService;
class OddsTicket;

// The page's name in links ("odds:casinoblackjack").
QString casinoChartPageName();

// The colour a chart cell is painted for its move: hit, stand, double, split and surrender each
// their own, as printed charts colour them.
QColor chartMoveColor(ChartMove move);

class CasinoChartPage : public QWidget {
    Q_OBJECT
public:
    // `width` and `height` in design pixels; the chart and the edges are worked out on
    // `service` by `build` and `edge`.
    CasinoChartPage(QWidget* parent, const LayoutScale& scale, int width, int height,
                    OddsService& service, CasinoChartBuilder build = basicStrategyChart,
                    CasinoEdgeCalculator edge = blackjackEdge);
    ~CasinoChartPage() override;

    // The rules the controls show. Setting them sets the controls and shows their chart.
    const BlackjackRules& rules() const { return rules_; }
    void setRules(const BlackjackRules& rules);

    // Looked at, the page works out what it lacks for its rules; hidden, it waits. Until the
    // player chooses rules of their own here, each showing follows the table's remembered ones.
    void setActive(bool active);
    bool active() const { return active_; }
    // Whether a figure or the chart is still to come.
    bool busy() const;

    // What the page shows now; null or empty while it is to come (or could not be had).
    const BasicStrategyChart* chart() const { return chart_ ? &*chart_ : nullptr; }
    std::optional<double> edge(EdgeStrategy strategy) const;

    // Writes the chart shown to `path`; a failed write is told in the suite's message box.
    // False when nothing was written (no chart yet, or the write failed).
    bool exportPdf(const QString& path);
    bool exportHtml(const QString& path);
    using PathChooser = std::function<QString(const QString& caption, const QString& suggested,
                                              const QString& filter)>;
    void setPathChooser(PathChooser choose) { choosePath_ = std::move(choose); }

    QComboBox* decksBox;
    QComboBox* soft17Box;
    QComboBox* doubleBox;
    QComboBox* splitBox;
    QComboBox* paysBox;
    QComboBox* surrenderBox;
    QComboBox* holeCardBox;
    QCheckBox* dasBox;
    QCheckBox* rsaBox;
    QCheckBox* hsaBox;
    QLabel* basicEdge;
    QLabel* compositionEdge;
    QLabel* status;
    QProgressBar* progress;
    AlignGrid* hardGrid;
    AlignGrid* softGrid;
    AlignGrid* pairGrid;
    BevelPanel* pdfButton;
    BevelPanel* htmlButton;

private:
    void buildRules(int top, int inner);
    void buildEdges(int top, int inner);
    AlignGrid* buildGrid(const QString& name, int rows, const QString& corner, int left, int top,
                         int columnWidth);
    void buildLegend(int left, int top, int width);
    void showRules();   // the controls from rules_
    void rulesChosen(); // rules_ from the controls
    void ensureWork();  // starts what the rules still lack
    void stopWork();
    void take(int slot, const QString& key, const std::any& value);
    void refresh();
    void fillGrid(AlignGrid* grid, int gridIndex);
    void exportAs(bool pdf);
    bool report(bool written, const QString& path, const QString& why);

    LayoutScale scale_;
    OddsService& service_;
    CasinoChartBuilder build_;
    CasinoEdgeCalculator edge_;
    PathChooser choosePath_;
    BlackjackRules rules_;
    bool ownRules_ = false; // the player chose rules here: the table's no longer replace them
    bool active_ = false;
    bool showing_ = false; // the controls are being set from rules_

    // The chart and the two edges: each its key, its ticket while under way, what came back,
    // and whether it came back with nothing.
    static constexpr int Slots = 3;
    std::array<QString, Slots> keys_{};
    std::array<OddsTicket*, Slots> tickets_{};
    std::array<bool, Slots> failed_{};
    std::optional<BasicStrategyChart> chart_;
    std::array<std::optional<double>, 2> edges_{};
};

} // namespace velmora
