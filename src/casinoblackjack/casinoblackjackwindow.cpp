// The Casino BlackJack table window: the felt, the cards and hands, the buttons, the coach and
// the count. Every rule is the core's; this file only shows the table and passes the clicks on.
#include "casinoblackjack/casinoblackjackwindow.h"

#include "casinoblackjack/casinorulesdialog.h"
#include "casinoblackjack/countdrill.h"
#include "core/odds/coach.h"
#include "core/records/ledger.h"
#include "core/records/roundrecord.h"
#include "core/records/showinfo.h"
#include "platform/art/cardfaces.h"
#include "platform/odds/oddsservice.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/ledgersave.h"
#include "platform/storage/preferencesfile.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/fittedfont.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/spinbutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>

namespace velmora {

namespace {

using namespace palette;

// Design pixels at 120 ppi.
constexpr int DesignWidth = 900;
// 100 design pixels remain for the strip below StripTop, which hold two rows of 38-pixel buttons,
// at 8 and at 52.
constexpr int DesignHeight = 600;
constexpr int StripTop = 500; // the button strip runs from here to the bottom
constexpr int DealerTop = 44;
constexpr int DealerLeft = 30;
constexpr int CardStep = 34; // each card leaves this much of the one to its left showing
constexpr int HandsTop = 232;
constexpr int HandsLeft = 16;
// The hands end at 632 and the side column starts at 644, which leaves 12 pixels between them.
constexpr int HandsWidth = 616;
// Room for 12 pixels of air, a 120-pixel face, a gap of 4, the total's 24 and the result's 22: 182
// of the 206.
constexpr int HandsHeight = 206;
constexpr int SideLeft = 644; // the shoe, the count and the coach
constexpr int SideWidth = 244;
// Faces keep their own pixels, so rows are laid out for the face at the smallest scale (0.8 on
// a 96 ppi screen): 120 design pixels tall.
constexpr int FaceRoom = 120;
// 188 pixels lie between the two tops and 180 are needed. The two printed lines on the felt run
// from 168 to 226, between the dealer's cards and the hands.
static_assert(HandsTop - DealerTop >= FaceRoom + 60);

const QColor FeltColour(14, 92, 46); // under the picture until it is drawn

const QString ShowChartKey = QStringLiteral("casinoBlackjack/showBasicStrategy");

// Zero means that no test seed is set, so nextSeed then asks the system generator.
std::uint64_t seedForTest = 0;

QString faceName(const ShoeCard& card) {
    // Thirteen names to a suit: suit 0 with rank 1 is card1, and suit 2 with rank 5 is card31.
    return QStringLiteral("card%1").arg(card.suit * 13 + card.rank);
}

// A move as its button reads, for the coach's lines too, so the panel names the button to press.
QString moveFace(CasinoMove move) {
    // Without a default label a compiler can warn when a new move is added and has no caption
    // here.
    switch (move) {
    case CasinoMove::Stand:
        return CasinoBlackjackWindow::tr("STAND", "BlackJack button: take no more cards");
    case CasinoMove::Hit:
        return CasinoBlackjackWindow::tr("HIT", "BlackJack button: take a card");
    case CasinoMove::DoubleDown:
        return CasinoBlackjackWindow::tr("DOUBLE", "BlackJack button: double the bet, one card");
    case CasinoMove::Split:
        return CasinoBlackjackWindow::tr("SPLIT", "BlackJack button: split a pair into two hands");
    case CasinoMove::Surrender:
        return CasinoBlackjackWindow::tr("SURRENDER",
                                         "BlackJack button: give up the hand, half the bet back");
    }
    return {};
}

// The button that declines what the dealer offers before the peek, in either of its captions.
QString noInsuranceFace() {
    return CasinoBlackjackWindow::tr("NO INSURANCE", "BlackJack button: play on without insurance");
}

QString noSurrenderFace() {
    return CasinoBlackjackWindow::tr("NO SURRENDER", "BlackJack button: play on, not giving up");
}

QString betText(int bet) {
    return CasinoBlackjackWindow::tr("Bet: %1", "credits staked on a round").arg(bet);
}

QString wonText(int won) {
    return CasinoBlackjackWindow::tr("Won: %1", "credits a round paid").arg(won);
}

// The coach's two decimals, as the suite's coach notes write them ("-0.00" reads "0.00"), with
// the language's decimal sign and, as in English, no thousands marks.
QString twoDecimals(double value) {
    // asprintf writes a point whatever the language, so the exact comparison with "-0.00" works;
    // the language's sign is put in only afterwards. A value of -0.004 comes out as "0.00".
    QString text = QString::asprintf("%.2f", value);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), figureLocale().decimalPoint());
}

// The true count's one decimal with its sign ("+1.5"), the decimal sign the language's.
QString signedOneDecimal(double value) {
    // The plus flag gives zero a sign too: it reads "+0.0".
    return QString::asprintf("%+.1f", value)
        .replace(QLatin1Char('.'), figureLocale().decimalPoint());
}

// Names a chart by the rules it was built for. Two rule sets with the same key would be given the
// same chart, so a new rule that changes the best play has to be added to the key.
QString chartKey(const BlackjackRules& r) {
    return QStringLiteral("casinoblackjack-chart:%1:%2:%3:%4:%5:%6:%7:%8:%9:%10")
        .arg(r.decks)
        .arg(int(r.dealerHitsSoft17))
        .arg(int(r.doubling))
        .arg(int(r.doubleAfterSplit))
        .arg(r.splitHands)
        .arg(int(r.resplitAces))
        .arg(int(r.hitSplitAces))
        .arg(int(r.surrender))
        .arg(int(r.holeCard))
        .arg(int(r.blackjackPays));
}

QString totalText(const HandTotal& t, bool natural) {
    // Tested first, because the two cards of a natural would otherwise read "soft 21".
    if (natural)
        return CasinoBlackjackWindow::tr("BLACKJACK", "a hand's total: an ace and a ten");
    if (t.total > 21)
        return CasinoBlackjackWindow::tr("%1 BUST", "a hand's total over 21").arg(t.total);
    // An ace and a six read "soft 17", while a ten and a seven read "17".
    return t.soft ? CasinoBlackjackWindow::tr("soft %1", "a hand's total, an ace counted 11")
                        .arg(t.total)
                  : QString::number(t.total);
}

// Gives the line under a hand: its stake while it is being played, then its result. A lost or bust
// hand names the stake that is gone, the other results name the credits returned.
QString resultText(const CasinoHand& hand) {
    switch (hand.result) {
    case HandResult::Open:
        return hand.doubled ? CasinoBlackjackWindow::tr("Bet %1, doubled").arg(hand.stake)
                            : CasinoBlackjackWindow::tr("Bet %1", "a hand's stake").arg(hand.stake);
    case HandResult::Win:
        return CasinoBlackjackWindow::tr("WIN: %1 back", "a hand's result, credits returned")
            .arg(hand.returned);
    case HandResult::Blackjack:
        return CasinoBlackjackWindow::tr("BLACKJACK: %1 back", "a hand's result, credits returned")
            .arg(hand.returned);
    case HandResult::Push:
        return CasinoBlackjackWindow::tr("PUSH: %1 back",
                                         "a hand's result, a tie: credits returned")
            .arg(hand.returned);
    case HandResult::Lose:
        return CasinoBlackjackWindow::tr("LOSE %1", "a hand's result, credits lost")
            .arg(hand.stake);
    case HandResult::Bust:
        return CasinoBlackjackWindow::tr("BUST: lose %1", "a hand's result over 21, credits lost")
            .arg(hand.stake);
    case HandResult::Surrendered:
        return CasinoBlackjackWindow::tr("SURRENDER: %1 back",
                                         "a hand's result, given up: credits returned")
            .arg(hand.returned);
    }
    return {};
}

// What the dealer's up card shows, as a whole phrase: each language puts its own article.
QString dealerShows(int value) {
    // The index is the card's value, so entry 0 is a filler that puts the ace at 1. The macro only
    // marks the strings for translation; tr looks them up at run time, under this same class name.
    static const char* const phrases[] = {
        "",
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows an ace"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a two"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a three"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a four"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a five"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a six"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a seven"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows an eight"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a nine"),
        QT_TRANSLATE_NOOP("velmora::CasinoBlackjackWindow", "shows a ten")};
    // Keeps a value outside 1 to 10 from reading past the table.
    if (value < 1 || value > 10)
        return QStringLiteral("shows ");
    return CasinoBlackjackWindow::tr(phrases[value]);
}

// The felt the cards lie on, with the house's rules printed on it as casinos print them.
QImage feltPicture(const QSize& size, qreal ratio, const LayoutScale& s,
                   const BlackjackRules& rules) {
    // Made in device pixels, so the printing is sharp on a dense screen. The format has no
    // transparency, and the gradient fill below covers the whole picture.
    QImage image(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
                 QImage::Format_RGB32);
    // From here on the painter works in the coordinates of `size`, the same ones the widgets use.
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    // The light centre sits about a third of the way down. Past the radius Qt goes on with the
    // last colour, so the corners stay dark.
    QRadialGradient felt(whole.center().x(), whole.height() * 0.35, whole.width() * 0.7);
    felt.setColorAt(0, QColor(26, 122, 62));
    felt.setColorAt(1, QColor(8, 64, 32));
    p.fillRect(whole, felt);
    // The table's rail along the top and the arc the player's hands sit inside.
    const QColor gold(212, 175, 55);
    p.setPen(QPen(gold, s(3)));
    p.setBrush(Qt::NoBrush);
    const qreal cx = s(HandsLeft + HandsWidth / 2);
    QPainterPath arc;
    const QRectF arcBox(cx - s(330), s(HandsTop - 170), s(660), s(HandsHeight + 300));
    // Moves to the start of the arc first, otherwise the path would draw a line to it from the
    // origin.
    arc.arcMoveTo(arcBox, 200);
    // Qt counts degrees counter-clockwise from three o'clock, so 140 degrees from 200 run through
    // the bottom of the box and end at 340: a bowl under the hands.
    arc.arcTo(arcBox, 200, 140);
    p.drawPath(arc);
    // The printing on the felt, under the dealer's cards.
    QFont big = s.font(suiteFont(), 22, true);
    QFont small = s.font(suiteFont(), 14, true);
    p.setPen(gold);
    // Any payout other than six to five is printed as three to two, so a further payout rule would
    // need its own text here.
    const QString pays =
        rules.blackjackPays == BlackjackPays::SixToFive
            ? CasinoBlackjackWindow::tr("BLACKJACK PAYS 6 TO 5", "printed on the felt")
            : CasinoBlackjackWindow::tr("BLACKJACK PAYS 3 TO 2", "printed on the felt");
    const QRectF print(s(HandsLeft), s(DealerTop + FaceRoom + 4), s(HandsWidth), s(30));
    // A longer translation is set smaller until it fits the width of the hands' area.
    p.setFont(fittedFont(big, {pays}, int(print.width()), FitFace::Same));
    p.drawText(print, Qt::AlignCenter, pays);
    // The rules printed under it, parted by bullets.
    const QStringList printed{
        rules.decks == 1
            ? CasinoBlackjackWindow::tr("1 deck", "printed on the felt")
            : CasinoBlackjackWindow::tr("%1 decks", "printed on the felt").arg(rules.decks),
        rules.dealerHitsSoft17
            ? CasinoBlackjackWindow::tr("Dealer hits soft 17", "printed on the felt")
            : CasinoBlackjackWindow::tr("Dealer must stand on all 17s", "printed on the felt"),
        rules.holeCard == HoleCardRule::Peek
            ? CasinoBlackjackWindow::tr("Insurance pays 2 to 1", "printed on the felt")
            : CasinoBlackjackWindow::tr("No hole card", "printed on the felt")};
    const QString second = printed.join(QStringLiteral("  \u2022  "));
    p.setFont(fittedFont(small, {second}, int(print.width()), FitFace::Same));
    p.setPen(QColor(236, 214, 140));
    // The second line uses the same rectangle moved down by 28, so both lines are centred alike.
    p.drawText(print.translated(0, s(28)), Qt::AlignCenter, second);
    // The side column: a darker panel for the shoe, the count and the coach.
    QPainterPath side;
    side.addRoundedRect(QRectF(s(SideLeft), s(10), s(SideWidth), s(StripTop - 20)), s(10), s(10));
    p.fillPath(side, QColor(0, 30, 16, 150));
    p.setPen(QPen(gold, s(1.5)));
    p.drawPath(side);
    return image;
}

// The back of a card: a white border round a maroon lattice, as any table's cards.
void paintCardBack(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    // The sizes below follow from the card's width, so the back looks the same on a card drawn
    // smaller in a crowded hand.
    const qreal radius = r.width() * 0.07;
    QPainterPath outline;
    // Half a pixel inward puts the one-pixel outline on the middle of the pixels and keeps it
    // inside the card.
    outline.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(outline, Qt::white);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawPath(outline);
    const qreal m = r.width() * 0.08;
    const QRectF inner = r.adjusted(m, m, -m, -m);
    QPainterPath field;
    field.addRoundedRect(inner, radius * 0.6, radius * 0.6);
    p.fillPath(field, QColor(128, 18, 30));
    // The clip holds only for the lattice; without the restore after it the border line would lose
    // its outer half.
    p.save();
    p.setClipPath(field);
    p.setPen(QPen(QColor(214, 170, 90), std::max<qreal>(1.0, r.width() / 60)));
    const qreal step = r.width() / 8;
    // Each line goes as far across as the field is high. Starting one height to the left of the
    // field therefore lets the first lines reach its lower and upper left corners.
    for (qreal x = inner.left() - inner.height(); x < inner.right(); x += step) {
        p.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
        p.drawLine(QPointF(x, inner.bottom()), QPointF(x + inner.height(), inner.top()));
    }
    p.restore();
    p.setPen(QPen(QColor(214, 170, 90), std::max<qreal>(1.0, r.width() / 40)));
    // The painter has no brush set, so this draws the border and leaves the lattice inside
    // visible.
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
}

// The round's sentences under the hands, in the two lines there are; a longer text (the whole
// list of new rules) is set smaller until it fits, rather than cut off at the strip.
void showRoundText(QLabel* label, const QString& text, const LayoutScale& s) {
    // Starts from the full size on each call, so a short sentence after a long one is large again.
    QFont font = s.font(suiteFont(), 17, true);
    label->setFont(font);
    label->setText(text);
    // Shrinks by one pixel at a time until the wrapped text is no taller than the label, and stops
    // at 7 pixels in any case, so the loop ends even for a text that does not fit.
    while (label->heightForWidth(label->width()) > label->height() && font.pixelSize() > 7) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

BevelPanel* tableButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font, const QString& tip) {
    // The caption is not fitted here; buildLayout does that for a whole row at once with
    // fitStripRow.
    auto* button = captionButton(parent, QLatin1String(name), caption, geometry, font, 2);
    button->setBorder(true);
    button->setToolTip(tip);
    return button;
}

// One row of the button strip as drawn for English, from `left` with `gap` between buttons.
// A translated caption longer than its place widens its button; a row that then runs past
// `right` is set in a smaller font and shares the room. Captions that fit (every English one)
// leave the row as drawn. A button's `captions` are every caption it may show.
struct StripButton {
    BevelPanel* button;
    QStringList captions;
};

// Measures the row, shrinks the font if the row is too long, and places the buttons last. For
// example, two buttons 80 wide, of which the second needs 100, with a gap of 8 from left 10: the
// first stays at 10, the second goes to 98 and is 100 wide, and the row ends at 198.
void fitStripRow(const std::vector<StripButton>& row, int left, int gap, int right, int air) {
    // The font is taken from the first button and the gaps are counted as one fewer than the
    // buttons, so an empty row has to leave here.
    if (row.empty())
        return;
    QFont font = row.front().button->font();
    auto widths = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        std::vector<int> w;
        for (const StripButton& b : row) {
            int need = 0;
            for (const QString& caption : b.captions)
                need = std::max(need, metrics.horizontalAdvance(caption) + air);
            // A button does not get narrower than it was drawn. That holds for repeated measuring
            // too, since the buttons keep their drawn width until the last loop.
            w.push_back(std::max(b.button->width(), need));
        }
        return w;
    };
    auto total = [&](const std::vector<int>& w) {
        int sum = gap * int(w.size() - 1);
        for (const int x : w)
            sum += x;
        return sum;
    };
    std::vector<int> w = widths(font);
    bool changed = false;
    for (std::size_t i = 0; i < row.size(); ++i)
        changed = changed || w[i] != row[i].button->width();
    // When each caption fits its button the row is left alone, font and positions included.
    if (!changed)
        return;
    // Too long for the row: a smaller font, until the widened buttons fit.
    while (left + total(w) > right && font.pixelSize() > 7) {
        // Stops at 7 pixels even if the row is still too long, so the loop cannot run on.
        font.setPixelSize(font.pixelSize() - 1);
        w = widths(font);
    }
    int x = left;
    for (std::size_t i = 0; i < row.size(); ++i) {
        BevelPanel* button = row[i].button;
        // The whole row takes the one font, so a long caption does not stand out smaller than its
        // neighbours.
        button->setFont(font);
        button->setGeometry(x, button->y(), w[i], button->height());
        x += w[i] + gap;
    }
}

QLabel* plainLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                   const QColor& colour) {
    // The label belongs to its parent, which deletes it; callers keep the pointer only to change
    // the text and place.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace

// ---- Cards and hands -----------------------------------------------------------------------

void TableCard::setFaceDown(bool down) {
    // showTable sets this for each card at each redraw; leaving early on no change spares a
    // repaint.
    if (down == faceDown_)
        return;
    faceDown_ = down;
    update();
}

// A face-down card still holds the picture of its real face, which showTable sets in any case.
// Turning it over therefore needs only the flag and a repaint.
void TableCard::paintEvent(QPaintEvent* event) {
    if (!faceDown_) {
        SymbolLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    paintCardBack(p, QRectF(rect()));
}

void HandFrame::setActive(bool on) {
    if (on == active_)
        return;
    active_ = on;
    update();
}

void HandFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pen = active_ ? 3.0 : 1.0;
    // A pen draws half its width to each side of the path, so the frame is moved in by that half:
    // 1.5 pixels for the active hand's 3-pixel ring. Otherwise the widget's edge would cut it.
    const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    p.fillPath(path, active_ ? QColor(255, 240, 170, 46) : QColor(0, 40, 20, 70));
    p.setPen(QPen(active_ ? QColor(255, 214, 64) : QColor(212, 175, 55, 150), pen));
    p.drawPath(path);
}

// ---- The window ----------------------------------------------------------------------------

void CasinoBlackjackWindow::setSeedForTest(std::uint64_t seed) {
    // The seed is shared by all windows of this kind, and has to be set before a window is made to
    // reach its first shoe.
    seedForTest = seed;
}

std::uint64_t CasinoBlackjackWindow::nextSeed() {
    // Hands out the seed and then moves on by one: a test seed of 42 gives 42, 43, 44, so each
    // shoe differs but a run can be repeated.
    if (seedForTest != 0)
        return seedForTest++;
    return QRandomGenerator::system()->generate64();
}

// Sets up the table, then the widgets, then the keys. From here on each action takes one path: a
// click calls a rules function on `table`, the returned CasinoStep goes to showStep, and that ends
// in showTable, which redraws the window from `table`.
CasinoBlackjackWindow::CasinoBlackjackWindow(QWidget* parent)
    : GameDialog(parent), scale_(LayoutScale::forWindow(120, DesignWidth, 640, 110.0 / 100.0)) {
    setWindowTitle(tr("Velmora Casino - Casino BlackJack"));
    // The table's rounds are its statistics: the history opens with the table.
    historyNeeded();
    QString problem;
    const BlackjackRules rules = savedCasinoRules(&problem);
    // Made before the layout, because paintFelt prints the table's rules on the felt.
    table = makeCasinoTable(rules, nextSeed());
    buildLayout();
    // A problem in reading the rules is told once the window has its layout; the table already
    // runs on the rules that savedCasinoRules returned.
    if (!problem.isEmpty())
        ShowInfo(problem.toStdString());

    bindKey(Qt::Key_D, dealbutton);
    bindKey(Qt::Key_Return, dealbutton);
    bindKey(Qt::Key_Enter, dealbutton);
    bindKey(Qt::Key_H, hitbutton);
    bindKey(Qt::Key_S, standbutton);
    bindKey(Qt::Key_O, doublebutton);
    bindKey(Qt::Key_P, splitbutton);
    bindKey(Qt::Key_R, surrenderbutton);
    bindKey(Qt::Key_I, insurancebutton);
    bindKey(Qt::Key_N, noinsurancebutton);
    // Goes through the check box rather than the label, so the key and a click both end in its
    // toggled signal and the tick agrees with what is shown.
    bindKey(Qt::Key_C, [this] { countbox->toggle(); });
    bindBetKeys(SpinButton1);
    bindKey(Qt::Key_Escape, exit);
    // The widgets have no table contents until this first redraw, which also sets the button
    // states and the bet.
    showTable();
}

CasinoBlackjackWindow::~CasinoBlackjackWindow() = default;

// Creates the fixed widgets once. Cards and hand frames are not made here but when showTable first
// needs them, through dealerCard, ensureHandPlaces and handCard.
void CasinoBlackjackWindow::buildLayout() {
    const LayoutScale& s = scale_;
    setFixedSize(s(DesignWidth), s(DesignHeight));
    const QFont base = suiteFont();

    Image1 =
        new BackgroundLabel(this, QStringLiteral("Image1"), BackgroundLabel::Source(), FeltColour);
    Image1->setGeometry(s.rect(0, 0, DesignWidth, StripTop));
    // The background has no picture yet, so this only gives it a source that knows the rules.
    paintFelt();

    const QColor cream(255, 246, 210);
    dealerheading = plainLabel(this, "dealerheading", s.rect(DealerLeft - 4, 10, 120, 28),
                               s.font(base, 19, true, true), cream);
    dealerheading->setText(tr("Dealer", "heading over the dealer's cards"));
    dealertotal = plainLabel(this, "dealertotal", s.rect(DealerLeft + 110, 10, 380, 28),
                             s.font(base, 17, true), cream);

    // Fills the space between the hands and the strip: from 444 for 52 design pixels, which ends 4
    // short of the strip.
    roundtext = plainLabel(this, "roundtext",
                           s.rect(HandsLeft, HandsTop + HandsHeight + 6, HandsWidth,
                                  StripTop - HandsTop - HandsHeight - 10),
                           s.font(base, 17, true), QColor(255, 230, 120));
    roundtext->setAlignment(Qt::AlignCenter);
    roundtext->setWordWrap(true);

    // The side column: the shoe, the count on demand, the coach.
    const QFont sideFont = s.font(base, 14, true);
    shoelabel = plainLabel(this, "shoelabel", s.rect(SideLeft + 10, 16, SideWidth - 20, 44),
                           sideFont, cream);
    shoelabel->setWordWrap(true);
    auto sideCheck = [&](const char* name, const QString& text, int y, const QString& tip) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(s.rect(SideLeft + 10, y, SideWidth - 20, 24));
        box->setFont(sideFont);
        box->setToolTip(tip);
        box->setFocusPolicy(Qt::NoFocus); // the table's keys stay the table's
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, cream);
        box->setPalette(pal);
        return box;
    };
    countbox = sideCheck("countbox", tr("Count (C)", "the Hi-Lo card count; C is its key"), 62,
                         tr("Show the Hi-Lo running count and the true count (C)"));
    countlabel = plainLabel(this, "countlabel", s.rect(SideLeft + 10, 86, SideWidth - 20, 40),
                            sideFont, QColor(255, 230, 120));
    countlabel->setWordWrap(true);
    countlabel->hide();
    chartbox = sideCheck("chartbox", tr("Basic strategy"), 128,
                         tr("The coach also says what the basic-strategy chart of "
                            "these rules plays, and whether the cards left change it"));
    // Set before the toggled signal is connected below, so restoring the saved tick neither saves
    // it again nor starts a chart. The text comparison works for settings read back from a file as
    // strings as well as for a bool.
    chartbox->setChecked(suiteSettings().value(ShowChartKey).toString() == QLatin1String("true"));

    coachpanel = new QLabel(this);
    coachpanel->setObjectName(QStringLiteral("coachpanel"));
    coachpanel->setGeometry(s.rect(SideLeft + 6, 158, SideWidth - 12, StripTop - 158 - 16));
    coachpanel->setFont(s.font(base, 14, true));
    coachpanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    coachpanel->setWordWrap(true);
    coachpanel->setTextFormat(Qt::RichText);
    coachpanel->setMargin(s(6));
    {
        QPalette pal = coachpanel->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        coachpanel->setPalette(pal);
    }
    // Stays hidden until showCoach finds the coach switched on.
    coachpanel->hide();

    // The button strip.
    auto* strip = new BevelPanel(this, QStringLiteral("Panel1"));
    strip->setGeometry(s.rect(0, StripTop, DesignWidth, DesignHeight - StripTop));
    strip->setColor(Navy);
    strip->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 1);
    Panel1 = strip;
    const QFont buttonFont = s.font(base, 15, true);
    const int row1 = 8, row2 = 52, bh = 38;
    int x = 10;
    // Returns the next free left edge and moves past the button and a gap of 8. The width passed
    // here has to be the one in the same rectangle: 80, then 70, then 88 give left edges of 10, 98
    // and 176.
    auto place = [&](int width) {
        const int left = x;
        x += width + 8;
        return left;
    };
    // The keys in the tips are the table's own, whatever the language.
    dealbutton = tableButton(strip, "dealbutton", tr("DEAL", "BlackJack button: deal a round"),
                             s.rect(place(80), row1, 80, bh), buttonFont,
                             tr("Deal a new round (D or Enter)"));
    hitbutton =
        tableButton(strip, "hitbutton", moveFace(CasinoMove::Hit), s.rect(place(70), row1, 70, bh),
                    buttonFont, tr("Take another card (H)"));
    standbutton = tableButton(strip, "standbutton", moveFace(CasinoMove::Stand),
                              s.rect(place(88), row1, 88, bh), buttonFont,
                              tr("Take no more cards on this hand (S)"));
    doublebutton = tableButton(strip, "doublebutton", moveFace(CasinoMove::DoubleDown),
                               s.rect(place(98), row1, 98, bh), buttonFont,
                               tr("Double the bet for exactly one more card (O)"));
    splitbutton = tableButton(strip, "splitbutton", moveFace(CasinoMove::Split),
                              s.rect(place(80), row1, 80, bh), buttonFont,
                              tr("Split the pair into two hands, a bet each (P)"));
    surrenderbutton = tableButton(strip, "surrenderbutton", moveFace(CasinoMove::Surrender),
                                  s.rect(place(128), row1, 128, bh), buttonFont,
                                  tr("Give up the hand for half the bet back (R)"));
    // The second row starts again from the left margin.
    x = 10;
    exit = tableButton(strip, "exit", tr("EXIT", "button: leave the table"),
                       s.rect(place(80), row2, 80, bh), buttonFont, tr("Leave the table (Esc)"));
    insurancebutton =
        tableButton(strip, "insurancebutton", tr("INSURANCE", "BlackJack button: take insurance"),
                    s.rect(place(124), row2, 124, bh), buttonFont,
                    tr("Half the bet against a dealer blackjack; pays 2 to 1 (I)"));
    noinsurancebutton = tableButton(strip, "noinsurancebutton", noInsuranceFace(),
                                    s.rect(place(156), row2, 156, bh), buttonFont,
                                    tr("Play on without insurance (N)"));
    rulesbutton = tableButton(strip, "rulesbutton", tr("RULES", "button: the house's rules"),
                              s.rect(place(84), row2, 84, bh), buttonFont,
                              tr("Choose the house's rules, between rounds"));
    drillbutton =
        tableButton(strip, "drillbutton", tr("COUNT DRILL", "button: practise the Hi-Lo count"),
                    s.rect(place(130), row2, 130, bh), buttonFont,
                    tr("Practise the Hi-Lo count on a shoe of its own"));
    const int captionAir = s(12); // the bevels and a little felt either side of a caption
    // Both rows may reach 652, which keeps them 10 pixels clear of the bet arrows at 662.
    fitStripRow({{dealbutton, {dealbutton->caption()}},
                 {hitbutton, {hitbutton->caption()}},
                 {standbutton, {standbutton->caption()}},
                 {doublebutton, {doublebutton->caption()}},
                 {splitbutton, {splitbutton->caption()}},
                 {surrenderbutton, {surrenderbutton->caption()}}},
                s(10), s(8), s(652), captionAir);
    // The NO INSURANCE button is measured with both of its captions, because showButtons changes
    // the caption later without fitting the row again.
    fitStripRow({{exit, {exit->caption()}},
                 {insurancebutton, {insurancebutton->caption()}},
                 {noinsurancebutton, {noInsuranceFace(), noSurrenderFace()}},
                 {rulesbutton, {rulesbutton->caption()}},
                 {drillbutton, {drillbutton->caption()}}},
                s(10), s(8), s(652), captionAir);
    // These two stay usable through a round, since showButtons does not set them.
    exit->setUsable(true);
    drillbutton->setUsable(true);

    SpinButton1 = new SpinButton(strip, QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(s.rect(662, 12, 26, 76));
    SpinButton1->setToolTip(tr("Bet up (+) or down (-)"));
    setSpokenName(SpinButton1, tr("Bet up or down"));
    const QFont moneyFont = s.font(base, 14, true);
    showbet = moneyLabel(strip, QStringLiteral("showbet"), s.rect(698, 10, 190, 24), moneyFont);
    showwin = moneyLabel(strip, QStringLiteral("showwin"), s.rect(698, 38, 190, 24), moneyFont);
    showcredits =
        moneyLabel(strip, QStringLiteral("showcredits"), s.rect(698, 66, 190, 24), moneyFont);
    showwin->setText(wonText(0));

    connect(exit, &BevelPanel::clicked, this, &CasinoBlackjackWindow::exitClick);
    connect(dealbutton, &BevelPanel::clicked, this, &CasinoBlackjackWindow::dealbuttonClick);
    connect(hitbutton, &BevelPanel::clicked, this, &CasinoBlackjackWindow::hitbuttonClick);
    connect(standbutton, &BevelPanel::clicked, this, &CasinoBlackjackWindow::standbuttonClick);
    connect(doublebutton, &BevelPanel::clicked, this, &CasinoBlackjackWindow::doublebuttonClick);
    connect(splitbutton, &BevelPanel::clicked, this, &CasinoBlackjackWindow::splitbuttonClick);
    connect(surrenderbutton, &BevelPanel::clicked, this,
            &CasinoBlackjackWindow::surrenderbuttonClick);
    connect(insurancebutton, &BevelPanel::clicked, this,
            &CasinoBlackjackWindow::insurancebuttonClick);
    connect(noinsurancebutton, &BevelPanel::clicked, this,
            &CasinoBlackjackWindow::noinsurancebuttonClick);
    connect(rulesbutton, &BevelPanel::clicked, this, &CasinoBlackjackWindow::rulesbuttonClick);
    connect(drillbutton, &BevelPanel::clicked, this, &CasinoBlackjackWindow::drillbuttonClick);
    connect(SpinButton1, &SpinButton::upClicked, this, &CasinoBlackjackWindow::SpinButton1upClick);
    connect(SpinButton1, &SpinButton::downClicked, this,
            &CasinoBlackjackWindow::SpinButton1DownClick);
    connect(countbox, &QCheckBox::toggled, this, [this] { showShoe(); });
    // The choice is stored at once and the file saved shortly after. The chart is asked for before
    // the panel is redrawn, so the panel can say that it is being worked out.
    connect(chartbox, &QCheckBox::toggled, this, [this](bool on) {
        suiteSettings().setValue(ShowChartKey, on);
        saveSuiteSettingsSoon();
        if (on)
            requestChart();
        showCoach();
    });
    // The values are worked out first, because showCoach only displays them; switching the coach
    // on in mid-round then gives advice at once.
    connect(&CoachStore::instance(), &CoachStore::enabledChanged, this, [this](bool) {
        refreshCoachValues();
        showCoach();
    });
}

// Gives the background a picture with the current rules printed on it. Before the first drawing a
// new source is enough; after it the label is replaced. Callers have to set table.rules first.
void CasinoBlackjackWindow::paintFelt() {
    // Size, scale and rules are copied into the source, so it draws the rules of this moment even
    // if it is called later.
    BackgroundLabel::Source source = [size = Image1->size(), s = scale_,
                                      rules = table.rules](qreal ratio) {
        return feltPicture(size, ratio, s, rules);
    };
    if (!Image1->pictureLoaded()) {
        Image1->setSource(std::move(source));
        return;
    }
    // A background label draws its picture once: the rules printed on a felt already shown
    // change by a new felt, drawn now in the old one's place, under everything on the table.
    auto* felt = new BackgroundLabel(this, Image1->objectName(), std::move(source), FeltColour);
    felt->setGeometry(Image1->geometry());
    // Drawn before it is shown, so the plain felt colour does not flash up between the two
    // pictures.
    felt->loadPicture();
    felt->show();
    felt->lower();
    // The old label goes last: its name and geometry were still needed for the new one, and the
    // pointer is moved over right after.
    delete Image1;
    Image1 = felt;
}

void CasinoBlackjackWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    showCredits(showcredits);
    // The button states depend on the ledger as well as the table, and the credits may have
    // changed while the window was hidden.
    showButtons();
}

// Returns the label for a dealer's card and makes any missing ones up to it. Labels are hidden and
// used again in later rounds, so only the longest hand so far decides how many exist. Index 0 is
// the object named dealer1.
TableCard* CasinoBlackjackWindow::dealerCard(std::size_t index) {
    while (dealerCards.size() <= index) {
        auto* card = new TableCard(this);
        card->setObjectName(QStringLiteral("dealer%1").arg(dealerCards.size() + 1));
        card->hide();
        dealerCards.push_back(card);
    }
    return dealerCards[index];
}

// Grows the frames, totals, results and card rows together, so one hand number is a valid index
// into all four. Nothing is taken away when a later round has fewer hands; showTable hides the
// rest.
void CasinoBlackjackWindow::ensureHandPlaces(std::size_t hands) {
    const QFont totalFont = scale_.font(suiteFont(), 15, true);
    const QFont resultFont = scale_.font(suiteFont(), 13, true);
    while (handFrames.size() < hands) {
        const std::size_t h = handFrames.size() + 1;
        auto* frame = new HandFrame(this);
        frame->setObjectName(QStringLiteral("hand%1frame").arg(h));
        frame->hide();
        handFrames.push_back(frame);
        auto* total = plainLabel(this, "", QRect(), totalFont, QColor(255, 246, 210));
        total->setObjectName(QStringLiteral("hand%1total").arg(h));
        total->setAlignment(Qt::AlignCenter);
        total->hide();
        handTotals.push_back(total);
        auto* result = plainLabel(this, "", QRect(), resultFont, QColor(255, 230, 120));
        result->setObjectName(QStringLiteral("hand%1result").arg(h));
        result->setAlignment(Qt::AlignCenter);
        result->hide();
        handResults.push_back(result);
        // An empty row; handCard adds its labels as cards arrive.
        handCards.emplace_back();
    }
}

TableCard* CasinoBlackjackWindow::handCard(std::size_t hand, std::size_t index) {
    ensureHandPlaces(hand + 1);
    // Taken after the places were made, since adding to handCards could move its rows and leave an
    // earlier reference pointing nowhere.
    std::vector<TableCard*>& row = handCards[hand];
    while (row.size() <= index) {
        auto* card = new TableCard(this);
        card->setObjectName(QStringLiteral("hand%1card%2").arg(hand + 1).arg(row.size() + 1));
        card->hide();
        row.push_back(card);
    }
    return row[index];
}

// Redraws the whole window from `table` and keeps no state of its own, so it can be called after
// any change. The coach's values have to be refreshed before it, because the showCoach call at its
// end only displays them.
void CasinoBlackjackWindow::showTable() {
    const LayoutScale& s = scale_;
    const QSize face = (cardFaceSize(QStringLiteral("card1")) * s.zoom()).toSize();

    // The dealer: the up card, the hole card face down until it is shown.
    for (std::size_t i = 0; i < std::max(dealerCards.size(), table.dealer.size()); ++i) {
        TableCard* label = dealerCard(i);
        if (i >= table.dealer.size()) {
            label->hide();
            continue;
        }
        // The second card is the hole card, and it stays down until the rules mark it as shown.
        const bool down = i == 1 && !table.holeShown;
        const QString name = faceName(table.dealer[i]);
        label->setPixmap(cardFace(name));
        label->setFaceDown(down);
        label->setGeometry(QRect(QPoint(s(DealerLeft + int(i) * CardStep), s(DealerTop)), face));
        // The spoken name follows what can be seen, so a screen reader does not give the hole card
        // away.
        setSpokenName(
            label, tr("Dealer card %1: %2")
                       .arg(i + 1)
                       .arg(down ? tr("face down", "the dealer's hole card") : spokenCard(name)));
        label->show();
        // Raised in dealing order, so each card lies over the one before it.
        label->raise();
    }
    // Only the cards the player may see are counted, so the text over the dealer's row does not
    // reveal the hole card. One visible card is named; two or more are added up.
    const std::vector<int> shown = dealerVisibleValues(table);
    if (shown.empty()) {
        dealertotal->clear();
    } else if (shown.size() == 1) {
        dealertotal->setText(dealerShows(shown[0]));
    } else {
        const HandTotal t = handTotal(shown);
        // Two cards making 21 are a blackjack; 21 from three or more is an ordinary total.
        dealertotal->setText(totalText(t, shown.size() == 2 && t.total == 21));
    }

    // The player's hands side by side, each in a felt of its own; the one playing is ringed.
    const std::size_t hands = table.hands.size();
    ensureHandPlaces(hands);
    // One or two hands get 300 pixels each, three get 205 and four get 154. No hands are treated
    // apart to avoid dividing by zero.
    const int slot = hands == 0 ? HandsWidth : std::min(HandsWidth / int(hands), 300);
    // Centres the group: a single hand starts at 16 + (616 - 300) / 2 = 174, and four hands start
    // at 16.
    const int first = HandsLeft + (HandsWidth - slot * int(hands)) / 2;
    const bool playing = table.phase == CasinoPhase::PlayerTurn;
    // Runs over the frames that exist rather than the hands in play, so places left from a round
    // with more hands are hidden with all their cards.
    for (std::size_t h = 0; h < handFrames.size(); ++h) {
        const bool on = h < hands;
        handFrames[h]->setVisible(on);
        handTotals[h]->setVisible(on);
        handResults[h]->setVisible(on);
        if (!on) {
            for (TableCard* card : handCards[h])
                card->hide();
            continue;
        }
        const CasinoHand& hand = table.hands[h];
        const QRect frame = s.rect(first + int(h) * slot + 3, HandsTop, slot - 6, HandsHeight);
        handFrames[h]->setGeometry(frame);
        // Lowering puts a widget at the very bottom. The background is therefore lowered after the
        // frame, or the frame would end up beneath the felt.
        handFrames[h]->lower();
        Image1->lower();
        const bool active = playing && h == table.active;
        handFrames[h]->setActive(active);
        // Cards overlap more as a hand grows, and in a crowded felt (four hands of many
        // cards) they are drawn smaller too, so every rank stays in view inside its felt.
        const int room = frame.width() - s(16);
        const int n = int(hand.cards.size());
        constexpr double IndexShare = 0.22; // of a face's width: its rank and suit in the corner
        QSize shown = face;
        // The least room n cards need is one whole face and an index strip for each of the others.
        // With a 71-pixel face at scale 1 and four hands, the room is 132: five cards would need
        // 133.5, so they are drawn 70 x 94.
        if (n > 1 && face.width() * (1 + IndexShare * (n - 1)) > room) {
            const int width = int(room / (1 + IndexShare * (n - 1)));
            shown = QSize(width, width * face.height() / face.width());
        }
        // The step is the usual one, or whatever spreads the cards over the room if that is less:
        // in the same example (132 - 70) / 4 = 15. A single card has no step, which also avoids
        // dividing by zero.
        const int step = n > 1 ? std::min(s(CardStep), (room - shown.width()) / (n - 1)) : 0;
        const int cardsWidth = shown.width() + step * std::max(0, n - 1);
        const int left = frame.left() + (frame.width() - cardsWidth) / 2;
        // Goes as far as the longer of labels and cards, so labels left from a longer hand are
        // hidden.
        for (std::size_t k = 0; k < std::max(handCards[h].size(), hand.cards.size()); ++k) {
            TableCard* label = handCard(h, k);
            if (k >= hand.cards.size()) {
                label->hide();
                continue;
            }
            const QString name = faceName(hand.cards[k]);
            label->setPixmap(cardFace(name));
            label->setFaceDown(false);
            label->setGeometry(QRect(QPoint(left + int(k) * step, frame.top() + s(12)), shown));
            setSpokenName(label,
                          tr("Hand %1 card %2: %3").arg(h + 1).arg(k + 1).arg(spokenCard(name)));
            label->show();
            label->raise();
        }
        // Measured from the full face height even when the cards are drawn smaller, so the totals
        // of all hands stand on one line.
        const int below = frame.top() + s(12) + face.height() + s(4);
        handTotals[h]->setGeometry(frame.left(), below, frame.width(), s(24));
        handResults[h]->setGeometry(frame.left(), below + s(24), frame.width(), s(22));
        handTotals[h]->setText(totalText(hand.total(), hand.natural()));
        handResults[h]->setText(resultText(hand));
        // A crowded felt (four hands) is narrow: a longer word is set smaller, never clipped.
        handTotals[h]->setFont(fittedFont(s.font(suiteFont(), 15, true), {handTotals[h]->text()},
                                          frame.width() - s(4), FitFace::Same));
        handResults[h]->setFont(fittedFont(s.font(suiteFont(), 13, true), {handResults[h]->text()},
                                           frame.width() - s(4), FitFace::Same));
        const QString spoken = active ? tr("Hand %1: %2, %3, playing", "read by a screen reader")
                                      : tr("Hand %1: %2, %3", "read by a screen reader");
        // The hand number fills the first placeholder, then both texts go in together. The name
        // sits on the frame, so a screen reader gets the hand as one sentence.
        setSpokenName(handFrames[h],
                      spoken.arg(h + 1).arg(handTotals[h]->text(), handResults[h]->text()));
    }

    showbet->setText(betText(table.bet));
    showCredits(showcredits);
    showButtons();
    showShoe();
    showCoach();
}

// Asks the rules which actions are open, given the table and the credits, and copies the answer to
// the buttons and the bet arrows.
void CasinoBlackjackWindow::showButtons() {
    const CasinoButtons b = casinoButtons(table, ledger());
    dealbutton->setUsable(b.deal);
    hitbutton->setUsable(b.hit);
    standbutton->setUsable(b.stand);
    doublebutton->setUsable(b.doubleDown);
    splitbutton->setUsable(b.split);
    surrenderbutton->setUsable(b.surrender);
    insurancebutton->setUsable(b.insurance);
    noinsurancebutton->setUsable(b.noInsurance);
    SpinButton1->setEnabled(b.betChange);
    // The rules can change only between rounds; rulesbuttonClick and applyRules test the same
    // phase again.
    rulesbutton->setUsable(table.phase == CasinoPhase::Betting);
    // With a ten up only early surrender waits for the player before the peek.
    const bool aceUp = !table.dealer.empty() && table.dealer[0].value() == 1;
    noinsurancebutton->setCaption(
        table.phase == CasinoPhase::BeforePeek && !aceUp ? noSurrenderFace() : noInsuranceFace());
}

// Shows how much of the shoe is left and, while the box is ticked, the count. It is called at each
// redraw and when the box changes.
void CasinoBlackjackWindow::showShoe() {
    const CasinoShoe& shoe = table.shoe;
    const QString left = tr("Shoe: %1 of %2 left").arg(shoe.left()).arg(shoe.cards.size());
    // The cards before the cut are counted from the next one to be dealt, that one included: a cut
    // at 234 with next at 10 gives 225.
    shoelabel->setText(left + QLatin1Char('\n') +
                       (shoe.cutPassed() ? tr("Cut card out: new shoe next")
                                         : tr("Cut card in %1 cards", "cards left before it")
                                               .arg(shoe.cutCard - shoe.next + 1)));
    // Two lines are all the room above the count: a longer line is set smaller, not wrapped.
    shoelabel->setFont(fittedFont(scale_.font(suiteFont(), 14, true),
                                  shoelabel->text().split(QLatin1Char('\n')),
                                  shoelabel->contentsRect().width(), FitFace::Same));
    setSpokenName(shoelabel, shoelabel->text());
    countlabel->setVisible(countbox->isChecked());
    // Leaves before the count is worked out when nobody has asked to see it.
    if (!countbox->isChecked())
        return;
    const int running = runningCount(table);
    const double trueC = trueCount(table);
    // A positive running count is given its plus by hand, a negative one brings its own sign, and
    // zero has none.
    countlabel->setText(
        tr("Running count %1\nTrue count %2", "the Hi-Lo count")
            .arg(running > 0 ? QStringLiteral("+%1").arg(running) : QString::number(running))
            .arg(signedOneDecimal(trueC)));
    setSpokenName(countlabel, countlabel->text());
}

// Fills coachValues_ for the decision now open. It has to run after each change to the table and
// before showCoach or playMove reads the values.
void CasinoBlackjackWindow::refreshCoachValues() {
    // Worked out once a decision comes, on this thread (a few milliseconds at most), so that
    // a paint or a toggle of the panel never computes again.
    coachValues_ = {};
    // Stays false when the coach is off or no round is on, so showCoach lists no moves and
    // playMove judges nothing.
    coachValuesReady_ = false;
    if (!CoachStore::instance().enabled() || table.phase == CasinoPhase::Betting)
        return;
    coachValues_ = tableMoveValues(table);
    // Ready means that at least one move has a value. showCoach and playMove rely on this when
    // they take the first ranked move without testing for an empty list.
    coachValuesReady_ = !rankedMoves(coachValues_).empty();
    if (coachValuesReady_ && chartbox->isChecked())
        requestChart();
}

// Makes sure a chart for the current rules exists or is on its way. It returns at once if the
// chart is there or a request for the same rules is pending; otherwise it drops the old ones and
// submits a new request. chartRules_ names the rules of both the chart and the ticket.
void CasinoBlackjackWindow::requestChart() {
    if (chart_ && chartRules_ == table.rules)
        return;
    if (chartTicket_ && chartTicket_->pending() && chartRules_ == table.rules)
        return;
    if (chartTicket_)
        chartTicket_->deleteLater();
    // Cleared at once, so the panel shows its waiting line rather than advice for other rules.
    chart_.reset();
    chartRules_ = table.rules;
    // The task gets its own copy, because it runs on another thread while the table's rules may
    // change.
    const BlackjackRules rules = table.rules;
    // The chart takes a few seconds: the odds service builds it once a run, off this thread.
    chartTicket_ = OddsService::instance().submit(
        chartKey(rules),
        [rules](OddsTask&) {
            return OddsResult{
                std::make_shared<const BasicStrategyChart>(basicStrategyChart(rules))};
        },
        this);
    connect(chartTicket_, &OddsTicket::finished, this, [this](const std::any& value) {
        // The pointer form of any_cast gives null when the result holds some other type, and the
        // chart then stays empty.
        if (const auto* chart = std::any_cast<std::shared_ptr<const BasicStrategyChart>>(&value))
            chart_ = *chart;
        showCoach();
    });
}

// Builds the panel's text from values that are already there: the ranked moves, the chart's view,
// the note on the last mistake and the session's tally. It computes no odds, so it may be called
// as often as needed.
void CasinoBlackjackWindow::showCoach() {
    const bool on = CoachStore::instance().enabled();
    coachpanel->setVisible(on);
    if (!on)
        return;
    QString html = tr("<b>Coach</b> (expected credits)", "the coach panel's heading");
    if (coachValuesReady_) {
        const auto ranked = rankedMoves(coachValues_);
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            const QString value =
                twoDecimals(ranked[i].second * table.bet).replace(QLatin1Char('-'), QChar(0x2212));
            // The first move in the ranking is the best and is set in green. The values are per
            // credit of the bet: 0.25 at a bet of 10 reads 2.50.
            html += (i == 0 ? QStringLiteral("<br><span style=\"color:#7CFC7C\">%1 %2</span>")
                            : QStringLiteral("<br>%1 %2"))
                        .arg(moveFace(ranked[i].first).toHtmlEscaped(), value);
        }
        // The active index can lie past the last hand, in which case there is no hand to look up
        // in the chart.
        const CasinoHand* hand =
            table.active < table.hands.size() ? &table.hands[table.active] : nullptr;
        if (chartbox->isChecked() && hand && !table.dealer.empty()) {
            if (!chart_) {
                html += QStringLiteral("<br><i>%1</i>")
                            .arg(tr("Basic strategy: working out the chart\u2026").toHtmlEscaped());
            } else {
                const CasinoMove move =
                    chartPlay(*chart_, hand->values(), table.dealer[0].value(), coachValues_);
                const CasinoMove best = ranked.front().first;
                // How much the chart's move gives away with the cards that are left, per credit of
                // the bet: -0.20 for the best move and -0.23 for the chart's make a gap of 0.03.
                // The best move comes from the ranking, so it has a value.
                const double gap = *casinoMoveValue(coachValues_, best) -
                                   casinoMoveValue(coachValues_, move).value_or(0);
                // A gap within the tolerance counts as agreement, so two moves of nearly the same
                // worth are not reported as a difference.
                html += gap <= CoachTolerance
                            ? QStringLiteral("<br>%1").arg(
                                  tr("Basic strategy says %1, as the cards left do")
                                      .arg(moveFace(move))
                                      .toHtmlEscaped())
                            : QStringLiteral("<br><span style=\"color:#FFD27F\">%1</span>")
                                  .arg(tr("Basic strategy says %1; the cards left say %2")
                                           .arg(moveFace(move), moveFace(best))
                                           .toHtmlEscaped());
            }
        }
    }
    if (!coachNote_.isEmpty())
        html += QStringLiteral("<br><span style=\"color:#FFD27F\">%1</span>")
                    .arg(coachNote_.toHtmlEscaped());
    // This line appears with the first judged move and stays over the rounds, unlike the note,
    // which the next deal clears.
    if (tally_.decisions > 0)
        html += QStringLiteral("<br><small>%1</small>")
                    .arg(tr("This session: %1 moves, %2 not the best, cost %3 credits")
                             .arg(tally_.decisions)
                             .arg(tally_.mistakes)
                             .arg(twoDecimals(tally_.cost))
                             .toHtmlEscaped());
    coachpanel->setText(html);
}

// Every step of a round ends here: a refusal is shown, the money is recorded, the sentences are
// chosen and the table is redrawn. A step that was not accepted changes nothing on the table.
void CasinoBlackjackWindow::showStep(const CasinoStep& step) {
    if (!step.refusal.empty())
        ShowInfo(step.refusal);
    if (!step.accepted)
        return;
    if (step.settled)
        recordRound(casinoBlackjackRecord(table, step)); // and the ledger saved, as below
    else if (step.stakeTaken > 0 || step.paid > 0)
        ledgerChanged(); // the credits moved: saved within a second, as the games' rounds are
    // The sentences are gathered and set in one go, so a step with nothing to say also clears the
    // text of the step before.
    QStringList lines;
    // The table's own sentences for the round (the core's step texts are for the log).
    if (step.reshuffled)
        lines << tr("The cut card came out: a new shoe.");
    // The branches follow the state after the step. Waiting before the peek comes first, because
    // the question to the player depends on the dealer's first card.
    if (table.phase == CasinoPhase::BeforePeek) {
        lines << (table.dealer[0].value() == 1
                      ? tr("The dealer shows an ace: insurance?")
                      : tr("The dealer shows a ten: surrender before the peek?"));
    } else if (step.settled) {
        if (step.dealerBlackjack)
            lines << tr("Dealer blackjack.");
        // Insurance is mentioned only if some was taken. When it wins, the amount covers the two
        // to one and the insurance itself: 5 credits read "Insurance paid 15."
        if (table.insurance > 0)
            lines << (step.dealerBlackjack
                          ? tr("Insurance paid %1.", "credits").arg(3 * table.insurance)
                          : tr("Insurance lost."));
        // The sentence gives the net result and the Won label the whole return: 25 back on a stake
        // of 10 reads "You win 15." above "Won: 25".
        const std::int32_t net = step.roundReturn - step.roundStake;
        lines << (net > 0   ? tr("You win %1.", "credits").arg(net)
                  : net < 0 ? tr("You lose %1.", "credits").arg(-net)
                            : tr("Even: your stake back."));
        showwin->setText(wonText(step.roundReturn));
    } else if (table.phase == CasinoPhase::PlayerTurn && table.hands.size() > 1) {
        lines << tr("Playing hand %1 of %2.").arg(table.active + 1).arg(table.hands.size());
    } else if (table.phase == CasinoPhase::PlayerTurn && table.insurance > 0) {
        // Insurance still on the table in the player's turn means that the dealer has peeked and
        // found no blackjack.
        lines << tr("No dealer blackjack: insurance lost.");
    }
    showRoundText(roundtext, lines.join(QLatin1Char(' ')), scale_);
    // Has to come before showTable, which displays these values and would otherwise show those of
    // the decision just made.
    refreshCoachValues();
    showTable();
    if (step.settled) {
        // Read out at the end of a round only, after both labels have their new texts.
        announce(roundtext);
        announce(showwin);
    }
}

void CasinoBlackjackWindow::dealbuttonClick() {
    const CasinoStep step = casinoDeal(table, ledger());
    if (step.accepted) {
        // The remark about a mistake lasts until the next accepted deal; a refused one leaves it
        // and the last winnings in place.
        coachNote_.clear();
        showwin->setText(wonText(0));
    }
    showStep(step);
    // With a ten up and nothing to decide before the peek, the dealer peeks at once.
    if (step.accepted && table.phase == CasinoPhase::BeforePeek) {
        // Asked again after the deal, because the open actions depend on the cards just dealt.
        const CasinoButtons b = casinoButtons(table, ledger());
        // If the player can neither insure nor surrender, waiting would serve no purpose. With an
        // ace up the dealer still waits, even when insurance cannot be taken.
        if (!b.insurance && !b.surrender && table.dealer[0].value() != 1)
            showStep(casinoPeek(table, ledger(), false));
    }
}

// Looks up the worth of the move and of the best one, makes the move, and books the difference if
// the rules accepted it.
void CasinoBlackjackWindow::playMove(CasinoMove move) {
    // The verdict is taken before the move, on the values the player saw.
    const bool judged = CoachStore::instance().enabled() && coachValuesReady_;
    std::optional<double> chosen, best;
    CasinoMove bestMove = move;
    if (judged) {
        // Stays empty if the coach has no value for this move, and the move is then left out of
        // the tally.
        chosen = casinoMoveValue(coachValues_, move);
        const auto ranked = rankedMoves(coachValues_);
        bestMove = ranked.front().first;
        best = ranked.front().second;
    }
    CasinoStep step;
    switch (move) {
    case CasinoMove::Hit:
        step = casinoHit(table, ledger());
        break;
    case CasinoMove::Stand:
        step = casinoStand(table, ledger());
        break;
    case CasinoMove::DoubleDown:
        step = casinoDouble(table, ledger());
        break;
    case CasinoMove::Split:
        step = casinoSplit(table, ledger());
        break;
    case CasinoMove::Surrender:
        step = casinoSurrender(table, ledger());
        break;
    }
    // A refused move was no decision, so it counts neither as a move nor as a mistake.
    if (step.accepted && chosen && best) {
        const double bet = table.bet;
        ++tally_.decisions;
        // Differences within the tolerance are not held against the player. Above it the cost is
        // for the whole bet: 0.35 for the best move against 0.10 for the one played, at a bet of
        // 4, costs 1.00.
        if (*best - *chosen > CoachTolerance) {
            ++tally_.mistakes;
            tally_.cost += (*best - *chosen) * bet;
            coachNote_ = tr("Best was %1: %2; yours %3 %4 \u2014 cost %5 credits")
                             .arg(moveFace(bestMove), twoDecimals(*best * bet), moveFace(move),
                                  twoDecimals(*chosen * bet), twoDecimals((*best - *chosen) * bet));
        }
    }
    // Comes last, because it replaces the coach's values and redraws the panel with the new note
    // and tally.
    showStep(step);
}

void CasinoBlackjackWindow::hitbuttonClick() {
    playMove(CasinoMove::Hit);
}

void CasinoBlackjackWindow::standbuttonClick() {
    playMove(CasinoMove::Stand);
}

void CasinoBlackjackWindow::doublebuttonClick() {
    playMove(CasinoMove::DoubleDown);
}

void CasinoBlackjackWindow::splitbuttonClick() {
    playMove(CasinoMove::Split);
}

void CasinoBlackjackWindow::surrenderbuttonClick() {
    playMove(CasinoMove::Surrender);
}

void CasinoBlackjackWindow::insurancebuttonClick() {
    // The last argument says whether insurance is taken; the peek follows in the same step.
    showStep(casinoPeek(table, ledger(), true));
}

// Serves the button under both of its captions, since declining insurance and declining early
// surrender both mean letting the dealer peek.
void CasinoBlackjackWindow::noinsurancebuttonClick() {
    showStep(casinoPeek(table, ledger(), false));
}

void CasinoBlackjackWindow::SpinButton1upClick() {
    // At the highest bet the same number is passed again, so the bet does not go over the limit.
    // The label changes only if the rules accept the call.
    if (setCasinoBet(table, std::min(table.bet + 1, CasinoMaxBet)))
        showbet->setText(betText(table.bet));
}

void CasinoBlackjackWindow::SpinButton1DownClick() {
    // The mirror of the step up: at the lowest bet the same number is passed again.
    if (setCasinoBet(table, std::max(table.bet - 1, CasinoMinBet)))
        showbet->setText(betText(table.bet));
}

void CasinoBlackjackWindow::exitClick() {
    close();
}

// Changes the house's rules between rounds and returns whether it did. A false answer comes before
// the shoe, the cards and the felt are touched.
bool CasinoBlackjackWindow::applyRules(const BlackjackRules& rules) {
    if (table.phase != CasinoPhase::Betting || !validRules(rules))
        return false;
    if (!setCasinoRules(table, rules))
        return false;
    // Whatever changed, the new rules start on a freshly shuffled shoe and a count from zero.
    table.shoe = makeShoe(rules, nextSeed());
    // The last round's cards came from the old shoe; cleared here, they are gone from the table at
    // the redraw below.
    table.hands.clear();
    table.dealer.clear();
    table.holeShown = false;
    table.insurance = 0;
    QString problem;
    // A failed save does not undo the change: the player is told, and the table goes on with the
    // new rules.
    if (!saveCasinoRules(rules, &problem))
        ShowInfo(tr("%1 The rules hold until the suite closes.", "%1: why they were not saved")
                     .arg(problem)
                     .toStdString());
    // The rules are already in the table here, and the felt prints them from there.
    paintFelt();
    showRoundText(roundtext,
                  tr("New rules, a new shoe: %1.", "%1: the rules, listed").arg(rulesText(rules)),
                  scale_);
    refreshCoachValues();
    // The old chart belongs to other rules. Asking now means that it may be ready by the first
    // decision.
    if (chartbox->isChecked())
        requestChart();
    showTable();
    return true;
}

void CasinoBlackjackWindow::rulesbuttonClick() {
    if (table.phase != CasinoPhase::Betting)
        return;
    CasinoRulesDialog dialog(table.rules, this);
    // Closing the dialog with the same rules does nothing, so the shoe and its count go on.
    if (dialog.exec() == QDialog::Accepted && dialog.chosenRules() != table.rules)
        applyRules(dialog.chosenRules());
}

// Made at the first use and kept, so a later call gets the same drill. It is a child of the
// window, which deletes it.
CountDrill* CasinoBlackjackWindow::countDrill() {
    if (!drill_)
        drill_ = new CountDrill(table.rules.decks, nextSeed(), this);
    return drill_;
}

void CasinoBlackjackWindow::drillbuttonClick() {
    countDrill()->exec();
}

// Plays an unfinished round to its end without the player. Each pass makes one step: first the
// peek without insurance if it is still due, then a stand for each hand left. After a split into
// two hands, for example, two stands settle the round.
void CasinoBlackjackWindow::completePendingRound() {
    // Every hand left stands and the dealer plays on, as at a table the player leaves in the
    // middle of a round: what the round owes is paid now, before the visit ends.
    for (int guard = 0; guard < 64 && table.phase != CasinoPhase::Betting; ++guard) {
        const CasinoStep step = table.phase == CasinoPhase::BeforePeek
                                    ? casinoPeek(table, ledger(), false)
                                    : casinoStand(table, ledger());
        // A refusal would come back the same on each pass, so it ends the loop; the count of 64
        // bounds it in any case.
        if (!step.accepted)
            break;
        // The step takes the same way as one the player made, so the settled round is recorded and
        // its credits shown.
        showStep(step);
    }
}

} // namespace velmora
