#pragma once
// The messaging-service scripts under "WX/": the user information for an authorisation code
// (SimulatedWx gives the account), and the ticket of the QR-code login.
//
// The user information's `msg` carries, beside the profile, a one-time `wxtoken` that the
// messaging-service login (or the registration that follows it) must bring back.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class WxScripts {
public:
    explicit WxScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GetWXUserInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetWXSDKTicket(const ScriptRequest& request) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
