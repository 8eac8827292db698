// A small wrapper of SQLite's C API for the round history: one connection and its prepared
// statements, each finalised by its owner, with SQLite's own result codes as the errors. The
// library itself is loaded on the first open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::sql {

class Database;

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept
        : stmt_(std::exchange(other.stmt_, nullptr)), db_(other.db_) {}
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    bool valid() const { return stmt_ != nullptr; }

    // Parameters count from 1, as in SQLite.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, const std::string& value);
    Statement& bind(int index, std::optional<double> value);

    // One step: SQLITE_ROW while a row is there, SQLITE_DONE at the end, else the error.
    int step();
    // Steps to the end; SQLITE_DONE when that went well.
    int run();
    // Ready to run again, with its parameters cleared.
    void reset();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL: what the row holds,
    // whatever the column was declared as.
    int type(int column) const;

private:
    friend class Database;
    Statement(sqlite3_stmt* stmt, Database* db) : stmt_(stmt), db_(db) {}

    sqlite3_stmt* stmt_ = nullptr;
    Database* db_ = nullptr;
};

class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // sqlite3_open_v2 with the given SQLITE_OPEN_* flags; the result code. A failed open leaves
    // no connection behind.
    int open(const std::string& path, int flags);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs statements separated by ';' and returns the result code of the first that failed.
    int exec(const std::string& sql);
    // An invalid statement when the text does not compile (see lastError()).
    Statement prepare(const std::string& sql);
    // The first column of the first row of a query, or nothing.
    std::optional<std::int64_t> integer(const std::string& sql);

    // Ends the open transaction, keeping lastError() as it was.
    void rollback();
    // Copies the write-ahead log into the file as far as readers allow, without waiting;
    // `truncate` also empties the log file when nobody reads it. The result code.
    int checkpoint(bool truncate = false);
    // How long a statement waits for another connection's lock before it fails with
    // SQLITE_BUSY; 0 fails at once.
    void setBusyTimeout(int ms);
    // Makes the statement running on this connection, on any thread, stop with SQLITE_INTERRUPT.
    void interrupt();
    // The log size (pages) at which a commit copies it itself; SQLite's own is 1000.
    void setAutoCheckpoint(int pages);

    std::int64_t lastInsertId() const;
    bool readOnly() const;
    // The primary result code of the last call that failed, and its message.
    int lastCode() const { return lastCode_; }
    std::string lastError() const;

    sqlite3* handle() const { return db_; }

private:
    friend class Statement;
    int note(int code);

    sqlite3* db_ = nullptr;
    int lastCode_ = 0;
    std::string lastMessage_;
};

// Whether the SQLite library could be loaded; it is, on first use.
bool available();

// SQLite's primary code of an extended one, and its words.
int primaryCode(int code);
std::string codeText(int code);

} // namespace velmora::sql
