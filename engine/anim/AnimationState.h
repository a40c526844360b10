#pragma once
// The playing state of one named clip of an Animation: where it is (time), how fast it goes
// (speed, negative plays backwards) and how much it shows (weight, during a cross-fade). State
// only: a front end may pose a model from it; nothing is skinned here.

#include <string>

namespace engine {

enum class WrapMode {
    Default,       // the Animation's own wrap mode
    Once,          // stops at the end and rewinds to the start
    Loop,          // goes on past the end; normalizedTime counts the rounds
    PingPong,      // goes on, to and fro
    ClampForever,  // goes on holding the last pose
};

class AnimationState {
public:
    AnimationState(std::string name, float length, WrapMode wrapMode);

    [[nodiscard]] const std::string& name() const { return name_; }
    // Seconds of the clip at speed 1.
    [[nodiscard]] float length() const { return length_; }
    [[nodiscard]] WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode wrapMode) { wrapMode_ = wrapMode; }
    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] float time() const { return time_; }
    void SetTime(float time) { time_ = time; }
    // time / length (0 for a clip of no length).
    [[nodiscard]] float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime) { time_ = normalizedTime * length_; }
    [[nodiscard]] float weight() const { return weight_; }
    [[nodiscard]] bool enabled() const { return enabled_; }

private:
    friend class Animation;

    // Playing, and not on its way out of a cross-fade.
    [[nodiscard]] bool playing() const { return enabled_ && targetWeight_ > 0; }
    void Start(float targetWeight, float fadeSeconds);
    void FadeOut(float fadeSeconds);
    void Rewind();
    // Moves time and weight on; a clip that ends or has faded out stops.
    void Advance(float seconds, WrapMode resolvedWrap);

    std::string name_;
    float length_;
    WrapMode wrapMode_;
    float speed_ = 1;
    float time_ = 0;
    float weight_ = 0;
    float targetWeight_ = 0;
    float fadeRate_ = 0;  // weight per second towards the target; 0 jumps at once
    bool enabled_ = false;
};

}  // namespace engine
