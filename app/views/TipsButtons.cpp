/*
 * Passes a caption to a button's label and a click to the open tips view, if present.
 */
#include "app/views/TipsButtons.h"

#include "app/views/TipsControl.h"

void DialogButton::SetText(const std::string& text) {
    if (textLabel)
        textLabel->SetText(text);
}

void CloseTipButton::DoOnClick() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideTips();
}
