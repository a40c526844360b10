#pragma once

#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes (value per second) arriving and leaving.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// A function of time through keys, cubic Hermite between neighbours and held flat before the first
// key and after the last one. An infinite tangent makes a step: the segment keeps its start value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; of keys sharing a time, the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line (tangents equal to its slope); a single key when the times are equal.
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd,
                                               float valueEnd);
    // Flat tangents at both ends: slow out, slow in.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                                  float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Inserts in time order and returns the key's index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // A key with flat tangents.
    int AddKey(float time, float value);

    // 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
