// Crafted round-history files for tests: a real history of plausible rounds written through
// HistoryStore, then changed behind its back by raw SQL or by overwriting a page in the middle
// of the file, as a damaged disk or another program would leave it.
//
//   QString craftHistory(dir, sql)       history.sqlite in `dir`: kCraftedRounds rounds over two
//                                        sessions, then `sql` (may be empty) run on a plain
//                                        connection without the store's checks. Returns the
//                                        file's path, or empty when it could not be made.
//   bool damageMiddlePage(path)          overwrites one leaf page of the rounds in the middle of
//                                        a closed history with garbage: the open checks along the
//                                        tables' edges pass, PRAGMA integrity_check fails.
//   craftedHistories()                   the table of bad files every reader of the history must
//                                        survive, for `_data()` rows: {name, sql, damagePage};
//   craftHistory(dir, crafted)           makes one of them.
//
// Every file is made in a folder the caller gives (a QTemporaryDir), never in the real home.
#pragma once

#include "core/records/roundrecord.h"
#include "platform/storage/historystore.h"
#include "platform/storage/sqlite.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace velmora::test {

inline constexpr int kCraftedRounds = 1200;

// A plain round of game `n % GameCount`: stakes 1 to 5, every third one paid double.
inline RoundRecord craftedRound(int n, std::int32_t& credits) {
    RoundRecord r;
    r.game = AllGames[std::size_t(n % GameCount)];
    r.stake = 1 + n % 5;
    r.returned = n % 3 == 0 ? 2 * r.stake : 0;
    r.variant = r.stake;
    r.table = "round " + std::to_string(n);
    if (n % 4 == 0) {
        r.bestValue = 1.5;
        r.playedValue = n % 8 == 0 ? 1.0 : 1.5;
    }
    credits += r.returned - r.stake;
    r.creditsAfter = credits;
    r.at = 1'700'000'000'000 + std::int64_t(n) * 1000;
    return r;
}

inline QString craftHistory(const QString& dir, const char* sqlAfterSomeRounds,
                            int rounds = kCraftedRounds) {
    const QString path = QDir(dir).filePath(QStringLiteral("history.sqlite"));
    const std::string file = QFile::encodeName(path).toStdString();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    {
        HistoryStore store;
        if (store.open(file).how != HistoryStore::Opened::Fresh ||
            !store.beginSession(1'700'000'000'000, "/tmp/orv.cfg", 1000))
            return {};
        std::int32_t credits = 1000;
        for (int n = 0; n < rounds; ++n) {
            if (n == rounds / 2 && !store.beginSession(1'700'100'000'000, "/tmp/orv.cfg", credits))
                return {};
            if (store.record(craftedRound(n, credits)) != HistoryStore::Write::Stored)
                return {};
        }
    }
    if (sqlAfterSomeRounds && *sqlAfterSomeRounds) {
        sql::Database db;
        if (db.open(file, SQLITE_OPEN_READWRITE) != SQLITE_OK ||
            db.exec(sqlAfterSomeRounds) != SQLITE_OK) {
            qWarning("crafting the history failed: %s", db.lastError().c_str());
            return {};
        }
    }
    return path;
}

inline bool damageMiddlePage(const QString& path) {
    const std::string file = QFile::encodeName(path).toStdString();
    std::int64_t page = 0, pageSize = 0;
    {
        sql::Database db;
        if (db.open(file, SQLITE_OPEN_READWRITE) != SQLITE_OK)
            return false;
        // Everything in the file itself, and the log emptied, so the bytes below are what is read.
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        pageSize = db.integer("PRAGMA page_size").value_or(0);
        const auto leaves = db.integer("SELECT count(*) FROM dbstat WHERE name = 'rounds' AND "
                                       "pagetype = 'leaf'")
                                .value_or(0);
        if (leaves < 3 || pageSize <= 0)
            return false;
        page = db.integer("SELECT pageno FROM dbstat WHERE name = 'rounds' AND pagetype = 'leaf' "
                          "ORDER BY pageno LIMIT 1 OFFSET " +
                          std::to_string(leaves / 2))
                   .value_or(0);
    }
    QFile f(path);
    if (page <= 1 || !f.open(QIODevice::ReadWrite) || !f.seek((page - 1) * pageSize))
        return false;
    QByteArray garbage(int(pageSize), '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char(0xA5 ^ (i * 31));
    return f.write(garbage) == garbage.size();
}

struct CraftedHistory {
    const char* name;
    const char* sql;
    bool damagePage = false;
};

// Files no reader may crash, hang or size a container by; each is damage, or sane as it reads.
inline const std::vector<CraftedHistory>& craftedHistories() {
    static const std::vector<CraftedHistory> list = {
        {"negative totals", "UPDATE totals SET rounds = -1000000"},
        {"huge totals", "UPDATE totals SET rounds = 9000000000000000000"},
        {"more rounds counted than stored", "UPDATE totals SET rounds = rounds + 100000"},
        {"huge sums", "UPDATE totals SET staked = 9000000000000000000, returned = -9e18"},
        {"huge credits", "UPDATE rounds SET credits = 9000000000000000000 WHERE id % 7 = 0"},
        {"huge stakes", "UPDATE rounds SET stake = 9e18, returned = -9e18 WHERE id % 5 = 0"},
        {"huge chart values", "UPDATE chart SET lo = -9e18, hi = 9e18, last = 9e18"},
        {"chart blocks past the rounds", "UPDATE chart SET block = block * 1000000000000"},
        {"negative and huge timestamps",
         "UPDATE rounds SET at = CASE WHEN id % 2 THEN -9e18 ELSE 9e18 END; "
         "UPDATE sessions SET started = -9000000000000000000"},
        {"over-long table texts", "UPDATE rounds SET tabletext = printf('%.*c', 2000000, 'x') "
                                  "WHERE id > (SELECT max(id) - 3 FROM rounds)"},
        {"text where a number belongs",
         "UPDATE rounds SET stake = 'a lot', credits = 'many' WHERE id % 3 = 0; "
         "UPDATE totals SET rounds = 'several'"},
        {"infinite coach values",
         "UPDATE rounds SET best = 1e999, played = -1e999; UPDATE totals SET cost = 1e999"},
        {"huge variants", "UPDATE variants SET variant = variant + 4000000000, rounds = 9e18"},
        {"NULLs",
         "CREATE TABLE t2 AS SELECT * FROM totals; DROP TABLE totals; "
         "CREATE TABLE totals(scope, game, rounds, staked, returned, biggest, run, longest, "
         "coached, mistakes, cost); INSERT INTO totals SELECT scope, game, NULL, NULL, returned, "
         "NULL, run, longest, coached, NULL, NULL FROM t2; DROP TABLE t2"},
        {"rounds ids far apart", "UPDATE rounds SET id = 9000000000000000000 WHERE id = "
                                 "(SELECT max(id) FROM rounds)"},
        {"a damaged page in the middle", "", true},
    };
    return list;
}

inline QString craftHistory(const QString& dir, const CraftedHistory& crafted) {
    const QString path = craftHistory(dir, crafted.sql);
    if (path.isEmpty() || (crafted.damagePage && !damageMiddlePage(path)))
        return {};
    return path;
}

} // namespace velmora::test
