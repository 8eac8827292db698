// The Bankroll page: the question's controls and their checks, the work on the odds service
// with its progress and Cancel, and the figures and charts of the answer.
#include "shell/bankrollpage.h"

#include "core/rules/games.h"
#include "core/rules/keno.h"
#include "core/text/text.h"
#include "platform/odds/oddsservice.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/palette.h"
#include "shell/riskchart.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

using namespace palette;

// The layout is in design pixels, which scale_ turns into screen pixels before a widget gets them.
// The tops run down the page: game, money, buttons, figures, charts. Only ChartsTop is derived,
// 182 + 116 + 10 = 308, so a taller figures panel pushes the charts down by itself, while the rows
// above are set by hand.
constexpr int Margin = 16;
constexpr int RowHeight = 32;
constexpr int GameTop = 56;
constexpr int MoneyTop = 98;
constexpr int WorkTop = 140;
constexpr int FiguresTop = 182;
constexpr int FiguresHeight = 116;
constexpr int ChartsTop = FiguresTop + FiguresHeight + 10;

const QColor ChoiceColor(236, 236, 236);
// Stands wherever a figure is missing: before the first answer, after clearFigures(), and for an
// amount that is not finite.
const QString Dash = QStringLiteral("\u2013");

// A whole number of at least 1 and at most `most`, as typed: digits only, spaces around
// allowed. Empty for anything else, so that "1e3", "-5" or "2.5" are told, never guessed at.
std::optional<std::int64_t> wholeNumber(const QString& typed, std::int64_t most) {
    const QString text = typed.trimmed();
    // The largest qlonglong has 19 digits, so a longer text is refused before it is read, even one
    // made long by leading zeros.
    if (text.isEmpty() || text.size() > 19)
        return std::nullopt;
    // toLongLong() alone would accept a sign, such as "+5", so each character is checked first.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // Nineteen digits can still overflow: 9999999999999999999 leaves `ok` false. A plain "0"
    // passes the digit check and is refused here.
    if (!ok || value < 1 || value > most)
        return std::nullopt;
    return value;
}

// " %" in English, as the suite has always written it; the other languages keep the sign on the
// figure's line with a space that does not break, as percentText() does.
QString percentSign() {
    return figureLocale().language() == QLocale::English ? QStringLiteral(" %")
                                                         : QStringLiteral("\u00a0%");
}

// A chance as the figures show it: below a millionth the decimals would run out of the box
// without saying more.
QString chanceFigure(double chance) {
    // A chance of 1e-6 is 0.0001 %, so anything smaller reads "< 0.0001 %" with the locale's
    // decimal sign. An exact 0 is left to chanceText(), since "less than" would be untrue of it.
    if (chance > 0 && chance < 1e-6)
        return QStringLiteral("< ") + figureLocale().toString(0.0001, 'f', 4) + percentSign();
    return chanceText(chance);
}

// A signed amount of credits with two decimals, the minus a real one.
QString amountText(double credits) {
    if (!std::isfinite(credits))
        return Dash;
    // The size is rounded first and the minus added only if something is left of it: -0.05 gives a
    // minus and "0.05", while -0.004 rounds to "0.00" and gets no sign.
    QString text = figureLocale().toString(std::abs(credits), 'f', 2);
    if (credits < 0 && text != figureLocale().toString(0.0, 'f', 2))
        text.prepend(QChar(0x2212));
    return text;
}

// The parent owns the label; the pointer returned is for callers that restyle or move it. `at` is
// already in screen pixels.
QLabel* caption(QWidget* parent, const QString& text, const QFont& font, const QRect& at) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setGeometry(at);
    return label;
}

// A caption laid out for its English word that a longer translation would overrun: it grows
// to the left, the field before it giving up the room, so the field after it stays put.
void fitCaption(QLabel* label, QWidget* before) {
    // Works in screen pixels and needs the label's font and geometry set beforehand. A caption 40
    // wide that needs 52 has an excess of 12: its left edge moves 12 to the left, its right edge
    // stays, and `before` becomes 12 narrower.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    const int excess = needed - label->width();
    if (excess <= 0)
        return;
    label->setGeometry(label->geometry().adjusted(-excess, 0, 0, 0));
    before->resize(before->width() - excess, before->height());
}

// One sheet serves the line edits and the game box, so that they look alike; the last rule dresses
// the box's drop-down list. Border and padding are scaled here because a style sheet knows nothing
// of design pixels.
QString editStyle(const LayoutScale& scale) {
    return QStringLiteral("QLineEdit, QComboBox { background: #ececec; color: navy;"
                          " border: %1px inset #ffffff; padding-left: %2px; }"
                          "QLineEdit:focus, QComboBox:focus { border-color: yellow; }"
                          "QComboBox QAbstractItemView { background: black; color: white;"
                          " selection-background-color: yellow; selection-color: navy; }")
        .arg(scale(2))
        .arg(scale(6));
}

} // namespace

// The constructor adds "Page" to this for the widget's object name, so a change here changes that
// name too.
QString bankrollPageName() {
    return QStringLiteral("bankroll");
}

// `service` is kept as a reference and must outlive the page. The controls are built first, then
// the figures and charts, and the game box is filled last, because choosing a game reads and
// writes the other controls.
BankrollPage::BankrollPage(QWidget* parent, const LayoutScale& scale, int width, int height,
                           OddsService& service, MachineAnalyser analyse)
    : QWidget(parent), scale_(scale), service_(service), analyse_(std::move(analyse)) {
    setObjectName(bankrollPageName() + QStringLiteral("Page"));
    const int inner = width - 2 * Margin;
    auto* heading = new Label3D(this, QStringLiteral("heading"));
    heading->setText(tr("Bankroll"));
    heading->setColor(Green);
    heading->setTransparent(true);
    heading->setFont(scale_.font(suiteFont(), 30, true, true));
    heading->setGeometry(scale_.rect(Margin, 6, inner, 44));

    const QFont label = scale_.font(suiteFont(), 15, true);
    const QFont field = scale_.font(suiteFont(), 15, true);
    const QString style = editStyle(scale_);
    // Makes one input field. Return in any of them does what the Work out button does, and the 19
    // characters match the longest text wholeNumber() reads.
    auto edit = [&](const char* name, const QString& accessible, const QRect& at) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QString::fromLatin1(name));
        line->setAccessibleName(accessible);
        line->setFont(field);
        line->setStyleSheet(style);
        line->setGeometry(at);
        line->setMaxLength(19);
        connect(line, &QLineEdit::returnPressed, this, [this] { workOut(); });
        return line;
    };

    caption(this, tr("Game"), label, scale_.rect(Margin, GameTop, 60, RowHeight));
    gameBox = new QComboBox(this);
    gameBox->setObjectName(QStringLiteral("riskGameBox"));
    gameBox->setAccessibleName(tr("Game"));
    gameBox->setFont(field);
    gameBox->setStyleSheet(style);
    gameBox->setMaxVisibleItems(24);
    gameBox->setGeometry(scale_.rect(Margin + 62, GameTop, 340, RowHeight));
    QLabel* betCaption =
        caption(this, tr("Bet"), label, scale_.rect(Margin + 420, GameTop, 40, RowHeight));
    // Both widgets must already have their geometry: the caption takes its extra room from
    // gameBox, and betEdit, placed next, keeps its position.
    fitCaption(betCaption, gameBox);
    betEdit = edit("betEdit", tr("Bet"), scale_.rect(Margin + 462, GameTop, 64, RowHeight));
    betEdit->setText(QStringLiteral("1"));
    auto* betUnit = caption(this, tr("coins"), scale_.font(suiteFont(), 14),
                            scale_.rect(Margin + 532, GameTop, inner - 532, RowHeight));
    // gameChosen() finds this label by its object name to switch the unit, so the two names must
    // stay the same.
    betUnit->setObjectName(QStringLiteral("betUnit"));

    caption(this, tr("Bankroll"), label, scale_.rect(Margin, MoneyTop, 80, RowHeight));
    bankrollEdit =
        edit("bankrollEdit", tr("Bankroll"), scale_.rect(Margin + 82, MoneyTop, 110, RowHeight));
    bankrollEdit->setText(QStringLiteral("200"));
    caption(this, tr("Rounds"), label, scale_.rect(Margin + 210, MoneyTop, 70, RowHeight));
    roundsEdit =
        edit("roundsEdit", tr("Rounds"), scale_.rect(Margin + 282, MoneyTop, 100, RowHeight));
    roundsEdit->setText(QStringLiteral("1600"));
    QLabel* targetCaption = caption(this, tr("Target", "a bankroll to reach"), label,
                                    scale_.rect(Margin + 400, MoneyTop, 64, RowHeight));
    fitCaption(targetCaption, roundsEdit);
    targetEdit = edit("targetEdit", tr("Target", "a bankroll to reach"),
                      scale_.rect(Margin + 466, MoneyTop, 110, RowHeight));
    // An empty field is a valid answer here: question() then leaves the target unset.
    targetEdit->setPlaceholderText(tr("none", "no target"));
    caption(this, tr("credits"), scale_.font(suiteFont(), 14),
            scale_.rect(Margin + 582, MoneyTop, inner - 582, RowHeight));

    const QFont buttonFont = scale_.font(suiteFont(), 15, true);
    workButton = captionButton(this, QStringLiteral("workButton"), tr("Work out"),
                               scale_.rect(Margin, WorkTop, 126, 34), buttonFont, scale_(2));
    workButton->setColor(ChoiceColor);
    connect(workButton, &BevelPanel::clicked, this, [this] { workOut(); });
    cancelButton =
        captionButton(this, QStringLiteral("cancelButton"), tr("Cancel"),
                      scale_.rect(Margin + 136, WorkTop, 100, 34), buttonFont, scale_(2));
    cancelButton->setColor(ChoiceColor);
    // Enabled only while a ticket exists: workOut() switches it on, cancel() and finished() switch
    // it off.
    cancelButton->setEnabled(false);
    connect(cancelButton, &BevelPanel::clicked, this, [this] { cancel(); });

    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    // The ticket's progress goes straight into setValue(), so it is read on this scale: 250 shows
    // as 25 %.
    progress->setRange(0, 1000);
    progress->setFont(scale_.font(suiteFont(), 12, true));
    progress->setFormat(tr("Following every bankroll round by round: %p %"));
    progress->setAlignment(Qt::AlignCenter);
    progress->setGeometry(scale_.rect(Margin + 250, WorkTop + 8, inner - 250, 18));
    progress->hide();
    // The message line lies over the progress bar's place beside the buttons. workOut(), cancel()
    // and finished() therefore always hide one as they show the other.
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->setFont(scale_.font(suiteFont(), 13, true));
    message->setStyleSheet(QStringLiteral("color: #a00000;"));
    message->setGeometry(scale_.rect(Margin + 250, WorkTop - 4, inner - 250, 42));

    // The figures: going broke, reaching the target, the end's percentiles, one round.
    auto* panel = new BevelPanel(this, QStringLiteral("figuresPanel"));
    panel->setColor(Black);
    panel->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, scale_(3));
    panel->setGeometry(scale_.rect(Margin, FiguresTop, inner, FiguresHeight));
    const QFont title = scale_.font(suiteFont(), 12, true);
    // Titles and figures are children of the panel, so their rectangles count from its corner and
    // not from the page's.
    auto titled = [&](const QString& text, const QRect& at) {
        QLabel* made = caption(panel, text, title, at);
        made->setStyleSheet(QStringLiteral("color: red;"));
        return made;
    };
    // A figure starts as a dash, so a new page looks the same as one that clearFigures() has
    // emptied.
    auto figure = [&](const char* name, const QRect& at, int size, const char* colour) {
        auto* made = new QLabel(Dash, panel);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(scale_.font(suiteFont(), size, true));
        made->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        made->setGeometry(at);
        return made;
    };
    titled(tr("GOING BROKE"), scale_.rect(12, 8, 160, 20));
    ruinFigure_ = figure("ruinFigure", scale_.rect(12, 30, 160, 36), 22, "yellow");
    titled(tr("REACHING THE TARGET"), scale_.rect(178, 8, 162, 20));
    targetFigure_ = figure("targetFigure", scale_.rect(178, 30, 162, 36), 22, "yellow");
    constexpr int EndLeft = 362;
    titled(tr("BANKROLL AT THE END"), scale_.rect(EndLeft, 8, inner - EndLeft - 12, 20));
    // The room right of EndLeft is shared equally, any remainder left unused. With `inner` at 774
    // and five percentiles, (774 - 362 - 12) / 5 gives columns of 80, each label 76 wide to keep a
    // gap of 4.
    const int column = (inner - EndLeft - 12) / int(RiskPercentiles.size());
    for (std::size_t q = 0; q < RiskPercentiles.size(); ++q) {
        const int x = EndLeft + int(q) * column;
        QLabel* head = caption(panel, wholeText(RiskPercentiles[q]) + percentSign(),
                               scale_.font(suiteFont(), 12), scale_.rect(x, 30, column - 4, 18));
        head->setStyleSheet(QStringLiteral("color: white;"));
        // Pushed in the order of RiskPercentiles, since showAnswer() pairs them with the result's
        // percentiles by index. The bytes from qPrintable() live only to the end of this
        // statement; figure() copies them into a QString in time.
        percentileFigures_.push_back(
            figure(qPrintable(QStringLiteral("percentile%1").arg(RiskPercentiles[q])),
                   scale_.rect(x, 48, column - 4, 24), 16, "yellow"));
    }
    roundFigure_ = figure("roundFigure", scale_.rect(12, 78, inner - 24, 30), 13, "white");
    roundFigure_->setText(QString());

    // Two equal charts with 12 between them: an `inner` of 774 gives 381 each. The height is what
    // remains under ChartsTop, less 8 at the bottom.
    const int chartWidth = (inner - 12) / 2;
    const int chartHeight = height - ChartsTop - 8;
    ruinChart = new RuinChart(this);
    ruinChart->setObjectName(QStringLiteral("ruinChart"));
    ruinChart->setFont(scale_.font(suiteFont(), 12));
    ruinChart->setGeometry(scale_.rect(Margin, ChartsTop, chartWidth, chartHeight));
    endChart = new EndChart(this);
    endChart->setObjectName(QStringLiteral("endChart"));
    endChart->setFont(scale_.font(suiteFont(), 12));
    endChart->setGeometry(
        scale_.rect(Margin + inner - chartWidth, ChartsTop, chartWidth, chartHeight));

    // This must come after betEdit and the unit label exist, as gameChosen() uses both. It is
    // called by hand because fillGames() keeps the box silent. No machines are known yet, so the
    // box starts with the fixed-bet games alone.
    fillGames();
    connect(gameBox, &QComboBox::currentIndexChanged, this, [this] { gameChosen(); });
    gameChosen();
}

// The ticket goes with the page, and with it the work nobody else is waiting for.
BankrollPage::~BankrollPage() = default;

// The refill sends no signal, even when the old choice is gone and another takes its place, so
// gameChosen() is called here to bring the unit and the bet into line.
void BankrollPage::setMachines(const std::vector<std::pair<QString, VideoPokerMachine>>& machines) {
    machines_ = machines;
    fillGames();
    gameChosen();
}

// The poker machines first, as the poker pages list them, then Keno at each number of picks,
// BlackJack, Slots and the Scratch Card.
void BankrollPage::fillGames() {
    // Read before clear() below loses it, so that the choice can be found again by key once the
    // box is refilled.
    const QString chosen = chosenGame();
    // Without the blocker, clear() and the first addItem() would report a change of choice, and
    // gameChosen() could alter the typed bet for a game nobody chose.
    const QSignalBlocker quiet(gameBox);
    gameBox->clear();
    for (const auto& [key, machine] : machines_)
        gameBox->addItem(QString::fromStdString(nameText(machine.name)), key);
    // A separator takes up an index of its own. It is left out when there are no machines, so that
    // index 0, the fallback below, is always a real game.
    if (!machines_.empty())
        gameBox->insertSeparator(gameBox->count());
    for (int picks = 1; picks <= KenoMaxPicks; ++picks)
        gameBox->addItem(picks == 1 ? tr("Keno, 1 spot picked")
                                    : tr("Keno, %1 spots picked").arg(picks),
                         QStringLiteral("keno-%1").arg(picks));
    gameBox->addItem(QString::fromStdString(nameText(gameDisplayName(GameId::BlackJack))),
                     QStringLiteral("blackjack"));
    gameBox->addItem(QString::fromStdString(nameText(gameDisplayName(GameId::Slots))),
                     QStringLiteral("slots"));
    gameBox->addItem(QString::fromStdString(nameText(gameDisplayName(GameId::ScratchCard))),
                     QStringLiteral("scratch"));
    // Index 0 is taken on the first filling and when the game chosen before is no longer offered.
    const int index = chosen.isEmpty() ? -1 : gameBox->findData(chosen);
    gameBox->setCurrentIndex(index >= 0 ? index : 0);
}

QString BankrollPage::chosenGame() const {
    return gameBox ? gameBox->currentData().toString() : QString();
}

// A new index reaches gameChosen() through the box's signal; choosing the game already chosen
// sends none and leaves the bet alone.
bool BankrollPage::chooseGame(const QString& key) {
    const int index = gameBox->findData(key);
    if (index < 0)
        return false;
    gameBox->setCurrentIndex(index);
    return true;
}

void BankrollPage::gameChosen() {
    const QString key = chosenGame();
    // A key counts as poker when it is one of machines_; every other key is a fixed-bet game's id.
    const bool poker = std::any_of(machines_.begin(), machines_.end(),
                                   [&](const auto& entry) { return entry.first == key; });
    if (auto* unit = findChild<QLabel*>(QStringLiteral("betUnit")))
        unit->setText(poker ? tr("coins (1 to 5)") : tr("credits"));
    // A bet the new game's table never takes becomes its lowest.
    RiskGame game;
    game.id = key.toStdString();
    // Text that is not a whole number from 1 to 1000 goes on as a bet of 0. The limit also keeps
    // the conversion to int exact.
    const std::optional<std::int64_t> bet = wholeNumber(betEdit->text(), 1000);
    game.bet = int(bet.value_or(0));
    if (!poker && riskBetProblem(game)) {
        // The first bet from 1 to 10 that riskBetProblem() accepts is written: if 1 and 2 are
        // refused and 3 is taken, the field becomes 3. If none is accepted the text stays, and
        // question() reports it later.
        for (int lowest = 1; lowest <= 10; ++lowest) {
            game.bet = lowest;
            if (!riskBetProblem(game)) {
                betEdit->setText(QString::number(lowest));
                break;
            }
        }
    } else if (poker && (!bet || *bet > 5)) {
        // An unreadable bet or one above 5 falls back to one coin; 1 to 5 are kept when changing
        // between machines.
        betEdit->setText(QStringLiteral("1"));
    }
}

// Checks bet, bankroll, rounds and target in that order and stops at the first fault. Since
// showMessage() clears the figures, a refused question also removes the previous answer. The game
// is given either as a machine or as an id, and the bet's message depends on which.
std::optional<BankrollPage::Question> BankrollPage::question() {
    Question asked;
    const QString key = chosenGame();
    const auto machine = std::find_if(machines_.begin(), machines_.end(),
                                      [&](const auto& entry) { return entry.first == key; });
    if (machine != machines_.end())
        asked.game.machine = machine->second;
    else
        asked.game.id = key.toStdString();

    // The wide limit only keeps the number within int; what the chosen game allows is decided by
    // riskBetProblem() below.
    const std::optional<std::int64_t> bet = wholeNumber(betEdit->text(), 1'000'000);
    if (!bet) {
        showMessage(asked.game.machine
                        ? tr("The bet must be a whole number of coins, 1 to 5.")
                        : tr("The bet must be a whole number of credits, 1 or more."));
        return std::nullopt;
    }
    asked.game.bet = int(*bet);
    if (const std::optional<std::string> problem = riskBetProblem(asked.game)) {
        showMessage(QString::fromStdString(*problem));
        return std::nullopt;
    }
    const std::optional<std::int64_t> bankroll = wholeNumber(bankrollEdit->text(), MaxRiskCredits);
    if (!bankroll) {
        showMessage(tr("The bankroll must be a whole number of credits, 1 to %1.")
                        .arg(wholeText(MaxRiskCredits)));
        return std::nullopt;
    }
    const std::optional<std::int64_t> rounds = wholeNumber(roundsEdit->text(), MaxRiskRounds);
    if (!rounds) {
        showMessage(
            tr("The rounds must be a whole number, 1 to %1.").arg(wholeText(MaxRiskRounds)));
        return std::nullopt;
    }
    asked.question.bankroll = *bankroll;
    asked.question.rounds = *rounds;
    // Spaces alone count as empty, so no target is asked for.
    if (!targetEdit->text().trimmed().isEmpty()) {
        const std::optional<std::int64_t> target = wholeNumber(targetEdit->text(), MaxRiskCredits);
        // The target must lie strictly above the bankroll: with 200 to start, 200 is refused and
        // 201 accepted.
        if (!target || *target <= *bankroll) {
            showMessage(tr("The target must be a whole number of credits above the "
                           "bankroll, or left empty."));
            return std::nullopt;
        }
        asked.question.target = *target;
    }
    return asked;
}

bool BankrollPage::workOut() {
    const std::optional<Question> asked = question();
    if (!asked)
        return false;
    // The key identifies game and question together. Asking the same again while it is under way
    // keeps the ticket and its progress; another question cancels the old one first.
    const QString key = bankrollRiskKey(asked->game, asked->question);
    if (ticket_ && ticketKey_ == key)
        return true; // already on its way
    cancel();
    // An empty message does not clear the figures, so the previous answer stays in view until the
    // new one arrives or fails.
    showMessage(QString());
    // Kept beside ticketKey_ because the answer is shown later, when the fields may hold something
    // else; target and rounds must be those that were asked.
    asked_ = asked->question;
    ticketKey_ = key;
    ticket_ = service_.submit(key, bankrollRiskWork(asked->game, asked->question, analyse_), this);
    progress->setValue(0);
    progress->show();
    message->hide();
    cancelButton->setEnabled(true);
    connect(ticket_, &OddsTicket::progressed, progress, &QProgressBar::setValue);
    connect(ticket_, &OddsTicket::finished, this,
            [this, key](const std::any& value) { finished(key, value); });
    return true;
}

void BankrollPage::cancel() {
    if (!ticket_)
        return;
    // ticket_ is emptied before the delete, so busy() is already false while the ticket is
    // destroyed. Deleting it also drops its connections to this page.
    delete std::exchange(ticket_, nullptr);
    progress->hide();
    message->show();
    cancelButton->setEnabled(false);
}

// Coming back does not resume stopped work; the user has to ask again. The message also clears any
// older figures.
void BankrollPage::setActive(bool active) {
    if (!active && ticket_) {
        cancel();
        showMessage(tr("Stopped: the page was left before the figures came."));
    }
}

void BankrollPage::finished(const QString& key, const std::any& value) {
    if (ticket_) {
        ticket_->deleteLater(); // it is in the middle of telling this
        ticket_ = nullptr;
    }
    progress->hide();
    message->show();
    cancelButton->setEnabled(false);
    // asked_ belongs to ticketKey_, so a value under another key would be shown with the wrong
    // target and rounds.
    if (key != ticketKey_)
        return;
    // The pointer form of any_cast gives null for another type instead of throwing. Wrong type,
    // missing result and incomplete result all end in a message, the answer's own reason if it has
    // one.
    const RiskAnswer* answer = std::any_cast<RiskAnswer>(&value);
    if (!answer || !answer->result || !answer->result->complete) {
        showMessage(answer && !answer->why.empty() ? QString::fromStdString(answer->why)
                                                   : tr("The figures could not be worked out."));
        return;
    }
    showAnswer(*answer, asked_);
}

// The whole answer is kept for answer(), then spread over labels and charts. Whether a target was
// asked for is read from the question, so result.target is not shown without one.
void BankrollPage::showAnswer(const RiskAnswer& answer, const RiskQuestion& question) {
    answer_ = answer;
    const RiskResult& result = *answer.result;
    ruinFigure_->setText(chanceFigure(result.ruin));
    targetFigure_->setText(question.target ? chanceFigure(result.target) : tr("no target"));
    for (std::size_t q = 0; q < percentileFigures_.size(); ++q)
        percentileFigures_[q]->setText(wholeText(result.percentiles[q]));
    // The spread is the square root of the variance: a variance of 25 is told as 5.00 credits.
    roundFigure_->setText(
        tr("One round at this bet: %1 credits on average, standard deviation %2.")
            .arg(amountText(answer.game.mean()), amountText(std::sqrt(answer.game.variance()))));
    ruinChart->setCurve(result.ruinByRound, result.ruin, question.rounds);
    endChart->setDistribution(result.end, result.percentiles);
}

// A message with text and figures never stand together: setting one clears the other side. An
// empty text only blanks the line.
void BankrollPage::showMessage(const QString& text) {
    message->setText(text);
    if (!text.isEmpty())
        clearFigures();
}

// answer_ is reset along with the labels and charts, so answer() never hands out figures the page
// no longer shows.
void BankrollPage::clearFigures() {
    answer_.reset();
    ruinFigure_->setText(Dash);
    targetFigure_->setText(Dash);
    for (QLabel* figure : percentileFigures_)
        figure->setText(Dash);
    roundFigure_->setText(QString());
    ruinChart->clear();
    endChart->clear();
}

} // namespace velmora
