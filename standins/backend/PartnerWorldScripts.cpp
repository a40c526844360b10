/*
 * Answers the newest partner notice from one database transaction, or a refusal with a fixed text
 * when there is none.
 */
#include "standins/backend/PartnerWorldScripts.h"

#include "standins/backend/PartnerNoticeTable.h"

namespace standins::backend {
namespace {

constexpr std::string_view kNoPartnerNotice = "暂无公告";

}  // namespace

void PartnerWorldScripts::Register(Router& router) const {
    router.Add("Game/TamsuGetNotice", ScriptKind::Get, [this](const ScriptRequest&) { return GetNotice(); });
}

ScriptReply PartnerWorldScripts::GetNotice() const {
    const auto content = context_.database().Transact(
        [](Connection& connection) { return PartnerNoticeTable(connection).Newest(); });
    // Tests for a row, not for text: a notice with empty content is still answered as done.
    if (!content)
        return ScriptReply::Refused(kNoPartnerNotice);
    return ScriptReply::Done(Json::array({Json{{"content", *content}}}));
}

}  // namespace standins::backend
