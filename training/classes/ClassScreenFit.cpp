/*
 * Measures the screen, then scales the listed objects by its ratio to the design size, skipping
 * null entries.
 */
#include "training/classes/ClassScreenFit.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace classes {

void ClassScreenFit::Fit(const gamekit::ObjectList& fullScreens, const engine::Vector2& standardResolusion,
                         engine::Vector2& usingResolusion) {
    usingResolusion = engine::Vector2(static_cast<float>(engine::Screen::width()),
                                      static_cast<float>(engine::Screen::height()));
    // The axes scale independently: a 960 × 1080 screen against a 1920 × 1080 design gives (0.5,
    // 1, 1), which changes proportions. Both components of the standard must be non-zero.
    const engine::Vector3 scale(usingResolusion.x / standardResolusion.x,
                                usingResolusion.y / standardResolusion.y, 1);
    for (const auto& object : fullScreens)
        if (object)
            object->transform().SetLocalScale(scale);
}

}  // namespace classes
