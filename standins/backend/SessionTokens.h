#pragma once
// Session credentials. Every login hands out a token that belongs to one user; a request that
// names a user by `userid` must carry that user's token. A user may hold several sessions (one
// per device); a log-off ends the session of the token it carries.

#include <cstdint>
#include <string>
#include <string_view>

#include "standins/backend/Database.h"

namespace standins::backend {

class SessionTokens {
public:
    static const std::string_view kSchema;

    explicit SessionTokens(Connection& connection) : connection_(connection) {}

    // A new session of the user: 128 random bits as 32 hexadecimal digits.
    [[nodiscard]] std::string Issue(std::int64_t userid, std::string_view now);
    [[nodiscard]] bool Matches(std::int64_t userid, std::string_view token);
    void Revoke(std::string_view token);

private:
    Connection& connection_;
};

}  // namespace standins::backend
