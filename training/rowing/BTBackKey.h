#pragma once
// The phone's back key (Escape on the desktop) in a rowing scene: it presses the first of the
// scene's back buttons that is on screen, so the key closes the panel in front, or leaves the scene
// from its main panel.

#include "engine/core/Component.h"
#include "games/common/ObjectSwitch.h"

namespace rowing {

class BTBackKey : public engine::Component {
public:
    // From the front-most panel's back button to the main panel's.
    gamekit::ObjectList buttons;

protected:
    void Update() override;
};

}  // namespace rowing
