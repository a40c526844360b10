#pragma once
// The 3D rower of the rowing course: its stroke clip follows the machine's speed level (or, in
// keyboard mode, the digit last pressed), and two ground tiles leapfrog under it to make an endless
// course that runs at one fixed pace whenever the rower moves at all.
//
// The course's speed levels are its own: 0 standing still, 1 below 1 m/s, then one level per
// 0.5 m/s up to 6 from 3 m/s.

#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace course {

class BCMovePlayerControl : public engine::Component {
public:
    static constexpr float kClipSpeed = 0.7f;
    static constexpr float kTileStep = 140;  // where a tile is put ahead of the other
    static constexpr int kMaxCourseLevel = 6;

    std::int32_t playerId = 0;
    engine::Ref<engine::Animation> playerBody;
    std::int32_t curAnimation = 0;
    std::int32_t lastAnimation = 0;
    engine::Ref<engine::Transform> mLand;
    std::array<engine::Ref<engine::Transform>, 2> sLand;
    float moveSpeedValue = 5;
    float moveSpeed = 0;
    std::int32_t index = 0;
    float posDis = 140;

    // The speed level of a machine speed in m/s.
    [[nodiscard]] static std::int32_t SpeedLevel(float metresPerSecond);
    // The clip of a value of curAnimation, and whether it plays at kClipSpeed.
    [[nodiscard]] static std::string ClipOf(std::int32_t value);

    void Control();
    void CalculateSpeed();
    void SetSpeed();
    void LandSet();
    void SetAnimation();
    void PlayAnimation(const std::string& animationName);
    void PlayAnimation(const std::string& animationName, float speed);

protected:
    void Update() override;
};

}  // namespace course
