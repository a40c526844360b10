/*
 * Answers the account requests of the backend: version check, phone codes, logins, sessions,
 * registration, profile changes and deletion requests. Register ties each script name to a
 * handler, which checks the form or the session first; handlers that need the database do that
 * work in a single Transact call and build the reply from its result. Logins and registration
 * bring that result out as a LoginOutcome. They consume a phone code or WX grant only once the
 * user is known or added, in the transaction that also issues the session. Photos are stored
 * before the transaction and kept only after it succeeds.
 */
#include "standins/backend/AccountScripts.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/HeadAddress.h"
#include "standins/backend/NewPhoto.h"
#include "standins/backend/RandomText.h"
#include "standins/backend/ScriptChecks.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/WxGrants.h"

namespace standins::backend {
namespace {

constexpr std::size_t kSmsCodeDigits = 6;

// What a login or registration came to inside its transaction: a refusal, a user not known yet,
// or the user with a new session.
struct LoginOutcome {
    // Empty when nothing was refused. The view does not own its text, so it may only refer to text
    // that outlives the transaction, as the message constants do.
    std::string_view refusal;
    // Empty together with an empty refusal means that the proof was accepted but no user has it
    // yet.
    std::optional<UserRecord> user;
    // Set only together with a user.
    std::string token;
};

std::string_view CodeRefusal(SmsCheck check) {
    switch (check) {
        case SmsCheck::NoneSent:
            return messages::kCodeNone;
        case SmsCheck::Wrong:
            return messages::kCodeWrong;
        case SmsCheck::Expired:
            return messages::kCodeExpired;
        case SmsCheck::TriesUsed:
            return messages::kCodeTriesUsed;
        case SmsCheck::Accepted:
            // An accepted code falls through to the empty view, which callers read as no refusal.
            break;
    }
    return {};
}

std::string HeadAddress(const UserRecord& user, const std::string& address) {
    // The qualified name is needed: inside this namespace the plain name finds this two-argument
    // function first.
    return standins::backend::HeadAddress(user.headurl, user.photo, address);
}

ScriptReply LoginReply(const UserRecord& user, const std::string& token, const std::string& address) {
    ScriptReply reply = ScriptReply::Done(messages::kLoginDone);
    reply.With("userid", std::to_string(user.userid))
        .With("phone", user.phone)
        .With("wxopenid", user.wxopenid)
        .With("username", user.username)
        .With("headurl", HeadAddress(user, address))
        .With("gender", user.gender)
        .With("birthday", user.birthday)
        .With("height", user.height)
        .With("weight", user.weight)
        .With("city", user.city)
        .With("restinghr", user.restinghr)
        .With("token", token);
    return reply;
}

// The outcome of a login attempt as its reply: "1" with the profile, "2" for a user not known yet.
ScriptReply LoginOutcomeReply(const LoginOutcome& outcome, const std::string& address) {
    // The refusal has to be looked at first, because a refused outcome has no user either and
    // would otherwise be answered with state "2", sending the client on to register.
    if (!outcome.refusal.empty())
        return ScriptReply::Refused(outcome.refusal);
    if (!outcome.user)
        return ScriptReply::WithState("2", messages::kNotRegistered);
    return LoginReply(*outcome.user, outcome.token, address);
}

// The numbers of a dotted version text; a part without leading digits counts 0.
std::vector<long long> VersionNumbers(std::string_view version) {
    std::vector<long long> numbers;
    while (!version.empty()) {
        const std::size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        // Stays 0 when from_chars finds no number or one too large, so "beta" counts 0, while "3b"
        // counts 3 because reading stops at the first non-digit.
        long long number = 0;
        std::from_chars(part.data(), part.data() + part.size(), number);
        numbers.push_back(number);
        // Without a further dot the rest becomes empty and ends the loop. "1.10.2" gives 1, 10, 2;
        // a trailing dot adds no number.
        version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);
    }
    return numbers;
}

bool IsNewer(std::string_view latest, std::string_view version) {
    std::vector<long long> a = VersionNumbers(latest);
    std::vector<long long> b = VersionNumbers(version);
    // The shorter list is filled up with zeros, so "1.2" and "1.2.0" are equal and neither is
    // newer. The vectors then compare number by number from the left: 1.10 is newer than 1.9,
    // which a comparison of the texts would get wrong.
    a.resize(std::max(a.size(), b.size()));
    b.resize(a.size());
    return a > b;
}

// Gives the handlers a short name for the session check. A set result is the reply to return at
// once; handlers that use request.userid call this before anything else.
constexpr auto WithoutUser = &ScriptChecks::WithoutUser;

// Why a code may not be sent to the phone for the client now; empty when it may.
std::string_view SendingRefusal(SmsOutbox& sms, const SmsRates& rates, const std::string& phone,
                                const std::string& client, const BackendContext& context) {
    const std::string minuteAgo = context.SecondsFromNow(-60);
    const std::string hourAgo = context.SecondsFromNow(-3600);
    // A limit of 0 or less switches its check off. The count is taken before the new message is
    // recorded, so with a limit of 1 a message already sent in the last 60 seconds gives 1 >= 1
    // and refuses the second.
    if (rates.perPhoneMinute > 0 && sms.SentTo(phone, minuteAgo) >= rates.perPhoneMinute)
        return messages::kCodeTooSoon;
    if (rates.perPhoneHour > 0 && sms.SentTo(phone, hourAgo) >= rates.perPhoneHour)
        return messages::kCodePhoneLimit;
    // Counts by client instead of by phone, so a client that goes through many numbers still meets
    // a limit.
    if (rates.perClientHour > 0 && sms.SentFor(client, hourAgo) >= rates.perClientHour)
        return messages::kCodeClientLimit;
    return {};
}

}  // namespace

void AccountScripts::Register(Router& router) const {
    // Wraps a member function as the router's handler. The wrapper keeps a plain pointer to this
    // object, so the object must stay alive and in place for as long as the router may call it.
    const auto add = [&](const char* script, ScriptKind kind,
                         ScriptReply (AccountScripts::*handler)(const ScriptRequest&) const) {
        router.Add(script, kind,
                   [this, handler](const ScriptRequest& request) { return (this->*handler)(request); });
    };
    add("GetAppVersion", ScriptKind::Post, &AccountScripts::GetAppVersion);
    add("ShowWXLogin", ScriptKind::Get, &AccountScripts::ShowWXLogin);
    add("GetSmsCode", ScriptKind::Post, &AccountScripts::GetSmsCode);
    add("CheckUserLoginWX", ScriptKind::Post, &AccountScripts::CheckUserLoginWX);
    add("CheckUserLoginPhone", ScriptKind::Post, &AccountScripts::CheckUserLoginPhone);
    add("CheckUserLogin", ScriptKind::Post, &AccountScripts::CheckUserLogin);
    add("CheckUserLogoff", ScriptKind::Post, &AccountScripts::CheckUserLogoff);
    add("UserRegister", ScriptKind::Post, &AccountScripts::UserRegister);
    add("UpdateUserinfo", ScriptKind::Post, &AccountScripts::UpdateUserinfo);
    add("SaveUserRestingHR", ScriptKind::Post, &AccountScripts::SaveUserRestingHR);
    add("UserDeleteAccount", ScriptKind::Post, &AccountScripts::UserDeleteAccount);
}

ScriptReply AccountScripts::GetAppVersion(const ScriptRequest& request) const {
    if (const auto missing = request.form.FirstMissing({"version", "platform"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const BackendOptions& options = context_.options();
    const std::string& version = request.form.Text("version");
    // An empty latestVersion means that no update is offered, whatever the client sends.
    const bool newer = !options.latestVersion.empty() && IsNewer(options.latestVersion, version);
    // With latest "1.10.0", a client at "1.9" gets the update address and "1.10.0"; a client at
    // "1.10" gets an empty address and its own version back.
    return ScriptReply::Done(
        Json{{"url", newer ? options.updateUrl : ""}, {"version", newer ? options.latestVersion : version}});
}

ScriptReply AccountScripts::ShowWXLogin(const ScriptRequest&) const {
    // The answer lies in the reply's state alone; both texts are empty.
    return context_.options().showWxLogin ? ScriptReply::Done("") : ScriptReply::Refused("");
}

ScriptReply AccountScripts::GetSmsCode(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstEmpty({"phone", "appkey"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const std::string& appkey = context_.options().appkey;
    // The key is compared only when the options set one; the field itself must be filled in either
    // case.
    if (!appkey.empty() && form.Text("appkey") != appkey)
        return ScriptReply::Refused(messages::kBadAppkey);
    // The code and the times are worked out before the transaction, so the same values serve all
    // the steps inside it.
    const std::string code = RandomText::Digits(kSmsCodeDigits);
    const std::string now = context_.Now();
    const std::string expires = context_.SecondsFromNow(context_.options().smsCodeSeconds);
    const std::string purgeBefore = context_.SecondsFromNow(-SmsOutbox::kKeepSeconds);
    const std::string_view refusal = context_.database().Transact([&](Connection& connection) {
        SmsOutbox sms(connection);
        // The limits are checked in the transaction that records the message, so that the count
        // and the new entry belong together.
        const std::string_view refusal =
            SendingRefusal(sms, context_.options().smsRates, form.Text("phone"), request.client, context_);
        if (refusal.empty()) {
            // Old entries are cleared only when a new code goes out; a refused request changes
            // nothing here.
            sms.Purge(purgeBefore);
            sms.Send(form.Text("phone"), code, now, expires, request.client);
        }
        return refusal;
    });
    if (!refusal.empty())
        return ScriptReply::Refused(refusal);
    return ScriptReply::Done(messages::kCodeSent);
}

ScriptReply AccountScripts::CheckUserLoginPhone(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstEmpty({"phone", "code"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const std::string& phone = form.Text("phone");
    const std::string now = context_.Now();
    const LoginOutcome outcome = context_.database().Transact([&](Connection& connection) -> LoginOutcome {
        SmsOutbox sms(connection);
        // The code is checked before the user is looked up, so the caller learns whether a phone
        // number is registered only with an accepted code.
        const SmsCheck check = sms.Check(phone, form.Text("code"), now, context_.options().smsCodeTries);
        if (check != SmsCheck::Accepted)
            return {CodeRefusal(check), std::nullopt, {}};
        auto user = UserTable(connection).ByPhone(phone);
        // A user not known yet keeps the code: the registration that follows brings it again.
        if (!user)
            return {};
        sms.Consume(phone);
        // The token is issued before the user is moved into the outcome, because it needs the
        // userid.
        std::string token = SessionTokens(connection, &context_.sessions()).Issue(user->userid, now);
        return {{}, std::move(user), std::move(token)};
    });
    return LoginOutcomeReply(outcome, request.address);
}

ScriptReply AccountScripts::CheckUserLoginWX(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"openid", "unionid", "username", "headurl"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const std::string& wxtoken = form.Text("wxtoken");
    // Checked apart from the required fields, so a request without a grant gets the same refusal
    // as one whose grant does not hold.
    if (wxtoken.empty())
        return ScriptReply::Refused(messages::kWxGrantInvalid);
    const std::string now = context_.Now();
    const LoginOutcome outcome = context_.database().Transact([&](Connection& connection) -> LoginOutcome {
        WxGrants grants(connection);
        const auto grant = grants.Valid(wxtoken, now);
        // The ids in the form count only if they equal those stored with the grant; a valid grant
        // for one openid cannot log in another.
        if (!grant || grant->openid != form.Text("openid") || grant->unionid != form.Text("unionid"))
            return {messages::kWxGrantInvalid, std::nullopt, {}};
        auto user = UserTable(connection).ByWxOpenid(grant->openid);
        // As with the phone login, an unknown user leaves the grant unconsumed, because
        // UserRegister asks for it again.
        if (!user)
            return {};
        grants.Consume(wxtoken);
        std::string token = SessionTokens(connection, &context_.sessions()).Issue(user->userid, now);
        return {{}, std::move(user), std::move(token)};
    });
    return LoginOutcomeReply(outcome, request.address);
}

ScriptReply AccountScripts::CheckUserLogin(const ScriptRequest& request) const {
    if (auto refusal = WithoutUser(request))
        return *refusal;
    const auto user = context_.database().Transact(
        [&](Connection& connection) { return UserTable(connection).ById(request.userid); });
    // The session check has passed, but the user record may still not be found; the client then
    // gets the answer for an invalid session.
    if (!user)
        return ScriptReply::Refused(messages::kSessionInvalid);
    // The session goes on with the token it already has.
    return LoginReply(*user, request.form.Text("token"), request.address);
}

ScriptReply AccountScripts::CheckUserLogoff(const ScriptRequest& request) const {
    if (auto refusal = WithoutUser(request))
        return *refusal;
    // With "1" the token is left as it is; any other value revokes it. The reply is the same in
    // both cases.
    if (request.form.Text("keepsession") != "1") {
        context_.database().Transact([&](Connection& connection) {
            SessionTokens(connection, &context_.sessions()).Revoke(request.form.Text("token"));
        });
    }
    return ScriptReply::Done(messages::kLoggedOff);
}

ScriptReply AccountScripts::UserRegister(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    // Two checks with different rules: these fields must be present but may be empty, as openid is
    // for a registration by phone alone. The next check names the ones that must also have a
    // value.
    if (const auto missing = form.FirstMissing({"phone", "openid", "unionid", "username", "headurl", "gender",
                                                "birthday", "height", "weight", "city"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    // Every registration proves its phone number with a code: the one typed in the registration
    // view, or the one the phone login verified just before.
    if (const auto missing = form.FirstEmpty({"phone", "username", "code"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    // A filled openid makes this a registration with a WX account, which then needs a grant as
    // proof just as the phone needs its code.
    const bool withWx = !form.Text("openid").empty();
    if (withWx && form.Text("wxtoken").empty())
        return ScriptReply::Refused(messages::kWxGrantInvalid);
    // Done after the form checks, so that a request they refuse stores no photo.
    const auto stored = StorePhoto(form);
    if (!stored)
        return ScriptReply::Refused(messages::kPhotoFormat);
    // Holds the stored name until the outcome is known; Keep is reached only when the user was
    // added, not on a refusal or an exception.
    NewPhoto photo(context_.photos(), *stored);

    UserRecord user;
    user.phone = form.Text("phone");
    user.wxopenid = form.Text("openid");
    user.wxunionid = form.Text("unionid");
    user.username = form.Text("username");
    user.headurl = form.Text("headurl");
    user.photo = photo.name();
    user.gender = form.Text("gender");
    user.birthday = form.Text("birthday");
    user.height = form.Text("height");
    user.weight = form.Text("weight");
    user.city = form.Text("city");
    const std::string now = context_.Now();
    // The order matters: the proofs of phone and WX account come first, so that the answers "phone
    // taken" and "WX taken" go only to someone who has proved to hold them. Code and grant are
    // consumed last, after the user was added, so a refusal on the way leaves them unconsumed.
    LoginOutcome outcome = context_.database().Transact([&](Connection& connection) -> LoginOutcome {
        SmsOutbox sms(connection);
        const SmsCheck check = sms.Check(user.phone, form.Text("code"), now, context_.options().smsCodeTries);
        if (check != SmsCheck::Accepted)
            return {CodeRefusal(check), std::nullopt, {}};
        WxGrants grants(connection);
        if (withWx) {
            const auto grant = grants.Valid(form.Text("wxtoken"), now);
            if (!grant || grant->openid != user.wxopenid || grant->unionid != user.wxunionid)
                return {messages::kWxGrantInvalid, std::nullopt, {}};
        }
        UserTable users(connection);
        // Looked up in the same transaction as the insertion below, so that check and insertion
        // work on the same state.
        if (users.ByPhone(user.phone))
            return {messages::kPhoneTaken, std::nullopt, {}};
        // Skipped without an openid, since otherwise the lookup would be made with an empty one.
        if (withWx && users.ByWxOpenid(user.wxopenid))
            return {messages::kWxTaken, std::nullopt, {}};
        // The new id goes into a copy; the record outside the transaction stays as the form filled
        // it.
        UserRecord added = user;
        added.userid = users.Add(user, now);
        sms.Consume(user.phone);
        if (withWx)
            grants.Consume(form.Text("wxtoken"));
        return {{}, added, SessionTokens(connection, &context_.sessions()).Issue(added.userid, now)};
    });
    if (!outcome.refusal.empty())
        return ScriptReply::Refused(outcome.refusal);
    photo.Keep();
    ScriptReply reply = ScriptReply::Done(messages::kRegistered);
    // Shorter than a login reply: the client has just sent the other profile values itself and
    // needs only what was decided here.
    reply.With("userid", std::to_string(outcome.user->userid))
        .With("headurl", HeadAddress(*outcome.user, request.address))
        .With("token", outcome.token);
    return reply;
}

ScriptReply AccountScripts::UpdateUserinfo(const ScriptRequest& request) const {
    if (auto refusal = WithoutUser(request))
        return *refusal;
    const FormFields& form = request.form;
    if (const auto missing =
            form.FirstMissing({"username", "gender", "birthday", "height", "weight", "city", "restinghr"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto stored = StorePhoto(form);
    if (!stored)
        return ScriptReply::Refused(messages::kPhotoFormat);
    NewPhoto photo(context_.photos(), *stored);

    // The profile view edits one field at a time and sends "" for the others: "" keeps a value.
    const auto update = [&](std::string& field, const char* name) {
        if (!form.Text(name).empty())
            field = form.Text(name);
    };
    // Name of the photo that a new one takes over from; stays empty when no photo was sent.
    std::string replaced;
    // Reading, changing and writing the record happen in one transaction, because UpdateProfile
    // gets the whole record, including the values the form left alone.
    const auto user = context_.database().Transact([&](Connection& connection) {
        UserTable users(connection);
        auto user = users.ById(request.userid);
        if (!user)
            return user;
        update(user->username, "username");
        update(user->gender, "gender");
        update(user->birthday, "birthday");
        update(user->height, "height");
        update(user->weight, "weight");
        update(user->city, "city");
        update(user->restinghr, "restinghr");
        if (!photo.name().empty()) {
            // The old name has to be saved before the next line overwrites it.
            replaced = user->photo;
            user->photo = photo.name();
        }
        users.UpdateProfile(*user);
        return user;
    });
    if (!user)
        return ScriptReply::Refused(messages::kSessionInvalid);
    // Both steps wait until the transaction has returned. If it throws, the old photo is still
    // there for the record that still names it.
    photo.Keep();
    context_.photos().Remove(replaced);
    // The head picture's address, new or not: the profile view shows it after a photo change.
    return ScriptReply::Done(HeadAddress(*user, request.address));
}

ScriptReply AccountScripts::SaveUserRestingHR(const ScriptRequest& request) const {
    if (auto refusal = WithoutUser(request))
        return *refusal;
    if (const auto missing = request.form.FirstEmpty({"restinghr"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    context_.database().Transact([&](Connection& connection) {
        // Writes this one value by userid without loading the record, unlike UpdateUserinfo, which
        // also accepts a resting heart rate among its fields.
        UserTable(connection).SetRestingHR(request.userid, request.form.Text("restinghr"));
    });
    return ScriptReply::Done(messages::kSaved);
}

ScriptReply AccountScripts::UserDeleteAccount(const ScriptRequest& request) const {
    if (auto refusal = WithoutUser(request))
        return *refusal;
    const std::string now = context_.Now();
    // Records the request with its time under the userid of the checked session; the form is not
    // asked for a user.
    context_.database().Transact(
        [&](Connection& connection) { UserTable(connection).RequestDeletion(request.userid, now); });
    return ScriptReply::Done(messages::kDeletionSubmitted);
}

std::optional<std::string> AccountScripts::StorePhoto(const FormFields& form) const {
    // Three results: an empty name when no photo was sent or the file is empty, the stored name
    // when Save accepted it, and no value when Save gave none. Callers refuse the request only for
    // the last, so a missing photo is no error.
    const FilePart* file = form.File("file");
    if (!file || file->content.empty())
        return std::string();
    return context_.photos().Save(file->content);
}

}  // namespace standins::backend
