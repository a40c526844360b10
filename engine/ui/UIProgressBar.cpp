/*
 * Normalises a value, shows it on the foreground widget and then runs the change list, in that
 * order, so handlers find the bar already updated. Setting an equal value does nothing.
 */
#include "engine/ui/UIProgressBar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/UISprite.h"

namespace engine {

namespace {

UIProgressBar*& Current() {
    static UIProgressBar* current = nullptr;
    return current;
}

}  // namespace

UIProgressBar* UIProgressBar::current() {
    return Current();
}

bool UIProgressBar::horizontal() const {
    return fillDirection_ == FillDirection::LeftToRight || fillDirection_ == FillDirection::RightToLeft;
}

void UIProgressBar::SetForeground(UIWidget* widget) {
    foreground_ = widget;
    // Measured before ShowValue resizes the widget, and along the axis of the present fill
    // direction, so the direction has to be set first.
    if (widget)
        fullLength_ = horizontal() ? widget->width() : widget->height();
    ShowValue();
}

void UIProgressBar::SetValue(float value) {
    float v = std::isnan(value) ? 0.f : Mathf::Clamp01(value);
    if (numberOfSteps_ > 1) {
        const auto intervals = static_cast<float>(numberOfSteps_ - 1);
        // With 5 steps there are 4 intervals: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        v = std::round(v * intervals) / intervals;
    }
    if (v == value_)
        return;
    value_ = v;
    ShowValue();
    // Saved and restored so that a handler may set another bar's value without losing the outer
    // one.
    UIProgressBar* previous = Current();
    Current() = this;
    onChange_.Execute();
    Current() = previous;
}

void UIProgressBar::ShowValue() {
    UIWidget* widget = foreground_.get();
    if (!widget)
        return;
    const bool inverted =
        fillDirection_ == FillDirection::RightToLeft || fillDirection_ == FillDirection::TopToBottom;
    if (auto* sprite = dynamic_cast<UISprite*>(widget); sprite && sprite->type() == UISprite::Type::Filled) {
        sprite->SetFillDirection(horizontal() ? UISprite::FillDirection::Horizontal
                                              : UISprite::FillDirection::Vertical);
        sprite->SetInvert(inverted);
        sprite->SetFillAmount(value_);
        return;
    }
    // Taken from the stored full length, not the current size, so repeated changes do not
    // compound: a length of 200 at 0.25 gives 50.
    const int length = Mathf::RoundToInt(static_cast<float>(fullLength_) * value_);
    if (horizontal()) {
        widget->SetWidth(length);
    } else {
        widget->SetHeight(length);
    }
}

}  // namespace engine
