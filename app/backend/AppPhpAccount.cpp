// AppPhp: the account operations (version check, SMS code, the messaging-service login chain and
// its ticket, the logins by phone and by stored user id, log-off, registration, profile update,
// resting heart rate, account deletion).

#include "app/backend/AccountViews.h"
#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/backend/BackendReply.h"
#include "app/backend/LoginProfile.h"
#include "app/backend/PhpEndpoint.h"
#include "app/backend/PhpShell.h"
#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/text/TimeFormat.h"
#include "engine/text/Utf.h"
#include "engine/web/JsonReply.h"

namespace {

using engine::JsonReply;
using engine::WebForm;
using Login = LoginProfile::Login;

// The reply of a login: "0" a refusal, "2" a user the back end does not know yet (the
// registration follows, where the login offers it), "1" the user's profile. Other states do nothing.
void HandleLoginReply(const JsonReply& reply, Login login, bool unknownUserRegisters) {
    if (BackendReply::Refused(reply)) {
        PhpShell::TipMsg(reply);
    } else if (BackendReply::StateIs(reply, BackendReply::kNotRegistered)) {
        // The stored-id login passes false, so state "2" changes nothing there. The phone and
        // messaging-service logins go on to registration.
        if (!unknownUserRegisters)
            return;
        PhpShell::HideLoading();
        if (AccountViews::Login* view = AccountViews::login.get())
            view->ToRegisterView();
    } else if (BackendReply::StateIs(reply, BackendReply::kDone)) {
        // LoginSuccess() must come after Copy(), and only when it returns true, so that the shell
        // does not go on with a profile that could not be taken.
        if (!LoginProfile::Copy(reply, login))
            return;
        PhpShell::HideLoading();
        PhpShell::LoginSuccess();
    }
}

// The view that asked for the code: a login view's routines die while the registration view is
// over it, so a live registration view is the one that asked.
void ResetAskingCodeButton() {
    // Both slots can be held at once, so the order matters: asking the login view first would
    // reset the button hidden beneath the registration view.
    if (AccountViews::Register* view = AccountViews::registration.get())
        view->ResetCodeButton();
    else if (AccountViews::Login* view = AccountViews::login.get())
        view->ResetCodeButton();
}

// The messaging-service profile of `msg`, read whole before anything is written.
void TakeWXProfile(const JsonReply& reply, std::string& wxtoken) {
    const JsonReply::Json* msg = reply.Object(reply.root(), "msg");
    if (!msg)
        return;
    const auto openid = reply.Text(*msg, "openid");
    const auto unionid = reply.Text(*msg, "unionid");
    const auto nickname = reply.Text(*msg, "nickname");
    const auto headimgurl = reply.Text(*msg, "headimgurl", JsonReply::Null::ReadsAsDefault);
    // One unreadable field rejects the whole profile, so AppGlobal never holds the openid of one
    // reply beside the name of another. Only the picture address may be null.
    if (!openid || !unionid || !nickname || !headimgurl)
        return;
    std::optional<std::string> grant;
    // The one-time value is optional, but one that is present and unreadable rejects the profile.
    // `grant` is assigned inside the condition, so it stays empty when the field is absent.
    if (JsonReply::Has(*msg, AppPhp::kWxTokenField) && !(grant = reply.Text(*msg, AppPhp::kWxTokenField)))
        return;

    // Trimmed first, then filtered: " Ann😀 " becomes "Ann😀" and then "Ann".
    const std::string name = AppPhp::FilterEmoji(engine::text::Trim(*nickname));
    // An identifier already held (a logged-in user binding the wallet, a second attempt) stays.
    if (AppGlobal::wxOpenid.empty()) {
        // The empty openid decides for the four fields together. When one is held, a logged-in
        // user who binds the wallet keeps the user name and head picture, and just `wxname` and
        // the one-time value change.
        AppGlobal::wxOpenid = *openid;
        AppGlobal::wxUnionid = *unionid;
        AppGlobal::username = name;
        AppGlobal::headurl = *headimgurl;
    }
    AppGlobal::wxname = name;
    // A reply without the field clears the earlier value, so a value from an older profile is not
    // sent with this one.
    wxtoken = grant.value_or("");
    PhpShell::HideLoading();
    // The second link of the login chain: IEGetWXUserInfo() brings the profile, and
    // CheckUserWXLogin() sends it back. It must start after the writes above, since its form reads
    // them. It runs on the client, so it goes on even if the login view closes. A logged-in user
    // needs no login, and the chain ends here.
    if (!AppGlobal::isLogin)
        if (AppPhp* php = AppPhp::Instance.get())
            php->StartRoutine(php->CheckUserWXLogin());
}

void TakeWXTicket(const JsonReply& reply) {
    const JsonReply::Json* msg = reply.Object(reply.root(), "msg");
    if (!msg)
        return;
    const auto errcode = reply.Text(*msg, "errcode");
    if (!errcode)
        return;
    // This is the ticket service's own result inside an accepted reply: "0" means a ticket
    // follows, and with another code its message is shown if it can be read.
    if (*errcode != "0") {
        if (const auto errmsg = reply.Text(*msg, "errmsg"))
            PhpShell::Tip(*errmsg);
        return;
    }
    const auto ticket = reply.Text(*msg, "ticket");
    if (!ticket)
        return;
    // Stored before WXQrcodeAuth() is called, so the new ticket is already in place when the
    // QR-code login starts.
    AppGlobal::sdk_ticket = *ticket;
    const auto seconds = reply.Int(*msg, "expires_in");
    if (!seconds)
        return;
    KelvoDeviceAndroid::WXQrcodeAuth();
    // Counted from the moment the reply is handled: with `expires_in` 7200, a reply taken at
    // 10:00:00 gives 12:00:00. The preference keeps this end time as text, not the duration.
    const engine::text::DateTime expires = engine::text::Now().AddSeconds(*seconds);
    engine::Prefs::SetString(AppPrefs::WXticketExpiresIn, engine::text::DefaultDateTimeText(expires));
}

}  // namespace

void AppPhp::GetAppVersion() {
    // Started by name on the client, so the check does not depend on the view that asked for it.
    StartRoutine("IEGetAppVersion");
}

engine::Routine AppPhp::IEGetAppVersion() {
    return Send({
        .address = &AppUrl::getAppVersionUrl,
        .form =
            [] {
                return WebForm().Add("version", engine::Application::version()).Add("platform", "Android");
            },
        .reply =
            [](const JsonReply& reply) {
                // Looked up when the reply arrives, not when the request leaves. It decides how
                // much the user sees: without a settings view a refusal stays silent, and an
                // update is only announced.
                AccountViews::Setting* setting = AccountViews::setting.get();
                if (BackendReply::Refused(reply)) {
                    if (setting)
                        PhpShell::TipMsg(reply);
                    return;
                }
                const JsonReply::Json* msg = reply.Object(reply.root(), "msg");
                const auto url = msg ? reply.Text(*msg, "url") : std::nullopt;
                // A missing, unreadable or empty address means there is no update to offer, and
                // nothing is shown.
                if (!url || url->empty())
                    return;
                if (setting)
                    setting->ShowUpdateInfo(*url);
                else
                    PhpShell::Tip(ConstString::UpdateTips, ConstString::Known);
            },
    });
}

engine::Routine AppPhp::GetVerificationCode(std::string phone) {
    return Send({
        .address = &AppUrl::getVerificationCodeUrl,
        .form = [phone] { return WebForm().Add("phone", phone).Add("appkey", AppGlobal::appkey); },
        .reply =
            [](const JsonReply& reply) {
                // The button is reset only for a refusal for which TipMsg() returns true; an
                // accepted request leaves it as it is.
                if (BackendReply::Refused(reply) && PhpShell::TipMsg(reply))
                    ResetAskingCodeButton();
            },
    });
}

engine::Routine AppPhp::IEGetWXUserInfo() {
    return Send({
        .address = &AppUrl::getWXUserInfoUrl,
        .form = [] { return WebForm().Add("code", AppGlobal::wxCode); },
        .logReply = false,
        .reply =
            [client = engine::Ref<AppPhp>(this)](const JsonReply& reply) {
                // The user sees a fixed text here, not the back end's own message.
                if (BackendReply::Refused(reply)) {
                    PhpShell::Tip(ConstString::WXGetUserInfoFail);
                    return;
                }
                // Without a client the one-time value goes into this local and is dropped, while
                // the profile is still taken into AppGlobal.
                std::string unused;
                AppPhp* php = client.get();
                TakeWXProfile(reply, php ? php->wxtoken_ : unused);
            },
    });
}

engine::Routine AppPhp::CheckUserWXLogin() {
    return Send({
        .address = &AppUrl::checkUserLoginWXUrl,
        .form =
            [client = engine::Ref<AppPhp>(this)] {
                WebForm form;
                form.Add("openid", AppGlobal::wxOpenid)
                    .Add("unionid", AppGlobal::wxUnionid)
                    .Add("username", AppGlobal::username)
                    .Add("headurl", AppGlobal::headurl);
                // The value is not cleared after use, because state "2" leads to the registration,
                // whose form brings it back again.
                if (client && !client->wxtoken_.empty())
                    form.Add(kWxTokenField, client->wxtoken_);
                return form;
            },
        .logReply = false,
        .reply =
            [](const JsonReply& reply) { HandleLoginReply(reply, Login::WX, /*unknownUserRegisters=*/true); },
    });
}

engine::Routine AppPhp::CheckUserPhoneLogin(std::string code) {
    return Send({
        .address = &AppUrl::checkUserLoginPhoneUrl,
        .form = [code] { return WebForm().Add("phone", AppGlobal::phone).Add("code", code); },
        .logReply = false,
        .reply =
            [](const JsonReply& reply) {
                HandleLoginReply(reply, Login::Phone, /*unknownUserRegisters=*/true);
            },
    });
}

engine::Routine AppPhp::CheckUserLogin(std::string userid) {
    // The id is passed in, not read from AppGlobal. Because the form names `userid`, BuildForm()
    // adds the stored session token to it.
    return Send({
        .address = &AppUrl::checkUserLoginUrl,
        .form = [userid] { return WebForm().Add("userid", userid); },
        .logReply = false,
        .reply =
            [](const JsonReply& reply) {
                HandleLoginReply(reply, Login::Stored, /*unknownUserRegisters=*/false);
            },
    });
}

engine::Routine AppPhp::CheckUserLogoff() {
    return LogoffRequest(/*keepSession=*/false);
}

engine::Routine AppPhp::LogoffRequest(bool keepSession) {
    return Send({
        .address = &AppUrl::checkUserLogoffUrl,
        .form =
            [keepSession] {
                WebForm form;
                // The token is read before Delete() below empties the store. Having the field here
                // also keeps BuildForm() from adding a second one.
                form.Add("userid", AppGlobal::userid).Add(SessionToken::kField, SessionToken::Get());
                // On quitting, the form asks to keep the session and the stored token stays for
                // the next start. Otherwise the token is deleted as soon as the form is built, so
                // it is gone even if the request fails.
                if (keepSession)
                    form.Add("keepsession", "1");
                else
                    SessionToken::Delete();  // it is in the form already; nothing else may use it
                return form;
            },
        .refusal = PhpRefusal::Silent,
    });
}

engine::Routine AppPhp::UserRegister(Photo photoBytes, std::string code) {
    // This function is no coroutine and returns before the reply comes, so the form callback must
    // own the photo and the code; references to the parameters would dangle.
    return Send({
        .address = &AppUrl::userRegisterUrl,
        .form =
            [client = engine::Ref<AppPhp>(this), photoBytes = std::move(photoBytes), code] {
                WebForm form;
                form.Add("phone", AppGlobal::phone)
                    .Add("openid", AppGlobal::wxOpenid)
                    .Add("unionid", AppGlobal::wxUnionid)
                    .Add("username", AppGlobal::username)
                    .Add("headurl", AppGlobal::headurl)
                    .Add("gender", AppGlobal::gender)
                    .Add("birthday", AppGlobal::birthday)
                    .Add("height", AppGlobal::height)
                    .Add("weight", AppGlobal::weight)
                    .Add("city", AppGlobal::city);
                // The field is left out when no code was collected, instead of being sent empty.
                if (!code.empty())
                    form.Add("code", code);
                // The one-time value goes only beside the openid it belongs to. A registration
                // with an empty `wxOpenid` leaves it out even if the client still holds one.
                if (!AppGlobal::wxOpenid.empty() && client && !client->wxtoken_.empty())
                    form.Add(kWxTokenField, client->wxtoken_);
                AddPhoto(form, photoBytes);
                return form;
            },
        .logReply = false,
        .reply =
            [](const JsonReply& reply) {
                // State "2" has no branch here: a reply that is not refused is read as a profile,
                // and Copy() decides whether it can be used.
                if (BackendReply::Refused(reply)) {
                    PhpShell::TipMsg(reply);
                    return;
                }
                if (!LoginProfile::Copy(reply, Login::Register))
                    return;
                PhpShell::HideLoading();
                PhpShell::LoginSuccess();
            },
    });
}

engine::Routine AppPhp::UpdateUserinfo(std::string username, std::string gender, std::string birthday,
                                       std::string height, std::string weight, std::string city,
                                       std::string restingHR, Photo photoBytes) {
    return Send({
        .address = &AppUrl::updateUserinfoUrl,
        .form =
            [username, gender, birthday, height, weight, city, restingHR,
             photoBytes = std::move(photoBytes)] {
                WebForm form;
                form.Add("userid", AppGlobal::userid)
                    .Add("username", username)
                    .Add("gender", gender)
                    .Add("birthday", birthday)
                    .Add("height", height)
                    .Add("weight", weight)
                    .Add("city", city)
                    .Add("restinghr", restingHR);
                AddPhoto(form, photoBytes);
                return form;
            },
        .refusal = PhpRefusal::Tip,
        .reply =
            [](const JsonReply& reply) {
                const AccountViews::Userinfo* list = AccountViews::userinfo.get();
                // The meaning of `msg` depends on the field being edited: for a head picture it is
                // the new address, otherwise it is not read. The list view beneath knows which,
                // and without that view the address is not taken.
                if (list && list->EditsHead()) {
                    const auto headurl = reply.Text(reply.root(), "msg");
                    if (!headurl)
                        return;
                    // Written before SaveSuccess(), which relies on it; an unreadable address
                    // returns above and reports no success. The other edited fields are not copied
                    // into AppGlobal here.
                    AppGlobal::headurl = *headurl;
                }
                if (AccountViews::UpdateUserinfo* view = AccountViews::updateUserinfo.get())
                    view->SaveSuccess();
            },
    });
}

engine::Routine AppPhp::SaveUserRestingHR(std::string restingHR) {
    return Send({
        .address = &AppUrl::saveUserRestingHRUrl,
        .form = UserForm({{"restinghr", restingHR}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [restingHR](const JsonReply&) {
                // The reply is not read, so the value that was sent is captured and stored.
                // Refusals end in HandleReply(), so this point means that the back end accepted
                // it. The value is stored even when the hall is gone.
                AppGlobal::restingHR = restingHR;
                if (AccountViews::Hall* hall = AccountViews::hall.get())
                    hall->SaveRestingHRSuccess();
            },
    });
}

engine::Routine AppPhp::UserDeleteAccount() {
    return Send({
        .address = &AppUrl::userDeleteAccountUrl,
        .form = UserForm(),
        .failureLogPrefix = "error:",
        .reply =
            [](const JsonReply& reply) {
                // Both outcomes show a fixed text. The session token and the user in AppGlobal are
                // left as they are here.
                PhpShell::Tip(BackendReply::Refused(reply) ? ConstString::DeleteFail
                                                           : ConstString::DeleteSuccess);
            },
    });
}

void AppPhp::GetWXSDK_TicketUrl() {
    StartRoutine("IEGetWXSDK_TicketUrl");
}

engine::Routine AppPhp::IEGetWXSDK_TicketUrl() {
    return Send({
        .address = &AppUrl::getWXSDK_TicketUrl,
        .logReply = false,
        .reply =
            [](const JsonReply& reply) {
                // Two results are checked in turn: the back end's state here, then the ticket
                // service's `errcode` in TakeWXTicket().
                if (BackendReply::Refused(reply))
                    PhpShell::Tip(ConstString::serverErrorMsg);
                else
                    TakeWXTicket(reply);
            },
    });
}

engine::Routine AppPhp::IFShowWXLogin() {
    return Send({
        .address = &AppUrl::showWXLoginUrl,
        .refusal = PhpRefusal::Silent,
        .failure = PhpFailure::LogOnly,
        .reply =
            [](const JsonReply&) {
                // Getting here is itself the offer, so the content is not read. A refusal or a
                // failed request leaves the login view unchanged, without a message.
                if (AccountViews::Login* view = AccountViews::login.get())
                    view->ShowWXLoginView();
            },
    });
}
