/*
 * Two fades advance once per frame: a clock grows by the frame time, CurveTimeline turns it into a
 * part of the run and a phase, and the curve at that phase blends the two end alphas. The pulse
 * restarts its clock after each cycle; the other effect moves its object first and then reuses the
 * same clock for the fade. Both tint through one helper, which overwrites the widget's whole
 * colour.
 */
#include "games/common/TimedAlphaEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "games/common/CurveTimeline.h"

namespace gamekit {
namespace {

float Blend(float a, float b, const engine::AnimationCurve& curve, float phase) {
    return engine::Mathf::Lerp(a, b, engine::Mathf::Clamp01(curve.Evaluate(phase)));
}

void Tint(engine::UIWidget* widget, const engine::Color& color, float alpha) {
    if (widget)
        widget->SetColor(engine::Color(color.r, color.g, color.b, alpha));
}

}  // namespace

void CommonTimedAlpha::Awake() {
    pic = GetComponent<engine::UISprite>();
}

void CommonTimedAlpha::OnEnable() {
    isChange = true;
    alpha = from;
    time = 0;
}

void CommonTimedAlpha::Update() {
    if (!isChange)
        return;
    time += engine::Time::deltaTime();
    const TimelineStep step = CurveTimeline::PingPong(time, duration);
    switch (step.part) {
        case TimelinePart::Forward:
            alpha = Blend(from, to, curve, step.phase);
            break;
        case TimelinePart::Back:
            alpha = Blend(to, from, curve, step.phase);
            break;
        case TimelinePart::AtEnd:
            break;
        case TimelinePart::Ended:
            alpha = from;
            time = 0;
            break;
    }
    Tint(pic.get(), color, alpha);
}

void CRTimedFloatToAlpha::OnEnable() {
    if (type == Type::label)
        label = GetComponent<engine::UILabel>();
    else
        sprite = GetComponent<engine::UISprite>();
    changePos = true;
    changeAlpha = false;
    time = 0;
}

void CRTimedFloatToAlpha::Update() {
    time += engine::Time::deltaTime();
    if (changePos)
        StepPosition();
    if (changeAlpha)
        StepAlpha();
}

void CRTimedFloatToAlpha::StepPosition() {
    if (time <= durationPos) {
        transform().SetLocalPosition(fromPos + (toPos - fromPos) * curve.Evaluate(time / durationPos));
        return;
    }
    // The last step may fall past the end, so the exact target is set here. The clock restarts
    // because the fade measures from its own beginning, and Update runs the first fade step in
    // this same frame.
    transform().SetLocalPosition(toPos);
    time = 0;
    changePos = false;
    changeAlpha = true;
}

void CRTimedFloatToAlpha::StepAlpha() {
    const TimelineStep step = CurveTimeline::Once(time, durationAlpha);
    if (step.part == TimelinePart::Forward) {
        alpha = Blend(fromAlpha, toAlpha, curve, step.phase);
        ShowAlpha();
    } else if (step.part == TimelinePart::Ended) {
        time = 0;
        // Only the field goes back; the widget is not tinted again and keeps its last blended
        // colour.
        alpha = fromAlpha;
        changeAlpha = false;
        SetEnabled(false);
    }
}

void CRTimedFloatToAlpha::ShowAlpha() const {
    engine::UIWidget* widget =
        type == Type::label ? static_cast<engine::UIWidget*>(label.get()) : sprite.get();
    Tint(widget, color, alpha);
}

}  // namespace gamekit
