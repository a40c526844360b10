/*
 * Talks to the back end for the shark escape in routines that suspend until the web reply is
 * there. The level request leaves its result in BSGlobal, where BSSelect polls for it; the save
 * request takes its level from BSGlobal and only logs the reply. Both report a network failure
 * through Failed, which puts up a timed hint that OnGUI draws.
 */
#include "games/solo/shark/BSPhp.h"

#include <any>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/text/Utf.h"
#include "engine/web/JsonReply.h"
#include "engine/web/WebRequest.h"
#include "games/solo/shark/BSGlobal.h"

namespace shark {
namespace {

// Divides the height left over by the text: on a screen 1080 high with font size 35, y is (1080 -
// 35) / 1.15, cut to 908.
constexpr float kHintHeightShare = 1.15f;

}  // namespace

// The names let routines be started and stopped by string, as Failed does with ShowHint.
void BSPhp::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("GetLevelDataMsg", &BSPhp::GetLevelDataMsg);
    table.Add("SaveLevelDataMsg", &BSPhp::SaveLevelDataMsg);
    table.Add("ShowHint", &BSPhp::ShowHint);
}

void BSPhp::Awake() {
    Instance.Set(this);
    const std::string backend = AppSettings::Current().BackendAddress();
    getLevelUrl = backend + kGetLevelPath;
    saveLevelUrl = backend + kSaveLevelPath;
}

void BSPhp::OnDestroy() {
    Instance.Clear(this);
}

engine::WebForm BSPhp::UserForm() {
    engine::WebForm form;
    form.Add("userid", AppGlobal::userid);
    form.Add(SessionToken::kField, SessionToken::Get());
    return form;
}

// The address is taken by value because the coroutine's frame then owns it; a reference could
// dangle once the routine has suspended.
engine::Routine BSPhp::GetLevelDataMsg(std::string address) {
    engine::WebRequest request = engine::WebRequest::Post(std::move(address), UserForm());
    co_await request;
    int level = 0;
    if (request.isError()) {
        Failed("GameGetBSLevel", request.error());
    } else {
        mContent = request.text();
        engine::Log::Info("shark", "GameGetBSLevel: " + mContent);
        level = OpenLevelOf(mContent);
    }
    // The level goes in before the flag, since BSSelect draws its buttons once, as soon as it sees
    // the flag. The flag is set after a failure too, or the select scene would stay on its loading
    // notice.
    BSGlobal::lockLevel = level;
    BSGlobal::isGetLevel = true;
}

int BSPhp::OpenLevelOf(const std::string& replyText) {
    const std::optional<engine::JsonReply> reply = engine::JsonReply::Parse(replyText, "GameGetBSLevel");
    if (!reply)
        return 0;
    const std::optional<std::string> state = reply->Text(reply->root(), "state");
    // A missing state is an empty optional, which compares unequal to "1" and so ends here as
    // well.
    if (state != "1")
        return 0;
    const std::optional<int> level = reply->Int(reply->root(), "msg");
    if (!level)
        return 0;
    if (*level < 0) {
        engine::Log::Warning("shark", "GameGetBSLevel: the open level " + std::to_string(*level) +
                                          " is below 0; level 0 is open");
        return 0;
    }
    return *level;
}

engine::Routine BSPhp::SaveLevelDataMsg(std::string address) {
    engine::WebForm form = UserForm();
    // Copied into the form before the wait, so a later reset of BSGlobal does not change what is
    // sent.
    form.Add("locklevel", std::to_string(BSGlobal::saveLockLevel));
    engine::WebRequest request = engine::WebRequest::Post(std::move(address), std::move(form));
    co_await request;
    if (request.isError()) {
        Failed("GameSaveBSLevel", request.error());
        co_return;
    }
    mContent = request.text();
    engine::Log::Info("shark", "GameSaveBSLevel: " + mContent);
    // Read for its log lines only: a malformed reply is told, nothing of it is used.
    (void)engine::JsonReply::Parse(mContent, "GameSaveBSLevel");
}

void BSPhp::Failed(const char* script, const std::string& error) {
    mContent = "error:" + error;
    engine::Log::Warning("shark", std::string(script) + ": " + mContent);
    // Ends a hint that is still counting down. Otherwise a second failure 2 s after the first
    // would lose its text after 1 s, when the older routine clears it.
    StopRoutine("ShowHint");
    StartRoutine("ShowHint", std::any(std::string(kServerError)));
}

engine::Routine BSPhp::ShowHint(std::string msg) {
    hint = std::move(msg);
    co_await engine::WaitForSeconds(hinttime);
    hint.clear();
}

void BSPhp::OnGUI() {
    if (hint.empty())
        return;
    const float size = static_cast<float>(guistyle.fontSize);
    // Allows one font size per UTF-16 unit, which suits full-width characters: the server error
    // has 8 units, so at size 35 it is 280 wide and starts at x = 820 on a screen 1920 wide.
    const float width = static_cast<float>(engine::text::Utf16Length(hint)) * size;
    // Whole pixels, as the screen's own rectangles are.
    const int x = static_cast<int>((static_cast<float>(engine::Screen::width()) - width) / 2);
    const int y = static_cast<int>((static_cast<float>(engine::Screen::height()) - size) / kHintHeightShare);
    engine::GUI::Label(engine::Rect(static_cast<float>(x), static_cast<float>(y), width, size), hint,
                       guistyle);
}

}  // namespace shark
