// The scratch card window: layout, PLAY, the bet arrows and the square-by-square uncovering.
#include "scratch/scratchwindow.h"

#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/art/pictures.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/controlbar.h"
#include "platform/widgets/fittedfont.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/soundform.h"
#include "platform/widgets/spinbutton.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace velmora {

// Plays a scratch card round on the screen over one shared state, game_. PLAY passes that state
// and the ledger to scratchPlay, clears the card and starts Timer1; each timeout then takes one
// step from scratchTick and shows it, until a step reports the card finished. Closing in mid-round
// runs the steps still to come through the same markHit and finishCard, without sound. The
// constructor has to build the widgets first, because FormCreate and the key bindings use the
// pointers that buildLayout sets.
Tscratchform* scratchform = nullptr;

namespace {

using namespace palette;

// The layout in design pixels at 120 ppi.
constexpr int DesignPpi = 120;
constexpr int ClientWidth = 560;
constexpr int ClientHeight = 400;
// The photograph fills the height above this line and the control strip the 48 design pixels below
// it (400 - 352).
constexpr int StripTop = 352;

constexpr int FramePadding = 16; // from a frame's edge to its grid: border, bevel and a band
constexpr int FrameBevel = 5;
// At scale 1 the squares' frame is 2 * 105 + 2 * 16 - 1 = 241 wide, so it ends at 269 and leaves
// 30 before the card's frame at 299. That one is 4 * 50 + 31 = 231 wide and ends at 530, again 30
// from the window's edge.
constexpr int DrawLeft = 28;
constexpr int DrawTop = 25;
constexpr int SquareWidth = 104; // each cell is followed by its 1-pixel grid line
constexpr int SquareHeight = 89;
constexpr int CardLeft = 299;
constexpr int CardTop = 25;
constexpr int MarkWidth = 49;
constexpr int MarkHeight = 31;
// The 4 and 6 stand for the multiplier column with its marks and for the card's rows. The grid
// itself takes these counts from ScratchMarks + 1 and ScratchValues.size(), so a change there must
// be repeated here or the text below the card is misplaced.
constexpr int CardWidth = 4 * (MarkWidth + 1); // for the text below the card
constexpr int CardHeight = 6 * (MarkHeight + 1);

const QColor CardFace(255, 255, 255);
const QColor SquareLine(212, 175, 55); // gold
const QColor MarkLine(150, 150, 150);

// The squares before the first card: every value once, in the order of the multiplier card.
const std::array<const char*, ScratchSquares> FirstSquares = {"50", "20", "10", "5", "2", "1"};

QString number(std::int32_t n) {
    return QString::number(n);
}

// Square k (1..6) of the draw grid, in reading order.
int squareColumn(int square) {
    // Square 4 gives 3 % 2 = 1 here and 3 / 2 = 1 in squareRow: the right-hand cell of the middle
    // row.
    return (square - 1) % 2;
}
int squareRow(int square) {
    return (square - 1) / 2;
}

// Columns and rows that share the grid's size evenly; what is left over at the right and the
// bottom shows the grid's base colour.
void sizeEvenly(AlignGrid* grid) {
    // The 1 taken off is the pixel of the grid line after each cell. At scale 1 the draw grid is
    // 210 wide, and 210 / 2 - 1 gives back the 104 of SquareWidth.
    const int width = grid->width() / grid->columnCount() - 1;
    const int height = grid->height() / grid->rowCount() - 1;
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, width);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, height);
}

} // namespace

Tscratchform::Tscratchform(QWidget* parent)
    : GameDialog(parent), scale_(LayoutScale::forWindow(DesignPpi, ClientWidth)) {
    setObjectName(QStringLiteral("scratchform"));
    buildLayout();
    FormCreate();

    // Every action has a key; each does what a click on its control does.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        bindKey(key, playbutton);
    bindBetKeys(SpinButton1);
    bindKey(Qt::Key_Escape, Panel2);
    playbutton->setToolTip(tr("Buy a card and scratch it (Enter, Space)"));
    SpinButton1->setToolTip(tr("Bet up (+) or down (-)"));
    Panel2->setToolTip(tr("Leave the game (Esc)"));
    setSpokenName(SpinButton1, tr("Bet up or down"));
    setSpokenName(draw, tr("Squares"));
    setSpokenName(card, tr("Multiplier card"));
}

// The timer is a child of the window and is deleted only after this body has run, so FormDestroy
// can still reach it.
Tscratchform::~Tscratchform() {
    FormDestroy();
}

void Tscratchform::buildLayout() {
    const LayoutScale& s = scale_;
    setFixedSize(s(ClientWidth), s(ClientHeight));
    const QFont base = font();

    Image1 = new BackgroundLabel(this, QStringLiteral("Image1"), QStringLiteral("seacoast"),
                                 QColor(40, 90, 140));
    Image1->setGeometry(s.rect(0, 0, ClientWidth, StripTop));

    // The squares in their maroon frame, the multiplier card in its black one.
    draw = framedGrid(ProPanel1, QStringLiteral("ProPanel1"), QStringLiteral("draw"), 2, 3, Maroon,
                      SquareLine, DrawLeft, DrawTop, SquareWidth, SquareHeight);
    draw->setColumnColor(0, Maroon);
    draw->setColumnColor(1, Maroon);
    draw->setFontColor(Yellow);
    draw->setFont(s.font(base, 48, true));
    for (int c = 0; c < draw->columnCount(); ++c)
        draw->setColumnAlignment(c, Qt::AlignCenter);

    card = framedGrid(ProPanel2, QStringLiteral("ProPanel2"), QStringLiteral("card"),
                      ScratchMarks + 1, int(ScratchValues.size()), Black, MarkLine, CardLeft,
                      CardTop, MarkWidth, MarkHeight);
    card->setColumnColor(0, CardFace);
    card->setFontColor(Red);
    card->setFont(s.font(base, 20, true));
    card->setColumnAlignment(0, Qt::AlignCenter);

    gameovertext = new QLabel(tr("GAME OVER"), this);
    gameovertext->setObjectName(QStringLiteral("gameovertext"));
    gameovertext->setGeometry(s.rect(CardLeft - 20, CardTop + CardHeight + 2 * FramePadding + 12,
                                     CardWidth + 2 * FramePadding + 40, 60));
    gameovertext->setAlignment(Qt::AlignCenter);
    gameovertext->setFont(
        fittedFont(s.font(base, 40, true, true), {gameovertext->text()}, gameovertext->width()));
    gameovertext->setStyleSheet(QStringLiteral("color: #800000; background: transparent;"));
    // Maroon on the photograph needs a light edge to stay readable over rocks and water.
    auto* glow = new QGraphicsDropShadowEffect(gameovertext);
    glow->setColor(QColor(255, 255, 210, 240));
    glow->setOffset(0, 0);
    glow->setBlurRadius(s(10));
    gameovertext->setGraphicsEffect(glow);

    // The bottom strip.
    ControlBar bar(this, s, {0, StripTop, ClientWidth, ClientHeight - StripTop}, base);
    Panel1 = bar.panel();
    Panel2 = bar.addButton(QStringLiteral("Panel2"), tr("EXIT"), 10, 80);
    playbutton =
        bar.addButton(QStringLiteral("playbutton"), tr("PLAY", "Scratch Card: buy a card"), 98, 80);
    SpinButton1 = bar.addSpin(QStringLiteral("SpinButton1"), 188);
    bettext = bar.addMoneyLabel(QStringLiteral("bettext"), 218, 78);
    wontext = bar.addMoneyLabel(QStringLiteral("wontext"), 304, 106);
    creditstext = bar.addMoneyLabel(QStringLiteral("creditstext"), 418, 134);
    // The buttons' captions in a font that shows them whole (a translation may be longer).
    for (BevelPanel* button : {Panel2, playbutton})
        button->setFont(fittedFont(button->font(), {button->caption()}, button->width() - s(8)));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(ScratchTickMs);

    connect(Panel2, &BevelPanel::clicked, this, &Tscratchform::Panel2Click);
    connect(playbutton, &BevelPanel::clicked, this, &Tscratchform::playbuttonClick);
    connect(SpinButton1, &SpinButton::upClicked, this, &Tscratchform::SpinButton1UpClick);
    connect(SpinButton1, &SpinButton::downClicked, this, &Tscratchform::SpinButton1DownClick);
    connect(Timer1, &QTimer::timeout, this, &Tscratchform::Timer1Timer);
}

// Builds frame, outline and grid in that order, the last two as children of the frame, so the grid
// covers the outline except for its one-pixel edge. The frame is returned by reference because the
// caller keeps it in a member of its own.
AlignGrid* Tscratchform::framedGrid(BevelPanel*& frame, const QString& frameName,
                                    const QString& gridName, int columns, int rows,
                                    const QColor& frameColor, const QColor& lineColor, int left,
                                    int top, int cellWidth, int cellHeight) {
    const LayoutScale& s = scale_;
    // The cells are scaled first and the grid made to fit them exactly, so that sharing it
    // evenly leaves nothing over at any scale.
    const int width = columns * (s(cellWidth) + 1);
    // Only the cell is scaled, while its line stays one pixel. At scale 1.5 a square is 156 wide
    // and the draw grid 2 * 157 = 314, from which sizeEvenly gets 314 / 2 - 1 = 156 again.
    const int height = rows * (s(cellHeight) + 1);
    const int pad = s(FramePadding);
    frame = new BevelPanel(this, frameName);
    // The grid draws its lines after each cell; the left and top edge get theirs from a
    // backing one pixel larger, so the grid is outlined all round.
    frame->setGeometry(s(left), s(top), width + 2 * pad - 1, height + 2 * pad - 1);
    frame->setColor(frameColor);
    frame->setBevels(BevelPanel::Bevel::None, BevelPanel::Bevel::Raised, s(FrameBevel));
    frame->setBorder(true);
    auto* outline = new BevelPanel(frame);
    // Starts one pixel before the grid and ends with it at the right and bottom, so it shows at
    // the left and top alone. The frame then has a band of pad - 1 on all four sides, which is
    // what the - 1 in its own size is for.
    outline->setGeometry(pad - 1, pad - 1, width + 1, height + 1);
    outline->setColor(lineColor);
    outline->setBevels(BevelPanel::Bevel::None, BevelPanel::Bevel::None);
    auto* grid = new AlignGrid(columns, rows, frame, gridName);
    grid->setGeometry(pad, pad, width, height);
    grid->setBaseColor(lineColor);
    grid->setGridLines(true, lineColor);
    // A disabled widget gets no mouse or key input from Qt, so the grid is for display and a click
    // on a square does nothing.
    grid->setEnabled(false);
    return grid;
}

void Tscratchform::FormCreate() {
    sizeEvenly(draw);
    sizeEvenly(card);
    setWindowTitle(tr("Velmora Casino - Scratch Card"));
    game_ = ScratchGame{}; // the pool in its first order and a bet of 2
    showBet();
    wontext->setText(tr("Won: %1").arg(game_.lastWin));
    showCredits(creditstext);
    for (int square = 1; square <= ScratchSquares; ++square) {
        draw->setCell(squareColumn(square), squareRow(square),
                      QString::fromLatin1(FirstSquares[std::size_t(square - 1)]));
        setSpokenCell(draw, squareColumn(square), squareRow(square),
                      tr("Square %1: %2")
                          .arg(square)
                          .arg(QLatin1String(FirstSquares[std::size_t(square - 1)])));
    }
    for (int row = 0; row < int(ScratchValues.size()); ++row) {
        card->setCell(0, row, number(ScratchValues[std::size_t(row)]) + QStringLiteral("X"));
        for (int column = 1; column <= ScratchMarks; ++column) {
            card->setCellColor(column, row, Black);
            setSpokenCell(card, column, row, tr("%1 mark %2").arg(card->cell(0, row)).arg(column));
        }
    }
    gameovertext->hide();
}

void Tscratchform::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    FormShow();
}

// Runs at each show event, so the credits are written afresh whenever the window appears.
void Tscratchform::FormShow() {
    showCredits(creditstext);
    Panel1->setFocus();
}

void Tscratchform::FormDestroy() {
    Timer1->stop();
}

// The label is rewritten only when the core reports that the bet moved; the limits of the bet are
// kept there, not here.
void Tscratchform::SpinButton1DownClick() {
    if (scratchBetDown(game_))
        showBet();
}

void Tscratchform::SpinButton1UpClick() {
    if (scratchBetUp(game_))
        showBet();
}

// Takes the ordinary closing path, so a card still being uncovered is settled by
// completePendingRound as with any other close.
void Tscratchform::Panel2Click() {
    close();
}

void Tscratchform::playbuttonClick() {
    // The core takes the stake, counts the card and shuffles the pool.
    const ScratchPlayResult result = scratchPlay(game_, ledger());
    for (const std::string& refusal : result.refusals)
        ShowInfo(refusal);
    if (!result.started)
        return;
    gameovertext->hide();
    playbutton->setUsable(false);
    showCredits(creditstext);
    wontext->setText(tr("Won: %1").arg(0));
    clearCard();
    Timer1->start();
}

void Tscratchform::Timer1Timer() {
    // Stopped first and started again only after a square was shown, so the wait counts from the
    // end of this step and nothing fires after the last one.
    Timer1->stop();
    const ScratchTickResult tick = scratchTick(game_, ledger());
    // A step that opens a square is not looked at for the end of the card, so the finish must come
    // as a step of its own, with square at 0.
    if (tick.square > 0) {
        markHit(tick);
        PlayCue(tick.cue);
        Timer1->start();
    } else if (tick.finished) {
        finishCard(tick, true);
    }
}

void Tscratchform::completePendingRound() {
    // With no card being uncovered there is nothing to pay or record, and the close goes on.
    if (!game_.uncovering)
        return;
    // The timer must not ask for another step once the core has played the card to its end.
    Timer1->stop();
    for (const ScratchTickResult& tick : scratchFinishCard(game_, ledger())) {
        if (tick.square > 0)
            markHit(tick);
        else if (tick.finished)
            finishCard(tick, false);
    }
}

void Tscratchform::clearCard() {
    for (int square = 1; square <= ScratchSquares; ++square) {
        draw->setCell(squareColumn(square), squareRow(square), QString());
        setSpokenCell(draw, squareColumn(square), squareRow(square),
                      tr("Square %1: covered").arg(square));
    }
    for (int row = 0; row < card->rowCount(); ++row)
        for (int column = 1; column <= ScratchMarks; ++column) {
            card->setCellColor(column, row, Black);
            setSpokenCell(card, column, row, tr("%1 mark %2").arg(card->cell(0, row)).arg(column));
        }
}

void Tscratchform::markHit(const ScratchTickResult& tick) {
    draw->setCell(squareColumn(tick.square), squareRow(tick.square), number(tick.value));
    setSpokenCell(draw, squareColumn(tick.square), squareRow(tick.square),
                  tr("Square %1: %2").arg(tick.square).arg(tick.value));
    if (tick.row >= 0) {
        card->setCellColor(tick.markColumn, tick.row, Red);
        setSpokenCell(card, tick.markColumn, tick.row,
                      tr("%1 mark %2, lit").arg(card->cell(0, tick.row)).arg(tick.markColumn));
    }
}

void Tscratchform::finishCard(const ScratchTickResult& tick, bool withSound) {
    gameovertext->show();
    showCredits(creditstext);
    wontext->setText(tr("Won: %1").arg(tick.won));
    announce(gameovertext);
    announce(wontext);
    recordRound(scratchRecord(game_, tick.won));
    playbutton->setUsable(true);
    if (withSound)
        PlayCue(tick.cue);
}

void Tscratchform::showBet() {
    bettext->setText(tr("Bet: %1").arg(game_.currentBet));
}

} // namespace velmora
