#pragma once
// The trigger on the own avatar that notices other users' avatars: one tagged "NetPlayer" that
// enters it makes the avatar tumble.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace partner {

class PlayerControler;

class PlayerTrigger : public engine::Component {
public:
    engine::Ref<PlayerControler> playerControler;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace partner
