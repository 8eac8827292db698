// The count drill: a run of cards at the player's pace, the running count asked at its end.
#include "casinoblackjack/countdrill.h"

#include "casinoblackjack/casinoblackjackwindow.h"
#include "platform/art/cardfaces.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/layoutscale.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Puts a plus sign before a count above zero; zero and negative counts print as they are: 3 gives
// "+3", 0 gives "0", -2 gives "-2".
QString signedCount(int count) {
    return count > 0 ? QStringLiteral("+%1").arg(count) : QString::number(count);
}

} // namespace

// Builds the controls and shuffles the shoe, but deals nothing: a run begins with startRun(). Each
// widget has the dialog or the felt as its parent, so Qt deletes them with it and the pointers
// kept here own nothing.
CountDrill::CountDrill(int decks, std::uint64_t seed, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CountDrill"));
    setWindowTitle(tr("Velmora Casino - Count drill"));
    rules_.decks = decks;
    // The cut card is looked at only between runs, by startRun().
    rules_.penetrationPercent = 90;
    shoe_ = makeShoe(rules_, seed);
    const LayoutScale scale = LayoutScale::forWindow(120, 520);
    setFont(scale.font(suiteFont(), 16));

    cardsBox = new QComboBox(this);
    cardsBox->setObjectName(QStringLiteral("cardsBox"));
    // The order matters: Timer1Timer() takes the chosen index plus one as the number of cards to
    // deal.
    cardsBox->addItems(
        {tr("one card", "dealt at each step"), tr("two cards", "dealt at each step")});
    paceBox = new QComboBox(this);
    paceBox->setObjectName(QStringLiteral("paceBox"));
    // Each entry shows seconds but carries its milliseconds as item data, which startRun() hands
    // to the timer: 1500 is shown as 1.5.
    for (const int ms : DrillPacesMs)
        paceBox->addItem(
            tr("%1 s", "seconds between steps").arg(figureLocale().toString(ms / 1000.0)), ms);
    // Index 1 is the 1000 ms pace.
    paceBox->setCurrentIndex(1);
    lengthBox = new QComboBox(this);
    lengthBox->setObjectName(QStringLiteral("lengthBox"));
    for (const int n : DrillRunLengths)
        lengthBox->addItem(
            n == 52 ? tr("52 cards (a deck)") : tr("%1 cards", "a run of cards").arg(n), n);
    // Index 1 is the run of 20 cards.
    lengthBox->setCurrentIndex(1);
    startButton = new QPushButton(tr("&Start"), this);
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setToolTip(tr("Deal a run of cards; count them as they come"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Deal:", "cards at each step"), cardsBox);
    form->addRow(tr("&Every:", "the pause between steps"), paceBox);
    form->addRow(tr("&Run of:", "how many cards a run deals"), lengthBox);

    // Room for two faces at their own size, whatever the screen: faces keep their pixels.
    const QSize face = (cardFaceSize(QStringLiteral("card1")) * scale.zoom()).toSize();
    auto* felt = new QWidget(this);
    felt->setObjectName(QStringLiteral("drillFelt"));
    // The scale(60) of extra width is three gaps of scale(20): left of the first face, between the
    // two, and right of the second. The height leaves scale(12) above and below.
    felt->setFixedSize(face.width() * 2 + scale(60), face.height() + scale(24));
    // A plain child widget does not paint its palette's window colour unless this is set.
    felt->setAutoFillBackground(true);
    QPalette pal = felt->palette();
    pal.setColor(QPalette::Window, QColor(14, 92, 46));
    felt->setPalette(pal);
    for (int k = 0; k < 2; ++k) {
        auto* card = new TableCard(felt);
        card->setObjectName(QStringLiteral("drillcard%1").arg(k + 1));
        card->setGeometry(
            QRect(QPoint(scale(20) + k * (face.width() + scale(20)), scale(12)), face));
        card->hide();
        // Timer1Timer() reads entries 0 and 1 without a check, so both must be here before a run
        // starts.
        cards.push_back(card);
    }

    progressLabel = new QLabel(this);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    progressLabel->setWordWrap(true);
    progressLabel->setText(tr("Keep the Hi-Lo count: 2 to 6 count +1, 7 to 9 nothing, "
                              "tens and aces -1. Start when ready."));

    answerBox = new QSpinBox(this);
    answerBox->setObjectName(QStringLiteral("answerBox"));
    // A count starts at 0 and moves by at most one a card, so the longest run offered, 52 cards,
    // stays within this range.
    answerBox->setRange(-60, 60);
    answerBox->setEnabled(false);
    setSpokenName(answerBox, tr("Your running count"));
    checkButton = new QPushButton(tr("&Check"), this);
    checkButton->setObjectName(QStringLiteral("checkButton"));
    checkButton->setEnabled(false);
    verdictLabel = new QLabel(this);
    verdictLabel->setObjectName(QStringLiteral("verdictLabel"));
    auto* answerRow = new QHBoxLayout;
    auto* answerCaption = new QLabel(tr("Running c&ount:"), this);
    // The buddy makes the caption's shortcut key move the focus to the answer box.
    answerCaption->setBuddy(answerBox);
    answerRow->addWidget(answerCaption);
    answerRow->addWidget(answerBox);
    answerRow->addWidget(checkButton);
    answerRow->addStretch();

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    recordTable = new QTableWidget(0, 4, this);
    recordTable->setObjectName(QStringLiteral("recordTable"));
    recordTable->setHorizontalHeaderLabels(
        {tr("Cards", "column: cards the run dealt"), tr("Count", "column: the running count"),
         tr("Yours", "column: the player's answer"), tr("Answer", "column: right or wrong")});
    recordTable->verticalHeader()->hide();
    recordTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recordTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    recordTable->setMinimumHeight(scale(150));
    setSpokenName(recordTable, tr("Your answers this session"));

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(startButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(felt, 0, Qt::AlignHCenter);
    layout->addWidget(progressLabel);
    layout->addLayout(answerRow);
    layout->addWidget(verdictLabel);
    layout->addWidget(summaryLabel);
    layout->addWidget(recordTable);
    setMinimumWidth(scale(520));

    // The timer repeats until it is stopped, so one start() paces a whole run.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &CountDrill::Timer1Timer);
    connect(startButton, &QPushButton::clicked, this, &CountDrill::startRun);
    connect(checkButton, &QPushButton::clicked, this, &CountDrill::checkAnswer);
    showSummary();
}

// Begins a run, ignored while another is being dealt. Count and cards dealt restart at zero, but
// the shoe carries on from the run before unless it has to be shuffled.
void CountDrill::startRun() {
    if (stepping_)
        return;
    // A run never stops for the cut card half way: the shoe is shuffled before it instead.
    runLength_ = lengthBox->currentData().toInt();
    // A run of 20 needs at least 21 cards left; with fewer, or with the cut card passed, the shoe
    // is shuffled first.
    if (shoe_.left() < std::size_t(runLength_) + 1 || shoe_.cutPassed())
        reshuffleShoe(shoe_, rules_);
    count_ = 0;
    dealt_ = 0;
    // Must be set before the direct call of Timer1Timer() below, which would otherwise stop the
    // timer and deal nothing.
    stepping_ = true;
    asking_ = false;
    answerBox->setValue(0);
    answerBox->setEnabled(false);
    checkButton->setEnabled(false);
    verdictLabel->clear();
    startButton->setEnabled(false);
    for (TableCard* card : cards)
        card->hide();
    progressLabel->setText(tr("Counting..."));
    // The pace is read once, here, so a change during a run waits for the next one; the cards a
    // step are read again at every step.
    Timer1->start(paceBox->currentData().toInt());
    Timer1Timer(); // the first cards at once
}

// Each call deals one step or, when the run's cards are all out, asks for the count. The question
// comes one tick after the last cards, so they stay in view for a full pause: 10 cards dealt in
// twos take five calls, and the sixth asks.
void CountDrill::Timer1Timer() {
    if (!stepping_) {
        Timer1->stop();
        return;
    }
    if (dealt_ >= runLength_) {
        // The run is over: the last cards leave the felt and the question comes.
        Timer1->stop();
        stepping_ = false;
        asking_ = true;
        for (TableCard* card : cards)
            card->hide();
        progressLabel->setText(tr("%1 cards dealt. What is the running count?").arg(dealt_));
        // Cleared and selected, so that typing replaces the zero.
        answerBox->setValue(0);
        answerBox->setEnabled(true);
        checkButton->setEnabled(true);
        // Enter now checks the answer; checkAnswer() hands the default back to Start.
        checkButton->setDefault(true);
        answerBox->setFocus();
        answerBox->selectAll();
        return;
    }
    // The last step deals only what the run still lacks. The lengths offered are even, so this
    // matters when the player switches between one and two cards during a run: with 9 of 10 dealt,
    // a step of two becomes one.
    const int step = std::min(cardsBox->currentIndex() + 1, runLength_ - dealt_);
    for (int k = 0; k < 2; ++k) {
        TableCard* label = cards[std::size_t(k)];
        // Hides the second card on a one-card step, or a face from an earlier step of two would
        // stay on the felt and look dealt.
        if (k >= step) {
            label->hide();
            continue;
        }
        // The index is not checked here: the step relies on startRun() having tested the cards
        // left before the run.
        const ShoeCard card = shoe_.cards[shoe_.next++];
        count_ += hiLoTag(card.value());
        ++dealt_;
        // Faces are numbered through the suits, 13 to each: suit 2 with rank 5 is "card31".
        const QString name = QStringLiteral("card%1").arg(card.suit * 13 + card.rank);
        label->setPixmap(cardFace(name));
        setSpokenName(label, spokenCard(name));
        label->show();
    }
    progressLabel->setText(tr("Card %1 of %2").arg(dealt_).arg(runLength_));
}

// Takes one answer for each question: asking_ is cleared at once, so a second call does nothing.
// The answer is stored, shown as verdict and table row, and Start is enabled again.
void CountDrill::checkAnswer() {
    if (!asking_)
        return;
    asking_ = false;
    DrillAnswer answer;
    // Copied into the record because the next startRun() sets the count and the cards dealt back
    // to zero.
    answer.asked = count_;
    answer.given = answerBox->value();
    answer.cards = dealt_;
    answers_.push_back(answer);
    answerBox->setEnabled(false);
    checkButton->setEnabled(false);
    startButton->setEnabled(true);
    startButton->setDefault(true);
    verdictLabel->setText(answer.right()
                              ? tr("Right: the running count is %1.").arg(signedCount(answer.asked))
                              : tr("Not quite: you said %1; the running count is %2.")
                                    .arg(signedCount(answer.given), signedCount(answer.asked)));
    // The row count before the insertion is the new row's index, so rows keep the order of
    // answers_, oldest first.
    const int row = recordTable->rowCount();
    recordTable->insertRow(row);
    // In the order of the table's four headings; the loop's limit and the coloured column 3 depend
    // on it.
    const QString cells[] = {QString::number(answer.cards), signedCount(answer.asked),
                             signedCount(answer.given),
                             answer.right() ? tr("right", "an answer") : tr("wrong", "an answer")};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignCenter);
        if (c == 3)
            item->setForeground(answer.right() ? QColor(0, 120, 0) : QColor(170, 0, 0));
        // The table takes ownership of the item.
        recordTable->setItem(row, c, item);
    }
    recordTable->scrollToBottom();
    progressLabel->setText(tr("Start another run when ready."));
    showSummary();
}

// Counts the right answers afresh from answers_ each time, so there is no separate tally to keep
// in step.
void CountDrill::showSummary() {
    int right = 0;
    for (const DrillAnswer& a : answers_)
        right += a.right() ? 1 : 0;
    summaryLabel->setText(
        answers_.empty() ? tr("No answers yet this session.")
                         : tr("This session: %1 of %2 right.").arg(right).arg(answers_.size()));
}

void CountDrill::hideEvent(QHideEvent* event) {
    // A run nobody watches is no drill: it stops, and the next Start deals a new one.
    Timer1->stop();
    // Only a run still being dealt is dropped, and it leaves no answer in the record. A question
    // already asked keeps its state and can be answered when the dialog is shown again.
    if (stepping_) {
        stepping_ = false;
        startButton->setEnabled(true);
        progressLabel->setText(tr("The run was stopped. Start another when ready."));
        for (TableCard* card : cards)
            card->hide();
    }
    QDialog::hideEvent(event);
}

} // namespace velmora
