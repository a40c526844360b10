#pragma once
// Screen adaptation of game screens, laid out for a landscape design of 1920 × 1080: every frame
// in which the screen size differs from the one last adapted to, it stretches, width-scales and
// height-scales the nodes it lists. Unlike a view's adaptation it never changes its lists.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

class ResizeUI : public engine::Component {
public:
    using Nodes = std::vector<engine::Ref<engine::Transform>>;

    engine::Vector2 standardResolusion{1920, 1080};
    engine::Vector2 usingResolusion{1920, 1080};
    engine::Vector2 lastResolusion{0, 0};
    Nodes fullScreens;
    Nodes keepAspectXs;
    Nodes keepAspectYs;

protected:
    void Update() override;
};
