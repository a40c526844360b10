/*
 * Finds the live TipsControl or AppControl through its instance slot on each call and stores no
 * pointer, so a late reply reaches the object registered now or nobody.
 */
#include "app/backend/PhpShell.h"

#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "engine/web/JsonReply.h"

void PhpShell::Tip(const std::string& text, const std::string& caption) {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowTips(text, caption);
}

void PhpShell::Tip(const std::string& text) {
    Tip(text, ConstString::Ensure);
}

bool PhpShell::TipMsg(const engine::JsonReply& reply) {
    const auto msg = reply.Text(reply.root(), "msg");
    if (msg)
        Tip(*msg);
    // Tells whether the reply had the text, not whether a tip appeared.
    return msg.has_value();
}

void PhpShell::HideLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
}

void PhpShell::LoginSuccess() {
    if (AppControl* control = AppControl::Instance.get())
        control->LoginSuccess();
}
