#pragma once
// The shark's catch zone: the user's boat (a collider tagged "Animal") entering it ends the game
// as a loss.

#include "engine/core/Component.h"

namespace shark {

class BSSharkTrigger : public engine::Component {
public:
    static constexpr const char* kBoatTag = "Animal";

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace shark
