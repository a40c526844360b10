#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PhysicsEvents.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The capsule stops this far short of what it meets, so that the next sweep starts outside it.
constexpr float kGap = 0.01f;
constexpr int kSlides = 4;
constexpr float kTiny = 1e-5f;

// A move is done in passes, so that ground neither slows walking nor makes the capsule slide
// down: up (the climb of the move), sideways (sliding along what it meets), down (the fall of the
// move, stopping on walkable ground). A move blocked sideways is tried again lifted by the step
// height, and set down again after it; the one that gets further is kept.
enum class Pass { Up, Side, Down };

struct Touch {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 direction;
    float length;
};

struct MoveState {
    Vector3 center;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<Touch> touches;
};

void Slide(PhysicsWorld& world, const CharacterController& controller, MoveState& state, Vector3 motion,
           Pass pass, bool climbing) {
    const float walkable = std::cos(controller.slopeLimit() * Mathf::Deg2Rad) - 1e-4f;
    for (int i = 0; i < kSlides; ++i) {
        const float length = motion.magnitude();
        if (length < kTiny)
            return;
        const Vector3 direction = motion / length;
        const auto hit = world.Sweep(controller, state.center, state.center + motion);
        if (!hit) {
            state.center += motion;
            return;
        }
        const float travel = std::max(0.0f, hit->fraction * length - kGap);
        state.center += direction * travel;
        state.touches.push_back({Ref<Collider>(hit->collider), hit->point, hit->normal, direction, travel});
        const bool ground = hit->normal.y >= walkable;
        if (pass == Pass::Up) {
            if (climbing)
                state.flags |= CollisionFlags::Above;
            return;
        }
        if (pass == Pass::Down && ground) {
            state.flags |= CollisionFlags::Below;
            return;
        }
        state.flags |= ground ? CollisionFlags::Below : CollisionFlags::Sides;
        // Walking up walkable ground, the capsule goes on along it from just off it: a sweep that
        // starts touching the surface would meet it at once and end the move there.
        if (pass == Pass::Side && ground)
            state.center += hit->normal * kGap;
        Vector3 rest = direction * (length - travel);
        rest -= hit->normal * Vector3::Dot(rest, hit->normal);
        // A wall or a steep slope is slid along, never climbed.
        if (pass == Pass::Side && !ground)
            rest.y = 0;
        motion = rest;
    }
}

}  // namespace

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        Log::Warning("physics",
                     "CharacterController.Move on \"" + gameObject().name() + "\", which is not active");
        return CollisionFlags::None;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Prepare();
    const Vector3 start = world.ShapeCenter(*this);
    MoveState state;
    state.center = world.Depenetrate(*this, start);

    const float up = std::max(motion.y, 0.0f);
    float down = std::max(-motion.y, 0.0f);
    const Vector3 sideways(motion.x, 0, motion.z);
    const bool walking = sideways.sqrMagnitude() > kTiny * kTiny;
    const MoveState before = state;

    // Most moves meet nothing they cannot slide over; only a blocked one tries again a step higher.
    if (up > 0)
        Slide(world, *this, state, {0, up, 0}, Pass::Up, true);
    if (walking)
        Slide(world, *this, state, sideways, Pass::Side, false);
    if (walking && stepOffset_ > 0 && HasFlag(state.flags, CollisionFlags::Sides)) {
        MoveState stepped = before;
        Slide(world, *this, stepped, {0, up + stepOffset_, 0}, Pass::Up, up > 0);
        const float risen = std::clamp(stepped.center.y - before.center.y - up, 0.0f, stepOffset_);
        Slide(world, *this, stepped, sideways, Pass::Side, false);
        Slide(world, *this, stepped, {0, -(risen + down), 0}, Pass::Down, false);
        const auto progress = [&](const MoveState& s) {
            return Vector3::Distance({s.center.x, 0, s.center.z}, {before.center.x, 0, before.center.z});
        };
        if (progress(stepped) > progress(state) + kTiny) {
            state = std::move(stepped);
            down = 0;  // the stepped move has come down already
        }
    }
    if (down > 0)
        Slide(world, *this, state, {0, -down, 0}, Pass::Down, false);

    transform().SetPosition(transform().position() + (state.center - start));
    world.Moved(*this);
    collisionFlags_ = state.flags;

    Ref<CharacterController> self(this);
    for (const Touch& touch : state.touches) {
        if (!self)
            break;
        Collider* other = touch.collider.get();
        if (!other)
            continue;
        const ControllerColliderHit hit{this,         other,           touch.point,
                                        touch.normal, touch.direction, touch.length};
        PhysicsEvents::ControllerHit(gameObject(), hit);
    }
    return state.flags;
}

void CharacterController::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vector3& scale) const {
    const Vector3 s = Abs(scale);
    return CapsuleCollider::MakeCapsule(radius_ * std::max(s.x, s.z), height_ * s.y);
}

Vector3 CharacterController::ShapeOffset(const Vector3& scale) const {
    return Vector3::Scale(center_, scale);
}

}  // namespace engine
