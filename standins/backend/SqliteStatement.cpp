/*
 * Owns one prepared SQLite statement from construction to destruction and turns SQLite errors into
 * DatabaseError. Values are bound first, Step then moves through the rows, and columns are read
 * while it stands on one. A caller that stops before Step returns false has to call Reset itself,
 * or the statement stays open.
 */
#include "standins/backend/SqliteStatement.h"

#include <sqlite3.h>

#include "standins/backend/Database.h"

namespace standins::backend {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // Fail cannot serve here: it reads the SQL from the statement, which is null after a failed
    // prepare.
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        throw DatabaseError(std::string("sqlite prepare failed: ") + sqlite3_errmsg(db_) +
                            " in: " + std::string(sql));
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::Reset() {
    // A reset alone keeps the bindings; once cleared, a parameter that is not bound again reads as
    // NULL instead of its old value.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT: the statement keeps its own copy, so the caller's text may go away.
    if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
        Fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        Fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK)
        Fail("bind");
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        Fail("step");
    // The bindings survive this, so another Step after false would run the statement again from
    // its start.
    sqlite3_reset(statement_);
    return false;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::string SqliteStatement::Text(int column) const {
    // The bytes are fetched before their length, so that the length fits any conversion made. NULL
    // and zero-length values give a null pointer, hence an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int length = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

void SqliteStatement::Fail(const char* what) const {
    throw DatabaseError(std::string("sqlite ") + what + " failed: " + sqlite3_errmsg(db_) +
                        " in: " + sqlite3_sql(statement_));
}

}  // namespace standins::backend
