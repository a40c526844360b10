/*
 * Answers the team requests of the app: listing, creating, reading and writing the chat, renaming,
 * leaving and choosing members. Handlers that act on an existing team start with FindOwnTeam,
 * which either gives the refusal to return or sets the team id they go on with. Form checks come
 * before the handler's own transaction, in which a short-lived TeamTable does the database work.
 * The JSON is built after that transaction from the copied results, with ids and counts sent as
 * text. An empty result is answered as a refusal with its own message, not as an empty list.
 */
#include "standins/backend/TeamScripts.h"

#include <optional>
#include <string_view>
#include <vector>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"
#include "standins/backend/HeadAddress.h"
#include "standins/backend/ScriptChecks.h"
#include "standins/backend/TeamTable.h"

namespace standins::backend {
namespace {

// The member ids of a list joined by ",": the bad entry when one is no user id.
struct MemberList {
    // In the order sent, with repeats kept; TeamTable::Create stores a repeated id once.
    std::vector<std::int64_t> ids;
    std::string bad;
};

// Cuts one entry off the front on each turn and stops at the first that is no id. "12,15," gives
// 12 and 15: after the last comma the rest is empty and the loop ends.
MemberList ParseMembers(std::string_view text) {
    MemberList list;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a comma the position is npos, and substr then takes all that is left.
        const std::string_view entry = text.substr(0, comma);
        const auto id = ScriptChecks::Id(entry);
        if (!id) {
            list.bad = std::string(entry);
            return list;
        }
        list.ids.push_back(*id);
        // The last entry needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text again and the loop would never end.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return list;
}

// Shared by the member list and the list of users to choose from, so both send a user in the same
// shape.
Json UserJson(const Author& user, const std::string& address) {
    return Json{{"id", std::to_string(user.userid)},
                {"headurl", HeadAddress(user.headurl, user.photo, address)},
                {"username", user.username}};
}

}  // namespace

void TeamScripts::Register(Router& router) const {
    // The lambda given to the router copies this and the handler pointer. It must not capture
    // handler by reference, since that parameter is gone once add returns.
    const auto add = [&](const char* script,
                         ScriptReply (TeamScripts::*handler)(const ScriptRequest&) const) {
        router.Add(script, ScriptKind::Post,
                   [this, handler](const ScriptRequest& request) { return (this->*handler)(request); });
    };
    add("GroupUserGet", &TeamScripts::GroupUserGet);
    add("GroupCreate", &TeamScripts::GroupCreate);
    add("GroupUserGetMessage", &TeamScripts::GroupUserGetMessage);
    add("GroupSendMessage", &TeamScripts::GroupSendMessage);
    add("GroupUserGetDetail", &TeamScripts::GroupUserGetDetail);
    add("GroupUpdate", &TeamScripts::GroupUpdate);
    add("GroupUserQuit", &TeamScripts::GroupUserQuit);
    add("GetOtherUserInfo", &TeamScripts::GetOtherUserInfo);
}

// Checks in turn the user, the groupid field, the team and the membership. teamid is written only
// on success, so a caller must return the refusal before using it.
std::optional<ScriptReply> TeamScripts::FindOwnTeam(const ScriptRequest& request,
                                                    std::int64_t& teamid) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return refusal;
    if (const auto missing = request.form.FirstMissing({"groupid"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto id = ScriptChecks::Id(request.form.Text("groupid"));
    enum class Found { None, Outsider, Member };
    // A groupid that is no id skips the database and gets the same answer as a team that does not
    // exist.
    const Found found = !id ? Found::None : context_.database().Transact([&](Connection& connection) {
        TeamTable teams(connection);
        // The owner itself is not needed here; having one shows that the team exists, which keeps
        // an unknown team apart from one the user is not in.
        if (!teams.OwnerOf(*id))
            return Found::None;
        return teams.IsMember(*id, request.userid) ? Found::Member : Found::Outsider;
    });
    if (found == Found::None)
        return ScriptReply::Refused(messages::kTeamNotFound);
    if (found == Found::Outsider)
        return ScriptReply::Refused(messages::kNotMember);
    teamid = *id;
    return std::nullopt;
}

ScriptReply TeamScripts::GroupUserGet(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const auto teams = context_.database().Transact(
        [&](Connection& connection) { return TeamTable(connection).OfUser(request.userid); });
    if (teams.empty())
        return ScriptReply::Refused(messages::kNoTeam);
    Json list = Json::array();
    for (const TeamSummary& team : teams) {
        list.push_back({{"groupid", std::to_string(team.id)},
                        {"groupname", team.name},
                        {"peoplecount", std::to_string(team.people)},
                        {"msgcount", std::to_string(team.messages)},
                        {"newmsgcount", std::to_string(team.unread)}});
    }
    return ScriptReply::Done(std::move(list));
}

// Settles what the form alone can decide first, then checks the members against the database and
// creates the team in one transaction.
ScriptReply TeamScripts::GroupCreate(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"userlist"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    if (auto refusal = ScriptChecks::CheckTypedText(form, "groupname", kNameLength))
        return *refusal;
    MemberList members = ParseMembers(form.Text("userlist"));
    if (!members.bad.empty())
        return ScriptReply::Refused(std::string(messages::kMemberUnknown) + members.bad);
    // The creator joins as owner in any case. When user 7 sends "7,12" only 12 is left; "7" alone
    // leaves nobody and is refused.
    std::erase(members.ids, request.userid);
    if (members.ids.empty())
        return ScriptReply::Refused(messages::kNoMembers);
    // The creator is already taken out, so a team can start with 51 people: 50 members and the
    // owner.
    if (members.ids.size() > kMaxMembers)
        return ScriptReply::Refused(messages::kTooManyMembers);
    const std::string now = context_.Now();
    // Every member is looked up before the first insert, so an unknown one leaves nothing behind.
    // With 12 known and 99 not, 99 is returned and no team is made; an empty result means the team
    // was created.
    const std::optional<std::int64_t> unknown =
        context_.database().Transact([&](Connection& connection) -> std::optional<std::int64_t> {
            TeamTable teams(connection);
            for (const std::int64_t member : members.ids)
                if (!teams.UserExists(member))
                    return member;
            (void)teams.Create(form.Text("groupname"), request.userid, members.ids, now);
            return std::nullopt;
        });
    if (unknown)
        return ScriptReply::Refused(std::string(messages::kMemberUnknown) + std::to_string(*unknown));
    return ScriptReply::Done(messages::kTeamCreated);
}

ScriptReply TeamScripts::GroupUserGetMessage(const ScriptRequest& request) const {
    std::int64_t teamid = 0;
    if (auto refusal = FindOwnTeam(request, teamid))
        return *refusal;
    Page page;
    if (auto refusal = ScriptChecks::ReadPage(request.form, page))
        return *refusal;
    // Marking and reading share one transaction, so both see the same messages. MarkRead goes by
    // the newest message, not by the page: with 35 unread and a first page of 20, all 35 become
    // read. Later pages leave the mark alone.
    const auto messages = context_.database().Transact([&](Connection& connection) {
        TeamTable teams(connection);
        // The first page shows the newest messages: the user has seen what is new.
        if (page.start == 0)
            teams.MarkRead(teamid, request.userid);
        return teams.Messages(teamid, page);
    });
    // An empty chat and a page past the end are answered alike. The local messages does not get in
    // the way of messages::, because a name before :: is looked up only among namespaces and
    // types.
    if (messages.empty())
        return ScriptReply::Refused(messages::kNoMore);
    Json list = Json::array();
    for (const TeamMessage& message : messages) {
        list.push_back(
            {{"id", std::to_string(message.id)},
             {"userid", std::to_string(message.author.userid)},
             {"headurl", HeadAddress(message.author.headurl, message.author.photo, request.address)},
             {"username", message.author.username},
             {"content", message.content},
             {"addtime", message.addtime}});
    }
    return ScriptReply::Done(std::move(list));
}

ScriptReply TeamScripts::GroupSendMessage(const ScriptRequest& request) const {
    std::int64_t teamid = 0;
    if (auto refusal = FindOwnTeam(request, teamid))
        return *refusal;
    if (auto refusal = ScriptChecks::CheckTypedText(request.form, "content", kMessageLength))
        return *refusal;
    const std::string now = context_.Now();
    // The author is the user of the request; the form supplies only the text.
    context_.database().Transact([&](Connection& connection) {
        TeamTable(connection).AddMessage(teamid, request.userid, request.form.Text("content"), now);
    });
    return ScriptReply::Done(messages::kMessageSent);
}

ScriptReply TeamScripts::GroupUserGetDetail(const ScriptRequest& request) const {
    std::int64_t teamid = 0;
    if (auto refusal = FindOwnTeam(request, teamid))
        return *refusal;
    // Carries the owner and the members out of the transaction together, so that both describe the
    // same moment.
    struct Detail {
        std::int64_t owner = 0;
        std::vector<Author> members;
    };
    const Detail detail = context_.database().Transact([&](Connection& connection) {
        TeamTable teams(connection);
        // FindOwnTeam used an earlier transaction. Should the team be gone by now, the owner
        // becomes 0 and the member list is empty.
        return Detail{teams.OwnerOf(teamid).value_or(0), teams.Members(teamid)};
    });
    Json members = Json::array();
    for (const Author& member : detail.members) members.push_back(UserJson(member, request.address));
    return ScriptReply::Done(
        Json{{"ownerid", std::to_string(detail.owner)}, {"userlist", std::move(members)}});
}

ScriptReply TeamScripts::GroupUpdate(const ScriptRequest& request) const {
    std::int64_t teamid = 0;
    if (auto refusal = FindOwnTeam(request, teamid))
        return *refusal;
    if (auto refusal = ScriptChecks::CheckTypedText(request.form, "groupname", kNameLength))
        return *refusal;
    // The owner is compared in the same transaction as the rename, so a hand-over cannot fall
    // between them. An empty owner is unequal to any id, so a vanished team also ends as a
    // refusal.
    const bool renamed = context_.database().Transact([&](Connection& connection) {
        TeamTable teams(connection);
        // Decided by the user of the session, never by the form alone.
        if (teams.OwnerOf(teamid) != request.userid)
            return false;
        teams.Rename(teamid, request.form.Text("groupname"));
        return true;
    });
    return renamed ? ScriptReply::Done(messages::kTeamRenamed) : ScriptReply::Refused(messages::kNotOwner);
}

ScriptReply TeamScripts::GroupUserQuit(const ScriptRequest& request) const {
    std::int64_t teamid = 0;
    if (auto refusal = FindOwnTeam(request, teamid))
        return *refusal;
    // Leave also passes the team on or deletes it, so the owner needs no separate handling here.
    context_.database().Transact(
        [&](Connection& connection) { TeamTable(connection).Leave(teamid, request.userid); });
    return ScriptReply::Done(messages::kTeamQuit);
}

ScriptReply TeamScripts::GetOtherUserInfo(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    // There is no paging: of 250 other users, the 100 with the lowest ids are offered.
    const auto users = context_.database().Transact([&](Connection& connection) {
        return TeamTable(connection).OtherUsers(request.userid, kOfferedUsers);
    });
    if (users.empty())
        return ScriptReply::Refused(messages::kNoOtherUsers);
    Json list = Json::array();
    for (const Author& user : users) list.push_back(UserJson(user, request.address));
    return ScriptReply::Done(std::move(list));
}

}  // namespace standins::backend
