/*
 * Composes the widgets of the room scenes from ViewBuilder nodes, sprites and touch areas. Button
 * and Input place their sprite at depth 4 and their text, made by Label, at depth 5, so the text
 * is drawn over its background.
 */
#include "games/rooms/common/RoomViewParts.h"

#include "app/kit/ViewBuilder.h"

namespace rooms {

engine::UILabel& RoomViewParts::Label(engine::Transform& parent, const std::string& name,
                                      const std::string& text, const engine::Vector3& position, int width,
                                      int fontSize, int depth) {
    // The height is one and a half times the font size in integer arithmetic: 44 gives 132 / 2 =
    // 66. Multiplying first matters, since 3 / 2 alone would be 1 and the label only 44 high.
    engine::UILabel& label =
        ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width, fontSize * 3 / 2, depth);
    label.SetFontSize(fontSize);
    return label;
}

engine::GameObject& RoomViewParts::Button(engine::Transform& parent, const std::string& name,
                                          const std::string& caption, const engine::Vector3& position,
                                          int width, const std::string& sprite) {
    engine::GameObject& button = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(button, sprite, width, kButtonHeight, 4);
    ViewBuilder::TouchArea(button);
    // The caption is 20 units narrower than the sprite, so a width of 300 leaves 280 for text; the
    // button's width must exceed 20.
    Label(button.transform(), "Label", caption, engine::Vector3::zero(), width - 20, kBodyFont, 5);
    return button;
}

engine::GameObject& RoomViewParts::Panel(engine::Transform& parent, const std::string& name,
                                         const engine::Vector3& position, int width, int height,
                                         const std::string& sprite, bool shown, int depth) {
    engine::GameObject& panel = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(panel, sprite, width, height, depth);
    // A hidden panel is still built and returned, so its contents can be added before it is first
    // shown.
    panel.SetActive(shown);
    return panel;
}

engine::UIInput& RoomViewParts::Input(engine::Transform& parent, const std::string& name,
                                      const engine::Vector3& position, int width, const std::string& hint,
                                      int characters) {
    engine::GameObject& object = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(object, "input_bg", width, kButtonHeight, 4);
    ViewBuilder::TouchArea(object);
    // The label starts empty because the hint is given to the input as its default text. It is 40
    // units narrower than the background, so the width must exceed 40.
    engine::UILabel& label =
        Label(object.transform(), "Label", "", engine::Vector3::zero(), width - 40, kBodyFont, 5);
    auto& input = object.AddComponent<engine::UIInput>();
    input.SetLabel(&label);
    input.SetDefaultText(hint);
    input.SetCharacterLimit(characters);
    return input;
}

}  // namespace rooms
