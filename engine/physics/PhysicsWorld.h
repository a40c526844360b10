#pragma once
// The Bullet world behind the physics components (internal to engine/physics). It keeps every
// enabled collider and body, brings Bullet up to date with the Transforms, steps it once per fixed
// step, writes the bodies' poses back, and reports contacts and trigger overlaps to the objects.
//
// Order of a fixed step: components changed since the last step are rebuilt; written Transforms
// move their Bullet objects; Bullet steps; dynamic bodies write their Transforms; colliders that
// bodies carry follow; then contact callbacks (enter, stay, exit), then trigger callbacks. A pair
// whose collider was disabled, deactivated or destroyed is forgotten without an exit callback.

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
struct RaycastHit;

namespace detail {
struct ColliderEntry;
struct BodyEntry;
struct PairRecord;
}  // namespace detail

// Where a swept controller capsule first touched something.
struct SweepHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;      // towards the capsule
    float fraction = 0;  // of the sweep's length
};

class PhysicsWorld {
public:
    // The one world; it hooks itself into the loop's fixed step the first time it is asked for.
    static PhysicsWorld& Get();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    // The simulated body, brought up to date first; none while the body is out of the world.
    btRigidBody* Simulated(const Rigidbody& body);
    [[nodiscard]] Rigidbody* CarrierOf(const Collider& collider) const;

    [[nodiscard]] Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);

    // Rebuilds what changed and moves Bullet objects to their Transforms. Queries leave out the
    // dynamic bodies: a body whose Transform was written goes there at the next fixed step.
    void Prepare(bool bodiesToo = false);
    void Step(float seconds);
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                 int layerMask);

    // Character controller support: the capsule's centre swept from one point to another, pushed
    // out of what it overlaps, and moved to its new place after a Move.
    [[nodiscard]] std::optional<SweepHit> Sweep(const CharacterController& controller, const Vector3& from,
                                                const Vector3& to);
    [[nodiscard]] Vector3 Depenetrate(const CharacterController& controller, Vector3 center);
    void Moved(const CharacterController& controller);
    // Where the centre of a collider's shape lies in the world.
    [[nodiscard]] Vector3 ShapeCenter(const Collider& collider) const;

private:
    PhysicsWorld();
    ~PhysicsWorld();

    void CreateBulletWorld();
    void Reset();
    void Reconcile();
    void RebuildShape(detail::ColliderEntry& entry);
    void BuildStandalone(detail::ColliderEntry& entry);
    void RemoveStandalone(detail::ColliderEntry& entry);
    void BuildBody(detail::BodyEntry& entry);
    void DestroyBody(detail::BodyEntry& entry);
    [[nodiscard]] detail::ColliderEntry* FindShape(const detail::BodyEntry& entry) const;
    [[nodiscard]] detail::BodyEntry* FindCarrier(const detail::ColliderEntry& entry) const;
    void SyncCollider(detail::ColliderEntry& entry);
    void SyncBody(detail::BodyEntry& entry);
    void WriteBack();
    void CollectContacts(std::vector<detail::PairRecord>& out) const;
    void CollectOverlaps(std::vector<detail::PairRecord>& out);
    void Report(const std::vector<detail::PairRecord>& previous,
                const std::vector<detail::PairRecord>& current, bool triggers);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<detail::ColliderEntry>> colliders_;  // in the order they came
    std::vector<std::unique_ptr<detail::BodyEntry>> bodies_;
    std::vector<detail::PairRecord> contacts_;  // touching after the last step, by key
    std::vector<detail::PairRecord> overlaps_;  // trigger overlaps after the last step, by key
    unsigned long long nextId_ = 1;
    bool dirty_ = false;
    Vector3 gravity_;
};

}  // namespace engine
