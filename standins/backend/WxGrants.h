#pragma once
// One-time values that bind a messaging-service login to the user-information exchange before
// it: the exchange hands one out together with the open identifiers, and only a login or
// registration that brings it back may use those identifiers. A grant lasts until its expiry
// time and is used up by the login or registration that it completes; expired and used grants
// are removed when the next one is handed out.

#include <optional>
#include <string>
#include <string_view>

#include "standins/backend/Database.h"

namespace standins::backend {

struct WxGrant {
    std::string openid;
    std::string unionid;
};

class WxGrants {
public:
    static const std::string_view kSchema;

    explicit WxGrants(Connection& connection) : connection_(connection) {}

    // A new grant for the identifiers: 128 random bits as 32 hexadecimal digits.
    [[nodiscard]] std::string Issue(const WxGrant& grant, std::string_view issued, std::string_view expires);
    // The identifiers of a grant that is neither used nor expired at `now`.
    [[nodiscard]] std::optional<WxGrant> Valid(std::string_view wxtoken, std::string_view now);
    void Consume(std::string_view wxtoken);
    // Removes the grants that are used or expired at `now`.
    void Purge(std::string_view now);

private:
    Connection& connection_;
};

}  // namespace standins::backend
