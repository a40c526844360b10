#pragma once
// Scene pieces for the physics tests: solid and trigger boxes, a ground slab, and a component that
// writes down every physics callback its object hears.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {

struct Heard {
    std::string what;   // "TriggerEnter", "CollisionStay", "ControllerHit", ...
    std::string other;  // the other object's name
    std::string otherTag;
    std::vector<ContactPoint> contacts;
    Vector3 normal;  // of a controller hit
};

class Recorder final : public Component {
public:
    std::vector<Heard> heard;

    [[nodiscard]] int Count(const std::string& what) const {
        int n = 0;
        for (const Heard& h : heard) n += h.what == what ? 1 : 0;
        return n;
    }
    // The kinds heard, with repeats of one kind in a row folded into one.
    [[nodiscard]] std::vector<std::string> Sequence() const {
        std::vector<std::string> kinds;
        for (const Heard& h : heard)
            if (kinds.empty() || kinds.back() != h.what)
                kinds.push_back(h.what);
        return kinds;
    }

protected:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", *c.collider, c.contacts); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider, c.contacts); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider, c.contacts); }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        Note("ControllerHit", *hit.collider);
        heard.back().normal = hit.normal;
    }

private:
    void Note(const std::string& what, Collider& other, const std::vector<ContactPoint>& contacts = {}) {
        heard.push_back({what, other.gameObject().name(), other.gameObject().tag(), contacts, {}});
    }
};

inline GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size,
                       bool trigger = false, const std::string& tag = "Untagged") {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.SetTag(tag);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
}

// A flat slab whose top face is at y = 0.
inline GameObject& Ground(float halfSize = 50) {
    return Box("Ground", {0, -0.5f, 0}, {2 * halfSize, 1, 2 * halfSize});
}

// A capsule walker whose feet stand at its object's position.
inline CharacterController& Walker(const std::string& name, const Vector3& feet) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(feet);
    auto& controller = object.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    return controller;
}

}  // namespace engine::testing
