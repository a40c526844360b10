/*
 * Answers two routes: one turns a posted code into an account's identifiers and a stored grant,
 * the other hands out a ticket. The first route checks the code before it touches the database, so
 * a refused request leaves no grant behind. The second reads nothing from its request.
 */
#include "standins/backend/WxScripts.h"

#include "standins/backend/BackendMessages.h"
#include "standins/backend/SimulatedWx.h"
#include "standins/backend/WxGrants.h"

namespace standins::backend {

void WxScripts::Register(Router& router) const {
    router.Add("WX/GetWXUserInfo", ScriptKind::Post,
               [this](const ScriptRequest& request) { return GetWXUserInfo(request); });
    router.Add("WX/GetWXSDKTicket", ScriptKind::Get,
               [this](const ScriptRequest& request) { return GetWXSDKTicket(request); });
}

ScriptReply WxScripts::GetWXUserInfo(const ScriptRequest& request) const {
    if (const auto missing = request.form.FirstEmpty({"code"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto profile = SimulatedWx::ProfileForCode(request.form.Text("code"));
    if (!profile)
        return ScriptReply::Refused(messages::kWxCodeInvalid);
    const std::string now = context_.Now();
    const std::string expires = context_.SecondsFromNow(context_.options().wxGrantSeconds);
    // The grant holds the same openid and unionid that the reply shows, and the reply is built
    // only after the transaction has returned the token. `now` and `expires` are passed in as the
    // bounds of its lifetime.
    const std::string wxtoken = context_.database().Transact([&](Connection& connection) {
        return WxGrants(connection).Issue({profile->openid, profile->unionid}, now, expires);
    });
    return ScriptReply::Done(Json{{"openid", profile->openid},
                                  {"unionid", profile->unionid},
                                  {"nickname", profile->nickname},
                                  {"headimgurl", nullptr},
                                  {"wxtoken", wxtoken}});
}

ScriptReply WxScripts::GetWXSDKTicket(const ScriptRequest&) const {
    return ScriptReply::Done(Json{{"errcode", 0},
                                  {"ticket", SimulatedWx::NewTicket()},
                                  {"expires_in", SimulatedWx::kTicketSeconds},
                                  {"errmsg", messages::kWxTicketDone}});
}

}  // namespace standins::backend
