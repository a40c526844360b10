/*
 * Stores one row for each ride and works out bests and ranks from the rows when asked, so there is
 * no stored ranking to keep in step. The methods run on the connection given to the constructor
 * and start no transaction themselves; the caller decides which calls belong together.
 */
#include "standins/backend/SceneRideTable.h"

namespace standins::backend {

// IF NOT EXISTS lets the text run again on a database that has the table, but it will not change
// the columns of an existing one. The growing id also serves Fastest as the order of arrival.
const std::string_view SceneRideTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS scene_rides (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    sceneid INTEGER NOT NULL,
    sportstime INTEGER NOT NULL,
    addtime TEXT NOT NULL
);
)";

void SceneRideTable::Add(std::int64_t userid, std::int32_t sceneid, std::int64_t seconds,
                         std::string_view addtime) {
    connection_
        .Query("INSERT INTO scene_rides (userid, sceneid, sportstime, addtime) VALUES (?, ?, ?, ?)", userid,
               static_cast<std::int64_t>(sceneid), seconds, std::string(addtime))
        .Run();
}

// MIN without GROUP BY would give one row holding NULL even for a user without rides; the HAVING
// clause drops that row, so the failed Step means "no ride yet".
std::optional<SceneRideBest> SceneRideTable::BestOf(std::int64_t userid, std::int32_t sceneid) {
    SqliteStatement& best = connection_.Query(
        "SELECT MIN(sportstime) FROM scene_rides WHERE sceneid = ? AND userid = ? HAVING COUNT(*) > 0",
        static_cast<std::int64_t>(sceneid), userid);
    if (!best.Step())
        return std::nullopt;
    SceneRideBest result{userid, best.Int(0), 0};
    // The rank is one more than the number of users whose best is strictly shorter. With bests of
    // 100, 120, 120 and 150 seconds, both users at 120 get rank 2 and the one at 150 gets rank 4.
    SqliteStatement& faster = connection_.Query(
        "SELECT COUNT(*) FROM (SELECT MIN(sportstime) AS best FROM scene_rides WHERE sceneid = ? GROUP BY "
        "userid) "
        "WHERE best < ?",
        static_cast<std::int64_t>(sceneid), result.seconds);
    result.rank = (faster.Step() ? faster.Int(0) : 0) + 1;
    return result;
}

std::optional<SceneRideBest> SceneRideTable::Fastest(std::int32_t sceneid) {
    SqliteStatement& statement = connection_.Query(
        "SELECT userid, sportstime FROM scene_rides WHERE sceneid = ? ORDER BY sportstime, id LIMIT 1",
        static_cast<std::int64_t>(sceneid));
    if (!statement.Step())
        return std::nullopt;
    return SceneRideBest{statement.Int(0), statement.Int(1), 1};
}

// Counts rides over all scenes, not riders.
std::int64_t SceneRideTable::Count() {
    SqliteStatement& statement = connection_.Query("SELECT COUNT(*) FROM scene_rides");
    return statement.Step() ? statement.Int(0) : 0;
}

}  // namespace standins::backend
