// The round history's file: schema versions, the damaged-file rule, inserts and queries.
#include "platform/storage/historystore.h"

#include <QCoreApplication>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Games are stored as their index in GameId's order: the seven of orv.cfg's lines, then
// Casino BlackJack as 7. A code beyond is a later version's game, whose rounds are skipped.
std::int64_t gameCode(GameId game) {
    return static_cast<std::int64_t>(game);
}

std::optional<GameId> gameOf(std::int64_t code) {
    if (code < 0 || code >= HistoryGameCount)
        return std::nullopt;
    return AllHistoryGames[std::size_t(code)];
}

// The first schema: the sessions and their rounds.
const char* const SchemaV1 = R"sql(
CREATE TABLE sessions(
    id INTEGER PRIMARY KEY,
    started INTEGER NOT NULL,
    player TEXT NOT NULL,
    credits INTEGER NOT NULL);
CREATE TABLE rounds(
    id INTEGER PRIMARY KEY,
    session INTEGER NOT NULL,
    at INTEGER NOT NULL,
    game INTEGER NOT NULL,
    variant INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    returned INTEGER NOT NULL,
    credits INTEGER NOT NULL,
    tabletext TEXT NOT NULL);
CREATE INDEX rounds_session ON rounds(session);
)sql";

// The second: the coach's two values on each round, and running totals that the History
// window reads instead of the rounds, kept by a trigger in the insert's own transaction.
// Scope 0 is the whole history, any other scope a session.
const char* const SchemaV2 = R"sql(
DROP INDEX rounds_session;
ALTER TABLE rounds RENAME TO rounds_v1;
CREATE TABLE rounds(
    id INTEGER PRIMARY KEY,
    session INTEGER NOT NULL,
    at INTEGER NOT NULL,
    game INTEGER NOT NULL,
    variant INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    returned INTEGER NOT NULL,
    credits INTEGER NOT NULL,
    tabletext TEXT NOT NULL,
    best REAL,
    played REAL);
CREATE INDEX rounds_session ON rounds(session);
CREATE INDEX rounds_game ON rounds(game);
CREATE INDEX rounds_session_game ON rounds(session, game);
CREATE TABLE totals(
    scope INTEGER NOT NULL,
    game INTEGER NOT NULL,
    rounds INTEGER NOT NULL,
    staked INTEGER NOT NULL,
    returned INTEGER NOT NULL,
    biggest INTEGER NOT NULL,
    run INTEGER NOT NULL,
    longest INTEGER NOT NULL,
    coached INTEGER NOT NULL,
    mistakes INTEGER NOT NULL,
    cost REAL NOT NULL,
    PRIMARY KEY(scope, game)) WITHOUT ROWID;
CREATE TABLE variants(
    scope INTEGER NOT NULL,
    game INTEGER NOT NULL,
    variant INTEGER NOT NULL,
    rounds INTEGER NOT NULL,
    staked INTEGER NOT NULL,
    PRIMARY KEY(scope, game, variant)) WITHOUT ROWID;
CREATE TABLE chart(
    scope INTEGER NOT NULL,
    line INTEGER NOT NULL,
    block INTEGER NOT NULL,
    lo INTEGER NOT NULL,
    hi INTEGER NOT NULL,
    last INTEGER NOT NULL,
    PRIMARY KEY(scope, line, block)) WITHOUT ROWID;
)sql";

// The third: the trainer's practice deals, in a table of their own so that no total, chart or
// figure of the games ever counts them. Cards are card numbers; `finals` holds each hand's five
// cards and then its line, hands separated by ';'. Values are credits per hand at the coins.
const char* const SchemaV3 = R"sql(
CREATE TABLE practice(
    id INTEGER PRIMARY KEY,
    session INTEGER NOT NULL,
    at INTEGER NOT NULL,
    machine TEXT NOT NULL,
    coins INTEGER NOT NULL,
    hands INTEGER NOT NULL,
    drill INTEGER NOT NULL,
    dealt TEXT NOT NULL,
    held INTEGER NOT NULL,
    best INTEGER NOT NULL,
    played REAL NOT NULL,
    bestvalue REAL NOT NULL,
    mistake INTEGER NOT NULL,
    linerank INTEGER NOT NULL,
    linekey TEXT NOT NULL,
    linetext TEXT NOT NULL,
    finals TEXT NOT NULL,
    stake INTEGER NOT NULL,
    returned INTEGER NOT NULL);
CREATE INDEX practice_machine ON practice(machine, linekey);
CREATE INDEX practice_mistakes ON practice(mistake, id);
)sql";

// What one insert adds to the totals of one scope. The chart's statements come first: a
// round's position is the number of rounds of the scope before it. Line -1 is the credits,
// line g the net result of game g so far.
std::string totalsStatements(const std::string& scope, int block) {
    const std::string position = "coalesce((SELECT sum(rounds) FROM totals WHERE scope = " + scope +
                                 "), 0) / " + std::to_string(block);
    const std::string extremes = " ON CONFLICT DO UPDATE SET lo = min(lo, excluded.lo), "
                                 "hi = max(hi, excluded.hi), last = excluded.last;\n";
    return "INSERT INTO chart(scope, line, block, lo, hi, last) SELECT " + scope + ", -1, " +
           position + ", NEW.credits, NEW.credits, NEW.credits WHERE true" + extremes +
           "INSERT INTO chart(scope, line, block, lo, hi, last) SELECT " + scope + ", NEW.game, " +
           position +
           ", net, net, net FROM (SELECT coalesce((SELECT returned - staked FROM totals "
           "WHERE scope = " +
           scope + " AND game = NEW.game), 0) + NEW.returned - NEW.stake AS net) WHERE true" +
           extremes +
           "INSERT INTO totals(scope, game, rounds, staked, returned, biggest, run, longest, "
           "coached, mistakes, cost) VALUES(" +
           scope +
           ", NEW.game, 1, NEW.stake, NEW.returned, NEW.returned, NEW.returned < NEW.stake, "
           "NEW.returned < NEW.stake, NEW.best IS NOT NULL AND NEW.played IS NOT NULL, "
           "coalesce(NEW.played < NEW.best - 1e-9, 0), "
           "CASE WHEN NEW.played < NEW.best - 1e-9 THEN NEW.best - NEW.played ELSE 0 END) "
           "ON CONFLICT DO UPDATE SET rounds = rounds + 1, staked = staked + excluded.staked, "
           "returned = returned + excluded.returned, biggest = max(biggest, excluded.biggest), "
           "run = CASE WHEN excluded.run THEN run + 1 ELSE 0 END, "
           "longest = max(longest, CASE WHEN excluded.run THEN run + 1 ELSE 0 END), "
           "coached = coached + excluded.coached, mistakes = mistakes + excluded.mistakes, "
           "cost = cost + excluded.cost;\n"
           "INSERT INTO variants(scope, game, variant, rounds, staked) VALUES(" +
           scope +
           ", NEW.game, NEW.variant, 1, NEW.stake) ON CONFLICT DO UPDATE SET "
           "rounds = rounds + 1, staked = staked + excluded.staked;\n";
}

std::string schemaV2() {
    const int block = HistoryStore::ChartBlock;
    return std::string(SchemaV2) + "CREATE TRIGGER rounds_totals AFTER INSERT ON rounds BEGIN\n" +
           totalsStatements("NEW.session", block) + totalsStatements("0", block) + "END;\n" +
           // The rounds of the first version pass through the trigger, in the order played.
           "INSERT INTO rounds(id, session, at, game, variant, stake, returned, credits, "
           "tabletext) SELECT id, session, at, game, variant, stake, returned, credits, "
           "tabletext FROM rounds_v1 ORDER BY id;\n"
           "DROP TABLE rounds_v1;\n";
}

bool lexists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// rename() that never replaces what is already at `to`.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without the flag: the check and the rename are apart, which only another
    // program racing for the same name could exploit.
    if (lexists(to)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

const char* const Companions[] = {"-wal", "-shm", "-journal"};

bool damagedCode(int code) {
    const int primary = sql::primaryCode(code);
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What the file's values may be: the suite writes credits, stakes and wins as 32-bit numbers,
// and no file holds more rows than MaxRows. Sums stay below MaxSum (2^52, exact in a double:
// a million rounds at the largest stake are 2^51), so that the window may add the games' up.
constexpr std::int64_t MaxRows = std::int64_t{1} << 48;
constexpr std::int64_t MaxSum = std::int64_t{1} << 52;
constexpr std::int64_t Int32Min = INT32_MIN;
constexpr std::int64_t Int32Max = INT32_MAX;
// The coach's values are a hand's expected return in credits.
constexpr double MaxCoachValue = 1e12;
// 9999-12-31 23:59:59.999 UTC, in ms since 1970.
constexpr std::int64_t MaxTime = 253'402'300'799'999;

// A column's value when it holds an integer within [lo, hi].
std::optional<std::int64_t> integerIn(const sql::Statement& row, int column, std::int64_t lo,
                                      std::int64_t hi) {
    if (row.type(column) != SQLITE_INTEGER)
        return std::nullopt;
    const std::int64_t value = row.integer(column);
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

// A column's value when it holds a finite number within [lo, hi].
std::optional<double> realIn(const sql::Statement& row, int column, double lo, double hi) {
    const int type = row.type(column);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        return std::nullopt;
    const double value = row.real(column);
    if (!std::isfinite(value) || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// An optional coach value: NULL, or a finite number in range. False when it is neither.
bool coachValue(const sql::Statement& row, int column, std::optional<double>& out) {
    if (row.type(column) == SQLITE_NULL) {
        out.reset();
        return true;
    }
    out = realIn(row, column, -MaxCoachValue, MaxCoachValue);
    return out.has_value();
}

// A time as the window can show it: outside 1970 to 9999 it is not known.
std::int64_t timeOf(std::int64_t ms) {
    return ms < 0 || ms > MaxTime ? 0 : ms;
}

// `count` rounds of at most a 32-bit stake each.
std::int64_t sumBound(std::int64_t count) {
    return count >= MaxSum / Int32Max ? MaxSum : count * Int32Max;
}

// "<path>.damaged-<date>", with a number after the date when that is taken.
std::string moveAsideAs(const std::string& path, bool withCompanions) {
    const std::string base = path + ".damaged-" + today();
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = lexists(aside);
        for (const char* companion : Companions)
            taken = taken || (withCompanions && lexists(aside + companion));
        if (taken)
            continue;
        if (renameNoReplace(path, aside) != 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        // A journal left beside the new file would be played into it: the journals go with
        // the file they belong to, or go.
        for (const char* companion : Companions) {
            const std::string from = path + companion;
            if (withCompanions && lexists(from) && renameNoReplace(from, aside + companion) != 0)
                ::unlink(from.c_str());
        }
        return aside;
    }
    return {};
}

} // namespace

std::string HistoryStore::moveAside(const std::string& path) {
    return moveAsideAs(path, true);
}

std::string HistoryStore::moveAsideAlone(const std::string& path) {
    return moveAsideAs(path, false);
}

HistoryStore::OpenResult HistoryStore::failed(const std::string& why) {
    insert_ = {};
    practiceInsert_ = {};
    db_.close();
    writable_ = false;
    session_ = 0;
    return {Opened::Failed, {}, why, {}};
}

HistoryStore::OpenResult HistoryStore::open(const std::string& path, int upToVersion) {
    close();
    path_ = path;
    damaged_ = false;
    OpenResult result;
    struct stat st {};
    // SQLite opens the log and journal beside the file without following a link either, and
    // then fails with words that name neither: what is no plain file there goes aside itself.
    for (const char* companion : Companions) {
        const std::string beside = path + companion;
        if (::lstat(beside.c_str(), &st) != 0 || S_ISREG(st.st_mode))
            continue;
        const std::string aside = moveAsideAlone(beside);
        if (aside.empty()) {
            const int error = errno;
            return failed(
                QCoreApplication::translate(
                    "HistoryStore", "%1 is not a plain file and could not be moved aside: %2")
                    .arg(QString::fromStdString(beside),
                         QString::fromLocal8Bit(std::strerror(error)))
                    .toStdString());
        }
        result.companionsMoved.emplace_back(beside, aside);
    }
    // Only a plain file is opened: a link is never followed, whatever it points at.
    bool foreign = ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (foreign) {
            db_.close();
            result.movedTo = moveAside(path);
            if (result.movedTo.empty()) {
                const int error = errno;
                return failed(QCoreApplication::translate(
                                  "HistoryStore", "it is damaged or not a history file, and could "
                                                  "not be moved aside: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(error)))
                                  .toStdString());
            }
            foreign = false;
        }
        const int code =
            db_.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
        if (code != SQLITE_OK)
            return failed(db_.lastError());
        // The user-interface thread writes: another program's lock is met at once, never
        // waited for (the caller keeps what it could not write and tries again).
        db_.setBusyTimeout(0);
        int version = 0;
        switch (inspect(version)) {
        case Verdict::Foreign:
        case Verdict::Damaged:
            foreign = true;
            continue;
        case Verdict::Failed:
            return failed(db_.lastError());
        case Verdict::Newer:
            failed({});
            return {Opened::Newer,
                    {},
                    QCoreApplication::translate(
                        "HistoryStore", "it was written by a later version of Velmora Casino")
                        .toStdString(),
                    {}};
        case Verdict::Empty:
        case Verdict::Ours:
            break;
        }
        if (!configure(version == 0))
            return failed(db_.lastError());
        const int target = std::min(upToVersion, SchemaVersion);
        if (version < target && !migrate(version, target)) {
            if (damagedCode(db_.lastCode())) {
                foreign = true;
                continue;
            }
            return failed(db_.lastError());
        }
        if (db_.readOnly())
            return failed(
                QCoreApplication::translate("HistoryStore", "the file is read-only").toStdString());
        writable_ = true;
        if (target == SchemaVersion) {
            insert_ = db_.prepare(
                "INSERT INTO rounds(session, at, game, variant, stake, returned, credits, "
                "tabletext, best, played) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            if (!insert_.valid())
                return failed(db_.lastError());
        }
        result.how = !result.movedTo.empty() ? Opened::MovedAside
                     : version == 0          ? Opened::Fresh
                     : version < target      ? Opened::Migrated
                                             : Opened::Existing;
        return result;
    }
    return failed(
        QCoreApplication::translate("HistoryStore", "it could not be replaced by a fresh history")
            .toStdString());
}

void HistoryStore::close() {
    insert_ = {};
    practiceInsert_ = {};
    db_.close();
    writable_ = false;
    session_ = 0;
}

HistoryStore::Verdict HistoryStore::inspect(int& version) {
    auto verdictOfError = [this] {
        return damagedCode(db_.lastCode()) ? Verdict::Damaged : Verdict::Failed;
    };
    const auto application = db_.integer("PRAGMA application_id");
    if (!application)
        return verdictOfError();
    const auto userVersion = db_.integer("PRAGMA user_version");
    const auto objects = db_.integer("SELECT count(*) FROM sqlite_master");
    if (!userVersion || !objects)
        return verdictOfError();
    version = int(*userVersion);
    if (*application == 0 && *objects == 0) {
        version = 0;
        return Verdict::Empty;
    }
    if (*application != ApplicationId)
        return Verdict::Foreign;
    if (version > SchemaVersion)
        return Verdict::Newer;
    if (version < 1)
        return Verdict::Damaged; // ours, yet no schema: never written by us
    // A few cheap reads along the tables' edges find a cut or overwritten file at once; what
    // they miss shows at the first insert that meets it.
    for (const char* probe :
         {"SELECT max(id) FROM rounds", "SELECT max(id) FROM sessions",
          "SELECT count(*) FROM rounds WHERE id = (SELECT min(id) FROM rounds)"})
        if (!db_.integer(probe))
            return verdictOfError();
    return Verdict::Ours;
}

bool HistoryStore::configure(bool fresh) {
    // Freed pages go back to the file system at a clear. Only a file without tables yet takes
    // the setting, and only before the write-ahead log is chosen: WAL writes the first page.
    if (fresh && db_.exec("PRAGMA auto_vacuum = INCREMENTAL") != SQLITE_OK)
        return false;
    // One write-ahead log: a commit is one append, and a killed program leaves every commit
    // before it intact. NORMAL syncs only at checkpoints: a kill loses nothing committed, a
    // power cut at most the last rounds.
    sql::Statement wal = db_.prepare("PRAGMA journal_mode = WAL");
    if (!wal.valid() || wal.step() != SQLITE_ROW)
        return false;
    wal = {};
    return db_.exec("PRAGMA synchronous = NORMAL") == SQLITE_OK &&
           // The window reads running totals, not rounds: a small cache does.
           db_.exec("PRAGMA cache_size = -1024") == SQLITE_OK;
}

bool HistoryStore::migrate(int from, int to) {
    if (db_.exec("BEGIN IMMEDIATE") != SQLITE_OK)
        return false;
    bool ok = true;
    for (int version = from + 1; ok && version <= to; ++version) {
        std::string step;
        if (version == 1)
            step = std::string(SchemaV1) +
                   "PRAGMA application_id = " + std::to_string(ApplicationId) + ";\n";
        else if (version == 2)
            step = schemaV2();
        else if (version == 3)
            step = SchemaV3;
        ok = db_.exec(step + "PRAGMA user_version = " + std::to_string(version) + ";") == SQLITE_OK;
    }
    if (ok)
        ok = db_.exec("COMMIT") == SQLITE_OK;
    if (!ok)
        db_.rollback();
    return ok;
}

int HistoryStore::lastCode() const {
    return sql::primaryCode(db_.lastCode());
}

void HistoryStore::setBusyTimeout(int ms) {
    db_.setBusyTimeout(ms);
}

void HistoryStore::noteDamage() {
    if (std::exchange(damaged_, true))
        return;
    if (onDamage_)
        onDamage_();
}

bool HistoryStore::readFailed(int code) {
    if (damagedCode(code))
        noteDamage();
    return false;
}

std::optional<std::int64_t> HistoryStore::roundsBound() {
    sql::Statement span = db_.prepare("SELECT min(id), max(id) FROM rounds");
    if (!span.valid())
        return std::nullopt;
    const int code = span.step();
    if (code != SQLITE_ROW) {
        readFailed(code);
        return std::nullopt;
    }
    if (span.isNull(0))
        return 0;
    const std::int64_t low = span.integer(0), high = span.integer(1);
    // Row ids are distinct: no more rows than ids between the first and the last.
    if (high < low || (low < 0 && high > INT64_MAX + low))
        return MaxRows;
    return std::min(MaxRows, high - low + 1);
}

HistoryStore::Check HistoryStore::quickCheck(sql::Database& db) {
    // The first problem is enough; the whole list of a badly damaged file is long.
    sql::Statement check = db.prepare("PRAGMA quick_check(1)");
    if (!check.valid())
        return damagedCode(db.lastCode()) ? Check::Damaged : Check::Unknown;
    const int code = check.step();
    if (code == SQLITE_ROW)
        return check.text(0) == "ok" ? Check::Intact : Check::Damaged;
    return damagedCode(code) ? Check::Damaged : Check::Unknown;
}

int HistoryStore::schemaVersion() {
    return int(db_.integer("PRAGMA user_version").value_or(0));
}

bool HistoryStore::beginSession(std::int64_t started, const std::string& player,
                                std::int32_t credits) {
    sql::Statement add =
        db_.prepare("INSERT INTO sessions(started, player, credits) VALUES(?, ?, ?)");
    if (!add.valid())
        return false;
    add.bind(1, started).bind(2, player).bind(3, std::int64_t{credits});
    if (add.run() != SQLITE_DONE)
        return false;
    session_ = db_.lastInsertId();
    return true;
}

HistoryStore::Write HistoryStore::record(const RoundRecord& round) {
    if (!writable() || !insert_.valid())
        return Write::Failed;
    insert_.bind(1, session_)
        .bind(2, round.at)
        .bind(3, gameCode(round.game))
        .bind(4, std::int64_t{round.variant})
        .bind(5, std::int64_t{round.stake})
        .bind(6, std::int64_t{round.returned})
        .bind(7, std::int64_t{round.creditsAfter})
        .bind(8, round.table)
        .bind(9, round.bestValue)
        .bind(10, round.playedValue);
    const int code = insert_.run();
    insert_.reset();
    if (code == SQLITE_DONE)
        return Write::Stored;
    if (sql::primaryCode(code) == SQLITE_BUSY)
        return Write::Busy;
    if (damagedCode(code)) {
        noteDamage();
        return Write::Damaged;
    }
    return Write::Failed;
}

namespace {

// Cards as the practice table keeps them: card numbers separated by spaces.
std::string cardsText(const Hand& hand) {
    std::string text;
    for (const CardNumber card : hand) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(card);
    }
    return text;
}

std::string finalsText(const TrainerRound& round) {
    std::string text;
    for (std::size_t k = 0; k < round.finals.size(); ++k) {
        if (k > 0)
            text += ';';
        text += cardsText(round.finals[k]);
        text += ' ';
        text += std::to_string(k < round.lines.size() ? round.lines[k] : 0);
    }
    return text;
}

// Whole numbers separated by single spaces, each within [lo, hi]; false for anything else.
bool readNumbers(std::string_view text, std::vector<int>& out, int lo, int hi) {
    out.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(at, end - at);
        if (word.empty() || word.size() > 9)
            return false;
        int value = 0;
        for (const char c : word) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        if (value < lo || value > hi)
            return false;
        out.push_back(value);
        at = end + 1;
        if (end == text.size() - 1)
            return false; // a trailing space
    }
    return !out.empty();
}

bool readHand(std::string_view text, Hand& hand) {
    std::vector<int> cards;
    if (!readNumbers(text, cards, 1, 56) || cards.size() != hand.size())
        return false;
    for (std::size_t k = 0; k < hand.size(); ++k)
        hand[k] = cards[k];
    return true;
}

bool readFinals(std::string_view text, TrainerRound& round) {
    round.finals.clear();
    round.lines.clear();
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::vector<int> numbers;
        if (!readNumbers(text.substr(at, end - at), numbers, 0, 56) || numbers.size() != 6)
            return false;
        Hand hand{};
        for (std::size_t k = 0; k < hand.size(); ++k) {
            if (numbers[k] < 1)
                return false;
            hand[k] = numbers[k];
        }
        if (numbers[5] > MaxPokerLines)
            return false;
        round.finals.push_back(hand);
        round.lines.push_back(numbers[5]);
        if (round.finals.size() > std::size_t(TrainerMaxHands))
            return false;
        at = end + 1;
    }
    return int(round.finals.size()) == round.hands;
}

const std::string PracticeColumns =
    "id, session, at, substr(machine, 1, 200), coins, hands, drill, substr(dealt, 1, 100), held, "
    "best, played, bestvalue, mistake, linerank, substr(linekey, 1, 200), "
    "substr(linetext, 1, 400), substr(finals, 1, 1000), stake, returned";

// One row of `practice` read with PracticeColumns: false when it holds what the suite never
// writes.
bool readPractice(const sql::Statement& q, StoredPractice& row) {
    const auto id = integerIn(q, 0, 1, INT64_MAX);
    const auto session = integerIn(q, 1, 1, INT64_MAX);
    const auto at = integerIn(q, 2, INT64_MIN, INT64_MAX);
    const auto coins = integerIn(q, 4, 1, MachineMaxCoins);
    const auto hands = integerIn(q, 5, 1, TrainerMaxHands);
    const auto drill = integerIn(q, 6, 0, 1);
    const auto held = integerIn(q, 8, 0, 31);
    const auto best = integerIn(q, 9, 0, 31);
    const auto played = realIn(q, 10, -MaxCoachValue, MaxCoachValue);
    const auto bestValue = realIn(q, 11, -MaxCoachValue, MaxCoachValue);
    const auto mistake = integerIn(q, 12, 0, 1);
    const auto rank = integerIn(q, 13, 0, 10'000);
    const auto stake = integerIn(q, 17, 0, Int32Max);
    const auto returned = integerIn(q, 18, 0, Int32Max);
    if (!id || !session || !at || !coins || !hands || !drill || !held || !best || !played ||
        !bestValue || !mistake || !rank || !stake || !returned)
        return false;
    TrainerRound& r = row.round;
    row.id = *id;
    row.session = *session;
    row.at = timeOf(*at);
    r.machineId = q.text(3);
    r.coins = int(*coins);
    r.hands = int(*hands);
    r.drill = *drill != 0;
    if (!readHand(q.text(7), r.dealt) || !readFinals(q.text(16), r))
        return false;
    HoldJudgement& j = r.judgement;
    j.played = int(*held);
    j.best = int(*best);
    j.playedValue = *played;
    j.bestValue = *bestValue;
    j.mistake = *mistake != 0;
    j.line.rank = int(*rank);
    j.line.key = q.text(14);
    j.line.text = q.text(15);
    r.stake = *stake;
    r.returned = *returned;
    return true;
}

} // namespace

HistoryStore::Write HistoryStore::recordPractice(const TrainerRound& round, std::int64_t at) {
    if (!writable() || schemaVersion() < 3)
        return Write::Failed;
    if (!practiceInsert_.valid()) {
        practiceInsert_ = db_.prepare(
            "INSERT INTO practice(session, at, machine, coins, hands, drill, dealt, held, best, "
            "played, bestvalue, mistake, linerank, linekey, linetext, finals, stake, returned) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (!practiceInsert_.valid())
            return Write::Failed;
    }
    const HoldJudgement& j = round.judgement;
    // Only what a read gives back: a value the reader would refuse is never written.
    if (!std::isfinite(j.playedValue) || !std::isfinite(j.bestValue) ||
        std::abs(j.playedValue) > MaxCoachValue || std::abs(j.bestValue) > MaxCoachValue ||
        round.finals.size() != std::size_t(round.hands) || round.stake < 0 ||
        round.stake > Int32Max || round.returned < 0 || round.returned > Int32Max)
        return Write::Failed;
    practiceInsert_.bind(1, session_)
        .bind(2, at)
        .bind(3, round.machineId)
        .bind(4, std::int64_t{round.coins})
        .bind(5, std::int64_t{round.hands})
        .bind(6, std::int64_t{round.drill ? 1 : 0})
        .bind(7, cardsText(round.dealt))
        .bind(8, std::int64_t{j.played & 31})
        .bind(9, std::int64_t{j.best & 31})
        .bind(10, j.playedValue)
        .bind(11, j.bestValue)
        .bind(12, std::int64_t{j.mistake ? 1 : 0})
        .bind(13, std::int64_t{j.line.rank})
        .bind(14, j.line.key)
        .bind(15, j.line.text)
        .bind(16, finalsText(round))
        .bind(17, round.stake)
        .bind(18, round.returned);
    const int code = practiceInsert_.run();
    practiceInsert_.reset();
    if (code == SQLITE_DONE)
        return Write::Stored;
    if (sql::primaryCode(code) == SQLITE_BUSY)
        return Write::Busy;
    if (damagedCode(code)) {
        noteDamage();
        return Write::Damaged;
    }
    return Write::Failed;
}

std::vector<StoredPractice> HistoryStore::practiceMistakes(const std::string& machineId,
                                                           std::int64_t beforeId, int limit) {
    std::vector<StoredPractice> list;
    if (damaged_ || limit <= 0 || !isOpen() || schemaVersion() < 3)
        return list;
    std::string sql = "SELECT " + PracticeColumns + " FROM practice WHERE mistake <> 0 AND id < ?1";
    if (!machineId.empty())
        sql += " AND machine = ?2";
    sql += " ORDER BY id DESC LIMIT ?3";
    sql::Statement query = db_.prepare(sql);
    if (!query.valid())
        return list;
    query.bind(1, beforeId > 0 ? beforeId : std::int64_t{INT64_MAX});
    if (!machineId.empty())
        query.bind(2, machineId);
    query.bind(3, std::int64_t{limit});
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        StoredPractice row;
        if (!readPractice(query, row) || !row.round.judgement.mistake) {
            noteDamage();
            return {};
        }
        list.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    return list;
}

LineTallies HistoryStore::practiceTallies(const std::string& machineId) {
    LineTallies tallies;
    if (damaged_ || !isOpen() || schemaVersion() < 3)
        return tallies;
    // The words of a line come from its latest deal (a bare column beside max() is read from
    // the row that max() picked).
    sql::Statement query =
        db_.prepare("SELECT substr(linekey, 1, 200), count(*), sum(mistake), "
                    "substr(linetext, 1, 400), max(id) FROM practice WHERE machine = ? "
                    "GROUP BY linekey");
    if (!query.valid())
        return tallies;
    query.bind(1, machineId);
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const auto met = integerIn(query, 1, 1, MaxRows);
        const auto missed = integerIn(query, 2, 0, MaxRows);
        if (!met || !missed || *missed > *met) {
            noteDamage();
            return {};
        }
        LineTally& tally = tallies[query.text(0)];
        tally.met = *met;
        tally.missed = *missed;
        tally.text = query.text(3);
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    return tallies;
}

TrainerGrade HistoryStore::practiceGrade(std::int64_t scope, const std::string& machineId) {
    TrainerGrade grade;
    if (damaged_ || !isOpen() || schemaVersion() < 3)
        return grade;
    std::string sql =
        "SELECT count(*), total(hands), total(mistake), "
        "total(CASE WHEN mistake THEN (bestvalue - played) * hands ELSE 0 END), "
        "total(CASE WHEN drill THEN 0 ELSE hands END), total(CASE WHEN drill THEN 0 ELSE stake "
        "END), "
        "total(CASE WHEN drill THEN 0 ELSE returned END), "
        "total(CASE WHEN drill THEN 0 ELSE played * hands END), "
        "total(CASE WHEN drill THEN 0 ELSE bestvalue * hands END) FROM practice WHERE 1";
    if (scope != 0)
        sql += " AND session = ?1";
    if (!machineId.empty())
        sql += " AND machine = ?2";
    sql::Statement query = db_.prepare(sql);
    if (!query.valid())
        return grade;
    if (scope != 0)
        query.bind(1, scope);
    if (!machineId.empty())
        query.bind(2, machineId);
    const int code = query.step();
    if (code != SQLITE_ROW) {
        readFailed(code);
        return grade;
    }
    const auto decisions = integerIn(query, 0, 0, MaxRows);
    const auto hands = realIn(query, 1, 0, double(MaxSum));
    const auto mistakes = realIn(query, 2, 0, double(MaxRows));
    const auto cost = realIn(query, 3, -1e-6, 1e18);
    const auto graded = realIn(query, 4, 0, double(MaxSum));
    const auto staked = realIn(query, 5, 0, double(MaxSum));
    const auto returned = realIn(query, 6, 0, double(MaxSum));
    const auto played = realIn(query, 7, -1e18, 1e18);
    const auto best = realIn(query, 8, -1e18, 1e18);
    // Sums the suite could have written: no more mistakes than deals, no more graded hands than
    // hands, each deal at most ten hands.
    if (!decisions || !hands || !mistakes || !cost || !graded || !staked || !returned || !played ||
        !best || *mistakes > double(*decisions) || *graded > *hands ||
        *hands > double(*decisions) * TrainerMaxHands) {
        noteDamage();
        return {};
    }
    grade.decisions = *decisions;
    grade.hands = std::int64_t(*hands);
    grade.mistakes = std::int64_t(*mistakes);
    grade.cost = std::max(0.0, *cost);
    grade.gradedHands = std::int64_t(*graded);
    grade.staked = std::int64_t(*staked);
    grade.returned = std::int64_t(*returned);
    grade.playedExpected = *played;
    grade.bestExpected = *best;
    return grade;
}

std::vector<SessionInfo> HistoryStore::sessions() {
    std::vector<SessionInfo> list;
    if (damaged_)
        return list;
    const auto bound = roundsBound();
    if (!bound)
        return list;
    // Summed here, not by SQL's sum(), which stops at an overflow: every total is checked.
    sql::Statement query =
        db_.prepare("SELECT s.id, s.started, substr(s.player, 1, " + std::to_string(MaxTableText) +
                    "), s.credits, t.rounds FROM sessions s LEFT JOIN totals t ON t.scope = s.id "
                    "ORDER BY s.id DESC");
    if (!query.valid())
        return list;
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const auto id = integerIn(query, 0, 1, INT64_MAX);
        const auto started = integerIn(query, 1, INT64_MIN, INT64_MAX);
        const auto credits = integerIn(query, 3, Int32Min, Int32Max);
        const bool noTotals = query.isNull(4);
        const auto rounds =
            noTotals ? std::optional<std::int64_t>(0) : integerIn(query, 4, 0, *bound);
        if (!id || !started || !credits || !rounds) {
            noteDamage();
            return {};
        }
        if (list.empty() || list.back().id != *id)
            list.push_back({*id, timeOf(*started), query.text(2), std::int32_t(*credits), 0});
        list.back().rounds += *rounds;
        if (list.back().rounds > *bound) {
            noteDamage();
            return {};
        }
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    std::erase_if(list, [this](const SessionInfo& s) { return s.rounds == 0 && s.id != session_; });
    return list;
}

std::array<GameFigures, HistoryGameCount> HistoryStore::figures(std::int64_t scope) {
    std::array<GameFigures, HistoryGameCount> all{};
    if (damaged_)
        return all;
    const auto bound = roundsBound();
    if (!bound)
        return all;
    sql::Statement query =
        db_.prepare("SELECT game, rounds, staked, returned, biggest, run, longest, coached, "
                    "mistakes, cost FROM totals WHERE scope = ?");
    if (!query.valid())
        return all;
    query.bind(1, scope);
    std::int64_t total = 0;
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const auto code0 = integerIn(query, 0, INT64_MIN, INT64_MAX);
        const auto rounds = integerIn(query, 1, 0, *bound);
        bool sane = code0 && rounds;
        if (sane) {
            total += *rounds;
            const std::int64_t sums = sumBound(*rounds);
            const auto staked = integerIn(query, 2, 0, sums);
            const auto returned = integerIn(query, 3, 0, sums);
            const auto biggest = integerIn(query, 4, 0, Int32Max);
            const auto longest = integerIn(query, 6, 0, *rounds);
            const auto run = integerIn(query, 5, 0, longest.value_or(0));
            const auto coached = integerIn(query, 7, 0, *rounds);
            const auto mistakes = integerIn(query, 8, 0, coached.value_or(0));
            const auto cost = realIn(query, 9, 0, double(mistakes.value_or(0)) * MaxCoachValue);
            sane = staked && returned && biggest && run && longest && coached && mistakes && cost &&
                   total <= *bound;
            const auto game = gameOf(*code0);
            if (sane && game) {
                GameFigures& f = all[std::size_t(*game)];
                f.rounds = *rounds;
                f.staked = *staked;
                f.returned = *returned;
                f.biggestWin = *biggest;
                f.losingRun = *run;
                f.longestLosingRun = *longest;
                f.coached = *coached;
                f.coachMistakes = *mistakes;
                f.coachCost = *cost;
            }
        }
        if (!sane) {
            noteDamage();
            return {};
        }
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    return all;
}

std::vector<VariantTotals> HistoryStore::variants(std::int64_t scope) {
    std::vector<VariantTotals> list;
    if (damaged_)
        return list;
    const auto bound = roundsBound();
    if (!bound)
        return list;
    sql::Statement query = db_.prepare("SELECT game, variant, rounds, staked FROM variants WHERE "
                                       "scope = ? ORDER BY game, variant");
    if (!query.valid())
        return list;
    query.bind(1, scope);
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const auto code0 = integerIn(query, 0, INT64_MIN, INT64_MAX);
        const auto variant = integerIn(query, 1, 0, Int32Max);
        const auto rounds = integerIn(query, 2, 0, *bound);
        const auto staked = integerIn(query, 3, 0, sumBound(rounds.value_or(0)));
        if (!code0 || !variant || !rounds || !staked) {
            noteDamage();
            return {};
        }
        if (const auto game = gameOf(*code0))
            list.push_back({*game, int(*variant), *rounds, *staked});
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    return list;
}

std::int64_t HistoryStore::roundCount(const RoundFilter& filter) {
    if (damaged_)
        return 0;
    const auto bound = roundsBound();
    if (!bound)
        return 0;
    sql::Statement query = db_.prepare("SELECT rounds FROM totals "
                                       "WHERE scope = ?1 AND (?2 < 0 OR game = ?2)");
    if (!query.valid())
        return 0;
    query.bind(1, filter.session).bind(2, filter.game ? gameCode(*filter.game) : -1);
    std::int64_t count = 0;
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const auto rounds = integerIn(query, 0, 0, *bound);
        if (!rounds || (count += *rounds) > *bound) {
            noteDamage();
            return 0;
        }
    }
    if (code != SQLITE_DONE)
        return readFailed(code);
    return count;
}

namespace {

// One row of `rounds` read as SELECT id, session, at, game, variant, stake, returned, credits,
// substr(tabletext), best, played: false when it holds what the suite never writes. An unknown
// game (a later version's) leaves `known` false.
bool readRound(const sql::Statement& q, StoredRound& row, bool& known) {
    const auto id = integerIn(q, 0, 1, INT64_MAX);
    const auto session = integerIn(q, 1, 1, INT64_MAX);
    const auto at = integerIn(q, 2, INT64_MIN, INT64_MAX);
    const auto game = integerIn(q, 3, INT64_MIN, INT64_MAX);
    const auto variant = integerIn(q, 4, 0, Int32Max);
    const auto stake = integerIn(q, 5, 0, Int32Max);
    const auto returned = integerIn(q, 6, 0, Int32Max);
    const auto credits = integerIn(q, 7, Int32Min, Int32Max);
    RoundRecord& r = row.round;
    if (!id || !session || !at || !game || !variant || !stake || !returned || !credits ||
        !coachValue(q, 9, r.bestValue) || !coachValue(q, 10, r.playedValue))
        return false;
    const auto g = gameOf(*game);
    known = g.has_value();
    row.id = *id;
    row.session = *session;
    r.at = timeOf(*at);
    r.game = g.value_or(GameId::Keno);
    r.variant = int(*variant);
    r.stake = std::int32_t(*stake);
    r.returned = std::int32_t(*returned);
    r.creditsAfter = std::int32_t(*credits);
    r.table = q.text(8);
    return true;
}

const std::string RoundColumns = "id, session, at, game, variant, stake, returned, credits, "
                                 "substr(tabletext, 1, " +
                                 std::to_string(HistoryStore::MaxTableText) + "), best, played";

} // namespace

std::vector<RoundPlay> HistoryStore::plays(std::int64_t session, std::int64_t limit) {
    std::vector<RoundPlay> list;
    if (damaged_ || limit <= 0)
        return list;
    sql::Statement query = db_.prepare(
        "SELECT game, variant, stake, returned FROM rounds WHERE session = ?1 ORDER BY id "
        "LIMIT ?2");
    if (!query.valid())
        return list;
    query.bind(1, session).bind(2, limit + 1);
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const auto game = integerIn(query, 0, INT64_MIN, INT64_MAX);
        const auto variant = integerIn(query, 1, 0, Int32Max);
        const auto stake = integerIn(query, 2, 0, Int32Max);
        const auto returned = integerIn(query, 3, 0, Int32Max);
        if (!game || !variant || !stake || !returned) {
            noteDamage();
            return {};
        }
        if (std::int64_t(list.size()) == limit)
            return {}; // more than asked for
        if (const auto g = gameOf(*game))
            list.push_back({*g, int(*variant), std::int32_t(*stake), std::int32_t(*returned)});
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    return list;
}

std::vector<StoredRound> HistoryStore::rounds(const RoundFilter& filter, std::int64_t beforeId,
                                              int limit) {
    std::vector<StoredRound> list;
    if (damaged_ || limit <= 0)
        return list;
    // Each filter its own text, so the planner takes the index made for it.
    std::string sql = "SELECT " + RoundColumns + " FROM rounds WHERE id < ?1";
    if (filter.session != 0)
        sql += " AND session = ?2";
    if (filter.game)
        sql += " AND game = ?3";
    sql += " ORDER BY id DESC LIMIT ?4";
    sql::Statement query = db_.prepare(sql);
    if (!query.valid())
        return list;
    query.bind(1, beforeId > 0 ? beforeId : std::int64_t{INT64_MAX});
    if (filter.session != 0)
        query.bind(2, filter.session);
    if (filter.game)
        query.bind(3, gameCode(*filter.game));
    query.bind(4, std::int64_t{limit});
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        StoredRound row;
        bool known = false;
        if (!readRound(query, row, known)) {
            noteDamage();
            return {};
        }
        if (known)
            list.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    return list;
}

std::array<GameFigures, HistoryGameCount> HistoryStore::figuresFromRounds(std::int64_t scope,
                                                                          std::int64_t afterId) {
    std::array<GameFigures, HistoryGameCount> all{};
    if (damaged_)
        return all;
    std::string sql = "SELECT " + RoundColumns + " FROM rounds WHERE id > ?1";
    if (scope != 0)
        sql += " AND session = ?2";
    sql::Statement query = db_.prepare(sql + " ORDER BY id");
    if (!query.valid())
        return all;
    query.bind(1, afterId);
    if (scope != 0)
        query.bind(2, scope);
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        StoredRound row;
        bool known = false;
        if (!readRound(query, row, known)) {
            noteDamage();
            return {};
        }
        if (known)
            addRound(all[std::size_t(row.round.game)], row.round);
    }
    if (code != SQLITE_DONE) {
        readFailed(code);
        return {};
    }
    return all;
}

std::int64_t HistoryStore::lastRoundId() {
    if (damaged_)
        return 0;
    return db_.integer("SELECT coalesce(max(id), 0) FROM rounds").value_or(0);
}

ChartData HistoryStore::chart(std::int64_t scope, bool withGames, std::int64_t maxSingle) {
    ChartData data;
    // Nothing, rather than a chart that ends where the damage begins.
    auto broken = [this](int code) {
        if (code == SQLITE_DONE || code == SQLITE_ROW)
            noteDamage(); // values the suite never writes
        else
            readFailed(code);
        return ChartData{};
    };
    data.rounds = roundCount({scope, std::nullopt});
    if (data.rounds == 0)
        return data;
    // The rounds of a session lie together in the file: read them along the table between its
    // first and last id instead of hopping from the session index into the table per row.
    std::int64_t first = 0, last = INT64_MAX;
    if (scope != 0) {
        sql::Statement range = db_.prepare("SELECT min(id), max(id) FROM rounds WHERE session = ?");
        if (!range.valid())
            return {};
        range.bind(1, scope);
        const int code = range.step();
        if (code != SQLITE_ROW)
            return broken(code);
        if (range.isNull(0))
            return broken(SQLITE_DONE); // counted rounds that are not there
        first = range.integer(0);
        last = range.integer(1);
    }
    const std::string inScope = " FROM rounds WHERE id BETWEEN ?1 AND ?2" +
                                std::string(scope != 0 ? " AND +session = ?3" : "");
    sql::Statement start =
        db_.prepare("SELECT credits, returned, stake" + inScope + " ORDER BY id LIMIT 1");
    if (!start.valid())
        return {};
    start.bind(1, first).bind(2, last);
    if (scope != 0)
        start.bind(3, scope);
    const int startCode = start.step();
    if (startCode != SQLITE_ROW)
        return broken(startCode);
    {
        const auto credits = integerIn(start, 0, Int32Min, Int32Max);
        const auto returned = integerIn(start, 1, 0, Int32Max);
        const auto stake = integerIn(start, 2, 0, Int32Max);
        if (!credits || !returned || !stake)
            return broken(SQLITE_ROW);
        data.startCredits = *credits - *returned + *stake;
    }

    if (data.rounds <= maxSingle) {
        sql::Statement query =
            db_.prepare("SELECT game, stake, returned, credits" + inScope + " ORDER BY id");
        if (!query.valid())
            return {};
        query.bind(1, first).bind(2, last);
        if (scope != 0)
            query.bind(3, scope);
        std::array<std::int64_t, HistoryGameCount> net{};
        std::int64_t x = 0;
        // No more than the caller's own bound, and a page of memory's worth at most ahead.
        data.bankroll.reserve(std::size_t(std::min<std::int64_t>(data.rounds, 1 << 16)));
        int code;
        while ((code = query.step()) == SQLITE_ROW) {
            const auto gameCode = integerIn(query, 0, INT64_MIN, INT64_MAX);
            const auto stake = integerIn(query, 1, 0, Int32Max);
            const auto returned = integerIn(query, 2, 0, Int32Max);
            const auto credits = integerIn(query, 3, Int32Min, Int32Max);
            if (!gameCode || !stake || !returned || !credits || x >= data.rounds)
                return broken(SQLITE_ROW);
            data.bankroll.push_back({x, *credits, *credits, *credits});
            const auto game = gameOf(*gameCode);
            if (withGames && game) {
                std::int64_t& n = net[std::size_t(*game)];
                n += *returned - *stake;
                data.games[std::size_t(*game)].push_back({x, n, n, n});
            }
            ++x;
        }
        if (code != SQLITE_DONE || x != data.rounds)
            return broken(code);
        return data;
    }
    sql::Statement blocks =
        db_.prepare(std::string("SELECT line, block, lo, hi, last FROM chart WHERE scope = ?") +
                    (withGames ? "" : " AND line = -1") + " ORDER BY line, block");
    if (!blocks.valid())
        return {};
    blocks.bind(1, scope);
    const std::int64_t lastBlock = (data.rounds - 1) / ChartBlock;
    int code;
    while ((code = blocks.step()) == SQLITE_ROW) {
        const auto line = integerIn(blocks, 0, INT64_MIN, INT64_MAX);
        const auto block = integerIn(blocks, 1, 0, lastBlock);
        // The credits line holds credits; a game's line its net result, within what its
        // rounds could have won or lost.
        const bool credits = line == -1;
        const std::int64_t limit =
            credits ? Int32Max : sumBound((block.value_or(0) + 1) * ChartBlock);
        const auto lo = integerIn(blocks, 2, credits ? Int32Min : -limit, limit);
        const auto hi = integerIn(blocks, 3, lo.value_or(0), limit);
        const auto lastValue = integerIn(blocks, 4, lo.value_or(0), hi.value_or(0));
        if (!line || !block || !lo || !hi || !lastValue)
            return broken(SQLITE_ROW);
        const ChartSpan span{*block * ChartBlock, *lo, *hi, *lastValue};
        if (credits)
            data.bankroll.push_back(span);
        else if (const auto game = gameOf(*line))
            data.games[std::size_t(*game)].push_back(span);
    }
    if (code != SQLITE_DONE)
        return broken(code);
    return data;
}

bool HistoryStore::clear() {
    if (!writable())
        return false;
    if (db_.exec("BEGIN IMMEDIATE") != SQLITE_OK)
        return false;
    sql::Statement sessions = db_.prepare("DELETE FROM sessions WHERE id <> ?");
    bool ok = sessions.valid();
    if (ok) {
        sessions.bind(1, session_);
        ok = sessions.run() == SQLITE_DONE;
    }
    sessions = {};
    const bool practice = schemaVersion() >= 3;
    ok = ok && db_.exec(std::string("DELETE FROM rounds; DELETE FROM totals; DELETE FROM variants; "
                                    "DELETE FROM chart; ") +
                        (practice ? "DELETE FROM practice; " : "") + "COMMIT") == SQLITE_OK;
    if (!ok) {
        if (damagedCode(db_.lastCode()))
            noteDamage();
        db_.rollback();
        return false;
    }
    // Gives the freed pages back to the file system. A file made before auto_vacuum was set
    // has it off: one VACUUM, cheap now that little is left, shrinks it and turns it on.
    if (db_.integer("PRAGMA auto_vacuum").value_or(0) == 2)
        db_.exec("PRAGMA incremental_vacuum");
    else
        db_.exec("PRAGMA auto_vacuum = INCREMENTAL; VACUUM");
    // The log held every freed page's change: copied into the file and emptied.
    db_.checkpoint(true);
    return true;
}

void HistoryStore::checkpoint() {
    if (writable())
        db_.checkpoint();
}

void HistoryStore::setAutoCheckpoint(int pages) {
    db_.setAutoCheckpoint(pages);
}

} // namespace velmora
