// The video poker trainer window: the practice table on the left, the choices, the grade and
// the records on the right.
#include "trainer/trainerwindow.h"

#include "core/records/showinfo.h"
#include "core/rules/cardtext.h"
#include "core/text/text.h"
#include "platform/art/cardfaces.h"
#include "platform/odds/oddsservice.h"
#include "platform/storage/historystore.h"
#include "platform/storage/paytablestore.h"
#include "platform/storage/preferencesfile.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/spinbutton.h"
#include "platform/widgets/symbollabel.h"
#include "trainer/handanalyser.h"
#include "trainer/trainerfaces.h"
#include "trainer/trainerrecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using namespace palette;

// Design pixels at 120 ppi.
constexpr int ClientWidth = 1120;
constexpr int ClientHeight = 720;
constexpr int Margin = 8;
constexpr int TableWidth = 600; // the left column: pay table and cards
// The right column starts at 8 + 600 + 8 = 616 and is 1120 - 616 - 8 = 496 wide, so a wider table
// takes its room from the choices and records.
constexpr int SideLeft = Margin + TableWidth + Margin;
constexpr int SideWidth = ClientWidth - SideLeft - Margin;
constexpr int BarHeight = 49;
constexpr int ButtonTop = 8;
constexpr int ButtonHeight = 33;
constexpr int PayPanelHeight = 236; // room for the longest pay table, thirteen lines
constexpr int PayRowMost = 22;      // the tallest row a short pay table gets
constexpr int PayFrame = 6;
constexpr int NameColumnWidth = 200;
constexpr int PayColumns = 6;
constexpr int SmallCardWidth = 30;
constexpr int SmallCardHeight = 40;
constexpr int SmallPitch = 32;
// Five small cards 32 apart span 4 * 32 + 30 = 158 pixels, which leaves 38 between neighbouring
// hands. Downwards a card of 40, a gap of 1 and a result line of 17 make 58 of the 61.
constexpr int SmallHandPitchX = 196;
constexpr int SmallHandPitchY = 61;
constexpr int CardWidth = 66;
constexpr int CardHeight = 88;
constexpr int CardInset = 5;
// The inset on both sides is the coloured rim that shows a held card, giving a frame of 76 by 98
// around a face of 66 by 88.
constexpr int HoldWidth = CardWidth + 2 * CardInset;
constexpr int HoldHeight = CardHeight + 2 * CardInset;
constexpr int DrawHeight = 24;
constexpr int SettingsHeight = 150;
constexpr int GradeHeight = 74;

// Everything here is fixed at compile time: a window nobody opens costs the start nothing.
constexpr QColor ButtonFace(240, 240, 240);
constexpr QColor HoldRed(255, 0, 0);
constexpr QColor Highlight(255, 128, 128);
constexpr QColor FlagColour(255, 236, 160);
constexpr QColor SettingsColour(236, 232, 216);

constexpr QLatin1StringView MachineKey("trainer/machine");
constexpr QLatin1StringView CoinsKey("trainer/coins");
constexpr QLatin1StringView HandsKey("trainer/hands");
constexpr QLatin1StringView CoachKey("trainer/coach");
constexpr QLatin1StringView DrillKey("trainer/drill");
// Used when the saved id matches no machine. Should this id be absent as well, readPreferences()
// takes the first machine in the list.
constexpr const char* DefaultMachine = "jacks-9-6";

// Marked here and translated where it is shown.
constexpr const char* DrillWarningText = QT_TRANSLATE_NOOP(
    "velmora::TrainerWindow",
    "Drill deals are weighted towards your past mistakes: they are not the machine's odds and "
    "do not count in your return.");

// Read once in the constructor, so a seed set later does not touch a window that is already open.
std::optional<std::uint64_t> fixedSeed;

// These words are what the settings file holds, and readPreferences() compares against this same
// function. Changing one would make an already saved choice unknown, which reads back as "after".
const char* coachId(TrainerCoach coach) {
    switch (coach) {
    case TrainerCoach::Off:
        return "off";
    case TrainerCoach::AfterDraw:
        return "after";
    case TrainerCoach::BeforeDraw:
        return "before";
    }
    return "after";
}

// The property under this name keeps the font a button was designed with. setFittedCaption()
// starts from it each time, so a button shrunk for a long caption gets its full size back with a
// shorter one.
constexpr const char* DesignFontProperty = "velmoraDesignFont";

// A caption a language makes wider than its button is set in a smaller type rather than cut
// off; one that fits (every English caption) keeps the button's own type.
void setFittedCaption(BevelPanel* button, const QString& caption) {
    button->setCaption(caption);
    QFont font = button->property(DesignFontProperty).value<QFont>();
    // The caption is drawn inside two bevels and the border on each side.
    const int room = button->width() - 6;
    QString shown = caption;
    // The ampersand marks a shortcut letter and is not part of the width to fit.
    shown.remove(QLatin1Char('&'));
    // Type goes down one pixel at a time and stops at 6, where a caption still too wide is left as
    // it is. A font sized in points reports a pixel size of -1 and so is never shrunk.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(shown) > room)
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

// The design font must be stored before the caption is fitted, since setFittedCaption() reads it
// back from the property; without it the fit would start from a default font.
BevelPanel* fittedButton(QWidget* parent, const QString& name, const QString& caption,
                         const QRect& geometry, const QFont& font) {
    auto* button = captionButton(parent, name, caption, geometry, font, 1);
    button->setProperty(DesignFontProperty, font);
    setFittedCaption(button, caption);
    return button;
}

BevelPanel* barButton(QWidget* parent, const QString& name, const QString& caption,
                      const QRect& geometry, const QFont& font) {
    auto* button = fittedButton(parent, name, caption, geometry, font);
    button->setColor(Qt::yellow);
    button->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Raised, 1);
    button->setBorder(true);
    return button;
}

BevelPanel* framePanel(QWidget* parent, const QString& name, const QRect& geometry,
                       const QColor& colour) {
    auto* panel = new BevelPanel(parent, name);
    panel->setGeometry(geometry);
    panel->setColor(colour);
    panel->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 2);
    panel->setBorder(true);
    return panel;
}

// The colour is set through the palette rather than a style sheet, because applyDrill() and
// showFinals() recolour such labels later by changing WindowText.
QLabel* textLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

// The line a hand ended on, as the small hands and the message say it.
QString lineName(const VideoPokerMachine& machine, int line) {
    const auto lines = familyInfo(machine.family).lines;
    // A hand that wins nothing has a line outside the family's list, so the bounds test doubles as
    // the "No win" case. The text is translated under the window's context, as a free function has
    // no tr() of its own.
    if (line < 0 || line >= int(lines.size()))
        return QCoreApplication::translate("velmora::TrainerWindow", "No win");
    return QString::fromStdString(nameText(lines[std::size_t(line)].name));
}

} // namespace

// Affects windows made after the call; passing nothing brings back a random seed.
void TrainerWindow::setSeedForTest(std::optional<std::uint64_t> seed) {
    fixedSeed = seed;
}

// Members are initialised in the order they are declared, and service_ reads engine_, so engine_
// has to be declared first. seeds_ is a generator of seeds: each machine's session takes the next
// one, so with a fixed seed the sessions repeat as long as the machines are visited in the same
// order.
TrainerWindow::TrainerWindow(QWidget* parent, TrainerEngine engine)
    : GameDialog(parent), scale_(LayoutScale::forWindow(120, ClientWidth)),
      engine_(std::move(engine)),
      service_(engine_.service ? *engine_.service : OddsService::instance()),
      seeds_(fixedSeed ? *fixedSeed : QRandomGenerator::global()->generate64()) {
    setObjectName(QStringLiteral("TrainerWindow"));
    setWindowTitle(tr("Velmora Casino - Video Poker Trainer"));
    // A window of its own: the Odds window and the strategy chart may stay open beside it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(scale_(ClientWidth), scale_(ClientHeight));
    // The practice rounds go to the round history, opened on its first need.
    historyNeeded();

    auto* background = new BackgroundLabel(this, QStringLiteral("Image1"),
                                           QStringLiteral("palmbeach"), QColor(64, 150, 200));
    background->setGeometry(rect());

    // The widgets must all exist before readPreferences() runs, because choosing the first machine
    // writes to the table, the bar, the choices and the records at once.
    buildTable();
    buildBar();
    buildSide();

    // Every action has a key; each does what a click on its control does.
    for (int k = 1; k <= 5; ++k) {
        // The digit keys have consecutive codes, so Key_0 + 3 is the key 3 and works the button of
        // the third card.
        bindKey(Qt::Key_0 + k, draw[std::size_t(k)]);
        const QString tip = tr("Hold or draw card %1 (%1)").arg(k);
        draw[std::size_t(k)]->setToolTip(tip);
        hold[std::size_t(k)]->setToolTip(tip);
    }
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        bindKey(key, dealbutton);
    bindKey(Qt::Key_H, holdall);
    bindKey(Qt::Key_D, discardall);
    bindBetKeys(SpinButton1);
    bindKey(Qt::Key_F1, helpbutton);
    dealbutton->setToolTip(tr("Deal, or draw the cards not held (Space, Enter)"));
    holdall->setToolTip(tr("Hold all five cards (H)"));
    discardall->setToolTip(tr("Draw all five cards (D)"));
    SpinButton1->setToolTip(tr("Coins up (+) or down (-)"));
    helpbutton->setToolTip(tr("The trainer's page of the manual (F1)"));
    resetbutton->setToolTip(
        tr("Start the practice credits again at %1").arg(wholeText(TrainerStartCredits)));
    setSpokenName(SpinButton1, tr("Coins up or down"));
    setSpokenName(payTable, tr("Pay table"));

    // The machines come first, since the saved choice is looked up among them. loading_ holds
    // savePreferences() back until all choices have been applied; cleared sooner, a half read set
    // would be written over the saved one.
    loadMachines();
    readPreferences();
    connect(historyNotifier(), &HistoryNotifier::changed, this, &TrainerWindow::refreshRecordsSoon);
    loading_ = false;
}

TrainerWindow::~TrainerWindow() = default;

// Each machine has its own session, made on first use and kept while the window lives, so credits,
// tallies and grade are still there when the player comes back to a machine. The key is
// machineIndex_, so code that may run before a machine is chosen has to test for -1 first.
TrainerSession& TrainerWindow::session() {
    auto& kept = sessions_[machineIndex_];
    if (!kept) {
        // A new session takes the current coins and hands here, and setCoins() and setHands() pass
        // later changes to the sessions that exist. Together these keep them all on the same bet.
        kept = std::make_unique<TrainerSession>(machine(), seeds_());
        kept->setCoins(coins_);
        kept->setHands(hands_);
    }
    return *kept;
}

// Before a choice is made the index is -1 and the first machine stands in. at() throws if the list
// is empty, so loadMachines() has to run before anything asks.
const VideoPokerMachine& TrainerWindow::machine() const {
    return machines_.at(std::size_t(std::max(machineIndex_, 0)));
}

// ---- Building ------------------------------------------------------------------------------

void TrainerWindow::buildTable() {
    const LayoutScale& s = scale_;
    const QFont base = suiteFont();
    payFrame_ = framePanel(this, QStringLiteral("payPanel"),
                           s.rect(Margin, Margin, TableWidth, PayPanelHeight), Teal);

    // The card panel starts at 8 + 236 + 8 = 252 and gets 720 - 49 - 8 - 252 = 411 pixels, down to
    // a margin above the bar.
    const int cardsTop = Margin + PayPanelHeight + Margin;
    const int cardsHeight = ClientHeight - BarHeight - Margin - cardsTop;
    auto* cards = framePanel(this, QStringLiteral("cardPanel"),
                             s.rect(Margin, cardsTop, TableWidth, cardsHeight), Teal);

    // The other hands of a deal, three rows of three above the dealt hand.
    handsArea_ = new QWidget(cards);
    handsArea_->setObjectName(QStringLiteral("otherHands"));
    handsArea_->setGeometry(s.rect(6, 6, TableWidth - 12, 3 * SmallHandPitchY));
    const QFont resultFont = s.font(base, 12, true);
    // Index 0 is the dealt hand, which is shown on the large cards, so this grid starts at 1. Hand
    // 5, for example, goes to column 4 % 3 = 1 of row 4 / 3 = 1. The object names count from one,
    // so index 1 is "hand2".
    for (int h = 1; h < TrainerMaxHands; ++h) {
        const int column = (h - 1) % 3;
        const int row = (h - 1) / 3;
        const int x = 10 + column * SmallHandPitchX;
        const int y = row * SmallHandPitchY;
        for (int k = 0; k < 5; ++k) {
            auto* face = new SymbolLabel(handsArea_);
            face->setObjectName(QStringLiteral("hand%1card%2").arg(h + 1).arg(k + 1));
            face->setGeometry(s.rect(x + k * SmallPitch, y, SmallCardWidth, SmallCardHeight));
            face->setScaledContents(true);
            handCards[std::size_t(h)][std::size_t(k)] = face;
        }
        handResult[std::size_t(h)] = textLabel(
            handsArea_, QStringLiteral("hand%1result").arg(h + 1),
            s.rect(x, y + SmallCardHeight + 1, 5 * SmallPitch + 30, 17), resultFont, Qt::white);
    }

    // The coach's flag sits where the other hands land, which are empty before the draw.
    coachFlag = new BevelPanel(cards, QStringLiteral("coachFlag"));
    coachFlag->setGeometry(s.rect(40, 20, TableWidth - 80, 3 * SmallHandPitchY - 30));
    coachFlag->setColor(FlagColour);
    coachFlag->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, s(2));
    coachFlag->setBorder(true);
    coachFlagText =
        textLabel(coachFlag, QStringLiteral("coachFlagText"),
                  s.rect(12, 8, TableWidth - 80 - 24, 84), s.font(base, 14, true), Maroon);
    coachFlagText->setWordWrap(true);
    coachFlagText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    drawAnyway =
        barButton(coachFlag, QStringLiteral("drawAnyway"), tr("Draw anyway"),
                  s.rect((TableWidth - 80) / 2 - 70, 3 * SmallHandPitchY - 30 - 38, 140, 30),
                  s.font(base, 14, true));
    drawAnyway->setToolTip(tr("Draw with your hold (DRAW again does the same)"));
    // Passing true skips the coach's check, so this button draws with whatever is held now.
    connect(drawAnyway, &BevelPanel::clicked, this, [this] { drawHand(true); });
    coachFlag->hide();

    const int messageTop = 6 + 3 * SmallHandPitchY;
    cmessage =
        textLabel(cards, QStringLiteral("cmessage"), s.rect(10, messageTop, TableWidth - 20, 24),
                  s.font(base, 17, true, true), Yellow);
    cmessage->setAlignment(Qt::AlignCenter);

    const int holdTop = messageTop + 26;
    // The left edges are (600 - 80 - 76) / 4 = 111 apart: 40, 151, 262, 373 and 484. The last
    // frame ends at 560, which leaves the same 40 on the right as on the left.
    const int step = (TableWidth - 2 * 40 - HoldWidth) / 4;
    const QFont drawFont = s.font(base, 14, true);
    // Slots count from 1 as the player sees them, so index 0 of hold, card and draw is not filled
    // here; a hand and the hold mask count from 0, hence the k - 1 wherever the two meet.
    for (int k = 1; k <= 5; ++k) {
        const int x = 40 + (k - 1) * step;
        auto* frame = new BevelPanel(cards, QStringLiteral("hold%1").arg(k));
        frame->setGeometry(s.rect(x, holdTop, HoldWidth, HoldHeight));
        frame->setColor(ButtonFace);
        frame->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Lowered, 1);
        frame->setCursor(Qt::PointingHandCursor);
        hold[std::size_t(k)] = frame;
        // A child of its frame and deaf to the mouse, so a click on the face is one on the frame.
        auto* face = new SymbolLabel(frame);
        face->setObjectName(QStringLiteral("card%1").arg(k));
        face->setGeometry(s.rect(CardInset, CardInset, CardWidth, CardHeight));
        face->setScaledContents(true);
        face->setAttribute(Qt::WA_TransparentForMouseEvents);
        card[std::size_t(k)] = face;
        auto* button =
            fittedButton(cards, QStringLiteral("draw%1").arg(k), tr("DRAW"),
                         s.rect(x, holdTop + HoldHeight + 4, HoldWidth, DrawHeight), drawFont);
        button->setBorder(true);
        draw[std::size_t(k)] = button;
        // Frame and button lead to the same toggle. The frames are never disabled, so it is
        // holdClick() that ignores a click when no hand is in progress.
        connect(frame, &BevelPanel::clicked, this, [this, k] { holdClick(k); });
        connect(button, &BevelPanel::clicked, this, [this, k] { holdClick(k); });
    }
    // The message begins at 189, the frames at 215 and this line at 215 + 98 + 4 + 24 + 4 = 345,
    // which leaves 411 - 345 - 6 = 60 pixels for the coach's wrapped text.
    const int coachTop = holdTop + HoldHeight + 4 + DrawHeight + 4;
    coachline = textLabel(cards, QStringLiteral("coachline"),
                          s.rect(10, coachTop, TableWidth - 20, cardsHeight - coachTop - 6),
                          s.font(base, 13, true), Qt::white);
    coachline->setWordWrap(true);
    coachline->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TrainerWindow::buildPayTable() {
    // A machine of its own lines: the grid is made again for it, centred in the frame.
    delete payTable;
    const VideoPokerMachine& m = machine();
    const int rows = m.lineCount();
    const LayoutScale& s = scale_;
    payTable = new AlignGrid(PayColumns, rows, payFrame_, QStringLiteral("payTable"));
    QFont font = s.font(suiteFont(), 13, true);
    payTable->setFont(font);
    payTable->setFontColor(Qt::black);
    payTable->setBaseColor(Qt::white);
    payTable->setGridLines(true, Qt::black);
    payTable->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 1; column < PayColumns; ++column)
        payTable->setColumnAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    const int inner = TableWidth - 2 * PayFrame - 4;
    // The five pay columns share what the name column leaves. At a scale of 1 that is (584 - 200 -
    // 6) / 5 = 75 pixels each, rounded down so that the grid stays inside its frame.
    const int payWidth = (s(inner) - s(NameColumnWidth) - PayColumns) / (PayColumns - 1);
    payTable->setColumnWidth(0, s(NameColumnWidth));
    for (int column = 1; column < PayColumns; ++column)
        payTable->setColumnWidth(column, payWidth);
    // The rows share out the frame, up to a comfortable height.
    const int pitch = std::min(PayRowMost, (PayPanelHeight - 2 * PayFrame - 8) / rows);
    for (int row = 0; row < rows; ++row)
        payTable->setRowHeight(row, s(pitch) - 1);
    const auto lines = familyInfo(m.family).lines;
    // The column number is the number of coins, with the names in column 0. showBet() and
    // payTableClick() both count on that.
    for (int row = 0; row < rows; ++row) {
        payTable->setCell(0, row, QString::fromStdString(nameText(lines[std::size_t(row)].name)));
        for (int coins = 1; coins <= MachineMaxCoins; ++coins)
            payTable->setCell(coins, row, wholeText(m.pay(row, coins)));
    }
    // The grid is sized from its last cell, so this must come after the column widths and row
    // heights are set. The sum is in real pixels already and is not scaled again.
    const QRect last = payTable->cellRect(PayColumns - 1, rows - 1);
    const QSize cells(last.right() + 2, last.bottom() + 2);
    payTable->setGeometry((payFrame_->width() - cells.width()) / 2,
                          (payFrame_->height() - cells.height()) / 2, cells.width(),
                          cells.height());
    payTable->setCursor(Qt::PointingHandCursor);
    payTable->setToolTip(tr("Click a column to play that many coins"));
    setSpokenName(payTable, tr("Pay table of %1").arg(QString::fromStdString(nameText(m.name))));
    // The connection went with the old grid when it was deleted, so each new grid needs its own.
    connect(payTable, &AlignGrid::clicked, this, &TrainerWindow::payTableClick);
    // A child made after its parent is on screen stays hidden until it is shown, which is the case
    // on every later change of machine.
    payTable->show();
    // A new grid has no lit or selected column; this puts back the one for the current coins.
    showBet();
}

void TrainerWindow::buildBar() {
    const LayoutScale& s = scale_;
    const QFont base = suiteFont();
    auto* bar = new BevelPanel(this, QStringLiteral("Panel1"));
    bar->setGeometry(s.rect(0, ClientHeight - BarHeight, ClientWidth, BarHeight));
    bar->setColor(Navy);
    bar->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 1);
    const QFont big = s.font(base, 18, true);
    const QFont small = s.font(base, 13, true);
    // A language whose captions are wider than the buttons drawn for English widens them, the
    // controls after them moving right into the practice credits' spare room (at the design
    // size every English caption fits: nothing moves).
    int widened = 0;
    // The room is measured as setFittedCaption() measures it.
    auto widthFor = [&](const QFont& font, const QStringList& captions, int design) {
        int wanted = 0;
        for (const QString& caption : captions)
            wanted = std::max(wanted, QFontMetrics(font).horizontalAdvance(
                                          QString(caption).remove(QLatin1Char('&'))) +
                                          6);
        // The measure is in real pixels but the layout is in design pixels, so a wider need is
        // divided by the scale and rounded up. At a scale of 1.25 a design of 84 covers 105
        // pixels; a caption needing 120 returns 96.
        return wanted > s(design) ? int(std::ceil(wanted / s.factor())) : design;
    };
    // The button changes between these two captions during play, so it is made wide enough for the
    // longer one; otherwise the type would change size from deal to draw.
    const int dealWidth = widthFor(big, {tr("DEAL"), tr("DRAW")}, 84);
    const int holdAllWidth = widthFor(small, {tr("Hold All")}, 76);
    const int discardAllWidth = widthFor(small, {tr("Discard All")}, 92);
    helpbutton = barButton(bar, QStringLiteral("helpbutton"), tr("HELP"),
                           s.rect(6, ButtonTop, 62, ButtonHeight), small);
    dealbutton = barButton(bar, QStringLiteral("dealbutton"), tr("DEAL"),
                           s.rect(74, ButtonTop, dealWidth, ButtonHeight), big);
    // Adds the extra width of this button to the shift of everything after it. Each of the three
    // buttons adds its own share in turn, so the order of these lines follows the order on the
    // bar.
    widened += dealWidth - 84;
    holdall = barButton(bar, QStringLiteral("holdall"), tr("Hold All"),
                        s.rect(164 + widened, ButtonTop, holdAllWidth, ButtonHeight), small);
    widened += holdAllWidth - 76;
    discardall = barButton(bar, QStringLiteral("discardall"), tr("Discard All"),
                           s.rect(246 + widened, ButtonTop, discardAllWidth, ButtonHeight), small);
    widened += discardAllWidth - 92;
    SpinButton1 = new SpinButton(bar, QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(s.rect(344 + widened, 4, 20, BarHeight - 8));
    const QFont money = s.font(base, 18);
    const int labelTop = 12, labelHeight = 25;
    showbet = moneyLabel(bar, QStringLiteral("showbet"),
                         s.rect(370 + widened, labelTop, 190, labelHeight), money);
    showwin = moneyLabel(bar, QStringLiteral("showwin"),
                         s.rect(566 + widened, labelTop, 150, labelHeight), money);
    constexpr int ResetWidth = 90;
    const int resetLeft = ClientWidth - 6 - ResetWidth;
    // Reset keeps its place at 1120 - 6 - 90 = 1024, so there are 1024 - 6 - 722 = 296 pixels for
    // the credits, of which 270 are used. The first 26 pixels of widening cost nothing; at 40 the
    // label narrows to 256.
    showcredits = moneyLabel(
        bar, QStringLiteral("showcredits"),
        s.rect(722 + widened, labelTop, std::min(270, resetLeft - 6 - 722 - widened), labelHeight),
        money);
    resetbutton = barButton(bar, QStringLiteral("resetbutton"), tr("Reset"),
                            s.rect(resetLeft, ButtonTop, ResetWidth, ButtonHeight), small);
    showwin->setText(tr("Won: 0"));

    // Help is passed on as this window's own signal; the window opens no manual itself.
    connect(helpbutton, &BevelPanel::clicked, this, &TrainerWindow::helpRequested);
    connect(dealbutton, &BevelPanel::clicked, this, &TrainerWindow::dealbuttonClick);
    connect(holdall, &BevelPanel::clicked, this, &TrainerWindow::holdallClick);
    connect(discardall, &BevelPanel::clicked, this, &TrainerWindow::discardallClick);
    connect(resetbutton, &BevelPanel::clicked, this, &TrainerWindow::resetClick);
    connect(SpinButton1, &SpinButton::upClicked, this, &TrainerWindow::coinsUp);
    connect(SpinButton1, &SpinButton::downClicked, this, &TrainerWindow::coinsDown);
}

void TrainerWindow::buildSide() {
    const LayoutScale& s = scale_;
    const QFont base = suiteFont();
    const QFont font = s.font(base, 13);
    const QFont bold = s.font(base, 13, true);
    auto* settings =
        framePanel(this, QStringLiteral("settingsPanel"),
                   s.rect(SideLeft, Margin, SideWidth, SettingsHeight), SettingsColour);
    // The buddy is what makes the underlined letter of a caption work: Alt with that letter moves
    // the keyboard to the box beside it.
    auto caption = [&](const QString& name, const QString& text, int x, int y, int w,
                       QWidget* buddy) {
        QLabel* label = textLabel(settings, name, s.rect(x, y, w, 26), bold, Navy);
        label->setText(text);
        label->setBuddy(buddy);
        return label;
    };
    constexpr int Left = 10;
    constexpr int CaptionWidth = 70;
    const int boxWidth = SideWidth - 2 * Left - CaptionWidth;
    machineBox = new QComboBox(settings);
    machineBox->setObjectName(QStringLiteral("machineBox"));
    machineBox->setFont(font);
    machineBox->setGeometry(s.rect(Left + CaptionWidth, 8, boxWidth, 26));
    machineBox->setMaxVisibleItems(20);
    caption(QStringLiteral("machineCaption"), tr("&Machine"), Left, 8, CaptionWidth, machineBox);
    setSpokenName(machineBox, tr("Machine"));

    handsBox = new QComboBox(settings);
    handsBox->setObjectName(QStringLiteral("handsBox"));
    handsBox->setFont(font);
    // The count is stored as the item's data, and both setHands() and readPreferences() find the
    // row by that data, so the wording and order of the items can change freely.
    for (const int hands : TrainerHandCounts)
        handsBox->addItem(hands == 1 ? tr("1 hand") : tr("%1 hands").arg(hands), hands);
    handsBox->setGeometry(s.rect(Left + CaptionWidth, 38, 100, 26));
    caption(QStringLiteral("handsCaption"), tr("H&ands"), Left, 38, CaptionWidth, handsBox);
    setSpokenName(handsBox, tr("Hands from one deal"));

    coachBox = new QComboBox(settings);
    coachBox->setObjectName(QStringLiteral("coachBox"));
    coachBox->setFont(font);
    // The enum value is stored as data and cast back when a row is picked, so the order of the
    // rows does not have to follow the enum.
    coachBox->addItem(tr("Off", "The coach: silent"), int(TrainerCoach::Off));
    coachBox->addItem(tr("After the draw"), int(TrainerCoach::AfterDraw));
    coachBox->addItem(tr("Before the draw"), int(TrainerCoach::BeforeDraw));
    const int coachLeft = Left + CaptionWidth + 110;
    coachBox->setGeometry(s.rect(coachLeft + 58, 38, SideWidth - Left - coachLeft - 58, 26));
    caption(QStringLiteral("coachCaption"), tr("&Coach"), coachLeft, 38, 56, coachBox);
    setSpokenName(coachBox, tr("Coach"));

    drillBox = new QCheckBox(tr("D&rill: deal more of the hands I get wrong"), settings);
    drillBox->setObjectName(QStringLiteral("drillBox"));
    drillBox->setFont(bold);
    drillBox->setGeometry(s.rect(Left, 68, SideWidth - 2 * Left, 22));
    drillWarning = textLabel(settings, QStringLiteral("drillWarning"),
                             s.rect(Left + 22, 90, SideWidth - 2 * Left - 22, 34),
                             s.font(base, 12, true), Maroon);
    drillWarning->setWordWrap(true);
    machineStatus =
        textLabel(settings, QStringLiteral("machineStatus"),
                  s.rect(Left, 124, SideWidth - 2 * Left, 20), s.font(base, 12, true), Navy);

    // activated comes from a choice by the user and not from setCurrentIndex(), so the methods
    // called here can set their own box without calling themselves. The check box below has no
    // such signal in use: toggled also follows setChecked(), which is why setDrill() blocks it.
    connect(machineBox, &QComboBox::activated, this, &TrainerWindow::machineChosen);
    connect(handsBox, &QComboBox::activated, this,
            [this](int index) { setHands(handsBox->itemData(index).toInt()); });
    connect(coachBox, &QComboBox::activated, this,
            [this](int index) { setCoach(TrainerCoach(coachBox->itemData(index).toInt())); });
    connect(drillBox, &QCheckBox::toggled, this, &TrainerWindow::setDrill);

    const int gradeTop = Margin + SettingsHeight + 6;
    gradePanel = new TrainerGradePanel(this, s, SideWidth, GradeHeight);
    gradePanel->move(s(SideLeft), s(gradeTop));

    // The tabs begin at 8 + 150 + 6 + 74 + 6 = 244 and take the remaining 720 - 49 - 8 - 244 = 419
    // pixels above the bar.
    const int tabsTop = gradeTop + GradeHeight + 6;
    const int tabsHeight = ClientHeight - BarHeight - Margin - tabsTop;
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("trainerTabs"));
    tabs->setFont(bold);
    tabs->setGeometry(s.rect(SideLeft, tabsTop, SideWidth, tabsHeight));
    tabs->setDocumentMode(false);
    const int pageWidth = SideWidth - 12;
    const int pageHeight = tabsHeight - 40;

    // The pages are made without a parent because addTab() gives them to the tab widget, which
    // then owns them.
    auto* logPage = new QWidget;
    logPage->setObjectName(QStringLiteral("logPage"));
    auto* logLayout = new QVBoxLayout(logPage);
    logLayout->setContentsMargins(s(4), s(4), s(4), s(4));
    logLayout->setSpacing(s(4));
    logNote = new QLabel(logPage);
    logNote->setObjectName(QStringLiteral("logNote"));
    logNote->setFont(s.font(base, 12));
    logNote->setWordWrap(true);
    logLayout->addWidget(logNote);
    mistakeLog = new MistakeLog(logPage, s);
    logLayout->addWidget(mistakeLog, 1);
    connect(mistakeLog, &MistakeLog::opened, this, &TrainerWindow::openMistake);
    tabs->addTab(logPage, tr("Mistakes"));

    auto* linesPage = new QWidget;
    linesPage->setObjectName(QStringLiteral("linesPage"));
    auto* linesLayout = new QVBoxLayout(linesPage);
    linesLayout->setContentsMargins(s(4), s(4), s(4), s(4));
    lineTally = new LineTallyTable(linesPage, s);
    linesLayout->addWidget(lineTally);
    tabs->addTab(linesPage, tr("Chart lines"));

    auto* analyserPage = new QWidget;
    analyserPage->setObjectName(QStringLiteral("analyserPage"));
    analyser_ = new HandAnalyser(analyserPage, s, pageWidth, pageHeight);
    analyser_->move(s(4), s(4));
    tabs->addTab(analyserPage, tr("Analyser"));
    connect(analyser_, &HandAnalyser::handShown, this,
            [this] { tabs->setCurrentWidget(analyser_->parentWidget()); });

    // The choices and the records keep the table's keys working while they have the keyboard:
    // 1-5, Space, Enter, H, D and +/- always play.
    const std::array<QWidget*, 10> choices = {machineBox,
                                              handsBox,
                                              coachBox,
                                              drillBox,
                                              tabs->tabBar(),
                                              lineTally,
                                              analyser_->holdsTable,
                                              analyser_->copyButton,
                                              analyser_->analyseButton,
                                              analyser_->clearButton};
    // The analyser's handEdit is not in the list: H, D and the digits are part of a typed hand
    // such as "Ah Kd 5c" and would otherwise deal or hold cards.
    for (QWidget* control : choices)
        passKeysToTable(control);
    // In the log Enter opens the current mistake, so that one key stays with it while the other
    // playing keys still go to the table.
    passKeysToTable(mistakeLog, true);
}

// The flag is kept on the control as a property, so one event filter can serve them all and ask
// each whether Enter is its own.
void TrainerWindow::passKeysToTable(QWidget* control, bool keepEnter) {
    control->installEventFilter(this);
    control->setProperty("velmoraKeepEnter", keepEnter);
}

bool TrainerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift does not count as a chord, since many keyboards need it to type a plus. Ctrl, Alt
        // and Meta combinations are left to the control, so that its shortcuts go on working.
        const bool chord =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The equals key counts because it often shares a key with plus, which lets the coins go
        // up without Shift.
        const bool play = (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_5) ||
                          key->key() == Qt::Key_Space || enter || key->key() == Qt::Key_H ||
                          key->key() == Qt::Key_D || key->key() == Qt::Key_Plus ||
                          key->key() == Qt::Key_Equal || key->key() == Qt::Key_Minus;
        if (!chord && play && !(enter && watched->property("velmoraKeepEnter").toBool())) {
            // The key goes straight to the dialog's own handling, where the constructor's bindings
            // live, and returning true keeps it from the control. Otherwise Space would also tick
            // the drill box, and a letter would search the machine list.
            GameDialog::keyPressEvent(key);
            return true;
        }
    }
    return GameDialog::eventFilter(watched, event);
}

void TrainerWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    // The history may have changed while the window was hidden, so the records are read afresh
    // each time it is shown.
    refreshRecords();
}

// ---- Machines and preferences --------------------------------------------------------------

void TrainerWindow::loadMachines() {
    // Built-in machines come first and the player's tables after them. The index alone then tells
    // the two apart when the box is filled, and a row of the box is an index into machines_.
    machines_.assign(builtInMachines().begin(), builtInMachines().end());
    // A stored table that could not be read as a machine, or that fails the check, is left out
    // without a message here.
    for (const StoredPayTable& table : listPayTables(defaultPayTableFolder()).tables)
        if (table.machine && validMachine(*table.machine))
            machines_.push_back(*table.machine);
    machineBox->clear();
    const std::size_t builtIn = builtInMachines().size();
    // A player's own table keeps the name they gave it; a built-in one is named in the
    // player's language.
    for (std::size_t i = 0; i < machines_.size(); ++i)
        machineBox->addItem(
            i >= builtIn ? tr("%1 (your table)").arg(QString::fromStdString(machines_[i].name))
                         : QString::fromStdString(nameText(machines_[i].name)));
}

void TrainerWindow::readPreferences() {
    const QSettings& settings = suiteSettings();
    // Anything in the file that is not one of the choices counts as the default.
    const std::string id = settings.value(MachineKey).toString().toStdString();
    int index = -1;
    // The saved id is tried first and the default second; the search stops at the first hit. With
    // an id that no longer exists, such as that of a deleted table, the first pass finds nothing
    // and the second gives the default.
    for (const std::string& wanted : {id, std::string(DefaultMachine)}) {
        for (std::size_t i = 0; i < machines_.size() && index < 0; ++i)
            if (machines_[i].id == wanted)
                index = int(i);
        if (index >= 0)
            break;
    }
    bool ok = false;
    // toInt() gives 0 for text that is no number, so ok is tested together with the range; either
    // failing means 5 coins.
    const int coins = settings.value(CoinsKey).toInt(&ok);
    coins_ = ok && coins >= 1 && coins <= MachineMaxCoins ? coins : 5;
    const int hands = settings.value(HandsKey).toInt(&ok);
    hands_ = ok && std::find(TrainerHandCounts.begin(), TrainerHandCounts.end(), hands) !=
                         TrainerHandCounts.end()
                 ? hands
                 : 1;
    const QString coach = settings.value(CoachKey).toString();
    // The default is set before the comparison, so an empty or unknown word leaves the coach
    // speaking after the draw.
    coach_ = TrainerCoach::AfterDraw;
    for (TrainerCoach c : {TrainerCoach::Off, TrainerCoach::AfterDraw, TrainerCoach::BeforeDraw})
        if (coach == QLatin1String(coachId(c)))
            coach_ = c;
    drill_ = settings.value(DrillKey).toString() == QLatin1String("true");

    handsBox->setCurrentIndex(handsBox->findData(hands_));
    coachBox->setCurrentIndex(coachBox->findData(int(coach_)));
    {
        // Without the blocker setChecked() would run setDrill() now, before any machine is chosen.
        const QSignalBlocker quiet(drillBox);
        drillBox->setChecked(drill_);
    }
    // The machine must come first: it makes the session that the drill setting then goes to.
    // coins_, hands_, coach_ and drill_ are already set, so that session starts with the saved
    // bet.
    machineChosen(std::max(index, 0));
    setCoach(coach_);
    setDrill(drill_);
}

void TrainerWindow::savePreferences() {
    // The choices are applied through the same methods a click uses, and each of those ends by
    // saving; while they are being read back nothing may be written.
    if (loading_)
        return;
    QSettings& settings = suiteSettings();
    settings.setValue(MachineKey, QString::fromStdString(machine().id));
    settings.setValue(CoinsKey, coins_);
    settings.setValue(HandsKey, hands_);
    settings.setValue(CoachKey, QString::fromLatin1(coachId(coach_)));
    settings.setValue(DrillKey, drill_);
    // From the event loop: a choice never waits for the disk, and a failure is told there.
    saveSuiteSettingsSoon();
}

// Lets other code pick a machine by id. False means either that no machine has this id or that a
// hand is on the table; in both cases nothing changes.
bool TrainerWindow::chooseMachine(const std::string& id) {
    for (std::size_t i = 0; i < machines_.size(); ++i)
        if (machines_[i].id == id) {
            // machineChosen() would refuse without telling its caller, so the hand in progress is
            // tested here. The index is tested before it, since session() needs a chosen machine.
            if (machineIndex_ >= 0 && session().inProgress())
                return false;
            machineChosen(int(i));
            return true;
        }
    return false;
}

void TrainerWindow::machineChosen(int index) {
    if (index < 0 || index >= int(machines_.size()))
        return;
    if (machineIndex_ >= 0 && session().inProgress()) {
        // The hand on the table is of the old machine; the box shows it until it is drawn.
        machineBox->setCurrentIndex(machineIndex_);
        return;
    }
    // This must precede the call of session(), which finds or makes the session by this index; so
    // must every step below that asks for machine().
    machineIndex_ = index;
    machineBox->setCurrentIndex(index);
    TrainerSession& now = session();
    now.setCoins(coins_);
    now.setHands(hands_);
    buildPayTable();
    clearHands();
    // The cards lose their spoken names before showHold() runs, because that method builds the
    // names of frame and button from them. In the other order a reader would still hear the old
    // machine's cards.
    for (int k = 1; k <= 5; ++k) {
        card[std::size_t(k)]->clear();
        setSpokenName(card[std::size_t(k)], {});
    }
    held_ = 0;
    for (int k = 1; k <= 5; ++k)
        showHold(k);
    hideFlag();
    cmessage->clear();
    coachline->clear();
    showwin->setText(tr("Won: 0"));
    showPracticeCredits();
    // What follows needs the new session and pay table in place: first the odds tables and chart,
    // then the drill, then the records, and the choice is saved last.
    prepareMachine();
    applyDrill();
    refreshRecords();
    savePreferences();
}

// Brings a machine to the point where it can be dealt. The family's tables decide whether DEAL
// works; the chart is asked for separately and is not waited for. Both may arrive long after this
// returns, so their handlers check which machine is showing by then.
void TrainerWindow::prepareMachine() {
    const VideoPokerMachine& m = machine();
    const PokerFamily family = m.family;
    tablesReady_ = pokerFamilyReady(family);
    const QString key =
        QStringLiteral("pokerfamily/%1").arg(QString::fromLatin1(familyInfo(family).id));
    // A ticket with the same key is kept, so going from one machine to another of the same family
    // does not queue the work twice.
    if (familyTicket_ && familyTicket_->key() != key)
        delete familyTicket_; // another family's tables are no longer waited for
    if (!tablesReady_ && !familyTicket_) {
        // Built once a run for the family, on the odds service; DEAL waits for them.
        OddsTicket* ticket = service_.submit(
            key,
            [family](OddsTask&) -> OddsResult {
                // The work captures the family by value and touches neither the window nor its
                // widgets, so it does not depend on what the player does meanwhile.
                preparePokerFamily(family);
                return {true, true};
            },
            this);
        familyTicket_ = ticket;
        connect(ticket, &OddsTicket::finished, this, [this, ticket, family](const std::any&) {
            ticket->deleteLater();
            // The player may have moved on to another family while this was running. Its own call
            // of prepareMachine() looks after that one, so this result leaves the display alone.
            if (machine().family != family)
                return;
            tablesReady_ = pokerFamilyReady(family);
            showStatus();
            showChoicesUsable();
            analyser_->setMachine(machine(), coins_, tablesReady_);
        });
    }
    // The analyser hears of the machine at once, even with tables not ready, so that it values no
    // hand by the old machine; it is told again when they are.
    analyser_->setMachine(m, coins_, tablesReady_);
    requestChart();
    showStatus();
    showChoicesUsable();
}

void TrainerWindow::requestChart() {
    if (!engine_.buildCharts)
        return; // no charts: every hold is named by its own pattern
    // Copies are taken because the work may run after the player has changed machine or coins.
    const VideoPokerMachine m = machine();
    const int coins = coins_;
    const QString key = strategyChartsKey(m, coins);
    // Checks that a result really holds charts and that the same machine is still showing, then
    // gives the last chart of the list to the session as its expert chart. Used both for a kept
    // result and for one that arrives later.
    auto give = [this, id = m.id](const std::any& value) {
        const auto* charts = std::any_cast<std::vector<StrategyChart>>(&value);
        if (!charts || charts->empty() || machine().id != id)
            return false;
        // Keyed by the pays, the chart may have been built for another name of the same table.
        StrategyChart expert = charts->back();
        expert.machineId = id;
        return session().setChart(std::move(expert));
    };
    // A chart built earlier is handed over at once, so there is no ticket and no waiting status.
    if (const auto kept = service_.cached(key)) {
        give(*kept);
        showStatus();
        return;
    }
    // The same chart is already on its way; asking again would only replace the ticket.
    if (chartTicket_ && chartTicket_->key() == key)
        return;
    // The chart of other coins or another machine is no longer waited for.
    delete chartTicket_;
    OddsTicket* ticket =
        service_.submit(key, strategyChartsWork(m, coins, engine_.buildCharts), this);
    chartTicket_ = ticket;
    connect(ticket, &OddsTicket::finished, this, [this, ticket, give](const std::any& value) {
        // The ticket is deleted later and not at once because it is the sender of the signal being
        // handled.
        ticket->deleteLater();
        give(value);
        showStatus();
    });
}

bool TrainerWindow::chartReady() {
    const StrategyChart* chart = session().chart();
    return chart != nullptr;
}

// Shows one of three states: tables missing, tables ready without a chart, and both ready. Hands
// can be dealt from the second on, as the chart serves to name the deciding lines.
void TrainerWindow::showStatus() {
    QString text;
    if (!tablesReady_)
        text = tr("Preparing the machine\u2026 DEAL waits for it.");
    else if (!chartReady())
        text = coins_ == 1 ? tr("Ready. The strategy chart at 1 coin is on its way.")
                           : tr("Ready. The strategy chart at %1 coins is on its way.").arg(coins_);
    else
        text = coins_ == 1 ? tr("Ready, with the expert chart at 1 coin.")
                           : tr("Ready, with the expert chart at %1 coins.").arg(coins_);
    machineStatus->setText(text);
    machineStatus->setToolTip(text);
}

// Applies one rule to all controls: while a hand is in progress the bet, machine and credits are
// locked and the hold buttons work, and otherwise the reverse. It must be called after each deal,
// each draw and each change in the tables' state.
void TrainerWindow::showChoicesUsable() {
    const bool dealt = session().inProgress();
    machineBox->setEnabled(!dealt);
    handsBox->setEnabled(!dealt);
    SpinButton1->setEnabled(!dealt);
    resetbutton->setUsable(!dealt);
    // A dealt hand can still be drawn whatever the tables' state; a new deal needs them.
    dealbutton->setUsable(tablesReady_ || dealt);
    holdall->setUsable(dealt);
    discardall->setUsable(dealt);
    for (int k = 1; k <= 5; ++k)
        draw[std::size_t(k)]->setEnabled(dealt);
}

// ---- Choices -------------------------------------------------------------------------------

void TrainerWindow::setCoins(int coins) {
    // Values out of range are dropped here, so coinsUp() at the most and coinsDown() at 1 can
    // simply add or subtract and nothing happens.
    if (session().inProgress() || coins < 1 || coins > MachineMaxCoins)
        return;
    coins_ = coins;
    // All sessions are changed and not just the current one, so a machine visited earlier comes
    // back with the bet now shown.
    for (auto& [index, kept] : sessions_)
        kept->setCoins(coins_);
    showBet();
    analyser_->setMachine(machine(), coins_, tablesReady_);
    // The chart depends on the coins, since the pays can change with them, so a new one is asked
    // for.
    requestChart();
    applyDrill();
    showStatus();
    savePreferences();
}

void TrainerWindow::coinsUp() {
    setCoins(coins_ + 1);
}

void TrainerWindow::coinsDown() {
    setCoins(coins_ - 1);
}

void TrainerWindow::payTableClick() {
    const int column = payTable->selectedColumn();
    // Column 0 holds the names of the lines and is no bet, so a click there is ignored.
    if (column >= 1 && column <= MachineMaxCoins)
        setCoins(column);
}

void TrainerWindow::setHands(int hands) {
    if (session().inProgress()) {
        // The box already shows the refused choice at this point and has to be set back to the
        // count in play.
        handsBox->setCurrentIndex(handsBox->findData(hands_));
        return;
    }
    if (std::find(TrainerHandCounts.begin(), TrainerHandCounts.end(), hands) ==
        TrainerHandCounts.end())
        return;
    hands_ = hands;
    for (auto& [index, kept] : sessions_)
        kept->setHands(hands_);
    handsBox->setCurrentIndex(handsBox->findData(hands_));
    // Clears the old results and shows as many places for other hands as the new count needs.
    clearHands();
    showBet();
    savePreferences();
}

void TrainerWindow::setCoach(TrainerCoach coach) {
    coach_ = coach;
    coachBox->setCurrentIndex(coachBox->findData(int(coach_)));
    // The line is hidden but keeps its text, which is there again when the coach is turned back
    // on.
    coachline->setVisible(coach_ != TrainerCoach::Off);
    // The flag belongs to the check before the draw. Hiding it also forgets the flagged hold, so
    // nothing is left over if that setting is chosen again.
    if (coach_ != TrainerCoach::BeforeDraw)
        hideFlag();
    savePreferences();
}

void TrainerWindow::setDrill(bool on) {
    drill_ = on;
    // Set from code, the box has to follow without its toggled signal calling this method a second
    // time.
    if (drillBox->isChecked() != on) {
        const QSignalBlocker quiet(drillBox);
        drillBox->setChecked(on);
    }
    applyDrill();
    savePreferences();
}

// Gives the session the setting and the tallies that weight its deals, then words the warning to
// match. It runs again whenever the machine, the coins, the setting or the records change.
void TrainerWindow::applyDrill() {
    if (machineIndex_ < 0)
        return;
    // The past is the history's when it can be read, else what this run has seen.
    LineTallies past = session().tallies();
    HistoryStore* store = historyStore();
    if (store && !store->damaged())
        past = store->practiceTallies(machine().id);
    session().setDrill(drill_, past);
    // Used for the wording alone. With drill on and no missed line there is nothing to weight by,
    // and the text says so rather than promising harder hands.
    const bool anyMissed = std::any_of(past.begin(), past.end(),
                                       [](const auto& line) { return line.second.missed > 0; });
    if (!drill_)
        drillWarning->setText(tr("Drill off: every deal comes as the machine deals."));
    else if (!anyMissed)
        drillWarning->setText(tr("%1 No mistakes yet on this machine: it deals as the machine "
                                 "does until there is one.")
                                  .arg(tr(DrillWarningText)));
    else
        drillWarning->setText(tr(DrillWarningText));
    drillWarning->setToolTip(drillWarning->text());
    QPalette pal = drillWarning->palette();
    // Dark red while the odds are altered and grey while they are not, so the state shows without
    // reading the text.
    pal.setColor(QPalette::WindowText, drill_ ? QColor(Red).darker(130) : QColor(Qt::darkGray));
    drillWarning->setPalette(pal);
}

void TrainerWindow::resetClick() {
    // The stake of the hand on the table has to be settled first, so the credits cannot be set
    // back in the middle of it.
    if (session().inProgress())
        return;
    session().resetCredits();
    showPracticeCredits();
}

// ---- Play ----------------------------------------------------------------------------------

void TrainerWindow::dealbuttonClick() {
    if (session().inProgress())
        drawHand(false);
    else
        deal();
}

// Puts chosen cards on the table in place of random ones. It returns false, with the table as it
// was, if the tables are not ready, a hand is in progress or the session does not accept the
// cards.
bool TrainerWindow::dealHand(const Hand& hand) {
    if (!tablesReady_ || session().inProgress())
        return false;
    const TrainerDeal dealt = session().dealHand(hand);
    if (!dealt.dealt)
        return false;
    // The same table as a DEAL: only the cards were chosen.
    held_ = 0;
    hideFlag();
    clearHands();
    // Lights the line the cards make as dealt, before any draw; showFinals() lights the final
    // lines later.
    lightRows({evaluateFamilyHand(machine().family, hand)});
    for (int k = 1; k <= 5; ++k) {
        showFace(k, hand[std::size_t(k - 1)]);
        showHold(k);
    }
    cmessage->clear();
    coachline->clear();
    showwin->setText(tr("Won: 0"));
    setFittedCaption(dealbutton, tr("DRAW"));
    showPracticeCredits();
    showChoicesUsable();
    return true;
}

void TrainerWindow::deal() {
    if (!tablesReady_) {
        showStatus();
        return;
    }
    const TrainerDeal dealt = session().deal();
    if (!dealt.dealt) {
        // The session gives its reason as text when there is something to tell the player; without
        // one the deal just does not happen.
        if (!dealt.refusal.empty())
            ShowInfo(dealt.refusal);
        return;
    }
    // The holds are emptied before the faces are shown, because showFace() ends in showHold(),
    // which paints whatever held_ says. In the other order the last hand's holds would appear on
    // the new cards.
    held_ = 0;
    hideFlag();
    clearHands();
    lightRows({evaluateFamilyHand(machine().family, dealt.hand)});
    for (int k = 1; k <= 5; ++k) {
        showFace(k, dealt.hand[std::size_t(k - 1)]);
        showHold(k);
    }
    // A drilled deal says so where the eye is.
    cmessage->setText(dealt.drilled ? tr("DRILL HAND \u2013 not the machine's odds") : QString());
    coachline->clear();
    showwin->setText(tr("Won: 0"));
    setFittedCaption(dealbutton, tr("DRAW"));
    showPracticeCredits();
    showChoicesUsable();
}

// Checks the hold if the coach speaks before the draw, then draws, and then brings the whole
// window up to date. The flagged state lives in flaggedMask_: the first DRAW on a poor hold stores
// the mask and stops, and a second DRAW on the same hold goes through.
void TrainerWindow::drawHand(bool anyway) {
    TrainerSession& now = session();
    if (!now.inProgress())
        return;
    const int mask = held_;
    // Holding cards 1 and 2 gives mask 3. If that is flagged, DRAW again with 3 passes; adding
    // card 3 makes it 7, which is judged anew. A good hold raises no flag and goes on to the draw.
    if (coach_ == TrainerCoach::BeforeDraw && !anyway && flaggedMask_ != mask) {
        const HoldJudgement judgement = now.judge(mask);
        if (judgement.mistake) {
            // Held back once: the player may change the hold, or press DRAW again.
            flaggedMask_ = mask;
            showFlag(judgement);
            return;
        }
    }
    const TrainerDraw drawn = now.draw(mask);
    if (!drawn.drawn)
        return;
    // Done before the results are shown, as the flag covers the place of the other hands and keeps
    // them hidden.
    hideFlag();
    // Must be set before showCoachNote(), whose holdText() names the best hold from these cards.
    judgedHand_ = drawn.round.dealt;
    showFinals(drawn.round);
    setFittedCaption(dealbutton, tr("DEAL"));
    showwin->setText(tr("Won: %1").arg(wholeText(drawn.round.returned)));
    announce(cmessage);
    announce(showwin);
    showPracticeCredits();
    showChoicesUsable();
    if (coach_ != TrainerCoach::Off)
        showCoachNote(drawn.round.judgement);
    // The session's new grade shows at once, beside the all-time grade as last read; the refresh
    // asked for below brings that one up to date.
    gradePanel->setGrades(now.grade(), allGrade_);
    recordPractice(drawn.round);
    // Without a history the log is this run's; with one it follows the history's notice.
    refreshRecordsSoon();
}

void TrainerWindow::holdClick(int slot) {
    if (!session().inProgress() || slot < 1 || slot > 5)
        return;
    // Flips one bit: card 3 is bit 1 << 2, value 4, so a mask of 3 becomes 7 and a second click
    // makes it 3 again.
    held_ ^= 1 << (slot - 1);
    showHold(slot);
    // A changed hold is no longer the one the coach spoke about. Hiding the flag also clears
    // flaggedMask_, so going back to the flagged hold has it judged again at the next DRAW.
    if (flaggedMask_ >= 0 && flaggedMask_ != held_)
        hideFlag();
}

void TrainerWindow::holdallClick() {
    if (!session().inProgress())
        return;
    // 31 is all five bits, 1 + 2 + 4 + 8 + 16.
    held_ = 31;
    for (int k = 1; k <= 5; ++k)
        showHold(k);
    if (flaggedMask_ >= 0 && flaggedMask_ != held_)
        hideFlag();
}

void TrainerWindow::discardallClick() {
    if (!session().inProgress())
        return;
    // Holding nothing is a hold like any other, mask 0, and the coach can flag it too.
    held_ = 0;
    for (int k = 1; k <= 5; ++k)
        showHold(k);
    if (flaggedMask_ >= 0 && flaggedMask_ != held_)
        hideFlag();
}

// ---- Showing -------------------------------------------------------------------------------

QString TrainerWindow::holdText(int mask) const {
    // The hand the judgement was of: the one dealt, which the draw leaves in the session.
    return QString::fromStdString(trainerHoldName(machine(), judgedHand_, mask));
}

// Paints one slot from its bit in held_ and changes no state, so it can be called as often as
// needed after held_ or the face has changed.
void TrainerWindow::showHold(int slot) {
    const bool held = held_ & (1 << (slot - 1));
    BevelPanel* button = draw[std::size_t(slot)];
    setFittedCaption(button, held ? tr("HOLD") : tr("DRAW"));
    button->setColor(held ? HoldRed : ButtonFace);
    button->setFontColor(held ? QColor(Qt::white) : QColor(Navy));
    hold[std::size_t(slot)]->setColor(held ? QColor(Qt::yellow) : ButtonFace);
    // The frame is announced by its card, as in "Queen of hearts, held". An empty slot has no card
    // name and falls back to its number.
    QString name = card[std::size_t(slot)]->accessibleName();
    if (name.isEmpty())
        name = tr("Card %1").arg(slot);
    setSpokenName(hold[std::size_t(slot)], held ? tr("%1, held").arg(name) : name);
    setSpokenName(button, tr("Card %1: %2").arg(slot).arg(button->caption()));
}

// The spoken name is set before showHold(), which reads it for the frame around the card.
void TrainerWindow::showFace(int slot, CardNumber number) {
    const PokerFamily family = machine().family;
    card[std::size_t(slot)]->setPixmap(cardFace(trainerFaceName(family, number)));
    setSpokenName(card[std::size_t(slot)], trainerSpokenCard(family, number));
    showHold(slot);
}

void TrainerWindow::clearHands() {
    for (int h = 1; h < TrainerMaxHands; ++h) {
        // With three hands chosen, indexes 1 and 2 are used and labelled "Hand 2" and "Hand 3";
        // the rest are emptied and hidden.
        const bool used = h < hands_;
        for (QLabel* face : handCards[std::size_t(h)]) {
            face->clear();
            setSpokenName(face, {});
            face->setVisible(used);
        }
        handResult[std::size_t(h)]->setText(used ? tr("Hand %1").arg(h + 1) : QString());
    }
}

// Shows the finished round: entry 0 on the large cards, the others on the small ones. finals and
// lines run side by side, and each hand's pay is looked up by its line at the coins of the round.
void TrainerWindow::showFinals(const TrainerRound& round) {
    const PokerFamily family = machine().family;
    const int coins = round.coins;
    for (std::size_t h = 0; h < round.finals.size() && h < std::size_t(TrainerMaxHands); ++h) {
        const Hand& final = round.finals[h];
        const int line = round.lines[h];
        const std::int64_t paid = machine().pay(line, coins);
        if (h == 0) {
            // The held cards did not change, so only the other slots get a new face. This relies
            // on held_ still being the mask that was drawn with; it stays so until the next deal.
            for (int k = 1; k <= 5; ++k)
                if (!(held_ & (1 << (k - 1))))
                    showFace(k, final[std::size_t(k - 1)]);
            cmessage->setText(paid > 0 ? lineName(machine(), line).toUpper() +
                                             QStringLiteral(" \u2013 %1").arg(wholeText(paid))
                                       : tr("GAME OVER"));
            continue;
        }
        QStringList spoken;
        for (int k = 0; k < 5; ++k) {
            QLabel* face = handCards[h][std::size_t(k)];
            face->setPixmap(cardFace(trainerFaceName(family, final[std::size_t(k)])));
            face->setVisible(true);
            spoken << trainerSpokenCard(family, final[std::size_t(k)]);
        }
        QLabel* result = handResult[h];
        result->setText(
            paid > 0 ? QStringLiteral("%1  %2").arg(lineName(machine(), line), wholeText(paid))
                     : tr("No win"));
        QPalette pal = result->palette();
        pal.setColor(QPalette::WindowText, paid > 0 ? QColor(Yellow) : QColor(Qt::white));
        result->setPalette(pal);
        // The cards are read out with the result, because the small faces are given no spoken
        // names of their own here.
        setSpokenName(result, tr("Hand %1: %2. %3")
                                  .arg(h + 1)
                                  .arg(spoken.join(QStringLiteral(", ")), result->text()));
    }
    // Lights each line that any of the hands made; two hands on the same line simply light it
    // twice.
    lightRows(round.lines);
}

void TrainerWindow::lightRows(const std::vector<int>& lines) {
    for (int r = 0; r < payTable->rowCount(); ++r)
        payTable->setRowColor(r, Qt::white);
    // A hand without a win has a line outside the table and lights nothing.
    for (const int line : lines)
        if (line >= 0 && line < payTable->rowCount())
            payTable->setRowColor(line, Teal);
}

void TrainerWindow::showBet() {
    // All pay columns are cleared first, since the column of the former bet is not remembered.
    for (int column = 1; column < PayColumns; ++column)
        payTable->clearColumnColor(column);
    payTable->setColumnColor(coins_, Highlight);
    // The selection is moved along too, so that it agrees with the coins when they were changed by
    // a key or the spin button and not by a click on the grid.
    payTable->setSelectedColumn(coins_);
    showbet->setText(hands_ == 1 ? tr("Bet: %1").arg(coins_)
                                 : tr("Bet: %1 \u00d7 %2").arg(coins_).arg(hands_));
    setSpokenName(showbet, hands_ == 1 ? tr("Bet: %1 coins").arg(coins_)
                                       : tr("Bet: %1 coins on %2 hands").arg(coins_).arg(hands_));
}

void TrainerWindow::showPracticeCredits() {
    showcredits->setText(tr("Practice: %1").arg(wholeText(session().credits())));
    setSpokenName(showcredits, tr("Practice credits: %1").arg(wholeText(session().credits())));
}

void TrainerWindow::showCoachNote(const HoldJudgement& judgement) {
    // The note is the core's sentence, already in the player's language.
    QString text = judgement.mistake
                       ? tr("Coach: %1").arg(QString::fromStdString(judgement.note))
                       : tr("Coach: that was the best hold, %1, worth %2 credits a hand")
                             .arg(holdText(judgement.best), decimalText(judgement.bestValue, 2));
    // A fresh judgement carries its own line, so no hand or chart is passed to look it up.
    const QString line = chartLineWords(machine().family, judgement.line);
    // Without words for the line nothing is added. With a rank the line is quoted by its number in
    // the chart; without one it is offered as the name of the best hold.
    if (!judgement.line.text.empty())
        text +=
            QLatin1Char('\n') + (judgement.line.rank > 0
                                     ? tr("Chart line %1: %2").arg(judgement.line.rank).arg(line)
                                     : tr("The best hold: %1").arg(line));
    coachline->setText(text);
    announce(coachline);
}

void TrainerWindow::showFlag(const HoldJudgement& judgement) {
    // at() is enough here because drawHand() has already made the session. The holds are named
    // from the session's hand and not through holdText(): before the draw judgedHand_ is still the
    // hand of the round before.
    const TrainerSession& now = *sessions_.at(machineIndex_);
    const QString best =
        QString::fromStdString(trainerHoldName(machine(), now.hand(), judgement.best));
    const QString yours =
        QString::fromStdString(trainerHoldName(machine(), now.hand(), judgement.played));
    QString text =
        tr("Coach: the best play is %1, worth %2 credits a hand; yours, %3, is worth "
           "%4 (it costs %5).")
            .arg(best, decimalText(judgement.bestValue, 2), yours,
                 decimalText(judgement.playedValue, 2), decimalText(judgement.cost(), 2));
    if (!judgement.line.text.empty() && judgement.line.rank > 0)
        text += QLatin1Char(' ') + tr("Chart line %1: %2.")
                                       .arg(judgement.line.rank)
                                       .arg(chartLineWords(machine().family, judgement.line));
    text += QLatin1Char('\n') + tr("Change your hold, or press DRAW again to draw anyway.");
    coachFlagText->setText(text);
    setSpokenName(coachFlag, text);
    // The flag and the other hands share one place, so the hands are hidden while it is up;
    // hideFlag() brings them back.
    handsArea_->hide();
    coachFlag->show();
    coachFlag->raise();
    announce(coachFlagText);
}

void TrainerWindow::hideFlag() {
    // -1 can never equal a hold, which runs from 0 to 31. Zero would not do, as it means that all
    // five cards are drawn.
    flaggedMask_ = -1;
    coachFlag->hide();
    handsArea_->show();
}

// ---- Records -------------------------------------------------------------------------------

void TrainerWindow::refreshRecordsSoon() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // Runs when control is back in the event loop, so several notices in a row, such as one from
    // the draw and one from the history, cost a single refresh. The flag is cleared before the
    // work, so a change reported during the refresh starts another.
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        refreshRecords();
    });
}

// Gathers mistakes, tallies and grade for the current machine, from the history if it can be read
// and from this session if not, and gives them to the three displays. The results are collected in
// locals first, because a read may turn out to have failed halfway.
void TrainerWindow::refreshRecords() {
    if (machineIndex_ < 0)
        return;
    TrainerSession& now = session();
    const VideoPokerMachine& m = machine();
    HistoryStore* store = historyStore();
    const bool readable = store && !store->damaged();
    std::vector<TrainerRound> mistakes;
    LineTallies tallies;
    std::optional<TrainerGrade> all;
    std::size_t stillOut = 0; // this run's mistakes the history does not hold (yet)
    if (readable) {
        constexpr int LogLimit = 500;
        std::size_t thisRun = 0;
        for (StoredPractice& stored : store->practiceMistakes(m.id, 0, LogLimit)) {
            // Counts the rows that come from the present run, to compare them with what the
            // session itself remembers.
            thisRun += stored.session == store->session() ? 1 : 0;
            mistakes.push_back(std::move(stored.round));
        }
        tallies = store->practiceTallies(m.id);
        all = store->practiceGrade(0, m.id);
        // A deal waits in memory while another program holds the file, or went to a file
        // found damaged and set aside: what was played this run still shows, newest first.
        const auto& mine = now.mistakes();
        // With 7 mistakes in the session and 5 of them read back, 2 are still out. The newest two
        // are taken from the end of the session's list and put in front, which keeps the log
        // newest first.
        stillOut = mine.size() > thisRun ? mine.size() - thisRun : 0;
        if (stillOut > 0)
            mistakes.insert(mistakes.begin(), mine.rbegin(),
                            mine.rbegin() + std::ptrdiff_t(stillOut));
    }
    // A read that found damage gave nothing: the history is set aside and this run's own
    // records stand in, as they do with no history at all.
    if (!readable || store->damaged()) {
        // The session lists its mistakes oldest first, so they are copied backwards to match the
        // order of the history.
        mistakes.assign(now.mistakes().rbegin(), now.mistakes().rend());
        tallies = now.tallies();
        all.reset();
        logNote->setText(
            tr("The round history cannot be read or written now: this list holds this session's "
               "mistakes only. Click one to see it in the analyser."));
    } else {
        const QString name = QString::fromStdString(nameText(m.name));
        if (mistakes.empty())
            logNote->setText(tr("No mistakes on %1 yet.").arg(name));
        else if (mistakes.size() == 1)
            logNote->setText(tr("1 mistake on %1, newest first, kept from every session. Click "
                                "one, or press Enter on it, to see it in the analyser.")
                                 .arg(name));
        else
            logNote->setText(tr("%1 mistakes on %2, newest first, kept from every session. Click "
                                "one, or press Enter on it, to see it in the analyser.")
                                 .arg(wholeText(std::int64_t(mistakes.size())), name));
        // The note is extended after the count is written, and that count already includes the
        // mistakes still waiting.
        if (stillOut > 0)
            logNote->setText(logNote->text() + QLatin1Char(' ') +
                             tr("The newest %1 of this session wait to be written to the history.")
                                 .arg(stillOut));
    }
    mistakeLog->setMistakes(m, mistakes);
    // Lines the history read back have no code; this session's own tallies know theirs.
    for (auto& [key, tally] : tallies)
        if (const auto mine = now.tallies().find(key);
            tally.code == 0 && mine != now.tallies().end())
            tally.code = mine->second.code;
    lineTally->setTallies(tallies, m.family, now.chart());
    // Kept so that drawHand() can repaint the panel at once without reading the history again.
    allGrade_ = all;
    gradePanel->setGrades(now.grade(), all);
    // The weights of the deals follow the records, but not while a hand is on the table; the
    // refresh after the draw catches up.
    if (!now.inProgress())
        applyDrill();
}

void TrainerWindow::openMistake(int row) {
    const std::optional<Hand> hand = mistakeLog->hand(row);
    if (!hand)
        return;
    // The analyser may turn a hand down, for instance one that does not fit the machine's deck,
    // and then the tab stays where it is.
    if (analyser_->showHand(*hand))
        tabs->setCurrentWidget(analyser_->parentWidget());
}

} // namespace velmora
