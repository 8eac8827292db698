// The Casino BlackJack page: the rules' controls, the chart and the two edges from the odds
// service, the grids coloured by move with their legend, and the export.
#include "shell/casinochartpage.h"

#include "casinoblackjack/casinorulesdialog.h"
#include "core/records/showinfo.h"
#include "core/rules/games.h"
#include "core/text/text.h"
#include "platform/odds/oddsservice.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/palette.h"
#include "shell/chartexport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

using namespace palette;

// Design pixels again, and derived downwards: EdgeTop is 54 + 3 * 28 + 2 = 140 and ChartTop 140 +
// 42 + 6 = 188. Another row of rules means changing the 3, and everything below follows.
constexpr int Margin = 16;
constexpr int RulesTop = 54;
constexpr int RuleHeight = 26;
constexpr int RuleStep = 28;
constexpr int EdgeTop = RulesTop + 3 * RuleStep + 2;
constexpr int EdgeHeight = 42;
constexpr int ChartTop = EdgeTop + EdgeHeight + 6;
constexpr int ColumnGap = 12;
constexpr int LabelWidth = 44; // a grid's row names
constexpr int RowHeight = 16;  // a grid's rows, each with its line below
constexpr int GridGap = 8;     // soft totals to pairs

const QColor ChoiceColor(236, 236, 236);
const QColor EmptyCell(64, 64, 64);
// An ellipsis marks a figure still to come, the dash one that could not be worked out; refresh()
// picks between them.
const QString Working = QStringLiteral("\u2026");
const QString Dash = QStringLiteral("\u2013");

// The values index keys_, tickets_ and failed_. edges_ has no place for the chart, so an edge slot
// s is found at edges_[s - 1]: basic strategy at 0, composition at 1. A new order here would break
// that step.
enum Slot { ChartSlot = 0, BasicSlot = 1, CompositionSlot = 2 };

QLabel* caption(QWidget* parent, const QString& text, const QFont& font, const QRect& at) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setGeometry(at);
    return label;
}

// Shrinks `widget`'s face, down to `least` pixels, until `text` and the `extra` pixels beside it
// (a box's arrow, a check's mark) fit its width: the rules' row is laid out for its English
// words, which some translations cannot match.
void fitFace(QWidget* widget, const QString& text, int extra, int least) {
    // The widget needs its font and geometry first, since width() is measured against. The face
    // drops one pixel at a time and stops at `least`, even if the text is still too wide. A font
    // sized in points reports a pixel size of -1 and is left as it is.
    QFont font = widget->font();
    while (font.pixelSize() > least &&
           QFontMetrics(font).horizontalAdvance(text) + extra > widget->width())
        font.setPixelSize(font.pixelSize() - 1);
    widget->setFont(font);
}

} // namespace

QString casinoChartPageName() {
    return QStringLiteral("casinoblackjack");
}

// The grids and the legend both take their colours from here, which keeps them in agreement. Both
// doubles share one colour and the three surrenders another, so only the code in the cell tells
// what to do when the first move is not allowed. White is for a value outside the enumeration.
QColor chartMoveColor(ChartMove move) {
    switch (move) {
    case ChartMove::Hit:
        return {235, 96, 88};
    case ChartMove::Stand:
        return {250, 220, 80};
    case ChartMove::Double:
    case ChartMove::DoubleStand:
        return {100, 196, 100};
    case ChartMove::Split:
        return {110, 170, 240};
    case ChartMove::SurrenderHit:
    case ChartMove::SurrenderStand:
    case ChartMove::SurrenderSplit:
        return {205, 170, 235};
    }
    return Qt::white;
}

// `service` is held by reference and must outlive the page, while the two calculators are moved
// into it. Nothing is worked out during construction: that waits until setActive() marks the page
// as looked at.
CasinoChartPage::CasinoChartPage(QWidget* parent, const LayoutScale& scale, int width, int height,
                                 OddsService& service, CasinoChartBuilder build,
                                 CasinoEdgeCalculator edge)
    : QWidget(parent), scale_(scale), service_(service), build_(std::move(build)),
      edge_(std::move(edge)) {
    setObjectName(casinoChartPageName() + QStringLiteral("Page"));
    const int inner = width - 2 * Margin;
    auto* heading = new Label3D(this, QStringLiteral("heading"));
    heading->setText(QString::fromStdString(nameText(gameDisplayName(GameId::CasinoBlackJack))));
    heading->setColor(Green);
    heading->setTransparent(true);
    heading->setFont(scale_.font(suiteFont(), 30, true, true));
    heading->setGeometry(scale_.rect(Margin, 6, inner - 290, 44));

    constexpr int PdfWidth = 136;
    constexpr int HtmlWidth = 146;
    const QFont buttonFont = scale_.font(suiteFont(), 15, true);
    // Both buttons are placed from the right edge. With `inner` at 774 the HTML button starts at
    // 644 and the PDF button at 500, ending 8 before it.
    pdfButton =
        captionButton(this, QStringLiteral("exportPdf"), tr("Export PDF\u2026"),
                      scale_.rect(Margin + inner - HtmlWidth - 8 - PdfWidth, 10, PdfWidth, 34),
                      buttonFont, scale_(2));
    htmlButton = captionButton(this, QStringLiteral("exportHtml"), tr("Export HTML\u2026"),
                               scale_.rect(Margin + inner - HtmlWidth, 10, HtmlWidth, 34),
                               buttonFont, scale_(2));
    connect(pdfButton, &BevelPanel::clicked, this, [this] { exportAs(true); });
    connect(htmlButton, &BevelPanel::clicked, this, [this] { exportAs(false); });

    buildRules(RulesTop, inner);
    buildEdges(EdgeTop, inner);
    const int column = (inner - ColumnGap) / 2;
    // The hard totals fill the left column; soft totals and pairs share the right one. The soft
    // grid has 9 rows and a heading, each 16 high with a line of 1, so it takes 10 * 17 = 170 and
    // the pairs start at 188 + 170 + 8 = 366.
    hardGrid = buildGrid(QStringLiteral("hardChart"), 17, tr("Hard", "BlackJack: hard totals"),
                         Margin, ChartTop, column);
    softGrid = buildGrid(QStringLiteral("softChart"), 9, tr("Soft", "BlackJack: soft totals"),
                         Margin + column + ColumnGap, ChartTop, column);
    pairGrid =
        buildGrid(QStringLiteral("pairChart"), 10, tr("Pair", "BlackJack: pairs"),
                  Margin + column + ColumnGap, ChartTop + 10 * (RowHeight + 1) + GridGap, column);
    // The legend uses the room left under the hard grid, whose 17 rows and heading take 18 * 17 =
    // 306: it starts at 188 + 306 + 6 = 500.
    buildLegend(Margin, ChartTop + 18 * (RowHeight + 1) + 6, column);
    // The grids are laid out to end inside the page's height.
    Q_ASSERT(ChartTop + 21 * (RowHeight + 1) + GridGap <= height);
    // The assertion above disappears in release builds and would leave `height` unused. What it
    // asks for is 188 + 21 * 17 + 8 = 553 design pixels, the 21 being the soft grid's 10 rows and
    // the pairs' 11, headings included.
    Q_UNUSED(height);

    // rules_ comes first because showRules() copies it into the controls. refresh() then draws the
    // empty grids and the ellipses.
    rules_ = savedCasinoRules();
    showRules();
    refresh();
}

// The tickets go with the page, and with them the work nobody else is waiting for.
CasinoChartPage::~CasinoChartPage() = default;

void CasinoChartPage::buildRules(int top, int inner) {
    const QFont label = scale_.font(suiteFont(), 14, true);
    const QFont field = scale_.font(suiteFont(), 14, true);
    const QString style =
        QStringLiteral("QComboBox { background: #ececec; color: navy; border: %1px outset #ffffff;"
                       " padding-left: %2px; }"
                       "QComboBox:focus { border-color: yellow; }"
                       "QComboBox QAbstractItemView { background: black; color: white;"
                       " selection-background-color: yellow; selection-color: navy; }")
            .arg(scale_(2))
            .arg(scale_(5));
    // Makes a title and its box in one of the rule rows. Each item's int is its real value:
    // rulesChosen() reads it back and showRules() searches for it, so the wording and order of the
    // items can change freely.
    auto combo = [&](const char* name, const QString& title, int x, int titleWidth, int boxWidth,
                     int row, const QList<std::pair<QString, int>>& items) {
        const int y = top + row * RuleStep;
        fitFace(caption(this, title, label, scale_.rect(x, y, titleWidth, RuleHeight)), title,
                scale_(2), scale_(10));
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(title);
        box->setFont(field);
        box->setStyleSheet(style);
        box->setGeometry(scale_.rect(x + titleWidth, y, boxWidth, RuleHeight));
        // The face is fitted to the widest item rather than the current one, so that it suits
        // every choice; the 28 leaves room for the arrow and the padding.
        QString widest;
        for (const auto& [text, value] : items) {
            box->addItem(text, value);
            if (QFontMetrics(field).horizontalAdvance(text) >
                QFontMetrics(field).horizontalAdvance(widest))
                widest = text;
        }
        fitFace(box, widest, scale_(28), scale_(10));
        // Connected only once the items are in. The first addItem() moves the index from -1 to 0,
        // and rulesChosen() would then read boxes that do not exist yet.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { rulesChosen(); });
        return box;
    };
    decksBox = combo("decksBox", tr("Decks"), Margin, 54, 56, 0,
                     {{QStringLiteral("1"), 1},
                      {QStringLiteral("2"), 2},
                      {QStringLiteral("4"), 4},
                      {QStringLiteral("6"), 6},
                      {QStringLiteral("8"), 8}});
    // A yes or no rule travels as 1 or 0; rulesChosen() compares with 1 to get the bool back.
    soft17Box = combo("soft17Box", tr("Dealer"), Margin + 126, 58, 170, 0,
                      {{tr("stands on soft 17"), 0}, {tr("hits soft 17"), 1}});
    splitBox = combo("splitBox", tr("Split to"), Margin + 366, 62, 94, 0,
                     {{tr("2 hands"), 2}, {tr("3 hands"), 3}, {tr("4 hands"), 4}});
    // Enumerators are stored as ints and cast back in rulesChosen(), so each item must carry a
    // value of its own enumeration.
    paysBox = combo("paysBox", tr("Blackjack", "what a blackjack pays"), Margin + 532, 76,
                    inner - 532 - 76, 0,
                    {{QStringLiteral("3:2"), int(BlackjackPays::ThreeToTwo)},
                     {QStringLiteral("6:5"), int(BlackjackPays::SixToFive)}});
    doubleBox = combo("doubleBox", tr("Double", "BlackJack: double down"), Margin, 62, 140, 1,
                      {{tr("any two cards"), int(DoubleRule::AnyTwo)},
                       {QStringLiteral("9, 10, 11"), int(DoubleRule::NineToEleven)},
                       {QStringLiteral("10, 11"), int(DoubleRule::TenToEleven)}});
    surrenderBox = combo("surrenderBox", tr("Surrender"), Margin + 214, 86, 90, 1,
                         {{tr("none", "no surrender"), int(SurrenderRule::None)},
                          {tr("late", "late surrender"), int(SurrenderRule::Late)},
                          {tr("early", "early surrender"), int(SurrenderRule::Early)}});
    holeCardBox = combo("holeCardBox", tr("Hole card"), Margin + 402, 80, inner - 402 - 80, 1,
                        {{tr("peek for blackjack"), int(HoleCardRule::Peek)},
                         {tr("none, all bets lost"), int(HoleCardRule::NoHoleCard)},
                         {tr("none, first bet lost"), int(HoleCardRule::NoHoleCardOriginalBet)}});
    holeCardBox->setToolTip(
        tr("Without a hole card the dealer's second card comes after the player's turn: a dealer "
           "blackjack then takes every bet, or only the original one."));

    // The three checks share the third row. The 26 pixels set aside in the fitting are for the
    // check mark beside the text.
    auto check = [&](const char* name, const QString& text, int x, int w) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(label);
        box->setGeometry(scale_.rect(x, top + 2 * RuleStep, w, RuleHeight));
        fitFace(box, text, scale_(26), scale_(10));
        connect(box, &QCheckBox::toggled, this, [this] { rulesChosen(); });
        return box;
    };
    dasBox = check("dasBox", tr("Double after split"), Margin, 190);
    rsaBox = check("rsaBox", tr("Resplit aces"), Margin + 214, 150);
    hsaBox = check("hsaBox", tr("Hit split aces"), Margin + 402, 170);
}

void CasinoChartPage::buildEdges(int top, int inner) {
    auto* panel = new BevelPanel(this, QStringLiteral("edgePanel"));
    panel->setColor(Black);
    panel->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, scale_(3));
    panel->setGeometry(scale_.rect(Margin, top, inner, EdgeHeight));
    // Labels are children of the panel and placed from its corner. The face is fitted to the text
    // given here; refresh() later changes only the text of the two edges and the status.
    auto label = [&](const QString& name, const QString& text, int size, const QColor& color,
                     const QRect& at, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* made = new QLabel(text, panel);
        made->setObjectName(name);
        made->setFont(scale_.font(suiteFont(), size, true));
        made->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
        made->setAlignment(align);
        made->setGeometry(at);
        fitFace(made, text, 0, scale_(9));
        return made;
    };
    label(QStringLiteral("edgeTitle"), tr("HOUSE EDGE"), 17, Red, scale_.rect(12, 6, 130, 30));
    label(QStringLiteral("basicTitle"), tr("BASIC STRATEGY"), 11, Red,
          scale_.rect(150, 3, 150, 16));
    basicEdge =
        label(QStringLiteral("basicEdge"), Working, 18, Yellow, scale_.rect(150, 17, 150, 22));
    label(QStringLiteral("compositionTitle"), tr("COMPOSITION-DEPENDENT"), 11, Red,
          scale_.rect(310, 3, 180, 16));
    compositionEdge = label(QStringLiteral("compositionEdge"), Working, 18, QColor(Qt::white),
                            scale_.rect(310, 17, 180, 22));
    status = label(QStringLiteral("status"), QString(), 11, QColor(Qt::white),
                   scale_.rect(496, 3, inner - 506, 16));
    progress = new QProgressBar(panel);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setRange(0, 0); // each figure comes in one piece: a busy bar
    progress->setTextVisible(false);
    progress->setGeometry(scale_.rect(496, 23, inner - 506, 10));
    progress->hide();
}

AlignGrid* CasinoChartPage::buildGrid(const QString& name, int rows, const QString& corner,
                                      int left, int top, int columnWidth) {
    // Eleven columns, the row names and ten dealer's cards, and one row more than asked for to
    // hold the headings.
    auto* grid = new AlignGrid(11, rows + 1, this, name);
    grid->setBaseColor(Black);
    grid->setFontColor(Qt::white);
    grid->setFont(scale_.font(suiteFont(), 12, true));
    grid->setGridLines(true, QColor(30, 30, 30));
    grid->setEnabled(false); // a chart to read: it takes no input
    // The row names' column is as wide as the longest corner word needs (all three grids alike,
    // so that those under each other line up), the cells sharing what is left.
    const QFontMetrics metrics(grid->font());
    int labelWidth = scale_(LabelWidth);
    for (const QString& word :
         {tr("Hard", "BlackJack: hard totals"), tr("Soft", "BlackJack: soft totals"),
          tr("Pair", "BlackJack: pairs")})
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(word) + scale_(8));
    // The cells are cut from the scaled width in whole pixels, after the names and one pixel of
    // line for each of the 11 columns. Unscaled, a column of 381 with names of 44 gives (381 - 44
    // - 11) / 10 = 32.
    const int cell = (scale_(columnWidth) - labelWidth - 11) / 10;
    grid->setColumnWidth(0, labelWidth);
    grid->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 1; c <= 10; ++c) {
        grid->setColumnWidth(c, cell);
        grid->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r <= rows; ++r)
        grid->setRowHeight(r, scale_(RowHeight));
    // The size is built up from the rounded cells rather than from columnWidth, so no strip is
    // left at the edge: in the same example the grid is 44 + 320 + 11 = 375 wide.
    grid->setGeometry(scale_(left), scale_(top), labelWidth + 10 * cell + 11,
                      (rows + 1) * (scale_(RowHeight) + 1));
    grid->setCell(0, 0, corner);
    grid->setCellFontColor(0, 0, Red);
    const QStringList ups = chartUpCards();
    // The headings must come in the same order as the moves within a ChartRow, because fillGrid()
    // places those by column index alone.
    for (int c = 0; c < 10; ++c) {
        grid->setCell(c + 1, 0, ups[c]);
        grid->setCellFontColor(c + 1, 0, Red);
    }
    return grid;
}

void CasinoChartPage::buildLegend(int left, int top, int width) {
    const QFont font = scale_.font(suiteFont(), 12, true);
    const QFont words = scale_.font(suiteFont(), 12);
    // Every line holds three keys, so shorter lines are filled up with entries whose `codes` is
    // null, and the loop below skips them. The move only decides the colour.
    struct Key {
        ChartMove move;
        const char* codes;
        const char* text;
    };
    // Three lines: the plain moves, the doubles, the surrenders.
    const std::array<std::array<Key, 3>, 3> lines = {{
        {{{ChartMove::Hit, "H", QT_TRANSLATE_NOOP("velmora::CasinoChartPage", "hit")},
          {ChartMove::Stand, "S", QT_TRANSLATE_NOOP("velmora::CasinoChartPage", "stand")},
          {ChartMove::Split, "P", QT_TRANSLATE_NOOP("velmora::CasinoChartPage", "split")}}},
        {{{ChartMove::Double, "D",
           QT_TRANSLATE_NOOP("velmora::CasinoChartPage", "double, else hit")},
          {ChartMove::DoubleStand, "Ds",
           QT_TRANSLATE_NOOP("velmora::CasinoChartPage", "double, else stand")},
          {ChartMove::Double, nullptr, nullptr}}},
        {{{ChartMove::SurrenderHit, "Rh Rs Rp",
           QT_TRANSLATE_NOOP("velmora::CasinoChartPage", "surrender, else hit, stand, split")},
          {ChartMove::Hit, nullptr, nullptr},
          {ChartMove::Hit, nullptr, nullptr}}},
    }};
    const int step = RowHeight + 3;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int x = left;
        for (const Key& key : lines[l]) {
            if (!key.codes)
                continue;
            const QString codes = QString::fromLatin1(key.codes);
            // The three surrender codes share one wide chip; codes of one or two letters get the
            // narrow one.
            const int swatch = codes.size() > 2 ? 70 : 28;
            auto* chip = new QLabel(codes, this);
            // The first letter makes the name, as in "legendH" or "legendR". "D" and "Ds" would
            // both become "legendD", hence the added "s".
            chip->setObjectName(QStringLiteral("legend") + codes.left(1) +
                                (codes == QLatin1String("Ds") ? QStringLiteral("s") : QString()));
            chip->setFont(font);
            chip->setAlignment(Qt::AlignCenter);
            chip->setStyleSheet(QStringLiteral("background: %1; color: black;")
                                    .arg(chartMoveColor(key.move).name()));
            chip->setGeometry(scale_.rect(x, top + int(l) * step, swatch, RowHeight));
            // The literals were only marked for translation above; the lookup happens here. Their
            // marked context has to be this class's name, or tr() would not find them.
            const QString text = tr(key.text);
            // Widths are fixed per line so that its keys fit the column. A plain move takes 28 + 5
            // + 62 + 8 = 103, three of them 309 of 381. The surrender line gives its one text all
            // that is left, 381 - 70 - 6 = 305.
            const int textWidth = l == 0 ? 62 : l == 1 ? 130 : width - swatch - 6;
            fitFace(caption(this, text, words,
                            scale_.rect(x + swatch + 5, top + int(l) * step, textWidth, RowHeight)),
                    text, 0, scale_(9));
            x += swatch + 5 + textWidth + 8;
        }
    }
}

// Copies rules_ into the controls. Each setter may fire rulesChosen(), which showing_ holds back:
// otherwise the first box to change would mix its new value with the old ones of the rest, and
// count it as the user's own choice.
void CasinoChartPage::showRules() {
    showing_ = true;
    auto choose = [](QComboBox* box, int value) {
        // A value the box does not offer leaves its choice as it was, while rules_ keeps the
        // value.
        const int index = box->findData(value);
        if (index >= 0)
            box->setCurrentIndex(index);
    };
    choose(decksBox, rules_.decks);
    choose(soft17Box, rules_.dealerHitsSoft17 ? 1 : 0);
    choose(doubleBox, int(rules_.doubling));
    choose(splitBox, rules_.splitHands);
    choose(paysBox, int(rules_.blackjackPays));
    choose(surrenderBox, int(rules_.surrender));
    choose(holeCardBox, int(rules_.holeCard));
    dasBox->setChecked(rules_.doubleAfterSplit);
    rsaBox->setChecked(rules_.resplitAces);
    hsaBox->setChecked(rules_.hitSplitAces);
    showing_ = false;
}

void CasinoChartPage::rulesChosen() {
    if (showing_)
        return; // the controls are following rules_, not changing them
    // Starts from the current rules, so anything in them without a control here is carried over.
    BlackjackRules chosen = rules_;
    chosen.decks = decksBox->currentData().toInt();
    chosen.dealerHitsSoft17 = soft17Box->currentData().toInt() == 1;
    chosen.doubling = DoubleRule(doubleBox->currentData().toInt());
    chosen.splitHands = splitBox->currentData().toInt();
    chosen.blackjackPays = BlackjackPays(paysBox->currentData().toInt());
    chosen.surrender = SurrenderRule(surrenderBox->currentData().toInt());
    chosen.holeCard = HoleCardRule(holeCardBox->currentData().toInt());
    chosen.doubleAfterSplit = dasBox->isChecked();
    chosen.resplitAces = rsaBox->isChecked();
    chosen.hitSplitAces = hsaBox->isChecked();
    // Set even when the rules turn out the same as before: once a control has been used,
    // setActive() no longer replaces the rules with the table's.
    ownRules_ = true;
    if (chosen == rules_)
        return;
    rules_ = chosen;
    // ensureWork() must run before refresh(): it drops what belonged to the old rules and takes
    // what is already known, and refresh() draws the state it leaves.
    ensureWork();
    refresh();
}

// The controls follow without reporting back, since showRules() silences them. On a hidden page
// ensureWork() then only picks up figures the service already has.
void CasinoChartPage::setRules(const BlackjackRules& rules) {
    rules_ = rules;
    showRules();
    ensureWork();
    refresh();
}

void CasinoChartPage::setActive(bool active) {
    // Set before ensureWork() below, which submits work only while this is true. Hiding the page
    // does not stop tickets already under way; stopWork() does that.
    active_ = active;
    if (active && !ownRules_) {
        // The table's rules may have changed since the page was last shown; rules it cannot
        // deal give the house's usual ones, which it then deals.
        if (const BlackjackRules table = savedCasinoRules(); table != rules_) {
            rules_ = table;
            showRules();
        }
    }
    ensureWork();
    refresh();
}

bool CasinoChartPage::busy() const {
    for (const OddsTicket* ticket : tickets_)
        if (ticket)
            return true;
    return false;
}

std::optional<double> CasinoChartPage::edge(EdgeStrategy strategy) const {
    // Empty while the edge is still being worked out and after it has failed.
    return edges_[strategy == EdgeStrategy::Basic ? 0 : 1];
}

// keys_ and the figures already there are left alone, so a later ensureWork() on the active page
// asks again just for what is missing.
void CasinoChartPage::stopWork() {
    // Deleting a ticket tells the service nobody here wants its figure any more.
    for (OddsTicket*& ticket : tickets_)
        delete std::exchange(ticket, nullptr);
}

// Brings each of the three slots into line with rules_ and can be called at any time: a slot that
// has its figure, is under way or has failed is passed over. For the rest the service's kept
// answers are tried before new work is submitted.
void CasinoChartPage::ensureWork() {
    const std::array<QString, Slots> keys = {casinoChartKey(rules_),
                                             casinoEdgeKey(rules_, EdgeStrategy::Basic),
                                             casinoEdgeKey(rules_, EdgeStrategy::Composition)};
    for (int slot = 0; slot < Slots; ++slot) {
        const auto s = std::size_t(slot);
        // Compared slot by slot, so a figure whose key the new rules do not change is kept and not
        // worked out again.
        if (keys[s] != keys_[s]) {
            // Other rules: what was under way or shown for the old ones goes.
            delete std::exchange(tickets_[s], nullptr);
            keys_[s] = keys[s];
            failed_[s] = false;
            if (slot == ChartSlot)
                chart_.reset();
            else
                edges_[s - 1].reset();
        }
        // failed_ prevents the same work from being submitted again at each call after it has
        // failed; only a new key clears it.
        const bool have = slot == ChartSlot ? chart_.has_value() : edges_[s - 1].has_value();
        if (have || tickets_[s] || failed_[s])
            continue;
        // A kept answer goes through take() like a fresh one and gets the same checks, only
        // without a ticket to release.
        if (const std::optional<std::any> kept = service_.cached(keys[s])) {
            take(slot, keys[s], *kept);
            continue;
        }
        if (!active_)
            continue; // worked out when the page is looked at
        OddsWork work = slot == ChartSlot
                            ? casinoChartWork(rules_, build_)
                            : casinoEdgeWork(rules_,
                                             slot == BasicSlot ? EdgeStrategy::Basic
                                                               : EdgeStrategy::Composition,
                                             edge_);
        OddsTicket* ticket = service_.submit(keys[s], std::move(work), this);
        // Stored in its slot so that busy() counts it, take() can match it by key, and a change of
        // rules can delete it.
        tickets_[s] = ticket;
        // The key is copied into the lambda because `keys` is gone by the time the answer comes.
        // refresh() is called here since take() only changes the state and draws nothing.
        connect(ticket, &OddsTicket::finished, this,
                [this, slot, key = keys[s]](const std::any& value) {
                    take(slot, key, value);
                    refresh();
                });
    }
}

// Receives one slot's answer, from a ticket or from the kept ones. Three steps: release the ticket
// that brought it, drop an answer for rules no longer chosen, then store the value or mark the
// slot as failed.
void CasinoChartPage::take(int slot, const QString& key, const std::any& value) {
    const auto s = std::size_t(slot);
    if (tickets_[s] && tickets_[s]->key() == key) {
        tickets_[s]->deleteLater(); // it may be in the middle of telling this
        tickets_[s] = nullptr;
    }
    // Without this check a late answer for earlier rules would appear under the present ones.
    if (key != keys_[s])
        return;
    if (slot == ChartSlot) {
        // The pointer form of any_cast returns null for any other type, so an answer without a
        // chart counts as a failure instead of throwing.
        if (const auto* chart = std::any_cast<BasicStrategyChart>(&value))
            chart_ = *chart;
        else
            failed_[s] = true;
    } else {
        const auto* figure = std::any_cast<double>(&value);
        // Infinity and NaN are treated as failures too, which means that a stored edge is always a
        // finite number.
        if (figure && std::isfinite(*figure))
            edges_[s - 1] = *figure;
        else
            failed_[s] = true;
    }
}

// Draws everything from the stored state and starts no work, so it can be called as often as
// needed. An edge shows its figure if there is one, else a dash after a failure, else the
// ellipsis.
void CasinoChartPage::refresh() {
    basicEdge->setText(edges_[0] ? houseEdgeText(*edges_[0]) : failed_[BasicSlot] ? Dash : Working);
    compositionEdge->setText(edges_[1]                  ? houseEdgeText(*edges_[1])
                             : failed_[CompositionSlot] ? Dash
                                                        : Working);
    const bool working = busy();
    progress->setVisible(working);
    // A failure is told first, even while other slots are still being worked out; the progress bar
    // goes on showing those.
    if (failed_[ChartSlot] || failed_[BasicSlot] || failed_[CompositionSlot])
        status->setText(tr("Not worked out for these rules."));
    else if (working)
        status->setText(chart_ ? tr("Working out the edges\u2026")
                               : tr("Working out the chart\u2026"));
    else
        status->setText(QString());
    // The numbers are cast to ChartGrid in fillGrid(), so they must follow the order of that
    // enumeration.
    fillGrid(hardGrid, 0);
    fillGrid(softGrid, 1);
    fillGrid(pairGrid, 2);
    // Exporting needs only the chart; an edge still missing is handed on as an empty value.
    // Colours are set each time so that a disabled button also looks it.
    for (BevelPanel* button : {pdfButton, htmlButton}) {
        button->setEnabled(chart_.has_value());
        button->setColor(ChoiceColor);
        button->setFontColor(chart_ ? Navy : QColor(Qt::gray));
    }
}

void CasinoChartPage::fillGrid(AlignGrid* grid, int gridIndex) {
    const auto which = ChartGrid(gridIndex);
    const QStringList names = chartRowNames(which);
    // Bounded by the names and by the grid, whichever is shorter. Row 0 and column 0 hold the
    // headings and the names, so the chart's row r and column c land at r + 1 and c + 1.
    for (int r = 0; r < names.size() && r + 1 < grid->rowCount(); ++r) {
        grid->setCell(0, r + 1, names[r]);
        const ChartRow* row = chart_ ? &chartGridRow(*chart_, which, r) : nullptr;
        for (int c = 0; c < 10; ++c) {
            if (row) {
                const ChartMove move = (*row)[std::size_t(c)];
                grid->setCell(c + 1, r + 1, QLatin1String(chartMoveText(move)));
                grid->setCellColor(c + 1, r + 1, chartMoveColor(move));
                grid->setCellFontColor(c + 1, r + 1, Qt::black);
            } else {
                // Text and colour are both reset, or moves for the earlier rules would stay
                // visible until the new chart arrives. The row names stay in place.
                grid->setCell(c + 1, r + 1, QString());
                grid->setCellColor(c + 1, r + 1, EmptyCell);
            }
        }
    }
}

void CasinoChartPage::exportAs(bool pdf) {
    if (!chart_)
        return;
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("html");
    // Six decks with a dealer who hits soft 17 suggest "casino-blackjack-6-decks-h17-chart.pdf" in
    // the home folder. The last arg() call fills %2 and %3 together.
    const QString suggested = QDir::home().filePath(
        QStringLiteral("casino-blackjack-%1-decks-%2-chart.%3")
            .arg(rules_.decks)
            .arg(QLatin1String(rules_.dealerHitsSoft17 ? "h17" : "s17"), suffix));
    const QString title = pdf ? tr("Export the chart as PDF") : tr("Export the chart as HTML");
    const QString filter = pdf ? tr("PDF files (*.pdf)") : tr("HTML files (*.html *.htm)");
    // choosePath_, when set, is asked for the path in place of the file dialog, with the same
    // title, suggestion and filter.
    QString path = choosePath_ ? choosePath_(title, suggested, filter)
                               : QFileDialog::getSaveFileName(this, title, suggested, filter);
    // An empty path means the dialog was cancelled: nothing is written and nothing is reported.
    if (path.isEmpty())
        return;
    // Only a name without a suffix is completed, "table" becoming "table.pdf"; a different suffix
    // the user typed is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    if (pdf)
        exportPdf(path);
    else
        exportHtml(path);
}

bool CasinoChartPage::exportPdf(const QString& path) {
    if (!chart_)
        return false;
    QString why;
    // report() takes `why` by reference, so it reads the text after the writer has filled it in,
    // whatever order the arguments are evaluated in.
    return report(writeBlackjackChartPdf(path, rules_, *chart_, {edges_[0], edges_[1]}, &why), path,
                  why);
}

bool CasinoChartPage::exportHtml(const QString& path) {
    if (!chart_)
        return false;
    QString why;
    return report(writeBlackjackChartHtml(path, rules_, *chart_, {edges_[0], edges_[1]}, &why),
                  path, why);
}

// Hands the writer's result through so that the exporters can return it. A success is silent; a
// failure shows the path in the platform's own notation together with the reason.
bool CasinoChartPage::report(bool written, const QString& path, const QString& why) {
    if (!written)
        ShowInfo(tr("The chart could not be written to\n%1\n(%2).")
                     .arg(QDir::toNativeSeparators(path), why)
                     .toStdString());
    return written;
}

} // namespace velmora
