#pragma once
// The screen fit of the class screens: objects designed for a screen of `standardResolusion`
// (1920 × 1080) are stretched to the screen as it is now, by the local scale (screen width /
// 1920, screen height / 1080, 1).

#include "engine/math/Vector2.h"
#include "games/common/ObjectSwitch.h"

namespace classes {

class ClassScreenFit {
public:
    static constexpr float kDesignWidth = 1920;
    static constexpr float kDesignHeight = 1080;

    // Takes the screen's size into `usingResolusion` and scales every object of `fullScreens`.
    static void Fit(const gamekit::ObjectList& fullScreens, const engine::Vector2& standardResolusion,
                    engine::Vector2& usingResolusion);

    ClassScreenFit() = delete;
};

}  // namespace classes
