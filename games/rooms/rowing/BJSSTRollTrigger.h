#pragma once
// The hit zone on each boat of the single-player race. The computer boat (tagged "AI") entering
// the user's zone spins the user's boat and protects the computer's; the user's boat (tagged
// "Player") entering the computer's zone spins the computer's boat and protects the user's. Any
// other body changes nothing.

#include "engine/core/Component.h"

namespace rowingrooms {

class BJSSTRollTrigger : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kComputerTag = "AI";

    bool isPlayer = true;  // the zone of the user's boat

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The end line of the single-player race: each entry of the user's boat counts one crossing.
class BJSSTEndPoint : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace rowingrooms
