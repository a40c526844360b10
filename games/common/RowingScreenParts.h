#pragma once
// The drawing parts of the rowing games' screens, for the 1920 × 1080 landscape canvas they are
// drawn on: texts at readable sizes (body texts and captions), buttons with such captions, and
// the landscape turn of a scene.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"

namespace gamekit {

class RowingScreenParts {
public:
    static constexpr int kBodyFontSize = 44;
    static constexpr int kCaptionFontSize = 60;
    static constexpr int kButtonWidth = 320;
    static constexpr int kButtonHeight = 110;

    // A label on a new node under the parent, as high as its font needs.
    static engine::UILabel& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                                 const engine::Vector3& position, int width, int fontSize = kBodyFontSize,
                                 int depth = 3);
    // A touchable sprite with its caption; add the button's component to the returned object.
    static engine::GameObject& Button(engine::Transform& parent, const std::string& name,
                                      const std::string& caption, const engine::Vector3& position,
                                      int width = kButtonWidth);
    // The scene's root of widgets, and the object that turns the screen to landscape.
    static engine::GameObject& LandscapeRoot();

    RowingScreenParts() = delete;
};

}  // namespace gamekit
