// The round history's file: its schema and its versions, moving a damaged or foreign file
// aside, the insert of a round, and the queries of the History window.
#pragma once

#include "core/odds/trainer.h"
#include "core/records/roundrecord.h"
#include "platform/storage/sqlite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct SessionInfo {
    std::int64_t id = 0;
    std::int64_t started = 0; // ms since 1970, UTC
    std::string player;       // the player's file of that run
    std::int32_t credits = 0; // when it began
    std::int64_t rounds = 0;
};

struct StoredRound {
    std::int64_t id = 0;
    std::int64_t session = 0;
    RoundRecord round;
};

// A practice deal of the trainer as stored, with when it ended (ms since 1970, UTC).
struct StoredPractice {
    std::int64_t id = 0;
    std::int64_t session = 0;
    std::int64_t at = 0;
    TrainerRound round;
};

// Rounds and stakes of one game at one variant (Keno's picks, the bet elsewhere): what the
// exact return of those rounds is worked out from.
struct VariantTotals {
    GameId game = GameId::Keno;
    int variant = 0;
    std::int64_t rounds = 0;
    std::int64_t staked = 0;
};

// A stretch of rounds on the chart: x is the position of its first round in the scope
// (0-based); lo, hi and last the lowest, highest and last value over it.
struct ChartSpan {
    std::int64_t x = 0;
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    std::int64_t last = 0;
};

// What the bankroll chart of a scope draws: the credits after each round and, per game, the
// start plus that game's net result so far. Spans are single rounds up to `maxSingle` rounds
// and ChartBlock rounds beyond.
struct ChartData {
    std::int64_t rounds = 0;
    std::int64_t startCredits = 0; // before the first round of the scope
    std::vector<ChartSpan> bankroll;
    // Per game of the history (AllHistoryGames); values are net results, not credits.
    std::array<std::vector<ChartSpan>, HistoryGameCount> games;
};

// A round as a session's band reads it: the game, its variant (Keno's picks, the bet
// elsewhere), the stake and what it paid back.
struct RoundPlay {
    GameId game = GameId::Keno;
    int variant = 0;
    std::int32_t stake = 0;
    std::int32_t returned = 0;
};

// A game filter and a scope: one session, or the whole history (session 0).
struct RoundFilter {
    std::int64_t session = 0;
    std::optional<GameId> game;
};

class HistoryStore {
public:
    static constexpr int SchemaVersion = 3;
    static constexpr std::int32_t ApplicationId = 0x564c4d52; // "VLMR"
    // Rounds per stored chart block: a million rounds come back as 15,625 spans per line.
    static constexpr int ChartBlock = 64;
    // The longest table text read back; a game's own are a few dozen bytes.
    static constexpr std::size_t MaxTableText = 4096;

    enum class Opened {
        Fresh,      // created now
        Existing,   // ours, at this version
        Migrated,   // ours, brought up from an earlier version
        MovedAside, // damaged or not ours: moved to movedTo, and a fresh one created
        Newer,      // written by a later version: read, never written
        Failed,     // cannot be opened or written (see error); nothing was moved
    };
    struct OpenResult {
        Opened how = Opened::Failed;
        std::string movedTo;
        std::string error;
        // A journal or log beside the file ("-wal", "-shm", "-journal") that was no plain file,
        // a link say: moved aside on its own (from, to), what it pointed at left alone.
        std::vector<std::pair<std::string, std::string>> companionsMoved;
    };

    HistoryStore() = default;
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens the file, creating it (and nothing above it) when missing. A symbolic link, a
    // folder, a device or a FIFO in its place counts as foreign and is moved aside itself, and
    // so is one in the place of its journal or log: nothing outside the file's folder is ever
    // followed, moved or deleted. `upToVersion` below SchemaVersion builds or leaves an older
    // schema, as an earlier version would have. The connection never waits for another
    // program's lock: what meets one fails with SQLITE_BUSY at once (see Write::Busy).
    OpenResult open(const std::string& path, int upToVersion = SchemaVersion);
    void close();
    bool isOpen() const { return db_.isOpen(); }
    bool writable() const { return isOpen() && writable_; }
    const std::string& path() const { return path_; }
    std::string lastError() const { return db_.lastError(); }
    // SQLite's primary code of the last failure: SQLITE_BUSY when another program held the lock.
    int lastCode() const;
    int schemaVersion();
    // How long a write waits for another program's lock; 0 (fail at once) after open.
    void setBusyTimeout(int ms);

    // Whether a read or a write met damage: a page SQLite cannot read (SQLITE_CORRUPT,
    // SQLITE_NOTADB), or values this suite never writes (negative or impossible counts, sums
    // beyond their rounds, credits beyond 32 bits, text where a number belongs). From then on
    // every read returns nothing, so no window is drawn half from the file, until the next
    // open; the file should be moved aside. `onDamage` is called the first time, from the
    // read or write that found it.
    bool damaged() const { return damaged_; }
    void setDamageHandler(std::function<void()> onDamage) { onDamage_ = std::move(onDamage); }

    // Marks the file damaged from outside, as quickCheck() found it.
    void markDamaged() { noteDamage(); }

    // Reads every page of a history on `db`, a connection of the caller's opened on it (so
    // that another thread may interrupt() it): SQLite's PRAGMA quick_check. Damage the cheap
    // checks of open() miss, a page in the middle say, shows here; Unknown when the check
    // could not finish (interrupted, or the file locked).
    enum class Check { Intact, Damaged, Unknown };
    static Check quickCheck(sql::Database& db);

    // The damaged file, with its journal files, moved to "<path>.damaged-<date>" (a number
    // after the date when that is taken). Returns the new name, or empty when it could not be
    // moved. The store must be closed.
    static std::string moveAside(const std::string& path);
    // One entry moved to "<path>.damaged-<date>" by itself: a link is moved, never followed.
    static std::string moveAsideAlone(const std::string& path);

    // This run's session row; the rounds that follow are recorded into it.
    bool beginSession(std::int64_t started, const std::string& player, std::int32_t credits);
    std::int64_t session() const { return session_; }

    enum class Write { Stored, Failed, Damaged, Busy };
    // One insert, committed before it returns; Busy, at once, when another program holds the
    // write lock: nothing was stored, the same round may be given again.
    Write record(const RoundRecord& round);

    // The trainer's practice deals live in a table of their own: no figure, total, chart or
    // export of the games ever counts them. `at` in ms since 1970, UTC.
    Write recordPractice(const TrainerRound& round, std::int64_t at);
    // Up to `limit` practice deals judged mistakes, older than `beforeId` (0: the newest),
    // newest first; of one machine, or of every machine for an empty id.
    std::vector<StoredPractice> practiceMistakes(const std::string& machineId,
                                                 std::int64_t beforeId, int limit);
    // How often each chart line decided a practice deal of the machine and how often it was
    // missed, over the whole history.
    LineTallies practiceTallies(const std::string& machineId);
    // The grade of the practice deals of a scope (one session, or 0 for the whole history), of
    // one machine or of every machine for an empty id.
    TrainerGrade practiceGrade(std::int64_t scope, const std::string& machineId);

    // Every read gives back only what this suite could have written, whatever the file holds:
    // counts within the rounds that exist, sums within their rounds' stakes, credits within 32
    // bits; anything else is damage (see damaged()) and the read returns nothing. Times outside
    // 1970 to 9999 come back as 0 and table texts are cut at MaxTableText bytes.

    // Every session that has rounds, and the current one; newest first.
    std::vector<SessionInfo> sessions();
    // Per game of the history, in GameId order (Casino BlackJack after the seven), from the
    // running totals: instant at any size.
    std::array<GameFigures, HistoryGameCount> figures(std::int64_t scope);
    std::vector<VariantTotals> variants(std::int64_t scope);
    std::int64_t roundCount(const RoundFilter& filter);
    // Up to `limit` rounds older than `beforeId` (0: the newest), newest first.
    std::vector<StoredRound> rounds(const RoundFilter& filter, std::int64_t beforeId, int limit);
    // Every round of one session, oldest first, read lean (no table text): at most `limit`,
    // and empty when there are more (or on damage). Rounds of a game this version does not
    // know are left out.
    std::vector<RoundPlay> plays(std::int64_t session, std::int64_t limit);
    // The same figures added up from the rounds themselves, for those after `afterId`.
    std::array<GameFigures, HistoryGameCount> figuresFromRounds(std::int64_t scope,
                                                                std::int64_t afterId);
    std::int64_t lastRoundId();
    ChartData chart(std::int64_t scope, bool withGames, std::int64_t maxSingle);

    // Removes every round and every session but this run's, and gives the space back to the
    // file system: the file shrinks to what is left.
    bool clear();
    // Copies the write-ahead log into the file; cheap when little was written.
    void checkpoint();
    // The log size (pages) at which a commit copies it into the file itself; SQLite's own
    // is 1000.
    void setAutoCheckpoint(int pages);

private:
    enum class Verdict { Empty, Ours, Newer, Foreign, Damaged, Failed };
    Verdict inspect(int& version);
    bool configure(bool fresh);
    bool migrate(int from, int to);
    OpenResult failed(const std::string& why);
    // Marks the file damaged, telling onDamage_ the first time.
    void noteDamage();
    // Notes what a read that did not reach SQLITE_DONE met; always false.
    bool readFailed(int code);
    // More than the number of rounds the file can hold: their id span.
    std::optional<std::int64_t> roundsBound();

    sql::Database db_;
    sql::Statement insert_;
    sql::Statement practiceInsert_;
    std::string path_;
    bool writable_ = false;
    bool damaged_ = false;
    std::function<void()> onDamage_;
    std::int64_t session_ = 0;
};

} // namespace velmora
