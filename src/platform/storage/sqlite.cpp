// The round history's SQLite wrapper, and the library loaded when the history first opens.
#include "platform/storage/sqlite.h"

#include "platform/system/libraryloader.h"

#include <QCoreApplication>
#include <sqlite3.h>

#include <utility>

namespace velmora::sql {

namespace {

// SQLite is loaded when the history first opens, not when the program starts: only linking it
// costs half a megabyte of the start's memory, in pages its loading touches. A machine without
// the library is a machine without a history.
struct Sqlite {
    // Taking each type from sqlite3.h with decltype keeps the pointers in step with the header,
    // and since decltype evaluates nothing, no function here has to be linked.
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_extended_result_codes) extended_result_codes;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_prepare_v3) prepare_v3;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_reset) reset;
    decltype(&sqlite3_clear_bindings) clear_bindings;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_double) bind_double;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_last_insert_rowid) last_insert_rowid;
    decltype(&sqlite3_db_readonly) db_readonly;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_errstr) errstr;
    decltype(&sqlite3_wal_checkpoint_v2) wal_checkpoint_v2;
    decltype(&sqlite3_wal_autocheckpoint) wal_autocheckpoint;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_interrupt) interrupt;
};

// One loader shared by sqlite() and codeText(), so the reason a load failed can still be put into
// words later.
LibraryLoader& sqliteLibrary() {
    static LibraryLoader library("libsqlite3.so.0");
    return library;
}

const Sqlite* sqlite() {
    // The lambda runs once, on the first call, and its answer is kept even when null: a library
    // that failed to load is not tried again in this run.
    static const Sqlite* const api = []() -> const Sqlite* {
        LibraryLoader& library = sqliteLibrary();
        if (!library.load())
            return nullptr;
        static Sqlite loaded{};
        bool complete = true;
        auto bind = [&](auto& fn, const char* name) {
            // resolve() stands left of && so that it runs for every name, even after one was
            // missing; the other way round, the first miss would skip the rest.
            complete = library.resolve(fn, name) && complete;
        };
        bind(loaded.open_v2, "sqlite3_open_v2");
        bind(loaded.close_v2, "sqlite3_close_v2");
        bind(loaded.extended_result_codes, "sqlite3_extended_result_codes");
        bind(loaded.exec, "sqlite3_exec");
        bind(loaded.prepare_v3, "sqlite3_prepare_v3");
        bind(loaded.finalize, "sqlite3_finalize");
        bind(loaded.step, "sqlite3_step");
        bind(loaded.reset, "sqlite3_reset");
        bind(loaded.clear_bindings, "sqlite3_clear_bindings");
        bind(loaded.bind_int64, "sqlite3_bind_int64");
        bind(loaded.bind_double, "sqlite3_bind_double");
        bind(loaded.bind_text, "sqlite3_bind_text");
        bind(loaded.bind_null, "sqlite3_bind_null");
        bind(loaded.column_int64, "sqlite3_column_int64");
        bind(loaded.column_double, "sqlite3_column_double");
        bind(loaded.column_text, "sqlite3_column_text");
        bind(loaded.column_bytes, "sqlite3_column_bytes");
        bind(loaded.column_type, "sqlite3_column_type");
        bind(loaded.last_insert_rowid, "sqlite3_last_insert_rowid");
        bind(loaded.db_readonly, "sqlite3_db_readonly");
        bind(loaded.errmsg, "sqlite3_errmsg");
        bind(loaded.errstr, "sqlite3_errstr");
        bind(loaded.wal_checkpoint_v2, "sqlite3_wal_checkpoint_v2");
        bind(loaded.wal_autocheckpoint, "sqlite3_wal_autocheckpoint");
        bind(loaded.busy_timeout, "sqlite3_busy_timeout");
        bind(loaded.interrupt, "sqlite3_interrupt");
        // All or nothing: one missing function counts as no library, so callers never meet a
        // half-filled table.
        return complete ? &loaded : nullptr;
    }();
    return api;
}

// Every statement and connection exists only once the library is there.
const Sqlite& lib() {
    // No null check here: call it only after available() said yes, or behind a non-null statement
    // or connection handle.
    return *sqlite();
}

} // namespace

bool available() {
    return sqlite() != nullptr;
}

int primaryCode(int code) {
    // The primary code is the low byte: SQLITE_BUSY_SNAPSHOT is 517, or 5 + 2 * 256, and 517 &
    // 0xff gives 5, SQLITE_BUSY.
    return code & 0xff;
}

std::string codeText(int code) {
    // Without the library there is no errstr() to ask, so whatever the code, the answer is why the
    // loading failed.
    if (sqlite())
        return lib().errstr(code);
    return QCoreApplication::translate("HistoryStore",
                                       "the SQLite library (libsqlite3.so.0) cannot be loaded: %1")
        .arg(QString::fromStdString(sqliteLibrary().failure()))
        .toStdString();
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        if (stmt_)
            lib().finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        // The other statement keeps its db_, which does no harm: with stmt_ null its methods
        // return before using it.
        db_ = other.db_;
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_)
        lib().finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    // On an invalid statement a bind is skipped, so a chain of binds runs through and the step()
    // after it reports SQLITE_MISUSE.
    if (stmt_)
        lib().bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (stmt_)
        lib().bind_double(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may be gone
    // before step().
    if (stmt_)
        lib().bind_text(stmt_, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, std::optional<double> value) {
    if (!stmt_)
        return *this;
    // An absent value is stored as NULL, which isNull() can later tell from a real 0.
    if (value)
        lib().bind_double(stmt_, index, *value);
    else
        lib().bind_null(stmt_, index);
    return *this;
}

int Statement::step() {
    if (!stmt_)
        return SQLITE_MISUSE;
    const int code = lib().step(stmt_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        // The statement's own error, not SQLITE_ERROR, is what the caller must see.
        const int detailed = lib().reset(stmt_);
        // The error is noted in the Database through a plain pointer, so that object must outlive
        // its statements and stay where it is.
        return db_->note(detailed != SQLITE_OK ? detailed : code);
    }
    return code;
}

int Statement::run() {
    int code;
    while ((code = step()) == SQLITE_ROW) {
    }
    return code;
}

void Statement::reset() {
    if (!stmt_)
        return;
    // The result is ignored because it only repeats the last step's error, which step() has noted.
    // A reset alone would keep the old parameters, hence the second call.
    lib().reset(stmt_);
    lib().clear_bindings(stmt_);
}

std::int64_t Statement::integer(int column) const {
    return !stmt_ ? 0 : lib().column_int64(stmt_, column);
}

double Statement::real(int column) const {
    return !stmt_ ? 0 : lib().column_double(stmt_, column);
}

std::string Statement::text(int column) const {
    if (!stmt_)
        return {};
    // column_text() comes before column_bytes() because it may convert the value, and the length
    // must be that of the converted text. SQLite owns the buffer only until the next step or
    // reset, so a copy is returned; NULL becomes an empty string.
    const auto* data = reinterpret_cast<const char*>(lib().column_text(stmt_, column));
    return data ? std::string(data, std::size_t(lib().column_bytes(stmt_, column))) : std::string();
}

bool Statement::isNull(int column) const {
    return type(column) == SQLITE_NULL;
}

int Statement::type(int column) const {
    // Ask for the type before text(): once SQLite has converted a value, its reported type is
    // undefined.
    return !stmt_ ? SQLITE_NULL : lib().column_type(stmt_, column);
}

Database::~Database() {
    close();
}

int Database::open(const std::string& path, int flags) {
    close();
    if (!available()) {
        lastCode_ = SQLITE_CANTOPEN;
        lastMessage_ = codeText(SQLITE_CANTOPEN); // without the library: its absence, in words
        return lastCode_;
    }
    sqlite3* db = nullptr;
    const int code = lib().open_v2(path.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        // db_ is still null here, so note() can only give the code's general words; the new
        // handle's own message replaces them while that handle is still open.
        note(code);
        if (db)
            lastMessage_ = lib().errmsg(db);
        lib().close_v2(db); // a handle comes back even when the open failed
        return code;
    }
    lib().extended_result_codes(db, 1);
    db_ = db;
    lastCode_ = SQLITE_OK;
    lastMessage_.clear();
    return SQLITE_OK;
}

void Database::close() {
    // close_v2() tolerates statements not yet finalised: SQLite frees the connection when the last
    // of them goes, so a Statement may be destroyed after the close.
    if (db_)
        lib().close_v2(db_);
    db_ = nullptr;
}

int Database::exec(const std::string& sql) {
    if (!db_)
        return note(SQLITE_MISUSE);
    const int code = lib().exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? SQLITE_OK : note(code);
}

Statement Database::prepare(const std::string& sql) {
    if (!db_) {
        note(SQLITE_MISUSE);
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    // The flag tells SQLite that the statement will be kept and reused. Empty text or a lone
    // comment compiles to SQLITE_OK with a null statement, so valid() can be false with no error
    // noted.
    const int code = lib().prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, nullptr);
    if (code != SQLITE_OK) {
        note(code);
        lib().finalize(stmt);
        return {};
    }
    return Statement(stmt, this);
}

std::optional<std::int64_t> Database::integer(const std::string& sql) {
    Statement query = prepare(sql);
    // No row and a failure both give nothing, but a NULL in the row gives 0: max() over an empty
    // table returns one such row.
    if (!query.valid() || query.step() != SQLITE_ROW)
        return std::nullopt;
    return query.integer(0);
}

void Database::rollback() {
    // Behind note()'s back: lastError() stays the failure that made the rollback necessary.
    if (db_)
        lib().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int Database::checkpoint(bool truncate) {
    if (!db_)
        return SQLITE_MISUSE;
    return lib().wal_checkpoint_v2(
        db_, nullptr, truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, nullptr,
        nullptr);
}

void Database::setBusyTimeout(int ms) {
    // The setting belongs to the connection, so it has no effect before open() and must be made
    // again after each one.
    if (db_)
        lib().busy_timeout(db_, ms);
}

void Database::interrupt() {
    // The calling thread must be sure that the connection is not closed meanwhile; nothing here
    // locks db_.
    if (db_)
        lib().interrupt(db_);
}

void Database::setAutoCheckpoint(int pages) {
    if (db_)
        lib().wal_autocheckpoint(db_, pages);
}

std::int64_t Database::lastInsertId() const {
    return db_ ? lib().last_insert_rowid(db_) : 0;
}

bool Database::readOnly() const {
    // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown name, so only 1 counts.
    return db_ && lib().db_readonly(db_, "main") == 1;
}

std::string Database::lastError() const {
    return lastMessage_.empty() ? codeText(lastCode_) : lastMessage_;
}

int Database::note(int code) {
    // Kept as given, extended bits included; pass it through primaryCode() before comparing it
    // with a primary code.
    lastCode_ = code;
    // Kept now: a later call, a rollback say, replaces SQLite's own message.
    lastMessage_ = db_ && code != SQLITE_MISUSE ? lib().errmsg(db_) : codeText(code);
    return code;
}

} // namespace velmora::sql
