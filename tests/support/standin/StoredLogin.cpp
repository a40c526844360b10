/*
 * Creates a user and a session directly in the server's database and makes them the client's
 * current login, without any HTTP request.
 */
#include "tests/support/standin/StoredLogin.h"

#include <utility>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "engine/text/Clock.h"
#include "engine/text/TimeFormat.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/UserTable.h"

namespace engine::testing {

std::int64_t StoreLoginOfNewUser(standins::backend::BackendServer& backend, const std::string& username,
                                 const std::string& phone) {
    const std::string now = engine::text::DefaultDateTimeText(engine::text::Clock::Current().Now());
    // Both inserts share one transaction and one time text. The user comes first because the token
    // is issued for the id that Add returns.
    const auto [userid, token] = backend.database().Transact([&](standins::backend::Connection& c) {
        standins::backend::UserRecord user;
        user.username = username;
        user.phone = phone;
        const std::int64_t id = standins::backend::UserTable(c).Add(user, now);
        return std::pair{id, standins::backend::SessionTokens(c).Issue(id, now)};
    });
    AppGlobal::userid = std::to_string(userid);
    SessionToken::Store(token);
    return userid;
}

}  // namespace engine::testing
