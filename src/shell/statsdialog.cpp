// The statistics dialog: the grid of played, bet and won per game, refreshed on each opening.
#include "shell/statsdialog.h"

#include "core/records/ledger.h"
#include "core/text/text.h"
#include "platform/art/pictures.h"
#include "platform/storage/coachstore.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/palette.h"
#include "shell/mainwindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace velmora {

Tstatsform* statsform = nullptr;

namespace {

using namespace palette;

// Laid out for 120 pixels per inch.
constexpr int DesignPpi = 120;
constexpr int ClientWidth = 700;
constexpr int ClientHeight = 396;
constexpr int Columns = 4;
constexpr int Rows = 8;
// The coach's section adds this much height when it is shown.
constexpr int CoachHeight = 190;
constexpr int CoachRows = 5;
constexpr std::array<GameId, CoachRows - 1> CoachedGames = {
    GameId::BlackJack, GameId::JacksOrBetter, GameId::JokersWild, GameId::DeucesWild};

// The headings, English as the translators' tools read them, translated where shown.
const char* const Headings[Columns] = {QT_TRANSLATE_NOOP("velmora::Tstatsform", "Game"),
                                       QT_TRANSLATE_NOOP("velmora::Tstatsform", "# played"),
                                       QT_TRANSLATE_NOOP("velmora::Tstatsform", "$ bet"),
                                       QT_TRANSLATE_NOOP("velmora::Tstatsform", "$ won")};
// "run": this run of the suite, beside all runs together.
const char* const CoachHeadings[Columns] = {
    QT_TRANSLATE_NOOP("velmora::Tstatsform", "Coach: run / all"),
    QT_TRANSLATE_NOOP("velmora::Tstatsform", "decisions"),
    QT_TRANSLATE_NOOP("velmora::Tstatsform", "mistakes"),
    QT_TRANSLATE_NOOP("velmora::Tstatsform", "cost")};

// Four columns sharing the grid's width equally, as the English is laid out. Where a language's
// game names or coach heading are wider than the English ones and need more than a quarter, the
// first column takes what its widest text needs (the grid pads a cell's text by 3 pixels each
// side) and the figures share the rest. `english` is the first column's English.
void spreadColumns(AlignGrid* grid, const QStringList& english) {
    const int quarter = grid->width() / Columns - 1;
    const QFontMetrics metrics(grid->font());
    int widest = 0, widestEnglish = 0;
    for (int row = 0; row < grid->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(grid->cell(0, row)));
    for (const QString& text : english)
        widestEnglish = std::max(widestEnglish, metrics.horizontalAdvance(text));
    const int first =
        widest > widestEnglish ? std::clamp(widest + 7, quarter, grid->width() / 2) : quarter;
    const int rest = first == quarter ? quarter : (grid->width() - first - 1) / (Columns - 1) - 1;
    grid->setColumnWidth(0, first);
    for (int c = 1; c < Columns; ++c)
        grid->setColumnWidth(c, rest);
}

// The first column's English: its heading and the games' names.
template <std::size_t N>
QStringList englishFirstColumn(const char* heading, const std::array<GameId, N>& games) {
    QStringList texts{QString::fromLatin1(heading)};
    for (const GameId game : games)
        texts << QString::fromUtf8(gameDisplayName(game));
    return texts;
}

// Credits with two decimals, the decimal sign the language's and no thousands marks, as the
// English has always read ("1234.50").
QString costText(double cost) {
    return decimalText(cost, 2);
}

} // namespace

Tstatsform::Tstatsform(QWidget* parent)
    : CentredDialog(parent), scale_(LayoutScale::forWindow(DesignPpi, ClientWidth)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(scale_(ClientWidth), scale_(ClientHeight));

    Image1 = new BackgroundLabel(this, QStringLiteral("Image1"), QStringLiteral("seacoast"),
                                 QColor(0x4a, 0x6f, 0x8a));
    Image1->setGeometry(rect());

    ProPanel1 = new BevelPanel(this, QStringLiteral("ProPanel1"));
    ProPanel1->setColor(Navy);
    ProPanel1->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, 5);
    ProPanel1->setGeometry(scale_.rect(24, 20, 652, 304));

    sg = new AlignGrid(Columns, Rows, ProPanel1, QStringLiteral("sg"));
    // Inside the bevel a strip of navy stays visible around the grid.
    const int inset = scale_(18);
    sg->setGeometry(ProPanel1->rect().adjusted(inset, inset, -inset, -inset));
    sg->setBaseColor(Qt::black);
    sg->setFontColor(Qt::red);
    sg->setFont(scale_.font(suiteFont(), 17, true));
    sg->setGridLines(true, QColor(110, 110, 110));
    sg->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 1; c < Columns; ++c)
        sg->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // A table to read, not to use: it takes no mouse or keyboard input.
    sg->setEnabled(false);

    for (int c = 0; c < Columns; ++c)
        sg->setCell(c, 0, tr(Headings[c]));
    for (int row = 1; row < Rows; ++row)
        sg->setCell(0, row, QString::fromStdString(nameText(gameDisplayName(AllGames[row - 1]))));

    coachpanel = new BevelPanel(this, QStringLiteral("coachpanel"));
    coachpanel->setColor(Navy);
    coachpanel->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, 5);
    coachpanel->setGeometry(scale_.rect(24, 338, 652, CoachHeight - 18));
    coachgrid = new AlignGrid(Columns, CoachRows, coachpanel, QStringLiteral("coachgrid"));
    const int coachInset = scale_(12);
    coachgrid->setGeometry(
        coachpanel->rect().adjusted(coachInset, coachInset, -coachInset, -coachInset));
    coachgrid->setBaseColor(Qt::black);
    coachgrid->setFontColor(Qt::red);
    coachgrid->setFont(scale_.font(suiteFont(), 15, true));
    coachgrid->setGridLines(true, QColor(110, 110, 110));
    coachgrid->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 1; c < Columns; ++c)
        coachgrid->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    coachgrid->setEnabled(false);
    for (int c = 0; c < Columns; ++c)
        coachgrid->setCell(c, 0, tr(CoachHeadings[c]));
    for (int row = 1; row < CoachRows; ++row)
        coachgrid->setCell(
            0, row, QString::fromStdString(nameText(gameDisplayName(CoachedGames[row - 1]))));
    coachpanel->hide();

    BitBtn1 = new QPushButton(tr("OK"), this);
    setStandardIconWhenShown(BitBtn1, QStyle::SP_DialogOkButton);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(scale_.font(suiteFont(), 15, true));
    BitBtn1->setIconSize(QSize(scale_(20), scale_(20)));
    BitBtn1->setGeometry(scale_.rect(ClientWidth / 2 - 50, 338, 100, 40));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &Tstatsform::BitBtn1Click);

    FormCreate();
}

void Tstatsform::FormCreate() {
    setWindowTitle(tr("Velmora Casino - Stats"));
    // The cells fill the grid: each column a quarter of it, each row an eighth, less the
    // line between them.
    spreadColumns(sg, englishFirstColumn(Headings[0], AllGames));
    for (int r = 0; r < Rows; ++r)
        sg->setRowHeight(r, sg->height() / Rows - 1);
    for (int c = 1; c < Columns; ++c)
        for (int r = 1; r < Rows; ++r)
            sg->setCellFontColor(c, r, Qt::white);
    spreadColumns(coachgrid, englishFirstColumn(CoachHeadings[0], CoachedGames));
    for (int r = 0; r < CoachRows; ++r)
        coachgrid->setRowHeight(r, coachgrid->height() / CoachRows - 1);
    for (int c = 1; c < Columns; ++c)
        for (int r = 1; r < CoachRows; ++r)
            coachgrid->setCellFontColor(c, r, Qt::white);
}

void Tstatsform::FormShow() {
    for (int row = 1; row < Rows; ++row) {
        const GameStats& s = ledger().stats(AllGames[row - 1]);
        sg->setCell(1, row, QString::number(s.played));
        sg->setCell(2, row, QString::number(s.bet));
        sg->setCell(3, row, QString::number(s.netWon));
    }
    // The coach's section only once there is something in it, so the dialog of a player who
    // never used the coach is as it always was.
    const CoachStore& coach = CoachStore::instance();
    const bool coached = coach.anyRecord();
    coachpanel->setVisible(coached);
    const int height = ClientHeight + (coached ? CoachHeight : 0);
    setFixedSize(scale_(ClientWidth), scale_(height));
    Image1->setGeometry(rect());
    BitBtn1->move(BitBtn1->x(), scale_(height - 58));
    if (!coached)
        return;
    for (int row = 1; row < CoachRows; ++row) {
        const CoachRecord run = coach.runRecord(CoachedGames[row - 1]);
        const CoachRecord all = coach.allRunsRecord(CoachedGames[row - 1]);
        coachgrid->setCell(1, row, QStringLiteral("%1 / %2").arg(run.decisions).arg(all.decisions));
        coachgrid->setCell(2, row, QStringLiteral("%1 / %2").arg(run.mistakes).arg(all.mistakes));
        coachgrid->setCell(3, row,
                           QStringLiteral("%1 / %2").arg(costText(run.cost), costText(all.cost)));
    }
}

void Tstatsform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A snapshot when the dialog goes from hidden to visible; coming back from the task bar
    // (a spontaneous show) is not a new opening.
    if (!event->spontaneous())
        FormShow();
}

void Tstatsform::BitBtn1Click() {
    hide();
}

} // namespace velmora
