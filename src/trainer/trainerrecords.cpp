// The trainer's records on screen.
#include "trainer/trainerrecords.h"

#include "core/odds/holdpatterns.h"
#include "core/rules/cardtext.h"
#include "core/text/text.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/palette.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace velmora {

namespace {

using namespace palette;

// The parent owns the label it returns, so callers need not keep the pointer. The object name is
// the handle by which a title or figure can be found again.
QLabel* panelLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& color,
                   const QRect& geometry, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    label->setAlignment(align);
    label->setGeometry(geometry);
    return label;
}

// A return per credit as a percent, or a dash before any graded hand.
QString returnText(double value, std::int64_t hands) {
    return hands > 0 ? percentText(value) : QStringLiteral("\u2013");
}

// Both record tables start from this one look: read only, one whole row selected at a time, no row
// numbers. With word wrap off and a fixed row height a long chart line is cut, which is why the
// tables put the full text or key in a tooltip.
void setupTable(QTableWidget* table, const LayoutScale& scale, const QStringList& headers) {
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setFont(scale.font(suiteFont(), 13));
    table->horizontalHeader()->setFont(scale.font(suiteFont(), 13, true));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(scale(20));
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
}

// The item has no owner until setItem() hands it to a table, so each call must be followed by one.
QTableWidgetItem* numberItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Looks for a pattern code in three places, in order: the line itself, the dealt hand's best hold,
// the chart. The first one found settles the words, because each later step runs only while the
// code is still 0. A code can be put into the player's language; the stored English words are the
// last resort.
QString chartLineWords(PokerFamily family, const DecidingLine& line, const Hand* dealt,
                       int bestMask, const StrategyChart* chart) {
    PatternCode code = line.code;
    if (code == 0 && dealt && !line.key.empty()) {
        // The best hold can fit several patterns, so each of its nonzero codes is turned back into
        // a key and the first that equals the line's key is taken. Without a hand or a key this
        // step is skipped and the chart is tried.
        const HoldPattern pattern = holdPattern(family, *dealt, bestMask);
        for (const PatternCode c : pattern.code)
            if (c != 0 && code == 0 && patternKey(family, c) == line.key)
                code = c;
    }
    // The chart is searched by the same key. The loop tests each line and keeps the last match,
    // and lines without a code are passed over.
    if (code == 0 && chart && !line.key.empty())
        for (const ChartLine& chartLine : chart->lines)
            if (chartLine.code != 0 && chartLine.pattern == line.key)
                code = chartLine.code;
    // A code that yields no words is not an error: control falls through to the stored English
    // text below.
    if (code != 0)
        if (const std::string words = patternText(family, code, true); !words.empty())
            return QString::fromStdString(words);
    return QString::fromStdString(nameText(line.text));
}

// Lays out one column of row titles and six columns of figures in design pixels, and keeps the
// figure labels in figures_ as [row][column]. The titles are fixed here; setGrades() changes the
// figures alone, so the order of titles, names and texts must stay the same in both methods.
TrainerGradePanel::TrainerGradePanel(QWidget* parent, const LayoutScale& scale, int width,
                                     int height)
    : BevelPanel(parent, QStringLiteral("gradePanel")) {
    setColor(Black);
    setBevels(Bevel::Lowered, Bevel::None, scale(3));
    setGeometry(scale.rect(0, 0, width, height));
    // Two lines each, the first empty for a title of one word.
    const std::array<QString, Columns> titles = {
        tr("\nHANDS"),      tr("\nMISTAKES"),
        tr("HELD\nRIGHT"),  tr("LOST A\nHAND", "Credits lost a hand"),
        tr("YOUR\nRETURN"), tr("PERFECT\nPLAY")};
    const std::array<QString, Columns> names = {
        QStringLiteral("Hands"), QStringLiteral("Mistakes"), QStringLiteral("Correct"),
        QStringLiteral("Cost"),  QStringLiteral("Return"),   QStringLiteral("Perfect")};
    const std::array<QString, 2> rows = {QStringLiteral("Session"), QStringLiteral("All")};
    constexpr int RowTitle = 58;
    constexpr int TitleHeight = 24;
    // At a width of 496 each column gets (496 - 58 - 10) / 6 = 71 pixels. At a height of 74 each
    // of the two rows gets (74 - 24 - 8) / 2 = 21.
    const int block = (width - RowTitle - 10) / Columns;
    const QFont titleFont = scale.font(suiteFont(), 9, true);
    const QFont figureFont = scale.font(suiteFont(), 12, true);
    for (int c = 0; c < Columns; ++c)
        panelLabel(this, QStringLiteral("grade%1Title").arg(names[std::size_t(c)]), titleFont, Red,
                   scale.rect(RowTitle + c * block, 4, block - 4, TitleHeight),
                   Qt::AlignRight | Qt::AlignBottom)
            ->setText(titles[std::size_t(c)]);
    const int rowHeight = (height - TitleHeight - 8) / 2;
    for (int r = 0; r < 2; ++r) {
        const int y = TitleHeight + 4 + r * rowHeight;
        panelLabel(this, QStringLiteral("grade%1Title").arg(rows[std::size_t(r)]), titleFont, Red,
                   scale.rect(8, y, RowTitle - 8, rowHeight), Qt::AlignLeft | Qt::AlignVCenter)
            ->setText(r == 0 ? tr("SESSION") : tr("ALL TIME", "Every session the history keeps"));
        for (int c = 0; c < Columns; ++c) {
            const QString name = (r == 0 ? QStringLiteral("grade") : QStringLiteral("allGrade")) +
                                 names[std::size_t(c)];
            // The box starts 4 pixels left of its column but is a full block wide, so its right
            // edge meets that of the title, which is 4 narrower. Columns 4 and 5, the two returns,
            // are white and the others yellow.
            QLabel* figure =
                panelLabel(this, name, figureFont, c >= 4 ? QColor(Qt::white) : QColor(Yellow),
                           scale.rect(RowTitle + c * block - 4, y, block, rowHeight),
                           Qt::AlignRight | Qt::AlignVCenter);
            figures_[std::size_t(r)][std::size_t(c)] = figure;
        }
    }
    setSpokenName(this, tr("Grade"));
}

void TrainerGradePanel::setGrades(const TrainerGrade& session,
                                  const std::optional<TrainerGrade>& all) {
    const std::array<QString, Columns> spoken = {tr("hands"),          tr("mistakes"),
                                                 tr("held correctly"), tr("credits lost a hand"),
                                                 tr("your return"),    tr("perfect play's return")};
    for (int r = 0; r < 2; ++r) {
        // A null grade stands for a history that cannot be read, and its whole row shows dashes
        // rather than zeros that would look like real figures.
        const TrainerGrade* grade = r == 0 ? &session : (all ? &*all : nullptr);
        std::array<QString, Columns> texts;
        if (!grade) {
            texts.fill(QStringLiteral("\u2013"));
        } else {
            // Each ratio is guarded by its own count: the share by decisions, the cost by hands,
            // the returns by graded hands. A session can have hands but none graded, and then
            // shows a cost beside two dashes.
            texts = {wholeText(grade->hands),
                     wholeText(grade->mistakes),
                     grade->decisions > 0 ? percentText(grade->correctShare())
                                          : QStringLiteral("\u2013"),
                     grade->hands > 0 ? decimalText(grade->costPerHand(), 3)
                                      : QStringLiteral("\u2013"),
                     returnText(grade->yourReturn(), grade->gradedHands),
                     returnText(grade->perfectReturn(), grade->gradedHands)};
        }
        for (int c = 0; c < Columns; ++c) {
            QLabel* label = figures_[std::size_t(r)][std::size_t(c)];
            label->setText(texts[std::size_t(c)]);
            setSpokenName(label, (r == 0 ? tr("This session, %1: %2") : tr("Every session, %1: %2"))
                                     .arg(spoken[std::size_t(c)], texts[std::size_t(c)]));
        }
    }
    figures_[0][4]->setToolTip(tr("What your holds were worth per credit staked, against best "
                                  "play on the same hands; drill hands are left out"));
}

MistakeLog::MistakeLog(QWidget* parent, const LayoutScale& scale) : QTableWidget(parent) {
    setObjectName(QStringLiteral("mistakeLog"));
    setupTable(this, scale,
               {tr("Hand"), tr("Your hold"), tr("Best hold"), tr("Cost"), tr("Chart line")});
    setSpokenName(this, tr("Mistake log: click a row or press Enter to analyse it"));
    setToolTip(tr("Click a mistake, or press Enter on it, to see its hand in the analyser"));
    // The signal carries just the row number; whoever receives it asks hand() for the cards, which
    // stays right until the next setMistakes().
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { emit opened(row); });
}

// Fills the table and hands_ in one pass, so that row n of the table is always hands_[n]. Sorting
// or removing rows elsewhere would break that match and open the wrong hand.
void MistakeLog::setMistakes(const VideoPokerMachine& machine,
                             const std::vector<TrainerRound>& rounds) {
    const int deck = familyInfo(machine.family).deckSize;
    hands_.clear();
    setRowCount(int(rounds.size()));
    for (int row = 0; row < int(rounds.size()); ++row) {
        const TrainerRound& round = rounds[std::size_t(row)];
        hands_.push_back(round.dealt);
        const HoldJudgement& j = round.judgement;
        auto holdText = [&](int mask) {
            return QString::fromStdString(trainerHoldName(machine, round.dealt, mask));
        };
        setItem(row, 0, new QTableWidgetItem(QString::fromStdString(handText(round.dealt, deck))));
        setItem(row, 1, new QTableWidgetItem(holdText(j.played)));
        setItem(row, 2, new QTableWidgetItem(holdText(j.best)));
        setItem(row, 3, numberItem(decimalText(j.cost(), 2)));
        const QString text = chartLineWords(machine.family, j.line, &round.dealt, j.best);
        // A line with a rank is shown numbered, as "7. " and its words; rank 0 or less means there
        // is no place in the chart to name, so the words stand alone.
        const QString line =
            j.line.rank > 0 ? QStringLiteral("%1. %2").arg(j.line.rank).arg(text) : text;
        setItem(row, 4, new QTableWidgetItem(line));
        item(row, 4)->setToolTip(line);
        if (round.drill)
            item(row, 0)->setToolTip(tr("A drill hand"));
    }
    resizeColumnsToContents();
}

// The bounds are tested first because currentRow() is -1 in a table without a current cell.
std::optional<Hand> MistakeLog::hand(int row) const {
    if (row < 0 || row >= int(hands_.size()))
        return std::nullopt;
    return hands_[std::size_t(row)];
}

void MistakeLog::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Enter opens the mistake; it never reaches the table behind as DEAL.
        event->accept();
        // A held key repeats, and each repeat would open the same row again, so repeats are
        // swallowed. With no current row the key is swallowed too.
        if (!event->isAutoRepeat() && currentRow() >= 0)
            emit opened(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

LineTallyTable::LineTallyTable(QWidget* parent, const LayoutScale& scale) : QTableWidget(parent) {
    setObjectName(QStringLiteral("lineTally"));
    setupTable(this, scale,
               {tr("Chart line"), tr("Met", "Chart line: how often it decided a deal"),
                tr("Missed", "Chart line: how often it was held otherwise")});
    // Undoes the stretch that setupTable() gave the last column: here the words in column 0 take
    // the spare width and the two counts are sized to their contents.
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setSpokenName(this, tr("Chart lines: how often you met each and missed it"));
}

void LineTallyTable::setTallies(const LineTallies& tallies, PokerFamily family,
                                const StrategyChart* chart) {
    std::vector<std::pair<std::string, LineTally>> rows(tallies.begin(), tallies.end());
    // A line missed 5 times of 9 comes before one missed 2 times of 40; with equal misses the line
    // met more often comes first. The stable sort leaves full ties in the order of the tallies, so
    // the table does not shuffle between refreshes.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.second.missed != b.second.missed)
            return a.second.missed > b.second.missed;
        return a.second.met > b.second.met;
    });
    setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const auto& [key, tally] = rows[std::size_t(row)];
        // A tally has no rank and no dealt hand, so a line is rebuilt from its key, text and code,
        // and the chart is the one place left to look up a code that is 0.
        DecidingLine decided;
        decided.key = key;
        decided.text = tally.text;
        decided.code = tally.code;
        // With neither words nor a code the raw key is shown, so that the row is not blank; the
        // chart is not consulted in that case.
        auto* line = new QTableWidgetItem(tally.text.empty() && tally.code == 0
                                              ? QString::fromStdString(key)
                                              : chartLineWords(family, decided, nullptr, 0, chart));
        line->setToolTip(QString::fromStdString(key));
        setItem(row, 0, line);
        setItem(row, 1, numberItem(wholeText(tally.met)));
        auto* missed = numberItem(wholeText(tally.missed));
        if (tally.missed > 0)
            missed->setForeground(Maroon);
        setItem(row, 2, missed);
    }
    resizeColumnToContents(1);
    resizeColumnToContents(2);
}

} // namespace velmora
