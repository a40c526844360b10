/*
 * Posts a user name to the backend and shows a message box for a failed request or a refusal that
 * carries a message.
 */
#include "games/rooms/cycling/CCPhp.h"

#include "app/kit/TipsControl.h"
#include "app/state/AppSettings.h"
#include "engine/web/JsonReply.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace cyclingrooms {

void CCPhp::Tip(const std::string& text) {
    if (auto* tips = TipsControl::Instance.get())
        tips->ShowTips(text, kTipLength, "确定");
}

// The name is taken by value because the routine outlives the call that starts it.
engine::Routine CCPhp::GetUserId(std::string username) {
    engine::WebForm form;
    form.Add("username", std::move(username));
    engine::WebRequest request =
        engine::WebRequest::Post(AppSettings::Current().BackendAddress() + kScript, std::move(form));
    co_await request;
    if (request.isError()) {
        Tip(kFailure);
        co_return;
    }
    const auto reply = engine::JsonReply::Parse(request.text(), kScript);
    // An unreadable reply ends the routine without a tip.
    if (!reply)
        co_return;
    const auto state = reply->Text(reply->root(), "state");
    // A missing state does not equal "0", so it also ends without a tip.
    if (state == "0")
        if (const auto msg = reply->Text(reply->root(), "msg"))
            Tip(*msg);
}

}  // namespace cyclingrooms
