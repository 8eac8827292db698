// The Odds window's Casino BlackJack page: the engine's basic-strategy chart shown cell for cell
// and coloured by move, its house edges, a rules change worked out again (and the rules seen
// before shown from what the service keeps), the table's remembered rules followed until the
// player chooses here, the page in the window's list and by its link; the chart exported as a
// PDF and an HTML page, a write that fails being told.
#include "common/privatesettings.h"
#include "common/windowtest.h"
#include "core/odds/casinoblackjackodds.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/odds/oddsjobs.h"
#include "platform/odds/oddsservice.h"
#include "platform/storage/preferencesfile.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/layoutscale.h"
#include "shell/casinochartpage.h"
#include "shell/chartexport.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "shell/oddswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

using namespace velmora;

Q_DECLARE_METATYPE(BlackjackRules)

namespace {

constexpr int PageWidth = 694;
constexpr int PageHeight = 564;

struct Told {
    QStringList infos;
    Told() {
        setInfoSink([this](const std::string& text) { infos << QString::fromStdString(text); });
    }
    ~Told() {
        setInfoSink([](const std::string&) {});
    }
};

// A chart of every move, its cells running through them so that no two neighbours agree: a
// stand-in that costs nothing and catches a row or a column shown in the wrong place.
BasicStrategyChart patternChart(int shift = 0) {
    BasicStrategyChart chart;
    int n = shift;
    auto fill = [&n](auto& rows) {
        for (ChartRow& row : rows)
            for (ChartMove& move : row)
                move = ChartMove(n++ % 8);
    };
    fill(chart.hard);
    fill(chart.soft);
    fill(chart.pairs);
    return chart;
}

// The engine's stand-ins, counting what they are asked.
struct Engine {
    std::mutex mutex;
    std::vector<BlackjackRules> charts;
    std::atomic<int> edges{0};

    CasinoChartBuilder chart() {
        return [this](const BlackjackRules& rules) {
            std::lock_guard lock(mutex);
            charts.push_back(rules);
            return patternChart(int(charts.size()));
        };
    }
    static CasinoEdgeCalculator edge() {
        // Each rule set and strategy its own figure, so a figure shown for other rules shows.
        return [](const BlackjackRules& rules, EdgeStrategy strategy) {
            return -0.001 * rules.decks - (rules.dealerHitsSoft17 ? 0.002 : 0) -
                   (strategy == EdgeStrategy::Composition ? 0.0001 : 0);
        };
    }
    std::size_t chartCalls() {
        std::lock_guard lock(mutex);
        return charts.size();
    }
    BlackjackRules lastRules() {
        std::lock_guard lock(mutex);
        return charts.empty() ? BlackjackRules{} : charts.back();
    }
};

// A page on a service of its own, as the Odds window lays it out.
struct Page {
    OddsService service{4};
    std::unique_ptr<CasinoChartPage> page;
    Page(CasinoChartBuilder build, CasinoEdgeCalculator edge) {
        page = std::make_unique<CasinoChartPage>(nullptr, LayoutScale::forWindow(120, 960),
                                                 PageWidth, PageHeight, service, std::move(build),
                                                 std::move(edge));
    }
    ~Page() {
        page.reset();
        service.stopAll();
    }
    // Shown and looked at until every figure is in.
    bool settle() {
        page->setActive(true);
        return QTest::qWaitFor([this] { return !page->busy(); }, 20000);
    }
};

void choose(QComboBox* box, int value) {
    box->setCurrentIndex(box->findData(value));
}

// The page's controls set to `rules`, as a player would.
void chooseRules(CasinoChartPage& page, const BlackjackRules& r) {
    choose(page.decksBox, r.decks);
    choose(page.soft17Box, r.dealerHitsSoft17 ? 1 : 0);
    choose(page.doubleBox, int(r.doubling));
    choose(page.splitBox, r.splitHands);
    choose(page.paysBox, int(r.blackjackPays));
    choose(page.surrenderBox, int(r.surrender));
    choose(page.holeCardBox, int(r.holeCard));
    page.dasBox->setChecked(r.doubleAfterSplit);
    page.rsaBox->setChecked(r.resplitAces);
    page.hsaBox->setChecked(r.hitSplitAces);
}

const std::array<ChartGrid, 3> Grids = {ChartGrid::Hard, ChartGrid::Soft, ChartGrid::Pairs};

// A grid's rows as a player reads them, written out here rather than asked of the code under
// test: hard 5 .. 21, soft 13 .. 21, the pairs 2,2 .. T,T then A,A.
QStringList rowNames(ChartGrid grid) {
    QStringList names;
    if (grid == ChartGrid::Pairs) {
        for (const char* card : {"2", "3", "4", "5", "6", "7", "8", "9", "T", "A"})
            names << QStringLiteral("%1,%1").arg(QLatin1String(card));
        return names;
    }
    for (int t = grid == ChartGrid::Hard ? 5 : 13; t <= 21; ++t)
        names << QString::number(t);
    return names;
}

const ChartRow& engineRow(const BasicStrategyChart& chart, ChartGrid grid, int row) {
    return grid == ChartGrid::Hard   ? chart.hard[std::size_t(row)]
           : grid == ChartGrid::Soft ? chart.soft[std::size_t(row)]
                                     : chart.pairs[std::size_t(row)];
}

AlignGrid* gridOf(CasinoChartPage& page, ChartGrid grid) {
    return grid == ChartGrid::Hard   ? page.hardGrid
           : grid == ChartGrid::Soft ? page.softGrid
                                     : page.pairGrid;
}

// Every cell of the three grids against `chart`: its code and its colour.
void checkGrids(CasinoChartPage& page, const BasicStrategyChart& chart) {
    const QStringList ups = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "A"};
    for (const ChartGrid which : Grids) {
        AlignGrid* grid = gridOf(page, which);
        const QStringList names = rowNames(which);
        QCOMPARE(grid->rowCount(), int(names.size()) + 1);
        QCOMPARE(grid->columnCount(), 11);
        for (int c = 0; c < 10; ++c)
            QCOMPARE(grid->cell(c + 1, 0), ups[c]);
        for (int r = 0; r < names.size(); ++r) {
            QCOMPARE(grid->cell(0, r + 1), names[r]);
            const ChartRow& row = engineRow(chart, which, r);
            for (int c = 0; c < 10; ++c) {
                const ChartMove move = row[std::size_t(c)];
                QVERIFY2(grid->cell(c + 1, r + 1) == QLatin1String(chartMoveText(move)),
                         qPrintable(QStringLiteral("%1 %2 against %3: %4, the engine %5")
                                        .arg(chartGridName(which), names[r], ups[c],
                                             grid->cell(c + 1, r + 1),
                                             QLatin1String(chartMoveText(move)))));
                QCOMPARE(grid->cellBackground(c + 1, r + 1), chartMoveColor(move));
            }
        }
    }
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCasinoChartPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void engineChartShown_data();
    void engineChartShown();
    void movesColouredApart();
    void edgeFigures();
    void edgeText_data();
    void edgeText();
    void failureTold();
    void rulesChangeRebuilds_data();
    void rulesChangeRebuilds();
    void tableRulesFollowed_data();
    void tableRulesFollowed();
    void pageInTheWindow();
    void linkOpensPage();
    void exportWrites_data();
    void exportWrites();
    void failedExportTold_data();
    void failedExportTold();

private:
    QTemporaryDir dir_;
};

void TestCasinoChartPage::initTestCase() {
    QVERIFY(dir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    setProgramDirOverride(dir_.path().toStdString());
    setInfoSink([](const std::string&) {});
    InitLedger();
}

void TestCasinoChartPage::engineChartShown_data() {
    QTest::addColumn<BlackjackRules>("rules");
    QTest::newRow("6 decks, S17, DAS, peek, 3:2") << BlackjackRules{};
    BlackjackRules other;
    other.decks = 2;
    other.dealerHitsSoft17 = true;
    other.doubleAfterSplit = false;
    other.surrender = SurrenderRule::Late;
    other.splitHands = 3;
    other.blackjackPays = BlackjackPays::SixToFive;
    QTest::newRow("2 decks, H17, no DAS, late surrender, 6:5") << other;
}

// The grids are the engine's chart for the rules the controls choose, cell for cell.
void TestCasinoChartPage::engineChartShown() {
    QFETCH(BlackjackRules, rules);
    test::PrivateSettings settings;
    Page page(basicStrategyChart, Engine::edge());
    chooseRules(*page.page, rules);
    QCOMPARE(page.page->rules(), rules);
    QVERIFY(page.settle());
    QVERIFY(page.page->chart());
    const BasicStrategyChart expected = basicStrategyChart(rules);
    checkGrids(*page.page, expected);
    if (rules.surrender == SurrenderRule::Late) {
        // 16 against a ten: surrender, where the table offers it.
        QCOMPARE(page.page->hardGrid->cell(9, 16 - ChartHardFirst + 1), QStringLiteral("Rh"));
    }
}

// Hit, stand, double, split and surrender each their own colour, the legend's the cells'.
void TestCasinoChartPage::movesColouredApart() {
    const QColor hit = chartMoveColor(ChartMove::Hit);
    const QColor stand = chartMoveColor(ChartMove::Stand);
    const QColor doubles = chartMoveColor(ChartMove::Double);
    const QColor split = chartMoveColor(ChartMove::Split);
    const QColor surrender = chartMoveColor(ChartMove::SurrenderHit);
    QCOMPARE(std::set<QRgb>({hit.rgb(), stand.rgb(), doubles.rgb(), split.rgb(), surrender.rgb()})
                 .size(),
             std::size_t(5));
    QCOMPARE(chartMoveColor(ChartMove::DoubleStand), doubles);
    QCOMPARE(chartMoveColor(ChartMove::SurrenderStand), surrender);
    QCOMPARE(chartMoveColor(ChartMove::SurrenderSplit), surrender);
    Engine engine;
    Page page(engine.chart(), Engine::edge());
    const std::array<std::pair<const char*, QColor>, 6> legend = {{{"legendH", hit},
                                                                   {"legendS", stand},
                                                                   {"legendD", doubles},
                                                                   {"legendDs", doubles},
                                                                   {"legendP", split},
                                                                   {"legendR", surrender}}};
    for (const auto& [name, colour] : legend) {
        auto* chip = test::control<QLabel>(page.page.get(), QString::fromLatin1(name));
        QVERIFY2(chip->styleSheet().contains(colour.name()), name);
    }
}

// The two edges are the engine's for the rules shown, as the house's edge.
void TestCasinoChartPage::edgeFigures() {
    test::PrivateSettings settings;
    Engine engine;
    Page page(engine.chart(), blackjackEdge);
    QCOMPARE(page.page->basicEdge->text(), QStringLiteral("\u2026"));
    QVERIFY(page.settle());
    const BlackjackRules rules;
    const double basic = blackjackEdge(rules, EdgeStrategy::Basic);
    const double composition = blackjackEdge(rules, EdgeStrategy::Composition);
    QCOMPARE(page.page->edge(EdgeStrategy::Basic), std::optional(basic));
    QCOMPARE(page.page->edge(EdgeStrategy::Composition), std::optional(composition));
    QCOMPARE(page.page->basicEdge->text(), houseEdgeText(basic));
    QCOMPARE(page.page->compositionEdge->text(), houseEdgeText(composition));
    // The house wins under these rules, and playing from the exact cards gives a little back.
    QVERIFY(basic < 0);
    QVERIFY(composition >= basic);
    QCOMPARE(page.page->status->text(), QString());
}

void TestCasinoChartPage::edgeText_data() {
    QTest::addColumn<double>("player");
    QTest::addColumn<QString>("text");
    QTest::newRow("house ahead") << -0.0040513 << "0.405 %";
    QTest::newRow("player ahead") << 0.0015 << "\u22120.150 %";
    QTest::newRow("too small to show") << 0.0000001 << "0.000 %";
    QTest::newRow("a little for the house") << -0.0000001 << "0.000 %";
    QTest::newRow("no figure") << double(NAN) << "\u2013";
}

void TestCasinoChartPage::edgeText() {
    QFETCH(double, player);
    QFETCH(QString, text);
    QCOMPARE(houseEdgeText(player), text);
}

// Work that comes back with nothing is said so, shows no figure and offers nothing to export.
void TestCasinoChartPage::failureTold() {
    test::PrivateSettings settings;
    Page page([](const BlackjackRules&) -> BasicStrategyChart { throw std::runtime_error("x"); },
              [](const BlackjackRules&, EdgeStrategy) { return double(NAN); });
    QVERIFY(page.settle());
    QVERIFY(!page.page->chart());
    QCOMPARE(page.page->edge(EdgeStrategy::Basic), std::optional<double>());
    QCOMPARE(page.page->basicEdge->text(), QStringLiteral("\u2013"));
    QCOMPARE(page.page->compositionEdge->text(), QStringLiteral("\u2013"));
    QCOMPARE(page.page->status->text(), QStringLiteral("Not worked out for these rules."));
    QCOMPARE(page.page->hardGrid->cell(1, 1), QString());
    QVERIFY(!page.page->pdfButton->isEnabled());
    QTemporaryDir out;
    QVERIFY(!page.page->exportPdf(out.filePath(QStringLiteral("never.pdf"))));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
}

void TestCasinoChartPage::rulesChangeRebuilds_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value"); // a box's data, a check box's state
    QTest::addColumn<BlackjackRules>("rules");
    auto row = [](const char* name, const char* control, int value, auto change) {
        BlackjackRules rules;
        change(rules);
        QTest::newRow(name) << QString::fromLatin1(control) << value << rules;
    };
    row("decks", "decksBox", 1, [](BlackjackRules& r) { r.decks = 1; });
    row("dealer", "soft17Box", 1, [](BlackjackRules& r) { r.dealerHitsSoft17 = true; });
    row("double", "doubleBox", int(DoubleRule::TenToEleven),
        [](BlackjackRules& r) { r.doubling = DoubleRule::TenToEleven; });
    row("split hands", "splitBox", 2, [](BlackjackRules& r) { r.splitHands = 2; });
    row("pays", "paysBox", int(BlackjackPays::SixToFive),
        [](BlackjackRules& r) { r.blackjackPays = BlackjackPays::SixToFive; });
    row("surrender", "surrenderBox", int(SurrenderRule::Early),
        [](BlackjackRules& r) { r.surrender = SurrenderRule::Early; });
    row("hole card", "holeCardBox", int(HoleCardRule::NoHoleCardOriginalBet),
        [](BlackjackRules& r) { r.holeCard = HoleCardRule::NoHoleCardOriginalBet; });
    row("double after split", "dasBox", 0, [](BlackjackRules& r) { r.doubleAfterSplit = false; });
    row("resplit aces", "rsaBox", 1, [](BlackjackRules& r) { r.resplitAces = true; });
    row("hit split aces", "hsaBox", 1, [](BlackjackRules& r) { r.hitSplitAces = true; });
}

// Each control changes its rule alone; the page works the new rules out and shows them; going
// back shows the first chart again from what the service keeps, without working it out again.
void TestCasinoChartPage::rulesChangeRebuilds() {
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(BlackjackRules, rules);
    test::PrivateSettings settings;
    Engine engine;
    Page page(engine.chart(), Engine::edge());
    QVERIFY(page.settle());
    QCOMPARE(engine.chartCalls(), std::size_t(1));
    QCOMPARE(engine.lastRules(), BlackjackRules{});
    checkGrids(*page.page, patternChart(1));

    if (auto* box = page.page->findChild<QComboBox*>(control))
        choose(box, value);
    else
        test::control<QCheckBox>(page.page.get(), control)->setChecked(value != 0);
    QCOMPARE(page.page->rules(), rules);
    QVERIFY(page.page->busy());
    QVERIFY(!page.page->chart()); // nothing of the old rules stays on show
    QVERIFY(QTest::qWaitFor([&] { return !page.page->busy(); }, 20000));
    QCOMPARE(engine.chartCalls(), std::size_t(2));
    QCOMPARE(engine.lastRules(), rules);
    checkGrids(*page.page, patternChart(2));
    QCOMPARE(page.page->basicEdge->text(),
             houseEdgeText(Engine::edge()(rules, EdgeStrategy::Basic)));
    QCOMPARE(page.page->compositionEdge->text(),
             houseEdgeText(Engine::edge()(rules, EdgeStrategy::Composition)));

    page.page->setRules(BlackjackRules{});
    QVERIFY(!page.page->busy());
    checkGrids(*page.page, patternChart(1));
    QCOMPARE(engine.chartCalls(), std::size_t(2));
}

void TestCasinoChartPage::tableRulesFollowed_data() {
    QTest::addColumn<QStringList>("kept"); // key=value under the table's group
    QTest::addColumn<BlackjackRules>("rules");
    // After the table keeps 8 decks and S17 too.
    QTest::addColumn<BlackjackRules>("followed");
    BlackjackRules eight;
    eight.decks = 8;
    BlackjackRules table;
    table.decks = 2;
    table.dealerHitsSoft17 = true;
    table.surrender = SurrenderRule::Late;
    table.holeCard = HoleCardRule::NoHoleCard;
    table.blackjackPays = BlackjackPays::SixToFive;
    table.doubleAfterSplit = false;
    QTest::newRow("the table's rules")
        << QStringList{"decks=2",       "dealer=h17",        "surrender=late",
                       "holeCard=enhc", "blackjackPays=6:5", "doubleAfterSplit=false"}
        << table << [table] {
               BlackjackRules r = table;
               r.decks = 8;
               r.dealerHitsSoft17 = false;
               return r;
           }();
    QTest::newRow("none kept") << QStringList{} << BlackjackRules{} << eight;
    QTest::newRow("a word the table never writes")
        << QStringList{"decks=2", "dealer=sometimes"} << BlackjackRules{} << eight;
    QTest::newRow("a shoe the table never deals")
        << QStringList{"decks=3", "surrender=late"} << BlackjackRules{} << [] {
               BlackjackRules r;
               r.decks = 8;
               r.surrender = SurrenderRule::Late;
               return r;
           }();
}

// The page opens on the rules the table keeps, when it deals them, and follows them at each
// showing until the player chooses rules of their own on the page.
void TestCasinoChartPage::tableRulesFollowed() {
    QFETCH(QStringList, kept);
    QFETCH(BlackjackRules, rules);
    QFETCH(BlackjackRules, followed);
    test::PrivateSettings settings;
    for (const QString& pair : kept)
        suiteSettings().setValue(QStringLiteral("casinoBlackjack/") + pair.section('=', 0, 0),
                                 pair.section('=', 1));
    Engine engine;
    Page page(engine.chart(), Engine::edge());
    QCOMPARE(page.page->rules(), rules);
    QCOMPARE(page.page->decksBox->currentData().toInt(), rules.decks);
    QCOMPARE(page.page->surrenderBox->currentData().toInt(), int(rules.surrender));
    QCOMPARE(page.page->dasBox->isChecked(), rules.doubleAfterSplit);
    QCOMPARE(engine.chartCalls(), std::size_t(0)); // nothing worked out before it is looked at

    // The table's rules change while the page is away: the next showing follows them.
    page.page->setActive(false);
    suiteSettings().setValue(QStringLiteral("casinoBlackjack/decks"), QStringLiteral("8"));
    suiteSettings().setValue(QStringLiteral("casinoBlackjack/dealer"), QStringLiteral("s17"));
    QVERIFY(page.settle());
    QCOMPARE(page.page->rules(), followed);
    QCOMPARE(engine.lastRules(), followed);

    // Chosen here, the page's rules stay whatever the table keeps.
    choose(page.page->decksBox, 1);
    page.page->setActive(false);
    suiteSettings().setValue(QStringLiteral("casinoBlackjack/decks"), QStringLiteral("4"));
    page.page->setActive(true);
    QCOMPARE(page.page->rules().decks, 1);
}

// The page is the window's last entry, after Bankroll, every other page keeping its place; it
// works only while the window shows it.
void TestCasinoChartPage::pageInTheWindow() {
    test::PrivateSettings settings;
    OddsService service(4);
    Engine engine;
    OddsEngine odds;
    odds.service = &service;
    odds.casinoChart = engine.chart();
    odds.casinoEdge = Engine::edge();
    odds.blackjack = [] { return -0.01; };
    odds.blackjackRound = [] {
        OutcomeDistribution d;
        d.stake = 1;
        d.outcomes = {{-1, 0.5}, {1, 0.5}};
        return d;
    };
    {
        OddsWindow window(nullptr, odds);
        QListWidget* list = window.gameList;
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        QCOMPARE(entries,
                 (QStringList{"Jacks or Better", "Jokers Wild", "Deuces Wild", "Keno", "BlackJack",
                              "Slots", "Scratch Card", "Bankroll", "Casino BlackJack"}));

        window.showGame(GameId::CasinoBlackJack);
        QVERIFY(window.casinoChartShown());
        QVERIFY(!window.bankrollShown());
        QCOMPARE(window.pages->currentWidget(), window.casinoChartPage());
        QCOMPARE(window.casinoChartPage()->objectName(), QStringLiteral("casinoblackjackPage"));
        QCOMPARE(engine.chartCalls(), std::size_t(0)); // the window is not on screen

        window.show();
        QVERIFY(
            QTest::qWaitFor([&] { return window.casinoChartPage()->chart() != nullptr; }, 20000));
        QCOMPARE(engine.chartCalls(), std::size_t(1));
        window.showGame(GameId::Keno);
        QVERIFY(!window.casinoChartShown());
        QCOMPARE(window.currentGame(), GameId::Keno);
        QVERIFY(!window.casinoChartPage()->active());
        window.showCasinoChart();
        QVERIFY(window.casinoChartPage()->active());
        window.hide();
        QVERIFY(!window.casinoChartPage()->active());
    }
    service.stopAll();
}

// The manual's link "odds:casinoblackjack" opens the window on the page.
void TestCasinoChartPage::linkOpensPage() {
    test::PrivateSettings settings;
    auto w = std::make_unique<Tmainform>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->helpWindow()->browser->setSource(QUrl(QStringLiteral("odds:casinoblackjack")));
    OddsWindow* odds = w->oddsWindow();
    QVERIFY(odds->isVisible());
    QVERIFY(odds->casinoChartShown());
    // Odds from the menu again stays on it.
    odds->hide();
    w->Odds1Click();
    QVERIFY(odds->isVisible());
    QVERIFY(odds->casinoChartShown());
    odds->hide();
    w->helpWindow()->hide();
}

void TestCasinoChartPage::exportWrites_data() {
    QTest::addColumn<bool>("pdf");
    QTest::newRow("PDF") << true;
    QTest::newRow("HTML") << false;
}

// The export buttons write the chart shown where the player chooses: a whole PDF, or an HTML
// page with the rules above every row of the three grids.
void TestCasinoChartPage::exportWrites() {
    QFETCH(bool, pdf);
    test::PrivateSettings settings;
    Told told;
    Engine engine;
    Page page(engine.chart(), Engine::edge());
    // Nothing to write before the chart is there.
    QTemporaryDir out;
    QVERIFY(!page.page->exportHtml(out.filePath(QStringLiteral("early.html"))));
    QVERIFY(!page.page->pdfButton->isEnabled());
    BlackjackRules rules;
    rules.surrender = SurrenderRule::Late;
    rules.dealerHitsSoft17 = true;
    chooseRules(*page.page, rules);
    QVERIFY(page.settle());
    QVERIFY(page.page->pdfButton->isEnabled());
    const BasicStrategyChart chart = *page.page->chart();

    const QString path = out.filePath(QStringLiteral("chart"));
    QStringList asked;
    page.page->setPathChooser([&](const QString&, const QString& suggested, const QString& filter) {
        asked << suggested << filter;
        return path;
    });
    test::click(page.page.get(), pdf ? QStringLiteral("exportPdf") : QStringLiteral("exportHtml"));
    QCOMPARE(told.infos, QStringList());
    const QString suffix = pdf ? QStringLiteral(".pdf") : QStringLiteral(".html");
    QVERIFY2(asked.value(0).endsWith(QStringLiteral("casino-blackjack-6-decks-h17-chart") + suffix),
             qPrintable(asked.value(0)));
    const QByteArray bytes = fileBytes(path + suffix); // the suffix added to a bare name
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"chart" + suffix});
    if (pdf) {
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        const QString text = QString::fromLatin1(bytes);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
        return;
    }
    const QString html = QString::fromUtf8(bytes);
    QVERIFY(html.startsWith(QLatin1String("<!DOCTYPE html>")));
    QVERIFY(html.contains(blackjackRulesSentence(rules).toHtmlEscaped()));
    QVERIFY(html.contains(QStringLiteral("the dealer hits soft 17")));
    QVERIFY(html.contains(QStringLiteral("late surrender")));
    QVERIFY(html.contains(houseEdgeText(Engine::edge()(rules, EdgeStrategy::Basic))));
    // The rules come before the grids.
    QVERIFY(html.indexOf(QStringLiteral("late surrender")) <
            html.indexOf(QStringLiteral("<table")));
    int rows = 0;
    for (const ChartGrid grid : Grids) {
        QVERIFY(html.contains(QStringLiteral("<h2>%1</h2>").arg(chartGridName(grid))));
        const QStringList names = rowNames(grid);
        for (int r = 0; r < names.size(); ++r) {
            QString row = QStringLiteral("<tr><th>%1</th>").arg(names[r]);
            for (const ChartMove move : engineRow(chart, grid, r))
                row += QStringLiteral("<td>%1</td>").arg(QLatin1String(chartMoveText(move)));
            QVERIFY2(html.contains(row + QStringLiteral("</tr>")), qPrintable(row));
            ++rows;
        }
    }
    QCOMPARE(rows, 17 + 9 + 10);
}

void TestCasinoChartPage::failedExportTold_data() {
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
void TestCasinoChartPage::failedExportTold() {
    QFETCH(bool, pdf);
    QFETCH(QString, where);
    test::PrivateSettings settings;
    Told told;
    Engine engine;
    Page page(engine.chart(), Engine::edge());
    QVERIFY(page.settle());
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("folder")));
    QFile file(out.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QString path = out.filePath(where);
    QVERIFY(!(pdf ? page.page->exportPdf(path) : page.page->exportHtml(path)));
    QCOMPARE(told.infos.size(), 1);
    QVERIFY2(told.infos[0].startsWith(QStringLiteral("The chart could not be written to\n%1\n(")
                                          .arg(QDir::toNativeSeparators(path))),
             qPrintable(told.infos[0]));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QDir(out.filePath(QStringLiteral("folder")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestCasinoChartPage)
#include "tst_casinochartpage.moc"
