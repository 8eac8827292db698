// The History window over a history of known rounds: the figures per game (Casino BlackJack's
// row after the seven), the rounds in words with the game filter, the chart's points and
// layout, the sessions, CSV export with its progress and cancel, clearing, the window with no
// history open, and the window and chart over values no play makes (hand-edited or damaged
// files).
#include "common/historyfixtures.h"
#include "common/language.h"
#include "common/windowtest.h"
#include "core/odds.h"
#include "core/odds/sessionband.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/historystore.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/messages.h"
#include "shell/historychart.h"
#include "shell/historywindow.h"
#include "shell/oddswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

using namespace velmora;

// Plays made-up rounds into a temporary SQLite history, opens the History window on it and
// compares what the window shows with a list the tests keep themselves. Each test starts from the
// same 120 seeded rounds, written through the ledger and the recorder as real play would be, and
// ends by dropping the window, closing the history and deleting its files. The rounds must be in
// the store before the window is made, except where a test is about updates. Chart tests mostly
// skip the store and feed handmade data straight to the chart, while export tests run the event
// loop until the window signals the end.
Q_DECLARE_METATYPE(velmora::ChartData)

namespace {

// One plausible round of a game, of this stake and return.
RoundRecord roundOf(GameId game, std::int32_t stake, std::int32_t returned) {
    RoundRecord r;
    switch (game) {
    case GameId::Keno: {
        KenoGame g;
        g.currentBet = stake;
        g.pickCount = 3;
        g.picked[5] = g.picked[10] = g.picked[15] = true;
        for (int k = 1; k <= KenoBalls; ++k)
            g.drawn[k] = k;
        r = kenoRecord(g, returned);
        break;
    }
    case GameId::BlackJack: {
        BlackjackTable t;
        t.currentBet = stake;
        t.playerCards = {0, 10, 9};
        t.dealerCards = {0, 13, 8};
        TableStep s;
        s.stake = stake;
        s.outcome.returned = returned;
        r = blackjackRecord(t, s);
        break;
    }
    case GameId::Slots: {
        SlotState s;
        s.currentBet = stake;
        r = slotsRecord(s, returned);
        break;
    }
    case GameId::ScratchCard: {
        ScratchGame g;
        g.currentBet = stake;
        r = scratchRecord(g, returned);
        break;
    }
    case GameId::CasinoBlackJack: {
        CasinoTable t;
        t.bet = stake;
        t.dealer = {{10, 3}, {7, 2}};
        CasinoHand h;
        h.cards = {{10, 0}, {9, 1}};
        h.stake = stake;
        h.result = returned > stake ? HandResult::Win : HandResult::Lose;
        t.hands = {h};
        CasinoStep s;
        s.settled = true;
        s.roundStake = stake;
        s.roundReturn = returned;
        r = casinoBlackjackRecord(t, s);
        break;
    }
    default: {
        VideoPokerState s(*pokerMachine(game));
        s.currentBet = stake;
        s.lastWin = returned;
        s.hand = {1, 2, 3, 4, 5};
        r = videoPokerRecord(s, {14, 15, 16, 17, 18});
        break;
    }
    }
    return r;
}

// Splits one CSV line into its fields, quotes taken off.
QStringList csvFields(const QString& line) {
    // Example: the line "a ""b"", c",d gives two fields, a "b", c and then d. The comma inside the
    // quotes does not split, and each doubled quote becomes one. Line breaks inside a field are
    // not handled, as the caller has already split the text at them.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Has to come before the plain quote branch. Otherwise a doubled quote would close and
        // reopen the field and the character itself would be lost. The extra step of i skips the
        // second quote of the pair.
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() &&
            line[i + 1] == QLatin1Char('"')) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here. A line that ends in a comma
    // therefore gives an empty last field.
    fields << field;
    return fields;
}

// A history of `count` rounds with fixed times and credits, written through the store itself:
// the same file, and so the same export, on every run.
bool writeFixedHistory(const QString& path, int count) {
    HistoryStore store;
    // Insists on a fresh file, because rounds already in it would change the export. The caller
    // deletes the old file and its companions first.
    if (store.open(QFile::encodeName(path).toStdString()).how != HistoryStore::Opened::Fresh ||
        !store.beginSession(1'600'000'000'000, "/tmp/orv.cfg", 500))
        return false;
    std::int32_t credits = 500;
    // The standard fixes the numbers mt19937 gives for a seed, and taking remainders avoids the
    // library's distributions, whose results may differ between implementations. The draws for
    // game, stake and luck must keep their order, or every later round changes.
    std::mt19937 rng(5);
    for (int i = 0; i < count; ++i) {
        const GameId game = AllGames[rng() % GameCount];
        const std::int32_t stake = 1 + std::int32_t(rng() % 5);
        const int luck = int(rng() % 6);
        // One chance in six of three times the stake, one in six of the stake back, otherwise
        // nothing. With a stake of 4 the credits change by +8, 0 or -4.
        const std::int32_t returned = luck == 0 ? 3 * stake : luck == 1 ? stake : 0;
        RoundRecord r = roundOf(game, stake, returned);
        // Every ninth round carries the coach's two values, the others do not, so the export meets
        // both kinds. Round 9 gets about 1.2333 as best and 0.9 as played, which also puts long
        // fractions into the file.
        if (i % 9 == 0) {
            r.bestValue = 0.1 * i + 1.0 / 3;
            r.playedValue = 0.1 * i;
        }
        credits += returned - stake;
        // The times rise by a fixed step and never come from the clock. With them the file would
        // differ on each run and no fixed hash could match.
        r.at = 1'600'000'000'000 + std::int64_t(i) * 61'001;
        r.creditsAfter = credits;
        if (store.record(r) != HistoryStore::Write::Stored)
            return false;
    }
    return true;
}

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

// A chart's data of `rounds` rounds: one span per value, spread evenly over them.
ChartData chartOf(std::int64_t rounds, std::int64_t start, const std::vector<std::int64_t>& values,
                  bool everyGame = false) {
    ChartData d;
    d.rounds = rounds;
    d.startCredits = start;
    const std::int64_t n = std::int64_t(values.size());
    for (std::int64_t i = 0; i < n; ++i) {
        // Spreads the spans from round 0 to round rounds - 1. With 1000 rounds and three values
        // they land on 0, 499 (499.5 cut off) and 999. A single value, or a round count of 1 or
        // less, puts them all at 0, which also avoids dividing by zero.
        const std::int64_t x =
            n > 1 && rounds > 1 ? std::int64_t(double(i) / double(n - 1) * double(rounds - 1)) : 0;
        const std::int64_t v = values[std::size_t(i)];
        // The fields are the round, the lowest, the highest and the last credits. A span made from
        // one value has all three credits equal.
        d.bankroll.push_back({x, v, v, v});
        if (everyGame)
            for (auto& line : d.games)
                line.push_back({x, v / 2, v / 2, v / 2});
    }
    return d;
}

// The chart scaled as a larger size or system font would draw it.
void scaleFont(QWidget& w, int percent) {
    QFont font = w.font();
    // Works on the font's current size, so a second call would scale again: 10 points at 150
    // percent become 15, then 22.5. The tests call it once, before they ask for the layout.
    font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    w.setFont(font);
}

// A file that cannot be opened gives an empty result, which matches no expected hash, so the
// comparison fails. The hex digits are lower case, as in the expected values.
QByteArray sha256(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT

private:
    // One folder for the whole run, so files written by one test are still there in the next.
    // Tests that list or hash files use names of their own.
    QTemporaryDir dir_;
    // Null until shownWindow is called, and figure() reads through it, so the window has to be
    // made first.
    std::unique_ptr<HistoryWindow> window_;
    QStringList told_;
    std::vector<RoundRecord> played_; // in the order played, this session
    // The credits before the first round. The chart's start value and each game's line are
    // measured from it.
    std::int32_t startCredits_ = 500;

    QString path() const { return dir_.filePath(QStringLiteral("history.sqlite")); }

    void play(GameId game, std::int32_t stake, std::int32_t returned) {
        RoundRecord r = roundOf(game, stake, returned);
        // The ledger changes before the round is recorded, because the tests expect the stored
        // round to show the credits after it. A stake of 4 returning 12 takes 500 to 508, and that
        // figure also goes into the list's copy.
        ledger().credits += returned - stake;
        recordRound(r);
        r.creditsAfter = ledger().credits;
        played_.push_back(r);
    }

    // Three casino rounds at a first bet of 10: a blackjack paid 3:2, a double lost, and
    // insurance against the dealer's blackjack; 45 staked, 40 paid back.
    struct CasinoRoundPlayed {
        CasinoTable table;
        CasinoStep settlement;
        QString words;
    };
    static std::vector<CasinoRoundPlayed> casinoRounds() {
        auto round = [](std::vector<ShoeCard> dealer, std::vector<ShoeCard> cards,
                        HandResult result, bool doubled, std::int32_t insurance,
                        std::int32_t returned, const char* words) {
            CasinoRoundPlayed r;
            r.table.bet = 10;
            r.table.dealer = std::move(dealer);
            CasinoHand hand;
            hand.cards = std::move(cards);
            hand.doubled = doubled;
            hand.stake = doubled ? 20 : 10;
            hand.result = result;
            r.table.hands = {hand};
            r.table.insurance = insurance;
            r.settlement.settled = true;
            r.settlement.roundStake = hand.stake + insurance;
            r.settlement.roundReturn = returned;
            r.words = QString::fromUtf8(words);
            return r;
        };
        return {round({{9, 0}, {8, 2}}, {{1, 3}, {13, 1}}, HandResult::Blackjack, false, 0, 25,
                      "Dealer 9♣ 8♥ = 17; player A♠ K♦ = 21, blackjack; paid 25"),
                round({{6, 1}, {10, 0}, {5, 3}}, {{5, 0}, {6, 2}, {2, 2}}, HandResult::Lose, true,
                      0, 0, "Dealer 6♦ 10♣ 5♠ = 21; player 5♣ 6♥ 2♥ doubled = 13, lose; no win"),
                round({{1, 3}, {12, 1}}, {{9, 0}, {9, 3}}, HandResult::Lose, false, 5, 15,
                      "Dealer A♠ Q♦ = blackjack; insurance 5 won; player 9♣ 9♠ = 18, lose; "
                      "paid 15")};
    }
    void playCasino(const CasinoRoundPlayed& round) {
        RoundRecord r = casinoBlackjackRecord(round.table, round.settlement);
        ledger().credits += r.returned - r.stake;
        recordRound(r);
        r.creditsAfter = ledger().credits;
        played_.push_back(r);
    }

    HistoryWindow* shownWindow() {
        // The window belongs to the fixture. The returned pointer is good until the next call or
        // until the window is reset in cleanup.
        window_ = std::make_unique<HistoryWindow>();
        window_->show();
        return window_.get();
    }

    // Runs the window's export to its end, a posted chunk at a time; whether it was written.
    bool exportAll(HistoryWindow* w, const QString& file) {
        // The spy is attached before the export starts, so its end cannot be missed. The turns are
        // limited so that an export that never ends fails the test instead of hanging it.
        QSignalSpy ended(w, &HistoryWindow::exported);
        if (!w->exportCsv(file))
            return false;
        for (int turn = 0; ended.isEmpty() && turn < 1'000'000; ++turn)
            QCoreApplication::processEvents();
        // True needs exactly one end signal, and that one reporting success. Running out of turns
        // gives false.
        return ended.size() == 1 && ended.first().first().toBool();
    }

    // The files in the test's folder whose names begin with `stem`.
    QStringList filesOf(const QString& stem) const {
        // The stem matches the finished file itself as well as longer names that begin with it, so
        // a temporary file left beside the export shows up in the list.
        return QDir(dir_.path()).entryList({stem + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    }

    // The row is a game's index, or GameCount for the totals. A missing item gives an empty
    // string, so the comparison fails with a message instead of crashing.
    QString figure(int game, int column) const {
        QTableWidgetItem* item = window_->figures->item(game, column);
        return item ? item->text() : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Points the user data folder at the temporary one, so that nothing looked up there
        // reaches the real history of whoever runs the tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
        setInfoSink([this](const std::string& text) { told_ << QString::fromStdString(text); });
    }
    void cleanupTestCase() {
        // The sink holds a pointer to this fixture, so it is taken out before the fixture goes.
        setInfoSink({});
        setConfirmSink({});
    }

    // A session of known rounds: every game, wins, pushes and losing runs.
    void init() {
        // The history is opened and the credits set before any round is played, as each recorded
        // round needs both.
        QVERIFY(openHistory(path()));
        ledger().credits = startCredits_;
        played_.clear();
        told_.clear();
        std::mt19937 rng(11);
        // 120 rounds suit several tests: roundsInWords needs them to fit into the model's first
        // page, chartPointsAreTheCredits needs them to be no more than the plot is wide, and the
        // export tests cut them into chunks of 25, which makes five.
        for (int i = 0; i < 120; ++i) {
            const GameId game = AllGames[rng() % GameCount];
            // Stakes are the even numbers from 2 to 10. As in writeFixedHistory, the three draws
            // per round must keep their order to give the same rounds.
            const std::int32_t stake = 2 * (1 + std::int32_t(rng() % 5));
            const int luck = int(rng() % 6);
            play(game, stake, luck == 0 ? 3 * stake : luck == 1 ? stake : 0);
        }
    }
    void cleanup() {
        // The window goes first, then the store it reads, then the files. SQLite may keep recent
        // writes in the -wal file with its index in -shm, so these are removed along with the
        // database. A file that is not there is simply not removed.
        window_.reset();
        closeHistory();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path() + QLatin1String(suffix));
    }

    void figuresPerGame() {
        shownWindow();
        std::array<GameFigures, HistoryGameCount> expected{};
        for (const RoundRecord& r : played_)
            addRound(expected[std::size_t(r.game)], r);
        GameFigures total;
        for (int g = 0; g < HistoryGameCount; ++g) {
            const GameFigures& f = expected[std::size_t(g)];
            QCOMPARE(figure(g, HistoryWindow::FigureGame),
                     QString::fromUtf8(gameDisplayName(AllHistoryGames[g])));
            QCOMPARE(figure(g, HistoryWindow::FigureRounds), QString::number(f.rounds));
            QCOMPARE(figure(g, HistoryWindow::FigureStaked), QString::number(f.staked));
            QCOMPARE(figure(g, HistoryWindow::FigureReturned), QString::number(f.returned));
            const QString dash = QStringLiteral("\u2014"); // a game with no rounds here
            QCOMPARE(figure(g, HistoryWindow::FigureBiggest),
                     f.rounds ? QString::number(f.biggestWin) : dash);
            QCOMPARE(figure(g, HistoryWindow::FigureLosingRun),
                     f.rounds ? QString::number(f.longestLosingRun) : dash);
            total.rounds += f.rounds;
            total.staked += f.staked;
        }
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds),
                 QString::number(total.rounds));
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureStaked),
                 QString::number(total.staked));
        // Slots' return against its exact return, both per credit staked.
        const GameFigures& slotMachine = expected[int(GameId::Slots)];
        QCOMPARE(figure(int(GameId::Slots), HistoryWindow::FigureReturn),
                 percentText(double(slotMachine.returned) / double(slotMachine.staked)));
        QCOMPARE(figure(int(GameId::Slots), HistoryWindow::FigureExact),
                 percentText(slotsReturn()));
        QCOMPARE(figure(int(GameId::Keno), HistoryWindow::FigureExact), percentText(kenoReturn(3)));
        // No coach watched: nothing to count.
        QCOMPARE(figure(0, HistoryWindow::FigureMistakes), QStringLiteral("\u2014"));
    }

    // Casino BlackJack's rounds: the eighth row, its return per first bet as a house edge is
    // measured, no exact return (its rules are not stored), in the total, and in no other row.
    // The session has no band, and the line says why.
    void casinoBlackjackRow() {
        for (const CasinoRoundPlayed& round : casinoRounds())
            playCasino(round);
        HistoryWindow* w = shownWindow();
        const int row = int(GameId::CasinoBlackJack);
        QCOMPARE(row, HistoryGameCount - 1);
        QCOMPARE(w->figures->rowCount(), HistoryGameCount + 1);
        QCOMPARE(figure(row, HistoryWindow::FigureGame), QStringLiteral("Casino BlackJack"));
        QCOMPARE(figure(row, HistoryWindow::FigureRounds), QStringLiteral("3"));
        QCOMPARE(figure(row, HistoryWindow::FigureStaked), QStringLiteral("45"));
        QCOMPARE(figure(row, HistoryWindow::FigureReturned), QStringLiteral("40"));
        QCOMPARE(figure(row, HistoryWindow::FigureBiggest), QStringLiteral("25"));
        // Net -5 over three first bets of 10: 25 of 30.
        QCOMPARE(figure(row, HistoryWindow::FigureReturn), percentText(25.0 / 30.0));
        QCOMPARE(figure(row, HistoryWindow::FigureExact), QStringLiteral("\u2014"));
        std::array<std::int64_t, HistoryGameCount> rounds{};
        for (const RoundRecord& r : played_)
            ++rounds[std::size_t(r.game)];
        for (int g = 0; g < GameCount; ++g)
            QCOMPARE(figure(g, HistoryWindow::FigureRounds), QString::number(rounds[g]));
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureGame), QStringLiteral("All games"));
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds),
                 QString::number(played_.size()));
        QTRY_VERIFY_WITH_TIMEOUT(!w->bandPending(), 20000);
        QVERIFY(w->chart->band().empty());
        QCOMPARE(w->luckLabel->text(),
                 QStringLiteral("No band for this session: it has Casino BlackJack rounds, whose "
                                "chances depend on the house's rules, which the history does not "
                                "keep."));
    }

    // The game filter, the chart's line and the CSV take Casino BlackJack like any game.
    void casinoBlackjackFilterLineAndCsv() {
        for (const CasinoRoundPlayed& round : casinoRounds())
            playCasino(round);
        HistoryWindow* w = shownWindow();
        const int item = w->gameBox->findData(int(GameId::CasinoBlackJack));
        QCOMPARE(item, w->gameBox->count() - 1);
        QCOMPARE(w->gameBox->itemText(item), QStringLiteral("Casino BlackJack"));
        w->gameBox->setCurrentIndex(item);
        RoundsModel* model = w->roundsModel;
        QCOMPARE(model->rowCount(), 3);
        const std::vector<CasinoRoundPlayed> rounds = casinoRounds();
        for (int k = 0; k < 3; ++k) {
            const RoundRecord& r = played_[played_.size() - 1 - std::size_t(k)];
            QCOMPARE(model->index(k, RoundsModel::Game).data().toString(),
                     QStringLiteral("Casino BlackJack"));
            QCOMPARE(model->index(k, RoundsModel::Round).data().toString(),
                     rounds[std::size_t(2 - k)].words);
            QCOMPARE(model->index(k, RoundsModel::Stake).data().toInt(), r.stake);
        }

        w->gameLinesBox->setChecked(true);
        QCOMPARE(w->chart->gameColumns(GameId::CasinoBlackJack).back().last,
                 double(startCredits_ - 5));
        const ChartLayout layout = w->chart->chartLayout();
        QVERIFY(std::any_of(layout.legend.begin(), layout.legend.end(), [](const auto& entry) {
            return entry.name == QStringLiteral("Casino BlackJack");
        }));
        QVERIFY(BankrollChart::gameColour(GameId::CasinoBlackJack) !=
                BankrollChart::gameColour(GameId::BlackJack));

        const QString file = dir_.filePath(QStringLiteral("casino.csv"));
        QVERIFY(exportAll(w, file));
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        for (int k = 0; k < 3; ++k) {
            const QStringList fields = csvFields(lines[k + 1]);
            QCOMPARE(fields.value(3), QStringLiteral("Casino BlackJack"));
            QCOMPARE(fields.value(7), rounds[std::size_t(2 - k)].words);
            QCOMPARE(fields.value(8),
                     QString::fromStdString(played_[played_.size() - 1 - std::size_t(k)].table));
        }
        QVERIFY(told_.isEmpty());
    }

    // On a German desktop too, the Exact column writes a return as the Odds window does: as
    // German writes it, since the figures follow the desktop's language.
    void exactAsInOddsWindow() {
        struct DesktopLocale {
            QLocale before;
            ~DesktopLocale() { QLocale::setDefault(before); }
        } restore;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        shownWindow();
        OddsWindow odds;
        odds.showGame(GameId::Slots);
        const QString shown = test::text(odds.page(GameId::Slots), QStringLiteral("returnFigure"));
        QCOMPARE(shown, QStringLiteral("286,82\u00a0%"));
        QCOMPARE(figure(int(GameId::Slots), HistoryWindow::FigureExact), shown);
    }

    void coachsRecord() {
        // Best and played are equal, so this round counts as watched but not as a mistake. The 120
        // rounds from init carry no coach values, which is why the result below is 1 of 2 and not
        // 1 of 122.
        RoundRecord best = roundOf(GameId::JacksOrBetter, 1, 0);
        best.bestValue = 0.75;
        best.playedValue = 0.75;
        recordRound(best);
        RoundRecord worse = roundOf(GameId::JacksOrBetter, 1, 0);
        // The mistake costs 1.5 - 0.25 = 1.25, the whole of the cost column, since the other
        // watched round adds nothing.
        worse.bestValue = 1.5;
        worse.playedValue = 0.25;
        recordRound(worse);
        shownWindow();
        const int row = int(GameId::JacksOrBetter);
        QCOMPARE(figure(row, HistoryWindow::FigureMistakes), QStringLiteral("1 of 2"));
        QCOMPARE(figure(row, HistoryWindow::FigureCost), QLocale().toString(1.25, 'f', 2));
        // Row 0 is the round recorded last, so it is the worse of the two.
        const QModelIndex coach = window_->roundsModel->index(0, RoundsModel::Coach);
        QCOMPARE(coach.data().toString(), QStringLiteral("best 1.500, played 0.250"));
    }

    // In another language the rounds read as that language writes them: the time in the order
    // its translator gave (day first in German), the coach's values with its decimal sign, the
    // headers translated; the CSV export keeps its English data all the same.
    void roundsInOtherLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("coach");
        QTest::addColumn<QString>("when");
        QTest::newRow("de") << "de"
                            << "dd.MM.yyyy HH:mm:ss"
                            << "beste 1,500, gespielt 0,250"
                            << "Zeit";
        QTest::newRow("fr") << "fr"
                            << "dd/MM/yyyy HH:mm:ss"
                            << "meilleur 1,500, jou\u00e9 0,250"
                            << "Date";
        QTest::newRow("es") << "es"
                            << "dd/MM/yyyy H:mm:ss"
                            << "mejor 1,500, jugada 0,250"
                            << "Fecha";
    }
    void roundsInOtherLanguages() {
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        QFETCH(QString, coach);
        QFETCH(QString, when);
        RoundRecord round = roundOf(GameId::JacksOrBetter, 1, 0);
        round.bestValue = 1.5;
        round.playedValue = 0.25;
        recordRound(round);
        test::Language shown(language);
        QVERIFY(shown.installed());
        RoundsModel* model = shownWindow()->roundsModel;
        const std::int64_t at = model->roundAt(0).round.at;
        QCOMPARE(model->index(0, RoundsModel::Time).data().toString(),
                 QDateTime::fromMSecsSinceEpoch(at).toLocalTime().toString(pattern));
        QCOMPARE(model->index(0, RoundsModel::Coach).data().toString(), coach);
        QCOMPARE(model->headerData(RoundsModel::Time, Qt::Horizontal, Qt::DisplayRole).toString(),
                 when);
        const StoredRound& stored = model->roundAt(0);
        const QByteArray line = roundsCsvLine(stored);
        const std::string english =
            describeRound(stored.round.game, stored.round.table, stored.round.returned);
        QVERIFY2(line.contains(",Jacks or Better,") && line.contains(english.c_str()) &&
                     line.endsWith(",1.5,0.25\n"),
                 line.constData());
    }

    // Newest first, in words, and only the chosen game's.
    void roundsInWords_data() {
        QTest::addColumn<int>("game"); // -1: all
        QTest::newRow("all games") << -1;
        for (const GameId game : AllHistoryGames)
            QTest::newRow(gameDisplayName(game)) << int(game);
    }
    void roundsInWords() {
        QFETCH(int, game);
        HistoryWindow* w = shownWindow();
        w->gameBox->setCurrentIndex(w->gameBox->findData(game));
        std::vector<RoundRecord> wanted;
        for (auto it = played_.rbegin(); it != played_.rend(); ++it)
            if (game < 0 || int(it->game) == game)
                wanted.push_back(*it);
        RoundsModel* model = w->roundsModel;
        QCOMPARE(model->rowCount(), int(wanted.size()));
        for (int row = 0; row < model->rowCount(); ++row) {
            const RoundRecord& r = wanted[std::size_t(row)];
            QCOMPARE(model->index(row, RoundsModel::Game).data().toString(),
                     QString::fromUtf8(gameDisplayName(r.game)));
            QCOMPARE(model->index(row, RoundsModel::Stake).data().toInt(), r.stake);
            QCOMPARE(model->index(row, RoundsModel::Credits).data().toInt(), r.creditsAfter);
            QCOMPARE(model->index(row, RoundsModel::Round).data().toString(),
                     QString::fromStdString(describeRound(r.game, r.table, r.returned)));
        }
    }

    // More rounds than a page: the table takes them in as it scrolls, and all of them come.
    void roundsPageIn() {
        // With the 120 rounds from init this makes more than two pages, so the model has to fetch
        // at least twice after the first page.
        for (int i = 0; i < 2 * RoundsModel::PageSize; ++i)
            play(GameId::Slots, 1, 0);
        HistoryWindow* w = shownWindow();
        RoundsModel* model = w->roundsModel;
        QCOMPARE(model->rowCount(), RoundsModel::PageSize);
        while (model->canFetchMore({}))
            model->fetchMore({});
        QCOMPARE(model->rowCount(), int(played_.size()));
        // The last row is the oldest round, the first one played in init. Reaching it shows that
        // no page was skipped or repeated at the end.
        QCOMPARE(model->index(model->rowCount() - 1, RoundsModel::Credits).data().toInt(),
                 played_.front().creditsAfter);
    }

    // The chart of a session drawn narrower than its rounds are many holds each round's credits.
    void chartPointsAreTheCredits() {
        HistoryWindow* w = shownWindow();
        // The premise of the test: with at least one pixel for each round, no column has to merge
        // several. If the window's default size shrinks or init plays more rounds, this check
        // fails first.
        QVERIFY(w->chart->plotRect().width() >= int(played_.size()));
        const auto columns = w->chart->bankrollColumns();
        QCOMPARE(columns.size(), played_.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            QCOMPARE(columns[i].last, double(played_[i].creditsAfter));
            // One round per column leaves no spread, so lowest, highest and last are the same.
            QCOMPARE(columns[i].lo, columns[i].last);
            QCOMPARE(columns[i].hi, columns[i].last);
        }
        QCOMPARE(w->chart->data().startCredits, std::int64_t(startCredits_));
        // A line per game, read when asked for: the start plus that game's net result.
        QVERIFY(std::all_of(w->chart->data().games.begin(), w->chart->data().games.end(),
                            [](const auto& line) { return line.empty(); }));
        // Ticking the box is what loads the lines, which were still empty in the check before.
        w->gameLinesBox->setChecked(true);
        for (const GameId game : AllGames) {
            // A game's line moves only with its own rounds. If a game returned 40 in all on stakes
            // of 52, its line ends at 500 - 12 = 488, whatever the other games did.
            std::int64_t net = 0;
            for (const RoundRecord& r : played_)
                if (r.game == game)
                    net += r.returned - r.stake;
            QCOMPARE(w->chart->gameColumns(game).back().last, double(startCredits_ + net));
        }
        QVERIFY(!w->chart->grab().isNull());
    }

    // Far more rounds than pixel columns: each column holds the extremes of its rounds.
    void chartColumnsOfManyRounds() {
        std::vector<ChartSpan> spans;
        std::vector<double> values;
        std::mt19937 rng(3);
        double v = 100;
        for (int x = 0; x < 10'000; ++x) {
            // Steps from -10 to 10. The remainder is made signed before the subtraction, because
            // unsigned arithmetic would wrap below zero.
            v += double(int(rng() % 21) - 10);
            values.push_back(v);
            spans.push_back({x, std::int64_t(v), std::int64_t(v), std::int64_t(v)});
        }
        const auto columns = chartColumns(spans, 10'000, 300, 100);
        QCOMPARE(columns.size(), std::size_t(300));
        for (int c = 0; c < 300; ++c) {
            double lo = 1e9, hi = -1e9, last = 0;
            // A slow but plain count of which rounds belong to a column. Rounds 0 to 33 fall into
            // column 0, as 33 * 300 / 10000 is 0, and round 34 is the first of column 1. Every
            // column receives 33 or 34 rounds, so the starting values of lo and hi are always
            // replaced.
            for (int x = 0; x < 10'000; ++x)
                if (x * 300 / 10'000 == c) {
                    lo = std::min(lo, values[std::size_t(x)]);
                    hi = std::max(hi, values[std::size_t(x)]);
                    last = values[std::size_t(x)];
                }
            QCOMPARE(columns[std::size_t(c)].lo, lo);
            QCOMPARE(columns[std::size_t(c)].hi, hi);
            QCOMPARE(columns[std::size_t(c)].last, last);
        }
    }

    // Rounds placed anywhere in the int64 range land in a column, the far ones at the end.
    void chartColumnsOfFarRounds_data() {
        QTest::addColumn<std::int64_t>("x");
        QTest::addColumn<std::int64_t>("total");
        QTest::addColumn<int>("column"); // where the span lands; -1: in none
        QTest::newRow("before the first") << std::int64_t(-5) << std::int64_t(1000) << 0;
        // Round number times 300 does not fit into 64 bits here, so a column worked out by that
        // product would come out wrong. The last round belongs in the last column, 299.
        QTest::newRow("the last of many") << Int64Max - 1 << Int64Max << 299;
        // Just under half of the rounds lie before it: 300 times that share is slightly below 150,
        // which is cut to 149.
        QTest::newRow("the middle of many") << Int64Max / 2 << Int64Max << 149;
        // A round at or beyond the total has no column, while a negative one is moved to column 0.
        QTest::newRow("past the last") << Int64Max << std::int64_t(1000) << -1;
    }
    void chartColumnsOfFarRounds() {
        QFETCH(std::int64_t, x);
        QFETCH(std::int64_t, total);
        QFETCH(int, column);
        const auto columns = chartColumns({{x, 7, 9, 8}}, total, 300, 100);
        QCOMPARE(columns.size(), std::size_t(300));
        for (int c = 0; c < 300; ++c) {
            const ChartColumn& got = columns[std::size_t(c)];
            QCOMPARE(got.rounds, c == column);
            // Columns before the span hold the start value 100, and those from the span on repeat
            // its last value 8. A column without rounds thus carries on the line. When the span
            // lands nowhere, all 300 stay at 100.
            QCOMPARE(got.last, column >= 0 && c >= column ? 8.0 : 100.0);
        }
    }

    // Any values a file can hold: drawn in a bounded number of steps, with a finite range and
    // every word inside the chart.
    void chartOfAnyValues_data() {
        // A column of this type works only because ChartData is declared as a metatype at the top.
        QTest::addColumn<ChartData>("data");
        QTest::newRow("no rounds") << ChartData{};
        // With a negative round count chartOf puts all three spans at 0, so several spans share
        // one round here.
        QTest::newRow("negative rounds") << chartOf(-1'000'000, 500, {1, 2, 3});
        QTest::newRow("one round") << chartOf(1, 500, {510});
        QTest::newRow("a flat line") << chartOf(1000, 500, {500, 500, 500});
        QTest::newRow("huge credits")
            << chartOf(1, 9'000'000'000'000'000'000, {9'000'000'000'000'000'000});
        // All values are equal and at the end of the range, yet the axis must still have low below
        // high. As a double this value is 2^63, where adding 1 is lost in rounding, so a fixed
        // small margin would not part the two.
        QTest::newRow("flat at the top") << chartOf(50, Int64Max, {Int64Max, Int64Max});
        QTest::newRow("flat at the bottom") << chartOf(50, Int64Min, {Int64Min, Int64Min});
        // From lowest to highest is 2^64 - 1, more than an int64 can hold, so the height of the
        // axis has to be worked out in floating point.
        QTest::newRow("the whole range") << chartOf(3, 0, {Int64Min, Int64Max, 0}, true);
        QTest::newRow("all negative") << chartOf(400, -20, {-5, -900, -12'345}, true);
        QTest::newRow("most rounds, few spans") << chartOf(Int64Max, 500, {400, 700});
        // There is no line to draw, but the round count is positive, so the axis labels are still
        // required.
        QTest::newRow("rounds but no spans") << chartOf(1'000'000, 500, {});
        ChartData unordered = chartOf(100, 0, {});
        // The second span also has its lowest value above its highest, and its round is negative.
        // The third lies far beyond the 100 rounds.
        unordered.bankroll = {
            {90, 5, 6, 1'000'000}, {-4, Int64Max, Int64Min, 3}, {Int64Max, 1, 1, 1}};
        QTest::newRow("spans out of order, last outside lo to hi") << unordered;
    }
    void chartOfAnyValues() {
        QFETCH(ChartData, data);
        // Both settings are drawn for every row, even where the data has no lines for the games.
        for (const bool games : {false, true}) {
            BankrollChart chart;
            chart.resize(640, 240);
            chart.setGameLines(games);
            chart.setData(data);
            const ChartLayout layout = chart.chartLayout();
            QVERIFY(std::isfinite(layout.low) && std::isfinite(layout.high));
            QVERIFY(layout.low < layout.high);
            const QRectF inside(chart.rect());
            QVERIFY(layout.plot.width() > 100 && layout.plot.height() > 100);
            // The limit on labels catches an axis step too small for its range, which would
            // otherwise make a near endless number of them.
            QVERIFY(layout.valueLabels.size() <= 50 && layout.roundLabels.size() <= 50);
            if (data.rounds > 0)
                QVERIFY(!layout.valueLabels.empty() && !layout.roundLabels.empty());
            for (const auto& label : layout.valueLabels) {
                QVERIFY2(inside.contains(label.rect), qPrintable(label.text));
                // The text must also fit into its own rectangle, as a rectangle inside the chart
                // may still cut off the words.
                QVERIFY2(label.rect.width() >= chart.fontMetrics().horizontalAdvance(label.text),
                         qPrintable(label.text));
            }
            for (const auto& label : layout.roundLabels)
                QVERIFY2(inside.contains(label.rect), qPrintable(label.text));
            // Rendering runs the paint code, which the layout checks alone do not reach.
            QVERIFY(!chart.grab().isNull());
        }
    }

    // The last round number whole and inside the chart, none over another, at any width the
    // window allows and at any size from 100 to 200 %.
    void lastRoundLabelIsWhole_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("percent");
        // Four widths by four sizes give 16 rows, also used by legendClearOfTitle. The doubled
        // percent sign prints as one, since addRow takes a printf format.
        for (const int width : {320, 640, 980, 1600})
            for (const int percent : {100, 125, 150, 200})
                QTest::addRow("%d px at %d %%", width, percent) << width << percent;
    }
    void lastRoundLabelIsWhole() {
        QFETCH(int, width);
        QFETCH(int, percent);
        BankrollChart chart;
        // The font is scaled before the layout is asked for, because the width of the labels
        // depends on it.
        scaleFont(chart, percent);
        chart.resize(width, 240);
        chart.setData(chartOf(1'000'000, 500, {500, 9000, 20, 700}));
        const ChartLayout layout = chart.chartLayout();
        QVERIFY(!layout.roundLabels.empty());
        const auto& last = layout.roundLabels.back();
        // The axis counts rounds from 1, so its last label is the total itself and not 999999.
        QCOMPARE(last.text, QStringLiteral("1000000"));
        QVERIFY(last.rect.width() >= chart.fontMetrics().horizontalAdvance(last.text));
        QVERIFY(QRectF(chart.rect()).contains(last.rect));
        const ChartLayout::Label* before = nullptr;
        for (const auto& label : layout.roundLabels) {
            // Labels without text take up no room for words and are passed over. Each remaining
            // label is compared with the nearest earlier one that has text.
            if (label.text.isEmpty())
                continue;
            if (before)
                QVERIFY2(!before->rect.intersects(label.rect), qPrintable(label.text));
            before = &label;
        }
    }

    // The legend clear of the title and of the plot, at any width the window allows and any
    // size from 100 to 200 %, with a line for each of the history's games.
    void legendClearOfTitle_data() { lastRoundLabelIsWhole_data(); }
    void legendClearOfTitle() {
        QFETCH(int, width);
        QFETCH(int, percent);
        BankrollChart chart;
        scaleFont(chart, percent);
        chart.resize(width, 240);
        chart.setGameLines(true);
        chart.setData(chartOf(1'000'000, 500, {500, 900, 20, 700}, true));
        const ChartLayout layout = chart.chartLayout();
        QCOMPARE(layout.legend.size(), std::size_t(HistoryGameCount + 1));
        QVERIFY(!layout.title.isEmpty());
        QVERIFY2(!layout.legendRect.intersects(layout.title),
                 qPrintable(QStringLiteral("legend %1,%2 %3x%4 over the title")
                                .arg(layout.legendRect.x())
                                .arg(layout.legendRect.y())
                                .arg(layout.legendRect.width())
                                .arg(layout.legendRect.height())));
        QVERIFY(chart.rect().contains(layout.legendRect));
        QVERIFY(chart.rect().contains(layout.title));
        QVERIFY(layout.legendRect.bottom() < layout.plot.top());
        // However many games, the legend leaves the plot room to draw in.
        QVERIFY2(layout.plot.height() > chart.fontMetrics().height(),
                 qPrintable(QStringLiteral("plot %1 high").arg(layout.plot.height())));
        for (std::size_t i = 0; i < layout.legend.size(); ++i)
            for (std::size_t j = i + 1; j < layout.legend.size(); ++j)
                QVERIFY(!layout.legend[i].text.intersects(layout.legend[j].text));
        QVERIFY(!chart.grab().isNull());
    }

    void sessions() {
        const std::size_t first = played_.size();
        closeHistory();
        QVERIFY(openHistory(path()));
        play(GameId::Keno, 3, 0);
        play(GameId::Keno, 3, 9);
        HistoryWindow* w = shownWindow();
        QComboBox* box = w->sessionBox;
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("All sessions"));
        QCOMPARE(box->itemText(1), QStringLiteral("This session (2 rounds)"));
        QVERIFY2(box->itemText(2).endsWith(QStringLiteral("(%1 rounds)").arg(first)),
                 qPrintable(box->itemText(2)));
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds), QStringLiteral("2"));
        QCOMPARE(w->roundsModel->rowCount(), 2);
        box->setCurrentIndex(2);
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds), QString::number(first));
        QCOMPARE(w->chart->data().rounds, std::int64_t(first));
        box->setCurrentIndex(0);
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds), QString::number(first + 2));
        QCOMPARE(w->chart->bankrollColumns().back().last, double(played_.back().creditsAfter));
    }

    // A round stored while the window is open shows in it.
    void followsPlay() {
        HistoryWindow* w = shownWindow();
        const int rows = w->roundsModel->rowCount();
        play(GameId::ScratchCard, 2, 0);
        // The window takes in the new round through the event loop and not within play(), so the
        // comparison is repeated while events run. The chart is checked only after the row has
        // arrived.
        QTRY_COMPARE(w->roundsModel->rowCount(), rows + 1);
        QCOMPARE(w->chart->data().rounds, std::int64_t(played_.size()));
    }

    void exportsCsv() {
        HistoryWindow* w = shownWindow();
        // The export is expected to follow the filter, so the choice of game is made before it
        // starts.
        w->gameBox->setCurrentIndex(w->gameBox->findData(int(GameId::BlackJack)));
        const QString file = dir_.filePath(QStringLiteral("rounds.csv"));
        QVERIFY(exportAll(w, file));
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        // value(0) gives an empty string when the file has no lines, where an index would stop the
        // program.
        QCOMPARE(lines.value(0),
                 QStringLiteral("id,session,time_utc,game,stake,returned,"
                                "credits_after,round,table,coach_best,coach_played"));
        std::vector<RoundRecord> wanted;
        for (auto it = played_.rbegin(); it != played_.rend(); ++it)
            if (it->game == GameId::BlackJack)
                wanted.push_back(*it);
        // One line more than the rounds, for the headings. This check also keeps the index i + 1
        // in the loop within the list.
        QCOMPARE(lines.size(), int(wanted.size()) + 1);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const QStringList fields = csvFields(lines[int(i) + 1]);
            // A comma left unquoted in the round's words or in the table text would raise the
            // count above 11.
            QCOMPARE(fields.size(), 11);
            QCOMPARE(fields[3], QStringLiteral("BlackJack"));
            QCOMPARE(fields[4].toInt(), wanted[i].stake);
            QCOMPARE(fields[6].toInt(), wanted[i].creditsAfter);
            // The words hold commas; quoted, they come back whole.
            QCOMPARE(fields[7], QString::fromStdString(describeRound(
                                    wanted[i].game, wanted[i].table, wanted[i].returned)));
            QCOMPARE(fields[8], QString::fromStdString(wanted[i].table));
        }
        QVERIFY(told_.isEmpty());
    }

    // The same bytes as the one-piece export always wrote, however the rounds are chunked.
    void exportBytes_data() {
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("game"); // -1: all
        QTest::addColumn<QByteArray>("hash");
        // Both chunk sizes share the same hash for a game. With 7 a chunk the 700 rounds take 100
        // chunks, so a heading repeated or a line lost at a chunk's edge would show. The hashes
        // also depend on roundOf and writeFixedHistory: a change to the rounds made there needs
        // new ones.
        for (const int chunk : {HistoryWindow::ExportChunk, 7}) {
            QTest::addRow("all games, %d a chunk", chunk)
                << chunk << -1
                << QByteArray("c32294cacf2aaf2a381f721e93645d66a31396cc13c57a2e09321da04dbced45");
            QTest::addRow("BlackJack, %d a chunk", chunk)
                << chunk << int(GameId::BlackJack)
                << QByteArray("4005e5b0d84f75ed74d0be134b99de8e799e0b992f10c62d9964d1b55a221561");
        }
    }
    void exportBytes() {
        QFETCH(int, chunk);
        QFETCH(int, game);
        QFETCH(QByteArray, hash);
        // The history from init is open, so it is closed before the other file takes its place.
        closeHistory();
        const QString fixed = dir_.filePath(QStringLiteral("fixed.sqlite"));
        // Each data row writes the file anew, and writeFixedHistory accepts only a fresh one.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(fixed + QLatin1String(suffix));
        QVERIFY(writeFixedHistory(fixed, 700));
        QVERIFY(openHistory(fixed));
        HistoryWindow* w = shownWindow();
        // Opening the file began another session, while the 700 rounds belong to the one
        // writeFixedHistory started, so all sessions are chosen.
        w->sessionBox->setCurrentIndex(0);
        w->gameBox->setCurrentIndex(w->gameBox->findData(game));
        w->setExportChunk(chunk);
        const QString file = dir_.filePath(QStringLiteral("fixed.csv"));
        QVERIFY(exportAll(w, file));
        QCOMPARE(sha256(file), hash);
        QVERIFY(told_.isEmpty());
    }

    // More rounds than a chunk: the call returns at once with a progress dialog, the window
    // handles events between chunks, and the file shows under its name only when whole.
    void exportShowsProgress() {
        HistoryWindow* w = shownWindow();
        // 120 rounds at 25 a chunk make four full chunks and one of 20, so after the first chunk
        // the export is still under way.
        w->setExportChunk(25);
        const QString file = dir_.filePath(QStringLiteral("progress.csv"));
        QSignalSpy ended(w, &HistoryWindow::exported);
        QVERIFY(w->exportCsv(file));
        QVERIFY(w->exporting());
        QProgressDialog* progress = w->exportProgress();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->value(), 0);
        // Neither a second export nor a clear may start while one is running. Both buttons come
        // back at the end.
        QVERIFY(!w->exportButton->isEnabled() && !w->clearButton->isEnabled());
        QVERIFY(!QFile::exists(file));
        QCoreApplication::sendPostedEvents(); // one chunk
        QVERIFY(w->exporting());
        QVERIFY(progress->value() > 0 && progress->value() < progress->maximum());
        QVERIFY(!QFile::exists(file));
        for (int turn = 0; ended.isEmpty() && turn < 1000; ++turn)
            QCoreApplication::sendPostedEvents();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().toBool(), true);
        QVERIFY(!w->exporting() && !w->exportProgress());
        QVERIFY(w->exportButton->isEnabled() && w->clearButton->isEnabled());
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The headings and every round each end in a line break, so 120 rounds give 121.
        QCOMPARE(csv.readAll().count('\n'), qsizetype(played_.size() + 1));
        // No temporary file may stay beside the finished one.
        QCOMPARE(filesOf(QStringLiteral("progress.csv")), QStringList{"progress.csv"});
    }

    // Cancel, or a history closed under the export: nothing under the name, no half file
    // beside it; only the failure is told.
    void exportStopped_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("history closed") << false;
    }
    void exportStopped() {
        QFETCH(bool, cancel);
        HistoryWindow* w = shownWindow();
        w->setExportChunk(25);
        const QString file = dir_.filePath(QStringLiteral("stopped.csv"));
        QSignalSpy ended(w, &HistoryWindow::exported);
        QVERIFY(w->exportCsv(file));
        // Lets one chunk through first, so the export is stopped with part of the rounds already
        // handled.
        QCoreApplication::sendPostedEvents(); // one chunk
        QVERIFY(w->exporting());
        if (cancel) {
            // Takes the first push button found in the dialog. Its text is checked before the
            // click, in case the dialog ever gains another.
            auto* button = w->exportProgress()->findChild<QPushButton*>();
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("Cancel"));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            closeHistory();
        }
        for (int turn = 0; ended.isEmpty() && turn < 1000; ++turn)
            QCoreApplication::sendPostedEvents();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().toBool(), false);
        QVERIFY(!w->exporting());
        // Objects given to deleteLater go only when this kind of event is delivered, and sending
        // it by name does so without a running event loop. Whatever such an object still holds is
        // thereby released before the folder is listed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(filesOf(QStringLiteral("stopped.csv")), QStringList());
        // The player chose to cancel and needs no message, but a history that went away must be
        // reported once, with the file's name.
        QCOMPARE(told_.size(), cancel ? 0 : 1);
        if (!cancel)
            QVERIFY2(told_[0].contains(file), qPrintable(told_[0]));
    }

    void exportFailureIsTold() {
        HistoryWindow* w = shownWindow();
        const QString file = dir_.filePath(QStringLiteral("no such folder/rounds.csv"));
        // A file that cannot be created is refused by the call itself, so there is no end signal
        // to wait for.
        QVERIFY(!w->exportCsv(file));
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(file), qPrintable(told_[0]));
    }

    void clearAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void clearAsksFirst() {
        QFETCH(bool, yes);
        HistoryWindow* w = shownWindow();
        int asked = 0;
        setConfirmSink([&](const QString&, const QString&) {
            ++asked;
            return yes;
        });
        QTest::mouseClick(w->clearButton, Qt::LeftButton);
        setConfirmSink({});
        QCOMPARE(asked, 1);
        const int left = yes ? 0 : int(played_.size());
        QCOMPARE(w->roundsModel->rowCount(), std::min(left, RoundsModel::PageSize));
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds), QString::number(left));
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(left));
        // Recording goes on after a clear.
        play(GameId::Slots, 1, 0);
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(left + 1));
    }

    // Figures no play makes: every cell a number, a percentage or a dash, the totals held at
    // the ends of the range instead of wrapping round.
    void figuresOfAnyValues_data() {
        QTest::addColumn<std::int64_t>("count");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("total"); // the "All games" rounds
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("all at the top")
            << Int64Max << inf << QLocale().toString(qlonglong(Int64Max));
        QTest::newRow("all at the bottom")
            << Int64Min << -inf << QLocale().toString(qlonglong(Int64Min));
        QTest::newRow("negative counts")
            << std::int64_t(-5) << std::numeric_limits<double>::quiet_NaN()
            << QLocale().toString(-5 * HistoryGameCount);
        QTest::newRow("nothing") << std::int64_t(0) << 0.0 << QStringLiteral("0");
    }
    void figuresOfAnyValues() {
        QFETCH(std::int64_t, count);
        QFETCH(double, cost);
        QFETCH(QString, total);
        HistoryWindow* w = shownWindow();
        std::array<GameFigures, HistoryGameCount> figures{};
        for (GameFigures& f : figures)
            f = {count, count, count, count, count, count, count, count, cost};
        // Games whose exact return is worked out at once, at any variant.
        std::vector<VariantTotals> variants;
        for (const GameId game : {GameId::Keno, GameId::Slots, GameId::ScratchCard})
            for (const int variant : {std::numeric_limits<int>::min(), -1, 0, 1 << 30})
                variants.push_back({game, variant, count, count});
        w->setFigures(figures, variants);
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds), total);
        for (int row = 0; row <= HistoryGameCount; ++row)
            for (int column = 1; column < HistoryWindow::FigureColumns; ++column) {
                const QString text = figure(row, column);
                QVERIFY2(!text.isEmpty() && !text.contains(QLatin1String("nan")) &&
                             !text.contains(QLatin1String("inf")),
                         qPrintable(QStringLiteral("%1, %2: %3").arg(row).arg(column).arg(text)));
            }
        QVERIFY(!w->grab().isNull());
    }

    // Every crafted bad file: the window opens on it, draws, shows the game lines and exports,
    // without crashing or hanging; whatever it draws lies inside the chart.
    void craftedFiles_data() {
        QTest::addColumn<int>("index");
        const auto& list = test::craftedHistories();
        for (std::size_t i = 0; i < list.size(); ++i)
            QTest::newRow(list[i].name) << int(i);
    }
    void craftedFiles() {
        QFETCH(int, index);
        const test::CraftedHistory& crafted = test::craftedHistories()[std::size_t(index)];
        closeHistory();
        // A folder of its own for each case, deleted with everything in it when the test returns.
        QTemporaryDir folder(dir_.filePath(QStringLiteral("crafted-XXXXXX")));
        QVERIFY(folder.isValid());
        // A few hundred rounds are enough for every case and quick to write.
        const QString file = test::craftHistory(folder.path(), crafted.sql, 400);
        QVERIFY(!file.isEmpty());
        // Only cases marked for it get a damaged page, and there the damage must succeed, or the
        // case would test an intact file.
        QVERIFY(!crafted.damagePage || test::damageMiddlePage(file));
        // The result is left unchecked on purpose, since refusing the file is a proper outcome
        // too. The window must open either way, and the export below runs only if there is a
        // store.
        openHistory(file);
        HistoryWindow* w = shownWindow();
        for (const bool games : {false, true}) {
            w->gameLinesBox->setChecked(games);
            // Goes through every entry of the session box, because a bad value may show only in
            // one session.
            for (int s = 0; s < w->sessionBox->count(); ++s) {
                w->sessionBox->setCurrentIndex(s);
                const ChartLayout layout = w->chart->chartLayout();
                QVERIFY(std::isfinite(layout.low) && std::isfinite(layout.high));
                const QRectF inside(w->chart->rect());
                for (const auto& label : layout.roundLabels)
                    QVERIFY(inside.contains(label.rect));
                QVERIFY(!w->grab().isNull());
            }
        }
        w->sessionBox->setCurrentIndex(0);
        while (w->roundsModel->canFetchMore({}))
            w->roundsModel->fetchMore({});
        // Reading each cell makes the model turn the stored values into text. Only getting through
        // is tested, so the results are not used.
        for (int row = 0; row < w->roundsModel->rowCount(); ++row)
            for (int column = 0; column < RoundsModel::ColumnCount; ++column)
                w->roundsModel->index(row, column).data();
        if (historyStore()) {
            const QString csv = folder.filePath(QStringLiteral("rounds.csv"));
            QSignalSpy ended(w, &HistoryWindow::exported);
            if (w->exportCsv(csv)) {
                for (int turn = 0; ended.isEmpty() && turn < 100'000; ++turn)
                    QCoreApplication::processEvents();
                QCOMPARE(ended.size(), 1);
                // The file must exist exactly when the export reports success, so a failed one
                // leaves nothing under the name.
                QCOMPARE(QFile::exists(csv), ended.first().first().toBool());
            }
        }
        // Done here and not left to cleanup, which runs after the folder's destructor: window and
        // store should let go of the files before these are deleted.
        window_.reset();
        closeHistory();
    }

    void withoutHistory() {
        closeHistory();
        HistoryWindow* w = shownWindow();
        QVERIFY(w->problemLabel->isVisible());
        QVERIFY(!w->exportButton->isEnabled() && !w->clearButton->isEnabled());
        QCOMPARE(w->roundsModel->rowCount(), 0);
        QCOMPARE(figure(HistoryGameCount, HistoryWindow::FigureRounds), QStringLiteral("0"));
        QVERIFY(!w->grab().isNull());
        QVERIFY(!w->luckLabel->isVisible());
    }

    // A session of the crafted history: its band and luck against the core's walk over the
    // same rounds, each game at its bet as a best-play player meets it. Then the whole history
    // and a session of no rounds, which have neither.
    void bandOfSession() {
        window_.reset();
        closeHistory();
        QTemporaryDir folder(dir_.filePath(QStringLiteral("band-XXXXXX")));
        constexpr int Rounds = 140; // the second session holds the second half
        const QString file = test::craftHistory(folder.path(), nullptr, Rounds);
        QVERIFY(!file.isEmpty());
        QVERIFY(openHistory(file));
        HistoryWindow* w = shownWindow();
        QVERIFY(w->scope() > 0);
        QCOMPARE(w->chart->data().rounds, std::int64_t(Rounds / 2));
        QTRY_VERIFY_WITH_TIMEOUT(!w->bandPending(), 20000);

        std::vector<OutcomeDistribution> games;
        std::vector<std::uint32_t> order;
        std::int64_t net = 0;
        std::int32_t credits = 1000;
        for (int n = 0; n < Rounds; ++n) {
            const RoundRecord r = test::craftedRound(n, credits);
            if (n < Rounds / 2)
                continue;
            std::optional<OutcomeDistribution> round;
            if (const auto machine = pokerMachine(r.game))
                round = pokerOutcomes(suiteMachineTable(*machine), r.variant);
            else if (r.game == GameId::Keno)
                round = atBet(*kenoOutcomes(r.variant), r.stake);
            else if (r.game == GameId::BlackJack)
                round = atBet(blackjackOutcomes(), r.variant);
            else if (r.game == GameId::Slots)
                round = atBet(slotsOutcomes(), r.variant);
            else
                round = atBet(scratchOutcomes(), r.variant);
            QVERIFY(round);
            order.push_back(std::uint32_t(games.size()));
            games.push_back(*round);
            net += r.returned - r.stake;
        }
        const auto expected = sessionBand(games, order, net);
        QVERIFY(expected);

        const std::vector<SessionBandPoint>& band = w->chart->band();
        QCOMPARE(band.size(), expected->points.size());
        for (std::size_t i = 0; i < band.size(); ++i) {
            QCOMPARE(band[i].rounds, expected->points[i].rounds);
            QCOMPARE(band[i].low, expected->points[i].low);
            QCOMPARE(band[i].high, expected->points[i].high);
            QVERIFY(std::abs(band[i].mean - expected->points[i].mean) < 1e-9);
        }
        QVERIFY(w->luckLabel->isVisible());
        const QString luck = w->luckLabel->text();
        static const QRegularExpression said(
            QStringLiteral("^Better than ([0-9.]+) % of sessions with the same rounds"));
        const QRegularExpressionMatch match = said.match(luck);
        QVERIFY2(match.hasMatch(), qPrintable(luck));
        QVERIFY2(std::abs(match.captured(1).toDouble() / 100 - expected->below) <= 0.005,
                 qPrintable(luck + " vs " + QString::number(expected->below)));
        QVERIFY(!w->chart->grab().isNull());

        // Kept for the session and its rounds: shown again at once.
        w->refresh();
        QVERIFY(!w->bandPending());
        QCOMPARE(w->chart->band().size(), band.size());

        // The whole history's credits jump between sessions: no band there.
        w->sessionBox->setCurrentIndex(w->sessionBox->findData(qlonglong(0)));
        QVERIFY(w->chart->band().empty());
        QVERIFY(!w->luckLabel->isVisible());
        // Nor for this run's session, which has no rounds yet.
        w->sessionBox->setCurrentIndex(
            w->sessionBox->findData(qlonglong(historyStore()->session())));
        QCOMPARE(w->chart->data().rounds, std::int64_t(0));
        QVERIFY(w->chart->band().empty());
        QVERIFY(!w->luckLabel->isVisible());
        window_.reset();
        closeHistory();
    }

    // The session of init() has poker rounds at bets its machines never take, as only a
    // history edited by hand would: no band, and the line says why.
    void noBandForUnplayableBets() {
        HistoryWindow* w = shownWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!w->bandPending(), 20000);
        QVERIFY(w->chart->band().empty());
        QVERIFY(w->luckLabel->isVisible());
        QVERIFY2(w->luckLabel->text().startsWith(QStringLiteral("No band for this session: ")),
                 qPrintable(w->luckLabel->text()));
        QVERIFY2(w->luckLabel->text().contains(QStringLiteral("does not take")),
                 qPrintable(w->luckLabel->text()));
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
