// AppPhp: the ranking, the personal totals, the statistics list, the notices and the feedback.
// Their reply tables are filled in with the views that receive them.

#include "app/backend/AccountViews.h"
#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/backend/PhpEndpoint.h"
#include "app/state/AppGlobal.h"
#include "engine/web/JsonReply.h"

engine::Routine AppPhp::GetRankPersonal(std::string devicetype, std::string datetype) {
    return Send({
        .address = &AppUrl::getRankPersonalUrl,
        .form = UserForm(
            {{"count", "100"}, {"devicetype", std::move(devicetype)}, {"datetype", std::move(datetype)}}),
        .refusal = PhpRefusal::Hide,
    });
}

engine::Routine AppPhp::GetPersonalInfo() {
    return Send({.address = &AppUrl::getPersonlaInfoUrl, .form = UserForm(), .refusal = PhpRefusal::Hide});
}

engine::Routine AppPhp::GetUserStatistics() {
    return Send({.address = &AppUrl::getUserStatisticsUrl, .form = UserForm(), .refusal = PhpRefusal::Hide});
}

engine::Routine AppPhp::GetMessageState(std::string msgid) {
    return Send({
        .address = &AppUrl::getMessageStateUrl,
        .form = [msgid] { return engine::WebForm().Add("msgid", msgid); },
        .refusal = PhpRefusal::Silent,
        .failure = PhpFailure::LogOnly,
        .reply =
            [](const engine::JsonReply&) {
                if (AccountViews::Hall* hall = AccountViews::hall.get())
                    hall->ShowNewMessageTips(true);
            },
    });
}

engine::Routine AppPhp::GetMessageInfo() {
    return Send({.address = &AppUrl::getMessageInfoUrl});
}

engine::Routine AppPhp::Feedback(std::string content) {
    // Sent as typed: the back end keeps the user's report whole.
    return Send({.address = &AppUrl::feedbackUrl, .form = UserForm({{"content", std::move(content)}})});
}
