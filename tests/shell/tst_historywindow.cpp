// The History window over a history of known rounds: the figures per game, the rounds in words
// with the game filter, the chart's points, the sessions, CSV export, clearing, and the window
// with no history open.
#include "common/windowtest.h"
#include "core/ledger.h"
#include "core/odds.h"
#include "core/showinfo.h"
#include "platform/history.h"
#include "platform/historychart.h"
#include "platform/messages.h"
#include "shell/historywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>

using namespace velmora;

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
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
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
    fields << field;
    return fields;
}

} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<HistoryWindow> window_;
    QStringList told_;
    std::vector<RoundRecord> played_; // in the order played, this session
    std::int32_t startCredits_ = 500;

    QString path() const { return dir_.filePath(QStringLiteral("history.sqlite")); }

    void play(GameId game, std::int32_t stake, std::int32_t returned) {
        RoundRecord r = roundOf(game, stake, returned);
        ledger().credits += returned - stake;
        recordRound(r);
        r.creditsAfter = ledger().credits;
        played_.push_back(r);
    }

    HistoryWindow* shownWindow() {
        window_ = std::make_unique<HistoryWindow>();
        window_->show();
        return window_.get();
    }

    QString figure(int game, int column) const {
        QTableWidgetItem* item = window_->figures->item(game, column);
        return item ? item->text() : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
        setInfoSink([this](const std::string& text) { told_ << QString::fromStdString(text); });
    }
    void cleanupTestCase() {
        setInfoSink({});
        setConfirmSink({});
    }

    // A session of known rounds: every game, wins, pushes and losing runs.
    void init() {
        QVERIFY(openHistory(path()));
        ledger().credits = startCredits_;
        played_.clear();
        told_.clear();
        std::mt19937 rng(11);
        for (int i = 0; i < 120; ++i) {
            const GameId game = AllGames[rng() % GameCount];
            const std::int32_t stake = 2 * (1 + std::int32_t(rng() % 5));
            const int luck = int(rng() % 6);
            play(game, stake, luck == 0 ? 3 * stake : luck == 1 ? stake : 0);
        }
    }
    void cleanup() {
        window_.reset();
        closeHistory();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path() + QLatin1String(suffix));
    }

    void figuresPerGame() {
        shownWindow();
        std::array<GameFigures, GameCount> expected{};
        for (const RoundRecord& r : played_)
            addRound(expected[std::size_t(r.game)], r);
        GameFigures total;
        for (int g = 0; g < GameCount; ++g) {
            const GameFigures& f = expected[std::size_t(g)];
            QCOMPARE(figure(g, HistoryWindow::FigureGame),
                     QString::fromUtf8(gameDisplayName(AllGames[g])));
            QCOMPARE(figure(g, HistoryWindow::FigureRounds), QString::number(f.rounds));
            QCOMPARE(figure(g, HistoryWindow::FigureStaked), QString::number(f.staked));
            QCOMPARE(figure(g, HistoryWindow::FigureReturned), QString::number(f.returned));
            QCOMPARE(figure(g, HistoryWindow::FigureBiggest), QString::number(f.biggestWin));
            QCOMPARE(figure(g, HistoryWindow::FigureLosingRun),
                     QString::number(f.longestLosingRun));
            total.rounds += f.rounds;
            total.staked += f.staked;
        }
        QCOMPARE(figure(GameCount, HistoryWindow::FigureRounds), QString::number(total.rounds));
        QCOMPARE(figure(GameCount, HistoryWindow::FigureStaked), QString::number(total.staked));
        // Slots' return against its exact return, both per credit staked.
        const GameFigures& slotMachine = expected[int(GameId::Slots)];
        QCOMPARE(figure(int(GameId::Slots), HistoryWindow::FigureReturn),
                 QLocale().toString(
                     100.0 * double(slotMachine.returned) / double(slotMachine.staked), 'f', 2) +
                     '%');
        QCOMPARE(figure(int(GameId::Slots), HistoryWindow::FigureExact),
                 QLocale().toString(100.0 * slotsReturn(), 'f', 2) + '%');
        QCOMPARE(figure(int(GameId::Keno), HistoryWindow::FigureExact),
                 QLocale().toString(100.0 * kenoReturn(3), 'f', 2) + '%');
        // No coach watched: nothing to count.
        QCOMPARE(figure(0, HistoryWindow::FigureMistakes), QStringLiteral("\u2014"));
    }

    void coachsRecord() {
        RoundRecord best = roundOf(GameId::JacksOrBetter, 1, 0);
        best.bestValue = 0.75;
        best.playedValue = 0.75;
        recordRound(best);
        RoundRecord worse = roundOf(GameId::JacksOrBetter, 1, 0);
        worse.bestValue = 1.5;
        worse.playedValue = 0.25;
        recordRound(worse);
        shownWindow();
        const int row = int(GameId::JacksOrBetter);
        QCOMPARE(figure(row, HistoryWindow::FigureMistakes), QStringLiteral("1 of 2"));
        QCOMPARE(figure(row, HistoryWindow::FigureCost), QLocale().toString(1.25, 'f', 2));
        const QModelIndex coach = window_->roundsModel->index(0, RoundsModel::Coach);
        QCOMPARE(coach.data().toString(), QStringLiteral("best 1.500, played 0.250"));
    }

    // Newest first, in words, and only the chosen game's.
    void roundsInWords_data() {
        QTest::addColumn<int>("game"); // -1: all
        QTest::newRow("all games") << -1;
        for (const GameId game : AllGames)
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
        for (int i = 0; i < 2 * RoundsModel::PageSize; ++i)
            play(GameId::Slots, 1, 0);
        HistoryWindow* w = shownWindow();
        RoundsModel* model = w->roundsModel;
        QCOMPARE(model->rowCount(), RoundsModel::PageSize);
        while (model->canFetchMore({}))
            model->fetchMore({});
        QCOMPARE(model->rowCount(), int(played_.size()));
        QCOMPARE(model->index(model->rowCount() - 1, RoundsModel::Credits).data().toInt(),
                 played_.front().creditsAfter);
    }

    // The chart of a session drawn narrower than its rounds are many holds each round's credits.
    void chartPointsAreTheCredits() {
        HistoryWindow* w = shownWindow();
        QVERIFY(w->chart->plotRect().width() >= int(played_.size()));
        const auto columns = w->chart->bankrollColumns();
        QCOMPARE(columns.size(), played_.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            QCOMPARE(columns[i].last, double(played_[i].creditsAfter));
            QCOMPARE(columns[i].lo, columns[i].last);
            QCOMPARE(columns[i].hi, columns[i].last);
        }
        QCOMPARE(w->chart->data().startCredits, std::int64_t(startCredits_));
        // A line per game, read when asked for: the start plus that game's net result.
        QVERIFY(std::all_of(w->chart->data().games.begin(), w->chart->data().games.end(),
                            [](const auto& line) { return line.empty(); }));
        w->gameLinesBox->setChecked(true);
        for (const GameId game : AllGames) {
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
            v += double(int(rng() % 21) - 10);
            values.push_back(v);
            spans.push_back({x, std::int64_t(v), std::int64_t(v), std::int64_t(v)});
        }
        const auto columns = chartColumns(spans, 10'000, 300, 100);
        QCOMPARE(columns.size(), std::size_t(300));
        for (int c = 0; c < 300; ++c) {
            double lo = 1e9, hi = -1e9, last = 0;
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
        QCOMPARE(figure(GameCount, HistoryWindow::FigureRounds), QStringLiteral("2"));
        QCOMPARE(w->roundsModel->rowCount(), 2);
        box->setCurrentIndex(2);
        QCOMPARE(figure(GameCount, HistoryWindow::FigureRounds), QString::number(first));
        QCOMPARE(w->chart->data().rounds, std::int64_t(first));
        box->setCurrentIndex(0);
        QCOMPARE(figure(GameCount, HistoryWindow::FigureRounds), QString::number(first + 2));
        QCOMPARE(w->chart->bankrollColumns().back().last, double(played_.back().creditsAfter));
    }

    // A round stored while the window is open shows in it.
    void followsPlay() {
        HistoryWindow* w = shownWindow();
        const int rows = w->roundsModel->rowCount();
        play(GameId::ScratchCard, 2, 0);
        QTRY_COMPARE(w->roundsModel->rowCount(), rows + 1);
        QCOMPARE(w->chart->data().rounds, std::int64_t(played_.size()));
    }

    void exportsCsv() {
        HistoryWindow* w = shownWindow();
        w->gameBox->setCurrentIndex(w->gameBox->findData(int(GameId::BlackJack)));
        const QString file = dir_.filePath(QStringLiteral("rounds.csv"));
        QVERIFY(w->exportCsv(file));
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0),
                 QStringLiteral("id,session,time_utc,game,stake,returned,"
                                "credits_after,round,table,coach_best,coach_played"));
        std::vector<RoundRecord> wanted;
        for (auto it = played_.rbegin(); it != played_.rend(); ++it)
            if (it->game == GameId::BlackJack)
                wanted.push_back(*it);
        QCOMPARE(lines.size(), int(wanted.size()) + 1);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const QStringList fields = csvFields(lines[int(i) + 1]);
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

    void exportFailureIsTold() {
        HistoryWindow* w = shownWindow();
        const QString file = dir_.filePath(QStringLiteral("no such folder/rounds.csv"));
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
        QCOMPARE(figure(GameCount, HistoryWindow::FigureRounds), QString::number(left));
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(left));
        // Recording goes on after a clear.
        play(GameId::Slots, 1, 0);
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(left + 1));
    }

    void withoutHistory() {
        closeHistory();
        HistoryWindow* w = shownWindow();
        QVERIFY(w->problemLabel->isVisible());
        QVERIFY(!w->exportButton->isEnabled() && !w->clearButton->isEnabled());
        QCOMPARE(w->roundsModel->rowCount(), 0);
        QCOMPARE(figure(GameCount, HistoryWindow::FigureRounds), QStringLiteral("0"));
        QVERIFY(!w->grab().isNull());
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
