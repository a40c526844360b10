/*
 * Sums stored workout records in SQL, per user for a ranking or for one user's calories, counting
 * records from `since` on, that moment included.
 */
#include "standins/backend/StatisticsQueries.h"

namespace standins::backend {

std::vector<RankedUser> StatisticsQueries::Ranking(std::string_view devicetype, std::string_view since) {
    // Rounding comes after the sum, so small records add up: two distances of 0.0004 make 1 metre,
    // though each alone would round to 0. Users whose total rounds to 0 are left out, and equal
    // totals are ordered by userid.
    SqliteStatement& statement = connection_.Query(
        "SELECT s.userid, u.username, u.headurl, u.photo, u.gender, CAST(ROUND(SUM(CAST(s.distance AS REAL)) "
        "* 1000) AS INTEGER) AS metres "
        "FROM statistics s JOIN users u ON u.userid = s.userid "
        "WHERE s.devicetype = ? AND s.addtime >= ? "
        "GROUP BY s.userid HAVING metres > 0 ORDER BY metres DESC, s.userid",
        devicetype, since);
    std::vector<RankedUser> ranking;
    while (statement.Step()) {
        RankedUser user;
        user.userid = statement.Int(0);
        // The field order below must match columns 1 to 4 of the query.
        int column = 1;
        for (std::string* field : {&user.username, &user.headurl, &user.photo, &user.gender})
            *field = statement.Text(column++);
        user.metres = statement.Int(5);
        ranking.push_back(std::move(user));
    }
    return ranking;
}

std::int64_t StatisticsQueries::Calories(std::int64_t userid, std::string_view since) {
    // A sum over no rows is NULL, which COALESCE turns into 0.
    SqliteStatement& statement = connection_.Query(
        "SELECT CAST(ROUND(COALESCE(SUM(CAST(calorie AS REAL)), 0)) AS INTEGER) FROM statistics "
        "WHERE userid = ? AND addtime >= ?",
        userid, since);
    const std::int64_t calories = statement.Step() ? statement.Int(0) : 0;
    statement.Reset();
    return calories;
}

}  // namespace standins::backend
