#pragma once
// The session token the back end hands out with every login. It is kept in the preference store
// beside the login state, goes out as the `token` field of every request that names the user by
// `userid`, and is deleted when the user logs off. Never written to the log.

#include <string>
#include <string_view>

class SessionToken {
public:
    static constexpr const char* kPrefKey = "Token";
    static constexpr const char* kField = "token";

    // "" when none is stored.
    [[nodiscard]] static std::string Get();
    static void Store(std::string_view token);
    static void Delete();

    SessionToken() = delete;
};
