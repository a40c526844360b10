#pragma once
// The account scripts: version check, the messaging-service login switch, SMS code, the logins
// by phone, by messaging service and by stored session, log-off, registration, profile update,
// resting heart rate and the request to delete the account.
//
// Every login reply (and the registration's) carries the user's session `token` beside the
// profile. The messaging-service login and a registration with an open identifier must bring
// back the `wxtoken` of the user-information exchange (WxScripts) that gave the identifiers.
// A log-off ends the session of its token, unless it carries `keepsession` "1" (the application
// quits and keeps its login for the next start).
//
// An SMS code ends after BackendOptions::smsCodeTries wrong tries, in the login or the
// registration; a code is sent only within BackendOptions::smsRates, per number and per client
// address.

#include <string>

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"
#include "standins/backend/UserTable.h"

namespace standins::backend {

class AccountScripts {
public:
    explicit AccountScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GetAppVersion(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply ShowWXLogin(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetSmsCode(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply CheckUserLoginPhone(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply CheckUserLoginWX(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply CheckUserLogin(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply CheckUserLogoff(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply UserRegister(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply UpdateUserinfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SaveUserRestingHR(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply UserDeleteAccount(const ScriptRequest& request) const;

    // The photo part of the form, stored: "" when the form has none, none when it is no picture.
    [[nodiscard]] std::optional<std::string> StorePhoto(const FormFields& form) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
