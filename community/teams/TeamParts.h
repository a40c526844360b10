#pragma once
// What the teams' rows share: the filling of their head pictures.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UITexture.h"

namespace teams {

class TeamParts {
public:
    // Loads the head picture from `url`; an empty link leaves the template's picture.
    static void ShowHead(engine::Component& owner, engine::UITexture* texture, const std::string& url);

    TeamParts() = delete;
};

}  // namespace teams
