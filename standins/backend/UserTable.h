#pragma once
// Registered users with their profile, and the requests to delete an account. A user is found by
// id, by phone number or by messaging-service open identifier; phone and open identifier are
// unique when not empty. Every profile value is a text exactly as the client sent it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standins/backend/Database.h"

namespace standins::backend {

struct UserRecord {
    std::int64_t userid = 0;
    std::string phone;
    std::string wxopenid;
    std::string wxunionid;
    std::string username;
    std::string headurl;  // a picture address the client gave (the messaging-service picture)
    std::string photo;    // the stored name of an uploaded photo; "" when none was uploaded
    std::string gender;
    std::string birthday;
    std::string height;
    std::string weight;
    std::string city;
    std::string restinghr = "0";  // "0": not given yet
};

class UserTable {
public:
    static const std::string_view kSchema;

    explicit UserTable(Connection& connection) : connection_(connection) {}

    [[nodiscard]] std::optional<UserRecord> ById(std::int64_t userid);
    [[nodiscard]] std::optional<UserRecord> ByPhone(std::string_view phone);
    [[nodiscard]] std::optional<UserRecord> ByWxOpenid(std::string_view openid);

    // Stores a new user (its `userid` is ignored) and returns the id given to it.
    [[nodiscard]] std::int64_t Add(const UserRecord& user, std::string_view now);
    // Writes the editable profile (name, gender, birthday, height, weight, city, resting heart
    // rate, photo) of user.userid.
    void UpdateProfile(const UserRecord& user);
    void SetRestingHR(std::int64_t userid, std::string_view restinghr);

    // Records that the user asked to delete the account; the first request's time stands.
    void RequestDeletion(std::int64_t userid, std::string_view now);
    [[nodiscard]] std::optional<std::string> DeletionRequested(std::int64_t userid);

private:
    [[nodiscard]] std::optional<UserRecord> One(SqliteStatement& statement);

    Connection& connection_;
};

}  // namespace standins::backend
