/*
 * Builds the widgets of the rowing screens from ViewBuilder nodes, sprites and labels. Each
 * builder creates a named node under the given parent, dresses it and returns the object or the
 * component that the caller goes on to wire. Button, Figure and Row make their texts through
 * Label, so a change there reaches all of them. Depths set the layering: backdrop 1, row and bar
 * backgrounds 2, bar fill and default labels 3, button 4 and its caption 5.
 */
#include "training/rowing/BTViewParts.h"

#include "app/kit/ViewBuilder.h"
#include "engine/ui/UIPanel.h"

namespace rowing {
namespace {

// A label's box is two font sizes high: 96 for the body size of 48, which still fits the row
// height of 100 below.
constexpr int kLabelLines = 2;
constexpr int kRowHeight = 100;

}  // namespace

engine::GameObject& BTViewParts::Overlay(const std::string& name, engine::Transform& parent, int depth,
                                         bool shown) {
    engine::GameObject& root = engine::GameObject::Create(name, &parent);
    // The overlay gets a panel of its own, so `depth` orders whole screen parts, while the sprite
    // and label depths order widgets within one.
    root.AddComponent<engine::UIPanel>().SetDepth(depth);
    root.SetActive(shown);
    return root;
}

engine::GameObject& BTViewParts::Backdrop(const std::string& name, engine::Transform& parent,
                                          const engine::Vector3& position, int width, int height,
                                          const std::string& sprite) {
    engine::GameObject& backdrop = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(backdrop, sprite, width, height, 1);
    // Without the touch area, touches on the backdrop could reach the widgets it covers.
    ViewBuilder::TouchArea(backdrop);
    return backdrop;
}

engine::UILabel& BTViewParts::Label(engine::Transform& parent, const std::string& name,
                                    const std::string& text, const engine::Vector3& position, int width,
                                    int fontSize, int depth) {
    engine::UILabel& label = ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width,
                                                fontSize * kLabelLines, depth);
    label.SetFontSize(fontSize);
    return label;
}

engine::GameObject& BTViewParts::Button(engine::Transform& parent, const std::string& name,
                                        const std::string& caption, const engine::Vector3& position,
                                        int width, int height, const std::string& sprite) {
    engine::GameObject& button = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(button, sprite, width, height, 4);
    ViewBuilder::TouchArea(button);
    // The caption is 20 narrower than the button, so 280 in the default width of 300, and lies one
    // depth above the button's sprite.
    Label(button.transform(), "Label", caption, engine::Vector3::zero(), width - 20, kCaption, 5);
    return button;
}

engine::UIProgressBar& BTViewParts::Bar(engine::Transform& parent, const std::string& name,
                                        const engine::Vector3& position, int width, int height) {
    engine::GameObject& bar = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(bar, "bar_bg", width, height, 2);
    // The fill has the full size of the background and lies one depth above it. Progress shows
    // through the filled sprite type, which draws part of the image from one side, so the node
    // itself is not resized.
    engine::UISprite& fill =
        ViewBuilder::Sprite(ViewBuilder::Node("Foreground", bar.transform()), "bar_fg", width, height, 3);
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(&fill);
    progress.SetValue(0);
    return progress;
}

engine::UILabel& BTViewParts::Figure(engine::Transform& parent, const std::string& name,
                                     const std::string& caption, const engine::Vector3& position, int width,
                                     int valueSize) {
    engine::GameObject& figure = ViewBuilder::Node(name, parent, position);
    Label(figure.transform(), "Caption", caption, engine::Vector3(0, 50, 0), width, kSmall);
    // The value label is returned because it is the part that changes during a run; it shows "0"
    // until the caller sets it.
    return Label(figure.transform(), "Value", "0", engine::Vector3(0, -30, 0), width, valueSize);
}

engine::GameObject& BTViewParts::Row(engine::Transform& parent, const std::string& name,
                                     const engine::Vector3& position, int width,
                                     const std::vector<std::string>& columns,
                                     const std::vector<float>& columnX, int columnWidth) {
    engine::GameObject& row = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(row, "row_bg", width, kRowHeight, 2);
    // The shorter of the two lists sets the number of labels: three names with two positions give
    // two labels. The texts start empty, and each label carries its column name, by which the
    // paged lists look it up, so renaming a column breaks that lookup.
    for (std::size_t i = 0; i < columns.size() && i < columnX.size(); ++i)
        Label(row.transform(), columns[i], "", engine::Vector3(columnX[i], 0, 0), columnWidth);
    return row;
}

}  // namespace rowing
