// The Slots window: lays out the machine, wires BET, SPIN and the reel timers to the core.
#include "slots/slotswindow.h"

#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/art/pictures.h"
#include "platform/sound/waveplayer.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/fittedfont.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/soundform.h"
#include "platform/widgets/symbollabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace velmora {

// Runs the window of a three-reel slot machine: it places every widget in code and turns clicks,
// keys and timer ticks into calls on the core functions that decide the game. The round lives in
// state_, which is handed to the core along with the ledger, and the reels and bets are drawn from
// it. A spin goes from spinbuttonClick through one timer per reel to reelTimer, until a tick
// reports the settlement and applySettlement shows and records it. completePendingRound reaches
// the same end without waiting for the timers. buildLayout must run before FormCreate, which fills
// the widgets it makes.
Tslotform* slotform = nullptr;

namespace {

using namespace palette;

// What a reader hears for a symbol on a reel.
QString spokenSymbol(SlotSymbol symbol) {
    // Indexed by the symbol's numeric value, so the order must follow SlotSymbol. The macro only
    // marks the words for translation; the lookup happens in tr at each call, and so uses the
    // language in force then.
    static const char* const names[] = {QT_TRANSLATE_NOOP("velmora::Tslotform", "blank"),
                                        QT_TRANSLATE_NOOP("velmora::Tslotform", "cherry"),
                                        QT_TRANSLATE_NOOP("velmora::Tslotform", "face"),
                                        QT_TRANSLATE_NOOP("velmora::Tslotform", "star"),
                                        QT_TRANSLATE_NOOP("velmora::Tslotform", "ant"),
                                        QT_TRANSLATE_NOOP("velmora::Tslotform", "chick"),
                                        QT_TRANSLATE_NOOP("velmora::Tslotform", "dollar")};
    const int i = int(symbol);
    // A value outside 0 to 6 is spoken as blank instead of reading past the array.
    return Tslotform::tr(i >= 0 && i <= 6 ? names[i] : names[0]);
}

// What a reader hears for a BET label.
QString spokenBet(int bet, bool chosen) {
    // Two whole phrases are translated instead of one with a word added, so each language can
    // place "chosen" where it belongs.
    return (chosen ? Tslotform::tr("Bet %1, chosen") : Tslotform::tr("Bet %1")).arg(bet);
}

// The BET labels: the chosen bet stands out in yellow among the red ones.
constexpr QColor ChosenBet = Yellow;
constexpr QColor OtherBet = Red;

// The layout in pixels at 96 ppi.
constexpr int DesignPpi = 96;
constexpr int DesignWidth = 480;
constexpr int DesignHeight = 350;
// The cream part holds the pay table and the reels; the other 480 - 336 = 144 pixels are the black
// column, whose widgets are placed from CreamWidth.
constexpr int CreamWidth = 336;
constexpr int SymbolSize = 32;

const QColor ButtonGreen(0, 150, 40);

// A stand-in for a symbol picture that is missing: its colour and initial.
QPixmap plainSymbol(SlotSymbol symbol) {
    // One colour for each symbol value, in the order of SlotSymbol. The index is not checked, so a
    // new symbol needs an entry here as well as in spokenSymbol.
    static const QColor colours[] = {Qt::gray,          QColor(200, 0, 0),   QColor(240, 210, 0),
                                     QColor(220, 0, 0), QColor(0, 110, 110), QColor(250, 220, 40),
                                     QColor(0, 0, 200)};
    QPixmap pixmap(SymbolSize, SymbolSize);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setBrush(colours[static_cast<int>(symbol)]);
    p.setPen(Qt::black);
    // A width of 27 starting at 2, with the one-pixel outline, covers pixels 2 to 29 and leaves
    // two free on each side of the 32.
    p.drawEllipse(2, 2, SymbolSize - 5, SymbolSize - 5);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(slotSymbolName(symbol)[0])).toUpper());
    return pixmap;
}

void setTextColour(QLabel* label, const QColor& colour) {
    // The palette is copied, changed in one role and set again, so the label's other colours stay
    // as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

Tslotform::Tslotform(QWidget* parent)
    : GameDialog(parent), scale_(LayoutScale::forWindow(DesignPpi, DesignWidth)) {
    setObjectName(QStringLiteral("slotform"));
    buildLayout();
    FormCreate();

    // Every action has a key; each does what a click on its control does. The window takes
    // the keys itself: a focused Exit would take Space for its own.
    for (int i = 0; i < MaxSlotBet; ++i) {
        // Qt's codes for the digit keys are consecutive, so adding i gives the keys 1 to 5 for the
        // labels at indexes 0 to 4.
        bindKey(Qt::Key_1 + i, betLabels_[i]);
        // One arg call fills both markers, so the third label's tip reads "Bet 3 (3)".
        betLabels_[i]->setToolTip(tr("Bet %1 (%1)").arg(i + 1));
    }
    bindKey(Qt::Key_Space, spinbutton);
    // Return and the keypad's Enter are separate key codes in Qt, so each needs its own binding.
    bindKey(Qt::Key_Return, spinbutton);
    bindKey(Qt::Key_Enter, spinbutton);
    bindKey(Qt::Key_Escape, ktBevelButton2);
    spinbutton->setFocusPolicy(Qt::NoFocus);
    ktBevelButton2->setFocusPolicy(Qt::NoFocus);
    spinbutton->setToolTip(tr("Spin the reels (Space, Enter)"));
    ktBevelButton2->setToolTip(tr("Leave the machine (Esc)"));
}

Tslotform::~Tslotform() {
    FormDestroy();
}

// The swap leaves the former sink in the parameter, which is returned so that the caller can put
// it back later. Setting an empty sink brings back real playback, since sound tests for one on
// each call.
Tslotform::SoundSink Tslotform::setSoundSink(SoundSink sink) {
    std::swap(soundSink_, sink);
    return sink;
}

QLabel* Tslotform::symbolImage(QWidget* parent, const QString& name, SlotSymbol symbol, int x,
                               int y) {
    // An SymbolLabel, so a symbol is drawn for the screen's pixels wherever the embedded 32 x 32
    // one would be enlarged.
    auto* image = new SymbolLabel(parent);
    image->setObjectName(name);
    image->setGeometry(scale_.rect(x, y, SymbolSize, SymbolSize));
    image->setScaledContents(true);
    // With None the label is left without a picture. The pay table's first six and the reels are
    // made this way and get theirs later.
    if (symbol != SlotSymbol::None) {
        image->setPixmap(symbolPixmap(symbol));
    }
    return image;
}

QPixmap Tslotform::symbolPixmap(SlotSymbol symbol) const {
    // The pay table's p<n> holds symbol n; the reels copy their pictures from there.
    const std::array<QLabel*, 7> holders = {nullptr, p1, p2, p3, p4, p5, p6};
    const QLabel* holder = holders[static_cast<std::size_t>(symbol)];
    if (holder && !holder->pixmap().isNull()) {
        return holder->pixmap();
    }
    const QPixmap drawn = picture(QString::fromLatin1(slotSymbolName(symbol)));
    return drawn.isNull() ? plainSymbol(symbol) : drawn;
}

void Tslotform::buildLayout() {
    setFixedSize(scale_(DesignWidth), scale_(DesignHeight));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Without this a child widget's background is not guaranteed to be painted from its palette,
    // and the black set above might not show.
    setAutoFillBackground(true);

    Image1 = new BackgroundLabel(this, QStringLiteral("Image1"), QStringLiteral("cream"),
                                 QColor(240, 228, 196));
    Image1->setGeometry(scale_.rect(0, 0, CreamWidth, DesignHeight));

    // The pay table: rows of symbols and their pay, two columns either side of the bar.
    ProPanel2 = new BevelPanel(this, QStringLiteral("ProPanel2"));
    ProPanel2->setGeometry(scale_.rect(8, 10, 320, 164));
    ProPanel2->setColor(Qt::white);
    ProPanel2->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 2);
    Panel1 = new BevelPanel(ProPanel2, QStringLiteral("Panel1"));
    Panel1->setGeometry(scale_.rect(155, 8, 4, 148));
    Panel1->setColor(QColor(128, 128, 128));
    Panel1->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, 1);

    constexpr int rowY[] = {10, 48, 86, 124};
    constexpr int leftX[] = {8, 42, 76};
    constexpr int rightX[] = {212, 246, 280};
    using S = SlotSymbol;
    // The holders p1..p6 come first so the repeats and the reels can copy from them.
    p1 = symbolImage(ProPanel2, QStringLiteral("p1"), S::None, leftX[0], rowY[3]);
    p2 = symbolImage(ProPanel2, QStringLiteral("p2"), S::None, leftX[0], rowY[0]);
    p3 = symbolImage(ProPanel2, QStringLiteral("p3"), S::None, rightX[0], rowY[3]);
    p4 = symbolImage(ProPanel2, QStringLiteral("p4"), S::None, rightX[0], rowY[2]);
    p5 = symbolImage(ProPanel2, QStringLiteral("p5"), S::None, rightX[0], rowY[1]);
    p6 = symbolImage(ProPanel2, QStringLiteral("p6"), S::None, rightX[0], rowY[0]);
    const std::array<QLabel*, 6> holders = {p1, p2, p3, p4, p5, p6};
    // This array starts with p1, not with null as in symbolPixmap, hence n - 1: symbol 1 goes to
    // p1 and symbol 6 to p6.
    for (int n = 1; n <= 6; ++n) {
        const auto symbol = static_cast<SlotSymbol>(n);
        const QPixmap drawn = picture(QString::fromLatin1(slotSymbolName(symbol)));
        holders[n - 1]->setPixmap(drawn.isNull() ? plainSymbol(symbol) : drawn);
    }
    struct Repeat {
        const char* name;
        SlotSymbol symbol;
        int x;
        int y;
    };
    // Together with p1 to p6 these complete the winning rows. On the left are three faces, then
    // three, two and one cherries; on the right are three each of dollar, chick, ant and star.
    // Pictures are copied from the holders, so this has to follow the loop above.
    const Repeat repeats[] = {
        {"Image18", S::Face, leftX[1], rowY[0]},    {"Image19", S::Face, leftX[2], rowY[0]},
        {"p2b", S::Cherry, leftX[0], rowY[1]},      {"Image2", S::Cherry, leftX[1], rowY[1]},
        {"Image8", S::Cherry, leftX[2], rowY[1]},   {"p2a", S::Cherry, leftX[0], rowY[2]},
        {"Image7", S::Cherry, leftX[1], rowY[2]},   {"Image9", S::Dollar, rightX[1], rowY[0]},
        {"Image10", S::Dollar, rightX[2], rowY[0]}, {"Image11", S::Chick, rightX[1], rowY[1]},
        {"Image12", S::Chick, rightX[2], rowY[1]},  {"Image13", S::Ant, rightX[1], rowY[2]},
        {"Image20", S::Ant, rightX[2], rowY[2]},    {"Image16", S::Star, rightX[1], rowY[3]},
        {"Image22", S::Star, rightX[2], rowY[3]},
    };
    for (const Repeat& r : repeats) {
        QLabel* image = symbolImage(ProPanel2, QString::fromLatin1(r.name), r.symbol, r.x, r.y);
        // Of the repeats only these two have members of their own, and they are picked out by
        // object name. Renaming them in the table would leave the members unset.
        if (image->objectName() == QLatin1String("p2a")) {
            p2a = image;
        } else if (image->objectName() == QLatin1String("p2b")) {
            p2b = image;
        }
    }

    struct PayText {
        const char* name;
        std::int32_t pay;
        bool left;
        int y;
    };
    // The amounts come from the core's pay constants, so the table shows what the core pays out.
    // The number in an object name is only a label and does not follow a change of those
    // constants. Each row uses the same rowY entry as its symbols.
    const PayText pays[] = {
        {"pay20", SlotPayTable[static_cast<int>(S::Face)], true, rowY[0]},
        {"pay5", SlotPayTable[static_cast<int>(S::Cherry)], true, rowY[1]},
        {"pay3", TwoCherriesPay, true, rowY[2]},
        {"pay1", OneCherryPay, true, rowY[3]},
        {"pay1000", SlotPayTable[static_cast<int>(S::Dollar)], false, rowY[0]},
        {"pay500", SlotPayTable[static_cast<int>(S::Chick)], false, rowY[1]},
        {"pay100", SlotPayTable[static_cast<int>(S::Ant)], false, rowY[2]},
        {"pay50", SlotPayTable[static_cast<int>(S::Star)], false, rowY[3]},
    };
    for (const PayText& pay : pays) {
        auto* text = new QLabel(QString::number(pay.pay), ProPanel2);
        text->setObjectName(QString::fromLatin1(pay.name));
        // Left amounts end at 110 + 40 = 150, just before the bar at 155, and are aligned right;
        // right amounts start at 164, just past the bar's end at 159, and are aligned left.
        text->setGeometry(pay.left ? scale_.rect(110, pay.y, 40, SymbolSize)
                                   : scale_.rect(164, pay.y, 46, SymbolSize));
        text->setAlignment((pay.left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        text->setFont(scale_.font(font(), 16, true));
        setTextColour(text, Green);
    }

    // The reel window: three columns of three symbols behind the red pay line.
    ProPanel1 = new BevelPanel(this, QStringLiteral("ProPanel1"));
    ProPanel1->setGeometry(scale_.rect(83, 190, 170, 144));
    ProPanel1->setColor(Qt::white);
    ProPanel1->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 2);
    // Points to the named members, the first digit being the reel and the second the row, so one
    // loop can set them. Each label is also kept in reelImages_, which showReel uses.
    QLabel** named[ReelCount][ReelRows] = {
        {&R11, &R12, &R13}, {&R21, &R22, &R23}, {&R31, &R32, &R33}};
    for (int reel = 0; reel < ReelCount; ++reel) {
        // A sunken strip behind each reel so the three read as separate wheels.
        auto* strip = new BevelPanel(ProPanel1);
        // Strips start at 14, 64 and 114. A symbol of 32 in a strip of 42 leaves 5 on each side,
        // hence the symbol's x of 19 + reel * 50. The strip is made before its symbols so that
        // they are stacked above it.
        strip->setGeometry(scale_.rect(14 + reel * 50, 10, 42, 124));
        strip->setColor(QColor(250, 250, 246));
        strip->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, 1);
        for (int row = 0; row < ReelRows; ++row) {
            QLabel* image =
                symbolImage(ProPanel1, QStringLiteral("R%1%2").arg(reel + 1).arg(row + 1),
                            SlotSymbol::None, 19 + reel * 50, 14 + row * 40);
            *named[reel][row] = image;
            reelImages_[reel][row] = image;
        }
    }
    Shape1 = new QWidget(ProPanel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The middle row starts at 14 + 40 = 54 and half a symbol is 16, so the line lies at 70,
    // through the centre of the middle symbols. It is raised below so that no symbol covers it.
    Shape1->setGeometry(scale_.rect(6, 14 + 40 + SymbolSize / 2, 158, 1));
    Shape1->setAutoFillBackground(true);
    QPalette red = Shape1->palette();
    red.setColor(QPalette::Window, Qt::red);
    Shape1->setPalette(red);
    Shape1->raise();

    // The black column: credits, the five BET labels, SPIN, the win and Exit.
    creditstext = new MoneyLabel(this);
    creditstext->setObjectName(QStringLiteral("creditstext"));
    creditstext->setGeometry(scale_.rect(CreamWidth + 6, 12, 136, 22));
    creditstext->setFont(scale_.font(font(), 15, true));
    setTextColour(creditstext, Lime);

    Label3D** bets[MaxSlotBet] = {&betsel1, &betsel2, &betsel3, &betsel4, &betsel5};
    for (int i = 0; i < MaxSlotBet; ++i) {
        auto* label = new Label3D(this, QStringLiteral("betsel%1").arg(i + 1));
        label->setGeometry(scale_.rect(CreamWidth + 12, 42 + i * 30, 120, 28));
        label->setText(tr("BET %1").arg(i + 1));
        label->setFont(
            fittedFont(scale_.font(font(), 22, true), {label->text()}, label->width() - 4));
        label->setAlignment(Qt::AlignCenter);
        label->setTransparent(false);
        label->setBackground(Qt::black);
        label->setColor(OtherBet);
        label->setCursor(Qt::PointingHandCursor);
        // All five labels share one slot, which reads the bet from the sender's object name. The
        // names "betsel1" to "betsel5" set above are therefore part of the logic.
        connect(label, &Label3D::clicked, this, &Tslotform::betsel1Click);
        *bets[i] = label;
        betLabels_[i] = label;
    }

    spinbutton = new BevelButton(tr("SPIN"), this, QStringLiteral("spinbutton"));
    spinbutton->setShape(BevelButton::Shape::Portrait);
    spinbutton->setColor(ButtonGreen);
    spinbutton->setTextColor(Qt::white);
    spinbutton->setGeometry(scale_.rect(CreamWidth + 30, 198, 84, 88));
    // Inside the rim, whose width is a twelfth of the button's, with air each side.
    spinbutton->setFont(fittedFont(scale_.font(font(), 20, true), {spinbutton->text()},
                                   spinbutton->width() * 5 / 6 - 4));
    connect(spinbutton, &BevelButton::clicked, this, &Tslotform::spinbuttonClick);

    wontext = new MoneyLabel(this);
    wontext->setObjectName(QStringLiteral("wontext"));
    wontext->setGeometry(scale_.rect(CreamWidth + 6, 292, 136, 22));
    wontext->setFont(scale_.font(font(), 15, true));
    setTextColour(wontext, Lime);

    ktBevelButton2 = new BevelButton(tr("Exit"), this, QStringLiteral("ktBevelButton2"));
    ktBevelButton2->setColor(ButtonGreen);
    ktBevelButton2->setTextColor(Qt::white);
    ktBevelButton2->setGeometry(scale_.rect(CreamWidth + 37, 318, 70, 26));
    ktBevelButton2->setFont(fittedFont(scale_.font(font(), 14, true), {ktBevelButton2->text()},
                                       ktBevelButton2->width() - 10));
    connect(ktBevelButton2, &BevelButton::clicked, this, &Tslotform::ktBevelButton2Click);

    const std::array<QString, ReelCount> timerNames = {
        QStringLiteral("Timer1"), QStringLiteral("Timer2"), QStringLiteral("Timer3")};
    // The timers are only prepared here and start with a spin. Each reel has its own because the
    // reels come to rest separately.
    for (int reel = 0; reel < ReelCount; ++reel) {
        auto* timer = new QTimer(this);
        timer->setObjectName(timerNames[reel]);
        timer->setInterval(ReelTickMs);
        timers_[reel] = timer;
    }
    Timer1 = timers_[0];
    Timer2 = timers_[1];
    Timer3 = timers_[2];
    connect(Timer1, &QTimer::timeout, this, &Tslotform::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &Tslotform::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &Tslotform::Timer3Timer);

    Wave1 = new WavePlayer(this);
    Wave1->setObjectName(QStringLiteral("Wave1"));
    Wave1->whereWave = WavePlayer::wwInExe;
    Wave1->WaveName = QStringLiteral("spin");
    // The spin sound loops until something stops it, so each way a spin can end has to send
    // StopAll when sound is on.
    Wave1->options =
        WavePlayer::Options(WavePlayer::woLoop | WavePlayer::woNoStop | WavePlayer::woNoDefault);
}

void Tslotform::FormCreate() {
    // The state is reset first, since the reels, the chosen bet and the last win below are all
    // drawn from it. The starting bet is whatever a fresh SlotState holds.
    state_ = SlotState{};
    setWindowTitle(tr("Velmora Casino - Slots"));
    for (int reel = 0; reel < ReelCount; ++reel) {
        showReel(reel);
    }
    for (int i = 0; i < MaxSlotBet; ++i) {
        betLabels_[i]->setColor(i + 1 == state_.currentBet ? ChosenBet : OtherBet);
        setSpokenName(betLabels_[i], spokenBet(i + 1, i + 1 == state_.currentBet));
    }
    showWon(state_.lastWin);
    showCredits(creditstext);
    spinbutton->setEnabled(true);
}

void Tslotform::FormShow() {
    // The ledger does not belong to this window and may have changed while it was hidden, so the
    // credits are drawn again each time it is shown.
    showCredits(creditstext);
}

void Tslotform::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    FormShow();
}

void Tslotform::betsel1Click() {
    // sender is null when the slot is called directly and not through a signal, and the call is
    // then ignored.
    auto* label = qobject_cast<Label3D*>(sender());
    if (!label) {
        return;
    }
    // The label's name gives the bet: betsel1 is 1 ... betsel5 is 5.
    const QString name = label->objectName().toLower();
    const QString prefix = QStringLiteral("betsel");
    if (!name.startsWith(prefix)) {
        return;
    }
    bool ok = false;
    // What follows the prefix must be a number: "betsel3" gives 3, while a name with nothing or a
    // letter there clears ok and changes nothing.
    const int bet = name.mid(prefix.size()).toInt(&ok);
    // chooseBet is asked only once the number is known to be good. When it refuses, the labels
    // keep showing the bet still in force.
    if (!ok || !chooseBet(state_, bet)) {
        return;
    }
    // All labels are put back first, so the former choice need not be known; the chosen one is
    // then marked. The spoken names change along with the colours, so a screen reader hears the
    // same choice.
    for (int i = 0; i < MaxSlotBet; ++i) {
        betLabels_[i]->setColor(OtherBet);
        setSpokenName(betLabels_[i], spokenBet(i + 1, false));
    }
    label->setColor(ChosenBet);
    setSpokenName(label, spokenBet(bet, true));
}

void Tslotform::spinbuttonClick() {
    const SpinStart start = startSpin(state_, ledger());
    if (!start.started) {
        // A refusal without a text is passed over silently. Either way the function leaves before
        // the button, the sound or the timers are touched.
        if (!start.refusal.empty()) {
            ShowInfo(start.refusal);
        }
        return;
    }
    // The button stays off until applySettlement turns it on again, so a click cannot start a
    // second spin while the reels turn.
    spinbutton->setEnabled(false);
    // A cue still sounding would keep the spin loop from starting (no-stop), so it ends here.
    sound(SoundEvent::StopAll);
    // The last round's win is cleared as the new one starts, and the credits are drawn again
    // because startSpin was given the ledger.
    showWon(0);
    showCredits(creditstext);
    if (ledger().soundOn) {
        sound(SoundEvent::SpinLoop);
    }
    // All reels start together; reelTimer then decides for each whether its timer goes on.
    for (QTimer* timer : timers_) {
        timer->start();
    }
}

void Tslotform::Timer1Timer() {
    reelTimer(0);
}

void Tslotform::Timer2Timer() {
    reelTimer(1);
}

void Tslotform::Timer3Timer() {
    reelTimer(2);
}

void Tslotform::reelTimer(int reel) {
    // Stopping first makes each timer work as a single shot that is restarted by hand. The next
    // interval begins only after the new symbols are drawn, and a reel that has come to rest
    // simply is not started again.
    timers_[reel]->stop();
    const ReelTick tick = tickReel(state_, ledger(), reel);
    // A tick that moved the reel goes straight back to waiting. The settlement is looked for only
    // on a tick that left the reel as it was; one that is not settled either ends this reel's
    // timer while the others go on.
    if (tick.changed) {
        showReel(reel);
        timers_[reel]->start();
        return;
    }
    if (tick.settled) {
        // The loop is silenced before applySettlement, because stopping afterwards would cut off
        // the cue it plays.
        if (ledger().soundOn) {
            sound(SoundEvent::StopAll);
        }
        applySettlement(tick.settlement, true);
    }
}

void Tslotform::completePendingRound() {
    // Does nothing unless a spin is under way, so a caller need not check first.
    if (!state_.spinning) {
        return;
    }
    // The timers stop before the round is finished, so no late tick can reach tickReel for a round
    // that is already settled.
    for (QTimer* timer : timers_) {
        timer->stop();
    }
    // The remaining changes are drawn in the order the timers would have drawn them, so the
    // closed spin ends as the watched one would have; nothing is heard out of sight.
    for (const ReelTick& tick : completeSpin(state_, ledger())) {
        if (tick.changed) {
            showReel(tick.reel);
        }
        if (tick.settled) {
            if (ledger().soundOn) {
                sound(SoundEvent::StopAll);
            }
            // Passing false leaves out the cue; the win, the credits, the round's record and the
            // button are handled just as in a watched spin.
            applySettlement(tick.settlement, false);
        }
    }
}

void Tslotform::applySettlement(const SpinSettlement& settlement, bool withCue) {
    // The text is set before announce, which is handed the label and not the amount.
    showWon(settlement.won);
    announce(wontext);
    showCredits(creditstext);
    // The record is built from state_, so it has to be made before another spin can change it.
    // Turning the button on comes last for the same reason.
    recordRound(slotsRecord(state_, settlement.won));
    if (withCue) {
        sound(SoundEvent::Cue, settlement.cue);
    }
    spinbutton->setEnabled(true);
}

void Tslotform::ktBevelButton2Click() {
    close();
}

void Tslotform::FormDestroy() {
    // Only ends the ticking. A spin still under way is not settled here; that is the work of
    // completePendingRound.
    for (QTimer* timer : timers_) {
        if (timer) {
            timer->stop();
        }
    }
}

void Tslotform::showReel(int reel) {
    for (int row = 0; row < ReelRows; ++row) {
        // Draws from state_, so the core must have changed the reel before this is called.
        reelImages_[reel][row]->setPixmap(symbolPixmap(state_.reels[reel][row]));
        // The middle row lies on the pay line and is spoken without a position, as in "Reel 2:
        // cherry"; the others add "above" or "below". Each form is a full phrase, so a translation
        // can order its parts freely.
        const QString where = row == 0   ? tr("Reel %1, above: %2")
                              : row == 1 ? tr("Reel %1: %2")
                                         : tr("Reel %1, below: %2");
        setSpokenName(reelImages_[reel][row],
                      where.arg(reel + 1).arg(spokenSymbol(state_.reels[reel][row])));
    }
}

void Tslotform::showWon(std::int32_t won) {
    wontext->setText(tr("Won: %1").arg(won));
}

void Tslotform::sound(SoundEvent event, SoundCue cue) {
    // A sink takes the place of playback altogether: with one set, nothing reaches the wave player
    // or PlayCue.
    if (soundSink_) {
        soundSink_(event, cue);
        return;
    }
    // The cue matters only for the Cue event. StopAll is a call on the class, so it is not limited
    // to Wave1, the looping sound started by SpinLoop.
    switch (event) {
    case SoundEvent::StopAll:
        WavePlayer::stopAll();
        break;
    case SoundEvent::SpinLoop:
        Wave1->play();
        break;
    case SoundEvent::Cue:
        PlayCue(cue);
        break;
    }
}

} // namespace velmora
