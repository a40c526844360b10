#pragma once
// The drawing parts of the training screens, sized for the 1080 × 1920 design canvas of a phone:
// texts with an explicit font size, and buttons with a caption and, optionally, a key that clicks
// them too (KeyShortcut), so that a screen reads well and every control answers the mouse and the
// keyboard.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace gamekit {

class ScreenParts {
public:
    static constexpr int kSmallSize = 36;    // axis ticks, notes
    static constexpr int kBodySize = 44;     // body text, button captions
    static constexpr int kCaptionSize = 60;  // titles
    static constexpr int kFigureSize = 72;   // live figures

    // A label one line of its font size high.
    static engine::UILabel& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                                 const engine::Vector3& position, int width, int fontSize = kBodySize,
                                 int depth = 3);
    // A caption above a figure, the pair centred on `position`; returns the figure.
    static engine::UILabel& Figure(engine::Transform& parent, const std::string& name,
                                   const std::string& caption, const engine::Vector3& position, int width);
    // A touchable sprite with its caption, clicked also by `key` (KeyCode::None: by none); add the
    // button's component to the returned object.
    static engine::GameObject& Button(engine::Transform& parent, const std::string& name,
                                      const std::string& caption, const engine::Vector3& position, int width,
                                      int height, engine::KeyCode key = engine::KeyCode::None,
                                      const std::string& sprite = "button");
    // A sprite on a new node.
    static engine::UISprite& Box(engine::Transform& parent, const std::string& name,
                                 const std::string& sprite, const engine::Vector3& position, int width,
                                 int height, int depth = 1);

    ScreenParts() = delete;
};

}  // namespace gamekit
