/*
 * Fetches the notice in a routine: GetNotice starts IEGetNotice, which waits for the request,
 * keeps the reply text in mContent and hands it to HandleReply. Only a reply that passes the
 * checks there reaches TamsuGlobal::notice; a failed request is logged and leaves the notice as it
 * was.
 */
#include "games/online/partner/TamsuPhp.h"

#include "app/backend/BackendReply.h"
#include "app/state/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/web/JsonReply.h"
#include "engine/web/WebRequest.h"
#include "games/online/partner/TamsuGlobal.h"

namespace partner {
namespace {

constexpr const char* kSource = "TamsuGetNotice";

}  // namespace

void TamsuPhp::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("IEGetNotice", &TamsuPhp::IEGetNotice);
}

void TamsuPhp::Awake() {
    Instance.Set(this);
    // Built once here, so GetNotice must not run before Awake, and a later change of the back
    // end's address is not picked up.
    getNoticeUrl = AppSettings::Current().BackendAddress() + kGetNoticePath;
}

void TamsuPhp::OnDestroy() {
    Instance.Clear(this);
}

void TamsuPhp::GetNotice() {
    StartRoutine("IEGetNotice");
}

engine::Routine TamsuPhp::IEGetNotice() {
    engine::WebRequest request = engine::WebRequest::Get(getNoticeUrl);
    co_await request;
    if (request.isError()) {
        mContent = "error:" + request.error();
        engine::Log::Warning("partner", mContent);
        co_return;
    }
    mContent = request.text();
    engine::Log::Info("partner", std::string(kSource) + ": " + mContent);
    HandleReply(mContent);
}

void TamsuPhp::HandleReply(const std::string& text) const {
    const auto reply = engine::JsonReply::Parse(text, kSource);
    if (!reply || BackendReply::Refused(*reply))
        return;
    const engine::JsonValue* msg = reply->List(reply->root(), "msg");
    if (!msg || msg->size() == 0)
        return;
    // Only the first entry of the list is used; without a "content" text the old notice stays.
    if (const auto content = reply->Text((*msg)[std::size_t{0}], "content"))
        TamsuGlobal::notice = *content;
}

}  // namespace partner
