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
constexpr int DesignHeight = 600;
constexpr int StripTop = 500; // the button strip runs from here to the bottom
constexpr int DealerTop = 44;
constexpr int DealerLeft = 30;
constexpr int CardStep = 34; // each card leaves this much of the one to its left showing
constexpr int HandsTop = 232;
constexpr int HandsLeft = 16;
constexpr int HandsWidth = 616;
constexpr int HandsHeight = 206;
constexpr int SideLeft = 644; // the shoe, the count and the coach
constexpr int SideWidth = 244;
// Faces keep their own pixels, so rows are laid out for the face at the smallest scale (0.8 on
// a 96 ppi screen): 120 design pixels tall.
constexpr int FaceRoom = 120;
static_assert(HandsTop - DealerTop >= FaceRoom + 60);

const QString ShowChartKey = QStringLiteral("casinoBlackjack/showBasicStrategy");

std::uint64_t seedForTest = 0;

QString faceName(const ShoeCard& card) {
    return QStringLiteral("card%1").arg(card.suit * 13 + card.rank);
}

QString upper(CasinoMove move) {
    return QString::fromLatin1(casinoMoveName(move)).toUpper();
}

// The coach's two decimals, as the suite's coach notes write them.
QString twoDecimals(double value) {
    return QString::fromStdString(coachFigure(value));
}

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
    if (natural)
        return QStringLiteral("BLACKJACK");
    if (t.total > 21)
        return QStringLiteral("%1 BUST").arg(t.total);
    return t.soft ? QStringLiteral("soft %1").arg(t.total) : QString::number(t.total);
}

QString resultText(const CasinoHand& hand) {
    switch (hand.result) {
    case HandResult::Open:
        return hand.doubled ? QStringLiteral("Bet %1, doubled").arg(hand.stake)
                            : QStringLiteral("Bet %1").arg(hand.stake);
    case HandResult::Win:
        return QStringLiteral("WIN: %1 back").arg(hand.returned);
    case HandResult::Blackjack:
        return QStringLiteral("BLACKJACK: %1 back").arg(hand.returned);
    case HandResult::Push:
        return QStringLiteral("PUSH: %1 back").arg(hand.returned);
    case HandResult::Lose:
        return QStringLiteral("LOSE %1").arg(hand.stake);
    case HandResult::Bust:
        return QStringLiteral("BUST: lose %1").arg(hand.stake);
    case HandResult::Surrendered:
        return QStringLiteral("SURRENDER: %1 back").arg(hand.returned);
    }
    return {};
}

QString spokenUp(int value) {
    static const char* const names[] = {"",         "an ace", "a two", "a three",
                                        "a four",   "a five", "a six", "a seven",
                                        "an eight", "a nine", "a ten"};
    return QLatin1String(value >= 1 && value <= 10 ? names[value] : "");
}

// The felt the cards lie on, with the house's rules printed on it as casinos print them.
QImage feltPicture(const QSize& size, qreal ratio, const LayoutScale& s,
                   const BlackjackRules& rules) {
    QImage image(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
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
    arc.arcMoveTo(arcBox, 200);
    arc.arcTo(arcBox, 200, 140);
    p.drawPath(arc);
    // The printing on the felt, under the dealer's cards.
    QFont big = s.font(suiteFont(), 22, true);
    QFont small = s.font(suiteFont(), 14, true);
    p.setPen(gold);
    p.setFont(big);
    const QString pays = rules.blackjackPays == BlackjackPays::SixToFive
                             ? QStringLiteral("BLACKJACK PAYS 6 TO 5")
                             : QStringLiteral("BLACKJACK PAYS 3 TO 2");
    const QRectF print(s(HandsLeft), s(DealerTop + FaceRoom + 4), s(HandsWidth), s(30));
    p.drawText(print, Qt::AlignCenter, pays);
    p.setFont(small);
    QString second = rules.decks == 1 ? QStringLiteral("1 deck  \u2022  ")
                                      : QStringLiteral("%1 decks  \u2022  ").arg(rules.decks);
    second += rules.dealerHitsSoft17 ? QStringLiteral("Dealer hits soft 17")
                                     : QStringLiteral("Dealer must stand on all 17s");
    second += rules.holeCard == HoleCardRule::Peek
                  ? QStringLiteral("  \u2022  Insurance pays 2 to 1")
                  : QStringLiteral("  \u2022  No hole card");
    p.setPen(QColor(236, 214, 140));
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
    const qreal radius = r.width() * 0.07;
    QPainterPath outline;
    outline.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(outline, Qt::white);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawPath(outline);
    const qreal m = r.width() * 0.08;
    const QRectF inner = r.adjusted(m, m, -m, -m);
    QPainterPath field;
    field.addRoundedRect(inner, radius * 0.6, radius * 0.6);
    p.fillPath(field, QColor(128, 18, 30));
    p.save();
    p.setClipPath(field);
    p.setPen(QPen(QColor(214, 170, 90), std::max<qreal>(1.0, r.width() / 60)));
    const qreal step = r.width() / 8;
    for (qreal x = inner.left() - inner.height(); x < inner.right(); x += step) {
        p.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
        p.drawLine(QPointF(x, inner.bottom()), QPointF(x + inner.height(), inner.top()));
    }
    p.restore();
    p.setPen(QPen(QColor(214, 170, 90), std::max<qreal>(1.0, r.width() / 40)));
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
}

BevelPanel* tableButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font, const QString& tip) {
    auto* button = captionButton(parent, QLatin1String(name), caption, geometry, font, 2);
    button->setBorder(true);
    button->setToolTip(tip);
    return button;
}

QLabel* plainLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                   const QColor& colour) {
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
    if (down == faceDown_)
        return;
    faceDown_ = down;
    update();
}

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
    const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    p.fillPath(path, active_ ? QColor(255, 240, 170, 46) : QColor(0, 40, 20, 70));
    p.setPen(QPen(active_ ? QColor(255, 214, 64) : QColor(212, 175, 55, 150), pen));
    p.drawPath(path);
}

// ---- The window ----------------------------------------------------------------------------

void CasinoBlackjackWindow::setSeedForTest(std::uint64_t seed) {
    seedForTest = seed;
}

std::uint64_t CasinoBlackjackWindow::nextSeed() {
    if (seedForTest != 0)
        return seedForTest++;
    return QRandomGenerator::system()->generate64();
}

CasinoBlackjackWindow::CasinoBlackjackWindow(QWidget* parent)
    : GameDialog(parent), scale_(LayoutScale::forWindow(120, DesignWidth, 640, 110.0 / 100.0)) {
    setWindowTitle(QStringLiteral("Velmora Casino - Casino BlackJack"));
    // The table's rounds are its statistics: the history opens with the table.
    historyNeeded();
    QString problem;
    const BlackjackRules rules = savedCasinoRules(&problem);
    table = makeCasinoTable(rules, nextSeed());
    buildLayout();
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
    bindKey(Qt::Key_C, [this] { countbox->toggle(); });
    bindBetKeys(SpinButton1);
    bindKey(Qt::Key_Escape, exit);
    showTable();
}

CasinoBlackjackWindow::~CasinoBlackjackWindow() = default;

void CasinoBlackjackWindow::buildLayout() {
    const LayoutScale& s = scale_;
    setFixedSize(s(DesignWidth), s(DesignHeight));
    const QFont base = suiteFont();

    Image1 = new BackgroundLabel(this, QStringLiteral("Image1"), BackgroundLabel::Source(),
                                 QColor(14, 92, 46));
    Image1->setGeometry(s.rect(0, 0, DesignWidth, StripTop));
    paintFelt();

    const QColor cream(255, 246, 210);
    dealerheading = plainLabel(this, "dealerheading", s.rect(DealerLeft - 4, 10, 120, 28),
                               s.font(base, 19, true, true), cream);
    dealerheading->setText(QStringLiteral("Dealer"));
    dealertotal = plainLabel(this, "dealertotal", s.rect(DealerLeft + 110, 10, 380, 28),
                             s.font(base, 17, true), cream);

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
    countbox = sideCheck("countbox", QStringLiteral("Count (C)"), 62,
                         QStringLiteral("Show the Hi-Lo running count and the true count (C)"));
    countlabel = plainLabel(this, "countlabel", s.rect(SideLeft + 10, 86, SideWidth - 20, 40),
                            sideFont, QColor(255, 230, 120));
    countlabel->setWordWrap(true);
    countlabel->hide();
    chartbox = sideCheck("chartbox", QStringLiteral("Basic strategy"), 128,
                         QStringLiteral("The coach also says what the basic-strategy chart of "
                                        "these rules plays, and whether the cards left change it"));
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
    auto place = [&](int width) {
        const int left = x;
        x += width + 8;
        return left;
    };
    dealbutton = tableButton(strip, "dealbutton", "DEAL", s.rect(place(80), row1, 80, bh),
                             buttonFont, "Deal a new round (D or Enter)");
    hitbutton = tableButton(strip, "hitbutton", "HIT", s.rect(place(70), row1, 70, bh), buttonFont,
                            "Take another card (H)");
    standbutton = tableButton(strip, "standbutton", "STAND", s.rect(place(88), row1, 88, bh),
                              buttonFont, "Take no more cards on this hand (S)");
    doublebutton = tableButton(strip, "doublebutton", "DOUBLE", s.rect(place(98), row1, 98, bh),
                               buttonFont, "Double the bet for exactly one more card (O)");
    splitbutton = tableButton(strip, "splitbutton", "SPLIT", s.rect(place(80), row1, 80, bh),
                              buttonFont, "Split the pair into two hands, a bet each (P)");
    surrenderbutton =
        tableButton(strip, "surrenderbutton", "SURRENDER", s.rect(place(128), row1, 128, bh),
                    buttonFont, "Give up the hand for half the bet back (R)");
    x = 10;
    exit = tableButton(strip, "exit", "EXIT", s.rect(place(80), row2, 80, bh), buttonFont,
                       "Leave the table (Esc)");
    insurancebutton =
        tableButton(strip, "insurancebutton", "INSURANCE", s.rect(place(124), row2, 124, bh),
                    buttonFont, "Half the bet against a dealer blackjack; pays 2 to 1 (I)");
    noinsurancebutton =
        tableButton(strip, "noinsurancebutton", "NO INSURANCE", s.rect(place(156), row2, 156, bh),
                    buttonFont, "Play on without insurance (N)");
    rulesbutton = tableButton(strip, "rulesbutton", "RULES", s.rect(place(84), row2, 84, bh),
                              buttonFont, "Choose the house's rules, between rounds");
    drillbutton =
        tableButton(strip, "drillbutton", "COUNT DRILL", s.rect(place(130), row2, 130, bh),
                    buttonFont, "Practise the Hi-Lo count on a shoe of its own");
    exit->setUsable(true);
    drillbutton->setUsable(true);

    SpinButton1 = new SpinButton(strip, QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(s.rect(662, 12, 26, 76));
    SpinButton1->setToolTip(QStringLiteral("Bet up (+) or down (-)"));
    setSpokenName(SpinButton1, QStringLiteral("Bet up or down"));
    const QFont moneyFont = s.font(base, 14, true);
    showbet = moneyLabel(strip, QStringLiteral("showbet"), s.rect(698, 10, 190, 24), moneyFont);
    showwin = moneyLabel(strip, QStringLiteral("showwin"), s.rect(698, 38, 190, 24), moneyFont);
    showcredits =
        moneyLabel(strip, QStringLiteral("showcredits"), s.rect(698, 66, 190, 24), moneyFont);
    showwin->setText(QStringLiteral("Won: 0"));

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
    connect(chartbox, &QCheckBox::toggled, this, [this](bool on) {
        suiteSettings().setValue(ShowChartKey, on);
        saveSuiteSettingsSoon();
        if (on)
            requestChart();
        showCoach();
    });
    connect(&CoachStore::instance(), &CoachStore::enabledChanged, this, [this](bool) {
        refreshCoachValues();
        showCoach();
    });
}

void CasinoBlackjackWindow::paintFelt() {
    Image1->setSource([size = Image1->size(), s = scale_, rules = table.rules](qreal ratio) {
        return feltPicture(size, ratio, s, rules);
    });
    if (Image1->pictureLoaded())
        Image1->loadPicture();
}

void CasinoBlackjackWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    showCredits(showcredits);
    showButtons();
}

TableCard* CasinoBlackjackWindow::dealerCard(std::size_t index) {
    while (dealerCards.size() <= index) {
        auto* card = new TableCard(this);
        card->setObjectName(QStringLiteral("dealer%1").arg(dealerCards.size() + 1));
        card->hide();
        dealerCards.push_back(card);
    }
    return dealerCards[index];
}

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
        handCards.emplace_back();
    }
}

TableCard* CasinoBlackjackWindow::handCard(std::size_t hand, std::size_t index) {
    ensureHandPlaces(hand + 1);
    std::vector<TableCard*>& row = handCards[hand];
    while (row.size() <= index) {
        auto* card = new TableCard(this);
        card->setObjectName(QStringLiteral("hand%1card%2").arg(hand + 1).arg(row.size() + 1));
        card->hide();
        row.push_back(card);
    }
    return row[index];
}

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
        const bool down = i == 1 && !table.holeShown;
        const QString name = faceName(table.dealer[i]);
        label->setPixmap(cardFace(name));
        label->setFaceDown(down);
        label->setGeometry(QRect(QPoint(s(DealerLeft + int(i) * CardStep), s(DealerTop)), face));
        setSpokenName(label, QStringLiteral("Dealer card %1: %2")
                                 .arg(i + 1)
                                 .arg(down ? QStringLiteral("face down") : spokenCard(name)));
        label->show();
        label->raise();
    }
    const std::vector<int> shown = dealerVisibleValues(table);
    if (shown.empty()) {
        dealertotal->clear();
    } else if (shown.size() == 1) {
        dealertotal->setText(QStringLiteral("shows %1").arg(spokenUp(shown[0])));
    } else {
        const HandTotal t = handTotal(shown);
        dealertotal->setText(totalText(t, shown.size() == 2 && t.total == 21));
    }

    // The player's hands side by side, each in a felt of its own; the one playing is ringed.
    const std::size_t hands = table.hands.size();
    ensureHandPlaces(hands);
    const int slot = hands == 0 ? HandsWidth : std::min(HandsWidth / int(hands), 300);
    const int first = HandsLeft + (HandsWidth - slot * int(hands)) / 2;
    const bool playing = table.phase == CasinoPhase::PlayerTurn;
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
        if (n > 1 && face.width() * (1 + IndexShare * (n - 1)) > room) {
            const int width = int(room / (1 + IndexShare * (n - 1)));
            shown = QSize(width, width * face.height() / face.width());
        }
        const int step = n > 1 ? std::min(s(CardStep), (room - shown.width()) / (n - 1)) : 0;
        const int cardsWidth = shown.width() + step * std::max(0, n - 1);
        const int left = frame.left() + (frame.width() - cardsWidth) / 2;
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
            setSpokenName(
                label,
                QStringLiteral("Hand %1 card %2: %3").arg(h + 1).arg(k + 1).arg(spokenCard(name)));
            label->show();
            label->raise();
        }
        const int below = frame.top() + s(12) + face.height() + s(4);
        handTotals[h]->setGeometry(frame.left(), below, frame.width(), s(24));
        handResults[h]->setGeometry(frame.left(), below + s(24), frame.width(), s(22));
        handTotals[h]->setText(totalText(hand.total(), hand.natural()));
        handResults[h]->setText(resultText(hand));
        setSpokenName(handFrames[h], QStringLiteral("Hand %1: %2, %3%4")
                                         .arg(h + 1)
                                         .arg(handTotals[h]->text(), handResults[h]->text(),
                                              active ? QStringLiteral(", playing") : QString()));
    }

    showbet->setText(QStringLiteral("Bet: %1").arg(table.bet));
    showCredits(showcredits);
    showButtons();
    showShoe();
    showCoach();
}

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
    rulesbutton->setUsable(table.phase == CasinoPhase::Betting);
    // With a ten up only early surrender waits for the player before the peek.
    const bool aceUp = !table.dealer.empty() && table.dealer[0].value() == 1;
    noinsurancebutton->setCaption(table.phase == CasinoPhase::BeforePeek && !aceUp
                                      ? QStringLiteral("NO SURRENDER")
                                      : QStringLiteral("NO INSURANCE"));
}

void CasinoBlackjackWindow::showShoe() {
    const CasinoShoe& shoe = table.shoe;
    const QString left =
        QStringLiteral("Shoe: %1 of %2 left").arg(shoe.left()).arg(shoe.cards.size());
    shoelabel->setText(
        left + QLatin1Char('\n') +
        (shoe.cutPassed()
             ? QStringLiteral("Cut card out: new shoe next")
             : QStringLiteral("Cut card in %1 cards").arg(shoe.cutCard - shoe.next + 1)));
    setSpokenName(shoelabel, shoelabel->text());
    countlabel->setVisible(countbox->isChecked());
    if (!countbox->isChecked())
        return;
    const int running = runningCount(table);
    const double trueC = trueCount(table);
    countlabel->setText(
        QStringLiteral("Running count %1\nTrue count %2")
            .arg(running > 0 ? QStringLiteral("+%1").arg(running) : QString::number(running))
            .arg(QString::asprintf("%+.1f", trueC)));
    setSpokenName(countlabel, countlabel->text());
}

void CasinoBlackjackWindow::refreshCoachValues() {
    // Worked out once a decision comes, on this thread (a few milliseconds at most), so that
    // a paint or a toggle of the panel never computes again.
    coachValues_ = {};
    coachValuesReady_ = false;
    if (!CoachStore::instance().enabled() || table.phase == CasinoPhase::Betting)
        return;
    coachValues_ = tableMoveValues(table);
    coachValuesReady_ = !rankedMoves(coachValues_).empty();
    if (coachValuesReady_ && chartbox->isChecked())
        requestChart();
}

void CasinoBlackjackWindow::requestChart() {
    if (chart_ && chartRules_ == table.rules)
        return;
    if (chartTicket_ && chartTicket_->pending() && chartRules_ == table.rules)
        return;
    if (chartTicket_)
        chartTicket_->deleteLater();
    chart_.reset();
    chartRules_ = table.rules;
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
        if (const auto* chart = std::any_cast<std::shared_ptr<const BasicStrategyChart>>(&value))
            chart_ = *chart;
        showCoach();
    });
}

void CasinoBlackjackWindow::showCoach() {
    const bool on = CoachStore::instance().enabled();
    coachpanel->setVisible(on);
    if (!on)
        return;
    QString html = QStringLiteral("<b>Coach</b> (expected credits)");
    if (coachValuesReady_) {
        const auto ranked = rankedMoves(coachValues_);
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            const QString value =
                twoDecimals(ranked[i].second * table.bet).replace(QLatin1Char('-'), QChar(0x2212));
            html += i == 0 ? QStringLiteral("<br><span style=\"color:#7CFC7C\">%1 %2</span>")
                           : QStringLiteral("<br>%1 %2");
            html = html.arg(upper(ranked[i].first), value);
        }
        const CasinoHand* hand =
            table.active < table.hands.size() ? &table.hands[table.active] : nullptr;
        if (chartbox->isChecked() && hand && !table.dealer.empty()) {
            if (!chart_) {
                html += QStringLiteral("<br><i>Basic strategy: working out the chart\u2026</i>");
            } else {
                const CasinoMove move =
                    chartPlay(*chart_, hand->values(), table.dealer[0].value(), coachValues_);
                const CasinoMove best = ranked.front().first;
                const double gap = *casinoMoveValue(coachValues_, best) -
                                   casinoMoveValue(coachValues_, move).value_or(0);
                html += gap <= CoachTolerance
                            ? QStringLiteral("<br>Basic strategy says %1, as the cards left do")
                                  .arg(upper(move))
                            : QStringLiteral("<br><span style=\"color:#FFD27F\">Basic strategy "
                                             "says %1; the cards left say %2</span>")
                                  .arg(upper(move), upper(best));
            }
        }
    }
    if (!coachNote_.isEmpty())
        html += QStringLiteral("<br><span style=\"color:#FFD27F\">%1</span>")
                    .arg(coachNote_.toHtmlEscaped());
    if (tally_.decisions > 0)
        html += QStringLiteral("<br><small>This session: %1 moves, %2 not the best, cost %3 "
                               "credits</small>")
                    .arg(tally_.decisions)
                    .arg(tally_.mistakes)
                    .arg(twoDecimals(tally_.cost));
    coachpanel->setText(html);
}

void CasinoBlackjackWindow::showStep(const CasinoStep& step) {
    if (!step.refusal.empty())
        ShowInfo(step.refusal);
    if (!step.accepted)
        return;
    if (step.settled)
        recordRound(casinoBlackjackRecord(table, step)); // and the ledger saved, as below
    else if (step.stakeTaken > 0 || step.paid > 0)
        ledgerChanged(); // the credits moved: saved within a second, as the games' rounds are
    QStringList lines;
    if (step.reshuffled)
        lines << QStringLiteral("The cut card came out: a new shoe.");
    if (table.phase == CasinoPhase::BeforePeek) {
        lines << (table.dealer[0].value() == 1
                      ? QStringLiteral("The dealer shows an ace: insurance?")
                      : QStringLiteral("The dealer shows a ten: surrender before the peek?"));
    } else if (step.settled) {
        if (step.dealerBlackjack)
            lines << QStringLiteral("Dealer blackjack.");
        if (table.insurance > 0)
            lines << (step.dealerBlackjack
                          ? QStringLiteral("Insurance paid %1.").arg(3 * table.insurance)
                          : QStringLiteral("Insurance lost."));
        const std::int32_t net = step.roundReturn - step.roundStake;
        lines << (net > 0   ? QStringLiteral("You win %1.").arg(net)
                  : net < 0 ? QStringLiteral("You lose %1.").arg(-net)
                            : QStringLiteral("Even: your stake back."));
        showwin->setText(QStringLiteral("Won: %1").arg(step.roundReturn));
    } else if (table.phase == CasinoPhase::PlayerTurn && table.hands.size() > 1) {
        lines << QStringLiteral("Playing hand %1 of %2.")
                     .arg(table.active + 1)
                     .arg(table.hands.size());
    } else if (table.phase == CasinoPhase::PlayerTurn && table.insurance > 0) {
        lines << QStringLiteral("No dealer blackjack: insurance lost.");
    }
    roundtext->setText(lines.join(QLatin1Char(' ')));
    refreshCoachValues();
    showTable();
    if (step.settled) {
        announce(roundtext);
        announce(showwin);
    }
}

void CasinoBlackjackWindow::dealbuttonClick() {
    const CasinoStep step = casinoDeal(table, ledger());
    if (step.accepted) {
        coachNote_.clear();
        showwin->setText(QStringLiteral("Won: 0"));
    }
    showStep(step);
    // With a ten up and nothing to decide before the peek, the dealer peeks at once.
    if (step.accepted && table.phase == CasinoPhase::BeforePeek) {
        const CasinoButtons b = casinoButtons(table, ledger());
        if (!b.insurance && !b.surrender && table.dealer[0].value() != 1)
            showStep(casinoPeek(table, ledger(), false));
    }
}

void CasinoBlackjackWindow::playMove(CasinoMove move) {
    // The verdict is taken before the move, on the values the player saw.
    const bool judged = CoachStore::instance().enabled() && coachValuesReady_;
    std::optional<double> chosen, best;
    CasinoMove bestMove = move;
    if (judged) {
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
    if (step.accepted && chosen && best) {
        const double bet = table.bet;
        ++tally_.decisions;
        if (*best - *chosen > CoachTolerance) {
            ++tally_.mistakes;
            tally_.cost += (*best - *chosen) * bet;
            coachNote_ = QStringLiteral("Best was %1: %2; yours %3 %4 \u2014 cost %5 credits")
                             .arg(upper(bestMove), twoDecimals(*best * bet), upper(move),
                                  twoDecimals(*chosen * bet), twoDecimals((*best - *chosen) * bet));
        }
    }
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
    showStep(casinoPeek(table, ledger(), true));
}

void CasinoBlackjackWindow::noinsurancebuttonClick() {
    showStep(casinoPeek(table, ledger(), false));
}

void CasinoBlackjackWindow::SpinButton1upClick() {
    if (setCasinoBet(table, std::min(table.bet + 1, CasinoMaxBet)))
        showbet->setText(QStringLiteral("Bet: %1").arg(table.bet));
}

void CasinoBlackjackWindow::SpinButton1DownClick() {
    if (setCasinoBet(table, std::max(table.bet - 1, CasinoMinBet)))
        showbet->setText(QStringLiteral("Bet: %1").arg(table.bet));
}

void CasinoBlackjackWindow::exitClick() {
    close();
}

bool CasinoBlackjackWindow::applyRules(const BlackjackRules& rules) {
    if (table.phase != CasinoPhase::Betting || !validRules(rules))
        return false;
    if (!setCasinoRules(table, rules))
        return false;
    // Whatever changed, the new rules start on a freshly shuffled shoe and a count from zero.
    table.shoe = makeShoe(rules, nextSeed());
    table.hands.clear();
    table.dealer.clear();
    table.holeShown = false;
    table.insurance = 0;
    QString problem;
    if (!saveCasinoRules(rules, &problem))
        ShowInfo(
            (problem + QStringLiteral(" The rules hold until the suite closes.")).toStdString());
    paintFelt();
    roundtext->setText(QStringLiteral("New rules, a new shoe: %1.").arg(rulesText(rules)));
    refreshCoachValues();
    if (chartbox->isChecked())
        requestChart();
    showTable();
    return true;
}

void CasinoBlackjackWindow::rulesbuttonClick() {
    if (table.phase != CasinoPhase::Betting)
        return;
    CasinoRulesDialog dialog(table.rules, this);
    if (dialog.exec() == QDialog::Accepted && dialog.chosenRules() != table.rules)
        applyRules(dialog.chosenRules());
}

CountDrill* CasinoBlackjackWindow::countDrill() {
    if (!drill_)
        drill_ = new CountDrill(table.rules.decks, nextSeed(), this);
    return drill_;
}

void CasinoBlackjackWindow::drillbuttonClick() {
    countDrill()->exec();
}

void CasinoBlackjackWindow::completePendingRound() {
    // Every hand left stands and the dealer plays on, as at a table the player leaves in the
    // middle of a round: what the round owes is paid now, before the visit ends.
    for (int guard = 0; guard < 64 && table.phase != CasinoPhase::Betting; ++guard) {
        const CasinoStep step = table.phase == CasinoPhase::BeforePeek
                                    ? casinoPeek(table, ledger(), false)
                                    : casinoStand(table, ledger());
        if (!step.accepted)
            break;
        showStep(step);
    }
}

} // namespace velmora
