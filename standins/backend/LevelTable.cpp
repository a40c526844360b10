/*
 * Keeps one row per user and leaves the choice of the higher level to SQL, so a save needs no read
 * before it.
 */
#include "standins/backend/LevelTable.h"

namespace standins::backend {

const std::string_view LevelTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS shark_levels (
    userid INTEGER PRIMARY KEY REFERENCES users(userid),
    locklevel INTEGER NOT NULL
);
)";

std::int64_t LevelTable::OpenLevel(std::int64_t userid) {
    SqliteStatement& statement =
        connection_.Query("SELECT locklevel FROM shark_levels WHERE userid = ?", userid);
    const std::int64_t level = statement.Step() ? statement.Int(0) : 0;
    // The level is copied out first, because the reset ends the row it came from.
    statement.Reset();
    return level;
}

void LevelTable::Save(std::int64_t userid, std::int64_t level) {
    // With 5 stored, saving 3 leaves 5 and saving 7 makes it 7.
    connection_
        .Query(
            "INSERT INTO shark_levels (userid, locklevel) VALUES (?, ?) "
            "ON CONFLICT(userid) DO UPDATE SET locklevel = MAX(locklevel, excluded.locklevel)",
            userid, level)
        .Run();
}

}  // namespace standins::backend
