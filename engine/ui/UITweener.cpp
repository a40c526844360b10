/*
 * Advances a progress factor each frame, eases it and hands the result to the subclass through
 * OnUpdate. Update handles delay, direction and style; a Once tween ends in Finish, while Loop and
 * PingPong run until disabled. Factor and direction persist between calls, so Play can reverse a
 * tween midway.
 */
#include "engine/ui/UITweener.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

UITweener*& Current() {
    static UITweener* current = nullptr;
    return current;
}

// Four parabolas with the same curvature; each join reaches 1, and the dips between them rise from
// 0.75 to 0.9375 to 0.984375.
float BounceOut(float f) {
    if (f < 1.f / 2.75f)
        return 7.5625f * f * f;
    if (f < 2.f / 2.75f) {
        f -= 1.5f / 2.75f;
        return 7.5625f * f * f + 0.75f;
    }
    if (f < 2.5f / 2.75f) {
        f -= 2.25f / 2.75f;
        return 7.5625f * f * f + 0.9375f;
    }
    f -= 2.625f / 2.75f;
    return 7.5625f * f * f + 0.984375f;
}

}  // namespace

UITweener* UITweener::current() {
    return Current();
}

float UITweener::Ease(float f) const {
    if (curve_)
        return curve_->Evaluate(f);
    switch (method_) {
        case Method::Linear:
            return f;
        case Method::EaseIn:
            return 1.f - Mathf::Cos(f * Mathf::PI * 0.5f);
        case Method::EaseOut:
            return Mathf::Sin(f * Mathf::PI * 0.5f);
        case Method::EaseInOut:
            return f * f * (3.f - 2.f * f);
        case Method::BounceIn:
            // Plays the bounce backwards and upside down, so the small bounces come first.
            return 1.f - BounceOut(1.f - f);
        case Method::BounceOut:
            return BounceOut(f);
    }
    return f;
}

void UITweener::Sample(float factor) {
    OnUpdate(Ease(Mathf::Clamp01(factor)));
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    delayLeft_ = delay_;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    factor_ = forward_ ? 0.f : 1.f;
    delayLeft_ = delay_;
    Sample(factor_);
}

void UITweener::Restart(float duration) {
    duration_ = duration;
    delay_ = delayLeft_ = 0.f;
    style_ = Style::Once;
    curve_.reset();
    factor_ = 0.f;
    forward_ = true;
    // Must come before any Sample, which would overwrite the current value that is to become the
    // start.
    CaptureFrom();
    SetEnabled(true);
    if (duration_ > 0.f)
        return;
    factor_ = 1.f;
    Sample(1.f);
    SetEnabled(false);
}

void UITweener::Update() {
    float dt = ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0.f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.f)
            return;
        // With 0.01 s of delay left and a 0.016 s frame, 0.006 s goes to the motion.
        dt = -delayLeft_;  // the part of the frame after the delay ran out
        delayLeft_ = 0.f;
    }
    const float step = duration_ > 0.f ? dt / duration_ : 1.f;
    factor_ += forward_ ? step : -step;
    switch (style_) {
        case Style::Once:
            // Only the end it runs towards finishes it: a still frame at the start is no end.
            if (forward_ ? factor_ >= 1.f : factor_ <= 0.f) {
                Finish();
                return;
            }
            break;
        case Style::Loop:
            // Wraps in both directions: 1.2 becomes 0.2 and -0.2 becomes 0.8.
            factor_ -= std::floor(factor_);
            break;
        case Style::PingPong:
            // Each reflection flips the direction, and a long frame may need several: 2.4 becomes
            // -0.4, then 0.4, heading the original way.
            while (factor_ > 1.f || factor_ < 0.f) {
                factor_ = factor_ > 1.f ? 2.f - factor_ : -factor_;
                forward_ = !forward_;
            }
            break;
    }
    Sample(factor_);
}

void UITweener::Finish() {
    factor_ = Mathf::Clamp01(factor_);
    Sample(factor_);
    // Disabled before the handlers run, so one that calls Play leaves the tween running.
    SetEnabled(false);
    UITweener* previous = Current();
    Current() = this;
    onFinished_.Execute();
    Current() = previous;
}

}  // namespace engine
