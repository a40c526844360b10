/*
 * Sends the text of the feedback field to the back end. Blank input ends in a tip instead of a
 * request, and the loading display appears only once the request has been started.
 */
#include "app/views/HelpControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"

void HelpControl::SendFeedback() {
    TipsControl* tips = TipsControl::Instance.get();
    const std::string text = feedbackInput ? feedbackInput->value() : "";
    // A missing input field also ends up here, since it reads as empty text.
    if (text.empty()) {
        if (tips)
            tips->ShowTips(ConstString::PleaseInputFeedback, ConstString::Ensure);
        return;
    }
    AppPhp* php = AppPhp::Require("HelpControl");
    if (!php)
        return;
    StartRoutine(php->Feedback(text));
    if (tips)
        tips->ShowDataLoading();
}
