// The round history's SQLite wrapper.
#include "platform/historysql.h"

#include <sqlite3.h>

namespace velmora::sql {

// Wraps a SQLite connection and its prepared statements so that handles are released by
// destructors and errors stay readable. Database::prepare() hands out a Statement that points back
// to its Database; a failing step() reports there through note(), and lastError() explains it
// afterwards. A Database must therefore outlive and stay in place for the statements it made.
int primaryCode(int code) {
    // Extended codes keep the general error in the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 255 is 10, SQLITE_IOERR.
    return code & 0xff;
}

std::string codeText(int code) {
    return sqlite3_errstr(code);
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // Finalises the statement held so far, so assigning an empty Statement releases it;
        // finalising null does nothing.
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        db_ = other.db_;
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the statement
    // runs.
    sqlite3_bind_text(stmt_, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, std::optional<double> value) {
    if (value)
        sqlite3_bind_double(stmt_, index, *value);
    else
        sqlite3_bind_null(stmt_, index);
    return *this;
}

int Statement::step() {
    if (!stmt_)
        return SQLITE_MISUSE;
    const int code = sqlite3_step(stmt_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        // The statement's own error, not SQLITE_ERROR, is what the caller must see.
        const int detailed = sqlite3_reset(stmt_);
        return db_->note(detailed != SQLITE_OK ? detailed : code);
    }
    return code;
}

int Statement::run() {
    int code;
    // Rows are dropped, so success is SQLITE_DONE and never SQLITE_ROW.
    while ((code = step()) == SQLITE_ROW) {
    }
    return code;
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset() alone keeps the bound values for the next run.
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. NULL
    // becomes an empty string.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return data ? std::string(data, std::size_t(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::~Database() {
    close();
}

int Database::open(const std::string& path, int flags) {
    close();
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        note(code);
        // db_ is not set yet, so note() could store only the general text; the failed handle has
        // the precise message.
        if (db)
            lastMessage_ = sqlite3_errmsg(db);
        sqlite3_close_v2(db); // a handle comes back even when the open failed
        return code;
    }
    sqlite3_extended_result_codes(db, 1);
    db_ = db;
    lastCode_ = SQLITE_OK;
    lastMessage_.clear();
    return SQLITE_OK;
}

void Database::close() {
    // close_v2 tolerates statements still open and frees the connection once they are finalised.
    // The last code and message survive.
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

int Database::exec(const std::string& sql) {
    if (!db_)
        return note(SQLITE_MISUSE);
    // Runs several statements in turn and stops at the first error. Success leaves the earlier
    // error in place, so lastCode() is meaningful only after a failure.
    const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? SQLITE_OK : note(code);
}

Statement Database::prepare(const std::string& sql) {
    if (!db_) {
        note(SQLITE_MISUSE);
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    const int code = sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (code != SQLITE_OK) {
        note(code);
        sqlite3_finalize(stmt);
        return {};
    }
    return Statement(stmt, this);
}

// No row and an error both give nullopt, but a NULL value reads as 0: max(id) over an empty table
// succeeds.
std::optional<std::int64_t> Database::integer(const std::string& sql) {
    Statement query = prepare(sql);
    if (!query.valid() || query.step() != SQLITE_ROW)
        return std::nullopt;
    return query.integer(0);
}

std::int64_t Database::lastInsertId() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

bool Database::readOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

std::string Database::lastError() const {
    return lastMessage_.empty() ? codeText(lastCode_) : lastMessage_;
}

int Database::note(int code) {
    lastCode_ = code;
    // Kept now: a later call, a rollback say, replaces SQLite's own message.
    lastMessage_ = db_ && code != SQLITE_MISUSE ? sqlite3_errmsg(db_) : codeText(code);
    return code;
}

} // namespace velmora::sql
