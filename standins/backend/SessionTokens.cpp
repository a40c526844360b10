#include "standins/backend/SessionTokens.h"

#include "standins/backend/RandomText.h"

namespace standins::backend {

const std::string_view SessionTokens::kSchema = R"(
CREATE TABLE IF NOT EXISTS sessions (
    token TEXT PRIMARY KEY,
    userid INTEGER NOT NULL REFERENCES users(userid),
    issued TEXT NOT NULL
);
)";

std::string SessionTokens::Issue(std::int64_t userid, std::string_view now) {
    std::string token = RandomText::Hex(16);
    connection_.Query("INSERT INTO sessions (token, userid, issued) VALUES (?, ?, ?)", token, userid, now)
        .Run();
    return token;
}

bool SessionTokens::Matches(std::int64_t userid, std::string_view token) {
    SqliteStatement& statement =
        connection_.Query("SELECT 1 FROM sessions WHERE token = ? AND userid = ?", token, userid);
    const bool found = statement.Step();
    statement.Reset();
    return found;
}

void SessionTokens::Revoke(std::string_view token) {
    connection_.Query("DELETE FROM sessions WHERE token = ?", token).Run();
}

}  // namespace standins::backend
