#pragma once
// One dial of free rowing (the stroke rate or the pace per 500 m): a needle turned about its z axis
// from 139 degrees at 0 to −139 degrees at full scale, an inner ring and a lower ring filled with
// the value, the scale's number labels lit up to the value, and the value's text. A new value
// tweens from where the last tween ended over `duration` seconds along `curve`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "training/rowing/BTPagedRows.h"

namespace rowing {

struct BTDial {
    static constexpr float kNeedleAngle = 139;
    static constexpr float kRingMargin = 0.09f;

    float value = 0;  // the target: the last sample
    float last = 0;   // the value at the end of the last tween
    float cur = 0;    // the value shown now
    engine::Ref<engine::UILabel> label;
    bool isChange = false;  // a new sample arrived
    engine::Ref<engine::GameObject> point;
    float angleZValue = kNeedleAngle;
    float tableMaxValue = 60;
    float angleZ = kNeedleAngle;
    engine::Ref<engine::UISprite> ringIn;
    engine::Ref<engine::UISprite> ringDown;
    float ringInValue = kRingMargin;
    float curRingInValue = 0;
    float curRingDownValue = 0;
    engine::Ref<engine::GameObject> numbers;
    Labels labelNumber;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float t = 0;
    float duration = 1;
    float from = 0, to = 0;
    float fromPoint = 0, toPoint = 0;
    float fromRingIn = 0, toRingIn = 0;
    float fromRingDown = 0, toRingDown = 0;
    // The value each number label stands for apart (label i stands for i × step), and the text of
    // a shown value.
    float numberStep = 5;
    std::function<std::string(float)> text;

    // The needle angle and the two ring fills of a value.
    [[nodiscard]] float NeedleAngle(float x) const;
    [[nodiscard]] float RingInFill(float x) const;
    [[nodiscard]] float RingDownFill(float x) const;

    // One frame of the dial towards `target`; the tween's end value when it ended in this frame.
    // Nothing while the target is the value the last tween ended at.
    std::optional<float> Step(float target, float deltaTime);
    // The number labels up to the shown value white, the others grey.
    void SetLabelNumberColor() const;
    // The labels "Label (0)", "Label (1)", ... under the number group, `count` of them.
    void GetNumber(int count);

private:
    void StartTween(float target);
    void Draw(float k);
};

}  // namespace rowing
