// A strategy chart's words, and the chart written as HTML and as a one-page PDF.
#include "shell/chartexport.h"

#include "core/text/text.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/layoutscale.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

namespace {

// The charts' words are the player's, in the language the windows speak; one context keeps
// them together for the translators.
QString words(const char* english) {
    // Looks the text up when called, so the words follow the translator installed at that moment,
    // and Qt hands back the English when there is no translation. Callers wrap their literals in
    // QT_TRANSLATE_NOOP because the translators' extraction tool cannot see a literal through this
    // parameter. A literal passed bare would compile but stay English.
    return QCoreApplication::translate("velmora::ChartExport", english);
}

// The language a page written now is in, for its <html lang>: "en" unless translated.
QString pageLanguage() {
    // The third argument is part of the lookup key, not just a note: a translation is found under
    // the pair of text and remark, so changing the remark's wording loses the existing
    // translations.
    return QCoreApplication::translate("velmora::ChartExport", "en",
                                       "the language code of the exported page (de, fr, es)");
}

} // namespace

// The switch has no default, so a compiler that checks enum switches can point here when a tier is
// added. A value outside the three gives an empty string.
QString tierName(ChartTier tier) {
    switch (tier) {
    case ChartTier::Beginner:
        return QCoreApplication::translate("velmora::ChartExport", "Beginner", "chart tier");
    case ChartTier::Intermediate:
        return QCoreApplication::translate("velmora::ChartExport", "Intermediate", "chart tier");
    case ChartTier::Expert:
        return QCoreApplication::translate("velmora::ChartExport", "Expert", "chart tier");
    }
    return {};
}

// The Expert case leaves the switch and shares the last return, so a value outside the enum also
// gets the expert title and the result is not empty for want of a case. The same title heads the
// HTML page, the PDF page and the PDF's document properties.
QString chartTitle(const QString& machineName, const StrategyChart& chart) {
    switch (chart.tier) {
    case ChartTier::Beginner:
        return words(QT_TRANSLATE_NOOP("velmora::ChartExport", "%1: beginner strategy chart"))
            .arg(machineName);
    case ChartTier::Intermediate:
        return words(QT_TRANSLATE_NOOP("velmora::ChartExport", "%1: intermediate strategy chart"))
            .arg(machineName);
    case ChartTier::Expert:
        break;
    }
    return words(QT_TRANSLATE_NOOP("velmora::ChartExport", "%1: expert strategy chart"))
        .arg(machineName);
}

// Picks one of four sentences by whether coins and lines are exactly 1, then fills in the figures.
// Zero lines takes the plural wording and reads "0 lines".
QString chartSummary(const StrategyChart& chart) {
    // Whole sentences for one coin or line and for more, so that each language words them its
    // own way.
    const int lines = int(chart.lines.size());
    const char* sentence =
        chart.coins == 1
            ? (lines == 1 ? QT_TRANSLATE_NOOP("velmora::ChartExport",
                                              "At 1 coin, 1 line. Return with this chart %3, "
                                              "with best play %4.")
                          : QT_TRANSLATE_NOOP("velmora::ChartExport",
                                              "At 1 coin, %2 lines. Return with this chart %3, "
                                              "with best play %4."))
            : (lines == 1 ? QT_TRANSLATE_NOOP("velmora::ChartExport",
                                              "At %1 coins, 1 line. Return with this chart %3, "
                                              "with best play %4.")
                          : QT_TRANSLATE_NOOP("velmora::ChartExport",
                                              "At %1 coins, %2 lines. Return with this chart %3, "
                                              "with best play %4."));
    // The singular sentences lack %1 or %2, and QString::arg fills the lowest marker left in the
    // text, whatever its number. With 1 coin and 12 lines, an arg(coins) would put the 1 where %2
    // stands for the lines. So these two markers are replaced by name, and just when the chosen
    // sentence has them.
    QString text = words(sentence);
    if (chart.coins != 1)
        text.replace(QStringLiteral("%1"), QString::number(chart.coins));
    if (lines != 1)
        text.replace(QStringLiteral("%2"), QString::number(lines));
    // By now %3 and %4 are the lowest markers left, so the two returns land there in this order.
    // Both go in with one call, so the percent signs in the first figure are not searched for
    // markers when the second is placed.
    return text.arg(percentText(chart.chartReturn), percentText(chart.optimalReturn));
}

// Turns a cost into text, showing zero for whatever is not a real cost: a negative value, a NaN,
// an infinity, or a difference up to 1e-12. A cost of 5e-17 left over from division prints as
// zero, while 0.0002 is passed on unchanged.
QString chartCostText(double cost) {
    // Two exact returns that are equal can differ in their last bit once divided.
    return chanceText(std::isfinite(cost) && cost > 1e-12 ? cost : 0.0);
}

// The adjacent literals join into a single source text, which is the key its translation is found
// under, so an edit to any piece needs the whole paragraph translated again. The terms Decides and
// Skip cost explained here have to agree with the headings from tableHeadings.
QString chartReading() {
    return QCoreApplication::translate(
        "velmora::ChartExport",
        "Play a hand by the first line it has, reading from line 1 down: hold "
        "the cards that line names and draw the rest. Decides: how often the "
        "line is the one that decides a dealt hand. Skip cost: the return given "
        "up if the line were struck out, its hands falling to the lines below.");
}

namespace {

// The HTML rows, the width measurement in layTable and the drawing in drawTable take the share
// from here, so what is measured is what gets printed.
QString shareText(const ChartLine& line) {
    return chanceText(line.share);
}

QString costLine(const StrategyChart& chart) {
    return QCoreApplication::translate("velmora::ChartExport",
                                       "Cost against best play: %1 of every credit staked.")
        .arg(chartCostText(chart.cost()));
}

// The line's words come from the core in English; the core's names give them in the
// player's language.
QString lineText(const ChartLine& line) {
    return QString::fromStdString(nameText(line.text));
}

// The chart table's column headings, on paper as in the window.
std::array<QString, 4> tableHeadings() {
    // The order is fixed by position: layTable's widths, the alignments in drawTable and the HTML
    // cells use index 0 for the line's number, 1 for the hold, 2 for the share and 3 for the skip
    // cost. Reordering the entries means changing all of those as well.
    return {QCoreApplication::translate("velmora::ChartExport", "Line", "chart table column"),
            QCoreApplication::translate("velmora::ChartExport", "Hold", "chart table column"),
            QCoreApplication::translate("velmora::ChartExport", "Decides", "chart table column"),
            QCoreApplication::translate("velmora::ChartExport", "Skip cost", "chart table column")};
}

// Writes `bytes` to `path` through a file that takes the name only once it is whole.
bool saveWhole(const QString& path, const QByteArray& bytes, QString* error) {
    // QSaveFile writes to a temporary file and renames it in commit(). Returning before that lets
    // its destructor discard the temporary, so a file already at `path` keeps its old contents
    // when the save fails.
    QSaveFile file(path);
    // The three steps run in order and stop at the first that fails, so a file that took fewer
    // bytes than it was given is not committed. errorString() below then describes the step that
    // failed.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    // `error` may be null, for a caller that needs just the true or false.
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace

QString chartHtml(const QString& machineName, const StrategyChart& chart) {
    // Escaped once here because %1 occurs twice in the template below, in the title element and in
    // the h1.
    const QString title = chartTitle(machineName, chart).toHtmlEscaped();
    QString html;
    // Markers are matched by number, not by position, so the language can be %2 although it comes
    // first. Both values go in with one call, which keeps a "%2" inside a machine's name from
    // being taken for a marker. A percent sign followed by a digit in the style rules would be
    // taken for one, so the sizes are given in em and px. The thead and tr rules are for printing:
    // the headings repeat on each sheet and a row is not cut in two.
    html += QStringLiteral(
                "<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n"
                "<title>%1</title>\n<style>\n"
                "body { font-family: sans-serif; color: #000; background: #fff; margin: 1.5em; }\n"
                "h1 { font-size: 1.4em; margin: 0 0 0.4em; }\n"
                "p { margin: 0.3em 0; max-width: 48em; }\n"
                "table { border-collapse: collapse; margin-top: 0.8em; }\n"
                "th, td { border: 1px solid #000; padding: 0.15em 0.5em; vertical-align: top; }\n"
                "th { text-align: left; border-bottom: 2px solid #000; }\n"
                "td.figure, th.figure { text-align: right; white-space: nowrap; }\n"
                "thead { display: table-header-group; }\n"
                "tr { page-break-inside: avoid; }\n"
                "</style>\n</head>\n<body>\n<h1>%1</h1>\n")
                .arg(title, pageLanguage().toHtmlEscaped());
    // The summary holds percent signs of its own, so the three texts are substituted in one call;
    // a chain of single calls would search the summary again for markers.
    html += QStringLiteral("<p>%1</p>\n<p><strong>%2</strong></p>\n<p>%3</p>\n")
                .arg(chartSummary(chart).toHtmlEscaped(), costLine(chart).toHtmlEscaped(),
                     chartReading().toHtmlEscaped());
    const std::array<QString, 4> headings = tableHeadings();
    html += QStringLiteral("<table>\n<thead><tr><th class=\"figure\">%1</th><th>%2</th>"
                           "<th class=\"figure\">%3</th><th class=\"figure\">%4</th>"
                           "</tr></thead>\n<tbody>\n")
                .arg(headings[0].toHtmlEscaped(), headings[1].toHtmlEscaped(),
                     headings[2].toHtmlEscaped(), headings[3].toHtmlEscaped());
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const ChartLine& line = chart.lines[i];
        html +=
            QStringLiteral("<tr><td class=\"figure\">%1</td><td>%2</td>"
                           "<td class=\"figure\">%3</td><td class=\"figure\">%4</td></tr>\n")
                .arg(i + 1)
                .arg(lineText(line).toHtmlEscaped(), shareText(line), chartCostText(line.skipCost));
    }
    html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return html;
}

bool writeChartHtml(const QString& path, const QString& machineName, const StrategyChart& chart,
                    QString* error) {
    // UTF-8 here has to agree with the charset the page declares in its head, or accented letters
    // in translated text would show wrongly.
    return saveWhole(path, chartHtml(machineName, chart).toUtf8(), error);
}

namespace {

constexpr int PdfResolution = 600; // dots per inch
constexpr double MarginMm = 12;
constexpr double GapMm = 5;          // between columns of lines
constexpr double LargestPoints = 10; // the lines' type, at most
constexpr double SmallestPoints = 3.5;
// Half a point is exact in binary, so stepping down from 10 reaches 3.5 without drift and the
// smallest size is tried too: 14 sizes in all. With two orientations and up to four column counts,
// that is at most 112 layouts before writeChartPdf falls back to shrinking.
constexpr double PointStep = 0.5;
constexpr int MostColumns = 4;

// Gives device pixels at PdfResolution: 5 mm is 5 / 25.4 * 600, about 118 pixels. The result is
// right just for a writer set to that resolution, as writePdfPage sets it.
double mm(double millimetres) {
    return millimetres / 25.4 * PdfResolution;
}

// The size is in points, so its height in pixels depends on the device: 10 points is about 83
// pixels at 600 dpi. This is why the metrics in this code are built with the writer or the
// painter's device; without it they would measure for the screen.
QFont pdfFont(double points, bool bold = false) {
    QFont font = suiteFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The block above the table: the title, the summary, the cost and how to read the chart,
// each wrapped to the page's width.
struct Heading {
    struct Block {
        QString text;
        QFont font;
        // The wrapped text's height alone, without the gap that follows the block.
        double height = 0;
    };
    std::vector<Block> blocks;
    // Where the table begins: the blocks, the gap after each of them and a closing 2 mm.
    double height = 0;
};

// Measures for the writer's present width, so it has to be run again after the page is turned: a
// sideways page is wider and the paragraphs wrap to fewer lines.
Heading measureHeading(const QString& machineName, const StrategyChart& chart, double width,
                       QPaintDevice* device) {
    Heading heading;
    auto add = [&](const QString& text, const QFont& font) {
        const QFontMetricsF metrics(font, device);
        // The rectangle is made practically endless in height, so the width alone decides where
        // the text wraps and the result is the height it really needs.
        const double h =
            metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
        heading.blocks.push_back({text, font, h});
        // The gap of 0.35 line spacings is worked out again when writeChartPdf draws the blocks.
        // Change it in both places, or the text drifts from the height reserved for it and may run
        // into the table.
        heading.height += h + metrics.lineSpacing() * 0.35;
    };
    add(chartTitle(machineName, chart), pdfFont(14, true));
    add(chartSummary(chart), pdfFont(10));
    add(costLine(chart), pdfFont(10, true));
    add(chartReading(), pdfFont(8));
    heading.height += mm(2);
    return heading;
}

// Where every line goes at one type size: the columns of lines side by side, each with the
// table's heading row, filled from the top of the first.
struct TableLayout {
    QFont font;
    QFont bold;
    // The space kept clear on every side of a cell's text, in pixels.
    double pad = 0;
    double headerHeight = 0;
    std::array<QString, 4> headings; // line, hold, decides, skip cost
    // Shared by all the columns of lines. The hold's width is what the three figure columns leave
    // of columnWidth.
    std::array<double, 4> widths{};
    double columnWidth = 0;
    std::vector<int> column; // per line
    // The heading row is counted in, so a column's first line starts at headerHeight and not at 0.
    std::vector<double> top; // per line, from the table's top
    std::vector<double> height;
    // A column that received no lines stays at headerHeight, which is how drawTable knows to leave
    // it out.
    std::vector<double> columnHeight; // per column, heading row included
};

// The layout of the lines in `columns` columns within `width` x `room` at `points`; nothing
// when they do not fit (`room` <= 0: as tall as they need).
std::optional<TableLayout> layTable(const StrategyChart& chart, double points, int columns,
                                    double width, double room, QPaintDevice* device) {
    TableLayout t;
    t.headings = tableHeadings();
    t.font = pdfFont(points);
    t.bold = pdfFont(points, true);
    const QFontMetricsF metrics(t.font, device);
    const QFontMetricsF boldMetrics(t.bold, device);
    // A share of the type's height, so the cells tighten along with the type as smaller sizes are
    // tried.
    t.pad = metrics.height() * 0.22;
    t.headerHeight = boldMetrics.height() + 2 * t.pad;
    // There is one gap fewer than there are columns. On an upright A4 page with 186 mm between the
    // margins, three columns lose two gaps of 5 mm and get (186 - 10) / 3, about 58.7 mm each.
    t.columnWidth = (width - (columns - 1) * mm(GapMm)) / columns;

    const int count = int(chart.lines.size());
    // The width a figure column needs: the widest of its bold heading and its cells over all the
    // lines, with padding on both sides, rounded up so that a fraction of a pixel does not make
    // the text wrap.
    auto widest = [&](int c, const std::function<QString(int)>& text) {
        double w = boldMetrics.horizontalAdvance(t.headings[std::size_t(c)]);
        for (int i = 0; i < count; ++i)
            w = std::max(w, metrics.horizontalAdvance(text(i)));
        return std::ceil(w + 2 * t.pad);
    };
    t.widths[0] = widest(0, [](int i) { return QString::number(i + 1); });
    t.widths[2] = widest(2, [&](int i) { return shareText(chart.lines[std::size_t(i)]); });
    t.widths[3] =
        widest(3, [&](int i) { return chartCostText(chart.lines[std::size_t(i)].skipCost); });
    // The hold takes the remainder, which turns negative when the three figure columns alone are
    // wider than the column. The test below refuses that case along with widths that are merely
    // too narrow.
    t.widths[1] = t.columnWidth - t.widths[0] - t.widths[2] - t.widths[3];
    // The hold's words need room for a short pattern on one line.
    if (t.widths[1] <
        metrics.horizontalAdvance(QString::fromStdString(nameText("3 to a straight flush"))) +
            2 * t.pad)
        return std::nullopt;

    // The least height a line can take. It allows a quick refusal before any text is wrapped: 40
    // lines of 100 pixels in two columns with 110-pixel headings need 4220, more than two columns
    // of 1900 can offer.
    const double single = metrics.height() + 2 * t.pad;
    if (room > 0 && count * single + columns * t.headerHeight > columns * room)
        return std::nullopt; // cannot fit even unwrapped
    // Has to equal the width of the rectangle drawTable gives the hold's text; if the two
    // differed, the text would wrap to another number of lines than the height allowed for.
    const double textWidth = t.widths[1] - 2 * t.pad;
    int column = 0;
    double y = t.headerHeight;
    // Every column begins with the heading row's height, including those the lines may not reach.
    t.columnHeight.assign(std::size_t(columns), t.headerHeight);
    for (int i = 0; i < count; ++i) {
        const QString text = lineText(chart.lines[std::size_t(i)]);
        const double h = std::max(
            single,
            metrics.boundingRect(QRectF(0, 0, textWidth, 1e9), Qt::TextWordWrap, text).height() +
                2 * t.pad);
        // With a limited room the columns fill one after another: a line that would pass the
        // bottom opens the next column, and running out of columns refuses the layout. With no
        // limit the lines are divided by count instead.
        if (room > 0 && y + h > room) {
            if (++column >= columns)
                return std::nullopt;
            y = t.headerHeight;
        } else if (room <= 0 && column + 1 < columns &&
                   i >= (count * (column + 1) + columns - 1) / columns) {
            ++column; // as tall as they need: the lines shared out evenly
            y = t.headerHeight;
        }
        t.column.push_back(column);
        t.top.push_back(y);
        t.height.push_back(h);
        y += h;
        // Kept up to date after each line, so it ends as the bottom edge of the column's last
        // line.
        t.columnHeight[std::size_t(column)] = y;
    }
    return t;
}

// Draws from the positions layTable found and measures nothing itself. `chart` must be the one `t`
// was laid out from, because column, top and height are indexed by its lines. Distances are in the
// painter's units, so the caller can move or scale the whole table beforehand.
void drawTable(QPainter& painter, const StrategyChart& chart, const TableLayout& t, double top) {
    const double thin = mm(0.15);
    const double thick = mm(0.4);
    auto pen = [&](double width) {
        QPen p(Qt::black);
        p.setWidthF(width);
        return p;
    };
    // Figures are set to the right so that their digits line up; the hold's words are set to the
    // left.
    const Qt::Alignment aligns[4] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
    for (std::size_t c = 0; c < t.columnHeight.size(); ++c) {
        if (t.columnHeight[c] <= t.headerHeight)
            continue; // no lines here
        const double left = double(c) * (t.columnWidth + mm(GapMm));
        const double bottom = top + t.columnHeight[c];
        // The heading row.
        painter.setFont(t.bold);
        double x = left;
        for (std::size_t k = 0; k < 4; ++k) {
            painter.drawText(
                QRectF(x + t.pad, top + t.pad, t.widths[k] - 2 * t.pad, t.headerHeight - 2 * t.pad),
                int(aligns[k] | Qt::AlignVCenter), t.headings[k]);
            x += t.widths[k];
        }
        // The columns' rules, the box and the heading's heavier rule.
        painter.setPen(pen(thin));
        x = left;
        // Stops before the last cell, whose right edge is the box's side: three rules part four
        // cells.
        for (std::size_t k = 0; k + 1 < 4; ++k) {
            x += t.widths[k];
            painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        }
        // The heavy strokes come after the thin rules, so they cover the thin rules' ends where
        // they meet the box.
        painter.setPen(pen(thick));
        painter.drawRect(QRectF(left, top, t.columnWidth, bottom - top));
        painter.drawLine(QPointF(left, top + t.headerHeight),
                         QPointF(left + t.columnWidth, top + t.headerHeight));
    }
    // The heading rows left the bold font set; the lines were measured in the regular one.
    painter.setFont(t.font);
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const ChartLine& line = chart.lines[i];
        // The same step from column to column as for the boxes above; the two have to stay alike
        // for the lines to fall inside their box.
        const double left = t.column[i] * (t.columnWidth + mm(GapMm));
        const double y = top + t.top[i];
        // These are the same texts layTable measured. Wording a cell differently here would make
        // it wrap or overrun a width reckoned for something else.
        const QString cells[4] = {QString::number(i + 1), lineText(line), shareText(line),
                                  chartCostText(line.skipCost)};
        double x = left;
        painter.setPen(pen(thin));
        for (std::size_t k = 0; k < 4; ++k) {
            painter.drawText(
                QRectF(x + t.pad, y + t.pad, t.widths[k] - 2 * t.pad, t.height[i] - 2 * t.pad),
                int(aligns[k] | Qt::AlignTop) | Qt::TextWordWrap, cells[k]);
            x += t.widths[k];
        }
        // The last line of a column gets no thin rule, since the box's heavy edge is already
        // there. One pixel of slack absorbs rounding: in a column 1500 high, a line ending at 1500
        // is skipped and one ending at 1400 is ruled.
        if (y + t.height[i] < top + t.columnHeight[std::size_t(t.column[i])] - 1)
            painter.drawLine(QPointF(left, y + t.height[i]),
                             QPointF(left + t.columnWidth, y + t.height[i]));
    }
}

} // namespace

namespace {

// One A4 page written to `path` through a file that takes the name only once it is whole:
// `lay` sets the page up (its orientation) on the writer, `paint` draws it. False, with `error`,
// when the file cannot be written or the page cannot be drawn.
bool writePdfPage(const QString& path, const QString& title, QString* error,
                  const std::function<void(QPdfWriter&)>& lay,
                  const std::function<void(QPainter&, QPdfWriter&)>& paint) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The writer puts its output into `file`, so the file has to be open first and outlive it. The
    // order of declaration sees to that: painter, writer and file are destroyed in the reverse
    // order. Each early return below leaves the file uncommitted, and whatever stood at `path`
    // remains.
    QPdfWriter writer(&file);
    // Set before `lay` runs, because the writer's width() and height() and all font measurements
    // depend on it.
    writer.setResolution(PdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velmora Casino"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The writer's width() and height() cover the area inside these margins: 186 by 273 mm
    // upright, about 4394 by 6449 pixels.
    writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                          QPageLayout::Millimeter);
    // Has to come before the painter begins: once painting has started, a change of orientation
    // applies to the next page and not to this one.
    lay(writer);
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error =
                QCoreApplication::translate("velmora::ChartExport", "the PDF could not be started");
        return false;
    }
    paint(painter, writer);
    // Ending the painter completes the PDF's data, so it must happen before commit() gives the
    // file its name.
    if (!painter.end()) {
        if (error)
            *error = QCoreApplication::translate("velmora::ChartExport",
                                                 "the PDF could not be finished");
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

// `lay` and `paint` work through the shared locals: `lay` settles the layout, the heading and the
// shrink, and `paint` draws from them. This relies on writePdfPage calling `lay` first and both
// before it returns, since the lambdas hold references to these locals.
bool writeChartPdf(const QString& path, const QString& machineName, const StrategyChart& chart,
                   QString* error) {
    // The largest type at which every line fits: upright in one column first, then in more
    // columns, then sideways.
    std::optional<TableLayout> layout;
    Heading heading;
    // Stays 1 when a type size was found at which the lines fit; just the fallback in `lay` lowers
    // it.
    double shrink = 1;
    auto lay = [&](QPdfWriter& writer) {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        for (double points = LargestPoints; !layout && points >= SmallestPoints;
             points -= PointStep)
            for (const auto turn : {QPageLayout::Portrait, QPageLayout::Landscape}) {
                // The page is turned before anything is measured, as width() and height() change
                // places with it.
                writer.setPageOrientation(turn);
                const Heading head = measureHeading(machineName, chart, writer.width(), &writer);
                // Stops at the first count that fits, so fewer columns win over more. Both
                // orientations are tried before the type gets smaller: a chart that fits at 10
                // points sideways in three columns is not set upright at 9.5.
                for (int columns = 1; !layout && columns <= MostColumns; ++columns)
                    layout = layTable(chart, points, columns, writer.width(),
                                      writer.height() - head.height, &writer);
                if (layout) {
                    orientation = turn;
                    heading = head;
                    // Leaves just the loop over orientations, with the writer still turned the way
                    // that fitted. The loop over sizes ends by its own test of `layout`.
                    break;
                }
            }
        if (!layout) {
            // Longer than a page holds even in the smallest type: drawn smaller still, whole.
            orientation = QPageLayout::Landscape;
            writer.setPageOrientation(orientation);
            heading = measureHeading(machineName, chart, writer.width(), &writer);
            // A room of 0 lifts the height limit, so the lines are shared out evenly over the four
            // columns, which keeps the tallest of them short and the shrinking mild.
            layout = layTable(chart, SmallestPoints, MostColumns, writer.width(), 0, &writer);
            const double tallest =
                *std::max_element(layout->columnHeight.begin(), layout->columnHeight.end());
            // The tallest column decides: with 4000 pixels left under the heading and a column of
            // 5000, the table is drawn at 0.8 of its size. The cap at 1 keeps a table that is
            // short enough from being enlarged.
            shrink = std::min(1.0, (writer.height() - heading.height) / tallest);
        }
        writer.setPageOrientation(orientation);
    };
    auto paint = [&](QPainter& painter, QPdfWriter& writer) {
        painter.setPen(Qt::black);
        double y = 0;
        for (const Heading::Block& block : heading.blocks) {
            painter.setFont(block.font);
            painter.drawText(QRectF(0, y, writer.width(), block.height), Qt::TextWordWrap,
                             block.text);
            y += block.height + QFontMetricsF(block.font, &writer).lineSpacing() * 0.35;
        }
        // Starts the table from the measured total and not from the running y, since the total
        // also holds the closing 2 mm.
        y = heading.height;
        // Moved first and scaled second, so the offset stays in full-size pixels. The heading is
        // already drawn and keeps its size; the table shrinks in both directions and then ends
        // short of the right margin.
        painter.translate(0, y);
        painter.scale(shrink, shrink);
        drawTable(painter, chart, *layout, 0);
    };
    return writePdfPage(path, chartTitle(machineName, chart), error, lay, paint);
}

} // namespace velmora

// ---- Casino BlackJack's basic-strategy chart -----------------------------------------------

namespace velmora {

namespace {

// " %" in English, as the suite has always written it; the other languages keep the sign on the
// figure's line with a space that does not break, as percentText() does.
QString percentSign() {
    return figureLocale().language() == QLocale::English ? QStringLiteral(" %")
                                                         : QStringLiteral("\u00a0%");
}

} // namespace

// Collects one clause per rule in a fixed order and joins them with commas, so that each clause is
// translated by itself. It reads, for example, "6 decks, the dealer stands on soft 17, double on
// any two cards, ..." up to what a blackjack pays. In the three switches, a value outside the enum
// adds no clause.
QString blackjackRulesSentence(const BlackjackRules& r) {
    QStringList parts;
    parts << (r.decks == 1
                  ? words(QT_TRANSLATE_NOOP("velmora::ChartExport", "1 deck"))
                  : words(QT_TRANSLATE_NOOP("velmora::ChartExport", "%1 decks")).arg(r.decks));
    parts << (r.dealerHitsSoft17
                  ? words(QT_TRANSLATE_NOOP("velmora::ChartExport", "the dealer hits soft 17"))
                  : words(
                        QT_TRANSLATE_NOOP("velmora::ChartExport", "the dealer stands on soft 17")));
    switch (r.doubling) {
    case DoubleRule::AnyTwo:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "double on any two cards"));
        break;
    case DoubleRule::NineToEleven:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "double on 9, 10 or 11 only"));
        break;
    case DoubleRule::TenToEleven:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "double on 10 or 11 only"));
        break;
    }
    parts << (r.doubleAfterSplit
                  ? words(QT_TRANSLATE_NOOP("velmora::ChartExport", "double after a split"))
                  : words(QT_TRANSLATE_NOOP("velmora::ChartExport", "no double after a split")));
    parts
        << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "split to %1 hands")).arg(r.splitHands);
    parts << (r.resplitAces
                  ? words(QT_TRANSLATE_NOOP("velmora::ChartExport", "aces may be split again"))
                  : words(QT_TRANSLATE_NOOP("velmora::ChartExport", "aces are split once")));
    parts << (r.hitSplitAces
                  ? words(QT_TRANSLATE_NOOP("velmora::ChartExport", "split aces may be hit"))
                  : words(
                        QT_TRANSLATE_NOOP("velmora::ChartExport", "split aces get one card each")));
    switch (r.surrender) {
    case SurrenderRule::None:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "no surrender"));
        break;
    case SurrenderRule::Late:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "late surrender"));
        break;
    case SurrenderRule::Early:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "early surrender"));
        break;
    }
    switch (r.holeCard) {
    case HoleCardRule::Peek:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport", "the dealer peeks for blackjack"));
        break;
    case HoleCardRule::NoHoleCard:
        parts << words(QT_TRANSLATE_NOOP("velmora::ChartExport",
                                         "no hole card (a dealer blackjack takes every bet)"));
        break;
    case HoleCardRule::NoHoleCardOriginalBet:
        parts << words(
            QT_TRANSLATE_NOOP("velmora::ChartExport",
                              "no hole card (a dealer blackjack takes the original bet only)"));
        break;
    }
    // Anything other than 6:5 is worded as 3:2, so a further payout added to BlackjackPays would
    // need its own clause here.
    parts << (r.blackjackPays == BlackjackPays::SixToFive
                  ? words(QT_TRANSLATE_NOOP("velmora::ChartExport", "blackjack pays 6:5"))
                  : words(QT_TRANSLATE_NOOP("velmora::ChartExport", "blackjack pays 3:2")));
    QString text = parts.join(QStringLiteral(", ")) + QLatin1Char('.');
    // The deck clause is added in every case, so there is a first character. A digit is unchanged
    // by toUpper(); the call matters where a translation begins with a letter.
    text[0] = text[0].toUpper();
    return text;
}

// Takes the player's result per unit bet and shows it from the house's side, in percent with three
// decimals: -0.005 becomes "0.500 %" in English. A NaN or an infinity is shown as a dash.
QString houseEdgeText(double playerResult) {
    if (!std::isfinite(playerResult))
        return QStringLiteral("\u2013");
    const double house = -playerResult * 100.0;
    QString text = figureLocale().toString(std::abs(house), 'f', 3);
    // The figure is formatted without its sign and the minus added afterwards, unless it rounds to
    // zero. A player's result of 0.001 gives a minus and 0.100, while 0.000002 gives plain 0.000.
    // Zero is formatted by the same locale so that the comparison holds with a decimal comma too.
    if (house < 0 && text != figureLocale().toString(0.0, 'f', 3))
        text.prepend(QChar(0x2212));
    return text + percentSign();
}

// The letters explained here have to be those chartMoveText gives, since that is what both the
// HTML page and the PDF print in the cells.
QString blackjackChartReading() {
    return QCoreApplication::translate(
        "velmora::ChartExport",
        "Find your hand's row and the dealer's up card's column. H hit, S stand, "
        "D double (hit where doubling is not allowed), Ds double (else stand), "
        "P split, Rh, Rs, Rp surrender (else hit, stand, split). A pair is "
        "played by the pairs grid.");
}

QString chartGridName(ChartGrid grid) {
    switch (grid) {
    case ChartGrid::Hard:
        return QCoreApplication::translate("velmora::ChartExport", "Hard totals");
    case ChartGrid::Soft:
        return QCoreApplication::translate("velmora::ChartExport", "Soft totals");
    case ChartGrid::Pairs:
        return QCoreApplication::translate("velmora::ChartExport", "Pairs");
    }
    return {};
}

// The names are in row order: the name at index i belongs to the row that chartGridRow gives for
// i. Both exports loop over this list, so its length must not exceed the grid's rows in the chart.
// The pairs are built from the up cards, from "2,2" to "A,A".
QStringList chartRowNames(ChartGrid grid) {
    QStringList names;
    switch (grid) {
    case ChartGrid::Hard:
        for (int t = ChartHardFirst; t <= 21; ++t)
            names << QString::number(t);
        break;
    case ChartGrid::Soft:
        for (int t = ChartSoftFirst; t <= 21; ++t)
            names << QString::number(t);
        break;
    case ChartGrid::Pairs:
        for (const QString& card : chartUpCards())
            names << card + QLatin1Char(',') + card;
        break;
    }
    return names;
}

// Returns a reference into `chart`, so the chart has to outlive its use. `row` is not checked and
// must be an index into chartRowNames for the same grid. Hard totals share the last return, which
// gives every path a row.
const ChartRow& chartGridRow(const BasicStrategyChart& chart, ChartGrid grid, int row) {
    switch (grid) {
    case ChartGrid::Soft:
        return chart.soft[std::size_t(row)];
    case ChartGrid::Pairs:
        return chart.pairs[std::size_t(row)];
    case ChartGrid::Hard:
        break;
    }
    return chart.hard[std::size_t(row)];
}

// This order is the order of the chart's columns: entry c heads cell c of a ChartRow. The PDF's
// grid is drawn with ten columns as a fixed number, so the list has to keep ten entries.
QStringList chartUpCards() {
    return {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
            QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
            QStringLiteral("T"), QStringLiteral("A")};
}

namespace {

// The order in which the HTML page shows the grids. The PDF places its three by hand and does not
// follow this list.
constexpr std::array<ChartGrid, 3> ChartGrids = {ChartGrid::Hard, ChartGrid::Soft,
                                                 ChartGrid::Pairs};

QString blackjackChartTitle() {
    return QCoreApplication::translate("velmora::ChartExport",
                                       "Casino BlackJack: basic strategy chart");
}

// The edges in one sentence, whichever of them are known.
QString edgesLine(const BlackjackChartEdges& edges) {
    // When both edges are known they are put in with one call, because each figure ends in a
    // percent sign. With neither known the result is empty, and the callers then leave the line
    // out together with its spacing.
    if (edges.basic && edges.composition)
        return QCoreApplication::translate("velmora::ChartExport",
                                           "House edge with this chart %1, with "
                                           "composition-dependent play %2.")
            .arg(houseEdgeText(*edges.basic), houseEdgeText(*edges.composition));
    if (edges.basic)
        return QCoreApplication::translate("velmora::ChartExport", "House edge with this chart %1.")
            .arg(houseEdgeText(*edges.basic));
    if (edges.composition)
        return QCoreApplication::translate("velmora::ChartExport",
                                           "House edge with composition-dependent play %1.")
            .arg(houseEdgeText(*edges.composition));
    return {};
}

} // namespace

QString blackjackChartHtml(const BlackjackRules& rules, const BasicStrategyChart& chart,
                           const BlackjackChartEdges& edges) {
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1</title>\n<style>\n"
                       "body { font-family: sans-serif; color: #000; background: #fff;"
                       " margin: 1.5em; }\n"
                       "h1 { font-size: 1.4em; margin: 0 0 0.4em; }\n"
                       "h2 { font-size: 1.1em; margin: 0.8em 0 0.3em; }\n"
                       "p { margin: 0.3em 0; max-width: 48em; }\n"
                       ".grid { display: inline-block; vertical-align: top;"
                       " margin-right: 2em; }\n"
                       "table { border-collapse: collapse; }\n"
                       "th, td { border: 1px solid #000; padding: 0.1em 0.45em;"
                       " text-align: center; min-width: 1.6em; }\n"
                       "thead th { border-bottom: 2px solid #000; }\n"
                       "tbody th { text-align: right; border-right: 2px solid #000; }\n"
                       "</style>\n</head>\n<body>\n<h1>%1</h1>\n")
            .arg(blackjackChartTitle().toHtmlEscaped(), pageLanguage().toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>\n").arg(blackjackRulesSentence(rules).toHtmlEscaped());
    if (const QString line = edgesLine(edges); !line.isEmpty())
        html += QStringLiteral("<p><strong>%1</strong></p>\n").arg(line.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>\n").arg(blackjackChartReading().toHtmlEscaped());
    const QStringList ups = chartUpCards();
    // Each grid is an inline block, so a wide window shows them side by side and a narrow one puts
    // them under each other.
    for (const ChartGrid grid : ChartGrids) {
        html += QStringLiteral("<div class=\"grid\">\n<h2>%1</h2>\n<table>\n<thead><tr><th>%2</th>")
                    .arg(chartGridName(grid).toHtmlEscaped(),
                         QCoreApplication::translate("velmora::ChartExport", "Hand",
                                                     "BlackJack chart: the player's hand")
                             .toHtmlEscaped());
        for (const QString& up : ups)
            html += QStringLiteral("<th>%1</th>").arg(up);
        html += QStringLiteral("</tr></thead>\n<tbody>\n");
        const QStringList names = chartRowNames(grid);
        for (int r = 0; r < names.size(); ++r) {
            html += QStringLiteral("<tr><th>%1</th>").arg(names[r]);
            // The cells come in the row's own order, under headings taken from chartUpCards; the
            // two have to agree in order and length.
            for (const ChartMove move : chartGridRow(chart, grid, r))
                html += QStringLiteral("<td>%1</td>").arg(QLatin1String(chartMoveText(move)));
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</tbody>\n</table>\n</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

bool writeBlackjackChartHtml(const QString& path, const BlackjackRules& rules,
                             const BasicStrategyChart& chart, const BlackjackChartEdges& edges,
                             QString* error) {
    return saveWhole(path, blackjackChartHtml(rules, chart, edges).toUtf8(), error);
}

namespace {

// One grid drawn at (left, top): its name, the up cards' row, then its rows, every cell ruled.
// Gives the height it took.
double drawChartGrid(QPainter& painter, const BasicStrategyChart& chart, ChartGrid grid,
                     double left, double top, double labelWidth, double cellWidth, double rowHeight,
                     const QFont& font, const QFont& bold) {
    auto pen = [](double width) {
        QPen p(Qt::black);
        p.setWidthF(width);
        return p;
    };
    const QFontMetricsF boldMetrics(bold, painter.device());
    // The same 1.4 is used in paintBlackjackChart when it reckons the room left for rows. If just
    // one of them changed, the right-hand side would no longer come out at the height planned.
    const double captionHeight = boldMetrics.height() * 1.4;
    painter.setPen(Qt::black);
    painter.setFont(bold);
    painter.drawText(QRectF(left, top, labelWidth + 10 * cellWidth, captionHeight),
                     int(Qt::AlignLeft | Qt::AlignVCenter), chartGridName(grid));
    const double tableTop = top + captionHeight;
    const QStringList names = chartRowNames(grid);
    const QStringList ups = chartUpCards();
    // One more than the names, for the row of up cards.
    const int rows = int(names.size()) + 1;
    const double width = labelWidth + 10 * cellWidth;
    const double height = rows * rowHeight;
    // Still in the bold font set for the caption, so the up cards match the row labels.
    for (int c = 0; c < 10; ++c)
        painter.drawText(QRectF(left + labelWidth + c * cellWidth, tableTop, cellWidth, rowHeight),
                         int(Qt::AlignCenter), ups[c]);
    for (int r = 0; r < names.size(); ++r) {
        const double y = tableTop + (r + 1) * rowHeight;
        painter.setFont(bold);
        // The label's box ends 1.5 mm short of the heavy rule, which keeps the right-aligned text
        // off it.
        painter.drawText(QRectF(left, y, labelWidth - mm(1.5), rowHeight),
                         int(Qt::AlignRight | Qt::AlignVCenter), names[r]);
        painter.setFont(font);
        const ChartRow& row = chartGridRow(chart, grid, r);
        for (int c = 0; c < 10; ++c)
            painter.drawText(QRectF(left + labelWidth + c * cellWidth, y, cellWidth, rowHeight),
                             int(Qt::AlignCenter),
                             QLatin1String(chartMoveText(row[std::size_t(c)])));
    }
    painter.setPen(pen(mm(0.15)));
    // Starts at 2 because rule 1, under the up cards, is drawn heavy below, and the top and bottom
    // edges belong to the box. The upright rules likewise start at 1, leaving the one beside the
    // labels to the heavy pen.
    for (int r = 2; r < rows; ++r)
        painter.drawLine(QPointF(left, tableTop + r * rowHeight),
                         QPointF(left + width, tableTop + r * rowHeight));
    for (int c = 1; c < 10; ++c)
        painter.drawLine(QPointF(left + labelWidth + c * cellWidth, tableTop),
                         QPointF(left + labelWidth + c * cellWidth, tableTop + height));
    painter.setPen(pen(mm(0.4)));
    painter.drawRect(QRectF(left, tableTop, width, height));
    painter.drawLine(QPointF(left, tableTop + rowHeight),
                     QPointF(left + width, tableTop + rowHeight));
    painter.drawLine(QPointF(left + labelWidth, tableTop),
                     QPointF(left + labelWidth, tableTop + height));
    // Lets the caller put the next grid underneath without repeating the reckoning.
    return captionHeight + height;
}

// The page's contents on `painter`, `width` x `height` device pixels of a 600 dpi device.
void paintBlackjackChart(QPainter& painter, double width, double height,
                         const BlackjackRules& rules, const BasicStrategyChart& chart,
                         const BlackjackChartEdges& edges) {
    QPaintDevice* device = painter.device();
    double y = 0;
    // Draws one wrapped paragraph at y and moves y below it. An empty text returns early and
    // leaves no gap, which happens when no edge is known yet.
    auto block = [&](const QString& text, const QFont& font) {
        if (text.isEmpty())
            return;
        const QFontMetricsF metrics(font, device);
        const QRectF room(0, y, width, 1e9);
        const double h = metrics.boundingRect(room, Qt::TextWordWrap, text).height();
        painter.setFont(font);
        painter.drawText(QRectF(0, y, width, h), Qt::TextWordWrap, text);
        y += h + metrics.lineSpacing() * 0.35;
    };
    painter.setPen(Qt::black);
    block(blackjackChartTitle(), pdfFont(14, true));
    block(blackjackRulesSentence(rules), pdfFont(10));
    block(edgesLine(edges), pdfFont(10, true));
    block(blackjackChartReading(), pdfFont(8));
    y += mm(3);

    // Hard totals on the left; soft totals and pairs under each other on the right, the
    // rows as tall as the page leaves room for, at most 7 mm.
    const QFont font = pdfFont(10);
    const QFont bold = pdfFont(10, true);
    const double gap = mm(8);
    // Two equal halves with 8 mm between them. On a 186 mm width each is 89 mm: about 14.2 mm for
    // the labels and about 7.5 mm for each of the ten cells.
    const double column = (width - gap) / 2;
    const double labelWidth = column * 0.16;
    const double cellWidth = (column - labelWidth) / 10;
    const double captionHeight = QFontMetricsF(bold, device).height() * 1.4;
    // The two added rows are the up cards' rows of the soft and the pairs grid.
    const int rightRows = int(chart.soft.size() + chart.pairs.size()) + 2;
    // What is left for rows on the right-hand side once its two captions and the 4 mm between its
    // grids are taken off. That 4 mm has to match the offset given to the pairs grid below.
    const double room = height - y - 2 * captionHeight - mm(4);
    // With 21 rows on the right, 126 mm of room would give rows of 6 mm, and 168 mm would give 8,
    // cut to 7. The hard totals use the same height, so their rows line up with those of the soft
    // totals beside them.
    const double rowHeight = std::min(mm(7), room / rightRows);
    drawChartGrid(painter, chart, ChartGrid::Hard, 0, y, labelWidth, cellWidth, rowHeight, font,
                  bold);
    const double soft = drawChartGrid(painter, chart, ChartGrid::Soft, column + gap, y, labelWidth,
                                      cellWidth, rowHeight, font, bold);
    drawChartGrid(painter, chart, ChartGrid::Pairs, column + gap, y + soft + mm(4), labelWidth,
                  cellWidth, rowHeight, font, bold);
}

} // namespace

bool writeBlackjackChartPdf(const QString& path, const BlackjackRules& rules,
                            const BasicStrategyChart& chart, const BlackjackChartEdges& edges,
                            QString* error) {
    // Upright in every case, with no search for a fitting type size: paintBlackjackChart adapts
    // the row height to the page instead. The writer's size is read in the second lambda, after
    // the orientation has been set.
    return writePdfPage(
        path, blackjackChartTitle(), error,
        [](QPdfWriter& writer) { writer.setPageOrientation(QPageLayout::Portrait); },
        [&](QPainter& painter, QPdfWriter& writer) {
            paintBlackjackChart(painter, writer.width(), writer.height(), rules, chart, edges);
        });
}

} // namespace velmora
