// The Odds window's Strategy view: the chart of the page's machine and bet, built on the odds
// service only once the view is looked at, stopped by its Cancel with nothing of it shown after,
// its figures those of the charts built, laid out whole at both sizes; and the chart exported as
// a PDF and an HTML page, a write that fails being told.
#include "common/language.h"
#include "common/windowtest.h"
#include "core/odds/strategychart.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/odds/oddsjobs.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/layoutscale.h"
#include "shell/chartexport.h"
#include "shell/oddswindow.h"
#include "shell/strategypage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

// A stand-in for the odds of any machine, at once: only the Strategy view is under test.
MachineAnalysis quickAnalysis(const VideoPokerMachine& machine, int coins,
                              const std::function<bool(int, int)>&) {
    MachineAnalysis result;
    result.coins = coins;
    result.total = 1;
    result.counts.assign(std::size_t(machine.lineCount()) + 1, 0);
    result.counts.back() = 1;
    result.complete = true;
    return result;
}

// A line of a stand-in chart.
ChartLine line(const std::string& text, double share, double skipCost) {
    ChartLine l;
    l.text = text;
    l.share = share;
    l.skipCost = skipCost;
    return l;
}

// Three charts made up at once: the longer the tier, the closer to best play; the beginner's
// has a line of markup's own characters and the expert's a line as long as the wild families
// write.
std::vector<StrategyChart> quickCharts(const VideoPokerMachine& machine, int coins,
                                       const std::function<bool(int, int)>&) {
    std::vector<StrategyChart> charts;
    for (int t = 0; t < ChartTierCount; ++t) {
        StrategyChart chart;
        chart.machineId = machine.id;
        chart.coins = coins;
        chart.tier = ChartTier(t);
        chart.optimalReturn = 0.995439;
        chart.chartReturn = chart.optimalReturn - (t == 0 ? 0.0039 : t == 1 ? 0.00047 : 0.0000163);
        chart.lines.push_back(line("Royal flush", 0.0000154, 0.12));
        chart.lines.push_back(line("Q & J <suited>", 0.05, 0.0001));
        for (int i = 0; i < 4 * t; ++i)
            chart.lines.push_back(line("Extra line " + std::to_string(i + 1), 0.01, 0.00000123));
        if (t == 2)
            chart.lines.push_back(
                line("1 joker, 3 to a straight flush, no gaps, blocked at one end (ace low or 2 3 "
                     "4), 3 the highest, discarding a card of the suit and a card that would fit "
                     "the straight",
                     0.000123, 0.0000456));
        chart.lines.push_back(line("Redraw all", 0.03, 0));
        chart.complete = true;
        charts.push_back(chart);
    }
    return charts;
}

// A chart builder that works until it is told to stop (or, told to, finishes anyway once
// released), recording each call. Gives up after 20 s, which the test then reports.
struct SlowBuilder {
    struct Call {
        int coins = 0;
        bool stopped = false;
    };
    std::mutex mutex;
    std::vector<Call> calls;
    std::atomic<int> running{0};
    std::atomic<bool> ignoreStop{false};
    std::atomic<bool> release{false};

    std::vector<StrategyChart> build(const VideoPokerMachine& machine, int coins,
                                     const std::function<bool(int, int)>& progress) {
        std::size_t index;
        {
            std::lock_guard lock(mutex);
            calls.push_back({coins});
            index = calls.size() - 1;
        }
        ++running;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int done = 0; !release && std::chrono::steady_clock::now() < end;
             done = (done + 1) % 1000) {
            if (!progress(done, 1000) && !ignoreStop) {
                std::lock_guard lock(mutex);
                calls[index].stopped = true;
                --running;
                return {}; // no charts
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        --running;
        return quickCharts(machine, coins, {});
    }
    std::size_t callCount() {
        std::lock_guard lock(mutex);
        return calls.size();
    }
    Call call(std::size_t i) {
        std::lock_guard lock(mutex);
        return i < calls.size() ? calls[i] : Call{};
    }
};

// An odds window with a service and a chart builder of the test's own, on the Jacks or Better
// page showing Jacks or Better 9/6 at `bet`, not yet shown.
struct Odds {
    OddsService service;
    QTemporaryDir tables;
    std::unique_ptr<OddsWindow> window;
    Odds(ChartBuilder build, int bet = 5) {
        OddsEngine engine;
        engine.service = &service;
        engine.analyseTable = quickAnalysis;
        engine.buildCharts = std::move(build);
        window = std::make_unique<OddsWindow>(nullptr, engine);
        window->setPayTableFolder(tables.path());
        window->showGame(GameId::JacksOrBetter);
        window->choosePokerMachine(GameId::JacksOrBetter, QStringLiteral("jacks-9-6"));
        window->choosePokerBet(Machine::JacksOrBetter, bet);
    }
    ~Odds() { window.reset(); }
    QWidget* page() const { return window->page(GameId::JacksOrBetter); }
    StrategyView* view() const { return window->strategyView(GameId::JacksOrBetter); }
    QString key(int coins = 5) const {
        return strategyChartsKey(*findBuiltInMachine("jacks-9-6"), coins);
    }
};

// Records the messages while it lives.
struct Told {
    QStringList infos;
    Told() {
        setInfoSink([this](const std::string& text) { infos << QString::fromStdString(text); });
    }
    ~Told() {
        setInfoSink([](const std::string&) {});
    }
};

// The chart table's rows, cell by cell.
QList<QStringList> tableRows(QWidget* view) {
    QList<QStringList> rows;
    auto* table = test::control<QTableWidget>(view, QStringLiteral("chartTable"));
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << row;
    }
    return rows;
}

QList<QStringList> chartRows(const StrategyChart& chart) {
    QList<QStringList> rows;
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const ChartLine& l = chart.lines[i];
        rows << QStringList{QString::number(i + 1), QString::fromStdString(l.text),
                            chanceText(l.share), chartCostText(l.skipCost)};
    }
    return rows;
}

// The tier's figures as the view's summary shows them.
void checkFigures(QWidget* view, const StrategyChart& chart) {
    QCOMPARE(test::text(view, QStringLiteral("chartReturn")), percentText(chart.chartReturn));
    QCOMPARE(test::text(view, QStringLiteral("bestReturn")), percentText(chart.optimalReturn));
    QCOMPARE(test::text(view, QStringLiteral("cost")), chartCostText(chart.cost()));
    QCOMPARE(tableRows(view), chartRows(chart));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestStrategyPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void jacksChart();
    void builtOnlyWhenLooked();
    void cancelShowsNothing_data();
    void cancelShowsNothing();
    void otherBetRebuilds();
    void exportWrites_data();
    void exportWrites();
    void failedExportTold_data();
    void failedExportTold();
    void shownWhole_data();
    void shownWhole();
    void germanSummary_data();
    void germanSummary();

private:
    QTemporaryDir dir_;
};

void TestStrategyPage::initTestCase() {
    QVERIFY(dir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    setProgramDirOverride(dir_.path().toStdString());
    setInfoSink([](const std::string&) {});
    InitLedger();
}

void TestStrategyPage::cleanup() {
    LayoutScale::setFactorOverride(0);
}

// Jacks or Better 9/6 at 5 coins with the real generator: the view shows the charts the odds
// service built and keeps for those pays and coins, tier by tier, each with its cost; the page's
// figures come back with its Figures button.
void TestStrategyPage::jacksChart() {
    std::atomic<int> builds{0};
    Odds odds([&builds](const VideoPokerMachine& machine, int coins,
                        const std::function<bool(int, int)>& progress) {
        ++builds;
        return buildStrategyCharts(machine, coins, progress);
    });
    odds.window->show();
    test::click(odds.page(), QStringLiteral("strategyButton"));
    QVERIFY(odds.window->strategyShown(GameId::JacksOrBetter));
    QVERIFY(odds.view()->isVisible());
    QVERIFY(!test::control(odds.page(), QStringLiteral("returnPanel"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!odds.view()->busy(), 120000);
    QCOMPARE(builds.load(), 1);

    const std::optional<std::any> kept = odds.service.cached(odds.key());
    QVERIFY(kept);
    const auto* charts = std::any_cast<std::vector<StrategyChart>>(&*kept);
    QVERIFY(charts && charts->size() == 3);
    for (const StrategyChart& chart : *charts) {
        QCOMPARE(chart.machineId, std::string("jacks-9-6"));
        QCOMPARE(chart.coins, 5);
        QVERIFY(chart.complete);
        test::click(odds.view(), QStringLiteral("tier") + tierName(chart.tier));
        QCOMPARE(odds.view()->tier(), chart.tier);
        QVERIFY(odds.view()->chart());
        checkFigures(odds.view(), chart);
        QVERIFY2(chart.cost() > 0 && chart.cost() < 0.01, qPrintable(chartCostText(chart.cost())));
        QCOMPARE(test::text(odds.view(), QStringLiteral("tierCaption")),
                 QStringLiteral("%1 lines at bet 5").arg(chart.lines.size()));
    }
    QCOMPARE(builds.load(), 1); // one build gives every tier

    test::click(odds.page(), QStringLiteral("strategyButton"));
    QVERIFY(!odds.view()->isVisible());
    QVERIFY(test::control(odds.page(), QStringLiteral("returnPanel"))->isVisible());
    QTRY_VERIFY(!odds.window->pokerBusy());
    QVERIFY(test::text(odds.page(), QStringLiteral("returnFigure")).endsWith(QLatin1String(" %")));
}

// Nothing is built while the view is not looked at: not on the figures, not on another page,
// not while the window is hidden; and a chart kept for those pays shows with no new build.
void TestStrategyPage::builtOnlyWhenLooked() {
    std::atomic<int> builds{0};
    Odds odds([&builds](const VideoPokerMachine& machine, int coins,
                        const std::function<bool(int, int)>& progress) {
        ++builds;
        return quickCharts(machine, coins, progress);
    });
    odds.window->showStrategy(GameId::JacksOrBetter, true); // hidden still
    odds.window->showGame(GameId::Keno);
    odds.window->show();
    QCoreApplication::processEvents();
    QCOMPARE(builds.load(), 0);
    QVERIFY(!odds.view()->chart());

    odds.window->showGame(GameId::JacksOrBetter);
    QTRY_VERIFY(odds.view()->chart());
    QCOMPARE(builds.load(), 1);
    QCOMPARE(odds.view()->chart()->tier, ChartTier::Beginner);

    // The same pays on another page: the kept chart, with no new build.
    odds.window->hide();
    auto* deuces = odds.window->strategyView(GameId::DeucesWild);
    QVERIFY(odds.window->choosePokerMachine(GameId::DeucesWild, QStringLiteral("jacks-9-6")));
    odds.window->choosePokerBet(Machine::DeucesWild, 5);
    odds.window->showGame(GameId::DeucesWild);
    odds.window->showStrategy(GameId::DeucesWild, true);
    odds.window->show();
    QVERIFY(deuces->chart());
    QVERIFY(!deuces->busy());
    QCOMPARE(builds.load(), 1);
}

void TestStrategyPage::cancelShowsNothing_data() {
    QTest::addColumn<bool>("finishesAnyway");
    QTest::newRow("the build stops") << false;
    QTest::newRow("the build finishes anyway") << true;
}

// Cancel while the chart is built: the work is let go at once, and no chart comes to the view
// after, whether the builder stops or finishes; Build chart asks again.
void TestStrategyPage::cancelShowsNothing() {
    QFETCH(bool, finishesAnyway);
    SlowBuilder slow;
    slow.ignoreStop = finishesAnyway;
    Odds odds([&slow](const VideoPokerMachine& machine, int coins,
                      const std::function<bool(int, int)>& progress) {
        return slow.build(machine, coins, progress);
    });
    odds.window->showStrategy(GameId::JacksOrBetter, true);
    odds.window->show();
    StrategyView* view = odds.view();
    QTRY_COMPARE(slow.running.load(), 1);
    QVERIFY(view->busy());
    auto* bar = test::control<QProgressBar>(view, QStringLiteral("chartProgress"));
    QVERIFY(bar->isVisible());
    QTRY_VERIFY(bar->value() > 0);
    auto* action = test::control<BevelPanel>(view, QStringLiteral("chartAction"));
    QCOMPARE(action->caption(), QStringLiteral("Cancel"));
    QVERIFY(!test::control(view, QStringLiteral("exportPdf"))->isEnabled());
    test::saveShot(odds.window.get(), QStringLiteral("strategy-building"));

    test::click(view, QStringLiteral("chartAction"));
    QVERIFY(!view->busy());
    QVERIFY(!bar->isVisible());
    if (finishesAnyway)
        slow.release = true;
    QTRY_COMPARE(slow.running.load(), 0);
    QCOMPARE(slow.call(0).stopped, !finishesAnyway);
    // Anything still on its way to the view would arrive here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!view->chart());
    QCOMPARE(tableRows(view), QList<QStringList>());
    QCOMPARE(test::text(view, QStringLiteral("cost")), QStringLiteral("\u2013"));
    QVERIFY(test::text(view, QStringLiteral("chartStatus")).startsWith(QLatin1String("Stopped")));
    QCOMPARE(action->caption(), QStringLiteral("Build chart"));
    QVERIFY(!test::control(view, QStringLiteral("exportPdf"))->isEnabled());
    test::saveShot(odds.window.get(), QStringLiteral("strategy-stopped"));
    // Stopped by the player, it waits for the player: another tier does not start it.
    test::click(view, QStringLiteral("tierExpert"));
    QVERIFY(!view->busy());
    QCOMPARE(slow.callCount(), std::size_t(1));

    slow.release = true; // a build from now on finishes at once
    test::click(view, QStringLiteral("chartAction"));
    QTRY_VERIFY(view->chart());
    QCOMPARE(slow.callCount(), std::size_t(finishesAnyway ? 1 : 2)); // kept when it finished
    checkFigures(view, quickCharts(*findBuiltInMachine("jacks-9-6"), 5, {})[2]);
}

// Another bet while the chart is built: the old build is let go and the new bet's starts.
void TestStrategyPage::otherBetRebuilds() {
    SlowBuilder slow;
    Odds odds(
        [&slow](const VideoPokerMachine& machine, int coins,
                const std::function<bool(int, int)>& progress) {
            return slow.build(machine, coins, progress);
        },
        1);
    odds.window->showStrategy(GameId::JacksOrBetter, true);
    odds.window->show();
    QTRY_COMPARE(slow.running.load(), 1);
    test::click(odds.page(), QStringLiteral("bet3"));
    QTRY_VERIFY(slow.call(0).stopped);
    QTRY_COMPARE(slow.callCount(), std::size_t(2));
    QCOMPARE(slow.call(0).coins, 1);
    QCOMPARE(slow.call(1).coins, 3);
    QVERIFY(odds.view()->busy());
    odds.window->close();
    QVERIFY(!odds.view()->busy());
    QTRY_COMPARE(slow.running.load(), 0);
    QVERIFY(slow.call(1).stopped);
}

void TestStrategyPage::exportWrites_data() {
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("tier");
    QTest::newRow("PDF, beginner") << true << int(ChartTier::Beginner);
    QTest::newRow("PDF, expert") << true << int(ChartTier::Expert);
    QTest::newRow("HTML, beginner") << false << int(ChartTier::Beginner);
    QTest::newRow("HTML, expert") << false << int(ChartTier::Expert);
}

// The export buttons write the chart shown where the player chooses: a whole PDF, or an HTML
// page naming every line, the player's own table name escaped.
void TestStrategyPage::exportWrites() {
    QFETCH(bool, pdf);
    QFETCH(int, tier);
    Told told;
    Odds odds(quickCharts);
    odds.window->showStrategy(GameId::JacksOrBetter, true);
    odds.window->show();
    StrategyView* view = odds.view();
    QTRY_VERIFY(view->chart());
    view->chooseTier(ChartTier(tier));
    const StrategyChart chart = *view->chart();
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("chart"));
    QStringList asked;
    view->setPathChooser([&](const QString&, const QString& suggested, const QString& filter) {
        asked << suggested << filter;
        return path;
    });
    test::click(view, pdf ? QStringLiteral("exportPdf") : QStringLiteral("exportHtml"));
    QCOMPARE(told.infos, QStringList());
    const QString suffix = pdf ? QStringLiteral(".pdf") : QStringLiteral(".html");
    QVERIFY2(asked.value(0).endsWith(QStringLiteral("Jacks-or-Better-9-6-%1-chart%2")
                                         .arg(QLatin1String(tierId(chart.tier)), suffix)),
             qPrintable(asked.value(0)));
    const QByteArray bytes = fileBytes(path + suffix); // the suffix added to a bare name
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"chart" + suffix});
    if (pdf) {
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY(view->exportPdf(out.filePath(QStringLiteral("again.pdf"))));
        return;
    }
    const QString html = QString::fromUtf8(bytes);
    QVERIFY(html.startsWith(QLatin1String("<!DOCTYPE html>")));
    QVERIFY(html.contains(QStringLiteral("<h1>%1</h1>")
                              .arg(chartTitle(QStringLiteral("Jacks or Better 9/6"), chart))));
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const ChartLine& l = chart.lines[i];
        const QString row = QStringLiteral("<td class=\"figure\">%1</td><td>%2</td>")
                                .arg(i + 1)
                                .arg(QString::fromStdString(l.text).toHtmlEscaped());
        QVERIFY2(html.contains(row), qPrintable(row));
    }
    QVERIFY(html.contains(QLatin1String("Q &amp; J &lt;suited&gt;")));
    QVERIFY(!html.contains(QLatin1String("<suited>")));
    QVERIFY(html.contains(chartCostText(chart.cost())));
    // A player's table name is written as text, never as markup.
    QVERIFY(writeChartHtml(path, QStringLiteral("Mine <b>& yours"), chart));
    QVERIFY(fileBytes(path).contains("<h1>Mine &lt;b&gt;&amp; yours: "));
}

void TestStrategyPage::failedExportTold_data() {
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("where");
    for (const bool pdf : {true, false}) {
        const QByteArray kind = pdf ? "PDF" : "HTML";
        QTest::newRow(kind + " into a missing folder") << pdf << "missing/chart";
        QTest::newRow(kind + " over a folder") << pdf << "folder";
        QTest::newRow(kind + " under a file") << pdf << "file/chart";
    }
}

// A chart that cannot be written is told, naming the file; nothing is left behind.
void TestStrategyPage::failedExportTold() {
    QFETCH(bool, pdf);
    QFETCH(QString, where);
    Told told;
    Odds odds(quickCharts);
    odds.window->showStrategy(GameId::JacksOrBetter, true);
    odds.window->show();
    QTRY_VERIFY(odds.view()->chart());
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("folder")));
    QFile file(out.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QString path = out.filePath(where);
    QVERIFY(!(pdf ? odds.view()->exportPdf(path) : odds.view()->exportHtml(path)));
    QCOMPARE(told.infos.size(), 1);
    QVERIFY2(told.infos[0].startsWith(QStringLiteral("The chart could not be written to\n%1\n(")
                                          .arg(QDir::toNativeSeparators(path))),
             qPrintable(told.infos[0]));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QDir(out.filePath(QStringLiteral("folder")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestStrategyPage::shownWhole_data() {
    QTest::addColumn<double>("factor"); // 0: the screen's own
    QTest::addColumn<int>("tier");
    for (const double factor : {0.0, 2.0})
        for (const int tier : {int(ChartTier::Beginner), int(ChartTier::Expert)})
            QTest::addRow("%s at %.1f", qPrintable(tierName(ChartTier(tier))), factor)
                << factor << tier;
}

// Every label and caption of the view fits its room at the window's own scale and at twice
// the size, the Strategy button sits clear of the heading, the view within its page, and each
// line's words have the height they wrap to.
void TestStrategyPage::shownWhole() {
    QFETCH(double, factor);
    QFETCH(int, tier);
    LayoutScale::setFactorOverride(factor);
    Odds odds(quickCharts);
    LayoutScale::setFactorOverride(0);
    odds.window->showStrategy(GameId::JacksOrBetter, true);
    odds.window->show();
    StrategyView* view = odds.view();
    QTRY_VERIFY(view->chart());
    view->chooseTier(ChartTier(tier));

    QWidget* page = odds.page();
    auto* heading = test::control<Label3D>(page, QStringLiteral("heading"));
    auto* toggle = test::control<BevelPanel>(page, QStringLiteral("strategyButton"));
    QVERIFY(heading->x() + heading->fontMetrics().horizontalAdvance(heading->text()) < toggle->x());
    QVERIFY(toggle->geometry().right() < test::control(page, QStringLiteral("editButton"))->x());
    QVERIFY(page->rect().contains(view->geometry()));
    for (QLabel* label : view->findChildren<QLabel*>()) {
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        else
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName() + ": " + label->text()));
    }
    for (BevelPanel* button : view->findChildren<BevelPanel*>())
        if (!button->caption().isEmpty())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->caption()) < button->width(),
                     qPrintable(button->caption()));
    for (const QString& caption : {QStringLiteral("Strategy"), QStringLiteral("Figures")})
        QVERIFY(toggle->fontMetrics().horizontalAdvance(caption) < toggle->width());

    auto* table = test::control<QTableWidget>(view, QStringLiteral("chartTable"));
    QVERIFY(view->rect().contains(table->geometry()));
    QCOMPARE(table->rowCount(), int(view->chart()->lines.size()));
    for (int c : {0, 2, 3}) {
        const QFontMetrics bold(table->item(0, c)->font());
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY2(bold.horizontalAdvance(table->item(r, c)->text()) < table->columnWidth(c),
                     qPrintable(table->item(r, c)->text()));
        QVERIFY(table->horizontalHeader()->fontMetrics().horizontalAdvance(
                    table->horizontalHeaderItem(c)->text()) < table->columnWidth(c));
    }
    const QFontMetrics words(table->font());
    for (int r = 0; r < table->rowCount(); ++r) {
        const QString text = table->item(r, 1)->text();
        // The cell's padding and frame take about a character's width on each side.
        const QRect wrapped = words.boundingRect(
            QRect(0, 0, table->columnWidth(1) - 2 * words.averageCharWidth(), 10000),
            Qt::TextWordWrap, text);
        QVERIFY2(wrapped.height() <= table->rowHeight(r), qPrintable(text));
    }
    QVERIFY(table->columnWidth(0) + table->columnWidth(1) + table->columnWidth(2) +
                table->columnWidth(3) <=
            table->viewport()->width());
}

void TestStrategyPage::germanSummary_data() {
    QTest::addColumn<int>("coins");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("start");
    QTest::newRow("1 coin, 1 line") << 1 << 1 << QStringLiteral("Bei 1 Münze, 1 Zeile.");
    QTest::newRow("1 coin, 12 lines") << 1 << 12 << QStringLiteral("Bei 1 Münze, 12 Zeilen.");
    QTest::newRow("5 coins, 1 line") << 5 << 1 << QStringLiteral("Bei 5 Münzen, 1 Zeile.");
    QTest::newRow("5 coins, 42 lines") << 5 << 42 << QStringLiteral("Bei 5 Münzen, 42 Zeilen.");
}

// In German the summary is the catalogue's sentence for one coin or more and one line or more,
// its counts and returns filled in their places with no placeholder left; the exported page says
// it is German and heads its columns in German.
void TestStrategyPage::germanSummary() {
    QFETCH(int, coins);
    QFETCH(int, lines);
    QFETCH(QString, start);
    const test::Language german(QStringLiteral("de"));
    QVERIFY(german.installed());
    StrategyChart chart;
    chart.coins = coins;
    chart.tier = ChartTier::Expert;
    chart.chartReturn = 0.99411;
    chart.optimalReturn = 0.995439;
    for (int i = 0; i < lines; ++i)
        chart.lines.push_back(line("Redraw all", 1.0 / lines, 0));
    const QString summary = chartSummary(chart);
    QCOMPARE(summary, start + QStringLiteral(" Auszahlungsquote mit dieser Tabelle 99,41\u00a0%, "
                                             "mit bester Spielweise 99,54\u00a0%."));
    const QString html = chartHtml(QStringLiteral("Jacks or Better 9/6"), chart);
    QVERIFY(html.contains(QLatin1String("<html lang=\"de\">")));
    QVERIFY(html.contains(QStringLiteral("<th class=\"figure\">Zeile</th><th>Halten</th>")));
    QVERIFY(html.contains(summary.toHtmlEscaped()));
    QVERIFY(!html.contains(QRegularExpression(QStringLiteral("%\\d"))));
}

QTEST_MAIN(TestStrategyPage)
#include "tst_strategypage.moc"
