// The physics world: the engine's colliders, bodies and character controllers mirrored into one
// Bullet world, stepped at the fixed step, with trigger and collision events sent back by name.
//
// Sections, in file order:
//   Entries        ColliderEntry and BodyEntry: what the world keeps of each collider and body
//   Helpers        shape building, scaling, layer masks and pair records (anonymous namespace)
//   Lifetime       the one world, its Bullet objects and its reset between scenes and tests
//   Registration   colliders and bodies joining, changing and leaving
//   Keeping Bullet up to date
//                  reconciling which collider shapes which body, rebuilding shapes, copying
//                  poses in before a step and out after it
//   The fixed step stepping, collecting contacts and overlaps, reporting enter/stay/exit
//   Queries        ray casts, controller sweeps and depenetration

#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/PhysicsEvents.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {

// Bullet objects carry the address of this entry as their user pointer, so it must not move while
// they live; colliders_ holds it by unique_ptr and can grow freely. The collider either shapes a
// body and has no object, or stands on its own.
struct ColliderEntry {
    Collider* collider = nullptr;
    // Given anew at each registration, so a collider that was disabled and enabled again does not
    // pass for its former self in Report.
    unsigned long long id = 0;
    bool controller = false;  // an upright capsule, always kinematic
    bool solid = false;       // may shape a rigid body (not a controller, a mesh or a height field)
    std::unique_ptr<btCollisionShape> shape;
    // The world scale the shape was built at; a different scale on the Transform makes the sync
    // rebuild it.
    Vector3 shapeScale;
    Vector3 offset;  // of the shape's centre in the object's frame
    bool shapeDirty = true;
    std::unique_ptr<btCollisionObject> object;  // when it stands on its own
    BodyEntry* body = nullptr;                  // the body it shapes or that carries it
    bool shapesBody = false;
    BodyEntry* wantedBy = nullptr;  // scratch of Reconcile
    // The Transform's pose when last copied, not the pose of the shape's centre. The sync compares
    // against it to find out whether the Transform was written.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
};

// body is null from DestroyBody until BuildBody runs again; dirty asks the next Reconcile for
// that. The shape belongs to shapeEntry, so the body must be destroyed before that shape is.
struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> emptyShape;  // for a body without a collider
    ColliderEntry* shapeEntry = nullptr;
    bool dirty = true;
    float dampingStep = 0;  // the step the damping was converted for
    Vector3 syncedPosition;
    Quaternion syncedRotation;
};

// Two colliders that touch or overlap, keyed by their ids (lower first).
struct PairRecord {
    unsigned long long idA = 0;
    unsigned long long idB = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    std::vector<ContactPoint> contacts;  // as a sees them (contact pairs only)

    // Sorts by idA, then by idB: (1, 9) comes before (2, 3). Report relies on this order to walk
    // two lists side by side.
    [[nodiscard]] bool operator<(const PairRecord& o) const {
        return idA != o.idA ? idA < o.idA : idB < o.idB;
    }
    [[nodiscard]] bool SameKey(const PairRecord& o) const { return idA == o.idA && idB == o.idB; }
};

}  // namespace detail

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::PairRecord;

namespace {

// Points closer than this stay apart: the gap a controller keeps, and how deep it must be in
// something before it is pushed out.
constexpr float kContactGap = 0.01f;
// Caps the length of a ray, since an infinite maxDistance would give Bullet an end point that is
// not finite.
constexpr float kFarAway = 1e5f;
// Speeds below which Bullet may put a body to sleep; WriteBack leaves the Transform of a sleeping
// body alone.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// Null for a body without a collider too, because BuildBody then stores a null user pointer;
// callers must check.
ColliderEntry* EntryOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderEntry*>(object->getUserPointer()) : nullptr;
}
ColliderEntry* EntryOf(const btBroadphaseProxy* proxy) {
    return EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Compares exactly, with no tolerance, so that even the smallest write to a Transform reaches
// Bullet. This works because the synced pose is stored as the Transform reads it back.
bool SamePose(const Vector3& p, const Quaternion& r, const Vector3& sp, const Quaternion& sr) {
    return p.x == sp.x && p.y == sp.y && p.z == sp.z && r.x == sr.x && r.y == sr.y && r.z == sr.z &&
           r.w == sr.w;
}
bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Bullet scales velocities by (1 - d)^step; the body's drag asks for 1 / (1 + drag * step).
float BulletDamping(float drag, float step) {
    if (drag <= 0 || step <= 0)
        return 0;
    // With drag 1 and a step of 0.02 the body should keep 1 / 1.02 = 0.980 of its speed. Raised to
    // the power 50 that is about 0.372, so d is about 0.628, and Bullet's (1 - d)^0.02 gives 0.980
    // again.
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step), 0.0f, 1.0f);
}

// Bullet multiplies the motion it gives a body by these factors, so 0 freezes an axis and 1 leaves
// it free.
btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return {HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f};
}

// Bodies meet what is solid; triggers are tested on their own, and static or kinematic objects
// need no contacts among themselves. A body never collides with what it carries.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxyA->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxyB->m_clientObject);
        // Triggers carry no contact response; CollectOverlaps finds what they touch instead.
        if (!a->hasContactResponse() || !b->hasContactResponse())
            return false;
        // Controllers and carried colliders are kinematic, so they make no contact records with
        // static ground or with one another.
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject())
            return false;
        const ColliderEntry* ea = EntryOf(a);
        const ColliderEntry* eb = EntryOf(b);
        // ea->body must be non-null: two colliders without a body both hold null there and would
        // otherwise count as sharing one.
        return !(ea && eb && ea->body && ea->body == eb->body);
    }
};

// What a query may touch: a live collider, not a trigger, not the asking one or what shares its
// body.
bool Solid(const ColliderEntry* candidate, const ColliderEntry* self) {
    // self is null for a ray, which has no collider of its own to leave out.
    if (!candidate || candidate->collider->isTrigger() || candidate == self)
        return false;
    return !(self && self->body && candidate->body == self->body);
}

// Finds the nearest solid hit on the layers of the mask. needsCollision turns candidates away
// before their shape is tested.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, int mask)
        : ClosestRayResultCallback(from, to), layerMask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* entry = EntryOf(proxy);
        if (!Solid(entry, nullptr))
            return false;
        const int layer = entry->collider->gameObject().layer();
        // The range check keeps the shift within 32 bits. A mask of 256 lets layer 8 through: 256
        // >> 8 is 1, and its lowest bit is set.
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction <= 0)
            return m_closestHitFraction;  // the ray starts inside it
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int layerMask;
};

// Finds the first surface that stands in the way of a controller's capsule, leaving out the
// controller itself and whatever shares its body.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const ColliderEntry* self)
        : ClosestConvexResultCallback(from, to), selfEntry(self), motion(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Solid(EntryOf(proxy), selfEntry); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet may give the normal in the hit object's frame; it has to be turned into world
        // space before it is compared with the motion.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the capsule moves along or away from does not stop it.
        if (normal.dot(motion) >= 0)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const ColliderEntry* selfEntry;
    btVector3 motion;
};

// The deepest overlap of one object with anything solid.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const ColliderEntry* self) : selfEntry(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Solid(EntryOf(proxy), selfEntry); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet's distance is negative in an overlap, so depth is positive there.
        const float depth = -point.getDistance();
        if (depth <= deepest)
            return 0;
        deepest = depth;
        // The normal points from the second object to the first.
        push =
            EntryOf(a->getCollisionObject()) == selfEntry ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        return 0;
    }
    const ColliderEntry* selfEntry;
    // Starts at the gap, so shallower overlaps are not recorded, and a value still equal to the
    // gap tells Depenetrate that nothing is left to solve.
    float deepest = kContactGap;
    btVector3 push{0, 0, 0};
};

// Every solid or trigger collider that overlaps one trigger.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    explicit OverlapCallback(const ColliderEntry* self) : selfEntry(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* entry = EntryOf(proxy);
        if (!entry || entry == selfEntry)
            return false;
        // A trigger does not sense the body that carries it, nor other colliders on that body.
        return !(selfEntry->body && entry->body == selfEntry->body);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points of shapes that are close but still apart; those do not count
        // as an overlap.
        if (point.getDistance() > 0)
            return 0;
        ColliderEntry* other = EntryOf(a->getCollisionObject());
        if (other == selfEntry)
            other = EntryOf(b->getCollisionObject());
        // One pair can give several points in a row, so this drops direct repeats. Repeats further
        // back are removed in CollectOverlaps.
        if (other && (found.empty() || found.back() != other))
            found.push_back(other);
        return 0;
    }
    const ColliderEntry* selfEntry;
    std::vector<ColliderEntry*> found;
};

// Puts the lower id first whichever way the pair was found: ids 7 and 3 make a the collider with
// 3. The same two colliders thus have the same key in each step.
PairRecord MakePair(const ColliderEntry& first, const ColliderEntry& second) {
    const bool ordered = first.id < second.id;
    const ColliderEntry& a = ordered ? first : second;
    const ColliderEntry& b = ordered ? second : first;
    return {a.id, b.id, Ref<Collider>(a.collider), Ref<Collider>(b.collider), {}};
}

// Builds one side's view of a contact. The points are stored as a sees them; for b, flip turns
// each normal and swaps the two colliders. It works on a copy, so the record can serve both sides.
Collision CollisionFor(Collider& other, const std::vector<ContactPoint>& contacts, bool flip) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.contacts = contacts;
    if (flip) {
        for (ContactPoint& c : collision.contacts) {
            c.normal = -c.normal;
            std::swap(c.thisCollider, c.otherCollider);
        }
    }
    return collision;
}

}  // namespace

// --- Lifetime ---------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components that outlive a test run may still unregister at exit.
    static PhysicsWorld* world = [] {
        // Runs once, at the first call. The registered lambdas call Get themselves, so they must
        // not run before this initialiser has returned.
        auto* w = new PhysicsWorld();
        Loop::AddSystem(FramePhase::FixedStep, [] { Get().Step(Time::deltaTime()); });
        Loop::AddResetHook([] { Get().Reset(); });
        return w;
    }();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    CreateBulletWorld();
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::CreateBulletWorld() {
    // The old world goes first, because it holds plain pointers to the dispatcher, broadphase,
    // solver and configuration that are replaced below.
    world_.reset();
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    pairFilter_ = std::make_unique<PairFilter>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    // Set while the world is still empty, so that no pair gets in unfiltered.
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Gravity starts over with the world, so Reset also drops a value given by SetGravity.
    gravity_ = {0, -9.81f, 0};
    world_->setGravity(ToBullet(gravity_));
}

// Between tests every object is gone already; a fresh Bullet world makes the next run repeat
// this one exactly.
void PhysicsWorld::Reset() {
    // Objects and bodies leave the old world while their shapes still exist; the lists that own
    // the shapes are cleared after both loops. Clearing entry_ makes a later Remove from the same
    // component do nothing.
    for (auto& entry : colliders_) {
        RemoveStandalone(*entry);
        entry->collider->entry_ = nullptr;
    }
    for (auto& entry : bodies_) {
        DestroyBody(*entry);
        entry->rigidbody->entry_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
    contacts_.clear();
    overlaps_.clear();
    // Ids order the records and so the events; starting from 1 again makes a repeated run report
    // in the same order.
    nextId_ = 1;
    dirty_ = false;
    CreateBulletWorld();
}

// --- Registration -----------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    // A second registration is ignored, so a collider has at most one entry.
    if (collider.entry_)
        return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->id = nextId_++;
    entry->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // Only a solid collider can be picked by FindShape; the others stand on their own even on an
    // object with a Rigidbody.
    entry->solid = !entry->controller && !dynamic_cast<MeshCollider*>(&collider) &&
                   !dynamic_cast<HeightFieldCollider*>(&collider);
    collider.entry_ = entry.get();
    colliders_.push_back(std::move(entry));
    // Nothing is built in Bullet yet. The next Reconcile does it, so several changes in a row cost
    // one pass.
    dirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry)
        return;
    // A body must let go of the shape before the shape goes.
    for (auto& body : bodies_) {
        if (body->shapeEntry != entry)
            continue;
        DestroyBody(*body);
        body->shapeEntry = nullptr;
        // Even if no other collider can take over, the body must be built again, then with the
        // empty shape.
        body->dirty = true;
    }
    RemoveStandalone(*entry);
    collider.entry_ = nullptr;
    // This frees the entry and its shape, so every Bullet object that uses them must be gone by
    // now.
    std::erase_if(colliders_, [entry](const auto& e) { return e.get() == entry; });
    dirty_ = true;
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (!collider.entry_)
        return;
    ColliderEntry& entry = *collider.entry_;
    // The shape is rebuilt at once: the old one may refer to data the collider has just replaced.
    if (entry.shapesBody && entry.body) {
        // DestroyBody saves the velocities in the Rigidbody, and BuildBody gives them back, so
        // changing a shape does not stop a moving body.
        DestroyBody(*entry.body);
        entry.body->dirty = true;
    }
    RemoveStandalone(entry);
    // The next Reconcile calls MakeShape and ShapeOffset again and puts the collider back into the
    // world.
    entry.shapeDirty = true;
    dirty_ = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.entry_)
        return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &body;
    body.entry_ = entry.get();
    bodies_.push_back(std::move(entry));
    dirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyEntry* entry = body.entry_;
    if (!entry)
        return;
    // Done before the entry is freed, as it copies the last velocities to the Rigidbody and takes
    // the body out of the world.
    DestroyBody(*entry);
    for (auto& collider : colliders_) {
        if (collider->body != entry)
            continue;
        // The colliders it shaped or carried must forget the entry, which is freed below.
        collider->body = nullptr;
        if (collider->shapesBody)
            collider->shapeDirty = true;  // it stands on its own again
    }
    body.entry_ = nullptr;
    std::erase_if(bodies_, [entry](const auto& e) { return e.get() == entry; });
    dirty_ = true;
}

// For settings that are read when the body is built: it is dropped now and rebuilt from the
// Rigidbody in the next Reconcile.
void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (!body.entry_)
        return;
    DestroyBody(*body.entry_);
    body.entry_->dirty = true;
    dirty_ = true;
}

// Reconciles first, so a body added or changed a moment ago is already built. Don't keep the
// pointer: a later change to the body or its shape destroys what it points at.
btRigidBody* PhysicsWorld::Simulated(const Rigidbody& body) {
    Reconcile();
    return body.entry_ ? body.entry_->body.get() : nullptr;
}

// The entry knows its carrier only after a Reconcile; until then, and for a collider that is not
// registered, the parents are searched.
Rigidbody* PhysicsWorld::CarrierOf(const Collider& collider) const {
    if (collider.entry_ && collider.entry_->body)
        return collider.entry_->body->rigidbody;
    return collider.GetComponentInParent<Rigidbody>();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Kept for the bodies built later, which read it in BuildBody.
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    // Bullet gives the new gravity to awake bodies only.
    for (auto& entry : bodies_)
        if (entry->body && entry->rigidbody->useGravity())
            entry->body->setGravity(ToBullet(gravity));
}

// --- Keeping Bullet up to date ----------------------------------------------------------------

ColliderEntry* PhysicsWorld::FindShape(const BodyEntry& entry) const {
    // The first fitting component wins, so the order of the components decides. Only the body's
    // own object is searched; colliders on children are carried and do not shape it.
    for (const auto& component : entry.rigidbody->gameObject().components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->entry_ && collider->entry_->solid && !collider->isTrigger())
            return collider->entry_;
    }
    return nullptr;
}

BodyEntry* PhysicsWorld::FindCarrier(const ColliderEntry& entry) const {
    auto* body = entry.collider->GetComponentInParent<Rigidbody>();
    // Null when the body found is not registered, and the collider then counts as standing without
    // a carrier.
    return body ? body->entry_ : nullptr;
}

// Brings roles, shapes and Bullet objects in line after a registration or a change. It settles
// which collider shapes which body, then updates the colliders, and builds the bodies last.
void PhysicsWorld::Reconcile() {
    if (!dirty_)
        return;
    // Cleared first, so a change made during the pass would still ask for another one.
    dirty_ = false;
    for (auto& body : bodies_) {
        ColliderEntry* shape = FindShape(*body);
        if (shape != body->shapeEntry) {
            // The body is destroyed while its old shape still exists; the collider loop below may
            // replace that shape.
            DestroyBody(*body);
            body->shapeEntry = shape;
            body->dirty = true;
        }
    }
    // Turns the link round, from body to shape into shape to body, so the next loop can read each
    // collider's role directly.
    for (auto& collider : colliders_) collider->wantedBy = nullptr;
    for (auto& body : bodies_)
        if (body->shapeEntry)
            body->shapeEntry->wantedBy = body.get();
    for (auto& collider : colliders_) {
        ColliderEntry& c = *collider;
        const bool shapes = c.wantedBy != nullptr;
        BodyEntry* carrier = shapes ? c.wantedBy : FindCarrier(c);
        // A new carrier matters even if the shape stays the same: the object may have to change
        // between static and kinematic.
        const bool roleChanged = shapes != c.shapesBody || carrier != c.body;
        // RebuildShape also drops the standalone object, so a collider that does not shape a body
        // is built again below.
        if (c.shapeDirty)
            RebuildShape(c);
        c.shapesBody = shapes;
        c.body = carrier;
        if (shapes)
            RemoveStandalone(c);
        else if (!c.object || roleChanged)
            BuildStandalone(c);
    }
    // Last, because a body reads the shape and offset that the loop above may have just rebuilt.
    for (auto& body : bodies_)
        if (body->dirty)
            BuildBody(*body);
}

// Replaces the shape, which frees the old one. The standalone object is removed here, but a body
// that uses the shape must be destroyed by the caller first.
void PhysicsWorld::RebuildShape(ColliderEntry& entry) {
    RemoveStandalone(entry);
    entry.shapeScale = entry.collider->transform().lossyScale();
    // May be null, as for a mesh or height field without data; the collider then stays registered
    // but has no object.
    entry.shape = entry.collider->MakeShape(entry.shapeScale);
    entry.offset = entry.collider->ShapeOffset(entry.shapeScale);
    entry.shapeDirty = false;
}

void PhysicsWorld::BuildStandalone(ColliderEntry& entry) {
    RemoveStandalone(entry);
    if (!entry.shape)
        return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(entry.shape.get());
    int flags = object->getCollisionFlags();
    // The trigger stays in the world for overlap tests but pushes nothing, and PairFilter keeps it
    // out of the contacts.
    if (entry.collider->isTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (entry.controller || entry.body) {
        // It moves: dynamic bodies must see it as a pusher, not as a wall that jumps.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A kinematic object is moved by its Transform and not by forces, so Bullet must not put
        // it to sleep.
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    object->setCollisionFlags(flags);
    object->setUserPointer(&entry);
    const Transform& t = entry.collider->transform();
    // Stores the Transform's own pose, so the next SyncCollider finds nothing to do unless the
    // Transform is written.
    entry.syncedPosition = t.position();
    entry.syncedRotation = t.rotation();
    // A controller stays upright, but ShapeCenter still turns its offset with the object.
    object->setWorldTransform(
        btTransform(ToBullet(entry.controller ? Quaternion::identity() : entry.syncedRotation),
                    ToBullet(ShapeCenter(*entry.collider))));
    world_->addCollisionObject(object.get());
    // Bullet holds a plain pointer; the entry owns the object and must take it out of the world
    // before freeing it.
    entry.object = std::move(object);
}

// Does nothing without an object, so callers need not check first.
void PhysicsWorld::RemoveStandalone(ColliderEntry& entry) {
    if (!entry.object)
        return;
    world_->removeCollisionObject(entry.object.get());
    entry.object.reset();
}

void PhysicsWorld::BuildBody(BodyEntry& entry) {
    DestroyBody(entry);
    entry.dirty = false;
    Rigidbody& rb = *entry.rigidbody;
    btCollisionShape* shape = entry.shapeEntry ? entry.shapeEntry->shape.get() : nullptr;
    if (!shape) {
        // Bullet needs a shape even for a body without a collider. The empty one is made once and
        // kept for later rebuilds.
        if (!entry.emptyShape)
            entry.emptyShape = std::make_unique<btEmptyShape>();
        shape = entry.emptyShape.get();
    }
    // Bullet takes mass 0 as immovable, which is right for a kinematic body. A dynamic body with
    // mass 0 gets 1e-7 instead, so it still moves.
    const float mass = rb.isKinematic() ? 0.0f : std::max(rb.mass(), 1e-7f);
    btVector3 inertia(0, 0, 0);
    // The empty shape has no inertia to compute. The inertia stays zero, which Bullet takes as a
    // body that torques do not turn.
    if (mass > 0 && shape != entry.emptyShape.get())
        shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    const Transform& t = rb.transform();
    entry.syncedPosition = t.position();
    entry.syncedRotation = t.rotation();
    // Bullet's body sits at the shape's centre, not at the object's origin. An unrotated object at
    // (0, 5, 0) with offset (0, 1, 0) has its body at (0, 6, 0); WriteBack takes the offset off
    // again.
    const Vector3 offset = entry.shapeEntry ? entry.shapeEntry->offset : Vector3::zero();
    info.m_startWorldTransform = btTransform(ToBullet(entry.syncedRotation),
                                             ToBullet(entry.syncedPosition + entry.syncedRotation * offset));
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(entry.shapeEntry);
    if (rb.isKinematic()) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    // Must be set before addRigidBody, which otherwise gives the body the world's gravity.
    if (!rb.useGravity())
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const RigidbodyConstraints c = rb.constraints();
    body->setLinearFactor(Factors(c, RigidbodyConstraints::FreezePositionX,
                                  RigidbodyConstraints::FreezePositionY,
                                  RigidbodyConstraints::FreezePositionZ));
    body->setAngularFactor(Factors(c, RigidbodyConstraints::FreezeRotationX,
                                   RigidbodyConstraints::FreezeRotationY,
                                   RigidbodyConstraints::FreezeRotationZ));
    body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    entry.dampingStep = Time::fixedDeltaTime();
    body->setDamping(BulletDamping(rb.drag(), entry.dampingStep),
                     BulletDamping(rb.angularDrag(), entry.dampingStep));
    world_->addRigidBody(body.get());
    // Set after the body is added, since adding it can overwrite its gravity.
    body->setGravity(rb.useGravity() ? ToBullet(gravity_) : btVector3(0, 0, 0));
    if (!rb.isKinematic()) {
        // Gives back what DestroyBody saved, so a rebuild goes unnoticed in the motion.
        body->setLinearVelocity(ToBullet(rb.velocity_));
        body->setAngularVelocity(ToBullet(rb.angularVelocity_));
        body->applyCentralForce(ToBullet(rb.pendingForce_));
    }
    // Cleared for a kinematic body too, so old forces do not act when it becomes dynamic later.
    rb.pendingForce_ = Vector3::zero();
    entry.body = std::move(body);
}

// Takes the body out of the world and keeps its velocities in the Rigidbody. It does not mark the
// entry dirty: a caller that wants the body back does that or calls BuildBody.
void PhysicsWorld::DestroyBody(BodyEntry& entry) {
    if (!entry.body)
        return;
    Rigidbody& rb = *entry.rigidbody;
    // Both are checked because the Rigidbody's setting may have changed while the Bullet body is
    // still of the old kind. Velocities survive only if it was dynamic and still is.
    const bool moving = !rb.isKinematic() && !entry.body->isStaticOrKinematicObject();
    rb.velocity_ = moving ? FromBullet(entry.body->getLinearVelocity()) : Vector3::zero();
    rb.angularVelocity_ = moving ? FromBullet(entry.body->getAngularVelocity()) : Vector3::zero();
    world_->removeRigidBody(entry.body.get());
    entry.body.reset();
}

Vector3 PhysicsWorld::ShapeCenter(const Collider& collider) const {
    const Transform& t = collider.transform();
    // A registered collider uses the offset from its last RebuildShape, so it must have been
    // reconciled first; before that the offset is still zero.
    const Vector3 offset = collider.entry_ ? collider.entry_->offset : collider.ShapeOffset(t.lossyScale());
    return t.position() + t.rotation() * offset;
}

// Copies a Transform to a standalone object, doing the least it can: a new scale needs a new
// shape, a new pose just moves the object, and an unchanged pose costs a comparison.
void PhysicsWorld::SyncCollider(ColliderEntry& entry) {
    if (entry.shapesBody)
        return;  // its body follows the Transform
    const Transform& t = entry.collider->transform();
    if (!SameVector(t.lossyScale(), entry.shapeScale)) {
        RebuildShape(entry);
        BuildStandalone(entry);
        return;
    }
    if (!entry.object)
        return;
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (SamePose(position, rotation, entry.syncedPosition, entry.syncedRotation))
        return;
    entry.syncedPosition = position;
    entry.syncedRotation = rotation;
    const Quaternion shapeRotation = entry.controller ? Quaternion::identity() : rotation;
    entry.object->setWorldTransform(
        btTransform(ToBullet(shapeRotation), ToBullet(position + rotation * entry.offset)));
    // Queries between steps look objects up by their bounding box, so a moved object with an old
    // box could be missed.
    world_->updateSingleAabb(entry.object.get());
}

void PhysicsWorld::SyncBody(BodyEntry& entry) {
    if (!entry.body)
        return;
    btRigidBody& body = *entry.body;
    const Rigidbody& rb = *entry.rigidbody;
    const Transform& t = rb.transform();
    if (entry.shapeEntry && !SameVector(t.lossyScale(), entry.shapeEntry->shapeScale)) {
        // The order matters: the body lets go of the shape, the shape is replaced, and the body is
        // built on the new one.
        DestroyBody(entry);
        RebuildShape(*entry.shapeEntry);
        BuildBody(entry);
        return;
    }
    // Bullet's damping depends on the length of the step, so the drag is converted again when the
    // fixed step changes.
    if (entry.dampingStep != Time::fixedDeltaTime()) {
        entry.dampingStep = Time::fixedDeltaTime();
        body.setDamping(BulletDamping(rb.drag(), entry.dampingStep),
                        BulletDamping(rb.angularDrag(), entry.dampingStep));
    }
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (SamePose(position, rotation, entry.syncedPosition, entry.syncedRotation))
        return;
    // The Transform was written: the body goes there.
    entry.syncedPosition = position;
    entry.syncedRotation = rotation;
    const Vector3 offset = entry.shapeEntry ? entry.shapeEntry->offset : Vector3::zero();
    const btTransform pose(ToBullet(rotation), ToBullet(position + rotation * offset));
    body.setWorldTransform(pose);
    if (!body.isKinematicObject()) {
        // Kinematic bodies keep the old pose as the start of their motion, so Bullet knows how
        // fast they go; a dynamic body simply jumps.
        body.setInterpolationWorldTransform(pose);
        // A sleeping body is not simulated; left asleep, it could hang in the air at its new
        // place.
        body.activate(true);
    }
    world_->updateSingleAabb(&body);
}

// Brings Bullet up to the Transforms before a step or a query. Without bodiesToo a dynamic body is
// left where the simulation has it, and a write to its Transform waits for Step, which passes
// true.
void PhysicsWorld::Prepare(bool bodiesToo) {
    Reconcile();
    for (auto& collider : colliders_) SyncCollider(*collider);
    for (auto& body : bodies_)
        if (bodiesToo || body->rigidbody->isKinematic())
            SyncBody(*body);
}

void PhysicsWorld::WriteBack() {
    for (auto& entry : bodies_) {
        // Only awake dynamic bodies were moved by Bullet; kinematic ones take their pose from the
        // Transform.
        if (!entry->body || entry->body->isStaticOrKinematicObject() || !entry->body->isActive())
            continue;
        const btTransform& pose = entry->body->getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation());
        const Vector3 offset = entry->shapeEntry ? entry->shapeEntry->offset : Vector3::zero();
        Transform& t = entry->rigidbody->transform();
        // Undoes the offset of BuildBody: a body at (0, 6, 0) with an unrotated offset of (0, 1,
        // 0) puts the object at (0, 5, 0).
        t.SetPosition(FromBullet(pose.getOrigin()) - rotation * offset);
        t.SetRotation(rotation);
        // What the Transform reads back, so that the next step does not take it for a write.
        entry->syncedPosition = t.position();
        entry->syncedRotation = t.rotation();
    }
}

// --- The fixed step ---------------------------------------------------------------------------

void PhysicsWorld::Step(float seconds) {
    if (colliders_.empty() && bodies_.empty())
        return;
    Prepare(true);
    // With 0 substeps allowed, Bullet makes one step of exactly this length and does not split or
    // interpolate the time. With no time to pass, contacts and overlaps are still collected.
    if (seconds > 0)
        world_->stepSimulation(seconds, 0, seconds);
    // Carried colliders read their place from the Transforms, so the poses go out before those are
    // synced and before overlaps are tested.
    WriteBack();
    // Colliders that the bodies carry move with them.
    for (auto& collider : colliders_)
        if (collider->body)
            SyncCollider(*collider);

    std::vector<PairRecord> contacts;
    CollectContacts(contacts);
    std::vector<PairRecord> overlaps;
    CollectOverlaps(overlaps);
    std::vector<PairRecord> previousContacts;
    // Report gets local lists, so nothing its callbacks do to the world can change a list while it
    // is being walked.
    previousContacts.swap(contacts_);
    std::vector<PairRecord> previousOverlaps;
    previousOverlaps.swap(overlaps_);
    Report(previousContacts, contacts, false);
    Report(previousOverlaps, overlaps, true);
    // Kept for the next step, where they are the previous lists that Enter, Stay and Exit are
    // judged against.
    contacts_ = std::move(contacts);
    overlaps_ = std::move(overlaps);
}

void PhysicsWorld::CollectContacts(std::vector<PairRecord>& out) const {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for shapes whose boxes overlap, even when the shapes do not
        // touch.
        if (manifold->getNumContacts() == 0)
            continue;
        ColliderEntry* first = EntryOf(manifold->getBody0());
        ColliderEntry* second = EntryOf(manifold->getBody1());
        if (!first || !second)
            continue;
        PairRecord pair = MakePair(*first, *second);
        // MakePair may have swapped the two, while Bullet's normal still follows its own order.
        // With first 7 and second 3, a is the second, so the normal is turned to point at a.
        const bool firstIsA = pair.idA == first->id;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet's normal points from the second body to the first.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            // The two surfaces each have their own contact point; the middle between them is
            // reported.
            const Vector3 at =
                (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            pair.contacts.push_back(
                {at, firstIsA ? normal : -normal, point.getDistance(), pair.a.get(), pair.b.get()});
        }
        out.push_back(std::move(pair));
    }
    // Report needs sorted lists, and sorting by id makes the order of events independent of
    // Bullet's order of manifolds.
    std::sort(out.begin(), out.end());
}

void PhysicsWorld::CollectOverlaps(std::vector<PairRecord>& out) {
    for (auto& entry : colliders_) {
        if (!entry->object || !entry->collider->isTrigger())
            continue;
        OverlapCallback callback(entry.get());
        // Tests the trigger directly, without the contact pairs, so it also finds static colliders
        // and other triggers, which PairFilter keeps apart.
        world_->contactTest(entry->object.get(), callback);
        for (ColliderEntry* other : callback.found) out.push_back(MakePair(*entry, *other));
    }
    std::sort(out.begin(), out.end());
    // Two triggers that overlap find each other twice.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const PairRecord& x, const PairRecord& y) { return x.SameKey(y); }),
              out.end());
}

// Compares two sorted lists and sends the events. All events are gathered before the first is
// sent, because a callback may destroy, disable or move colliders.
void PhysicsWorld::Report(const std::vector<PairRecord>& previous, const std::vector<PairRecord>& current,
                          bool triggers) {
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        const PairRecord* pair;
    };
    std::vector<Event> events;
    // Both lists are sorted by key: one walk finds what began, went on and ended.
    auto live = [](const PairRecord& pair) {
        auto same = [](const Ref<Collider>& ref, unsigned long long id) {
            const Collider* c = ref.get();
            // An Exit is sent only while both colliders are still in the world under the id they
            // had. One that was disabled or destroyed gets no Exit, even if it has been enabled
            // again since.
            return c && !c->destroyRequested() && c->isActiveAndEnabled() && c->entry_ && c->entry_->id == id;
        };
        return same(pair.a, pair.idA) && same(pair.b, pair.idB);
    };
    std::size_t p = 0;
    std::size_t c = 0;
    while (p < previous.size() || c < current.size()) {
        // With previous (1,2), (1,3) and current (1,3), (2,3), the walk gives Exit for (1,2), Stay
        // for (1,3) and Enter for (2,3).
        if (c == current.size() || (p < previous.size() && previous[p] < current[c])) {
            if (live(previous[p]))
                events.push_back({Kind::Exit, &previous[p]});
            ++p;
        } else if (p == previous.size() || current[c] < previous[p]) {
            events.push_back({Kind::Enter, &current[c]});
            ++c;
        } else {
            // Takes the current record, whose contact points are those of this step.
            events.push_back({Kind::Stay, &current[c]});
            ++p;
            ++c;
        }
    }
    for (const Event& event : events) {
        Collider* a = event.pair->a.get();
        Collider* b = event.pair->b.get();
        // An earlier callback may have destroyed either collider, which empties its Ref.
        if (!a || !b)
            continue;
        if (triggers) {
            using Hook = void (*)(GameObject&, Collider&);
            const Hook hook = event.kind == Kind::Enter  ? &PhysicsEvents::TriggerEnter
                              : event.kind == Kind::Stay ? &PhysicsEvents::TriggerStay
                                                         : &PhysicsEvents::TriggerExit;
            hook(a->gameObject(), *b);
            // Both are read again, since the first callback may have destroyed one of them.
            if ((b = event.pair->b.get()) && (a = event.pair->a.get()))
                hook(b->gameObject(), *a);
            continue;
        }
        using Hook = void (*)(GameObject&, const Collision&);
        const Hook hook = event.kind == Kind::Enter  ? &PhysicsEvents::CollisionEnter
                          : event.kind == Kind::Stay ? &PhysicsEvents::CollisionStay
                                                     : &PhysicsEvents::CollisionExit;
        const std::vector<ContactPoint> none;
        // An Exit points at the previous step's record, whose contact points no longer hold, so it
        // sends none.
        const auto& contacts = event.kind == Kind::Exit ? none : event.pair->contacts;
        hook(a->gameObject(), CollisionFor(*b, contacts, false));
        if ((b = event.pair->b.get()) && (a = event.pair->a.get()))
            hook(b->gameObject(), CollisionFor(*a, contacts, true));
    }
}

// --- Queries ----------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask) {
    const Vector3 unit = direction.normalized();
    // Written so that a NaN distance is refused as well; hit is left untouched whenever the result
    // is false.
    if (unit == Vector3::zero() || !(maxDistance > 0))
        return false;
    Prepare();
    const float length = std::min(maxDistance, kFarAway);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    RayCallback callback(from, to, layerMask);
    world_->rayTest(from, to, callback);
    if (!callback.hasHit())
        return false;
    const ColliderEntry* entry = EntryOf(callback.m_collisionObject);
    if (!entry)
        return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld).normalized();
    // The fraction is of the capped length: 0.25 of a ray of 100 is a distance of 25.
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = entry->collider;
    return true;
}

std::optional<SweepHit> PhysicsWorld::Sweep(const CharacterController& controller, const Vector3& from,
                                            const Vector3& to) {
    // Does not call Prepare: Move does that once before its sweeps, and the world must be up to
    // date by then.
    const ColliderEntry* entry = controller.entry_;
    if (!entry || !entry->shape)
        return std::nullopt;
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(to);
    // A sweep without length has no direction to stop.
    if ((end - start).length2() <= 0)
        return std::nullopt;
    SweepCallback callback(start, end, entry);
    // The cast needs a convex shape, which the controller's capsule is. Both ends have no rotation
    // because the capsule stays upright.
    world_->convexSweepTest(static_cast<const btConvexShape*>(entry->shape.get()),
                            btTransform(btQuaternion::getIdentity(), start),
                            btTransform(btQuaternion::getIdentity(), end), callback);
    if (!callback.hasHit())
        return std::nullopt;
    const ColliderEntry* other = EntryOf(callback.m_hitCollisionObject);
    if (!other)
        return std::nullopt;
    return SweepHit{other->collider, FromBullet(callback.m_hitPointWorld),
                    FromBullet(callback.m_hitNormalWorld).normalized(), callback.m_closestHitFraction};
}

// Pushes the capsule out of what it overlaps and returns the new centre. It moves the Bullet
// object but not the Transform, which Move writes at the end.
Vector3 PhysicsWorld::Depenetrate(const CharacterController& controller, Vector3 center) {
    const ColliderEntry* entry = controller.entry_;
    if (!entry || !entry->object)
        return center;
    btCollisionObject& object = *entry->object;
    // Each attempt solves the deepest overlap only, and a push may lead into another obstacle, so
    // it tries up to four times and then takes what it has.
    for (int attempt = 0; attempt < 4; ++attempt) {
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
        PenetrationCallback callback(entry);
        world_->contactTest(&object, callback);
        if (callback.deepest <= kContactGap)
            break;
        // Leaves half the gap as overlap: a depth of 0.05 is pushed by 0.045, and the 0.005 that
        // remains is under the threshold, so the next attempt ends.
        center += FromBullet(callback.push) * (callback.deepest - kContactGap * 0.5f);
    }
    // After a fourth push the object still stands at the centre before it, so the final one is set
    // here.
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    return center;
}

// Called once Move has written the Transform. Recording the pose keeps SyncCollider from taking it
// for a new write, and the refreshed box lets later queries find the capsule at its new place.
void PhysicsWorld::Moved(const CharacterController& controller) {
    ColliderEntry* entry = controller.entry_;
    if (!entry || !entry->object)
        return;
    const Transform& t = controller.transform();
    entry->syncedPosition = t.position();
    entry->syncedRotation = t.rotation();
    entry->object->setWorldTransform(
        btTransform(btQuaternion::getIdentity(),
                    ToBullet(entry->syncedPosition + entry->syncedRotation * entry->offset)));
    world_->updateSingleAabb(entry->object.get());
}

}  // namespace engine
