#pragma once
// What the builders of the course's screens share: a positioned text, and the result panel with its
// detail sheet (CourseResultScreen.cpp), which the course scene places.

#include <string>

#include "app/kit/FontSizes.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"

namespace course::screens {

// A label on a new node under the parent, drawn above the panels' backdrops.
engine::UILabel& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                      const engine::Vector3& position, int width, int fontSize = FontSizes::kBody);

// The result panel (BCResultControl), hidden, with the detail sheet it opens.
engine::GameObject& BuildResultPanel(engine::Transform& root);

}  // namespace course::screens
