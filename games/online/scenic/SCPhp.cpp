/*
 * Posts the ride time and asks for the ranking, then passes the best result to the ride's screen.
 * SaveData and GetRank build their own forms but share Post, which adds the session token, waits
 * and hands the text to HandleReply. Failed requests end in Post with a warning and leave the
 * screen unchanged.
 */
#include "games/online/scenic/SCPhp.h"

#include "app/backend/BackendReply.h"
#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/web/JsonReply.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCNetGlobal.h"

namespace scenic {
namespace {

engine::WebForm UserForm() {
    engine::WebForm form;
    form.Add("userid", AppGlobal::userid).Add("sceneid", std::to_string(SCNetGlobal::sceneID));
    return form;
}

// A reply field as text, "" when absent or not a text or number.
std::string Field(const engine::JsonReply& reply, const engine::JsonValue& msg, std::string_view key) {
    if (!engine::JsonReply::Has(msg, key) || engine::JsonReply::IsNull(msg, key))
        return "";
    return reply.Text(msg, key).value_or("");
}

}  // namespace

void SCPhp::Awake() {
    if (!Instance)
        Instance.Set(this);
    // Both URLs are built once here, so a later change of the backend address does not reach them.
    const std::string address = AppSettings::Current().BackendAddress();
    saveDataUrl = address + kSaveDataPath;
    getRankUrl = address + kGetRankPath;
}

void SCPhp::OnDestroy() {
    Instance.Clear(this);
}

void SCPhp::DebugUrl() {
    saveDataUrl = debugHost + kSaveDataPath;
    getRankUrl = debugHost + kGetRankPath;
}

// Turns seconds into display text: "75" is formatted as 75 s. Text that is no number, zero,
// negative values and NaN give an empty result; the negated comparison is what catches NaN.
std::string SCPhp::FormatBestTime(const std::string& seconds) {
    const auto value = engine::text::TryParseFloat(seconds);
    if (!value || !(*value > 0))
        return "";
    return engine::text::MinutesSeconds(*value);
}

// Not a coroutine itself, so the time is read when SaveData is called, not when the request runs.
// It is sent without decimals: 83.4 becomes "83".
engine::Routine SCPhp::SaveData() {
    engine::WebForm form = UserForm();
    const float seconds = SCGameControl::Instance ? SCGameControl::Instance->gameTime : 0;
    form.Add("sportstime", engine::text::Fixed(seconds, 0));
    return Post(saveDataUrl, "SceneCyclingSaveData", std::move(form));
}

engine::Routine SCPhp::GetRank() {
    return Post(getRankUrl, "SceneCyclingGetRank", UserForm());
}

// The parameters are taken by value because the coroutine still needs them after the wait, when
// references to the caller's temporaries would dangle.
engine::Routine SCPhp::Post(std::string url, std::string source, engine::WebForm form) {
    form.Add(SessionToken::kField, SessionToken::Get());
    engine::WebRequest request = engine::WebRequest::Post(std::move(url), std::move(form));
    co_await request;
    if (request.isError()) {
        mContent = request.error();
        engine::Log::Warning("scenic", source + " failed: " + mContent);
        co_return;
    }
    mContent = request.text();
    engine::Log::Info("scenic", source + ": " + mContent);
    HandleReply(source, mContent);
}

void SCPhp::HandleReply(const std::string& source, const std::string& text) {
    const auto reply = engine::JsonReply::Parse(text, source);
    if (!reply || !BackendReply::StateIs(*reply, BackendReply::kDone))
        return;
    const engine::JsonValue* msg = reply->Object(reply->root(), "msg");
    // Looked up after the reply, since the screen may have gone while the request was running.
    auto* screen = SCGameUIControl::Instance.get();
    if (!msg || !screen)
        return;
    // Absent or null fields become empty texts and so clear their labels.
    screen->SetBestReport(Field(*reply, *msg, "mybestrank"),
                          FormatBestTime(Field(*reply, *msg, "mybesttime")),
                          Field(*reply, *msg, "bestusername"), Field(*reply, *msg, "bestuserhead"),
                          FormatBestTime(Field(*reply, *msg, "besttime")));
}

}  // namespace scenic
