/*
 * Builds the texts, figures, buttons and boxes of the training screens as new ViewBuilder nodes
 * under a given parent. Text() is the common base: Figure() stacks two of them in one cell, and
 * Button() lays one over its sprite. Positions of the inner labels are relative to their own cell
 * or button, so moving that node moves the whole part.
 */
#include "games/common/ScreenParts.h"

#include "app/kit/ViewBuilder.h"
#include "games/common/KeyShortcut.h"

namespace gamekit {
namespace {

// The caption must lie deeper than the sprite's number, or the sprite could cover it.
constexpr int kButtonDepth = 4;
constexpr int kButtonCaptionDepth = 5;
constexpr int kCaptionToFigure = 70;  // from the caption's centre to the figure's

// Integer arithmetic that multiplies first: 44 gives 66, and an odd size such as 45 gives 67.
int LineHeight(int fontSize) {
    return fontSize * 3 / 2;
}

}  // namespace

engine::UILabel& ScreenParts::Text(engine::Transform& parent, const std::string& name,
                                   const std::string& text, const engine::Vector3& position, int width,
                                   int fontSize, int depth) {
    engine::UILabel& label = ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width,
                                                LineHeight(fontSize), depth);
    label.SetFontSize(fontSize);
    return label;
}

engine::UILabel& ScreenParts::Figure(engine::Transform& parent, const std::string& name,
                                     const std::string& caption, const engine::Vector3& position, int width) {
    engine::GameObject& cell = ViewBuilder::Node(name, parent, position);
    // Half the distance up and half down keeps the pair centred: the caption sits at +35 and the
    // figure at -35 within the cell.
    Text(cell.transform(), "Caption", caption, engine::Vector3(0, kCaptionToFigure / 2, 0), width);
    // The value starts empty, and the caller fills it through the returned label.
    return Text(cell.transform(), "Value", "", engine::Vector3(0, -kCaptionToFigure / 2, 0), width,
                kFigureSize);
}

engine::GameObject& ScreenParts::Button(engine::Transform& parent, const std::string& name,
                                        const std::string& caption, const engine::Vector3& position,
                                        int width, int height, engine::KeyCode key,
                                        const std::string& sprite) {
    engine::GameObject& button = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(button, sprite, width, height, kButtonDepth);
    ViewBuilder::TouchArea(button);
    Text(button.transform(), "Label", caption, engine::Vector3::zero(), width - 20, kBodySize,
         kButtonCaptionDepth);
    // Without a key no shortcut component is added, and the button answers touch alone.
    if (key != engine::KeyCode::None)
        button.AddComponent<KeyShortcut>().key = key;
    return button;
}

engine::UISprite& ScreenParts::Box(engine::Transform& parent, const std::string& name,
                                   const std::string& sprite, const engine::Vector3& position, int width,
                                   int height, int depth) {
    return ViewBuilder::Sprite(ViewBuilder::Node(name, parent, position), sprite, width, height, depth);
}

}  // namespace gamekit
