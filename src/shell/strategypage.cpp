// The Strategy view: a poker machine's chart built on the odds service, shown tier by tier and
// exported.
#include "shell/strategypage.h"

#include "core/records/showinfo.h"
#include "core/text/text.h"
#include "platform/odds/oddsservice.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/palette.h"
#include "shell/chartexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using namespace palette;

// Keeps a set of fixed-position widgets in step with a few state fields: the key of the wanted
// charts, the charts held, the ticket of a running build, and the marks left by a cancelled or
// failed one. A change of machine, tier or visibility alters those fields and then calls refresh,
// which works out from them what is shown, enabled and filled in. Charts come from the service's
// cache or from a submitted job, whose ticket feeds the progress bar and finally hands its result
// to done. The widgets must all exist before the first refresh, because it uses them unchecked.
const QColor ChoiceColor(236, 236, 236);
const QColor ChosenColor = Yellow;
const QString Working = QStringLiteral("\u2026");
const QString Nothing = QStringLiteral("\u2013");

constexpr int RowHeight = 36;     // the tier row and the export row
constexpr int SummaryHeight = 60; // the black panel of returns
constexpr int StatusHeight = 26;
constexpr int Gap = 6;
constexpr int FigureBlock = 144; // each return's block in the panel
constexpr int TableFont = 14;

// A label of the summary panel: white unless said, on the panel's black.
QLabel* panelLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& color,
                   const QRect& geometry, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    label->setAlignment(align);
    label->setGeometry(geometry);
    return label;
}

// A file name made of the words of a machine's name: "Jacks-or-Better-9-6".
QString fileStem(const QString& name) {
    QString stem = name;
    // Each run of characters other than ASCII letters and digits becomes one hyphen, so "Jacks or
    // Better 9/6" gives "Jacks-or-Better-9-6". Accented letters are replaced as well.
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    // Skipping empty fields drops a hyphen left at either end, so "(Deuces)" becomes "Deuces" and
    // not "-Deuces-". A name without a single ASCII letter or digit ends up empty and takes the
    // fallback below.
    stem = stem.section(QLatin1Char('-'), 0, -1, QString::SectionSkipEmpty);
    return stem.isEmpty() ? QStringLiteral("machine") : stem;
}

// A tier's button is found by its English name ("tierExpert"), whatever the language shown.
QString tierObjectName(ChartTier tier) {
    switch (tier) {
    case ChartTier::Beginner:
        return QStringLiteral("tierBeginner");
    case ChartTier::Intermediate:
        return QStringLiteral("tierIntermediate");
    // Expert shares the return after the switch, so the function has a result even for a value
    // outside the enumeration.
    case ChartTier::Expert:
        break;
    }
    return QStringLiteral("tierExpert");
}

} // namespace

// The service is held by reference, so it must outlive the view. Width and height are design
// pixels; the builders below work in those units and scale only when they set a geometry or a
// font.
StrategyView::StrategyView(QWidget* parent, const LayoutScale& scale, int width, int height,
                           OddsService& service, ChartBuilder build)
    : QWidget(parent), scale_(scale), service_(service), build_(std::move(build)) {
    setObjectName(QStringLiteral("strategyView"));
    resize(scale_(width), scale_(height));
    // The tiers, their returns, the chart (or while there is none, how its building goes),
    // and the export buttons.
    buildTierRow();
    // The rows are stacked from both ends and the table takes what is left. The summary starts at
    // 36 + 6 = 42 and the table at 42 + 60 + 6 = 108; with a height of 500 the export row starts
    // at 464 and the table is 464 - 6 - 108 = 350 high.
    const int summaryTop = RowHeight + Gap;
    buildSummary(summaryTop, width);
    const int tableTop = summaryTop + SummaryHeight + Gap;
    const int exportTop = height - RowHeight;
    buildTable(tableTop, width, exportTop - Gap - tableTop);
    // The status row starts at the table's own top, since it stands in for the table while there
    // is no chart.
    buildStatusRow(tableTop, width);
    buildExportRow(exportTop, width);
    refresh();
}

// Work still under way goes with its ticket.
StrategyView::~StrategyView() = default;

void StrategyView::buildTierRow() {
    const QFont font = scale_.font(suiteFont(), 15, true);
    // Indexed by the tier's numeric value, so the order must follow ChartTier. With the gap of 6
    // the buttons start at 0, 130 and 286.
    const std::array<int, ChartTierCount> widths = {124, 150, 110};
    int x = 0;
    for (int t = 0; t < ChartTierCount; ++t) {
        const auto tier = ChartTier(t);
        BevelPanel* button =
            captionButton(this, tierObjectName(tier), tierName(tier),
                          scale_.rect(x, 0, widths[std::size_t(t)], RowHeight), font, scale_(2));
        // The tier is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(button, &BevelPanel::clicked, this, [this, tier] { chooseTier(tier); });
        tierButtons_[std::size_t(t)] = button;
        x += widths[std::size_t(t)] + Gap;
    }
}

void StrategyView::buildSummary(int top, int width) {
    auto* panel = new BevelPanel(this, QStringLiteral("summaryPanel"));
    panel->setColor(Black);
    panel->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, scale_(3));
    panel->setGeometry(scale_.rect(0, top, width, SummaryHeight));

    // The three figure blocks sit against the right edge and the tier's title takes the rest. For
    // a width of 800 the blocks start at 368, 512 and 656, and the title is 348 wide.
    const int left = width - 3 * FigureBlock;
    tierTitle_ = panelLabel(panel, QStringLiteral("tierTitle"), scale_.font(suiteFont(), 20, true),
                            Red, scale_.rect(14, 5, left - 20, 28));
    tierCaption_ = panelLabel(panel, QStringLiteral("tierCaption"), scale_.font(suiteFont(), 13),
                              Qt::white, scale_.rect(14, 32, left - 20, 22));
    const std::array<QString, 3> titles = {tr("THIS CHART"), tr("BEST PLAY"),
                                           tr("COST", "the return the chart gives up")};
    const std::array<QString, 3> names = {QStringLiteral("chartReturn"),
                                          QStringLiteral("bestReturn"), QStringLiteral("cost")};
    const std::array<QColor, 3> colours = {Yellow, QColor(Qt::white), Yellow};
    std::array<QLabel*, 3> figures{};
    // Kept in design pixels, 132 of each block's 144, which leaves a gap of 12 between figures.
    // refresh scales it again when it fits a long figure into its label.
    figureWidth_ = FigureBlock - 12;
    for (int i = 0; i < 3; ++i) {
        const int x = left + i * FigureBlock;
        // The small titles never change after this, so no pointer to them is kept; the figures
        // below them stay without text until refresh fills them.
        panelLabel(panel, names[std::size_t(i)] + QStringLiteral("Title"),
                   scale_.font(suiteFont(), 12, true), Red, scale_.rect(x, 5, figureWidth_, 20),
                   Qt::AlignRight | Qt::AlignVCenter)
            ->setText(titles[std::size_t(i)]);
        figures[std::size_t(i)] =
            panelLabel(panel, names[std::size_t(i)], scale_.font(suiteFont(), 24, true),
                       colours[std::size_t(i)], scale_.rect(x, 24, figureWidth_, 32),
                       Qt::AlignRight | Qt::AlignVCenter);
    }
    // These positions follow the order of the names array above; reordering one without the other
    // would put a return under the wrong title.
    chartReturn_ = figures[0];
    bestReturn_ = figures[1];
    cost_ = figures[2];
}

void StrategyView::buildStatusRow(int top, int width) {
    constexpr int ActionWidth = 130;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("chartProgress"));
    // Progress is counted in thousandths, so 250 reads as 25 % and the bar can move in steps finer
    // than the whole percents in its text. The ticket's progress is connected straight to setValue
    // and must use the same range.
    progress_->setRange(0, 1000);
    progress_->setFont(scale_.font(suiteFont(), 12, true));
    progress_->setFormat(tr("Building the chart from every deal: %p %"));
    progress_->setAlignment(Qt::AlignCenter);
    // The bar is 18 high in a row of 26, so an offset of 4 centres it.
    progress_->setGeometry(scale_.rect(0, top + 4, width - ActionWidth - Gap, 18));
    progress_->hide();

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("chartStatus"));
    status_->setFont(scale_.font(suiteFont(), 13, true));
    status_->setStyleSheet(QStringLiteral("color: navy;"));
    status_->setGeometry(scale_.rect(0, top, width - ActionWidth - Gap, StatusHeight));

    action_ = captionButton(this, QStringLiteral("chartAction"), tr("Cancel"),
                            scale_.rect(width - ActionWidth, top, ActionWidth, StatusHeight),
                            scale_.font(suiteFont(), 14, true), scale_(2));
    action_->setColor(ChoiceColor);
    // One button does both jobs, and which one is settled at the moment of the click by whether a
    // ticket exists. refresh keeps the caption in line with the same test.
    connect(action_, &BevelPanel::clicked, this, [this] {
        if (busy())
            cancel();
        else
            build();
    });
}

void StrategyView::buildTable(int top, int width, int height) {
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("chartTable"));
    table_->setAccessibleName(tr("Strategy chart"));
    table_->setGeometry(scale_.rect(0, top, width, height));
    table_->setFont(scale_.font(suiteFont(), TableFont));
    table_->setHorizontalHeaderLabels({QStringLiteral("#"), tr("Hold the first line the hand has"),
                                       tr("Decides"), tr("Skip cost")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // No sideways scrolling is needed: the hold column stretches or shrinks to the space the other
    // three leave, and its text wraps.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setWordWrap(true);
    table_->setCornerButtonEnabled(false);
    QHeaderView* header = table_->horizontalHeader();
    header->setFont(scale_.font(suiteFont(), TableFont, true));
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (QTableWidgetItem* hold = table_->horizontalHeaderItem(1))
        hold->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The call without a section sets the mode of every column, so it has to come before the one
    // that lets column 1 stretch; the other way round it would undo it.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // The %2 marker stands in two places and a single arg call fills both. The cell padding of
    // scale_(4) on each side is counted again in fillTable's column widths, so the two must change
    // together.
    table_->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: white;"
                                         " gridline-color: #6e6e6e; border: %1px solid navy; }"
                                         "QHeaderView::section { background: black; color: red;"
                                         " border: none; border-bottom: 1px solid #6e6e6e;"
                                         " border-right: 1px solid #6e6e6e; padding: 0 %2px; }"
                                         "QTableWidget::item { padding: 0 %2px; }")
                              .arg(scale_(3))
                              .arg(scale_(4)));
    // A wrapped line's row grows to its words whenever the hold column's width changes.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section == 1)
            fitRows();
    });
}

void StrategyView::buildExportRow(int top, int width) {
    constexpr int PdfWidth = 140;
    constexpr int HtmlWidth = 150;
    auto* note = new QLabel(this);
    note->setObjectName(QStringLiteral("chartNote"));
    note->setWordWrap(true);
    note->setFont(scale_.font(suiteFont(), 12));
    note->setText(tr("Decides: how often the line decides a dealt hand. Skip cost: "
                     "the return lost if the line were struck out."));
    note->setGeometry(scale_.rect(0, top, width - PdfWidth - HtmlWidth - 2 * Gap, RowHeight));
    const QFont font = scale_.font(suiteFont(), 15, true);
    pdfButton_ = captionButton(
        this, QStringLiteral("exportPdf"), tr("Export PDF\u2026"),
        scale_.rect(width - PdfWidth - HtmlWidth - Gap, top, PdfWidth, RowHeight), font, scale_(2));
    htmlButton_ =
        captionButton(this, QStringLiteral("exportHtml"), tr("Export HTML\u2026"),
                      scale_.rect(width - HtmlWidth, top, HtmlWidth, RowHeight), font, scale_(2));
    connect(pdfButton_, &BevelPanel::clicked, this, [this] { exportAs(true); });
    connect(htmlButton_, &BevelPanel::clicked, this, [this] { exportAs(false); });
}

// The key is made from the machine and the coins but not the name. The same machine under a new
// name therefore keeps its charts, any running build and the mark of a cancelled one, and only the
// name used for exports changes.
void StrategyView::setMachine(const VideoPokerMachine& machine, const QString& name, int coins) {
    const QString key = strategyChartsKey(machine, coins);
    name_ = name;
    if (key != key_) {
        // The old build is dropped before the key changes, and ensureChart comes last because it
        // reads the fields set here: charts left in place would make it return at once, and start
        // submits machine_ and coins_.
        stopWork();
        key_ = key;
        machine_ = machine;
        coins_ = coins;
        charts_.clear();
        stoppedKey_.clear();
        failed_ = false;
        ensureChart();
    }
    refresh();
}

// Leaving the view drops a running build but keeps finished charts. Unlike cancel, it does not
// mark the key as stopped, so the build starts afresh when the view becomes active again.
void StrategyView::setActive(bool active) {
    active_ = active;
    if (active)
        ensureChart();
    else
        stopWork();
    refresh();
}

// No build is needed here, since one job delivers the charts of all tiers and the switch only
// picks another of them.
void StrategyView::chooseTier(ChartTier tier) {
    tier_ = tier;
    refresh();
}

// The pointer leads into charts_ and is good only until that vector is cleared or replaced, so
// callers use it at once and do not keep it. The search goes by tier, so the order of the charts
// does not matter.
const StrategyChart* StrategyView::chart() const {
    for (const StrategyChart& chart : charts_)
        if (chart.tier == tier_)
            return &chart;
    return nullptr;
}

void StrategyView::cancel() {
    if (!busy())
        return;
    stopWork();
    // Remembering the key keeps ensureChart from restarting the build when the view is hidden and
    // shown again. The mark lasts until build is called or setMachine brings another key.
    stoppedKey_ = key_;
    refresh();
}

// Lifts both things that hold a build back, the player's cancel and an earlier failure. The other
// conditions in ensureChart still apply, so nothing is started while the view is inactive.
void StrategyView::build() {
    stoppedKey_.clear();
    failed_ = false;
    ensureChart();
    refresh();
}

// Tries the cheapest source first: charts already held, then the service's cache, then a new
// build. The cache is asked even when the view is inactive, stopped or failed, because showing
// kept charts costs no work.
void StrategyView::ensureChart() {
    if (!charts_.empty() || key_.isEmpty())
        return;
    if (const std::optional<std::any> kept = service_.cached(key_)) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // and control then falls through to the build.
        if (const auto* charts = std::any_cast<std::vector<StrategyChart>>(&*kept)) {
            charts_ = *charts;
            return;
        }
    }
    // Each condition blocks a different unwanted start: nobody looking, a build already running, a
    // failure that would only repeat itself, and a build the player cancelled.
    if (active_ && !busy() && !failed_ && stoppedKey_ != key_)
        start();
}

// Overwrites ticket_ without releasing an earlier one, so it may be called only when no build is
// running; ensureChart checks that.
void StrategyView::start() {
    ticket_ = service_.submit(key_, strategyChartsWork(machine_, coins_, build_), this);
    progress_->setValue(0);
    connect(ticket_, &OddsTicket::progressed, progress_, &QProgressBar::setValue);
    // The key is captured by value, so the result carries the key it was built for and done can
    // compare it with the key wanted by then.
    connect(ticket_, &OddsTicket::finished, this,
            [this, key = key_](const std::any& value) { done(key, value); });
}

// Harmless when nothing runs, since deleting null does nothing. The member is cleared before the
// deletion, so busy is already false while the ticket goes. As the deletion is immediate, this
// must not be called from inside the ticket's own signal; done uses deleteLater for that reason.
void StrategyView::stopWork() {
    // Deleting the ticket tells the service nobody here wants the charts: nothing of them
    // reaches the view after this.
    delete std::exchange(ticket_, nullptr);
}

void StrategyView::done(const QString& key, const std::any& value) {
    if (ticket_) {
        ticket_->deleteLater(); // it is in the middle of telling this
        ticket_ = nullptr;
    }
    if (key != key_)
        return;
    const auto* charts = std::any_cast<std::vector<StrategyChart>>(&value);
    // A result counts only if it has the expected type, one chart for each tier, and every chart
    // complete. Two finished charts out of three are treated as a failure, and none of them is
    // shown. The null test comes first because the other two read through the pointer.
    const bool complete = charts && charts->size() == std::size_t(ChartTierCount) &&
                          std::all_of(charts->begin(), charts->end(),
                                      [](const StrategyChart& c) { return c.complete; });
    if (complete)
        charts_ = *charts;
    else
        failed_ = true; // told, and built again only when asked
    refresh();
}

void StrategyView::refresh() {
    for (int t = 0; t < ChartTierCount; ++t)
        tierButtons_[std::size_t(t)]->setColor(ChartTier(t) == tier_ ? ChosenColor : ChoiceColor);
    const StrategyChart* shown = chart();
    // The test for an empty key matters before the first setMachine: both keys are empty then, and
    // would otherwise match and read as a cancelled build.
    const bool stopped = !shown && !busy() && stoppedKey_ == key_ && !key_.isEmpty();

    switch (tier_) {
    case ChartTier::Beginner:
        tierTitle_->setText(tr("BEGINNER CHART"));
        break;
    case ChartTier::Intermediate:
        tierTitle_->setText(tr("INTERMEDIATE CHART"));
        break;
    case ChartTier::Expert:
        tierTitle_->setText(tr("EXPERT CHART"));
        break;
    }
    if (shown)
        tierCaption_->setText(tr("%1 lines at bet %2").arg(shown->lines.size()).arg(coins_));
    else
        tierCaption_->setText(tr("at bet %1").arg(coins_));
    // The ellipsis stands while a build runs or may still come, for instance before the view is
    // first active; the dash appears only after a cancel or a failure.
    const QString none = busy() || (!stopped && !failed_) ? Working : Nothing;
    auto setFigure = [this](QLabel* label, const QString& text, int size) {
        // A long figure (a tiny cost's many digits) takes a smaller face rather than losing
        // digits.
        QFont font = scale_.font(suiteFont(), size, true);
        // Each call starts from the full size, so a short figure regains the large face after a
        // long one. The loop takes off one pixel at a time until the text fits or the size reaches
        // scale_(12). It relies on a font sized in pixels: one sized in points reports -1 and
        // would not shrink.
        while (QFontMetrics(font).horizontalAdvance(text) > scale_(figureWidth_) &&
               font.pixelSize() > scale_(12))
            font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
        label->setText(text);
    };
    setFigure(chartReturn_, shown ? percentText(shown->chartReturn) : none, 24);
    setFigure(bestReturn_, shown ? percentText(shown->optimalReturn) : none, 24);
    setFigure(cost_, shown ? chartCostText(shown->cost()) : none, 24);

    // Until the chart is there, its place tells how its building goes.
    table_->setVisible(shown != nullptr);
    // The bar and the status text share one place, and their conditions exclude each other. The
    // button beside them also appears after a cancel or a failure, as the way to start again.
    progress_->setVisible(busy());
    status_->setVisible(!shown && !busy());
    action_->setVisible(busy() || stopped || failed_);
    action_->setCaption(busy() ? tr("Cancel") : tr("Build chart"));
    if (stopped)
        status_->setText(tr("Stopped: the chart was not built."));
    else if (failed_)
        status_->setText(tr("The chart could not be built for this table."));
    else
        status_->setText(QString());

    for (BevelPanel* button : {pdfButton_, htmlButton_}) {
        button->setEnabled(shown != nullptr);
        button->setColor(ChoiceColor);
        button->setFontColor(shown ? Navy : QColor(Qt::gray));
    }
    // The table is filled again only for another chart: a bet clicked again keeps its place.
    const QString filled =
        shown ? key_ + QLatin1Char('/') + QLatin1String(tierId(tier_)) : QString();
    // Without a chart the text is empty, which differs from the last chart's, so fillTable is
    // called with null and clears the rows. If the same chart comes back later, it is filled in
    // again.
    if (filled != filledFor_) {
        filledFor_ = filled;
        fillTable(shown);
    }
}

void StrategyView::fillTable(const StrategyChart* chart) {
    const int rows = chart ? int(chart->lines.size()) : 0;
    table_->setRowCount(rows);
    const QFont bold = scale_.font(suiteFont(), TableFont, true);
    const QFontMetrics metrics(bold);
    // The style sheet's padding on both sides plus a little slack, 4 * 2 + 6 = 14 pixels at a
    // scale of one.
    const int padding = scale_(4) * 2 + scale_(6);
    // Starting widths: room for three digits, so the number column keeps its width for charts of
    // up to 999 lines, and room for the two headings. Column 1 stays at 0 because it stretches and
    // is never given a width.
    std::array<int, 4> widths = {
        metrics.horizontalAdvance(QStringLiteral("000")) + padding,
        0,
        metrics.horizontalAdvance(tr("Decides")) + padding,
        metrics.horizontalAdvance(tr("Skip cost")) + padding,
    };
    for (int r = 0; r < rows; ++r) {
        const ChartLine& line = chart->lines[std::size_t(r)];
        const std::array<QString, 4> cells = {QString::number(r + 1),
                                              QString::fromStdString(nameText(line.text)),
                                              chanceText(line.share), chartCostText(line.skipCost)};
        for (int c = 0; c < 4; ++c) {
            // Items from the last chart are reused, and only cells without one get a new item,
            // which the table then owns. Text, alignment and colour are set every time, so nothing
            // of the old chart remains.
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            item->setText(cells[std::size_t(c)]);
            item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            item->setForeground(c == 0 ? QColor(Red) : QColor(Qt::white));
            if (c != 1) {
                item->setFont(bold);
                widths[std::size_t(c)] =
                    std::max(widths[std::size_t(c)],
                             metrics.horizontalAdvance(cells[std::size_t(c)]) + padding);
            }
        }
    }
    for (int c : {0, 2, 3})
        table_->setColumnWidth(c, widths[std::size_t(c)]);
    table_->scrollToTop();
    // New column widths resize the stretching column and so fit the rows through the header's
    // signal. When the widths come out the same no signal is sent, yet the texts have changed, so
    // the rows are fitted here too.
    fitRows();
}

void StrategyView::fitRows() {
    table_->resizeRowsToContents();
}

void StrategyView::exportAs(bool pdf) {
    const StrategyChart* shown = chart();
    if (!shown)
        return;
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("html");
    const QString suggested = QDir::home().filePath(
        QStringLiteral("%1-%2-chart.%3")
            .arg(fileStem(name_), QString::fromLatin1(tierId(shown->tier)), suffix));
    const QString caption = pdf ? tr("Export the chart as PDF") : tr("Export the chart as HTML");
    const QString filter = pdf ? tr("PDF files (*.pdf)") : tr("HTML files (*.html *.htm)");
    QString path = choosePath_ ? choosePath_(caption, suggested, filter)
                               : QFileDialog::getSaveFileName(this, caption, suggested, filter);
    if (path.isEmpty())
        return;
    // The suffix is added only when the chosen name has none: "chart" becomes "chart.pdf", while
    // "chart.htm" stays as typed. The format written follows the button pressed, not the suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    // The results are not needed here, because report has already told the player of a failure.
    if (pdf)
        exportPdf(path);
    else
        exportHtml(path);
}

bool StrategyView::exportPdf(const QString& path) {
    const StrategyChart* shown = chart();
    if (!shown)
        return false;
    QString why;
    // report takes the reason by reference, so it reads the text after the write has filled it,
    // whatever order the arguments are evaluated in.
    return report(writeChartPdf(path, shownName(), *shown, &why), path, why);
}

bool StrategyView::exportHtml(const QString& path) {
    const StrategyChart* shown = chart();
    if (!shown)
        return false;
    QString why;
    return report(writeChartHtml(path, shownName(), *shown, &why), path, why);
}

QString StrategyView::shownName() const {
    return QString::fromStdString(nameText(name_.toStdString()));
}

bool StrategyView::report(bool written, const QString& path, const QString& why) {
    // Both texts go into one arg call, which fills the markers together; a path that itself
    // contains "%2" is left as it is.
    if (!written)
        ShowInfo(tr("The chart could not be written to\n%1\n(%2).")
                     .arg(QDir::toNativeSeparators(path), why)
                     .toStdString());
    return written;
}

} // namespace velmora
