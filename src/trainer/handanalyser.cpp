// The hand analyser: a deck to click, a line to type, and the 32 holds ranked.
#include "trainer/handanalyser.h"

#include "core/odds/pokerengine.h"
#include "core/odds/trainer.h"
#include "core/rules/cardtext.h"
#include "core/text/text.h"
#include "platform/art/cardfaces.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/symbollabel.h"
#include "trainer/trainerfaces.h"
#include "trainer/trainerrecords.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace velmora {

namespace {

using namespace palette;

// Design pixels.
constexpr int DeckCardWidth = 27;
constexpr int DeckCardHeight = 36;
constexpr int DeckPitchX = 30;
// Row 3 starts at 3 * 38 + 2 = 116 and ends at 116 + 36 = 152, exactly DeckRows * DeckPitchY, so a
// taller card or a larger offset would be clipped by the deck area.
constexpr int DeckPitchY = 38;
constexpr int DeckRows = 4; // a suit a row; the jokers at the end of the first rows
constexpr int RowHeight = 30;
constexpr int Gap = 6;

// A card of the deck: a face that reports a click. Deaf to the keyboard; the typed line is the
// keyboard's way to a hand.
class DeckCard : public SymbolLabel {
public:
    // The callback is called without a check, so it must not be empty.
    DeckCard(QWidget* parent, std::function<void()> clicked)
        : SymbolLabel(parent), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release inside the card, so a press can be cancelled by dragging off it. The
    // callback runs within this card's own event, so it must not rebuild the deck, which would
    // delete the card under it.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
    }

private:
    std::function<void()> clicked_;
};

// The typed line keeps Enter to itself: it analyses, and never reaches the table behind as DEAL.
class HandEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The base class goes first, so the key edits the text or emits returnPressed. Accepting
    // afterwards stops the event from passing on to the parent widgets.
    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space)
            event->accept();
    }
};

// Object name of a deck card: a prefix and the same card text that deckClicked writes into the
// typed line.
QString deckCardName(PokerFamily family, CardNumber card) {
    return QStringLiteral("deck") +
           QString::fromStdString(cardText(card, familyInfo(family).deckSize));
}

} // namespace

// Builds the fixed controls from the top down in design pixels. The deck area stays empty and the
// table has no columns until setMachine is called, since both depend on the machine's family.
HandAnalyser::HandAnalyser(QWidget* parent, const LayoutScale& scale, int width, int height)
    : QWidget(parent), scale_(scale) {
    setObjectName(QStringLiteral("handAnalyser"));
    resize(scale_(width), scale_(height));
    const QFont font = scale_.font(suiteFont(), 12);
    const QFont bold = scale_.font(suiteFont(), 13, true);

    deckArea_ = new QWidget(this);
    deckArea_->setObjectName(QStringLiteral("analyserDeck"));
    const int deckHeight = DeckRows * DeckPitchY;
    deckArea_->setGeometry(scale_.rect(0, 0, width, deckHeight));
    setSpokenName(deckArea_, tr("The machine's cards: click five to analyse"));

    // y runs down the window: the typed line at 152 + 6 = 158, the message at 158 + 30 + 3 = 191,
    // the table at 191 + 22 + 3 = 216. The height passed in must exceed 216 to leave the table any
    // room.
    int y = deckHeight + Gap;
    constexpr int ButtonWidth = 70;
    // Three buttons with a gap before each take 3 * 76 = 228. At a width of 420 the line gets 192
    // and the buttons start at 198, 274 and 350, the last ending at 420.
    const int editWidth = width - 3 * (ButtonWidth + Gap);
    handEdit = new HandEdit(this);
    handEdit->setObjectName(QStringLiteral("handEdit"));
    handEdit->setFont(scale_.font(suiteFont(), 15));
    handEdit->setGeometry(scale_.rect(0, y, editWidth, RowHeight));
    // The cards are typed as the analyser reads them, in every language: "Ah" is the ace of hearts.
    handEdit->setPlaceholderText(tr("Type a hand: Ah Kh Qh Jh 2c"));
    handEdit->setMaxLength(80);
    setSpokenName(handEdit, tr("Hand to analyse, five cards such as Ah Kh Qh Jh 2c"));
    connect(handEdit, &QLineEdit::returnPressed, this, &HandAnalyser::analyseTyped);

    // Reads y by reference, so the buttons must be made before y moves on to the message row.
    auto button = [&](const char* name, const QString& caption, int x, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(bold);
        b->setGeometry(scale_.rect(x, y, ButtonWidth, RowHeight));
        // In a dialog a push button is auto-default and could be pressed by Enter, which here
        // belongs to the typed line.
        b->setAutoDefault(false);
        b->setToolTip(tip);
        return b;
    };
    int x = editWidth + Gap;
    analyseButton =
        button("analyseButton", tr("&Analyse"), x, tr("Rank every hold of the typed hand (Enter)"));
    x += ButtonWidth + Gap;
    clearButton = button("clearButton", tr("C&lear"), x, tr("Put every card back on the deck"));
    x += ButtonWidth + Gap;
    copyButton = button("copyButton", tr("Cop&y"), x, tr("Copy the hand and its 32 holds as text"));
    connect(analyseButton, &QPushButton::clicked, this, &HandAnalyser::analyseTyped);
    // The picks and the hand go first because markDeck and fillTable draw from them. The message
    // can come last, since fillTable sets none when there is no hand.
    connect(clearButton, &QPushButton::clicked, this, [this] {
        picked_.clear();
        hand_.reset();
        handEdit->clear();
        markDeck();
        fillTable();
        setMessage(tr("Click five cards on the deck, or type them."), false);
    });
    connect(copyButton, &QPushButton::clicked, this, [this] {
        // Without a hand the report is empty and the clipboard keeps what it had.
        if (const QString text = reportText(); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });

    y += RowHeight + Gap / 2;
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("analyserMessage"));
    message->setFont(bold);
    message->setGeometry(scale_.rect(0, y, width, 22));
    y += 22 + Gap / 2;

    holdsTable = new QTableWidget(this);
    holdsTable->setObjectName(QStringLiteral("holdsTable"));
    holdsTable->setFont(font);
    holdsTable->setGeometry(scale_.rect(0, y, width, height - y));
    holdsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    holdsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    holdsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    holdsTable->verticalHeader()->setDefaultSectionSize(scale_(19));
    holdsTable->verticalHeader()->setMinimumWidth(scale_(24));
    holdsTable->horizontalHeader()->setFont(bold);
    holdsTable->setWordWrap(false);
    setSpokenName(holdsTable, tr("Every hold of the hand, best first"));
    setMessage(tr("Click five cards on the deck, or type them."), false);
}

// Both flags compare against the old machine, so they must be worked out before the members are
// overwritten. With the same family the hand survives: going from 1 coin to 5 just ranks it again,
// and ready turning true fills a table that was waiting.
void HandAnalyser::setMachine(const VideoPokerMachine& machine, int coins, bool ready) {
    const bool sameDeck = machine.family == machine_.family && !deck_.empty();
    const bool changed = machine.pays != machine_.pays || machine.family != machine_.family ||
                         coins != coins_ || ready != ready_ || machine.id != machine_.id;
    machine_ = machine;
    coins_ = coins;
    ready_ = ready;
    if (!sameDeck) {
        // Another deck: its own cards, and no hand of the old deck.
        picked_.clear();
        hand_.reset();
        handEdit->clear();
        buildDeck(0, deckArea_->width());
    }
    // A new deck counts even if nothing else changed: the first call may match the initial values
    // in each compared field and still needs its table headers.
    if (changed || !sameDeck) {
        markDeck();
        fillTable();
    }
}

// Replaces the card labels. deck_ holds plain pointers that markDeck walks, so it is emptied
// together with the deletion.
void HandAnalyser::buildDeck(int, int) {
    for (auto& [card, label] : deck_)
        delete label;
    deck_.clear();
    const int size = familyInfo(machine_.family).deckSize;
    for (CardNumber card = 1; card <= size; ++card) {
        // Suits in rows, aces first; the jokers after the kings.
        const int column = card <= 52 ? (card - 1) % 13 : 13;
        const int row = card <= 52 ? (card - 1) / 13 : card - 53;
        auto* face = new DeckCard(deckArea_, [this, card] { deckClicked(card); });
        face->setObjectName(deckCardName(machine_.family, card));
        face->setGeometry(scale_.rect(column * DeckPitchX + 2, row * DeckPitchY + 2, DeckCardWidth,
                                      DeckCardHeight));
        face->setScaledContents(true);
        face->setPixmap(cardFace(trainerFaceName(machine_.family, card)));
        face->setToolTip(trainerSpokenCard(machine_.family, card));
        setSpokenName(face, trainerSpokenCard(machine_.family, card));
        // A child made after its parent is on screen stays hidden until shown, as happens when the
        // machine changes.
        face->show();
        deck_.emplace_back(card, face);
    }
}

// Redraws the marks from picked_, so it must follow each change to it. The frame is at least 2
// real pixels wide however small the scale, and an empty style sheet takes it off again.
void HandAnalyser::markDeck() {
    for (auto& [card, label] : deck_) {
        const bool picked = std::find(picked_.begin(), picked_.end(), card) != picked_.end();
        // A picked card stands out in a yellow frame; the others stay as they are.
        label->setStyleSheet(picked ? QStringLiteral("border: %1px solid #ffd000; background: "
                                                     "#ffd000;")
                                          .arg(qMax(2, scale_(2)))
                                    : QString());
        const QString spoken = trainerSpokenCard(machine_.family, card);
        setSpokenName(label, picked ? tr("%1, picked").arg(spoken) : spoken);
    }
}

// A click toggles a card. picked_ keeps the order of the clicks, which becomes the order of the
// hand; a card put back and picked again goes to the end. A sixth card is refused before anything
// but the message changes.
void HandAnalyser::deckClicked(CardNumber card) {
    const auto found = std::find(picked_.begin(), picked_.end(), card);
    if (found != picked_.end()) {
        picked_.erase(found);
    } else if (picked_.size() < 5) {
        picked_.push_back(card);
    } else {
        setMessage(tr("Five cards are picked: click one to put it back."), true);
        return;
    }
    const int deckSize = familyInfo(machine_.family).deckSize;
    QStringList texts;
    for (const CardNumber c : picked_)
        texts << QString::fromStdString(cardText(c, deckSize));
    handEdit->setText(texts.join(QLatin1Char(' ')));
    // hand_ is set before the signal, so a slot that asks for reportText gets the new hand, while
    // the deck marks and the table are refreshed after the slots return.
    if (picked_.size() == 5) {
        Hand hand{};
        std::copy(picked_.begin(), picked_.end(), hand.begin());
        hand_ = hand;
        emit handShown();
    } else {
        // Fewer than five cards are no hand, so fillTable empties the table and leaves this
        // message standing. With two picked it asks for 5 - 2 = 3 more.
        hand_.reset();
        setMessage(picked_.size() == 4 ? tr("Pick 1 more card.")
                                       : tr("Pick %1 more cards.").arg(5 - picked_.size()),
                   false);
    }
    markDeck();
    fillTable();
}

void HandAnalyser::analyseTyped() {
    const HandParse parsed =
        parseHand(handEdit->text().toStdString(), familyInfo(machine_.family).deckSize);
    if (!parsed.hand) {
        // The fault is told where the hand was typed; the hand analysed before stays.
        setMessage(QString::fromStdString(parsed.error) + QLatin1Char('.'), true);
        return;
    }
    // This also rewrites the line in the form handText gives. The signal is sent from here and
    // from deckClicked, not from showHand, so code that calls showHand directly does not hear its
    // own hand back.
    showHand(*parsed.hand);
    emit handShown();
}

// Checks a hand by writing it as text and parsing that again: it must come back equal, so the
// rules are those of the typed line. On false the old hand, picks and table stay and just the
// message changes.
bool HandAnalyser::showHand(const Hand& hand) {
    const HandParse check = parseHand(handText(hand, familyInfo(machine_.family).deckSize),
                                      familyInfo(machine_.family).deckSize);
    if (!check.hand || *check.hand != hand) {
        setMessage(tr("That is not five different cards of this machine's deck."), true);
        return false;
    }
    hand_ = hand;
    // The deck takes over the hand, so the next click on one of its cards removes that card from
    // these five.
    picked_.assign(hand.begin(), hand.end());
    handEdit->setText(QString::fromStdString(handText(hand, familyInfo(machine_.family).deckSize)));
    markDeck();
    fillTable();
    return true;
}

QString HandAnalyser::reportText() const {
    if (!hand_)
        return {};
    return QString::fromStdString(holdsReport(machine_, *hand_, coins_));
}

// The tooltip repeats the text in case it is wider than the one-line label. Faults are also
// announced, ordinary progress is not.
void HandAnalyser::setMessage(const QString& text, bool fault) {
    message->setText(text);
    message->setStyleSheet(QStringLiteral("color: %1;").arg(fault ? Red.name() : Navy.name()));
    message->setToolTip(text);
    if (fault)
        announce(message);
}

// Rebuilds the table from machine_, hand_, coins_ and ready_, so it must run after any of them
// changes. With a hand it also replaces the message, by the best hold or by the note that the
// machine is being prepared.
void HandAnalyser::fillTable() {
    const PokerFamilyInfo& info = familyInfo(machine_.family);
    // One column for each paying line and one for no win. With 9 paying lines this is 10, the
    // table has 12 columns, and the last, column 11, is the one for nothing.
    const int lines = int(info.lines.size()) + 1;
    // Deletes the old items and the headers but keeps the row count, hence the explicit zero rows
    // in the early returns below.
    holdsTable->clear();
    holdsTable->setColumnCount(2 + lines);
    QStringList headers = {tr("Hold", "The cards kept"), tr("Credits", "What a hold is worth")};
    for (const PokerLine& line : info.lines)
        headers << QString::fromStdString(nameText(line.name));
    headers << tr("Nothing", "No paying hand after the draw");
    holdsTable->setHorizontalHeaderLabels(headers);
    copyButton->setEnabled(hand_.has_value());
    if (!hand_) {
        holdsTable->setRowCount(0);
        return;
    }
    // The hand is kept while the machine is not ready; setMachine sees the change of ready and
    // comes back here to rank it.
    if (!ready_) {
        holdsTable->setRowCount(0);
        setMessage(tr("Preparing the machine\u2026 the holds follow."), false);
        return;
    }
    // The code below relies on the best hold coming first and on at least one result, since it
    // reads ranked[0].
    const std::vector<HoldResult> ranked = rankHolds(machine_, *hand_, coins_);
    holdsTable->setRowCount(int(ranked.size()));
    for (int row = 0; row < int(ranked.size()); ++row) {
        const HoldResult& hold = ranked[std::size_t(row)];
        auto* name = new QTableWidgetItem(
            QString::fromStdString(trainerHoldName(machine_, *hand_, hold.mask)));
        if (row == 0) {
            QFont f = name->font();
            f.setBold(true);
            name->setFont(f);
        }
        holdsTable->setItem(row, 0, name);
        // The value is per coin: 0.8 at 5 coins shows as 4 credits.
        auto* value = new QTableWidgetItem(decimalText(hold.value * coins_, 4));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        holdsTable->setItem(row, 1, value);
        // counts must follow the order of the paying lines, with the no-win count after them,
        // because the index alone picks the column. The second bound keeps a shorter list from
        // being read past its end.
        for (int line = 0; line < lines && line < int(hold.counts.size()); ++line) {
            // A count of 9 in 47 draws gives about 0.19. Zero draws give 0 instead of a division
            // by zero, and a chance of 0 is shown as a dash.
            const double chance =
                hold.draws > 0 ? double(hold.counts[std::size_t(line)]) / double(hold.draws) : 0;
            auto* cell =
                new QTableWidgetItem(chance > 0 ? chanceText(chance) : QStringLiteral("\u2013"));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            holdsTable->setItem(row, 2 + line, cell);
        }
    }
    // Widths are fitted once the cells are filled, because they are measured from the contents.
    holdsTable->resizeColumnsToContents();
    holdsTable->selectRow(0);
    const QString best = QString::fromStdString(trainerHoldName(machine_, *hand_, ranked[0].mask));
    const QString worth = decimalText(ranked[0].value * coins_, 2);
    // One coin has its own sentence, so each wording can be translated whole. The worth has 2
    // decimals here against 4 in the table.
    setMessage(coins_ == 1 ? tr("Best: %1, %2 credits a hand at 1 coin.").arg(best, worth)
                           : tr("Best: %1, %2 credits a hand at %3 coins.")
                                 .arg(best, worth, QString::number(coins_)),
               false);
}

} // namespace velmora
