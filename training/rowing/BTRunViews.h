#pragma once
// The view parts that the two run scenes share: the music switch of two buttons, the warning that
// the heart rate passed its maximum, and the device-link banner.

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace rowing {

class BTRunViews {
public:
    // The on and off buttons of the music at one place, both hidden until the music starts;
    // returns the on-button (the music toggle's `turnOn`).
    static engine::GameObject& MusicSwitch(engine::Transform& parent, const engine::Vector3& position,
                                           engine::GameObject& music);
    // Hidden until the heart rate passes the maximum.
    static engine::GameObject& HeartWarning(engine::Transform& parent, const engine::Vector3& position);
    // Hidden while the machine is connected.
    static engine::GameObject& LinkBanner(engine::Transform& ui);

    BTRunViews() = delete;
};

}  // namespace rowing
