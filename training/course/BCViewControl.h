#pragma once
// The scenery slideshow of a row period: its pictures one after another, each fading in over the
// first `duration` seconds, held until 9 s and fading out until 10 s. It runs while the course runs
// and stands still while it is paused; each showing starts again at picture 0.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/UISprite.h"
#include "games/common/ObjectSwitch.h"

namespace course {

class BCViewControl : public engine::Component {
public:
    static constexpr float kFadeInEnd = 1;
    static constexpr float kFadeOutStart = 9;
    static constexpr float kPictureEnd = 10;

    gamekit::ObjectList view;
    std::int32_t fjIndex = 0;
    std::int32_t fjLastIndex = -1;
    float fjTime = 0;
    engine::Ref<engine::UISprite> pic;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    engine::Color color = engine::Color::white();
    float from = 1;
    float to = 0;
    float alpha = 0;
    float time = 0;

    void SetView();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowAlpha() const;
};

}  // namespace course
