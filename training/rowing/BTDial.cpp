/*
 * Moves a dial's needle, ring fills, number colours and text together from the last value to a
 * target. Step fixes both ends through StartTween when isChange is set, then adds up time and lets
 * Draw place everything at the curve's fraction. Once the duration is over, Step returns the end
 * value without drawing it or touching `last` and `isChange`; those are left to its caller.
 */
#include "training/rowing/BTDial.h"

#include "engine/core/Transform.h"

namespace rowing {
namespace {

const engine::Color kLitNumber = engine::Color::white();
const engine::Color kDarkNumber{0.35686275f, 0.36862746f, 0.42352942f, 1.f};

}  // namespace

// Runs from +angleZValue at zero to -angleZValue at the maximum: with 120 and a maximum of 300,
// 150 gives 0 and 300 gives -120.
float BTDial::NeedleAngle(float x) const {
    return angleZValue - 2 * angleZValue * x / tableMaxValue;
}

// Leaves the same margin at both ends: a ringInValue of 0.1 gives fills from 0.1 to 0.9.
float BTDial::RingInFill(float x) const {
    return ringInValue + (1 - 2 * ringInValue) * x / tableMaxValue;
}

float BTDial::RingDownFill(float x) const {
    return x / tableMaxValue;
}

std::optional<float> BTDial::Step(float target, float deltaTime) {
    if (target == last)
        return std::nullopt;
    // A target that changes during a movement is not followed until isChange is set again.
    if (isChange)
        StartTween(target);
    t += deltaTime;
    if (t >= duration)
        return to;
    Draw(curve.Evaluate(t / duration));
    return std::nullopt;
}

void BTDial::StartTween(float target) {
    from = last;
    to = target;
    fromPoint = NeedleAngle(last);
    toPoint = NeedleAngle(target);
    fromRingIn = RingInFill(last);
    toRingIn = RingInFill(target);
    fromRingDown = RingDownFill(last);
    toRingDown = RingDownFill(target);
    t = 0;
    isChange = false;
}

void BTDial::Draw(float k) {
    angleZ = fromPoint + (toPoint - fromPoint) * k;
    curRingInValue = fromRingIn + (toRingIn - fromRingIn) * k;
    curRingDownValue = fromRingDown + (toRingDown - fromRingDown) * k;
    cur = from + (to - from) * k;
    if (point)
        point->transform().SetLocalEulerAngles(engine::Vector3(0, 0, angleZ));
    if (ringIn)
        ringIn->SetFillAmount(curRingInValue);
    if (ringDown)
        ringDown->SetFillAmount(curRingDownValue);
    SetLabelNumberColor();
    if (label && text)
        label->SetText(text(cur));
}

void BTDial::SetLabelNumberColor() const {
    // Truncation lights each number already reached: 45 with a step of 20 gives 2, so numbers 0 to
    // 2 are lit.
    const int lit = static_cast<int>(cur / numberStep);
    for (std::size_t i = 0; i < labelNumber.size(); ++i)
        if (engine::UILabel* number = labelNumber[i].get())
            number->SetColor(static_cast<int>(i) <= lit ? kLitNumber : kDarkNumber);
}

void BTDial::GetNumber(int count) {
    labelNumber.clear();
    for (int i = 0; i < count; ++i) {
        engine::Transform* found =
            numbers ? numbers->transform().Find("Label (" + std::to_string(i) + ")") : nullptr;
        // A label that is not found still takes an empty place, so that index and number stay in
        // line.
        labelNumber.emplace_back(found ? found->gameObject().GetComponent<engine::UILabel>() : nullptr);
    }
}

}  // namespace rowing
