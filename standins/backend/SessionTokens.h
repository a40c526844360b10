#pragma once
// Session credentials. Every login hands out a token that belongs to one user; a request that
// names a user by `userid` must carry that user's token. A user may hold several sessions (one
// per device, the newest kPerUser by last use); a session ends at the log-off of its token, and
// after kIdleSeconds (30 days) without use.
//
// Times are the stored texts "yyyy-MM-dd HH:mm:ss", which compare in time order. The last use
// is stored at most once per kTouchSeconds; the SessionCache keeps recently used tokens in
// memory so that checking one needs the database only that often.

#include <cstdint>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "standins/backend/Database.h"

namespace standins::backend {

// Tokens seen in use lately, with their user and stored last use. Changed only by SessionTokens
// inside the database's works, so that it follows the table; read from any thread.
class SessionCache {
public:
    // The token's user, when it is known to have been used at or after `since`; 0 otherwise.
    [[nodiscard]] std::int64_t RecentUser(const std::string& token, std::string_view since) const;
    void Remember(const std::string& token, std::int64_t userid, std::string used);
    void Forget(const std::string& token);

private:
    struct Entry {
        std::int64_t userid;
        std::string used;
    };

    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;  // guarded by mutex_
};

class SessionTokens {
public:
    static const std::string_view kSchema;
    static constexpr int kPerUser = 10;
    static constexpr long long kTouchSeconds = 3600;
    static constexpr long long kIdleSeconds = 30LL * 24 * 3600;

    // `cache` (may be null) is kept in step with what this changes.
    explicit SessionTokens(Connection& connection, SessionCache* cache = nullptr)
        : connection_(connection), cache_(cache) {}

    // Adds what a database of an older schema lacks.
    static void Upgrade(Connection& connection);

    // A new session of the user: 128 random bits as 32 hexadecimal digits. The user's sessions
    // beyond the newest kPerUser end, and so do all sessions unused for kIdleSeconds.
    [[nodiscard]] std::string Issue(std::int64_t userid, std::string_view now);
    // The token is a session of the user, used or not.
    [[nodiscard]] bool Matches(std::int64_t userid, std::string_view token);
    // The token is a live session of the user at `now`: then its last use becomes `now`. A session
    // found unused for kIdleSeconds ends here.
    [[nodiscard]] bool Use(std::int64_t userid, const std::string& token, std::string_view now);
    void Revoke(const std::string& token);
    // Ends every session unused for kIdleSeconds at `now`.
    void PurgeIdle(std::string_view now);

private:
    void Forget(const std::string& token);

    Connection& connection_;
    SessionCache* cache_;
};

}  // namespace standins::backend
