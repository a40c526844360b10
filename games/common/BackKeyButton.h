#pragma once
// The phone's back key (Escape) on a scene's back button: each press clicks the button, as a touch
// would, while the button is shown and enabled. The rowing games' screens put it on the control
// that leaves them (the menu's back button, the game's exit button).

#include "engine/core/Component.h"

namespace gamekit {

class BackKeyButton : public engine::Component {
protected:
    void Update() override;
};

}  // namespace gamekit
