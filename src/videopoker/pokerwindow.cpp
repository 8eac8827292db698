// The video poker table the three machines share: pay table, five cards with holds, the bar.
#include "videopoker/pokerwindow.h"

#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/text/text.h"
#include "platform/art/cardfaces.h"
#include "platform/art/pictures.h"
#include "platform/odds/oddsjobs.h"
#include "platform/odds/oddsservice.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/fittedfont.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/soundform.h"
#include "platform/widgets/spinbutton.h"
#include "platform/widgets/symbollabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

using namespace palette;

// Design pixels at 120 ppi.
constexpr int BarHeight = 49;
// The bar is 49 high, so a top of 8 and a height of 33 leave 8 below as well: the buttons sit
// centred in it.
constexpr int ButtonTop = 8;
constexpr int ButtonHeight = 33;
constexpr int GridWidth = 536;
constexpr int GridRowPitch = 20; // a row and its grid line
constexpr int NameColumnWidth = 110;
constexpr int FrameMargin = 8; // teal around the pay table
constexpr int TableTop = 8;
constexpr int Gap = 8;
constexpr int CardWidth = 80;
constexpr int CardHeight = 104;
constexpr int CardInset = 6; // the frame around a card
// With an inset of 6 on both sides the frame comes to 92 by 116, and the row of cards is spaced by
// this outer size, not by the card's own.
constexpr int HoldWidth = CardWidth + 2 * CardInset;
constexpr int HoldHeight = CardHeight + 2 * CardInset;
constexpr int DrawHeight = 26;
constexpr int MessageHeight = 26;
constexpr int CardsSideMargin = 18;
constexpr int NarrowWindow = 570;
// Column 0 holds the line names. The columns after it are numbered by bet, so a column index is
// passed on as a bet without conversion when the table is filled, clicked or coloured.
constexpr int PayTableColumns = 6;
constexpr int TextPadding = 3; // AlignGrid's own, between a cell's text and its edges

const QColor ButtonFace(240, 240, 240);
const QColor HoldRed(Qt::red);
const QColor Highlight(255, 128, 128);

// The coach's mark on a card to keep: a white tick on a green disc.
QPixmap keepMark(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap starts with undefined contents; the clear fill keeps the corners outside the
    // disc see-through over the card.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline scales with the mark but never falls under one pixel. The ellipse is inset by
    // half the pen, because a stroke is centred on its path and would otherwise be cut off at the
    // pixmap's edge.
    const qreal pen = qMax(1.0, size / 12.0);
    painter.setPen(QPen(Qt::white, pen));
    painter.setBrush(QColor(0, 140, 60));
    painter.drawEllipse(QRectF(pen / 2, pen / 2, size - pen, size - pen));
    QPainterPath tick;
    tick.moveTo(size * 0.27, size * 0.52);
    tick.lineTo(size * 0.44, size * 0.70);
    tick.lineTo(size * 0.75, size * 0.32);
    painter.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return pixmap;
}

// A line of the machine's pay table ("Full House") in the player's language.
QString lineName(Machine machine, int row) {
    return QString::fromStdString(nameText(payTable(machine).name(row)));
}

// DEAL, on the bar and after each draw.
QString dealCaption() {
    return VideoPokerWindow::tr("DEAL", "video poker: deal five cards");
}

// DRAW, on the bar while a hand waits for its draw.
QString drawCaption() {
    // The second argument tells this DRAW apart from the one under a card, so a translator can use
    // a different word for the action and for the card's state.
    return VideoPokerWindow::tr("DRAW", "video poker: replace the cards not held");
}

// Under a card: HOLD when it is kept, DRAW when it will be replaced.
QString heldCaption() {
    return VideoPokerWindow::tr("HOLD", "video poker: this card is kept");
}
QString drawnCaption() {
    return VideoPokerWindow::tr("DRAW", "video poker: this card is replaced");
}

// The room for a caption inside a bar button's border and two raised edges, with air each side.
int captionRoom(const BevelPanel* button) {
    return button->width() - 8;
}

// Hold All and Discard All where a translation is too long for one line of the small button:
// two lines of a condensed face, drawn by a label over the panel. The panel keeps its caption,
// which screen readers and the tests read, drawn in no colour.
void wrapCaption(BevelPanel* button) {
    const QString caption = button->caption();
    // A caption that fits is left to the panel itself. The test uses the button's current font and
    // width, so both have to be set before this is called.
    if (QFontMetrics(button->font()).horizontalAdvance(caption) <= captionRoom(button))
        return;
    auto* lines = new QLabel(caption, button);
    lines->setObjectName(button->objectName() + QStringLiteral("Lines"));
    lines->setGeometry(button->rect());
    lines->setAlignment(Qt::AlignCenter);
    lines->setWordWrap(true);
    // The label covers the whole button; without this it would take the clicks meant for the panel
    // below.
    lines->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Word wrap breaks at spaces, so the font is fitted to the separate words: the longest word
    // has to fit the width, not the whole caption.
    lines->setFont(
        fittedFont(button->font(), caption.split(QLatin1Char(' ')), captionRoom(button)));
    // The label takes over the button's text colour, so this copy has to come before the button's
    // own colour is made transparent.
    QPalette pal = lines->palette();
    pal.setColor(QPalette::WindowText, button->fontColor());
    lines->setPalette(pal);
    button->setFontColor(Qt::transparent);
}

BevelPanel* barButton(QWidget* parent, const QString& name, const QString& caption,
                      const QRect& geometry, const QFont& font) {
    auto* button = captionButton(parent, name, caption, geometry, font, 1);
    button->setColor(Qt::yellow);
    button->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Raised, 1);
    button->setBorder(true);
    return button;
}

// What a reader hears for card place `slot`: the card shown in it, and whether it is held.
void nameCardPlace(BevelPanel* frame, BevelPanel* button, const QLabel* face, int slot, bool held) {
    // The spoken name of the face is the source, with "Card 3" as the fallback for an empty third
    // place. The button's name quotes its caption, so the caption and the face's name must be up
    // to date before this runs.
    QString name = face->accessibleName();
    if (name.isEmpty())
        name = VideoPokerWindow::tr("Card %1").arg(slot);
    setSpokenName(frame, held ? VideoPokerWindow::tr("%1, held").arg(name) : name);
    setSpokenName(button, VideoPokerWindow::tr("Card %1: %2").arg(slot).arg(button->caption()));
}

// The pay table's letters: bold 15 px in a face narrow enough that every line name fits the
// name column; where a machine lacks such a face the letters close up a little instead.
QFont payTableFont(const LayoutScale& s, const QFont& base, Machine machine) {
    QFont font = s.font(base, 15, true);
    font.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    // The name column less the padding at both ends and one spare pixel; at a scale of 1 that is
    // 110 - 6 - 1 = 103 pixels.
    const int room = s(NameColumnWidth) - 2 * TextPadding - 1;
    // Measures the names as translated, so the font found depends on the player's language as well
    // as on the machine.
    auto widest = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        for (int row = 0; row < payTable(machine).rowCount(); ++row)
            width = qMax(width, metrics.horizontalAdvance(lineName(machine, row)));
        return width;
    };
    // The width is measured again before each step. The first pass sets 100 percent, which changes
    // nothing, and later ones close up by 2 points down to 88 at the tightest.
    for (int spacing = 100; spacing >= 88 && widest(font) > room; spacing -= 2)
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    // The last resort once the spacing is used up: one pixel smaller at a time, stopping at 9 even
    // if a name is still too wide.
    while (widest(font) > room && font.pixelSize() > 9)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

// The state comes first because the layout asks it for the machine's pay table. buildLayout then
// creates the widgets, FormCreate fills them with the opening position, and the keys are bound
// last, since they need the finished controls.
VideoPokerWindow::VideoPokerWindow(const MachineDescription& machine, QWidget* parent)
    : GameDialog(parent), state(machine.machine), machine_(machine),
      scale_(LayoutScale::forWindow(120, machine.clientWidth, NarrowWindow, machine.scaleUp)) {
    buildLayout();
    FormCreate();

    // Every action has a key; each does what a click on its control does.
    for (int k = 1; k <= VideoPokerSlots; ++k) {
        // Qt numbers the digit keys in sequence, so Key_0 + 3 is the key 3 and works the third
        // card's button.
        bindKey(Qt::Key_0 + k, draw[k]);
        const QString tip = tr("Hold or draw card %1 (%1)").arg(k);
        draw[k]->setToolTip(tip);
        hold[k]->setToolTip(tip);
    }
    // Qt reports the main Return key and the keypad's Enter as different keys, so both are bound.
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        bindKey(key, dealbutton);
    bindKey(Qt::Key_H, holdall);
    bindKey(Qt::Key_D, Panel4);
    bindBetKeys(SpinButton1);
    bindKey(Qt::Key_Escape, exit);
    dealbutton->setToolTip(tr("Deal, or draw the cards not held (Space, Enter)"));
    holdall->setToolTip(tr("Hold all five cards (H)"));
    Panel4->setToolTip(tr("Draw all five cards (D)"));
    SpinButton1->setToolTip(tr("Bet up (+) or down (-)"));
    exit->setToolTip(tr("Leave the table (Esc)"));
    setSpokenName(SpinButton1, tr("Bet up or down"));
    setSpokenName(StringAlignGrid1, tr("Pay table"));
}

VideoPokerWindow::~VideoPokerWindow() {
    FormDestroy();
}

// Creates the widgets once, from the top down: the pay table takes the height its rows need, the
// bar is fixed to the bottom, and the cards get what is left. Positions are in design pixels until
// s() scales them. Text and colours that change in play are set by FormCreate and the show
// methods.
void VideoPokerWindow::buildLayout() {
    const LayoutScale& s = scale_;
    const int width = machine_.clientWidth;
    const int height = machine_.clientHeight;
    // Everything below is placed at absolute positions and nothing is laid out again on a resize,
    // so the window's size is fixed.
    setFixedSize(s(width), s(height));
    QFont base = font();
    base.setFamilies({QStringLiteral("DejaVu Sans")});

    // Created first, so the sibling panels made later are stacked above the background.
    Image1 = new BackgroundLabel(this, "Image1", "palmbeach", QColor(64, 150, 200));
    Image1->setGeometry(0, 0, s(width), s(height));

    // The pay table at the top.
    const int rows = payTable(state.machine).rowCount();
    // The height follows the machine's number of lines: a table of ten rows would take 10 * 20 + 4
    // = 204, and 220 with the frame.
    const int gridHeight = rows * GridRowPitch + 4;
    const int tableWidth = GridWidth + 2 * FrameMargin;
    const int tableHeight = gridHeight + 2 * FrameMargin;
    // The table is 536 + 16 = 552 wide, so a 670 wide window leaves 59 on the left; the card panel
    // below uses the same left edge and width.
    const int tableLeft = (width - tableWidth) / 2;
    Panel2 = new BevelPanel(this, "Panel2");
    Panel2->setGeometry(s.rect(tableLeft, TableTop, tableWidth, tableHeight));
    Panel2->setColor(Teal);
    Panel2->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 2);
    Panel2->setBorder(true);

    // A black sheet behind the grid that shows one pixel at its top and left as the outer grid
    // lines. It is created before the grid so that it lies underneath; FormCreate gives it its
    // place.
    gridEdge_ = new QWidget(Panel2);
    gridEdge_->setAutoFillBackground(true);
    {
        QPalette pal = gridEdge_->palette();
        pal.setColor(QPalette::Window, Qt::black);
        gridEdge_->setPalette(pal);
    }
    StringAlignGrid1 = new AlignGrid(PayTableColumns, rows, Panel2, "StringAlignGrid1");
    // This is the space available, not the final size: FormCreate divides it into columns and rows
    // and then shrinks the grid to them.
    StringAlignGrid1->setGeometry(s.rect(FrameMargin, FrameMargin, GridWidth, gridHeight));
    StringAlignGrid1->setFont(payTableFont(s, base, state.machine));
    StringAlignGrid1->setFontColor(Qt::black);
    StringAlignGrid1->setBaseColor(Qt::white);
    StringAlignGrid1->setGridLines(true, Qt::black);
    StringAlignGrid1->setColumnWidth(0, s(NameColumnWidth));
    StringAlignGrid1->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 1; column < PayTableColumns; ++column)
        StringAlignGrid1->setColumnAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    StringAlignGrid1->setCursor(Qt::PointingHandCursor);
    fillPayTable();

    // The card area between the pay table and the bar.
    const int barTop = height - BarHeight;
    const int cardsTop = TableTop + tableHeight + Gap;
    const int cardsHeight = barTop - Gap - cardsTop;
    Panel3 = new BevelPanel(this, "Panel3");
    Panel3->setGeometry(s.rect(tableLeft, cardsTop, tableWidth, cardsHeight));
    Panel3->setColor(Teal);
    Panel3->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 2);
    Panel3->setBorder(true);

    // The message, the cards and the buttons are centred as one block of 26 + 2 + 116 + 6 + 26 =
    // 176. With ten pay lines in a window 506 high, the panel is 213 high and the block starts at
    // 18. A longer table pushes it up, to 4 at the least.
    const int block = MessageHeight + 2 + HoldHeight + 6 + DrawHeight;
    const int blockTop = qMax(4, (cardsHeight - block) / 2);
    cmessage = new QLabel(Panel3);
    cmessage->setObjectName("cmessage");
    cmessage->setGeometry(s.rect(tableWidth / 2 - 120, blockTop, 240, MessageHeight));
    cmessage->setFont(s.font(base, 18, true, true));
    cmessage->setAlignment(Qt::AlignCenter);
    {
        QPalette pal = cmessage->palette();
        pal.setColor(QPalette::WindowText, Maroon);
        cmessage->setPalette(pal);
    }

    // Distance from one frame's left edge to the next: (552 - 36 - 92) / 4 = 106. The frames start
    // at 18, 124, 230, 336 and 442, and the last ends at 534, which leaves the same 18 on the
    // right.
    const int step = (tableWidth - 2 * CardsSideMargin - HoldWidth) / (VideoPokerSlots - 1);
    const int holdTop = blockTop + MessageHeight + 2;
    const QFont drawFont = s.font(base, 15, true);
    // The widget arrays count card places from 1 and leave index 0 unused, while the state's hand
    // and holds count from 0. That is why slot - 1 appears wherever the two meet.
    for (int k = 1; k <= VideoPokerSlots; ++k) {
        const int x = CardsSideMargin + (k - 1) * step;
        hold[k] = new BevelPanel(Panel3, QStringLiteral("hold%1").arg(k));
        hold[k]->setGeometry(s.rect(x, holdTop, HoldWidth, HoldHeight));
        hold[k]->setColor(ButtonFace);
        hold[k]->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Lowered, 1);
        hold[k]->setCursor(Qt::PointingHandCursor);

        // A child of its frame and deaf to the mouse itself, so a click on the face is a
        // click on the frame. An SymbolLabel, so the face is drawn for the screen's pixels.
        card[k] = new SymbolLabel(hold[k]);
        card[k]->setObjectName(QStringLiteral("card%1").arg(k));
        card[k]->setGeometry(s.rect(CardInset, CardInset, CardWidth, CardHeight));
        card[k]->setScaledContents(true);

        // Above the face, deaf to the mouse like it.
        keep[k] = new QLabel(hold[k]);
        keep[k]->setObjectName(QStringLiteral("keep%1").arg(k));
        keep[k]->setGeometry(s.rect(HoldWidth - 27, 2, 25, 25));
        // Drawn at the label's scaled size, so the pixmap needs no stretching.
        keep[k]->setPixmap(keepMark(s(25)));
        keep[k]->setToolTip(tr("The coach keeps this card"));
        keep[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Hidden until showCoach decides which cards to mark.
        keep[k]->hide();

        draw[k] = new BevelPanel(Panel3, QStringLiteral("draw%1").arg(k));
        draw[k]->setGeometry(s.rect(x, holdTop + HoldHeight + 6, HoldWidth, DrawHeight));
        // Fitted to both captions at once, so the letters keep their size when a click switches
        // between them.
        draw[k]->setFont(fittedFont(drawFont, {heldCaption(), drawnCaption()}, s(HoldWidth) - 6));
        draw[k]->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, 1);
        draw[k]->setBorder(true);
        draw[k]->setCursor(Qt::PointingHandCursor);
    }

    // The coach's line in the strip under the DRAW/HOLD buttons.
    const int lineTop = holdTop + HoldHeight + 6 + DrawHeight + 2;
    coachline = new QLabel(Panel3);
    coachline->setObjectName("coachline");
    // The line takes the height left under the buttons, less 3 for the edge, between 12 and 20. In
    // the ten-line example the strip starts at 196 of 213, which gives 14.
    coachline->setGeometry(s.rect(CardsSideMargin, lineTop, tableWidth - 2 * CardsSideMargin,
                                  qMax(12, qMin(20, cardsHeight - lineTop - 3))));
    coachline->setFont(s.font(base, 12, true));
    coachline->setAlignment(Qt::AlignCenter);
    {
        QPalette pal = coachline->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        coachline->setPalette(pal);
    }
    coachline->hide();
    coachWait_ = new QTimer(this);
    coachWait_->setInterval(40);
    // Polls until the background work has the machine's tables, then stops itself and lets
    // showCoach compute the advice. showCoach is what starts it, when a hand is waiting for those
    // tables.
    connect(coachWait_, &QTimer::timeout, this, [this] {
        if (holdTablesReady(state.machine)) {
            coachWait_->stop();
            showCoach();
        }
    });
    // Switching the coach on in the middle of a hand starts the table work at once. The refresh
    // runs for both settings, since it also hides the line and the marks. With this window as
    // context, the connection ends when the window is destroyed.
    connect(&CoachStore::instance(), &CoachStore::enabledChanged, this, [this](bool on) {
        if (on)
            prepareHoldTablesInBackground(state.machine);
        showCoach();
    });

    // The control bar along the bottom.
    Panel1 = new BevelPanel(this, "Panel1");
    Panel1->setGeometry(s.rect(0, barTop, width, BarHeight));
    Panel1->setColor(Navy);
    Panel1->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 1);

    const QFont bigButton = s.font(base, 18, true);
    const QFont smallButton = s.font(base, 13, true);
    exit = barButton(Panel1, "exit", tr("EXIT"), s.rect(6, ButtonTop, 62, ButtonHeight), bigButton);
    dealbutton = barButton(Panel1, "dealbutton", dealCaption(),
                           s.rect(72, ButtonTop, 74, ButtonHeight), bigButton);
    holdall = barButton(Panel1, "holdall", tr("Hold All"), s.rect(150, ButtonTop, 72, ButtonHeight),
                        smallButton);
    // The object name varies by machine, but the member is Panel4 for all of them, so the code
    // here uses the member.
    Panel4 = barButton(Panel1, machine_.discardAllName, tr("Discard All"),
                       s.rect(226, ButtonTop, 90, ButtonHeight), smallButton);
    SpinButton1 = new SpinButton(Panel1, "SpinButton1");
    SpinButton1->setGeometry(s.rect(321, 4, 20, BarHeight - 8));

    const QFont moneyFont = s.font(base, 18);
    const int labelTop = 12, labelHeight = 25;
    showbet = moneyLabel(Panel1, "showbet", s.rect(346, labelTop, 70, labelHeight), moneyFont);
    showwin = moneyLabel(Panel1, "showwin", s.rect(420, labelTop, 104, labelHeight), moneyFont);
    // The credits take the rest of the bar: 136 design pixels in a window 670 wide, 132 in one of
    // 666.
    showcredits = moneyLabel(Panel1, "showcredits",
                             s.rect(528, labelTop, width - 528 - 6, labelHeight), moneyFont);
    showwin->setText(tr("Won: %1").arg(0));
    // Captions a translation makes too long for the English layout: smaller, or on two lines.
    exit->setFont(fittedFont(exit->font(), {exit->caption()}, captionRoom(exit)));
    // Fitted to DEAL and DRAW together, because the caption changes with every hand and the font
    // is not fitted again.
    dealbutton->setFont(
        fittedFont(dealbutton->font(), {dealCaption(), drawCaption()}, captionRoom(dealbutton)));
    wrapCaption(holdall);
    wrapCaption(Panel4);

    connect(exit, &BevelPanel::clicked, this, &VideoPokerWindow::exitClick);
    // Deuces Wild names its DEAL handler differently: the button runs the machine's own.
    connect(dealbutton, &BevelPanel::clicked, this, [this] { dealButtonHandler(); });
    connect(holdall, &BevelPanel::clicked, this, &VideoPokerWindow::holdallclick);
    connect(Panel4, &BevelPanel::clicked, this, &VideoPokerWindow::discardallclick);
    connect(SpinButton1, &SpinButton::upClicked, this, &VideoPokerWindow::SpinButton1upClick);
    connect(SpinButton1, &SpinButton::downClicked, this, &VideoPokerWindow::SpinButton1DownClick);
    connect(StringAlignGrid1, &AlignGrid::clicked, this, &VideoPokerWindow::StringAlignGrid1Click);
    using Handler = void (VideoPokerWindow::*)();
    // The empty first entry lines the handlers up with the card places, which start at 1.
    const std::array<Handler, VideoPokerSlots + 1> handlers = {nullptr,
                                                               &VideoPokerWindow::draw1Click,
                                                               &VideoPokerWindow::draw2Click,
                                                               &VideoPokerWindow::draw3Click,
                                                               &VideoPokerWindow::draw4Click,
                                                               &VideoPokerWindow::draw5Click};
    // The card frame and the button beneath it share one handler, so a click on either toggles the
    // same hold.
    for (int k = 1; k <= VideoPokerSlots; ++k) {
        connect(draw[k], &BevelPanel::clicked, this, handlers[k]);
        connect(hold[k], &BevelPanel::clicked, this, handlers[k]);
    }
}

// These cells are more than display: drawHand reads the pays back from their text. They must stay
// plain digits, since QString::toInt yields 0 for text it can't parse, such as a number with
// thousands marks.
void VideoPokerWindow::fillPayTable() {
    for (int row = 0; row < payTable(state.machine).rowCount(); ++row) {
        StringAlignGrid1->setCell(0, row, lineName(state.machine, row));
        for (int bet = VideoPokerMinBet; bet <= VideoPokerMaxBet; ++bet)
            StringAlignGrid1->setCell(bet, row,
                                      QString::number(payTable(state.machine).cell(row, bet)));
    }
}

// Puts the table in its opening position. It expects the widgets to exist and the grid still to
// have the size buildLayout gave it, because the column and row sizes are divided out of that.
void VideoPokerWindow::FormCreate() {
    const LayoutScale& s = scale_;
    // The deck in order 0..N, its rank table, a bet of 1, no hand and no holds.
    state = VideoPokerState(machine_.machine);
    // The caption is only marked for translation where the machine is described; the lookup
    // happens here. The context named there has to match this class, or the title would stay
    // untranslated.
    setWindowTitle(tr(machine_.caption));

    // The pay table's columns and rows share out the grid's laid-out size; the grid then
    // shrinks to its cells, centred in the frame, so no white strip is left over.
    const int rows = StringAlignGrid1->rowCount();
    // The name column and a line after each of the six columns; the rest goes to the bets.
    const int payWidth =
        (StringAlignGrid1->width() - s(NameColumnWidth) - PayTableColumns) / (PayTableColumns - 1) -
        1;
    // One pixel of each row's share goes to its grid line: 204 over ten rows is 20 each, so the
    // cells are 19 high.
    const int rowHeight = StringAlignGrid1->height() / rows - 1;
    StringAlignGrid1->setColumnWidth(0, s(NameColumnWidth));
    // At a scale of 1 each bet column is (536 - 110 - 6) / 5 - 1 = 83 wide.
    for (int column = 1; column < PayTableColumns; ++column)
        StringAlignGrid1->setColumnWidth(column, payWidth);
    for (int row = 0; row < rows; ++row)
        StringAlignGrid1->setRowHeight(row, rowHeight);
    const QRect last = StringAlignGrid1->cellRect(PayTableColumns - 1, rows - 1);
    // QRect's right and bottom are the last pixels inside the cell, so adding 2 turns them into a
    // size with one line more: a cell ending at pixel 482 gives a width of 484, with the line on
    // pixel 483.
    const QSize cells(last.right() + 2, last.bottom() + 2); // with the last grid lines
    // The extra pixel makes up for the edge sheet, which sticks out by one at the top and left.
    const QRect inFrame((Panel2->width() - cells.width()) / 2 + 1,
                        (Panel2->height() - cells.height()) / 2 + 1, cells.width(), cells.height());
    StringAlignGrid1->setGeometry(inFrame);
    gridEdge_->setGeometry(inFrame.adjusted(-1, -1, 0, 0)); // the top and left grid lines

    highlightColour = Highlight;
    Panel2->setColor(Teal);

    showbet->setText(tr("Bet: %1").arg(state.currentBet));
    for (int column = 1; column < PayTableColumns; ++column)
        StringAlignGrid1->clearColumnColor(column);
    StringAlignGrid1->setColumnColor(state.currentBet, highlightColour);
    // The selection is set along with the colour because StringAlignGrid1Click takes the bet from
    // the selected column.
    StringAlignGrid1->setSelectedColumn(state.currentBet);
    lightRow(-1);

    dealbutton->setCaption(dealCaption());
    dealbutton->setUsable(true);
    exit->setUsable(true);
    cmessage->clear();
    showwin->setText(tr("Won: %1").arg(0));
    // Picture and spoken name are cleared before showHold, which builds the place's names from the
    // face's; a name left over would still be read out for an empty place.
    for (int k = 1; k <= VideoPokerSlots; ++k) {
        card[k]->clear();
        setSpokenName(card[k], {});
        showHold(k);
    }
    showCredits(showcredits);
}

void VideoPokerWindow::FormShow() {
    showCredits(showcredits);
}

void VideoPokerWindow::FormDestroy() {}

// Runs whenever the window is shown, so the credits and the coach's line are brought up to date
// each time, not just at the first opening.
void VideoPokerWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    FormShow();
    // The first advice needs the machine's tables: build them while the player looks.
    if (CoachStore::instance().enabled())
        prepareHoldTablesInBackground(state.machine);
    showCoach();
}

QString VideoPokerWindow::coachValueText(double credits) const {
    // Without thousands marks, as the pay table writes its pays.
    return decimalText(credits, 2);
}

// Redraws everything the coach shows from the current state, so it can be called after any change.
// There are four cases: coach off, no hand in play (the note on the last draw), tables still being
// built, and advice ready.
void VideoPokerWindow::showCoach() {
    const bool on = CoachStore::instance().enabled();
    coachline->setVisible(on);
    // The advice is computed once per hand and kept, as changing the holds does not alter what
    // each hold is worth. deal and drawHand reset it, which makes the next hand ask again.
    if (on && state.handInProgress && !coachAdvice.ready) {
        if (holdTablesReady(state.machine)) {
            coachAdvice = advisePoker(state);
        } else {
            prepareHoldTablesInBackground(state.machine);
            coachWait_->start();
        }
    }
    // Bit k - 1 of the mask stands for card k: a best hold of 5, binary 101, marks the first and
    // third cards.
    const bool advising = on && state.handInProgress && coachAdvice.ready;
    for (int k = 1; k <= VideoPokerSlots; ++k)
        keep[k]->setVisible(advising && (coachAdvice.best & (1 << (k - 1))));
    if (!on)
        return;
    if (!state.handInProgress) {
        setCoachText(coachNote_);
        return;
    }
    if (!coachAdvice.ready) {
        coachline->setText(tr("Coach: working out the odds\u2026"));
        return;
    }
    // The player's holds become a mask in the same bit order, so it can be compared with the best
    // one and used as an index into the table of values.
    const int mine = holdMask(state.held);
    const QString best =
        QString::fromStdString(holdName(state.machine, state.hand, coachAdvice.best));
    const QString pays = coachValueText(coachAdvice.values[coachAdvice.best]);
    const QString text = mine == coachAdvice.best
                             ? tr("Coach: best %1 pays %2").arg(best, pays)
                             : tr("Coach: best %1 pays %2  \u00b7  your hold %3")
                                   .arg(best, pays, coachValueText(coachAdvice.values[mine]));
    // An empty quote is asked for again at every refresh, so it appears once the charts are there.
    // After that it is kept until the next deal, and so also accompanies the note shown after the
    // draw.
    if (coachQuote_.isEmpty())
        coachQuote_ = chartQuote();
    setCoachText(text);
}

// Returns the chart's words for the best hold, or nothing when there is no advice, the charts are
// not built yet, or the chart picks another hold. Asking is also what starts the building of the
// charts.
QString VideoPokerWindow::chartQuote() {
    if (!state.handInProgress || !coachAdvice.ready)
        return {};
    const VideoPokerMachine& machine = suiteMachineTable(state.machine);
    const int bet = state.currentBet;
    const QString key = strategyChartsKey(machine, bet);
    const auto kept = OddsService::instance().cached(key);
    if (!kept) {
        // Built once a run for this bet; the coach quotes it from the moment it is ready.
        if (!chartTicket_ || chartTicket_->key() != key) {
            // A ticket for a different key is dropped before the new request, so the window
            // follows one chart job at a time. Deleting a null ticket does nothing.
            delete chartTicket_;
            chartTicket_ =
                OddsService::instance().submit(key, strategyChartsWork(machine, bet), this);
            // The ticket is still sending its signal here, so it is released with deleteLater
            // instead of being deleted on the spot. Clearing the pointer allows a later request,
            // and the refresh looks in the cache again.
            connect(chartTicket_, &OddsTicket::finished, this, [this](const std::any&) {
                chartTicket_->deleteLater();
                chartTicket_ = nullptr;
                showCoach();
            });
        }
        return {};
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
    // unexpected result just leaves the quote out.
    const auto* charts = std::any_cast<std::vector<StrategyChart>>(&*kept);
    if (!charts || charts->empty())
        return {};
    const StrategyChart& expert = charts->back();
    const ChartDecision decision = chartDecision(expert, state);
    // The chart and the computed advice can differ. Quoting the chart then would give a reason for
    // a hold the coach does not recommend.
    if (decision.mask != coachAdvice.best)
        return {};
    // The qualifier is needed: inside this method the bare name finds the member, which takes no
    // arguments, and hides the free function.
    return QString::fromStdString(velmora::chartQuote(expert, decision));
}

// The quote is added to the line only if the whole text fits its width; otherwise the line stays
// as given and the quote is found in the tooltip.
void VideoPokerWindow::setCoachText(const QString& text) {
    QString shown = text;
    if (!coachQuote_.isEmpty()) {
        const QString full = text + QStringLiteral("  \u00b7  ") + coachQuote_;
        if (coachline->fontMetrics().horizontalAdvance(full) <= coachline->width())
            shown = full;
    }
    coachline->setText(shown);
    coachline->setToolTip(coachQuote_.isEmpty() ? QString()
                                                : tr("Strategy chart, %1").arg(coachQuote_));
}

// Takes 0 as no change. Any other bet is selected in the grid and then handled by the click
// handler, so the spin button and the pay table share one path.
void VideoPokerWindow::spinTo(std::int32_t bet) {
    if (bet == 0)
        return;
    showbet->setText(tr("Bet: %1").arg(bet));
    StringAlignGrid1->setSelectedColumn(bet);
    StringAlignGrid1Click();
}

void VideoPokerWindow::SpinButton1DownClick() {
    spinTo(spunBet(state, -1));
}

void VideoPokerWindow::SpinButton1upClick() {
    spinTo(spunBet(state, +1));
}

void VideoPokerWindow::StringAlignGrid1Click() {
    const int column = StringAlignGrid1->selectedColumn();
    // The state decides whether the bet may change; on a refusal this method leaves the colours
    // and the label alone.
    if (!chooseBet(state, column))
        return;
    for (int c = 1; c < PayTableColumns; ++c)
        StringAlignGrid1->clearColumnColor(c);
    StringAlignGrid1->setColumnColor(column, highlightColour);
    showbet->setText(tr("Bet: %1").arg(state.currentBet));
}

// A negative row lights nothing, so -1 just clears the previous highlight.
void VideoPokerWindow::lightRow(int row) {
    for (int r = 0; r < StringAlignGrid1->rowCount(); ++r)
        StringAlignGrid1->setRowColor(r, Qt::white);
    if (row >= 0)
        StringAlignGrid1->setRowColor(row, Teal);
}

void VideoPokerWindow::showHold(int slot) {
    const bool held = state.held[slot - 1];
    // The caption has to be set before nameCardPlace at the end, which reads it for the button's
    // spoken name.
    draw[slot]->setCaption(held ? heldCaption() : drawnCaption());
    draw[slot]->setColor(held ? HoldRed : ButtonFace);
    draw[slot]->setFontColor(held ? QColor(Qt::white) : QColor(Qt::black));
    hold[slot]->setColor(held ? QColor(Qt::yellow) : ButtonFace);
    nameCardPlace(hold[slot], draw[slot], card[slot], slot, held);
}

void VideoPokerWindow::showFace(int slot) {
    const std::string name = cardFaceName(state.machine, state.hand[slot - 1]);
    card[slot]->setPixmap(cardFace(QString::fromStdString(name)));
    // The face gets its spoken name first, because nameCardPlace takes the frame's name from it.
    setSpokenName(card[slot], spokenCard(QString::fromStdString(name)));
    nameCardPlace(hold[slot], draw[slot], card[slot], slot, state.held[slot - 1]);
}

void VideoPokerWindow::dealbuttonClick() {
    if (state.handInProgress)
        drawHand();
    else
        deal();
}

void VideoPokerWindow::deal() {
    const DealResult result = dealPokerHand(state, ledger());
    // The message and the outcome are checked separately: a refusal text is shown if there is one,
    // but it is the dealt flag that decides whether the table changes.
    if (!result.refusal.empty())
        ShowInfo(result.refusal);
    if (!result.dealt)
        return;
    showCredits(showcredits);
    cmessage->clear();
    showwin->setText(tr("Won: %1").arg(0));
    dealbutton->setUsable(false);
    lightRow(-1);
    for (int k = 1; k <= VideoPokerSlots; ++k)
        showHold(k);
    lightRow(result.litRow); // the line the dealt hand already makes; paid only at DRAW
    dealbutton->setCaption(drawCaption());
    dealbutton->setUsable(true);
    for (int k = 1; k <= VideoPokerSlots; ++k)
        showFace(k);
    // The last hand's note, quote and advice go before the refresh; otherwise showCoach would take
    // the old advice as ready and apply it to the new cards.
    coachNote_.clear();
    coachQuote_.clear();
    coachAdvice = {};
    showCoach();
}

void VideoPokerWindow::drawHand() {
    dealbutton->setUsable(false);
    // The coach judges the hold before the cards change.
    std::optional<CoachVerdict> coached;
    // Without finished advice there is nothing to judge: the draw goes ahead, and the round is
    // recorded without the best and played values.
    if (CoachStore::instance().enabled() && state.handInProgress && coachAdvice.ready) {
        const CoachVerdict verdict = judgeHold(state, coachAdvice, holdMask(state.held));
        coached = verdict;
        CoachStore::instance().record(videoPokerGame(state.machine), verdict);
        coachNote_ = verdict.mistake ? QString::fromStdString(verdict.note)
                                     : tr("Coach: that was the best hold");
    }
    // A copy, because drawPokerHand replaces cards in the state's own hand.
    const Hand dealt = state.hand; // the history keeps the hand DEAL showed
    // What a line pays is what its cell in the pay table says.
    const AlignGrid* grid = StringAlignGrid1;
    // The drawing code asks for the pay by column and row, and the lambda answers from the grid's
    // text, so the amount paid and the amount displayed have one source.
    const DrawResult result = drawPokerHand(state, ledger(), [grid](int column, int row) {
        return std::int32_t(grid->cell(column, row).toInt());
    });
    // If no draw took place the button is given back and the hand stays as it was, still waiting.
    if (!result.drawn) {
        dealbutton->setUsable(true);
        return;
    }
    lightRow(result.litRow);
    cmessage->setText(tr("GAME OVER"));
    dealbutton->setCaption(dealCaption());
    dealbutton->setUsable(true);
    showwin->setText(tr("Won: %1").arg(state.lastWin));
    announce(cmessage);
    announce(showwin);
    showCredits(showcredits);
    // Built after the draw, so the state supplies the final hand and the win while the saved copy
    // supplies the cards dealt.
    RoundRecord round = videoPokerRecord(state, dealt);
    if (coached) {
        round.bestValue = coached->best;
        round.playedValue = coached->played;
    }
    recordRound(round);
    PlayCue(result.cue);
    for (int k = 1; k <= VideoPokerSlots; ++k)
        if (result.newCard[k - 1])
            showFace(k); // held cards keep their pictures
    // With the advice gone and the hand over, the refresh removes the keep marks and shows the
    // note written above.
    coachAdvice = {};
    showCoach();
}

void VideoPokerWindow::holdClick(int slot) {
    // toggleHold reports whether the hold changed; if it did not, there is nothing to redraw.
    if (toggleHold(state, slot - 1)) {
        showHold(slot);
        showCoach();
    }
}

void VideoPokerWindow::draw1Click() {
    holdClick(1);
}
void VideoPokerWindow::draw2Click() {
    holdClick(2);
}
void VideoPokerWindow::draw3Click() {
    holdClick(3);
}
void VideoPokerWindow::draw4Click() {
    holdClick(4);
}
void VideoPokerWindow::draw5Click() {
    holdClick(5);
}

void VideoPokerWindow::holdallclick() {
    // False means the state did not take the change, so the cards and the coach's line are left as
    // they are.
    if (!holdAll(state))
        return;
    for (int k = 1; k <= VideoPokerSlots; ++k)
        showHold(k);
    showCoach();
}

void VideoPokerWindow::discardallclick() {
    if (!discardAll(state))
        return;
    for (int k = 1; k <= VideoPokerSlots; ++k)
        showHold(k);
    // One refresh after the loop is enough, since the coach compares the complete hold and not
    // single cards.
    showCoach();
}

void VideoPokerWindow::exitClick() {
    close();
}

} // namespace velmora
