/*
 * Assembles the parts of a view from ViewBuilder nodes, sprites, labels and touch areas, and
 * returns the piece the caller goes on with. Frame comes first, since its content node is the
 * parent a title bar or row is hung on. Larger parts use the smaller ones: a row places its texts
 * with EdgeLabel, and the send bar joins an Input and a Button. Depths follow one scheme, from the
 * background at 0 through bars at 1 and rows, buttons and inputs at 2 to texts at 3 or 4.
 */
#include "app/views/ViewParts.h"

#include "app/kit/GenericButtons.h"
#include "engine/ui/UIPanel.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A row is 1000 wide and reaches from -500 to 500, so these edges keep its texts 30 units inside.
constexpr float kLeftEdge = -470.f;
constexpr float kRightEdge = 470.f;

}  // namespace

// Centred at 880 and 140 high, the bar ends at 950, just under the design's top edge at 960. The
// title box is 700 wide and starts at -350, clear of the back control, which ends at -400.
engine::UILabel& ViewParts::TitleBar(BaseView& view, engine::Transform& content, const std::string& title) {
    GameObject& bar = ViewBuilder::Node("TitleBar", content, Vector3(0, 880, 0));
    ViewBuilder::Sprite(bar, "title_bg", 1080, 140, 1);
    GameObject& back = ViewBuilder::Node("BackButton", bar.transform(), Vector3(-460, 0, 0));
    ViewBuilder::Sprite(back, "button_back", 120, 100, 3);
    ViewBuilder::TouchArea(back);
    ViewBuilder::Label(ViewBuilder::Node("Label", back.transform()), "<", 100, 90, 4)
        .SetFontSize(FontSizes::kTitle);
    // Back is bound by name, so the view's method table must hold an entry "Back" for the control
    // to work.
    back.AddComponent<BackButton>().events.Add(view, "Back");
    engine::UILabel& label =
        Text(bar.transform(), "TitleLabel", Vector3::zero(), title, 700, FontSizes::kTitle);
    return label;
}

GameObject& ViewParts::EntryRow(engine::Transform& parent, const std::string& name, float y,
                                const std::string& caption, engine::UILabel** value, int height) {
    GameObject& row = ViewBuilder::Node(name, parent, Vector3(0, y, 0));
    ViewBuilder::Sprite(row, "item_bg", kRowWidth, height, 2);
    ViewBuilder::TouchArea(row);
    EdgeLabel(row.transform(), "CaptionLabel", Vector3(kLeftEdge, 0, 0), caption, 400, FontSizes::kBody);
    EdgeLabel(row.transform(), "ArrowLabel", Vector3(kRightEdge, 0, 0), ">", 40, FontSizes::kBody, true);
    // The value's box ends at 410 and the arrow's 40 units begin at 430, which leaves 20 between
    // them. `value` is written only here; the label starts empty and the caller fills it.
    if (value)
        *value = &EdgeLabel(row.transform(), "ValueLabel", Vector3(kRightEdge - 60, 0, 0), "", 520,
                            FontSizes::kBody, true);
    return row;
}

engine::UILabel& ViewParts::EdgeLabel(engine::Transform& parent, const std::string& name,
                                      const Vector3& position, const std::string& text, int width,
                                      int fontSize, bool alignRight) {
    engine::UILabel& label =
        ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width, fontSize + 24, 4);
    // The pivot is the point of the box that sits on `position`: x 0 is its left edge and x 1 its
    // right edge, while y 0.5 keeps it centred vertically.
    label.SetPivot(Vector2(alignRight ? 1.f : 0.f, 0.5f));
    label.SetFontSize(fontSize);
    return label;
}

engine::UILabel& ViewParts::Text(engine::Transform& parent, const std::string& name, const Vector3& position,
                                 const std::string& text, int width, int fontSize) {
    // The box is 24 units higher than the font size, as in EdgeLabel, so a size of 40 gets a box
    // of 64.
    engine::UILabel& label =
        ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width, fontSize + 24, 4);
    label.SetFontSize(fontSize);
    return label;
}

engine::UIInput& ViewParts::Input(engine::Transform& parent, const std::string& name, const Vector3& position,
                                  const std::string& hint, int width, int height) {
    GameObject& object = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(object, "input_bg", width, height, 2);
    ViewBuilder::TouchArea(object);
    // The label is smaller than the box by 40 and 20: the default 700 × 120 leaves 660 × 100, a
    // margin of 20 at the sides and 10 above and below.
    engine::UILabel& label =
        ViewBuilder::Label(ViewBuilder::Node("Label", object.transform()), "", width - 40, height - 20, 3);
    label.SetFontSize(FontSizes::kBody);
    auto& input = object.AddComponent<engine::UIInput>();
    // The input shows its text and its hint through this label, so the label has to exist first.
    input.SetLabel(&label);
    input.SetDefaultText(hint);
    return input;
}

GameObject& ViewParts::Button(engine::Transform& parent, const std::string& name, const Vector3& position,
                              const std::string& caption, int width) {
    GameObject& object = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(object, "button", width, kRowHeight, 2);
    ViewBuilder::TouchArea(object);
    // The caption is 20 narrower than the button, 580 for the default 600, so it keeps 10 units
    // from each side.
    Text(object.transform(), "Label", Vector3::zero(), caption, width - 20, FontSizes::kBody);
    return object;
}

// Background and content are siblings entered in different lists of the view, so the background
// can fill the screen without stretching the controls. Both nodes must stay alive as long as the
// view uses those lists.
engine::Transform& ViewParts::Frame(BaseView& view, const std::string& background) {
    GameObject& back = ViewBuilder::Node("Background", view.transform());
    ViewBuilder::Sprite(back, background, 1080, 1920, 0);
    view.fullScreens.emplace_back(&back.transform());
    GameObject& content = ViewBuilder::Node("Content", view.transform());
    view.keepAspectXs.emplace_back(&content.transform());
    return content.transform();
}

// The texture comes back without a picture; the caller sets one.
engine::UITexture& ViewParts::Head(engine::Transform& parent, const Vector3& position, int side) {
    GameObject& head = ViewBuilder::Node("HeadTexture", parent, position);
    auto& texture = head.AddComponent<engine::UITexture>();
    texture.SetDimensions(side, side);
    texture.SetDepth(4);
    return texture;
}

engine::UIScrollView& ViewParts::ScrollArea(engine::Transform& parent, const std::string& name,
                                            const Vector3& position, int width, int height) {
    GameObject& area = ViewBuilder::Node(name, parent, position);
    auto& panel = area.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The clip centre is relative to the area's own node, so (0, 0) puts the visible region around
    // `position`.
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(static_cast<float>(width), static_cast<float>(height)));
    panel.SetDepth(1);
    auto& scroll = area.AddComponent<engine::UIScrollView>();
    scroll.SetMovement(engine::UIScrollView::Movement::Vertical);
    return scroll;
}

// The input, centred at -110 and 740 wide, covers -480 to 260; the button, centred at 380 and 200
// wide, covers 280 to 480. That leaves 20 units between them and 20 at each end of the 1000 wide
// bar, so a change to one width needs the positions worked out again.
ViewParts::SendBar ViewParts::InputBar(engine::Transform& parent, const std::string& name,
                                       const Vector3& position, const std::string& inputName,
                                       const std::string& buttonName) {
    GameObject& bar = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(bar, "item_bg", kRowWidth, 140, 1);
    engine::UIInput& input = Input(bar.transform(), inputName, Vector3(-110, 0, 0), "说点什么吧", 740);
    GameObject& button = Button(bar.transform(), buttonName, Vector3(380, 0, 0), "发送", 200);
    return {input, button};
}
