#pragma once
// The timed fades: a sprite that pulses its alpha for ever, and a label or sprite that first moves
// and then fades. The widget's colour becomes `color` with the current alpha; alpha blends follow
// the curve, clamped to 0 to 1.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace gamekit {

// The alpha of the sprite on its object, from `from` to `to` over the first half of `duration` and
// back over the second, repeated for ever.
class CommonTimedAlpha : public engine::Component {
public:
    enum Type : std::int32_t { PingPong = 0 };
    Type type = PingPong;
    engine::Ref<engine::UISprite> pic;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    engine::Color color = engine::Color::white();
    float from = 1;
    float to = 0;
    float alpha = 1;
    float time = 0;
    bool isChange = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

// Moves its object from `fromPos` to `toPos` over `durationPos`, then fades the label (type label)
// or sprite (type sprite) on it from `fromAlpha` to `toAlpha` over `durationAlpha`, and disables
// itself.
class CRTimedFloatToAlpha : public engine::Component {
public:
    enum class Type : std::int32_t { label = 0, sprite = 1 };
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::UISprite> sprite;
    Type type = Type::label;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float durationPos = 1;
    engine::Vector3 fromPos;
    engine::Vector3 toPos;
    bool changePos = false;
    float durationAlpha = 1;
    engine::Color color = engine::Color::white();
    float fromAlpha = 1;
    float toAlpha = 0;
    float alpha = 1;
    bool changeAlpha = false;
    float time = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StepPosition();
    void StepAlpha();
    void ShowAlpha() const;
};

}  // namespace gamekit
