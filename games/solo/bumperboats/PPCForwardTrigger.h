#pragma once
// A boat's bow zone: it holds the boat ("Player") that touches it, while it touches and for
// `validLength` seconds after. A boat newly entering it also clears its owner's `lastHitPlayer`,
// so the owner may score a border push again.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bumperboats {

class PPCBasePlayer;

class PPCForwardTrigger : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    engine::Ref<PPCBasePlayer> ownerPlayer;
    engine::Ref<engine::GameObject> hitPlayer;
    float hitTime = 0;  // seconds left
    float validLength = 0.5f;

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    // A boat other than the owner.
    [[nodiscard]] bool IsRival(const engine::Collider& other) const;
    void Hold(engine::GameObject& boat);
};

}  // namespace bumperboats
