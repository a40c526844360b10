#pragma once
// The drawing parts of the room-race scenes, for the 1080 × 1920 design canvas: labels at readable
// sizes, buttons with their caption, panels and text inputs.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace rooms {

class RoomViewParts {
public:
    static constexpr int kBodyFont = 44;
    static constexpr int kCaptionFont = 60;
    static constexpr int kTitleFont = 64;
    static constexpr int kButtonHeight = 110;

    // A label of one line of that font size (the label's height follows it).
    static engine::UILabel& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                                  const engine::Vector3& position, int width, int fontSize = kBodyFont,
                                  int depth = 3);
    // A touchable sprite with its caption ("Label"); add the button's component to the result.
    static engine::GameObject& Button(engine::Transform& parent, const std::string& name,
                                      const std::string& caption, const engine::Vector3& position, int width,
                                      const std::string& sprite = "button");
    // A node with a backdrop sprite of that size, shown or hidden.
    static engine::GameObject& Panel(engine::Transform& parent, const std::string& name,
                                     const engine::Vector3& position, int width, int height,
                                     const std::string& sprite, bool shown, int depth = 1);
    // A text input with its hint, limited to `characters` UTF-16 units.
    static engine::UIInput& Input(engine::Transform& parent, const std::string& name,
                                  const engine::Vector3& position, int width, const std::string& hint,
                                  int characters);

    RoomViewParts() = delete;
};

}  // namespace rooms
