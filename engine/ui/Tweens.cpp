/*
 * Supplies what each tween kind needs on top of UITweener. Begin starts a tween towards a value
 * through BeginTowards, CaptureFrom takes the present value as the starting point, and OnUpdate
 * writes the value between from and to. The colour and alpha kinds look up their widget or panel
 * at each use and write nothing when there is none.
 */
#include "engine/ui/Tweens.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

TweenPosition& TweenPosition::Begin(GameObject& target, float duration, const Vector3& position) {
    return BeginTowards<TweenPosition>(target, duration, position);
}
void TweenPosition::OnUpdate(float eased) {
    // Unclamped so that an easing curve may overshoot: between 0 and 10, an eased value of 1.1
    // gives 11.
    transform().SetLocalPosition(Vector3::LerpUnclamped(from, to, eased));
}
void TweenPosition::CaptureFrom() {
    from = transform().localPosition();
}

TweenScale& TweenScale::Begin(GameObject& target, float duration, const Vector3& scale) {
    return BeginTowards<TweenScale>(target, duration, scale);
}
void TweenScale::OnUpdate(float eased) {
    transform().SetLocalScale(Vector3::LerpUnclamped(from, to, eased));
}
void TweenScale::CaptureFrom() {
    from = transform().localScale();
}

TweenRotation& TweenRotation::Begin(GameObject& target, float duration, const Vector3& eulerDegrees) {
    return BeginTowards<TweenRotation>(target, duration, eulerDegrees);
}
void TweenRotation::OnUpdate(float eased) {
    // Each angle is interpolated as a plain number, not along the shortest turn: from 350 to 10
    // degrees the halfway point is 180, not 0.
    transform().SetLocalEulerAngles(Vector3::LerpUnclamped(from, to, eased));
}
void TweenRotation::CaptureFrom() {
    from = transform().localEulerAngles();
}

TweenColor& TweenColor::Begin(GameObject& target, float duration, const Color& color) {
    return BeginTowards<TweenColor>(target, duration, color);
}
void TweenColor::OnUpdate(float eased) {
    if (auto* widget = GetComponent<UIWidget>()) {
        // Gives from at 0 and to at 1, following the same formula as the unclamped interpolation
        // of the other kinds.
        widget->SetColor(from + (to - from) * eased);
    }
}
// Without a widget, from keeps the value it had, white unless it was set.
void TweenColor::CaptureFrom() {
    if (const auto* widget = GetComponent<UIWidget>())
        from = widget->color();
}

TweenAlpha& TweenAlpha::Begin(GameObject& target, float duration, float alpha) {
    return BeginTowards<TweenAlpha>(target, duration, alpha);
}
// Checks the widget before the panel, as Apply does, so the captured start belongs to the same
// component that is then written. With neither, it reports fully opaque.
float TweenAlpha::Current() const {
    if (const auto* widget = GetComponent<UIWidget>())
        return widget->alpha();
    if (const auto* panel = GetComponent<UIPanel>())
        return panel->alpha();
    return 1.f;
}
void TweenAlpha::Apply(float alpha) {
    if (auto* widget = GetComponent<UIWidget>()) {
        widget->SetAlpha(alpha);
    } else if (auto* panel = GetComponent<UIPanel>()) {
        panel->SetAlpha(alpha);
    }
}
void TweenAlpha::OnUpdate(float eased) {
    Apply(Mathf::LerpUnclamped(from, to, eased));
}
void TweenAlpha::CaptureFrom() {
    from = Current();
}

}  // namespace engine
