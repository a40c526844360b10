/*
 * Moves one clip's time and weight. Start and FadeOut set a target weight and a rate, and Advance
 * steps towards that target call by call. Rewind ends the play: at the end of a Once clip, when a
 * fade reaches 0, or immediately for a fade of no length.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationState::AnimationState(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(std::max(0.0f, length)), wrapMode_(wrapMode) {}

float AnimationState::normalizedTime() const {
    return length_ > 0 ? time_ / length_ : 0.0f;
}

void AnimationState::Start(float targetWeight, float fadeSeconds) {
    enabled_ = true;
    targetWeight_ = targetWeight;
    if (fadeSeconds <= 0) {
        weight_ = targetWeight;
        fadeRate_ = 0;
    } else {
        // Weight per second: a fade of 0.5 s gives 2, so a clip already at weight 0.5 reaches 1 in
        // 0.25 s.
        fadeRate_ = 1.0f / fadeSeconds;
    }
}

void AnimationState::FadeOut(float fadeSeconds) {
    if (!enabled_)
        return;
    if (fadeSeconds <= 0) {
        Rewind();
        return;
    }
    targetWeight_ = 0;
    fadeRate_ = 1.0f / fadeSeconds;
}

void AnimationState::Rewind() {
    enabled_ = false;
    time_ = 0;
    weight_ = 0;
    targetWeight_ = 0;
    fadeRate_ = 0;
}

void AnimationState::Advance(float seconds, WrapMode resolvedWrap) {
    if (!enabled_)
        return;
    time_ += seconds * speed_;
    if (fadeRate_ > 0) {
        const float step = fadeRate_ * seconds;
        weight_ = weight_ < targetWeight_ ? std::min(targetWeight_, weight_ + step)
                                          : std::max(targetWeight_, weight_ - step);
    } else {
        weight_ = targetWeight_;
    }
    // Played backwards, a clip ends at 0 instead of at its length.
    const bool pastEnd = speed_ >= 0 ? time_ >= length_ : time_ <= 0;
    if ((resolvedWrap == WrapMode::Once && pastEnd) || (targetWeight_ <= 0 && weight_ <= 0))
        Rewind();
}

}  // namespace engine
