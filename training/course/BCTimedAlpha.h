#pragma once
// A one-shot alpha fade of the sprite on its object, each time the object is shown: type 0 fades
// in, type 1 fades out, any other type fades from `from` to `to`. Hidden early, a fade in or out
// jumps to its end.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/UISprite.h"

namespace course {

class BCTimedAlpha : public engine::Component {
public:
    enum Type : std::int32_t { FadeIn = 0, FadeOut = 1 };

    std::int32_t type = FadeIn;
    engine::Ref<engine::UISprite> pic;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    engine::Color color = engine::Color::white();
    float from = 1;
    float to = 0;
    float alpha = 1;
    float time = 0;
    bool isChange = false;

    void SetActionOnce();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowAlpha() const;
};

}  // namespace course
