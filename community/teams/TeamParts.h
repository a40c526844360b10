#pragma once
// Pieces the teams' templates and rows share: a head picture widget and its filling, and the
// scrolling clipped area that holds a list.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"

namespace teams {

class TeamParts {
public:
    // A square head picture of `side` units centred on `position`.
    static engine::UITexture& Head(engine::Transform& parent, const engine::Vector3& position, int side);
    // Loads the head picture from `url`; an empty link leaves the template's picture.
    static void ShowHead(engine::Component& owner, engine::UITexture* texture, const std::string& url);
    // A clipped area of `width` × `height` centred on `position` that scrolls vertically.
    static engine::UIScrollView& ScrollArea(engine::Transform& parent, const engine::Vector3& position,
                                            int width, int height);

    TeamParts() = delete;
};

}  // namespace teams
