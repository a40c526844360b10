#pragma once
// The older lobby's Escape key: it leaves for the application scene as the lobby's exit button
// does (BGDRSceneControl.BackToPlatfrom).

#include "engine/core/Component.h"

namespace olderrowing {

class BGDRExit : public engine::Component {
protected:
    void Update() override;
};

}  // namespace olderrowing
