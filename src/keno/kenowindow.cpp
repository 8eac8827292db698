// The keno window: layout, the board's clicks, Play and the ball-by-ball draw.
#include "keno/kenowindow.h"

#include "core/records/showinfo.h"
#include "core/rules/random.h"
#include "platform/art/pictures.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/accessibility.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace velmora {

// Builds the keno window and ties its controls to the game state in game_, which the keno rule
// functions read and change. A click or key reaches a handler that calls one of those functions
// and then updates labels, spots and balls from the result. Play hides the balls and starts
// Timer1; each timeout fetches one ball, shows it and restarts the timer while the draw goes on.
// completePendingRound runs a draw's remaining balls at once through the same display code.
// buildLayout has to run before FormCreate, which fills the widgets it creates.
Tkenoform* kenoform = nullptr;

namespace {

using namespace palette;

// The layout in design pixels at 120 ppi.
constexpr int DesignPpi = 120;
constexpr int ClientWidth = 600;
constexpr int ClientHeight = 440;
constexpr int ScaleUpBelow = 610;
constexpr double ScaleUpFactor = 130.0 / 100.0;

constexpr int DrawBarHeight = 40;
constexpr int ControlBarTop = 392;
constexpr int BallSize = 23;
// Twenty balls at this pitch take 500 pixels. With the 4 pixel margin at the right, ball 20 starts
// at x = 97, just clear of the HITS label, which ends at 92.
constexpr int BallPitch = 25;
constexpr int BoardLeft = 14;
constexpr int BoardTop = 54;
constexpr int BoardPadding = 8;
constexpr int SpotWidth = 32;
constexpr int SpotHeight = 29;
constexpr int SpotGap = 2;
constexpr int SpotsPerRow = 8;
constexpr int PayLeft = 322;
constexpr int PayTop = 56;
constexpr int PayLineHeight = 18;

const QColor ButtonFace(212, 208, 200);
const QColor ScrollBarGrey(200, 200, 200);

QString number(std::int32_t n) {
    return QString::number(n);
}

// Yellow writing straight on the photograph needs a dark edge to stay readable on the sky.
void addShadow(QWidget* widget) {
    // A widget owns its graphics effect, and one effect cannot serve two widgets, so a new one is
    // made per call.
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setColor(QColor(0, 0, 0, 230));
    shadow->setOffset(1.5, 1.5);
    shadow->setBlurRadius(3);
    widget->setGraphicsEffect(shadow);
}

// A label's text in its designed font, or a fitted one where a translation is too long for it.
void setFittedText(QLabel* label, const QFont& designed, const QString& text) {
    label->setFont(fittedFont(designed, {text}, label->width()));
    label->setText(text);
}

// A spot of the board. It looks like any bevelled panel, but a yellow (picked) number gets a
// dark edge: plain yellow on the grey button face can hardly be read.
class SpotPanel : public BevelPanel {
public:
    using BevelPanel::BevelPanel;

protected:
    // Replaces the base painting completely: one pixel of black border, one pixel of bevel, then
    // the caption. Frame widths are fixed here and the rectangle shrinks after each frame, so the
    // caption is centred in what remains.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect();
        p.fillRect(r, color());
        drawFrame(p, r, Qt::black, Qt::black, 1);
        r.adjust(1, 1, -1, -1);
        drawFrame(p, r, highlightColor(), shadowColor(), 1);
        r.adjust(1, 1, -1, -1);
        if (caption().isEmpty())
            return;
        const QFontMetricsF metrics(font());
        const QRectF box = metrics.boundingRect(caption());
        // The point is a text baseline, not a top left corner, which is why the ascent is added to
        // the vertical offset.
        const QPointF origin(r.x() + (r.width() - metrics.horizontalAdvance(caption())) / 2.0,
                             r.y() + (r.height() - box.height()) / 2.0 + metrics.ascent());
        if (fontColor() == QColor(Qt::black)) {
            p.setPen(fontColor());
            p.setFont(font());
            p.drawText(origin, caption());
            return;
        }
        // Stroke first, fill second: the fill covers the inner half of the 2.4 wide outline and
        // leaves about 1.2 showing around the digits. In the other order the dark line would eat
        // into them.
        QPainterPath path;
        path.addText(origin, font(), caption());
        p.setRenderHint(QPainter::Antialiasing);
        p.strokePath(path,
                     QPen(QColor(0, 0, 0, 210), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(path, fontColor());
    }
};

// The keyboard's place on the board: a ring over one spot. It shows from the first key that
// moves it, so a player who uses the mouse never sees it.
class SpotCursor : public QWidget {
public:
    explicit SpotCursor(QWidget* board) : QWidget(board) {
        setObjectName(QStringLiteral("spotcursor"));
        // The ring lies over a spot, so without this it would swallow the mouse clicks meant for
        // that spot.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    int spot() const { return spot_; }

    void place(int n, const QWidget* spotPanel) {
        spot_ = n;
        setGeometry(spotPanel->geometry());
        raise();
        show();
        update();
        setSpokenName(this, Tkenoform::tr("Cursor on %1").arg(spotPanel->accessibleName()));
        announce(this);
    }

    // Two digits in a row name a spot where that spot is on the board ("1" "7" is 17); any
    // other digit names its own spot at once ("9" "5" is 9, then 5), so no key waits on a
    // clock. 0 on its own names no spot.
    int type(int digit) {
        const int both = typed_ * 10 + digit;
        // With 80 spots, "8" "0" gives 80 and ends the number. "8" "1" would be 81, so it returns
        // 1 and keeps that 1 as a possible first digit. "0" "7" gives 7. The typed_ test comes
        // first because -1 means no digit is waiting.
        if (typed_ >= 0 && both >= 1 && both <= KenoSpots) {
            typed_ = -1;
            return both;
        }
        typed_ = digit;
        return digit;
    }
    void forgetTyped() { typed_ = -1; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = qMax(2, width() / 10);
        p.setPen(QPen(QColor(255, 96, 0), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The rectangle is inset by half the pen width so that the whole stroke falls inside the
        // widget, where it is not clipped. A 32 pixel spot gets a 3 pixel ring.
        p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    }

private:
    int spot_ = 1;
    int typed_ = -1;
};

// What a reader hears for spot n: its number, whether it is picked, and whether the draw hit it.
void nameSpot(BevelPanel* spot, int n, bool picked) {
    // Whole phrases, so a translation may word each state its own way.
    const bool hit = spot->color() == Navy;
    const QString name = picked && hit ? Tkenoform::tr("Spot %1, picked, hit")
                         : picked      ? Tkenoform::tr("Spot %1, picked")
                         : hit         ? Tkenoform::tr("Spot %1, hit")
                                       : Tkenoform::tr("Spot %1");
    setSpokenName(spot, name.arg(n));
}

} // namespace

BallShape::BallShape(QWidget* parent, const QString& objectName) : QWidget(parent), color_(Maroon) {
    if (!objectName.isEmpty())
        setObjectName(objectName);
}

void BallShape::setBrushColor(const QColor& color) {
    // An unchanged colour needs no repaint. A changed one is painted later from the event loop,
    // unless the caller forces it with repaint().
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void BallShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset keeps the one pixel outline inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Lit from the top left: a bright spot fading through the colour to a dark rim.
    QRadialGradient shade(r.center(), r.width() / 2,
                          r.topLeft() + QPointF(r.width() * 0.35, r.height() * 0.3));
    shade.setColorAt(0.0, color_.lighter(190));
    shade.setColorAt(0.45, color_);
    shade.setColorAt(1.0, color_.darker(220));
    p.setPen(QPen(color_.darker(300), 1));
    p.setBrush(shade);
    p.drawEllipse(r);
}

Tkenoform::Tkenoform(QWidget* parent)
    : GameDialog(parent),
      scale_(LayoutScale::forWindow(DesignPpi, ClientWidth, ScaleUpBelow, ScaleUpFactor)) {
    setObjectName(QStringLiteral("kenoform"));
    buildLayout();
    FormCreate();

    // Every action has a key; each does what a click on its control does. The arrows and the
    // digits move a cursor over the board and Space picks the spot under it.
    auto* cursor = new SpotCursor(Panel5);
    const auto moveTo = [this, cursor](int n) {
        if (n >= 1 && n <= KenoSpots)
            cursor->place(n, spots_[n]);
    };
    const auto step = [cursor, moveTo](int by) {
        cursor->forgetTyped();
        if (cursor->isHidden()) // the first key shows where the cursor is
            moveTo(cursor->spot());
        else
            moveTo(qBound(1, cursor->spot() + by, int(KenoSpots)));
    };
    bindKey(Qt::Key_Left, [step] { step(-1); });
    bindKey(Qt::Key_Right, [step] { step(+1); });
    bindKey(Qt::Key_Up, [step] { step(-SpotsPerRow); });
    bindKey(Qt::Key_Down, [step] { step(+SpotsPerRow); });
    for (int digit = 0; digit <= 9; ++digit)
        bindKey(Qt::Key_0 + digit, [cursor, moveTo, digit] { moveTo(cursor->type(digit)); });
    bindKey(Qt::Key_Space, [this, cursor, step] {
        if (cursor->isHidden())
            step(0); // a pick needs a spot the player can see
        else
            clickControl(spots_[cursor->spot()]);
        cursor->forgetTyped(); // the next digit starts a new number
    });
    // A typed number also ends with Clear, Play, the end of a round and the end of a visit, so
    // a digit typed before any of them never joins one typed after.
    endTyping_ = [cursor] { cursor->forgetTyped(); };
    bindKey(Qt::Key_Return, Panel3);
    bindKey(Qt::Key_Enter, Panel3);
    bindKey(Qt::Key_C, Panel4);
    bindBetKeys(SpinButton1);
    bindKey(Qt::Key_Escape, Panel2);
    Panel5->setToolTip(tr("Arrows or a spot's number move the cursor; Space picks its spot"));
    Panel3->setToolTip(tr("Draw the twenty balls (Enter)"));
    Panel4->setToolTip(tr("Clear the picks (C)"));
    SpinButton1->setToolTip(tr("Bet up (+) or down (-)"));
    Panel2->setToolTip(tr("Leave the game (Esc)"));
    setSpokenName(SpinButton1, tr("Bet up or down"));
    Panel5->setAccessibleName(tr("Board", "Keno: the 80 spots"));
}

void Tkenoform::buildLayout() {
    const LayoutScale& s = scale_;
    setFixedSize(s(ClientWidth), s(ClientHeight));
    // DejaVu ships with every machine we build on, so the texts fit the layout everywhere.
    QFont base = font();
    base.setFamilies({QStringLiteral("DejaVu Sans")});

    Image1 = new BackgroundLabel(this, QStringLiteral("Image1"), QStringLiteral("seascape"),
                                 QColor(24, 72, 132));
    Image1->setGeometry(s.rect(0, DrawBarHeight, ClientWidth, ControlBarTop - DrawBarHeight));

    // The draw bar: "HITS" at the left, ball 20 next to it, ball 1 at the right end.
    Panel6 = new BevelPanel(this, QStringLiteral("Panel6"));
    Panel6->setGeometry(s.rect(0, 0, ClientWidth, DrawBarHeight));
    Panel6->setColor(ScrollBarGrey);
    Panel6->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, 1);

    Label5 = new QLabel(Panel6);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(s.rect(8, 8, 84, 24));
    hitsFont_ = s.font(base, 14, true, true);
    Label5->setFont(hitsFont_);
    Label5->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (int k = 1; k <= KenoBalls; ++k) {
        const QRect r = s.rect(ClientWidth - 4 - k * BallPitch + (BallPitch - BallSize) / 2,
                               (DrawBarHeight - BallSize) / 2, BallSize, BallSize);
        balls_[k] = new BallShape(Panel6, k == 1 ? QStringLiteral("shape1")
                                                 : QStringLiteral("Shape%1").arg(k));
        balls_[k]->setGeometry(r);
        auto* label = new QLabel(Panel6);
        label->setObjectName(QStringLiteral("Label%1").arg(k + 5));
        label->setGeometry(r);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(s.font(base, 11, true));
        label->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
        ballLabels_[k] = label;
    }

    // The board: 10 rows of 8 spots, numbered row by row from the top left.
    const int pitchX = SpotWidth + SpotGap;
    const int pitchY = SpotHeight + SpotGap;
    Panel5 = new BevelPanel(this, QStringLiteral("Panel5"));
    Panel5->setGeometry(s.rect(BoardLeft, BoardTop,
                               2 * BoardPadding + SpotsPerRow * pitchX - SpotGap,
                               2 * BoardPadding + (KenoSpots / SpotsPerRow) * pitchY - SpotGap));
    Panel5->setColor(Navy);
    Panel5->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, 3);
    const QFont spotFont = s.font(base, 14, true);
    for (int n = 1; n <= KenoSpots; ++n) {
        const int row = (n - 1) / SpotsPerRow;
        const int column = (n - 1) % SpotsPerRow;
        auto* spot = new SpotPanel(Panel5, QStringLiteral("ProPanel%1").arg(n));
        spot->setGeometry(s.rect(BoardPadding + column * pitchX, BoardPadding + row * pitchY,
                                 SpotWidth, SpotHeight));
        spot->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, 1);
        spot->setBorder(true);
        spot->setColor(ButtonFace);
        spot->setFont(spotFont);
        spot->setCursor(Qt::PointingHandCursor);
        spots_[n] = spot;
    }

    // Pay lines for 1..11 hits, then four lines that stay empty.
    const QFont payFont = s.font(base, 14, true);
    for (int i = 1; i <= 15; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 25));
        const int top =
            i <= 11 ? PayTop + (i - 1) * PayLineHeight : PayTop + 11 * PayLineHeight + (i - 12) * 8;
        label->setGeometry(
            s.rect(PayLeft, top, ClientWidth - PayLeft - 8, i <= 11 ? PayLineHeight : 8));
        label->setFont(payFont);
        label->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
        addShadow(label);
        payLabels_[i] = label;
    }

    Label4 = new QLabel(tr("SELECTED: %1").arg(0), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(s.rect(PayLeft, 292, ClientWidth - PayLeft - 8, 36));
    Label4->setFont(s.font(base, 26, true));
    Label4->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    addShadow(Label4);

    GAMEOVERTEXT = new QLabel(this);
    GAMEOVERTEXT->setObjectName(QStringLiteral("GAMEOVERTEXT"));
    GAMEOVERTEXT->setGeometry(s.rect(PayLeft, 332, ClientWidth - PayLeft - 8, 52));
    gameOverFont_ = s.font(base, 38, true, true);
    GAMEOVERTEXT->setFont(gameOverFont_);
    GAMEOVERTEXT->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    addShadow(GAMEOVERTEXT);

    // The control bar.
    ControlBar bar(this, s, {0, ControlBarTop, ClientWidth, ClientHeight - ControlBarTop}, base);
    Panel1 = bar.panel();
    Panel2 = bar.addButton(QStringLiteral("Panel2"), tr("&Exit"), 8, 72);
    Panel3 = bar.addButton(QStringLiteral("Panel3"), tr("Play", "Keno: start the draw"), 88, 72);
    Panel4 = bar.addButton(QStringLiteral("Panel4"), tr("Clear", "Keno: clear the picks"), 168, 72);
    SpinButton1 = bar.addSpin(QStringLiteral("SpinButton1"), 250);
    Label1 = bar.addMoneyLabel(QStringLiteral("Label1"), 280, 72);
    Label2 = bar.addMoneyLabel(QStringLiteral("Label2"), 358, 108);
    Label3 = bar.addMoneyLabel(QStringLiteral("Label3"), 472, 120);
    // The buttons' captions in a font that shows them whole (a translation may be longer).
    for (BevelPanel* button : {Panel2, Panel3, Panel4})
        button->setFont(fittedFont(button->font(), {button->caption()}, button->width() - s(8)));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(KenoTickMs);

    connect(Panel2, &BevelPanel::clicked, this, &Tkenoform::Panel2Click);
    connect(Panel3, &BevelPanel::clicked, this, &Tkenoform::Panel3Click);
    connect(Panel4, &BevelPanel::clicked, this, &Tkenoform::Panel4Click);
    connect(SpinButton1, &SpinButton::upClicked, this, &Tkenoform::SpinButton1UpClick);
    connect(SpinButton1, &SpinButton::downClicked, this, &Tkenoform::SpinButton1DownClick);
    connect(Timer1, &QTimer::timeout, this, &Tkenoform::Timer1Timer);
}

void Tkenoform::FormCreate() {
    // 1. The scale (with the 130/100 rule below 610 pixels) was fixed when the layout was built.
    // 2.
    GAMEOVERTEXT->clear();
    pickedColour_ = Yellow;
    unpickedColour_ = Qt::black;
    // 3., 4. The first draw; the pay table is the core's constant.
    game_ = newKenoGame();
    // 5.
    seedFromClock();
    // 6.
    Label5->hide();
    Label1->setText(tr("Bet: %1").arg(game_.currentBet));
    Label2->setText(tr("Won: %1").arg(game_.lastWin));
    showCredits(Label3);
    // 7.
    for (int k = 1; k <= KenoBalls; ++k)
        ballLabels_[k]->setText(number(game_.drawn[k]));
    // 8.
    for (int n = 1; n <= KenoSpots; ++n) {
        spots_[n]->setCaption(number(n));
        spots_[n]->setFontColor(unpickedColour_);
        connect(spots_[n], &BevelPanel::clicked, this, &Tkenoform::Edit2Click,
                Qt::UniqueConnection);
        nameSpot(spots_[n], n, game_.picked[n]);
    }
    // 9.
    for (int i = 1; i <= 15; ++i)
        payLabels_[i]->clear();
    GAMEOVERTEXT->clear();
    // 10.
    for (int k = 1; k <= KenoBalls; ++k)
        balls_[k]->setBrushColor(Maroon);
    showBalls();
}

void Tkenoform::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    GameDialog::showEvent(event);
    FormShow();
}

void Tkenoform::FormShow() {
    endTyping();
    setWindowTitle(tr("Velmora Casino Keno"));
    showCredits(Label3);
    Panel1->setFocus();
}

void Tkenoform::Edit2Click() {
    auto* cell = qobject_cast<BevelPanel*>(sender());
    const auto it = std::find(spots_.begin() + 1, spots_.end(), cell);
    if (!cell || it == spots_.end() || !game_.boardOpen)
        return;
    const int n = int(it - spots_.begin());
    const KenoPickResult result = kenoPick(game_, n);
    for (const std::string& refusal : result.refusals)
        ShowInfo(refusal);
    if (result.changed)
        cell->setFontColor(result.picked ? pickedColour_ : unpickedColour_);
    nameSpot(cell, n, game_.picked[n]);
    Label4->setText(tr("SELECTED: %1").arg(game_.pickCount));
    showPayTable();
    Panel1->setFocus();
}

void Tkenoform::Panel4Click() {
    endTyping();
    if (!kenoClear(game_))
        return;
    resetCellColours();
    for (int n = 1; n <= KenoSpots; ++n) {
        spots_[n]->setFontColor(unpickedColour_);
        nameSpot(spots_[n], n, game_.picked[n]);
    }
    Label4->setText(tr("SELECTED: %1").arg(0));
    showPayTable();
}

void Tkenoform::SpinButton1UpClick() {
    if (kenoBetUp(game_))
        Label1->setText(tr("Bet: %1").arg(game_.currentBet));
}

void Tkenoform::SpinButton1DownClick() {
    if (kenoBetDown(game_))
        Label1->setText(tr("Bet: %1").arg(game_.currentBet));
}

void Tkenoform::Panel3Click() {
    endTyping();
    const KenoPlayResult result = kenoPlay(game_, ledger());
    for (const std::string& refusal : result.refusals)
        ShowInfo(refusal);
    if (!result.started)
        return;
    GAMEOVERTEXT->clear();
    resetCellColours();
    showCredits(Label3);
    Panel3->setUsable(false);
    hideBalls();
    setFittedText(Label5, hitsFont_, tr("HITS: %1").arg(0));
    Label5->show();
    Timer1->start();
}

void Tkenoform::Timer1Timer() {
    Timer1->stop();
    const KenoTickResult tick = kenoTick(game_, ledger());
    // Ball numbers start at 1, so 0 means there was nothing to draw. The timer is already stopped
    // and stays so.
    if (tick.ball == 0)
        return;
    showBall(tick);
    // Restarted before the cue, so the wait for the next ball runs while the sound plays instead
    // of being added to it. The next timeout is still handled only after this method has returned.
    if (tick.drawGoesOn)
        Timer1->start();
    if (tick.hit) {
        // The hit cue holds the thread for its length: paint the hit first so it shows.
        BallShape* ball = balls_[tick.ball];
        ball->repaint();
        ballLabels_[tick.ball]->repaint();
        spots_[tick.number]->repaint();
        Label5->repaint();
        PlayCue(CueBallHit);
    }
    // Comes after the hit cue, so when the last ball hits, its sound is heard before the one for
    // the result.
    if (tick.settled)
        showSettlement(tick, true);
}

void Tkenoform::Panel2Click() {
    close();
}

// An open board means no draw is running, so there is nothing to finish. Otherwise the timer is
// stopped first, so that no late tick follows the settled round, and the remaining balls are shown
// without sound.
void Tkenoform::completePendingRound() {
    if (game_.boardOpen)
        return;
    Timer1->stop();
    for (const KenoTickResult& tick : kenoFinishDraw(game_, ledger())) {
        showBall(tick);
        if (tick.settled)
            showSettlement(tick, false);
    }
}

void Tkenoform::showBall(const KenoTickResult& tick) {
    BallShape* ball = balls_[tick.ball];
    QLabel* label = ballLabels_[tick.ball];
    if (tick.hit) {
        ball->setBrushColor(Blue);
        spots_[tick.number]->setColor(Navy);
        nameSpot(spots_[tick.number], tick.number, game_.picked[tick.number]);
        setFittedText(Label5, hitsFont_, tr("HITS: %1").arg(game_.hitCount));
    } else {
        ball->setBrushColor(Maroon);
    }
    label->setText(number(tick.number));
    ball->show();
    label->show();
}

void Tkenoform::showSettlement(const KenoTickResult& tick, bool withSound) {
    endTyping();
    Panel3->setUsable(true);
    setFittedText(GAMEOVERTEXT, gameOverFont_, tr("GAME OVER"));
    if (withSound)
        PlayCue(tick.cue);
    Label2->setText(tr("Won: %1").arg(tick.won));
    announce(GAMEOVERTEXT);
    announce(Label2);
    showCredits(Label3);
    recordRound(kenoRecord(game_, tick.won));
}

void Tkenoform::endTyping() {
    // endTyping_ is empty until the constructor has set up the keys, so it is tested before the
    // call.
    if (endTyping_)
        endTyping_();
}

void Tkenoform::showPayTable() {
    const auto lines = kenoPayLines(game_.pickCount);
    // Labels count from 1 and the lines from 0, so lines[0] goes to payLabels_[1].
    for (int i = 1; i <= KenoPayLines; ++i)
        payLabels_[i]->setText(QString::fromStdString(lines[i - 1]));
}

void Tkenoform::resetCellColours() {
    for (int n = 1; n <= KenoSpots; ++n) {
        spots_[n]->setColor(ButtonFace);
        // Paints at once instead of waiting for the event loop. The name is rebuilt after the
        // colour so that "hit" drops out of it.
        spots_[n]->repaint();
        nameSpot(spots_[n], n, game_.picked[n]);
    }
}

// A number label is a sibling of its ball, not a child, so showing or hiding the ball does not
// carry the label along. The two have to be switched together, here and in hideBalls.
void Tkenoform::showBalls() {
    for (int k = 1; k <= KenoBalls; ++k) {
        balls_[k]->show();
        ballLabels_[k]->show();
    }
}

void Tkenoform::hideBalls() {
    for (int k = 1; k <= KenoBalls; ++k) {
        balls_[k]->hide();
        ballLabels_[k]->hide();
    }
}

} // namespace velmora
