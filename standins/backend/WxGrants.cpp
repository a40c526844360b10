/*
 * Stores a messaging-service identity under a random token that can be redeemed once before it
 * expires. Valid only looks the token up and does not spend it, so the caller has to call Consume
 * once the token has served, in the same transaction. Times are compared as texts and need one
 * format that sorts in time order.
 */
#include "standins/backend/WxGrants.h"

#include "standins/backend/RandomText.h"

namespace standins::backend {

const std::string_view WxGrants::kSchema = R"(
CREATE TABLE IF NOT EXISTS wx_grants (
    wxtoken TEXT PRIMARY KEY,
    openid TEXT NOT NULL,
    unionid TEXT NOT NULL,
    issued TEXT NOT NULL,
    expires TEXT NOT NULL,
    used INTEGER NOT NULL DEFAULT 0
);
)";

std::string WxGrants::Issue(const WxGrant& grant, std::string_view issued, std::string_view expires) {
    // Dead rows are swept at each issue, so the table needs no separate cleaning.
    Purge(issued);
    std::string wxtoken = RandomText::Hex(16);
    connection_
        .Query("INSERT INTO wx_grants (wxtoken, openid, unionid, issued, expires) VALUES (?, ?, ?, ?, ?)",
               wxtoken, grant.openid, grant.unionid, issued, expires)
        .Run();
    return wxtoken;
}

std::optional<WxGrant> WxGrants::Valid(std::string_view wxtoken, std::string_view now) {
    // A grant that expires exactly at now is no longer valid, which agrees with the <= in Purge.
    SqliteStatement& statement = connection_.Query(
        "SELECT openid, unionid FROM wx_grants WHERE wxtoken = ? AND used = 0 AND expires > ?", wxtoken, now);
    if (!statement.Step())
        return std::nullopt;
    WxGrant grant{statement.Text(0), statement.Text(1)};
    statement.Reset();
    return grant;
}

// The row stays, marked as used, until the next Issue purges it.
void WxGrants::Consume(std::string_view wxtoken) {
    connection_.Query("UPDATE wx_grants SET used = 1 WHERE wxtoken = ?", wxtoken).Run();
}

void WxGrants::Purge(std::string_view now) {
    connection_.Query("DELETE FROM wx_grants WHERE used = 1 OR expires <= ?", now).Run();
}

}  // namespace standins::backend
