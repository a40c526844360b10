/*
 * Builds labels, captioned buttons and the root of a landscape scene from ViewBuilder nodes.
 * Text() is the base: Button() uses it for its caption, on a child node of the one that carries
 * the sprite and the touch area. Each call makes new nodes and keeps no state, so a caller holds
 * on to the returned reference if it wants to change the widget later.
 */
#include "games/common/RowingScreenParts.h"

#include "app/kit/ViewBuilder.h"
#include "engine/ui/UIRoot.h"
#include "games/common/GameSceneUtilities.h"

namespace gamekit {
namespace {

// Room above and below the glyphs.
constexpr float kLineHeight = 1.4f;

}  // namespace

engine::UILabel& RowingScreenParts::Text(engine::Transform& parent, const std::string& name,
                                         const std::string& text, const engine::Vector3& position, int width,
                                         int fontSize, int depth) {
    // The cast drops the fraction: font size 44 gives 61.6, so the label is 61 high.
    const int height = static_cast<int>(static_cast<float>(fontSize) * kLineHeight);
    engine::UILabel& label =
        ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width, height, depth);
    label.SetFontSize(fontSize);
    return label;
}

engine::GameObject& RowingScreenParts::Button(engine::Transform& parent, const std::string& name,
                                              const std::string& caption, const engine::Vector3& position,
                                              int width) {
    engine::GameObject& button = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(button, "button", width, kButtonHeight, 4);
    ViewBuilder::TouchArea(button);
    // Depth 5 puts the caption over the sprite's 4; a 320 wide button leaves it 300.
    Text(button.transform(), "Label", caption, engine::Vector3::zero(), width - 20, kBodyFontSize, 5);
    return button;
}

engine::GameObject& RowingScreenParts::LandscapeRoot() {
    engine::GameObject::Create("Orientation").AddComponent<CommonLandScape>();
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    return root;
}

}  // namespace gamekit
