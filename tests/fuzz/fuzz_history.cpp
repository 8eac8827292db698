// libFuzzer target for the round history's file: the input, written as history.sqlite, is
// opened through HistoryStore and every read the History window makes is run on it. An input
// that starts as an SQLite file is the whole file; any other is a list of patches (a 4-byte
// offset, a length byte, the bytes) laid over a real history of a few hundred rounds, so that
// most inputs are a damaged history rather than no database at all. No crash, no hang, no read
// past anything, and every value read back within what the suite could have written.
#include "platform/storage/historystore.h"
#include "platform/storage/sqlite.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

namespace {

std::string folder() {
    static const std::string dir = [] {
        char name[] = "/tmp/fuzz_history.XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return dir;
}

void removeFiles(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        ::unlink((path + suffix).c_str());
}

// A real history: two sessions, every game, coached rounds, in one file without its log.
std::vector<std::uint8_t> pristine() {
    static const std::vector<std::uint8_t> bytes = [] {
        const std::string path = folder() + "/pristine.sqlite";
        removeFiles(path);
        {
            HistoryStore store;
            if (store.open(path).how != HistoryStore::Opened::Fresh ||
                !store.beginSession(1'700'000'000'000, "/tmp/orv.cfg", 500))
                std::abort();
            std::int32_t credits = 500;
            for (int n = 0; n < 400; ++n) {
                if (n == 250 && !store.beginSession(1'700'000'100'000, "/tmp/orv.cfg", credits))
                    std::abort();
                RoundRecord r;
                r.game = AllGames[std::size_t(n % GameCount)];
                r.stake = 1 + n % 5;
                r.returned = n % 3 == 0 ? 2 * r.stake : 0;
                r.variant = r.stake;
                r.table = "round " + std::to_string(n);
                if (n % 4 == 0) {
                    r.bestValue = 1.5;
                    r.playedValue = 1.0;
                }
                credits += r.returned - r.stake;
                r.creditsAfter = credits;
                r.at = 1'700'000'000'000 + n;
                if (store.record(r) != HistoryStore::Write::Stored)
                    std::abort();
            }
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> out((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        removeFiles(path);
        return out;
    }();
    return bytes;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "insane value: %s\n", what);
        std::abort();
    }
}

void checkFigures(const std::array<GameFigures, HistoryGameCount>& all) {
    for (const GameFigures& f : all) {
        check(f.rounds >= 0 && f.staked >= 0 && f.returned >= 0, "negative figures");
        check(f.staked <= f.rounds * std::int64_t{INT32_MAX}, "staked beyond its rounds");
        check(f.biggestWin >= 0 && f.biggestWin <= INT32_MAX, "biggest win");
        check(f.coachMistakes <= f.coached && f.coached <= f.rounds, "coach counts");
        check(f.coachCost >= 0 && f.coachCost < 1e300, "coach cost");
    }
}

void checkSpans(const std::vector<ChartSpan>& spans, std::int64_t rounds) {
    check(std::int64_t(spans.size()) <= rounds, "more spans than rounds");
    for (const ChartSpan& s : spans)
        check(s.x >= 0 && s.x < rounds && s.lo <= s.last && s.last <= s.hi, "chart span");
}

// Every read of the History window, each checked.
void readAll(HistoryStore& store) {
    const auto sessions = store.sessions();
    std::vector<std::int64_t> scopes = {0};
    for (const SessionInfo& s : sessions) {
        check(s.rounds >= 0 && s.started >= 0, "session");
        if (scopes.size() < 4)
            scopes.push_back(s.id);
    }
    for (const std::int64_t scope : scopes) {
        checkFigures(store.figures(scope));
        checkFigures(store.figuresFromRounds(scope, 0));
        for (const VariantTotals& v : store.variants(scope))
            check(v.rounds >= 0 && v.staked >= 0 && v.variant >= 0, "variant");
        const std::int64_t count = store.roundCount({scope, std::nullopt});
        check(count >= 0, "round count");
        for (const GameId game : AllGames)
            check(store.roundCount({scope, game}) >= 0, "game round count");
        std::int64_t before = 0;
        for (int page = 0; page < 8; ++page) {
            const auto rows = store.rounds({scope, std::nullopt}, before, 100);
            for (const StoredRound& row : rows) {
                check(row.id > 0 && (before == 0 || row.id < before), "round order");
                check(row.round.stake >= 0 && row.round.returned >= 0, "round values");
                check(row.round.table.size() <= HistoryStore::MaxTableText, "table text");
                before = row.id;
            }
            if (rows.size() < 100)
                break;
        }
        for (const std::int64_t single : {std::int64_t{1'000'000}, std::int64_t{0}}) {
            const ChartData chart = store.chart(scope, true, single);
            check(chart.rounds >= 0, "chart rounds");
            checkSpans(chart.bankroll, chart.rounds);
            for (const auto& line : chart.games)
                checkSpans(line, chart.rounds);
        }
    }
    store.lastRoundId();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char Header[] = "SQLite format 3";
    std::vector<std::uint8_t> file;
    if (size >= sizeof Header && std::equal(Header, Header + sizeof Header, data)) {
        file.assign(data, data + size);
    } else {
        file = pristine();
        for (std::size_t i = 0; i + 5 <= size;) {
            const std::uint32_t offset = std::uint32_t(data[i]) | std::uint32_t(data[i + 1]) << 8 |
                                         std::uint32_t(data[i + 2]) << 16 |
                                         std::uint32_t(data[i + 3]) << 24;
            const std::size_t length = data[i + 4];
            i += 5;
            for (std::size_t k = 0; k < length && i < size; ++k, ++i)
                file[(offset + k) % file.size()] = data[i];
        }
    }
    const std::string path = folder() + "/history.sqlite";
    removeFiles(path);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    HistoryStore store;
    const HistoryStore::OpenResult opened = store.open(path);
    if (store.isOpen()) {
        readAll(store);
        // What the window sees after a write, and after the write met the damage.
        if (store.beginSession(1'700'000'200'000, "/tmp/orv.cfg", 100)) {
            RoundRecord r;
            r.stake = 1;
            r.table = "fuzz";
            store.record(r);
            readAll(store);
        }
        sql::Database db;
        if (opened.how != HistoryStore::Opened::MovedAside &&
            db.open(path, SQLITE_OPEN_READONLY) == SQLITE_OK)
            HistoryStore::quickCheck(db);
    }
    store.close();
    // What was moved aside goes too: every run starts from an empty folder.
    if (!opened.movedTo.empty())
        removeFiles(opened.movedTo);
    removeFiles(path);
    return 0;
}
