/*
 * Drives the rower's clip and the ground from the machine's speed. While a game runs, each frame
 * derives the level, chooses curAnimation from it and moves the ground; then SetAnimation plays
 * the clip of that value. Pausing stops all of this, whereas before the start and after the end
 * only the clip is still served. The steps share KelvoGlobal::playerSpeed and curAnimation, so
 * their order matters.
 */
#include "training/course/BCMovePlayerControl.h"

#include <cstddef>

#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "games/common/CommonGlobal.h"

namespace course {
namespace {

using gamekit::CommonGlobal;

// The speed bands of the levels 2 to 6, in m/s: level 2 + i from kBands[i] on.
constexpr std::array<float, 5> kBands = {1.f, 1.5f, 2.f, 2.5f, 3.f};

// The digit 0 to 6 pressed this frame (the keypad's digits arrive as the main row's), or -1.
int PressedDigit() {
    // Relies on the key codes of the digits following one another. If several go down in the same
    // frame, the lowest wins.
    for (int digit = 0; digit <= BCMovePlayerControl::kMaxCourseLevel; ++digit) {
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
        if (engine::Input::GetKeyDown(key))
            return digit;
    }
    return -1;
}

}  // namespace

std::int32_t BCMovePlayerControl::SpeedLevel(float metresPerSecond) {
    if (metresPerSecond <= 0)
        return 0;
    std::int32_t level = 1;
    // The bands rise, so the last one reached decides: 2.2 m/s passes 1, 1.5 and 2 and gives level
    // 4. The table must stay sorted.
    for (std::size_t i = 0; i < kBands.size(); ++i)
        if (metresPerSecond >= kBands[i])
            level = static_cast<std::int32_t>(i) + 2;
    return level;
}

std::string BCMovePlayerControl::ClipOf(std::int32_t value) {
    // Two neighbouring levels share a clip, so a change from 1 to 2 is not visible. SetSpeed
    // yields only 0 to 6; higher values must be set on curAnimation from elsewhere.
    switch (value) {
        case 1:
        case 2:
            return "double_slow";
        case 3:
        case 4:
            return "double_middle";
        case 5:
        case 6:
            return "double_fast";
        case 7:
            return "left_slow";
        case 8:
            return "left_middle";
        case 9:
            return "left_fast";
        case 10:
            return "right_slow";
        case 11:
            return "right_middle";
        case 12:
            return "right_fast";
        case 13:
            return "win";
        case 14:
            return "lost";
        default:
            return "stand";
    }
}

void BCMovePlayerControl::Update() {
    if (CommonGlobal::pause)
        return;
    if (CommonGlobal::start && !CommonGlobal::over)
        Control();
    // Runs outside the check above, so a value such as 13 set after the end still plays its clip.
    SetAnimation();
}

void BCMovePlayerControl::Control() {
    // Must come before SetSpeed, which reads the level stored here.
    CalculateSpeed();
    SetSpeed();
    LandSet();
}

void BCMovePlayerControl::CalculateSpeed() {
    KelvoGlobal::playerSpeed = SpeedLevel(KelvoGlobal::playerDeviceSpeed);
}

void BCMovePlayerControl::SetSpeed() {
    // In keyboard mode a digit stays in force until the next one, and a rower with a playerId
    // other than 0 keeps its value. The ground still follows the machine's speed.
    if (CommonGlobal::keyControl) {
        if (playerId != 0)
            return;
        if (const int digit = PressedDigit(); digit >= 0)
            curAnimation = digit;
        return;
    }
    const std::int32_t level = KelvoGlobal::playerSpeed;
    curAnimation = level >= 1 && level <= kMaxCourseLevel ? level : 0;
}

void BCMovePlayerControl::LandSet() {
    moveSpeed = KelvoGlobal::playerDeviceSpeed <= 0 ? 0.f : moveSpeedValue;
    if (!mLand)
        return;
    mLand->Translate(engine::Vector3::forward() * (moveSpeed * engine::Time::deltaTime()));
    // The threshold moves on with index: with posDis 140 the first tile change comes at z = -140,
    // the next at -280.
    if (mLand->localPosition().z >= -posDis * static_cast<float>(index + 1))
        return;
    // An even index moves tile 0, an odd one tile 1, so the tile that was left in place last time
    // is the one to move now.
    const std::size_t moved = static_cast<std::size_t>(index % 2);
    const engine::Ref<engine::Transform>& tile = sLand[moved];
    const engine::Ref<engine::Transform>& other = sLand[1 - moved];
    if (tile && other) {
        const engine::Vector3 at = tile->localPosition();
        tile->SetLocalPosition(engine::Vector3(at.x, at.y, other->localPosition().z + kTileStep));
    }
    // Counts even if a tile is missing; otherwise the same threshold would be met again every
    // frame.
    ++index;
}

void BCMovePlayerControl::SetAnimation() {
    const std::string clip = ClipOf(curAnimation);
    if (curAnimation >= 1 && curAnimation <= kMaxCourseLevel)
        PlayAnimation(clip, kClipSpeed);
    else
        PlayAnimation(clip);
    // Remembers only the levels 0 to 6, so the one-sided, win and lost clips leave the last level
    // in place.
    if (curAnimation >= 0 && curAnimation <= kMaxCourseLevel)
        lastAnimation = curAnimation;
}

void BCMovePlayerControl::PlayAnimation(const std::string& animationName) {
    // SetAnimation calls this every frame; without the check the fade would be started again each
    // time.
    if (!playerBody || playerBody->IsPlaying(animationName))
        return;
    playerBody->CrossFade(animationName);
}

void BCMovePlayerControl::PlayAnimation(const std::string& animationName, float speed) {
    if (!playerBody || playerBody->IsPlaying(animationName))
        return;
    // The speed is set only when the clip changes, and a clip the animation does not have has no
    // state to set it on.
    if (engine::AnimationState* state = (*playerBody)[animationName])
        state->SetSpeed(speed);
    playerBody->CrossFade(animationName);
}

}  // namespace course
