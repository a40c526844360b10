#pragma once
// The team scripts: the user's teams, creating a team with chosen members, the chat (pages and
// new messages), the members, renaming (the owner only), leaving, and the users that may be
// chosen as members. Every team script but creation needs the user of the session to be a
// member of the team the form names.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class TeamScripts {
public:
    static constexpr std::size_t kNameLength = 20;
    static constexpr std::size_t kMessageLength = 500;
    static constexpr std::size_t kMaxMembers = 50;
    static constexpr int kOfferedUsers = 100;

    explicit TeamScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GroupUserGet(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GroupCreate(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GroupUserGetMessage(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GroupSendMessage(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GroupUserGetDetail(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GroupUpdate(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GroupUserQuit(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetOtherUserInfo(const ScriptRequest& request) const;

    // The team the form's `groupid` names, when the request's user belongs to it; otherwise
    // the refusal.
    [[nodiscard]] std::optional<ScriptReply> FindOwnTeam(const ScriptRequest& request,
                                                         std::int64_t& teamid) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
