#pragma once
// The demo rower of the technique demo: plays the clip of `animationID` every frame (leg drive, arm
// pull, back swing and the whole stroke at their own speeds; the ends cross-faded; idle otherwise).

#include <cstdint>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace course {

class BCPlayerControl : public engine::Component {
public:
    engine::Ref<engine::Animation> myAnimation;
    std::int32_t animationID = 0;
    float moveTime = 0;

    void SetAnimation();
    void PlayAnimation(const std::string& animationName);
    void PlayAnimation(const std::string& animationName, float speed);
    // Plays the clip from its end at the speed (a negative speed plays it backwards).
    void BackPlayAnimation(const std::string& animationName, float speed);

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace course
