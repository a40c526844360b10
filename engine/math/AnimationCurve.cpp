/*
 * Builds keyed curves and evaluates them by finding the two keys around a time and blending
 * between them. The keys stay sorted with no two at the same time: the constructor sorts and
 * removes duplicates, and AddKey inserts in place or refuses. Evaluate depends on that order for
 * its binary search, and Hermite depends on the distinct times for its division.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // Must come before the blend, where a zero weight times an infinite tangent would give NaN.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value;
    }
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.f * t3 - 3.f * t2 + 1.f;
    const float h10 = t3 - 2.f * t2 + t;
    const float h01 = -2.f * t3 + 3.f * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes over time but t runs from 0 to 1, so span rescales them. Keys (0, 0) and
    // (2, 4) with slopes of 2 give 0.5 + 2 - 0.5 = 2 at time 1.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The sort must be stable: unique keeps the first of each run, which is then the first one
    // given.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    keys_.erase(std::unique(keys_.begin(), keys_.end(), sameTime), keys_.end());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope below.
    if (timeStart == timeEnd) {
        return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}});
    }
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Equal values with flat tangents stay level, because the two value weights add up to 1.
    return EaseInOut(timeStart, value, timeEnd, value);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, the only key that could share its time.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    return static_cast<int>(std::distance(keys_.begin(), keys_.insert(at, key)));
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0.f, 0.f});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.f;
    }
    // Written as !(time > first) so that a NaN time also lands here instead of past the last key.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    // At exactly the last key's time upper_bound would return end(), so equality has to be handled
    // here.
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key after time; time lies strictly inside the key range, so both neighbours exist.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0.f, 0.f, 0.f}, EarlierThan);
    return Hermite(*std::prev(next), *next, time);
}

}  // namespace engine
