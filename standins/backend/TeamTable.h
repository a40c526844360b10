#pragma once
// Teams: a name, an owner, the members and their chat. Each member keeps the newest message
// read, so that the list of teams can count what is new. When the owner leaves, the member who
// joined first after the owner takes over; when the last member leaves, the team is gone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/CircleTable.h"
#include "standins/backend/Database.h"
#include "standins/backend/ScriptChecks.h"

namespace standins::backend {

struct TeamSummary {
    std::int64_t id = 0;
    std::string name;
    std::int64_t people = 0;
    std::int64_t messages = 0;
    std::int64_t unread = 0;  // by the user who asks
};

struct TeamMessage {
    std::int64_t id = 0;
    Author author;
    std::string content;
    std::string addtime;
};

class TeamTable {
public:
    static const std::string_view kSchema;

    explicit TeamTable(Connection& connection) : connection_(connection) {}

    // A team of the owner and the members (the owner among them or not), named `name`.
    [[nodiscard]] std::int64_t Create(std::string_view name, std::int64_t owner,
                                      const std::vector<std::int64_t>& members, std::string_view now);
    // The teams the user belongs to, newest first.
    [[nodiscard]] std::vector<TeamSummary> OfUser(std::int64_t userid);
    // The owner; none when there is no such team.
    [[nodiscard]] std::optional<std::int64_t> OwnerOf(std::int64_t teamid);
    [[nodiscard]] bool IsMember(std::int64_t teamid, std::int64_t userid);
    // The members in the order they joined.
    [[nodiscard]] std::vector<Author> Members(std::int64_t teamid);
    void AddMessage(std::int64_t teamid, std::int64_t userid, std::string_view content, std::string_view now);
    // A page of the chat, newest first.
    [[nodiscard]] std::vector<TeamMessage> Messages(std::int64_t teamid, const Page& page);
    // The user has read every message of the team so far.
    void MarkRead(std::int64_t teamid, std::int64_t userid);
    void Rename(std::int64_t teamid, std::string_view name);
    void Leave(std::int64_t teamid, std::int64_t userid);

    // Users the user may choose as members: every other user, by id.
    [[nodiscard]] std::vector<Author> OtherUsers(std::int64_t userid, int limit);
    // Whether a user of that id exists.
    [[nodiscard]] bool UserExists(std::int64_t userid);

private:
    [[nodiscard]] std::vector<Author> Authors(SqliteStatement& statement);

    Connection& connection_;
};

}  // namespace standins::backend
