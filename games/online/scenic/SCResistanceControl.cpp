/*
 * Turns the rider's tilt into a resistance level once a frame. AlignToGround first leans the rider
 * toward the ground's slope, then LevelForPitch maps the resulting pitch to a level, which
 * SetResistance stores and passes to the bicycle. Stop ends this loop.
 */
#include "games/online/scenic/SCResistanceControl.h"

#include <algorithm>
#include <cmath>

#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace scenic {
namespace {

constexpr float kSteepestFlatPitch = 355;  // 5 degrees uphill
// The ray starts a little above the rider's feet, which the navigation mesh may put a hair into
// the ground.
constexpr float kRayLift = 0.5f;

}  // namespace

void SCResistanceControl::Start() {
    SetResistance(baseResistance);
}

void SCResistanceControl::Update() {
    AlignToGround();
    SetResistance(LevelForPitch(transform().eulerAngles().x));
}

void SCResistanceControl::AlignToGround() {
    const engine::Vector3 down = transform().up() * -1.f;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform().position() - down * kRayLift, down, hit,
                                  kGroundRayLength + kRayLift, engine::LayerMask::GetMask({"Terrain"})))
        return;
    const engine::Vector3 n = hit.normal;
    // The double cross product projects the forward direction onto the slope, which keeps the
    // heading and changes only the tilt.
    const engine::Vector3 forward =
        engine::Vector3::Cross(n, engine::Vector3::Cross(transform().forward(), n));
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(forward, n);
    transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), wanted, kAlignFraction));
}

std::int32_t SCResistanceControl::LevelForPitch(float x) const {
    std::int32_t level = minResistance;
    // With the default levels, 350 gives 10 + floor(5) = 15, 340 gives 25 and is cut to 20, and
    // 357 stays at 0.
    if (x > 180 && x < kSteepestFlatPitch)
        level = std::max(baseResistance + static_cast<std::int32_t>(std::floor(kSteepestFlatPitch - x)),
                         minResistance);
    return std::min(level, maxResistance);
}

void SCResistanceControl::SetResistance(std::int32_t level) {
    resistance = level;
    KelvoDeviceAndroid::SetCurrentResistance(level);
}

void SCResistanceControl::Stop() {
    // Disabled first, so that no later Update overwrites the 0.
    SetEnabled(false);
    SetResistance(0);
}

}  // namespace scenic
