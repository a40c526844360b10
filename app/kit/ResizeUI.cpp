/*
 * Compares the screen size with the last adapted one each frame and, when they differ, scales
 * three node lists by the ratios to the design size.
 */
#include "app/kit/ResizeUI.h"

#include "engine/core/Screen.h"
#include "engine/math/Vector3.h"

namespace {

void ScaleAll(const ResizeUI::Nodes& nodes, float x, float y) {
    for (const auto& node : nodes)
        if (node)
            node->SetLocalScale(engine::Vector3(x, y, 1));
}

}  // namespace

void ResizeUI::Update() {
    usingResolusion = engine::Vector2(static_cast<float>(engine::Screen::width()),
                                      static_cast<float>(engine::Screen::height()));
    if (usingResolusion == lastResolusion)
        return;
    const float widthRatio = usingResolusion.x / standardResolusion.x;
    const float heightRatio = usingResolusion.y / standardResolusion.y;
    // With a 1920 by 1080 design, a 2400 by 1080 screen gives ratios 1.25 and 1: the first list
    // gets (1.25, 1), the second (1.25, 1.25), the third (1, 1).
    ScaleAll(fullScreens, widthRatio, heightRatio);
    ScaleAll(keepAspectXs, widthRatio, widthRatio);
    ScaleAll(keepAspectYs, heightRatio, heightRatio);
    lastResolusion = usingResolusion;
}
