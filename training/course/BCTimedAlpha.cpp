/*
 * Enabling the component sets the two ends of the fade and rewinds it; Update then moves the alpha
 * by frame time until `to` is reached, where the component switches itself off. The sprite is
 * looked up in Awake, and without one the fade still runs its time.
 */
#include "training/course/BCTimedAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace course {

void BCTimedAlpha::Awake() {
    pic = GetComponent<engine::UISprite>();
}

void BCTimedAlpha::OnEnable() {
    if (type == FadeIn) {
        from = 0;
        to = 1;
        alpha = 0;
    } else if (type == FadeOut) {
        from = 1;
        to = 0;
        alpha = 1;
    } else {
        alpha = from;
    }
    time = 0;
    isChange = true;
    ShowAlpha();
}

void BCTimedAlpha::OnDisable() {
    if (type == FadeIn || type == FadeOut) {
        alpha = type == FadeIn ? 1.f : 0.f;
        ShowAlpha();
    }
    isChange = false;
    SetEnabled(false);
}

void BCTimedAlpha::Update() {
    if (isChange)
        SetActionOnce();
}

void BCTimedAlpha::SetActionOnce() {
    time += engine::Time::deltaTime();
    // A zero duration fails this test, so the fade lands on `to` without dividing by zero.
    if (time < duration) {
        alpha = engine::Mathf::Lerp(from, to, curve.Evaluate(time / duration));
        ShowAlpha();
        return;
    }
    alpha = to;
    ShowAlpha();
    isChange = false;
    SetEnabled(false);
}

void BCTimedAlpha::ShowAlpha() const {
    if (!pic)
        return;
    engine::Color shown = color;
    shown.a = alpha;
    pic->SetColor(shown);
}

}  // namespace course
