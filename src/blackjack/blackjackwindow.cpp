// The BlackJack table window: the dealer's and the player's rows, the scores and the buttons.
#include "blackjack/blackjackwindow.h"

#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/text/text.h"
#include "platform/art/cardfaces.h"
#include "platform/art/pictures.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/fittedfont.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/soundform.h"
#include "platform/widgets/spinbutton.h"
#include "platform/widgets/symbollabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

namespace velmora {

// Runs the BlackJack table on screen: it builds the widgets, turns clicks and keys into calls on
// the rules, and shows what comes back. A click on DEAL, HIT, STAND or DOUBLE changes `table` and
// the ledger through one rules call, which returns a TableStep with the new cards, the stake and
// any outcome; the window then draws from that step and from `table`. The coach works beside this:
// showCoach leaves its advice in coachAdvice, and playMove judges the next move on it before the
// rules change the table. That order matters, as does building the widgets before anything writes
// to them.
Tbjackform* bjackform = nullptr;

namespace {

using namespace palette;

// Design pixels at 120 ppi.
constexpr int DesignWidth = 620;
// The height less StripTop leaves 72 design pixels for the button strip: a 40-pixel button with 16
// above and 16 below.
constexpr int DesignHeight = 456;
constexpr int StripTop = 384; // Panel1 runs from here to the bottom
constexpr int RowLeft = 26;
constexpr int CardStep = 34; // each card leaves this much of the one to its left showing
constexpr int DealerRowTop = 40;
constexpr int PlayerRowTop = 196;
// Card faces keep their own size, so each row is given the height a 96-pixel face needs at
// the smallest scale (0.8, a 96 ppi screen).
constexpr int RowHeight = 120;

// The sea-coast photograph with the table's felt laid over each card row and pale plates
// behind the navy texts, so they read against rock and sea alike. Painted for the screen's
// pixels: `ratio` device pixels to each pixel of `size`; `zoom` is the window's share of its
// scale that the player chose, which the photograph is stretched by as well.
QPixmap tablePicture(const QSize& size, qreal ratio, double zoom, const QList<QRect>& felts,
                     const QList<QRect>& plates) {
    // The pixmap is made in device pixels: a 620 x 384 size at ratio 1.5 gives 930 x 576.
    QPixmap pix(ratio == 1 ? size
                           : QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    // With the ratio set, all the drawing below stays in the coordinates of `size`, which are also
    // those of the felts and plates.
    pix.setDevicePixelRatio(ratio);
    // This green stays as the background when the photograph cannot be loaded, so the felts and
    // texts still have a table under them.
    pix.fill(QColor(18, 70, 40));
    QPainter painter(&pix);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect whole(QPoint(0, 0), size);
    // Above one device pixel per picture pixel the photograph is asked for at the larger scale and
    // smoothed; otherwise the plain pixmap is enough.
    if (ratio * zoom > 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(whole, pictureImageAt("seacoast", ratio * zoom));
    } else if (const QPixmap coast = picture("seacoast"); !coast.isNull()) {
        painter.drawPixmap(whole, coast);
    }
    const QColor gold(212, 175, 55);
    for (const QRect& r : felts) {
        QPainterPath path;
        path.addRoundedRect(QRectF(r), r.height() / 5.0, r.height() / 5.0);
        // The gradient runs straight down the felt. Both colours are partly transparent, so the
        // photograph shows faintly through.
        QLinearGradient felt(r.topLeft(), r.bottomLeft());
        felt.setColorAt(0, QColor(20, 110, 55, 215));
        felt.setColorAt(1, QColor(8, 72, 34, 230));
        painter.fillPath(path, felt);
        painter.setPen(QPen(gold, 2.0));
        painter.drawPath(path);
    }
    for (const QRect& r : plates) {
        QPainterPath path;
        // A radius of half the height gives the plate fully round ends.
        path.addRoundedRect(QRectF(r), r.height() / 2.0, r.height() / 2.0);
        painter.fillPath(path, QColor(255, 250, 225, 200));
        painter.setPen(QPen(gold, 1.5));
        painter.drawPath(path);
    }
    return pix;
}

// Gives back a button with its caption already shrunk to fit, but not connected and not yet set
// usable; buildLayout connects it and showButtons or buildLayout decides whether it can be
// pressed.
BevelPanel* tableButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QFont& font) {
    // Inside the border and the raised edge, with a pixel of air each side.
    auto* button = captionButton(parent, name, caption, geometry,
                                 fittedFont(font, {caption}, geometry.width() - 8), 2);
    button->setBorder(true);
    return button;
}

// Whole sentences for each side, so a translation words the player's and the dealer's score in
// its own way (the dealer is "die Bank" in German).
QString scoreText(bool player, int score) {
    // The mark is tested before the number is, so a score equal to it is worded as a blackjack and
    // is not compared with 21.
    if (score == BlackjackMark)
        return player ? Tbjackform::tr("Player has: BLACKJACK!")
                      : Tbjackform::tr("Dealer has: BLACKJACK!");
    // 21 itself is no bust: 21 reads "Player has: 21" and 22 reads "Player has: 22 BUST".
    if (score > 21)
        return (player ? Tbjackform::tr("Player has: %1 BUST")
                       : Tbjackform::tr("Dealer has: %1 BUST"))
            .arg(score);
    return (player ? Tbjackform::tr("Player has: %1") : Tbjackform::tr("Dealer has: %1"))
        .arg(score);
}

} // namespace

// The layout comes first because FormCreate writes to the labels and hides the card images, and
// the key bindings after it need the buttons to exist. scale_ is set in the initialiser list,
// since buildLayout measures everything with it.
Tbjackform::Tbjackform(QWidget* parent)
    : GameDialog(parent), scale_(LayoutScale::forWindow(120, DesignWidth, 640, 110.0 / 100.0)) {
    buildLayout();
    FormCreate();

    // Every action has a key; each does what a click on its button does.
    bindKey(Qt::Key_Return, dealbutton);
    // Qt reports the main Return key and the keypad's Enter as two keys, so both are bound to
    // DEAL.
    bindKey(Qt::Key_Enter, dealbutton);
    bindKey(Qt::Key_H, hitbutton);
    bindKey(Qt::Key_S, standbutton);
    bindKey(Qt::Key_D, doublebutton);
    bindBetKeys(SpinButton1);
    bindKey(Qt::Key_Escape, exit);
    dealbutton->setToolTip(tr("Deal a new round (Enter)"));
    hitbutton->setToolTip(tr("Take another card (H)"));
    standbutton->setToolTip(tr("Take no more cards (S)"));
    doublebutton->setToolTip(tr("Double the bet for one more card (D)"));
    SpinButton1->setToolTip(tr("Bet up (+) or down (-)"));
    exit->setToolTip(tr("Leave the table (Esc)"));
    setSpokenName(SpinButton1, tr("Bet up or down"));
}

Tbjackform::~Tbjackform() {
    FormDestroy();
}

// Creates every widget of the window once. Among sibling widgets Qt draws a later one over an
// earlier one, so the order of creation is also the stacking order: the background first, the card
// rows and texts over it.
void Tbjackform::buildLayout() {
    const LayoutScale& s = scale_;
    setFixedSize(s(DesignWidth), s(DesignHeight));
    const QFont base = font();

    // The background starts with an empty source and a plain colour. Its picture needs the places
    // of labels made further down, so the source is set near the end.
    Image1 = new BackgroundLabel(this, "Image1", BackgroundLabel::Source(), QColor(18, 70, 40));
    Image1->setGeometry(s.rect(0, 0, DesignWidth, StripTop));
    // Felt behind each row, wide enough for eleven cards and as tall as a face needs. A face
    // keeps its own pixel size whatever the screen, but grows with the player's zoom.
    const QSize face = (cardFaceSize(QStringLiteral("card1")) * s.zoom()).toSize();
    // 12 pixels of felt on each side, ten steps and one whole face. At scale 1 with a 71-pixel
    // face that is 24 + 340 + 71 = 435.
    const int feltWidth = s(24 + 10 * CardStep) + face.width();
    // The felt begins 12 pixels left of the first card and 8 above the row, and its extra 16 in
    // height leaves 8 below as well.
    auto feltFor = [&](int rowTop) {
        return QRect(s(RowLeft) - s(12), s(rowTop) - s(8), feltWidth, face.height() + s(16));
    };

    auto heading = [&](const QString& name, const QString& text, int y) {
        auto* label = new Label3D(this, name);
        label->setGeometry(s.rect(RowLeft - 4, y, 240, 27));
        label->setFont(s.font(base, 19, true, true));
        label->setColor(Navy);
        label->setText(text);
        return label;
    };
    Label3D1 = heading("Label3D1", tr("Dealers Hand"), DealerRowTop - 34);
    Label3D2 = heading("Label3D2", tr("Players Hand"), PlayerRowTop - 34);

    // Fills places 1 to HandPlaces and leaves element 0 null, so any loop over d or p has to start
    // at 1.
    auto row = [&](std::array<QLabel*, HandPlaces + 1>& images, const char* prefix, int top) {
        for (int k = 1; k <= HandPlaces; ++k) {
            auto* image = new SymbolLabel(this); // the face drawn for the screen's pixels
            image->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k));
            // The third card, for example, starts at 26 + 2 x 34 = 94 design pixels.
            image->setGeometry(QRect(QPoint(s(RowLeft + (k - 1) * CardStep), s(top)), face));
            image->hide();
            images[k] = image; // made in order, so each card lies over the one to its left
        }
    };
    row(d, "d", DealerRowTop);
    row(p, "p", PlayerRowTop);
    // The rows are 156 apart and 152 are needed: the dealer's face ends at 160 and the player's
    // heading starts at 162.
    static_assert(PlayerRowTop - DealerRowTop >= RowHeight + 32);
    // Below the player's row there are 188 pixels and 180 are needed: the scores take 322 to 347
    // and the outcome line takes 348 to the strip at 384.
    static_assert(StripTop - PlayerRowTop >= RowHeight + 60);

    gameovertext = new QLabel(this);
    gameovertext->setObjectName("gameovertext");
    gameovertext->setGeometry(s.rect(DesignWidth - 236, 8, 220, 30));
    gameovertext->setFont(s.font(base, 22, true, true));
    gameovertext->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        // A widget's palette is read-only in place, so a copy is changed and handed back.
        QPalette pal = gameovertext->palette();
        pal.setColor(QPalette::WindowText, Maroon);
        gameovertext->setPalette(pal);
    }

    // A score label's font shows its longest text whole, a bust with two digits included.
    auto scoreLabel = [&](const QString& name, int x, bool player) {
        auto* label = new Label3D(this, name);
        label->setGeometry(s.rect(x, PlayerRowTop + RowHeight + 6, 236, 25));
        label->setFont(fittedFont(s.font(base, 17, true),
                                  {scoreText(player, BlackjackMark), scoreText(player, 26)},
                                  label->width() - 4));
        label->setColor(Navy);
        return label;
    };
    playerscoretext = scoreLabel("playerscoretext", RowLeft - 4, true);
    dealerscoretext = scoreLabel("dealerscoretext", 256, false);

    whowinstext = new Label3D(this, "whowinstext");
    whowinstext->setGeometry(s.rect(DesignWidth - 330, StripTop - 36, 316, 36));
    // The designed font is kept because showPlayerStep fits each outcome starting from it; fitting
    // from the label's current font would leave the text small after one long outcome.
    whoWinsFont_ = s.font(base, 30, true, true);
    whowinstext->setFont(whoWinsFont_);
    whowinstext->setColor(Qt::red);
    whowinstext->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Panel1 = new BevelPanel(this, "Panel1");
    // The buttons, the bet arrows and the money labels are children of this panel, so their
    // coordinates below count from its top left corner.
    Panel1->setGeometry(s.rect(0, StripTop, DesignWidth, DesignHeight - StripTop));
    Panel1->setColor(Navy);
    Panel1->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 1);

    const QFont buttonFont = s.font(base, 16, true);
    const int by = 16, bh = 40;
    exit = tableButton(Panel1, "exit", tr("EXIT"), s.rect(10, by, 70, bh), buttonFont);
    // The second argument of tr is a note for translators and also tells apart equal captions with
    // different meanings.
    dealbutton = tableButton(Panel1, "dealbutton", tr("DEAL", "BlackJack: deal a round"),
                             s.rect(88, by, 70, bh), buttonFont);
    hitbutton = tableButton(Panel1, "hitbutton", tr("HIT", "BlackJack: take a card"),
                            s.rect(166, by, 70, bh), buttonFont);
    standbutton = tableButton(Panel1, "standbutton", tr("STAND", "BlackJack: take no more cards"),
                              s.rect(244, by, 78, bh), buttonFont);
    doublebutton = tableButton(Panel1, "doublebutton", tr("DOUBLE", "BlackJack: double the bet"),
                               s.rect(330, by, 88, bh), buttonFont);
    // EXIT is made usable here once, since showButtons does not touch it.
    exit->setUsable(true);

    SpinButton1 = new SpinButton(Panel1, "SpinButton1");
    SpinButton1->setGeometry(s.rect(428, 8, 24, 56));

    const QFont moneyFont = s.font(base, 14, true);
    showbet = moneyLabel(Panel1, "showbet", s.rect(460, 6, 150, 19), moneyFont);
    showwin = moneyLabel(Panel1, "showwin", s.rect(460, 26, 150, 19), moneyFont);
    showcredits = moneyLabel(Panel1, "showcredits", s.rect(460, 46, 150, 19), moneyFont);

    // A plate as wide as the heading's text; one plate under both score texts.
    auto plateFor = [&](const Label3D* label, const QString& text) {
        const int width = QFontMetrics(label->font()).horizontalAdvance(text);
        return QRect(label->x() - s(8), label->y(), width + s(20), label->height());
    };
    // One rectangle from the felts' left edge to about the right edge of the dealer's score label,
    // so both scores share it.
    const QRect scoreLine(s(RowLeft) - s(12), playerscoretext->y(),
                          dealerscoretext->geometry().right() - s(RowLeft) + s(12),
                          playerscoretext->height());
    const QList<QRect> felts = {feltFor(DealerRowTop), feltFor(PlayerRowTop)};
    const QList<QRect> plates = {plateFor(Label3D1, Label3D1->text()),
                                 plateFor(Label3D2, Label3D2->text()), scoreLine};
    // Everything is captured by value: the lists and the scale reference are locals of this
    // function, and the label may call the source after it has returned.
    Image1->setSource([size = Image1->size(), zoom = s.zoom(), felts, plates](qreal ratio) {
        return tablePicture(size, ratio, zoom, felts, plates).toImage();
    });

    // The coach's panel in the free strip right of the felts.
    {
        // QRect's right() is the last column inside the rectangle. At scale 1 with a 71-pixel face
        // the felt ends at 448, the panel starts at 458 and is 152 wide.
        const int left = feltFor(DealerRowTop).right() + s(10);
        coachpanel = new QLabel(this);
        coachpanel->setObjectName("coachpanel");
        coachpanel->setGeometry(left, s(DealerRowTop), s(DesignWidth) - left - s(10), s(150));
        coachpanel->setFont(s.font(base, 13, true));
        coachpanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        coachpanel->setWordWrap(true);
        coachpanel->setTextFormat(Qt::RichText);
        coachpanel->setMargin(s(6));
        // Without this a child label would not paint the Window colour set below, and the white
        // text would stand directly on the photograph.
        coachpanel->setAutoFillBackground(true);
        QPalette pal = coachpanel->palette();
        pal.setColor(QPalette::Window, QColor(0, 30, 20, 170));
        pal.setColor(QPalette::WindowText, Qt::white);
        coachpanel->setPalette(pal);
        coachpanel->hide();
        // Passing `this` as the context makes Qt drop the connection when the window is destroyed,
        // though the store lives on.
        connect(&CoachStore::instance(), &CoachStore::enabledChanged, this,
                [this](bool) { showCoach(); });
    }

    connect(exit, &BevelPanel::clicked, this, &Tbjackform::exitClick);
    connect(dealbutton, &BevelPanel::clicked, this, &Tbjackform::dealbuttonClick);
    connect(hitbutton, &BevelPanel::clicked, this, &Tbjackform::hitbuttonClick);
    connect(standbutton, &BevelPanel::clicked, this, &Tbjackform::standbuttonClick);
    connect(doublebutton, &BevelPanel::clicked, this, &Tbjackform::doublebuttonClick);
    connect(SpinButton1, &SpinButton::upClicked, this, &Tbjackform::SpinButton1upClick);
    connect(SpinButton1, &SpinButton::downClicked, this, &Tbjackform::SpinButton1DownClick);
}

// Puts a fresh table in place and shows it. The table is assigned first because the bet text, the
// shuffle and the button states all read it.
void Tbjackform::FormCreate() {
    setWindowTitle(tr("Velmora Casino - BlackJack"));
    table = BlackjackTable{}; // the deck in order, a bet of 2, the card values
    showbet->setText(tr("Bet: %1").arg(table.currentBet));
    showCredits(showcredits);
    reshuffle();
    resetTable();
    // Set after the shuffle, so the table starts from position 1 whatever the calls above left
    // there.
    table.nextCardPos = 1;
}

// Runs at each show event, so credits won or spent elsewhere while the window was hidden are
// brought up to date.
void Tbjackform::FormShow() {
    showCredits(showcredits);
}

void Tbjackform::FormDestroy() {}

void Tbjackform::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    FormShow();
}

// The rules decide which actions are open; this copies their answer to the buttons. It has to run
// after each change to `table`, or a button would offer a move the rules refuse.
void Tbjackform::showButtons() {
    const TableButtons b = tableButtons(table);
    dealbutton->setUsable(b.deal);
    hitbutton->setUsable(b.hit);
    standbutton->setUsable(b.stand);
    doublebutton->setUsable(b.doubleDown);
}

void Tbjackform::SpinButton1DownClick() {
    // The rules decide whether the bet may change; on a false answer the label already shows the
    // right bet.
    if (lowerBet(table))
        showbet->setText(tr("Bet: %1").arg(table.currentBet));
}

void Tbjackform::SpinButton1upClick() {
    if (raiseBet(table))
        showbet->setText(tr("Bet: %1").arg(table.currentBet));
}

void Tbjackform::exitClick() {
    close();
}

// Clears the texts and hides every card, but leaves `table` alone. dealbuttonClick calls it before
// placing the new cards; called afterwards it would hide them.
void Tbjackform::resetTable() {
    showbet->setText(tr("Bet: %1").arg(table.currentBet));
    dealerscoretext->setText({});
    playerscoretext->setText({});
    gameovertext->clear();
    whowinstext->setText({});
    showwin->setText(tr("Won: %1").arg(0));
    showButtons();
    for (int k = 1; k <= HandPlaces; ++k) {
        d[k]->hide();
        p[k]->hide();
    }
}

void Tbjackform::reshuffle() {
    // The qualifier is needed: inside the class the plain name means this member, which would call
    // itself.
    velmora::reshuffle(table, ledger().shufflePasses);
    // The count covers one run through the deck, so it goes back to nothing together with the
    // shuffle.
    seenCards.reset();
}

// Puts one card of a step on the table: picks the row by its owner and the label by its place,
// then sets picture, spoken name and size before showing it.
void Tbjackform::dealCard(const DealtCard& card) {
    // Element 0 of each row is null and nothing exists past HandPlaces, so a place outside 1 to
    // HandPlaces is dropped before it is used as an index.
    if (card.place < 1 || card.place > HandPlaces)
        return;
    QLabel* image = (card.toPlayer ? p : d)[card.place];
    const QPixmap face = cardFace(QStringLiteral("card%1").arg(card.card));
    image->setPixmap(face);
    const QString spoken = spokenCard(QStringLiteral("card%1").arg(card.card));
    // A picture with no spoken card name is read out as face down.
    const QString shown = spoken.isEmpty() ? tr("face down") : spoken;
    setSpokenName(image, (card.toPlayer ? tr("Player card %1: %2") : tr("Dealer card %1: %2"))
                             .arg(card.place)
                             .arg(shown));
    // The label takes the size of the picture it holds, times the zoom: 71 x 96 at 1.25 gives 89 x
    // 120. A missing picture leaves the size as it was.
    if (!face.isNull())
        image->resize((face.deviceIndependentSize() * scale_.zoom()).toSize());
    image->show();
}

void Tbjackform::showPlayerScore() {
    playerscoretext->setText(scoreText(true, table.playerScore));
}

void Tbjackform::showDealerScore() {
    dealerscoretext->setText(scoreText(false, table.dealerScore));
}

// A refused deal shows its message and leaves the last round on the table. An accepted one starts
// the coach's record afresh, clears the table and then lays out the step's cards.
void Tbjackform::dealbuttonClick() {
    const TableStep step = dealRound(table, ledger());
    if (!step.refusal.empty())
        ShowInfo(step.refusal);
    if (!step.accepted)
        return;
    // The new cards are counted before showCoach runs, since the coach starts its round from this
    // count.
    seenCards.see(step);
    // These four belong to one round; left over, they would put the last round's costs into the
    // new round's record.
    coachRound_ = false;
    coachNote_.clear();
    coachBest_.reset();
    coachCost_ = 0;
    showCredits(showcredits);
    resetTable();
    for (const DealtCard& card : step.cards)
        dealCard(card);
    showButtons();
    showPlayerScore();
    showDealerScore();
    showCoach();
}

void Tbjackform::hitbuttonClick() {
    playMove(BlackjackMove::Hit);
}

void Tbjackform::standbuttonClick() {
    playMove(BlackjackMove::Stand);
}

void Tbjackform::doublebuttonClick() {
    playMove(BlackjackMove::DoubleDown);
}

// Judges the move, then makes it. The verdict has to come first: the move changes the table, and
// showCoach at the end replaces the advice the player was acting on.
void Tbjackform::playMove(BlackjackMove move) {
    const bool judged = CoachStore::instance().enabled() && coachAdvice.ready &&
                        table.phase == TablePhase::PlayerTurn;
    const CoachVerdict verdict =
        judged ? BlackjackCoach::judge(coachAdvice, move, table.currentBet) : CoachVerdict{};
    // Whatever is not Hit or Stand is played as a double.
    const TableStep step = move == BlackjackMove::Hit     ? hitPlayer(table, ledger())
                           : move == BlackjackMove::Stand ? standPlayer(table, ledger())
                                                          : doublePlayer(table, ledger());
    if (step.accepted) {
        seenCards.see(step);
        // A refused DOUBLE was no decision; a move taken is judged once.
        if (judged) {
            CoachStore::instance().record(GameId::BlackJack, verdict);
            // The round's record: the best value at its first judged move, less what every
            // mistake in it cost.
            if (!coachBest_)
                coachBest_ = verdict.best;
            // Costs add up over the round: two mistakes costing 0.20 and 0.10 leave 0.30 here,
            // while the best value stays that of the first judged move.
            coachCost_ += verdict.mistake ? verdict.cost() : 0.0;
            if (verdict.mistake)
                coachNote_ = QString::fromStdString(verdict.note);
        }
    }
    // Comes after the bookkeeping above, because a step that settles the round writes coachBest_
    // and coachCost_ into the history.
    showPlayerStep(step);
    showCoach();
}

// Rebuilds the panel from the table as it stands and leaves the advice in coachAdvice for playMove
// to judge by.
void Tbjackform::showCoach() {
    const bool on = CoachStore::instance().enabled();
    coachpanel->setVisible(on);
    // Cleared on each call, so advice for an earlier position does not outlive it.
    coachAdvice = {};
    if (!on)
        return;
    QString html = tr("<b>Coach</b> (expected credits)");
    if (table.phase == TablePhase::PlayerTurn) {
        // The coach is started once a round, at the first advice asked for. When it is switched on
        // in mid-round that happens then, with the cards already counted.
        if (!coachRound_) {
            coach_.startRound(table, seenCards);
            coachRound_ = true;
        }
        // The second argument says whether the credits left would cover the current bet once more.
        coachAdvice = coach_.advise(table, ledger().credits >= table.currentBet);
        for (int i = 0; i < coachAdvice.rankedCount; ++i) {
            const BlackjackMove move = coachAdvice.ranked[std::size_t(i)];
            // The value is per credit staked and is shown for the whole bet: 0.25 at a bet of 4
            // reads 1.00.
            const double perCredit = moveValue(coachAdvice.choices, move);
            // In the language's figures, with a true minus sign.
            const QString value = decimalText(perCredit * table.currentBet, 2)
                                      .replace(QLatin1Char('-'), QChar(0x2212));
            html += i == 0 ? QStringLiteral("<br><span style=\"color:#7CFC7C\">%1 %2</span>")
                           : QStringLiteral("<br>%1 %2");
            // Filled in before the next line is appended, so the text holds one pair of
            // placeholders at a time. Passing both strings in one call keeps a percent sign in the
            // name from being taken for a placeholder.
            html = html.arg(QString::fromStdString(nameText(moveName(move))), value);
        }
    }
    // The panel shows rich text, so the note is escaped before it goes in.
    if (!coachNote_.isEmpty())
        html += QStringLiteral("<br><span style=\"color:#FFD27F\">%1</span>")
                    .arg(coachNote_.toHtmlEscaped());
    coachpanel->setText(html);
    // As tall as its lines, no taller than the room right of the felts.
    coachpanel->resize(coachpanel->width(),
                       qMin(scale_(150), coachpanel->heightForWidth(coachpanel->width())));
}

// Shows an accepted step on top of what is already on the table: the cards are added, not redrawn,
// and everything after the settled test belongs to the end of a round.
void Tbjackform::showPlayerStep(const TableStep& step) {
    if (!step.refusal.empty())
        ShowInfo(step.refusal);
    if (!step.accepted)
        return;
    if (step.stakeTaken > 0)
        showCredits(showcredits);
    for (const DealtCard& card : step.cards)
        dealCard(card);
    showButtons();
    showPlayerScore();
    // While the round goes on the dealer's score stays as the deal showed it.
    if (!step.settled)
        return;
    showDealerScore();
    const QString outcome = QString::fromStdString(nameText(step.outcome.text));
    whowinstext->setFont(fittedFont(whoWinsFont_, {outcome}, whowinstext->width() - 2));
    whowinstext->setText(outcome);
    announce(whowinstext);
    // A round that returns nothing leaves the credits and "Won: 0" as they are.
    if (step.outcome.returned > 0) {
        showCredits(showcredits);
        showwin->setText(tr("Won: %1").arg(step.outcome.returned));
    }
    RoundRecord round = blackjackRecord(table, step);
    // A round without a judged move keeps the record's own values. Otherwise a best value of 0.80
    // with mistakes costing 0.30 is recorded as played at 0.50.
    if (coachBest_) {
        round.bestValue = *coachBest_;
        round.playedValue = *coachBest_ - coachCost_;
    }
    recordRound(round);
    if (step.outcome.cue != CueNone)
        PlayCue(step.outcome.cue);
    gameovertext->setText(tr("GAME OVER"));
    // Announced last, when the label already holds what the round paid.
    announce(showwin);
}

} // namespace velmora
