/*
 * Three independent scene components that share no state; the engine calls each one's hooks. The
 * orientation one acts once at start, while the other two work frame by frame. The ground aligner
 * builds a target rotation from a ray hit and moves part of the way to it. The finger slider's
 * Update samples the pointer and times the looks, and Compare judges the way moved since the last
 * one.
 */
#include "games/common/GameSceneUtilities.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PrimaryPointer.h"

namespace gamekit {

void CommonLandScape::Start() {
    if (engine::Screen::orientation() != engine::ScreenOrientation::LandscapeLeft)
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void CommonVertical_ter::Update() {
    engine::Transform& node = transform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(node.position(), -node.up(), hit, kReach,
                                  engine::LayerMask::GetMask({"Terrain"})))
        return;
    const engine::Vector3 n = hit.normal;
    // The object's forward direction projected onto the ground plane.
    const engine::Vector3 along = engine::Vector3::Cross(n, engine::Vector3::Cross(node.forward(), n));
    // For a unit normal, along is forward minus its part on n: n = (0, 1, 0) and forward = (0,
    // -0.6, 0.8) give (0, 0, 0.8).
    const engine::Quaternion target = engine::Quaternion::LookRotation(along, n);
    node.SetRotation(engine::Quaternion::Slerp(node.rotation(), target, kTurnPerFrame));
}

void CommonFingerSlider::Update() {
    const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
    if (pointer.down) {
        remembered_ = pointer.position;
        sinceLook_ = 0;
        return;
    }
    if (!pointer.held)
        return;
    sinceLook_ += engine::Time::deltaTime();
    if (sinceLook_ < offsetTime)
        return;
    // Compare reads remembered_, so it has to run before the new position replaces the old one.
    sinceLook_ = 0;
    Compare(pointer.position);
    remembered_ = pointer.position;
}

void CommonFingerSlider::Compare(const engine::Vector2& current) const {
    // d points from the newer position back to the older: a drag of 80 pixels towards smaller x
    // gives d = (80, 0) and logs "right445".
    const engine::Vector2 d = remembered_ - current;
    if (d.x > d.y + SlidingDistance && d.y > -d.x - SlidingDistance)
        engine::Log::Info("gamekit", "right445");
    else if (d.y > d.x + SlidingDistance && d.y < -d.x - SlidingDistance)
        engine::Log::Info("gamekit", "left123");
}

}  // namespace gamekit
