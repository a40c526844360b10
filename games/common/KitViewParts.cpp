/*
 * Builds the kit's widgets from ViewBuilder nodes, sprites and labels, so that its panels share
 * sizes and depths. An overlay root comes first, and panels, captions and buttons then hang under
 * its transform. Button uses Caption for its text.
 */
#include "games/common/KitViewParts.h"

#include "app/kit/ViewBuilder.h"
#include "engine/ui/UIPanel.h"

namespace gamekit {
namespace {

constexpr int kCaptionHeight = 80;
constexpr int kButtonHeight = 100;

}  // namespace

// The root comes back active and without a backdrop; a caller that wants it hidden switches it off
// itself.
engine::GameObject& KitViewParts::Overlay(const std::string& name, engine::Transform* parent, int depth) {
    engine::GameObject& root = engine::GameObject::Create(name, parent);
    root.AddComponent<engine::UIPanel>().SetDepth(depth);
    return root;
}

engine::GameObject& KitViewParts::Panel(const std::string& name, engine::Transform& parent, int width,
                                        int height, bool shown) {
    engine::GameObject& panel = ViewBuilder::Node(name, parent);
    ViewBuilder::Sprite(panel, "panel_bg", width, height, 1);
    // Switched last, so both the shown and the hidden panel have their backdrop by then.
    panel.SetActive(shown);
    return panel;
}

engine::UILabel& KitViewParts::Caption(engine::Transform& parent, const std::string& name,
                                       const std::string& text, const engine::Vector3& position, int width,
                                       int depth) {
    return ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width, kCaptionHeight, depth);
}

engine::GameObject& KitViewParts::Button(engine::Transform& parent, const std::string& name,
                                         const std::string& caption, const engine::Vector3& position,
                                         int width) {
    engine::GameObject& button = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(button, "button", width, kButtonHeight, 4);
    ViewBuilder::TouchArea(button);
    // The caption draws at 5, over the sprite at 4, and is 20 narrower: a button of 300 gets a
    // text width of 280, 10 free on either side.
    Caption(button.transform(), "Label", caption, engine::Vector3::zero(), width - 20, 5);
    return button;
}

}  // namespace gamekit
