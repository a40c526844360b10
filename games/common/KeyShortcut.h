#pragma once
// A key for the button on its object: when the key goes down while the button's object is active,
// the button is clicked as a touch would click it. Scenes give their back controls Escape (the
// phone's back key) and their other controls the keys their captions name; only one button of a
// key is shown at a time.

#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace gamekit {

class KeyShortcut : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::Escape;

protected:
    void Update() override;
};

}  // namespace gamekit
