// The round history's costs: what recording a round adds to the click that settles it, and the
// History window's first frame over a generated history of 1,000,000 rounds.
//
//   bench_history [--store FILE] [benchmark options]
// The generated history is kept in FILE (default: history-1m.sqlite beside the program) and
// made again only when missing or not as generated. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/roundhistory.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/historystore.h"
#include "shell/historywindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace velmora;

namespace {

// Must equal the sum of SessionSizes: 900,000 + 4 x 25,000 = 1,000,000. ensureGeneratedStore
// compares a stored history with this number, so a mismatch would make it generate the file again
// on each call.
constexpr std::int64_t GeneratedRounds = 1'000'000;
// An old session of most of the rounds, then four of 25,000: the one a first opening shows is
// drawn round by round, the slowest way the window has.
constexpr std::int64_t SessionSizes[] = {900'000, 25'000, 25'000, 25'000, 25'000};

// Filled in by main before any benchmark runs.
QString storePath;

// Fills a game state with random values and passes it to that game's record function. Nothing is
// played: the payout is drawn separately from the cards or balls. credits is the running balance,
// read and updated here, so rounds must be generated in the order they are stored.
RoundRecord generatedRound(std::mt19937& rng, std::int32_t& credits) {
    RoundRecord r;
    switch (AllGames[rng() % GameCount]) {
    case GameId::Keno: {
        KenoGame g;
        g.currentBet = 1 + std::int32_t(rng() % 10);
        g.pickCount = 1 + int(rng() % 10);
        // The remainder keeps the index within 1 to 80: n = 9 with an offset of 7 gives 1 + 124 %
        // 80 = 45.
        for (int n = 0; n < g.pickCount; ++n)
            g.picked[std::size_t(1 + (n * 13 + int(rng() % 8)) % 80)] = true;
        for (int k = 1; k <= KenoBalls; ++k)
            g.drawn[k] = 1 + int(rng() % 80);
        r = kenoRecord(g, rng() % 4 == 0 ? g.currentBet * 3 : 0);
        break;
    }
    case GameId::BlackJack: {
        BlackjackTable t;
        // Even bets from 2 to 10.
        t.currentBet = 2 + 2 * std::int32_t(rng() % 5);
        t.playerCards = {0, 1 + int(rng() % 52), 1 + int(rng() % 52)};
        t.dealerCards = {0, 1 + int(rng() % 52), 1 + int(rng() % 52)};
        TableStep s;
        s.stake = t.stake();
        // Half the rounds return twice the stake, the others nothing.
        s.outcome.returned = rng() % 2 ? 2 * s.stake : 0;
        r = blackjackRecord(t, s);
        break;
    }
    case GameId::Slots: {
        SlotState s;
        s.currentBet = 1 + std::int32_t(rng() % 5);
        r = slotsRecord(s, rng() % 5 == 0 ? s.currentBet * 3 : 0);
        break;
    }
    case GameId::ScratchCard: {
        ScratchGame g;
        g.currentBet = 2;
        r = scratchRecord(g, rng() % 6 == 0 ? 10 : 0);
        break;
    }
    // The first roll only leads here; the machine is rolled again from entries 2 to 4 of AllGames.
    // Those entries have to be poker machines, because the result of pokerMachine is dereferenced.
    // Reordering AllGames means changing these indices too.
    default: {
        const GameId game = AllGames[2 + rng() % 3];
        VideoPokerState s(*pokerMachine(game));
        s.currentBet = 1 + std::int32_t(rng() % 5);
        s.hand = {1, 14, 27, 40, 5};
        s.category = int(rng() % 4);
        // Category 0 pays nothing; category 3 at 5 credits pays 15.
        s.lastWin = s.category > 0 ? s.currentBet * s.category : 0;
        r = videoPokerRecord(s, {12, 25, 5, 41, 30});
        break;
    }
    }
    // The top-up comes before the stake is taken and is not part of the round's return. From 40
    // credits, a losing round with a stake of 10 ends on 1030.
    if (credits < 50)
        credits += 1000; // a Game > New now and then
    credits += r.returned - r.stake;
    r.creditsAfter = credits;
    return r;
}

// The history of 1,000,000 rounds, made once.
bool ensureGeneratedStore() {
    {
        // The inner scope destroys this store before its files are removed below. Only the number
        // of rounds is compared, so after a change to generatedRound the old file must be deleted
        // by hand to get new contents.
        HistoryStore store;
        const auto opened = store.open(storePath.toStdString());
        if (opened.how == HistoryStore::Opened::Existing && store.roundCount({}) == GeneratedRounds)
            return true;
    }
    std::fprintf(stderr, "bench_history: generating %lld rounds in %s...\n",
                 static_cast<long long>(GeneratedRounds), qPrintable(storePath));
    // SQLite keeps its write-ahead log and shared memory index beside the database; they belong to
    // the old file and have to go with it.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(storePath + QLatin1String(suffix));
    // HistoryStore creates the tables, then closes so that the bulk insert can use a connection of
    // its own. The column names in the statements below must therefore follow the store's schema.
    HistoryStore store;
    if (store.open(storePath.toStdString()).how != HistoryStore::Opened::Fresh)
        return false;
    store.close();
    sql::Database db;
    // One transaction without disk syncs keeps a million inserts fast. If a later step fails
    // before COMMIT, the rows are rolled back and the next run finds the wrong count and starts
    // again. A negative cache_size is in KiB, so this is about 400 MB.
    if (db.open(storePath.toStdString(), SQLITE_OPEN_READWRITE) != SQLITE_OK ||
        db.exec("PRAGMA cache_size = -400000; PRAGMA synchronous = OFF; BEGIN") != SQLITE_OK)
        return false;
    sql::Statement session = db.prepare("INSERT INTO sessions(started, player, credits) "
                                        "VALUES(?, 'generated', 1000)");
    sql::Statement add = db.prepare(
        "INSERT INTO rounds(session, at, game, variant, stake, returned, credits, tabletext) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    // The fixed seed gives the same sequence of random numbers each time the history is made.
    std::mt19937 rng(2026);
    std::int32_t credits = 1000;
    std::int64_t at = 1'700'000'000'000;
    for (const std::int64_t size : SessionSizes) {
        session.bind(1, at);
        if (session.run() != SQLITE_DONE)
            return false;
        // SQLite needs a statement reset before new values can be bound to it.
        session.reset();
        // Read before the rounds go in, because each later insert changes the last id.
        const std::int64_t id = db.lastInsertId();
        for (std::int64_t i = 0; i < size; ++i) {
            const RoundRecord r = generatedRound(rng, credits);
            // Rounds are 1000 to 9999 ms apart, so times rise strictly along with the insert
            // order.
            at += 1000 + std::int64_t(rng() % 9000);
            add.bind(1, id)
                .bind(2, at)
                .bind(3, std::int64_t(r.game))
                .bind(4, std::int64_t(r.variant))
                .bind(5, std::int64_t(r.stake))
                .bind(6, std::int64_t(r.returned))
                .bind(7, std::int64_t(r.creditsAfter))
                .bind(8, r.table);
            if (add.run() != SQLITE_DONE)
                return false;
            add.reset();
        }
        // A day's gap before the next session.
        at += 86'400'000;
    }
    // The checkpoint cannot run inside the open transaction, so COMMIT comes first. It then moves
    // the log into the main file and empties it, leaving no long log for the timed runs to read.
    return db.exec("COMMIT") == SQLITE_OK &&
           db.exec("PRAGMA wal_checkpoint(TRUNCATE)") == SQLITE_OK;
}

// The time from the menu command to the window's first frame: the window is made, shown, and
// its first exposure painted.
double openWindowMs(bool allSessions) {
    // Started before the constructor, so building the window counts too.
    QElapsedTimer clock;
    clock.start();
    auto* window = new HistoryWindow;
    bool painted = false;
    // An event filter sees the exposure before the window does. It hands the event over itself, so
    // it knows when the painting has returned.
    struct ExposeWatch : QObject {
        bool* painted;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && !*painted) {
                watched->removeEventFilter(this);
                watched->event(event); // paints the whole window, then
                *painted = true;
                // The window has already handled the event; true stops Qt from delivering it a
                // second time.
                return true;
            }
            return false;
        }
    } watch;
    watch.painted = &painted;
    // Forces the native window into being, since windowHandle() is null until then and the filter
    // must be in place before show().
    window->winId();
    window->windowHandle()->installEventFilter(&watch);
    window->show();
    if (allSessions)
        window->sessionBox->setCurrentIndex(0);
    while (!painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Read before the window is deleted, so tearing it down is not counted.
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    delete window;
    // Clears events left over from this window, so that the next measurement does not pay for
    // them.
    QCoreApplication::processEvents();
    return ms;
}

// The history is generated and opened before the loop, outside the measured time. SetIterationTime
// takes seconds, hence the division.
void historyWindowFirstFrame(benchmark::State& state, bool allSessions) {
    if (!ensureGeneratedStore() || !openHistory(storePath)) {
        state.SkipWithError("no generated history");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(openWindowMs(allSessions) / 1000.0);
    state.counters["rounds"] = double(historyStore()->roundCount({}));
    closeHistory();
}

// What a round's recording adds to the click: stamping, the insert with its running totals,
// and the commit, on a history of its own.
void recordOneRound(benchmark::State& state) {
    QTemporaryDir dir;
    if (!dir.isValid() || !openHistory(dir.filePath(QStringLiteral("history.sqlite")))) {
        state.SkipWithError("no history");
        return;
    }
    std::mt19937 rng(1);
    std::int32_t credits = 1000;
    std::vector<double> us;
    us.reserve(1 << 20);
    for (auto _ : state) {
        // Making up the round stays out of the library's timing. The samples in us have their own
        // clock, which covers recordRound alone.
        state.PauseTiming();
        RoundRecord r = generatedRound(rng, credits);
        ledger().credits = credits;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        velmora::recordRound(std::move(r));
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        // The background copy of the log runs as it would between clicks.
        QCoreApplication::processEvents();
    }
    std::sort(us.begin(), us.end());
    // With 20,000 samples these are the sorted entries 10,000, 19,800 and 19,980.
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["p999_us"] = us[us.size() * 999 / 1000];
    state.counters["max_us"] = us.back();
    // Counts samples strictly above 1000 microseconds.
    state.counters["over_1ms"] = double(us.end() - std::upper_bound(us.begin(), us.end(), 1000.0));
    closeHistory();
}

} // namespace

BENCHMARK(recordOneRound)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(historyWindowFirstFrame, this_session, false)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(historyWindowFirstFrame, all_sessions, true)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes --store and its value out of the arguments, so that Qt and the benchmark library see
    // only their own.
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--store" && i + 1 < argc)
            storePath = QString::fromLocal8Bit(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    // QApplication keeps a reference to this count, so it must outlive app. Qt and the benchmark
    // library both lower it as they remove the options they recognise.
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    // applicationDirPath needs the application object, so the default is worked out only now.
    if (storePath.isEmpty())
        storePath = QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral("history-1m.sqlite"));
    setInfoSink(
        [](const std::string& text) { std::fprintf(stderr, "bench_history: %s\n", text.c_str()); });
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
