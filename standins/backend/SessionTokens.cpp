/*
 * Keeps login sessions in a table, with an in-memory map in front that spares repeated reads. The
 * main path is Use: it reads the row, ends the session when idle, moves a stale last use forward,
 * then hands the stored time to the cache. Revoke deletes the row before it drops the cached
 * entry, and Issue goes through it for each session over the limit. On an older table, Upgrade has
 * to come before any statement that names the `used` column.
 */
#include "standins/backend/SessionTokens.h"

#include <mutex>
#include <vector>

#include "standins/backend/RandomText.h"

namespace standins::backend {
namespace {

// Beyond this many, the cache starts over (tokens that were used once and never again).
constexpr std::size_t kCacheEntries = 100000;

// SQLite's date modifier for `seconds` before a time: datetime(now, Before(s)) is the stored
// text of that earlier time.
std::string Before(long long seconds) {
    // Before(3600) gives "-3600 seconds".
    return "-" + std::to_string(seconds) + " seconds";
}

}  // namespace

std::int64_t SessionCache::RecentUser(const std::string& token, std::string_view since) const {
    std::shared_lock lock(mutex_);
    const auto found = entries_.find(token);
    // An unknown token and one last used before `since` both give 0, so the caller cannot tell
    // them apart.
    return found != entries_.end() && found->second.used >= since ? found->second.userid : 0;
}

void SessionCache::Remember(const std::string& token, std::int64_t userid, std::string used) {
    std::unique_lock lock(mutex_);
    // The size is tested before the insertion, so at the limit even a refresh of a known token
    // empties the map. The sessions themselves stay in the table.
    if (entries_.size() >= kCacheEntries)
        entries_.clear();
    entries_.insert_or_assign(token, Entry{userid, std::move(used)});
}

void SessionCache::Forget(const std::string& token) {
    std::unique_lock lock(mutex_);
    entries_.erase(token);
}

const std::string_view SessionTokens::kSchema = R"(
CREATE TABLE IF NOT EXISTS sessions (
    token TEXT PRIMARY KEY,
    userid INTEGER NOT NULL REFERENCES users(userid),
    issued TEXT NOT NULL,
    used TEXT NOT NULL
);
)";

void SessionTokens::Upgrade(Connection& connection) {
    if (!connection.HasColumn("sessions", "used")) {
        // SQLite adds a NOT NULL column only with a default. The update then gives old sessions
        // their issue time as last use, so their idle time counts from there.
        connection.Execute("ALTER TABLE sessions ADD COLUMN used TEXT NOT NULL DEFAULT ''");
        connection.Execute("UPDATE sessions SET used = issued");
    }
    // Both indexes name `used`, which an older table has only after the step above.
    connection.Execute("CREATE INDEX IF NOT EXISTS sessions_user ON sessions(userid, used)");
    connection.Execute("CREATE INDEX IF NOT EXISTS sessions_used ON sessions(used)");
}

std::string SessionTokens::Issue(std::int64_t userid, std::string_view now) {
    std::string token = RandomText::Hex(16);
    connection_
        .Query("INSERT INTO sessions (token, userid, issued, used) VALUES (?, ?, ?, ?)", token, userid, now,
               now)
        .Run();
    // The user's older sessions may be cached as recently used: they are forgotten one by one.
    std::vector<std::string> dropped;
    // LIMIT -1 means no limit, so the offset skips the newest kPerUser rows and yields the rest:
    // of 12 sessions, the 2 oldest. The rowid orders sessions last used in the same second.
    SqliteStatement& older = connection_.Query(
        "SELECT token FROM sessions WHERE userid = ? ORDER BY used DESC, rowid DESC LIMIT -1 OFFSET ?",
        userid, kPerUser);
    while (older.Step()) dropped.push_back(older.Text(0));
    // The tokens were collected first, so no row is deleted while the query still reads the table.
    for (const std::string& old : dropped) Revoke(old);
    PurgeIdle(now);
    return token;
}

void SessionTokens::PurgeIdle(std::string_view now) {
    // Cached tokens past their time are checked against the table again: nothing to forget.
    connection_.Query("DELETE FROM sessions WHERE used <= datetime(?, ?)", now, Before(kIdleSeconds)).Run();
}

bool SessionTokens::Matches(std::int64_t userid, std::string_view token) {
    SqliteStatement& statement =
        connection_.Query("SELECT 1 FROM sessions WHERE token = ? AND userid = ?", token, userid);
    const bool found = statement.Step();
    statement.Reset();
    return found;
}

bool SessionTokens::Use(std::int64_t userid, const std::string& token, std::string_view now) {
    // At 12:00:00 a last use of 11:00:00 is left alone, while one of 10:59:59 is moved.
    SqliteStatement& statement = connection_.Query(
        "SELECT used, used <= datetime(?, ?), used < datetime(?, ?) FROM sessions WHERE token = ? AND userid "
        "= ?",
        now, Before(kIdleSeconds), now, Before(kTouchSeconds), token, userid);
    if (!statement.Step()) {
        Forget(token);
        return false;
    }
    // The columns must be copied out before Reset, which ends the row.
    std::string used = statement.Text(0);
    const bool idle = statement.Int(1) != 0;
    const bool touch = statement.Int(2) != 0;
    statement.Reset();
    if (idle) {
        Revoke(token);
        return false;
    }
    if (touch) {
        connection_.Query("UPDATE sessions SET used = ? WHERE token = ?", now, token).Run();
        used = std::string(now);
    }
    // Without a touch the cache gets the older stored time, not `now`, so its entry ages as the
    // row does.
    if (cache_)
        cache_->Remember(token, userid, std::move(used));
    return true;
}

void SessionTokens::Revoke(const std::string& token) {
    connection_.Query("DELETE FROM sessions WHERE token = ?", token).Run();
    Forget(token);
}

void SessionTokens::Forget(const std::string& token) {
    if (cache_)
        cache_->Forget(token);
}

}  // namespace standins::backend
