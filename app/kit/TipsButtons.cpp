/*
 * Sets button captions and passes the close click to the live message layer, if there is one.
 */
#include "app/kit/TipsButtons.h"

#include "app/kit/TipsControl.h"

void DialogButton::SetText(const std::string& text) {
    if (textLabel)
        textLabel->SetText(text);
}

void CloseTipButton::DoOnClick() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideTips();
}
