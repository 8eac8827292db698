// The Strategy view of the Odds window's poker pages: the strategy chart of the page's machine
// at its bet, in three tiers by choice, each line with how often it decides a dealt hand and
// what striking it out would cost, the tier's return beside best play's; built by the odds
// service only once the view is shown, with its progress and a Cancel, and exported as a
// one-page PDF or an HTML page.
#pragma once

#include "core/odds/strategychart.h"
#include "platform/odds/oddsjobs.h"
#include "platform/widgets/layoutscale.h"

#include <QString>
#include <QWidget>
#include <any>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QTableWidget;

namespace velmora {

class BevelPanel;
class OddsService;
class OddsTicket;

class StrategyView : public QWidget {
    Q_OBJECT
public:
    // Laid out in `width` x `height` design pixels through `scale`; the charts are built on
    // `service` by `build`.
    StrategyView(QWidget* parent, const LayoutScale& scale, int width, int height,
                 OddsService& service, ChartBuilder build);
    ~StrategyView() override;

    // The machine, under the name the player knows it by, and the coins the chart is for. Work
    // for other pays or coins is no longer wanted; a chart kept for these shows at once.
    void setMachine(const VideoPokerMachine& machine, const QString& name, int coins);
    // Whether the player is looking. Looked at, the chart is built unless it is kept already
    // or the player stopped this very build; not looked at, work under way stops.
    void setActive(bool active);
    bool active() const { return active_; }

    ChartTier tier() const { return tier_; }
    void chooseTier(ChartTier tier);
    // The chosen tier's chart; null while there is none.
    const StrategyChart* chart() const;
    // Whether a chart is being built for the view now.
    bool busy() const { return ticket_ != nullptr; }
    // Cancel's button: the build stops and nothing of it is shown; Build chart's starts it
    // again.
    void cancel();
    void build();

    // Writes the chart shown to `path`; a failed write is told in the suite's message box.
    // False when nothing was written (no chart, or the write failed).
    bool exportPdf(const QString& path);
    bool exportHtml(const QString& path);
    // Where the export buttons write: asked in the file dialog unless a test gives its own.
    using PathChooser = std::function<QString(const QString& caption, const QString& suggested,
                                              const QString& filter)>;
    void setPathChooser(PathChooser choose) { choosePath_ = std::move(choose); }

private:
    void buildTierRow();
    void buildSummary(int top, int width);
    void buildStatusRow(int top, int width);
    void buildTable(int top, int width, int height);
    void buildExportRow(int top, int width);

    void ensureChart(); // starts the build when the view needs one
    void start();
    void stopWork();
    void done(const QString& key, const std::any& value);
    void refresh();
    void fillTable(const StrategyChart* chart);
    void fitRows();
    void exportAs(bool pdf);
    bool report(bool written, const QString& path, const QString& why);
    // The machine's name as the player reads it: a suite machine's in the player's language, a
    // player's table's as it was typed. The file names keep the English.
    QString shownName() const;

    LayoutScale scale_;
    OddsService& service_;
    ChartBuilder build_;
    PathChooser choosePath_;

    VideoPokerMachine machine_;
    QString name_;
    int coins_ = 0;
    QString key_;
    std::vector<StrategyChart> charts_; // the three tiers for key_, once built
    QString stoppedKey_;                // the build the player cancelled
    bool failed_ = false;               // the build for key_ came back without charts
    bool active_ = false;
    ChartTier tier_ = ChartTier::Beginner;
    OddsTicket* ticket_ = nullptr;
    QString filledFor_; // the chart and tier the table holds; empty for none

    std::array<BevelPanel*, ChartTierCount> tierButtons_{};
    QLabel* tierTitle_ = nullptr;
    QLabel* tierCaption_ = nullptr;
    QLabel* chartReturn_ = nullptr;
    QLabel* bestReturn_ = nullptr;
    QLabel* cost_ = nullptr;
    int figureWidth_ = 0;
    QProgressBar* progress_ = nullptr;
    BevelPanel* action_ = nullptr; // Cancel while building, Build chart when stopped
    QLabel* status_ = nullptr;
    QTableWidget* table_ = nullptr;
    BevelPanel* pdfButton_ = nullptr;
    BevelPanel* htmlButton_ = nullptr;
};

} // namespace velmora
