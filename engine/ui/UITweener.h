#pragma once
// Base of the widget toolkit's tweens: a value of the object moves from `from` to `to` over
// `duration` seconds after `delay`, shaped by an easing method or a curve. A tween runs while the
// component is enabled; played once it stops at its end, runs its finished list and disables itself.
//
// Begin<T>(object, duration) starts a tween of kind T on the object from its current value; a running
// tween of the same kind on that object is taken over, so the newer one replaces it.

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/EventList.h"

namespace engine {

class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

    [[nodiscard]] float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    [[nodiscard]] float delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    [[nodiscard]] Style style() const { return style_; }
    void SetStyle(Style style) { style_ = style; }
    [[nodiscard]] Method method() const { return method_; }
    void SetMethod(Method method) { method_ = method; }
    // A curve over [0, 1] used in place of the method; none to go back to the method.
    void SetCurve(std::optional<AnimationCurve> curve) { curve_ = std::move(curve); }
    // Real time (unaffected by the time scale), the default for interface motion.
    [[nodiscard]] bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // Progress 0..1 along the tween before easing, and the direction it runs in.
    [[nodiscard]] float tweenFactor() const { return factor_; }
    [[nodiscard]] bool playingForward() const { return forward_; }
    [[nodiscard]] EventList& onFinished() { return onFinished_; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Runs from where it is towards the end of the given direction; the delay counts again.
    void Play(bool forward);
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction (the value is set there) without playing.
    void ResetToBeginning();
    // Applies the value at a progress factor (0..1).
    void Sample(float factor);

    // The tween whose finished list is running, for its handlers; none otherwise.
    [[nodiscard]] static UITweener* current();

    template <class T>
    static T& Begin(GameObject& target, float duration) {
        T& tween = Obtain<T>(target);
        tween.Restart(duration);
        return tween;
    }

protected:
    // Applies the eased value (usually 0..1, beyond for bouncing curves).
    virtual void OnUpdate(float eased) = 0;
    // The tween's value now becomes its start (Begin calls it before running).
    virtual void CaptureFrom() = 0;

    void Update() override;

    // Puts a taken-over tween back to a fresh forward run from the current value; with no duration
    // it lands at its end at once (without running the finished list).
    void Restart(float duration);

    template <class T>
    static T& Obtain(GameObject& target) {
        static_assert(std::is_base_of_v<UITweener, T>, "a tween class is needed");
        T* tween = target.GetComponent<T>();
        return tween ? *tween : target.AddComponent<T>();
    }
    // Begin of a kind with a `to` field: the target value is set before the run starts.
    template <class T, class Value>
    static T& BeginTowards(GameObject& target, float duration, const Value& value) {
        T& tween = Obtain<T>(target);
        tween.to = value;
        tween.Restart(duration);
        return tween;
    }

private:
    [[nodiscard]] float Ease(float factor) const;
    void Finish();

    float duration_ = 1.f;
    float delay_ = 0.f;
    Style style_ = Style::Once;
    Method method_ = Method::Linear;
    std::optional<AnimationCurve> curve_;
    bool ignoreTimeScale_ = true;
    float factor_ = 0.f;
    bool forward_ = true;
    float delayLeft_ = 0.f;
    EventList onFinished_;
};

}  // namespace engine
