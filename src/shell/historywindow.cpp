// The History window: chart, figures, rounds, CSV export with its progress, and clearing, all
// read from the process-wide history. Any figure the history hands over is shown or dashed,
// never wrapped.
#include "shell/historywindow.h"

#include "core/odds.h"
#include "core/records/showinfo.h"
#include "core/text/text.h"
#include "platform/odds/oddsjobs.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/messages.h"
#include "shell/historychart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <any>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {

namespace {

// The wait between the first change heard and the refresh; changes that arrive meanwhile are
// covered by that one refresh.
constexpr int RefreshDelayMs = 300;
// The progress bar counts in thousandths, not rounds, because its range is an int and a round
// count is 64 bits wide.
constexpr int ProgressSteps = 1000;

QString number(std::int64_t n) {
    return QLocale().toString(qlonglong(n));
}

QString roundsText(std::int64_t n) {
    return n == 1 ? HistoryWindow::tr("1 round") : HistoryWindow::tr("%1 rounds").arg(number(n));
}

const QString None = QStringLiteral("\u2014"); // —

// A share of sessions as the luck line says it: whole percents in the middle, and as many
// decimals as it takes near the ends, so that 99.97 % never reads as 100 % nor 0.02 % as 0 %.
QString shareText(double share) {
    const double percent = std::clamp(share, 0.0, 1.0) * 100;
    QString text = QLocale().toString(percent, 'f', 0);
    for (int decimals = 1;
         decimals <= 4 &&
         ((percent > 99 && percent < 100 && text == QLocale().toString(100.0, 'f', decimals - 1)) ||
          (percent > 0 && percent < 1 && text == QLocale().toString(0.0, 'f', decimals - 1)));
         ++decimals)
        text = QLocale().toString(percent, 'f', decimals);
    // " %" in English as always; elsewhere a space that does not break keeps the sign on the line.
    const QLocale::Language language = figureLocale().language();
    return text + (language == QLocale::English ? QStringLiteral(" %") : QStringLiteral("\u00a0%"));
}

// A percent as the Odds window writes it, so that the two agree on every desktop.
QString percent(double fraction) {
    // An infinite or NaN fraction shows as the dash, so one unusable sum spoils one cell and no
    // more.
    return std::isfinite(fraction) ? percentText(fraction) : None;
}

// a + b, held at the ends of the range instead of wrapping: a history edited by hand may hold
// sums no play reaches.
std::int64_t heldSum(std::int64_t a, std::int64_t b) {
    // Adding overflows only when both numbers have the same sign, so the sign of b tells which end
    // was passed: the maximum plus 1 stays the maximum, the minimum plus -1 stays the minimum.
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return sum;
}

// ---- Exact returns -------------------------------------------------------------------------

// Expected credits paid per credit of the variant's bet under best play: Keno's per pick
// count, a poker machine's per bet, the others' whatever the bet. BlackJack's is per credit
// of the bet before any DOUBLE.
struct ExactKey {
    GameId game;
    int variant;
    bool operator<(const ExactKey& o) const {
        return std::pair(int(game), variant) < std::pair(int(o.game), o.variant);
    }
};

// The bet whose return a poker bet shares: every bet whose column is that many times the
// first pays the same per credit.
int pokerRateBet(Machine machine, int bet) {
    // Each row of the pay table is compared with the bet times its one-credit column, and the
    // first row that differs gives the bet a return of its own. A row paying 4 for one credit must
    // pay 12 for three; a row paying 250 for one and 4000 for five (not 1250) keeps bet 5 apart.
    // If every row agrees, the bet shares bet 1's analysis.
    const PayTable& table = payTable(machine);
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(row, bet) != bet * table.cell(row, 1))
            return bet;
    return 1;
}

// Reduces a recorded variant to the one its exact return depends on, so that variants with the
// same return share one calculation. The clamps keep a stored number outside the game's range from
// reaching the pay table or the Keno calculation: a poker bet of 0 counts as 1. Games outside
// poker and Keno use variant 0 whatever was bet.
ExactKey exactKey(GameId game, int variant) {
    if (const auto machine = pokerMachine(game))
        return {game, pokerRateBet(*machine, std::clamp(variant, 1, PokerMaxBet))};
    if (game == GameId::Keno)
        return {game, std::clamp(variant, 1, KenoMaxPicks)};
    return {game, 0};
}

// The blackjack tables' returns are per credit of the first bet, as a house edge is: a DOUBLE,
// a split or insurance stakes more on a round without changing what it is measured on.
bool perFirstBet(GameId game) {
    return game == GameId::BlackJack || game == GameId::CasinoBlackJack;
}

// The odds service's key for an exact return that takes seconds (a poker machine's, BlackJack's);
// empty for one worked out at once.
QString slowKey(const ExactKey& key) {
    if (key.game == GameId::BlackJack)
        return blackjackReturnKey();
    // The variant has already been through exactKey, so poker bets that pay alike arrive here as
    // the same bet and get the same service key.
    if (const auto machine = pokerMachine(key.game))
        return pokerAnalysisKey(*machine, key.variant);
    return {};
}

// Call this only for a key whose slowKey is not empty: whatever is not a poker machine is taken to
// be BlackJack.
OddsWork slowWork(const ExactKey& key) {
    if (const auto machine = pokerMachine(key.game))
        return pokerAnalysisWork(*machine, key.variant);
    return blackjackReturnWork();
}

// The return, when known: the quick ones at once, the slow ones once the odds service has them.
std::optional<double> exactRate(const ExactKey& key) {
    // Keno, Slots and the scratch card are computed here on every call. The other games reach the
    // lookup below, which starts no work; startExactReturns does that.
    switch (key.game) {
    case GameId::Keno:
        return kenoReturn(key.variant);
    case GameId::Slots:
        return slotsReturn();
    case GameId::ScratchCard:
        return scratchReturn();
    default:
        break;
    }
    // The service keeps results of different types under one std::any, so the type held decides
    // how the value is read. The pointer form of any_cast gives null on a mismatch instead of
    // throwing.
    const std::optional<std::any> kept = OddsService::instance().cached(slowKey(key));
    if (!kept)
        return std::nullopt;
    // A plain double is the net result per credit, so the stake is added back to make it a return:
    // -0.005 becomes 0.995. A poker analysis already holds the full return.
    if (const double* net = std::any_cast<double>(&*kept))
        return 1.0 + *net;
    if (const auto* analysis = std::any_cast<PokerAnalysis>(&*kept))
        return analysis->returnRate;
    // A kept value of neither type counts as not known.
    return std::nullopt;
}

// Makes a new item without a parent; the caller must hand it to a table, whose setItem takes
// ownership. The flags leave out editing.
QTableWidgetItem* cell(const QString& text, bool right = true) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// ---- The window ----------------------------------------------------------------------------

HistoryWindow::HistoryWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("historyform"));
    setWindowTitle(tr("Velmora Casino - History"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(980, 720);

    auto* layout = new QVBoxLayout(this);
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->hide();
    layout->addWidget(problemLabel);

    auto* choices = new QHBoxLayout;
    sessionBox = new QComboBox(this);
    sessionBox->setObjectName(QStringLiteral("sessionBox"));
    sessionBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    gameBox = new QComboBox(this);
    gameBox->setObjectName(QStringLiteral("gameBox"));
    gameBox->addItem(tr("All games"), -1);
    for (const GameId game : AllHistoryGames)
        gameBox->addItem(QString::fromStdString(nameText(gameDisplayName(game))), int(game));
    gameLinesBox = new QCheckBox(tr("A line per &game"), this);
    gameLinesBox->setObjectName(QStringLiteral("gameLinesBox"));
    auto* sessionLabel = new QLabel(tr("&Session:"), this);
    sessionLabel->setBuddy(sessionBox);
    auto* gameLabel = new QLabel(tr("&Rounds of:"), this);
    gameLabel->setBuddy(gameBox);
    choices->addWidget(sessionLabel);
    choices->addWidget(sessionBox);
    choices->addSpacing(16);
    choices->addWidget(gameLinesBox);
    choices->addStretch(1);
    choices->addWidget(gameLabel);
    choices->addWidget(gameBox);
    layout->addLayout(choices);

    chart = new BankrollChart(this);
    chart->setObjectName(QStringLiteral("chart"));
    luckLabel = new QLabel(this);
    luckLabel->setObjectName(QStringLiteral("luckLabel"));
    luckLabel->setWordWrap(true);
    luckLabel->hide();
    auto* chartArea = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartArea);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(4);
    chartLayout->addWidget(chart, 1);
    chartLayout->addWidget(luckLabel);

    figures = new QTableWidget(HistoryGameCount + 1, FigureColumns, this);
    figures->setObjectName(QStringLiteral("figures"));
    figures->setHorizontalHeaderLabels(
        {tr("Game"), tr("Rounds"), tr("Staked"), tr("Returned"), tr("Return"), tr("Exact return"),
         tr("Biggest win"), tr("Longest losing run"), tr("Coach's mistakes"), tr("Their cost")});
    figures->verticalHeader()->hide();
    figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures->setSelectionMode(QAbstractItemView::NoSelection);
    figures->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    figures->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    roundsModel = new RoundsModel(this);
    roundsView = new QTableView(this);
    roundsView->setObjectName(QStringLiteral("roundsView"));
    roundsView->setModel(roundsModel);
    roundsView->verticalHeader()->hide();
    roundsView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    roundsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    roundsView->setAlternatingRowColors(true);
    roundsView->setWordWrap(false);
    roundsView->horizontalHeader()->setStretchLastSection(false);
    for (const int column : {RoundsModel::Time, RoundsModel::Game, RoundsModel::Stake,
                             RoundsModel::Returned, RoundsModel::Credits, RoundsModel::Coach})
        roundsView->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    roundsView->horizontalHeader()->setSectionResizeMode(RoundsModel::Round, QHeaderView::Stretch);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(chartArea);
    split->addWidget(figures);
    split->addWidget(roundsView);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 0);
    split->setStretchFactor(2, 4);
    layout->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    exportButton = new QPushButton(tr("&Export CSV..."), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    clearButton = new QPushButton(tr("C&lear history..."), this);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(exportButton);
    buttons->addWidget(clearButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(RefreshDelayMs);
    connect(refreshTimer_, &QTimer::timeout, this, &HistoryWindow::refresh);
    // A round stored while the window is open shows a moment later, however fast they come.
    connect(historyNotifier(), &HistoryNotifier::changed, this, [this] {
        if (isVisible() && !refreshTimer_->isActive())
            refreshTimer_->start();
    });
    connect(sessionBox, &QComboBox::currentIndexChanged, this, [this] { showScope(); });
    connect(gameBox, &QComboBox::currentIndexChanged, this, [this] {
        const int game = gameBox->currentData().toInt();
        roundsModel->setFilter(
            {scope(), game < 0 ? std::nullopt : std::optional(AllHistoryGames[std::size_t(game)])});
    });
    connect(gameLinesBox, &QCheckBox::toggled, this, [this](bool on) {
        // The games' lines are read only when asked for.
        if (on && chart->data().rounds > 0 && chart->data().bankroll.size() > 0 &&
            std::all_of(chart->data().games.begin(), chart->data().games.end(),
                        [](const auto& line) { return line.empty(); }))
            showScope();
        chart->setGameLines(on);
    });
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportClicked);
    connect(clearButton, &QPushButton::clicked, this, &HistoryWindow::clearClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

// The tickets go with the window, and with them the work nobody else is waiting for.
HistoryWindow::~HistoryWindow() = default;

// Zero stands for all sessions, both as the data of the first entry and as the answer while the
// box is empty.
std::int64_t HistoryWindow::scope() const {
    return sessionBox->currentIndex() < 0 ? 0 : sessionBox->currentData().toLongLong();
}

void HistoryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored. It
    // is not a new opening, so nothing is placed or read again.
    if (event->spontaneous())
        return;
    // The window is centred on its first showing only; later ones leave it where the user put it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    refresh();
}

// Brings the whole window in line with the history. historyNeeded must come before the store is
// fetched, and the session box must be filled before showScope, which takes its scope from that
// box.
void HistoryWindow::refresh() {
    historyNeeded();
    HistoryStore* store = historyStore();
    const bool open = store != nullptr;
    problemLabel->setVisible(!open);
    if (!open)
        problemLabel->setText(tr("No round history is open in this session. The casino opens it "
                                 "a moment after it starts; if it could not, it told you why."));
    for (QWidget* w : std::initializer_list<QWidget*>{sessionBox, gameBox, gameLinesBox})
        w->setEnabled(open);
    enableActions();
    fillSessions();
    showScope();
}

// Rebuilds the session list and picks the entry to show, without reading that session's rounds. A
// negative shownScope_ means that no choice has been made yet.
void HistoryWindow::fillSessions() {
    const std::int64_t wanted = shownScope_;
    // Clearing and filling the box changes its current index, and each change would otherwise run
    // showScope on a half-built list. The caller runs it once afterwards.
    QSignalBlocker block(sessionBox);
    sessionBox->clear();
    // Session ids are stored as qlonglong, the type that findData compares with below and that
    // scope() reads back.
    sessionBox->addItem(tr("All sessions"), qlonglong(0));
    HistoryStore* store = historyStore();
    if (!store)
        return;
    int current = -1, newestWithRounds = -1;
    for (const SessionInfo& s : store->sessions()) {
        const QString when = QLocale().toString(
            QDateTime::fromMSecsSinceEpoch(s.started).toLocalTime(), QLocale::ShortFormat);
        const QString label = s.id == store->session()
                                  ? tr("This session (%1)").arg(roundsText(s.rounds))
                                  : tr("%1 (%2)").arg(when, roundsText(s.rounds));
        sessionBox->addItem(label, qlonglong(s.id));
        const int index = sessionBox->count() - 1;
        sessionBox->setItemData(index, QString::fromStdString(s.player), Qt::ToolTipRole);
        // This session is preferred only once it has a round; until then the first session in the
        // store's order that has any is the choice.
        if (s.id == store->session() && s.rounds > 0)
            current = index;
        if (newestWithRounds < 0 && s.rounds > 0)
            newestWithRounds = index;
    }
    // The choice made stays; a first opening shows this session, or the last one played.
    int index = sessionBox->findData(qlonglong(wanted));
    // A wanted session that is no longer listed is treated like no choice. The order is this
    // session, then the first one with rounds, then entry 0, all sessions.
    if (wanted < 0 || index < 0)
        index = current >= 0 ? current : newestWithRounds >= 0 ? newestWithRounds : 0;
    sessionBox->setCurrentIndex(index);
}

void HistoryWindow::showScope() {
    HistoryStore* store = historyStore();
    shownScope_ = scope();
    if (!store) {
        chart->setData({});
        showBand();
        figures_ = {};
        variants_.clear();
        showFigures();
        roundsModel->setFilter({});
        return;
    }
    const std::int64_t maxSingle =
        std::int64_t(std::max(1, chart->plotRect().width())) * SingleRoundsPerColumn;
    chart->setData(store->chart(shownScope_, gameLinesBox->isChecked(), maxSingle));
    showBand();
    setFigures(store->figures(shownScope_), store->variants(shownScope_));
    const int game = gameBox->currentData().toInt();
    roundsModel->setFilter(
        {shownScope_, game < 0 ? std::nullopt : std::optional(AllHistoryGames[std::size_t(game)])});
}

void HistoryWindow::setFigures(const std::array<GameFigures, HistoryGameCount>& figures,
                               const std::vector<VariantTotals>& variants) {
    figures_ = figures;
    variants_ = variants;
    startExactReturns(variants_);
}

void HistoryWindow::showFigures() {
    // Cells sized to their contents once, after all are in, not after each one.
    figures->setUpdatesEnabled(false);
    figures->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GameFigures all;
    all.biggestWin = 0;
    for (int row = 0; row <= HistoryGameCount; ++row) {
        const bool total = row == HistoryGameCount;
        // The total row has no game of its own: there `game` is a placeholder nothing reads.
        const GameId game = AllHistoryGames[std::size_t(std::min(row, HistoryGameCount - 1))];
        const GameFigures& f = total ? all : figures_[std::size_t(row)];
        if (!total) {
            all.rounds = heldSum(all.rounds, f.rounds);
            all.staked = heldSum(all.staked, f.staked);
            all.returned = heldSum(all.returned, f.returned);
            all.biggestWin = std::max(all.biggestWin, f.biggestWin);
            all.longestLosingRun = std::max(all.longestLosingRun, f.longestLosingRun);
            all.coached = heldSum(all.coached, f.coached);
            all.coachMistakes = heldSum(all.coachMistakes, f.coachMistakes);
            all.coachCost += f.coachCost;
        }
        const QString& none = None;
        figures->setItem(
            row, FigureGame,
            cell(total ? tr("All games") : QString::fromStdString(nameText(gameDisplayName(game))),
                 false));
        figures->setItem(row, FigureRounds, cell(number(f.rounds)));
        figures->setItem(row, FigureStaked, cell(number(f.staked)));
        figures->setItem(row, FigureReturned, cell(number(f.returned)));
        figures->setItem(row, FigureBiggest, cell(f.rounds ? number(f.biggestWin) : none));
        figures->setItem(row, FigureLosingRun, cell(f.rounds ? number(f.longestLosingRun) : none));
        figures->setItem(row, FigureMistakes,
                         cell(f.coached
                                  ? tr("%1 of %2").arg(number(f.coachMistakes), number(f.coached))
                                  : none));
        figures->setItem(row, FigureCost,
                         cell(f.coached && std::isfinite(f.coachCost)
                                  ? QLocale().toString(f.coachCost, 'f', 2)
                                  : none));

        // The return per credit: the blackjack tables' per credit of the first bet, so that
        // BlackJack's meets the exact figure on the same footing and Casino BlackJack's reads
        // as a house edge does.
        double base = double(f.staked);
        double expected = 0;
        bool exactKnown = f.rounds > 0;
        for (const VariantTotals& v : variants_) {
            if (total || v.game != game)
                continue;
            const double weight =
                perFirstBet(v.game) ? double(v.rounds) * v.variant : double(v.staked);
            const auto rate = exactRate(exactKey(v.game, v.variant));
            exactKnown = exactKnown && rate.has_value();
            expected += weight * rate.value_or(0);
        }
        if (!total && perFirstBet(game)) {
            base = 0;
            for (const VariantTotals& v : variants_)
                if (v.game == game)
                    base += double(v.rounds) * v.variant;
        }
        const bool played = f.rounds > 0 && base > 0;
        figures->setItem(
            row, FigureReturn,
            cell(played ? percent((double(f.returned) - double(f.staked) + base) / base) : none));
        // Casino BlackJack's return depends on the house's rules, which may change between its
        // rounds and are not stored with them: no one figure is its exact return.
        figures->setItem(row, FigureExact,
                         cell(total || !played || game == GameId::CasinoBlackJack ? none
                              : exactKnown ? percent(expected / base)
                                           : tr("working out\u2026")));
    }
    figures->resizeColumnsToContents();
    figures->horizontalHeader()->setSectionResizeMode(FigureGame, QHeaderView::Stretch);
    figures->setUpdatesEnabled(true);
}

// Asks the odds service for each slow return that is neither kept nor already on its way, then
// draws the table with what is known. Two variants that share a key cause one request, because the
// ticket is entered in exactTickets_ before the next variant is looked at.
void HistoryWindow::startExactReturns(const std::vector<VariantTotals>& variants) {
    for (const VariantTotals& v : variants) {
        const ExactKey key = exactKey(v.game, v.variant);
        const QString slow = slowKey(key);
        if (slow.isEmpty() || exactTickets_.count(slow) || exactRate(key))
            continue;
        OddsTicket* ticket = OddsService::instance().submit(slow, slowWork(key), this);
        exactTickets_[slow] = ticket;
        // The figure is kept by the service; one that failed stays "working out" until the
        // next showing asks again.
        connect(ticket, &OddsTicket::finished, this, [this, slow] {
            if (const auto it = exactTickets_.find(slow); it != exactTickets_.end()) {
                it->second->deleteLater(); // it is in the middle of telling this
                exactTickets_.erase(it);
            }
            showFigures();
        });
    }
    showFigures();
}

void HistoryWindow::showBand() {
    const std::int64_t rounds = chart->data().rounds;
    HistoryStore* store = historyStore();
    // A band for a session only: the whole history's credits jump between its sessions.
    const QString key =
        store && shownScope_ > 0 && rounds > 0 ? sessionBandKey(shownScope_, rounds) : QString();
    if (bandTicket_ && bandTicket_->key() != key)
        delete std::exchange(bandTicket_, nullptr); // no longer wanted
    if (key.isEmpty()) {
        luckLabel->clear();
        luckLabel->hide();
        return;
    }
    if (const std::optional<std::any> kept = OddsService::instance().cached(key)) {
        bandDone(key, *kept);
        return;
    }
    if (bandTicket_)
        return; // on its way

    // The session's rounds, oldest first: each one's game and bet, and what they came to.
    // Longer sessions than the walk follows in seconds get none.
    if (rounds > MaxBandRounds) {
        luckLabel->setText(tr("No band for this session: it is longer than %1 rounds.")
                               .arg(number(MaxBandRounds)));
        luckLabel->show();
        return;
    }
    const std::vector<RoundPlay> played = store->plays(shownScope_, MaxBandRounds);
    std::vector<BandGame> games;
    std::map<BandGame, std::uint32_t> index;
    std::vector<std::uint32_t> order;
    order.reserve(played.size());
    std::int64_t net = 0;
    for (const RoundPlay& round : played) {
        const BandGame game{round.game, round.variant,
                            round.game == GameId::Keno ? std::int64_t(round.stake)
                                                       : std::int64_t(round.variant)};
        const auto [at, added] = index.emplace(game, std::uint32_t(games.size()));
        if (added)
            games.push_back(game);
        order.push_back(at->second);
        net += std::int64_t(round.returned) - round.stake;
    }
    if (std::int64_t(order.size()) != rounds) {
        // The history changed between the chart and this read: the next refresh asks again.
        luckLabel->hide();
        return;
    }
    luckLabel->setText(tr("Working out where best play would stand after these rounds\u2026"));
    luckLabel->show();
    bandTicket_ = OddsService::instance().submit(
        key, sessionBandWork(std::move(games), std::move(order), net, MaxBandPoints), this);
    connect(bandTicket_, &OddsTicket::finished, this,
            [this, key](const std::any& value) { bandDone(key, value); });
}

void HistoryWindow::bandDone(const QString& key, const std::any& value) {
    if (bandTicket_ && bandTicket_->key() == key) {
        bandTicket_->deleteLater(); // it may be in the middle of telling this
        bandTicket_ = nullptr;
    }
    if (shownScope_ <= 0 || key != sessionBandKey(shownScope_, chart->data().rounds))
        return; // another session or more rounds since
    const BandAnswer* answer = std::any_cast<BandAnswer>(&value);
    if (!answer || !answer->band) {
        chart->setBand({});
        luckLabel->setText(
            answer && !answer->why.empty()
                ? tr("No band for this session: %1").arg(QString::fromStdString(answer->why))
                : tr("No band for this session: its rounds could not be worked out."));
        luckLabel->show();
        return;
    }
    const SessionBand& band = *answer->band;
    chart->setBand(band.points);
    // The chance of ending below, and of ending level where that is worth saying.
    QString luck = tr("Better than %1 of sessions with the same rounds").arg(shareText(band.below));
    if (band.level >= 0.005)
        luck = tr("%1, level with %2").arg(luck, shareText(band.level));
    luckLabel->setText(tr("%1. Shaded: where 90 % of sessions of these rounds played the best "
                          "way stand after each round; dashed: their average.")
                           .arg(luck));
    luckLabel->show();
}

// Starts writing the rounds the list now shows, with the same filter. True means only that the
// export has begun; `exported` tells how it ended. One export runs at a time, and a second request
// is refused without a message.
bool HistoryWindow::exportCsv(const QString& path) {
    if (export_)
        return false;
    auto* job = new RoundsExport(path, roundsModel->filter(), exportChunk_, this);
    if (!job->start()) {
        ShowInfo(tr("The rounds could not be written to\n%1\n(%2).")
                     .arg(QDir::toNativeSeparators(path), job->error())
                     .toStdString());
        // Nothing is connected to the job yet and export_ is not set, so it can be deleted at
        // once.
        delete job;
        return false;
    }
    // Set before enableActions, which reads it to disable Export and Clear.
    export_ = job;
    connect(job, &RoundsExport::finished, this, &HistoryWindow::exportEnded);
    enableActions();
    // An export that fits in one chunk gets no progress dialog.
    if (job->expected() > exportChunk_) {
        progress_ = new QProgressDialog(
            tr("Writing %1 to\n%2")
                .arg(roundsText(job->expected()), QDir::toNativeSeparators(path)),
            tr("Cancel"), 0, ProgressSteps, this);
        progress_->setObjectName(QStringLiteral("exportProgress"));
        progress_->setWindowTitle(tr("Export CSV"));
        progress_->setWindowModality(Qt::WindowModal);
        // Reaching the last step must not reset or close the dialog by itself; exportEnded takes
        // it down once the outcome is known.
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
        progress_->setMinimumDuration(0);
        progress_->setValue(0);
        connect(progress_, &QProgressDialog::canceled, job, &RoundsExport::cancel);
        // 25,000 of 100,000 rounds give step 250. The lower bound of 1 prevents a division by
        // zero, and the upper bound holds the bar at its end if more rounds are written than
        // expected. With the dialog as context, the connection ends when the dialog does.
        connect(job, &RoundsExport::progressed, progress_, [this, job](qint64 written) {
            progress_->setValue(int(std::min<std::int64_t>(
                ProgressSteps,
                written * ProgressSteps / std::max<std::int64_t>(1, job->expected()))));
        });
        progress_->show();
    }
    return true;
}

void HistoryWindow::exportEnded(RoundsExport::Outcome outcome) {
    // export_ is cleared first, so that enableActions below finds no export running and a listener
    // to `exported` may start another.
    RoundsExport* job = std::exchange(export_, nullptr);
    if (progress_) {
        progress_->hide();
        // Not deleted at once: a modal progress dialog handles events inside setValue, so this may
        // run while that call is still on the stack.
        std::exchange(progress_, nullptr)->deleteLater();
    }
    // Later: this may run inside the job's own handler.
    job->deleteLater();
    enableActions();
    if (outcome == RoundsExport::Outcome::Failed)
        ShowInfo(tr("The rounds could not be written to\n%1\n(%2).")
                     .arg(QDir::toNativeSeparators(job->path()), job->error())
                     .toStdString());
    // Sent last, after the buttons and any message are done with. Every outcome except Written, a
    // cancelled export included, is reported as false.
    emit exported(outcome == RoundsExport::Outcome::Written);
}

// Clearing is blocked during an export as well, so the rounds being written are not removed from
// this window meanwhile. Call this after each change to export_ or to whether a store is open.
void HistoryWindow::enableActions() {
    const bool open = historyStore() != nullptr;
    exportButton->setEnabled(open && !export_);
    clearButton->setEnabled(open && !export_);
}

void HistoryWindow::exportClicked() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the rounds"), QDir::home().filePath(QStringLiteral("velmora-rounds.csv")),
        tr("CSV files (*.csv)"));
    // The path is empty when the file dialog was cancelled.
    if (!path.isEmpty())
        exportCsv(path);
}

void HistoryWindow::clearClicked() {
    HistoryStore* store = historyStore();
    if (!store)
        return;
    if (!confirmYesNo(tr("Clear history"),
                      tr("Remove every recorded round and every earlier session from the "
                         "history?\nYour credits and statistics stay as they are.")))
        return;
    if (!store->clear())
        ShowInfo(tr("The history could not be cleared (%1).")
                     .arg(QString::fromStdString(store->lastError()))
                     .toStdString());
    // Forgets the chosen session, which clearing may have removed, so that fillSessions picks one
    // as on a first opening. This happens after a failed clear too, and the window then shows what
    // the store still holds.
    shownScope_ = -1;
    refresh();
}

} // namespace velmora
