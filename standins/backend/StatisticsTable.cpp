/*
 * Stores uploaded workouts in one SQLite table and reads them back per user. The UNIQUE
 * constraint, not a lookup beforehand, recognises a repeated upload: Add lets SQLite skip the row
 * and learns from the change count whether it went in.
 */
#include "standins/backend/StatisticsTable.h"

namespace standins::backend {

// NULL upload identifiers never collide, so uploads without one are all kept.
const std::string_view StatisticsTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS statistics (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    sportevent TEXT NOT NULL,
    distance TEXT NOT NULL,
    calorie TEXT NOT NULL,
    sportstime TEXT NOT NULL,
    devicetype TEXT NOT NULL,
    count TEXT NOT NULL,
    speed TEXT NOT NULL,
    uploadid TEXT,
    addtime TEXT NOT NULL,
    UNIQUE (userid, uploadid)
);
)";

bool StatisticsTable::Add(const StatisticsRow& row) {
    // Query fills the first nine placeholders; uploadid comes last in the column list so that the
    // tenth can be bound below as either NULL or text.
    SqliteStatement& statement = connection_.Query(
        "INSERT OR IGNORE INTO statistics (userid, sportevent, distance, calorie, sportstime, devicetype, "
        "count, "
        "speed, addtime, uploadid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        row.userid, row.sportevent, row.distance, row.calorie, row.sportstime, row.devicetype, row.count,
        row.speed, row.addtime);
    // An empty text would count as equal to another under UNIQUE, so a user's second upload
    // without an identifier would be dropped.
    if (row.uploadid.empty()) {
        statement.BindNull(10);
    } else {
        statement.Bind(10, row.uploadid);
    }
    statement.Run();
    // A skipped insert changes 0 rows, a stored one 1. Read this before another statement on the
    // connection changes rows.
    return connection_.changes() == 1;
}

std::vector<StatisticsRow> StatisticsTable::OfUser(std::int64_t userid) {
    SqliteStatement& statement = connection_.Query(
        "SELECT userid, sportevent, distance, calorie, sportstime, devicetype, count, speed, "
        "COALESCE(uploadid, ''), addtime FROM statistics WHERE userid = ? ORDER BY id",
        userid);
    std::vector<StatisticsRow> rows;
    while (statement.Step()) {
        StatisticsRow row;
        row.userid = statement.Int(0);
        int column = 1;
        // The fields stand in the order of the SELECT from column 1 (sportevent) to column 9
        // (addtime); change both together.
        for (std::string* field : {&row.sportevent, &row.distance, &row.calorie, &row.sportstime,
                                   &row.devicetype, &row.count, &row.speed, &row.uploadid, &row.addtime}) {
            *field = statement.Text(column++);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::int64_t StatisticsTable::Count() {
    SqliteStatement& statement = connection_.Query("SELECT COUNT(*) FROM statistics");
    const std::int64_t count = statement.Step() ? statement.Int(0) : 0;
    // One step leaves the statement on its row, so it is reset to end the read; the loop in OfUser
    // runs to the end instead.
    statement.Reset();
    return count;
}

}  // namespace standins::backend
