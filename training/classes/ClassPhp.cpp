/*
 * Turns the shared state of a class family into form posts and puts the replies back into that
 * state. A public call sets `url` and starts a routine by name; the routine builds its form from
 * ClassGlobal, waits for the request and passes it to Finish, which records the outcome and raises
 * the hint on an error. A fetched page then goes through TakePage into the record list, while the
 * reply to a save is only logged. SaveForm sends the list texts as they stand, so they must be
 * filled before a save starts.
 */
#include "training/classes/ClassPhp.h"

#include "app/backend/BackendReply.h"
#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/text/LogText.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"
#include "engine/web/JsonReply.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassListText.h"

namespace classes {
namespace {

std::string ScriptAddress(const char* script) {
    return AppSettings::Current().BackendAddress() + "/PelmarSports/php/" + script + ".php";
}

// The user's form: `userid` first, the session token last.
engine::WebForm UserForm(const std::vector<engine::WebFormField>& fields) {
    engine::WebForm form;
    // User id and token are read at each call, so a form carries the login of the moment it is
    // built.
    form.Add("userid", AppGlobal::userid);
    for (const engine::WebFormField& field : fields) form.Add(field.name, field.value);
    form.Add(SessionToken::kField, SessionToken::Get());
    return form;
}

}  // namespace

template <class Family>
void ClassPhp<Family>::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // These strings must match the ones given to StartRoutine and Invoke below, which name the
    // methods by text.
    table.Add("ResetHit", &ClassPhp::ResetHit);
    table.Add("IEGetUserTrainingRecord", &ClassPhp::IEGetUserTrainingRecord);
    table.Add("IESaveUserTrainingRecord", &ClassPhp::IESaveUserTrainingRecord);
}

template <class Family>
void ClassPhp<Family>::Awake() {
    Instance.Set(this);
    // Both addresses are built once here; ScriptName later compares `url` with them to tell the
    // two requests apart.
    getUserTrainingRecordUrl = ScriptAddress(Family::kGetScript);
    saveUserTrainingRecordUrl = ScriptAddress(Family::kSaveScript);
}

template <class Family>
void ClassPhp<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void ClassPhp<Family>::GetUserTrainingRecord() {
    // Set before the start, because the routine takes both its address and its log name from
    // `url`.
    url = getUserTrainingRecordUrl;
    StartRoutine("IEGetUserTrainingRecord");
}

template <class Family>
void ClassPhp<Family>::SaveUserTrainingRecord() {
    url = saveUserTrainingRecordUrl;
    StartRoutine("IESaveUserTrainingRecord");
}

template <class Family>
engine::WebForm ClassPhp<Family>::SaveForm() {
    using Global = ClassGlobal<Family>;
    using engine::text::General;
    // ClassResult writes `time` and the four list texts before it asks for the save. The texts
    // hold the thinned curves, and each value list pairs by position with its time list.
    return UserForm({
        {"classname", Global::className[static_cast<std::size_t>(Global::ChosenLevel())]},
        {"sporttime", std::to_string(Global::time)},
        {"calories", General(Global::calories)},
        {"distance", General(Global::distance)},
        {"avgpower", std::to_string(Global::avgpower)},
        {"avgheart", std::to_string(Global::avgheart)},
        {"powerlist", Global::powerlist},
        {"powerlisttime", Global::powertime},
        {"heartlist", Global::heartlist},
        {"heartlisttime", Global::hearttime},
    });
}

template <class Family>
engine::WebForm ClassPhp<Family>::PageForm() {
    using Global = ClassGlobal<Family>;
    return UserForm(
        {{"start", std::to_string(Global::startRecord)}, {"length", std::to_string(Global::lengthRecord)}});
}

template <class Family>
engine::Routine ClassPhp<Family>::IEGetUserTrainingRecord() {
    // Taken before the wait: the other request may change `url` meanwhile, and the log lines must
    // still name this script.
    const std::string script = ScriptName();
    engine::WebRequest request = engine::WebRequest::Post(url, PageForm());
    co_await request;
    const std::optional<std::string> body = Finish(request, script);
    if (!body) {
        ClassGlobal<Family>::noData = true;
        co_return;
    }
    if (const std::optional<engine::JsonReply> reply = engine::JsonReply::Parse(*body, script))
        TakePage(*reply);
}

template <class Family>
void ClassPhp<Family>::TakePage(const engine::JsonReply& reply) {
    using Global = ClassGlobal<Family>;
    // With pages of 10, a refusal at start 30 sets the start back to 20, while one at start 0
    // raises noData.
    if (BackendReply::Refused(reply)) {
        // No records at this start: a page turned past the last is undone (the shown page stays),
        // the first page has nothing to show.
        if (Global::startRecord != 0)
            Global::startRecord = std::max(0, Global::startRecord - Global::lengthRecord);
        else
            Global::noData = true;
        return;
    }
    if (BackendReply::StateIs(reply, BackendReply::kDone)) {
        // The list is replaced before the flag is raised, so code that sees isGetRecord set finds
        // the new page.
        Global::recordList = ClassTrainingRecord::ReadPage(reply);
        Global::isGetRecord = true;
    }
}

template <class Family>
engine::Routine ClassPhp<Family>::IESaveUserTrainingRecord() {
    const std::string script = ScriptName();
    engine::WebRequest request = engine::WebRequest::Post(url, SaveForm());
    co_await request;
    // The reply is read for its log lines only; nothing follows it.
    if (const std::optional<std::string> body = Finish(request, script))
        (void)engine::JsonReply::Parse(*body, script);
}

template <class Family>
std::optional<std::string> ClassPhp<Family>::Finish(const engine::WebRequest& request,
                                                    const std::string& script) {
    mJindu = request.downloadProgress();
    if (request.isError()) {
        mContent = "error:" + request.error();
        engine::Log::Warning("classes", script + ": " + request.error());
        ShowErrorMessage(kServerErrorHint);
        return std::nullopt;
    }
    mContent = request.text();
    engine::Log::Info("classes", script + ": " + engine::text::EscapedForLog(mContent, 1024));
    return mContent;
}

template <class Family>
std::string ClassPhp<Family>::ScriptName() const {
    if (url == saveUserTrainingRecordUrl)
        return Family::kSaveScript;
    return url == getUserTrainingRecordUrl ? Family::kGetScript : url;
}

template <class Family>
void ClassPhp<Family>::ShowErrorMessage(std::string msg) {
    hint = std::move(msg);
    // Drops the timer of an earlier hint. Otherwise a hint raised 2 s after another would be
    // cleared by the first timer after 1 s instead of its full 3 s.
    CancelInvoke("ResetHit");
    Invoke("ResetHit", hinttime);
}

template <class Family>
void ClassPhp<Family>::ResetHit() {
    hint.clear();
}

template <class Family>
void ClassPhp<Family>::OnGUI() {
    if (hint.empty())
        return;
    const int size = guistyle.fontSize;
    // Counts every UTF-16 unit as one font size wide. The server hint has 8 units, so at size 35
    // it takes 280 pixels and starts at x 400 on a screen 1080 wide.
    const int width = static_cast<int>(engine::text::Utf16Length(hint)) * size;
    const int x = (engine::Screen::width() - width) / 2;
    const float y = static_cast<float>(engine::Screen::height() - size) / 1.15f;
    engine::GUI::Label(
        engine::Rect(static_cast<float>(x), y, static_cast<float>(width), static_cast<float>(size)), hint,
        guistyle);
}

template <class Family>
std::string ClassPhp<Family>::GetJsonValue(std::string_view json, std::string_view key) {
    const std::optional<engine::JsonReply> reply = engine::JsonReply::Parse(json, Family::kName);
    if (!reply)
        return "";
    return reply->Text(reply->root(), key, engine::JsonReply::Null::ReadsAsDefault).value_or("");
}

template <class Family>
std::string ClassPhp<Family>::UrlEncode(std::string_view text) {
    // The encoding of a form's value: the body of a form of one unnamed field, after its "=".
    engine::WebForm form;
    form.Add("", std::string(text));
    return form.UrlEncoded().substr(1);
}

// The bodies live in this file, so a new family needs a line here and an `extern template` line in
// the header, or its uses do not link.
template class ClassPhp<BikeFamily>;
template class ClassPhp<SkiFamily>;

}  // namespace classes
