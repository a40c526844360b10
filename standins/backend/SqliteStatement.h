#pragma once
// One prepared SQLite statement. Values are bound by position (from 1) and read by column (from 0);
// texts go in and come out as their raw bytes, so whatever a form carried is stored verbatim.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace standins::backend {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Ends the previous run and clears its bindings.
    void Reset();

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    SqliteStatement& BindNull(int index);

    // Moves to the next row; false once there is none, and the statement is then reset.
    [[nodiscard]] bool Step();
    // Runs a statement that yields no rows.
    void Run();

    [[nodiscard]] std::string Text(int column) const;
    [[nodiscard]] std::int64_t Int(int column) const;

private:
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace standins::backend
