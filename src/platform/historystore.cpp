// The round history's file: schema versions, the damaged-file rule, inserts and queries.
#include "platform/historystore.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Games are stored as their index in GameId's order, the order of orv.cfg's lines.
std::int64_t gameCode(GameId game) {
    // The number goes into the file, so a changed order of GameId would give stored rounds to
    // other games.
    return static_cast<std::int64_t>(game);
}

// A code read from the file may lie outside the known games, -1 or GameCount for instance; the
// readers skip such rows instead of indexing an array with it.
std::optional<GameId> gameOf(std::int64_t code) {
    if (code < 0 || code >= GameCount)
        return std::nullopt;
    return AllGames[std::size_t(code)];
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

// What one insert adds to the totals of one scope. The chart's statements come first: a
// round's position is the number of rounds of the scope before it. Line -1 is the credits,
// line g the net result of game g so far.
std::string totalsStatements(const std::string& scope, int block) {
    // Integer division turns the position into a block: if the block size were 100, the round
    // after 250 others would go into block 250 / 100 = 2. Before the first round the sum is NULL,
    // which coalesce turns into 0.
    const std::string position = "coalesce((SELECT sum(rounds) FROM totals WHERE scope = " + scope +
                                 "), 0) / " + std::to_string(block);
    // The first round of a block inserts its row; later ones widen lo and hi and overwrite last,
    // so a block's last value is right only if rounds are inserted in the order played.
    const std::string extremes = " ON CONFLICT DO UPDATE SET lo = min(lo, excluded.lo), "
                                 "hi = max(hi, excluded.hi), last = excluded.last;\n";
    // "WHERE true" keeps SQLite from reading ON CONFLICT as the ON of a join. In the totals update
    // each right-hand side sees the old row, so run and longest both count from the old run: after
    // 3 losses a fourth gives 4 and 4, and a win then gives 0 and 4. A returned stake is no loss.
    // A round counts as coached only with both values present; best 1.5 and played 1.2 add one
    // mistake and a cost of 0.3, while the 1e-9 margin ignores rounding noise.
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
    // The block size becomes part of the trigger stored in the file, and chart() multiplies by the
    // same constant. Changing ChartBlock without a schema step would misplace the blocks of
    // existing files.
    const int block = HistoryStore::ChartBlock;
    // The trigger has to exist before the old rounds are copied, since the copy is what fills the
    // totals. It adds each round twice, to its session and to scope 0. Copied rounds have NULL for
    // best and played and so count as not coached.
    return std::string(SchemaV2) + "CREATE TRIGGER rounds_totals AFTER INSERT ON rounds BEGIN\n" +
           totalsStatements("NEW.session", block) + totalsStatements("0", block) + "END;\n" +
           // The rounds of the first version pass through the trigger, in the order played.
           "INSERT INTO rounds(id, session, at, game, variant, stake, returned, credits, "
           "tabletext) SELECT id, session, at, game, variant, stake, returned, credits, "
           "tabletext FROM rounds_v1 ORDER BY id;\n"
           "DROP TABLE rounds_v1;\n";
}

// lstat looks at the name itself, so a link whose target is gone still counts as present.
bool lexists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// rename() that never replaces what is already at `to`.
int renameNoReplace(const std::string& from, const std::string& to) {
    // With this flag the kernel checks and renames in one step, and an occupied name fails with
    // EEXIST.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without the flag: the check and the rename are apart, which only another
    // program racing for the same name could exploit.
    if (lexists(to)) {
        // The same errno as renameat2() gives, so moveAside() can treat both ways alike.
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

// SQLite finds these files by adding the suffix to the database's name, so they have to be renamed
// along with it.
const char* const Companions[] = {"-wal", "-shm", "-journal"};

// Tells damage from passing trouble: only these two codes let a file be moved aside, while a
// locked file or a full disk must leave it where it is. Extended codes count too, as 267 & 255 is
// 11, SQLITE_CORRUPT.
bool damagedCode(int code) {
    const int primary = sql::primaryCode(code);
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

// Needs the connection closed beforehand, as the callers do, because the file and its journals
// change their names one after another. Returns the new name, or an empty string when the file
// could not be moved.
std::string HistoryStore::moveAside(const std::string& path) {
    const std::string base = path + ".damaged-" + today();
    for (int n = 1; n < 1000; ++n) {
        // The first try has no number; if that name and the one ending in -2 are taken, the file
        // gets -3.
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        // A leftover journal under the candidate name also rules it out, since SQLite would take
        // it for the moved file's own.
        bool taken = lexists(aside);
        for (const char* companion : Companions)
            taken = taken || lexists(aside + companion);
        if (taken)
            continue;
        if (renameNoReplace(path, aside) != 0) {
            // The name was taken between the check and the rename, so the next number is tried.
            // Any other error would meet the next name as well and ends the search.
            if (errno == EEXIST)
                continue;
            return {};
        }
        // A journal left beside the new file would be played into it: the journals go with
        // the file they belong to, or go.
        for (const char* companion : Companions) {
            const std::string from = path + companion;
            if (lexists(from) && renameNoReplace(from, aside + companion) != 0)
                ::unlink(from.c_str());
        }
        return aside;
    }
    return {};
}

// The common way out of open(): leaves the store closed and not writable, but keeps path_. The
// message arrives as a string of its own, so closing the connection does not disturb it.
HistoryStore::OpenResult HistoryStore::failed(const std::string& why) {
    insert_ = {};
    db_.close();
    writable_ = false;
    session_ = 0;
    return {Opened::Failed, {}, why};
}

// Inspects, configures and migrates the file, then prepares the insert. Whatever was open before
// is closed first, so a failed call leaves no earlier history in use. Only a foreign or damaged
// file is moved aside; other errors leave it in place.
HistoryStore::OpenResult HistoryStore::open(const std::string& path, int upToVersion) {
    close();
    path_ = path;
    OpenResult result;
    struct stat st {};
    // Only a plain file is opened: a link is never followed, whatever it points at.
    bool foreign = ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    // The second attempt exists for a file found unusable in the first: `foreign` is set, the loop
    // goes round, the file is moved and a fresh one is created. If that one is unusable too, the
    // loop ends in failure instead of moving files on and on.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (foreign) {
            // The connection must let go of the file before it is renamed, or it would go on using
            // it under the new name.
            db_.close();
            result.movedTo = moveAside(path);
            if (result.movedTo.empty())
                return failed("it is damaged or not a history file, and could not be moved "
                              "aside: " +
                              std::string(std::strerror(errno)));
            foreign = false;
        }
        // SQLite reads the content only when it is first needed, so a damaged file usually opens
        // without complaint and shows itself in inspect().
        const int code =
            db_.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
        if (code != SQLITE_OK)
            return failed(db_.lastError());
        // Waits up to two seconds for a lock held by another connection instead of failing at
        // once; set before the first read.
        db_.exec("PRAGMA busy_timeout = 2000");
        int version = 0;
        switch (inspect(version)) {
        case Verdict::Foreign:
        case Verdict::Damaged:
            foreign = true;
            // Continues the attempt loop, not the switch, and so leads to the move at its top.
            continue;
        case Verdict::Failed:
            return failed(db_.lastError());
        case Verdict::Newer:
            // Called only to close and reset; its result is dropped because the caller must hear
            // Newer. The file stays untouched for the program that can read it.
            failed({});
            return {Opened::Newer, {}, "it was written by a later version of Velmora Casino"};
        case Verdict::Empty:
        case Verdict::Ours:
            break;
        }
        if (!configure())
            return failed(db_.lastError());
        const int target = std::min(upToVersion, SchemaVersion);
        // An empty file has version 0 and runs through every step up to the target. Damage may
        // surface only while the old rounds are being read, so it is treated here as in inspect().
        if (version < target && !migrate(version, target)) {
            if (damagedCode(db_.lastCode())) {
                foreign = true;
                continue;
            }
            return failed(db_.lastError());
        }
        // SQLite may open a write-protected file for reading only, even when asked for both.
        if (db_.readOnly())
            return failed("the file is read-only");
        writable_ = true;
        // The insert names the columns best and played, which exist only from the second schema
        // on. With a lower target it stays empty and record() returns Failed.
        if (target == SchemaVersion) {
            insert_ = db_.prepare(
                "INSERT INTO rounds(session, at, game, variant, stake, returned, credits, "
                "tabletext, best, played) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            if (!insert_.valid())
                return failed(db_.lastError());
        }
        // version still holds what was found before migrating. A replaced file also has version 0,
        // so MovedAside is tested before Fresh; version 1 with target 2 gives Migrated.
        result.how = !result.movedTo.empty() ? Opened::MovedAside
                     : version == 0          ? Opened::Fresh
                     : version < target      ? Opened::Migrated
                                             : Opened::Existing;
        return result;
    }
    return failed("it could not be replaced by a fresh history");
}

// Finalises the insert before its connection goes. path_ stays, so the path can still be named
// afterwards.
void HistoryStore::close() {
    insert_ = {};
    db_.close();
    writable_ = false;
    session_ = 0;
}

// Judges the file by its header, its list of objects and a few probes, and sets `version` for
// migrate(). The order matters: a file must be known as ours before its version number means
// anything.
HistoryStore::Verdict HistoryStore::inspect(int& version) {
    auto verdictOfError = [this] {
        return damagedCode(db_.lastCode()) ? Verdict::Damaged : Verdict::Failed;
    };
    // The first real read of the file, where content that is not a database comes to light.
    const auto application = db_.integer("PRAGMA application_id");
    if (!application)
        return verdictOfError();
    const auto userVersion = db_.integer("PRAGMA user_version");
    const auto objects = db_.integer("SELECT count(*) FROM sqlite_master");
    if (!userVersion || !objects)
        return verdictOfError();
    version = int(*userVersion);
    // A file just created has neither id nor objects. The version is forced to 0 so that migrate()
    // starts from the first step whatever number the header held.
    if (*application == 0 && *objects == 0) {
        version = 0;
        return Verdict::Empty;
    }
    // A sound database of another program lands here too, and open() moves it aside rather than
    // adding tables to it.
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

bool HistoryStore::configure() {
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

// Runs the missing steps in one transaction, so a failure or a kill leaves the file at its old
// version with its old tables.
bool HistoryStore::migrate(int from, int to) {
    if (from == 0 && db_.exec("PRAGMA auto_vacuum = INCREMENTAL") != SQLITE_OK)
        return false;
    // IMMEDIATE takes the write lock at the start, so another writer is met here and not halfway
    // through the steps.
    if (db_.exec("BEGIN IMMEDIATE") != SQLITE_OK)
        return false;
    bool ok = true;
    // From 0 to 2 runs steps 1 and 2; from 1 to 2 only the second. A further schema version needs
    // a branch of its own below, or only the number would rise.
    for (int version = from + 1; ok && version <= to; ++version) {
        std::string step;
        if (version == 1)
            step = std::string(SchemaV1) +
                   "PRAGMA application_id = " + std::to_string(ApplicationId) + ";\n";
        else if (version == 2)
            step = schemaV2();
        // The number is written in the same transaction as the tables it describes, so the two
        // cannot disagree.
        ok = db_.exec(step + "PRAGMA user_version = " + std::to_string(version) + ";") == SQLITE_OK;
    }
    if (ok)
        ok = db_.exec("COMMIT") == SQLITE_OK;
    // Covers a failed COMMIT as well, after which the transaction may still be open.
    if (!ok)
        db_.rollback();
    return ok;
}

int HistoryStore::schemaVersion() {
    // Without an open connection, or after a failed read, the answer is 0.
    return int(db_.integer("PRAGMA user_version").value_or(0));
}

// Has to succeed before record() is used: session_ is 0 until then, and since scope 0 is the whole
// history, the trigger would count such a round twice there.
bool HistoryStore::beginSession(std::int64_t started, const std::string& player,
                                std::int32_t credits) {
    sql::Statement add =
        db_.prepare("INSERT INTO sessions(started, player, credits) VALUES(?, ?, ?)");
    if (!add.valid())
        return false;
    add.bind(1, started).bind(2, player).bind(3, std::int64_t{credits});
    if (add.run() != SQLITE_DONE)
        return false;
    // Read straight after the insert, because the next insert on this connection replaces it.
    session_ = db_.lastInsertId();
    return true;
}

// Stores one round. The trigger updates the totals within the same statement, so either the round
// and its totals are both kept or neither is.
HistoryStore::Write HistoryStore::record(const RoundRecord& round) {
    if (!writable() || !insert_.valid())
        return Write::Failed;
    // The numbers follow the column list of the insert prepared in open(); a change to one needs
    // the same change to the other.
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
    // Makes the prepared statement ready for the next round, after a failure as well. The result
    // was saved beforehand.
    insert_.reset();
    if (code == SQLITE_DONE)
        return Write::Stored;
    // Damaged asks the caller to move the file aside and start afresh; with Failed the file is
    // left alone.
    return damagedCode(code) ? Write::Damaged : Write::Failed;
}

std::vector<SessionInfo> HistoryStore::sessions() {
    std::vector<SessionInfo> list;
    // The left join keeps sessions without totals, and HAVING then drops them except for the
    // current one, which is listed before its first round. Counts come from the totals, so no
    // rounds are read.
    sql::Statement query =
        db_.prepare("SELECT s.id, s.started, s.player, s.credits, coalesce(sum(t.rounds), 0) AS n "
                    "FROM sessions s LEFT JOIN totals t ON t.scope = s.id GROUP BY s.id "
                    "HAVING n > 0 OR s.id = ? ORDER BY s.id DESC");
    if (!query.valid())
        return list;
    query.bind(1, session_);
    while (query.step() == SQLITE_ROW)
        list.push_back({query.integer(0), query.integer(1), query.text(2),
                        std::int32_t(query.integer(3)), query.integer(4)});
    return list;
}

// The result is indexed by game. The table's key allows one row per scope and game, and a game
// never played in the scope keeps its zeros.
std::array<GameFigures, GameCount> HistoryStore::figures(std::int64_t scope) {
    std::array<GameFigures, GameCount> all{};
    sql::Statement query =
        db_.prepare("SELECT game, rounds, staked, returned, biggest, run, longest, coached, "
                    "mistakes, cost FROM totals WHERE scope = ?");
    if (!query.valid())
        return all;
    query.bind(1, scope);
    while (query.step() == SQLITE_ROW) {
        const auto game = gameOf(query.integer(0));
        if (!game)
            continue;
        GameFigures& f = all[std::size_t(*game)];
        f.rounds = query.integer(1);
        f.staked = query.integer(2);
        f.returned = query.integer(3);
        f.biggestWin = query.integer(4);
        f.losingRun = query.integer(5);
        f.longestLosingRun = query.integer(6);
        f.coached = query.integer(7);
        f.coachMistakes = query.integer(8);
        f.coachCost = query.real(9);
    }
    return all;
}

std::vector<VariantTotals> HistoryStore::variants(std::int64_t scope) {
    std::vector<VariantTotals> list;
    sql::Statement query = db_.prepare("SELECT game, variant, rounds, staked FROM variants WHERE "
                                       "scope = ? ORDER BY game, variant");
    if (!query.valid())
        return list;
    query.bind(1, scope);
    while (query.step() == SQLITE_ROW)
        if (const auto game = gameOf(query.integer(0)))
            list.push_back({*game, int(query.integer(1)), query.integer(2), query.integer(3)});
    return list;
}

// Adds up the running totals instead of counting rows, so the cost does not grow with the history.
std::int64_t HistoryStore::roundCount(const RoundFilter& filter) {
    sql::Statement query = db_.prepare("SELECT coalesce(sum(rounds), 0) FROM totals "
                                       "WHERE scope = ?1 AND (?2 < 0 OR game = ?2)");
    if (!query.valid())
        return 0;
    // Session 0 is the scope of the whole history, and a game of -1 switches the game condition
    // off.
    query.bind(1, filter.session).bind(2, filter.game ? gameCode(*filter.game) : -1);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

// Reads a page, newest first. beforeId is exclusive: with ids 1 to 100 and a limit of 20 the first
// page holds 100 to 81, and passing 81 gives 80 to 61. Rows of an unknown game are skipped after
// the limit was applied, so a short page does not prove that the end is reached.
std::vector<StoredRound> HistoryStore::rounds(const RoundFilter& filter, std::int64_t beforeId,
                                              int limit) {
    std::vector<StoredRound> list;
    // Each filter its own text, so the planner takes the index made for it.
    std::string sql = "SELECT id, session, at, game, variant, stake, returned, credits, "
                      "tabletext, best, played FROM rounds WHERE id < ?1";
    if (filter.session != 0)
        sql += " AND session = ?2";
    if (filter.game)
        sql += " AND game = ?3";
    // The numbered parameters keep their places, so the limit is number 4 even when 2 or 3 is left
    // out of the text.
    sql += " ORDER BY id DESC LIMIT ?4";
    sql::Statement query = db_.prepare(sql);
    if (!query.valid())
        return list;
    // Zero or less means from the newest round on.
    query.bind(1, beforeId > 0 ? beforeId : std::int64_t{INT64_MAX});
    if (filter.session != 0)
        query.bind(2, filter.session);
    if (filter.game)
        query.bind(3, gameCode(*filter.game));
    query.bind(4, std::int64_t{limit});
    while (query.step() == SQLITE_ROW) {
        const auto game = gameOf(query.integer(3));
        if (!game)
            continue;
        StoredRound row;
        row.id = query.integer(0);
        row.session = query.integer(1);
        RoundRecord& r = row.round;
        r.at = query.integer(2);
        r.game = *game;
        r.variant = int(query.integer(4));
        r.stake = std::int32_t(query.integer(5));
        r.returned = std::int32_t(query.integer(6));
        r.creditsAfter = std::int32_t(query.integer(7));
        r.table = query.text(8);
        // NULL leaves the optional empty, so a round without a coach's value differs from one
        // valued 0.
        if (!query.isNull(9))
            r.bestValue = query.real(9);
        if (!query.isNull(10))
            r.playedValue = query.real(10);
        list.push_back(std::move(row));
    }
    return list;
}

// Works the figures out from the rounds themselves, without the totals table. Only rounds with an
// id above afterId count; 0 takes them all.
std::array<GameFigures, GameCount> HistoryStore::figuresFromRounds(std::int64_t scope,
                                                                   std::int64_t afterId) {
    std::array<GameFigures, GameCount> all{};
    std::string sql = "SELECT game, stake, returned, best, played FROM rounds WHERE id > ?1";
    if (scope != 0)
        sql += " AND session = ?2";
    // Losing runs depend on the order of play, hence the sort by id.
    sql::Statement query = db_.prepare(sql + " ORDER BY id");
    if (!query.valid())
        return all;
    query.bind(1, afterId);
    if (scope != 0)
        query.bind(2, scope);
    while (query.step() == SQLITE_ROW) {
        const auto game = gameOf(query.integer(0));
        if (!game)
            continue;
        RoundRecord r;
        r.game = *game;
        r.stake = std::int32_t(query.integer(1));
        r.returned = std::int32_t(query.integer(2));
        if (!query.isNull(3))
            r.bestValue = query.real(3);
        if (!query.isNull(4))
            r.playedValue = query.real(4);
        addRound(all[std::size_t(*game)], r);
    }
    return all;
}

std::int64_t HistoryStore::lastRoundId() {
    // An empty table and a failed query both give 0, which figuresFromRounds() takes as "from the
    // start".
    return db_.integer("SELECT coalesce(max(id), 0) FROM rounds").value_or(0);
}

// Up to maxSingle rounds are read one by one; beyond that the ready-made blocks of the chart table
// serve, so a long history costs few rows. Either way the spans come out in rising order of x, as
// chartColumns() needs. A query that fails partway returns what was gathered so far.
ChartData HistoryStore::chart(std::int64_t scope, bool withGames, std::int64_t maxSingle) {
    ChartData data;
    data.rounds = roundCount({scope, std::nullopt});
    if (data.rounds == 0)
        return data;
    // The rounds of a session lie together in the file: read them along the table between its
    // first and last id instead of hopping from the session index into the table per row.
    std::int64_t first = 0, last = INT64_MAX;
    if (scope != 0) {
        sql::Statement range = db_.prepare("SELECT min(id), max(id) FROM rounds WHERE session = ?");
        if (!range.valid())
            return data;
        range.bind(1, scope);
        if (range.step() != SQLITE_ROW)
            return data;
        first = range.integer(0);
        last = range.integer(1);
    }
    // The plus sign before session keeps SQLite from using the session index, so it follows the id
    // range instead. The condition itself is still needed, as the range alone does not prove whose
    // rounds lie in it.
    const std::string inScope = " FROM rounds WHERE id BETWEEN ?1 AND ?2" +
                                std::string(scope != 0 ? " AND +session = ?3" : "");
    sql::Statement start =
        db_.prepare("SELECT credits - returned + stake" + inScope + " ORDER BY id LIMIT 1");
    if (!start.valid())
        return data;
    start.bind(1, first).bind(2, last);
    // The third parameter exists only in the text for a single session.
    if (scope != 0)
        start.bind(3, scope);
    if (start.step() == SQLITE_ROW)
        data.startCredits = start.integer(0);

    if (data.rounds <= maxSingle) {
        sql::Statement query =
            db_.prepare("SELECT game, stake, returned, credits" + inScope + " ORDER BY id");
        if (!query.valid())
            return data;
        query.bind(1, first).bind(2, last);
        if (scope != 0)
            query.bind(3, scope);
        // Running net result per game: a lost stake of 5 gives -5, and a following stake of 5 that
        // returns 15 brings it to +5.
        std::array<std::int64_t, GameCount> net{};
        std::int64_t x = 0;
        data.bankroll.reserve(std::size_t(data.rounds));
        while (query.step() == SQLITE_ROW) {
            const std::int64_t credits = query.integer(3);
            data.bankroll.push_back({x, credits, credits, credits});
            const auto game = gameOf(query.integer(0));
            if (withGames && game) {
                std::int64_t& n = net[std::size_t(*game)];
                n += query.integer(2) - query.integer(1);
                data.games[std::size_t(*game)].push_back({x, n, n, n});
            }
            // Counts every row, also one of an unknown game, so all lines share one axis: x is the
            // place within the scope, not the round's id.
            ++x;
        }
        return data;
    }
    sql::Statement blocks =
        db_.prepare(std::string("SELECT line, block, lo, hi, last FROM chart WHERE scope = ?") +
                    (withGames ? "" : " AND line = -1") + " ORDER BY line, block");
    if (!blocks.valid())
        return data;
    blocks.bind(1, scope);
    while (blocks.step() == SQLITE_ROW) {
        const std::int64_t line = blocks.integer(0);
        // A block is placed at its first round: if blocks held 100 rounds, block 2 would start at
        // x = 200.
        const ChartSpan span{blocks.integer(1) * ChartBlock, blocks.integer(2), blocks.integer(3),
                             blocks.integer(4)};
        if (line < 0)
            data.bankroll.push_back(span);
        else if (const auto game = gameOf(line))
            data.games[std::size_t(*game)].push_back(span);
    }
    return data;
}

// Empties the history but keeps the current session's row, because later rounds are still stored
// under session_. Their totals and chart positions start again from 0.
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
    // Finalises the delete before the transaction is committed or rolled back.
    sessions = {};
    // exec() stops at the first error, so COMMIT is reached only when all the deletes worked. With
    // the table empty, round ids start at 1 again, so an id remembered from before is no longer a
    // valid starting point.
    ok = ok && db_.exec("DELETE FROM rounds; DELETE FROM totals; DELETE FROM variants; "
                        "DELETE FROM chart; COMMIT") == SQLITE_OK;
    if (!ok) {
        db_.rollback();
        return false;
    }
    // Gives the freed pages back to the file system.
    db_.exec("PRAGMA incremental_vacuum");
    checkpoint();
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
