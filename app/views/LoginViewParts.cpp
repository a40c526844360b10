/*
 * Assembles the input, toggle and button from the same layers: a node under the given parent, a
 * background sprite at depth 2, a touch area, and a label or mark on a child node at depth 3.
 * Input and Toggle return the finished component, while Button returns the bare object, because
 * the caller still has to add the class that reacts to the click. The last two functions switch
 * and read the box collider on a control's own object, leaving its look alone.
 */
#include "app/views/LoginViewParts.h"

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
// Shared by inputs and buttons, so that the two line up when placed side by side. Labels are 20
// lower, which makes them 100 high.
constexpr int kRowHeight = 120;
}

engine::UIInput& LoginViewParts::Input(engine::Transform& parent, const std::string& name,
                                       const engine::Vector3& position, const std::string& hint, int width) {
    engine::GameObject& object = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(object, "input_bg", width, kRowHeight, 2);
    ViewBuilder::TouchArea(object);
    // The label is 40 narrower than its background, so the default width of 700 leaves 660 for
    // text. It starts empty because the hint is given to the input, not written as content.
    engine::UILabel& label = ViewBuilder::Label(ViewBuilder::Node("Label", object.transform()), "",
                                                width - 40, kRowHeight - 20, 3, FontSizes::kBody);
    auto& input = object.AddComponent<engine::UIInput>();
    input.SetLabel(&label);
    input.SetDefaultText(hint);
    return input;
}

engine::UIToggle& LoginViewParts::Toggle(engine::Transform& parent, const std::string& name,
                                         const engine::Vector3& position, bool on, int group) {
    engine::GameObject& object = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(object, "toggle_bg", 60, 60, 2);
    ViewBuilder::TouchArea(object);
    // At 50 in a box of 60, the centred mark leaves a border of 5 on each side.
    engine::UISprite& mark =
        ViewBuilder::Sprite(ViewBuilder::Node("Checkmark", object.transform()), "toggle_on", 50, 50, 3);
    auto& toggle = object.AddComponent<engine::UIToggle>();
    toggle.SetGroup(group);
    toggle.SetActiveWidget(&mark);
    // The starting value is set last, when the mark it governs is already attached.
    toggle.SetValue(on);
    return toggle;
}

engine::GameObject& LoginViewParts::Button(engine::Transform& parent, const std::string& name,
                                           const engine::Vector3& position, const std::string& text,
                                           engine::UILabel** caption, int width, int captionSize) {
    engine::GameObject& object = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(object, "button", width, kRowHeight, 2);
    ViewBuilder::TouchArea(object);
    engine::UILabel& label = ViewBuilder::Label(ViewBuilder::Node("Label", object.transform()), text,
                                                width - 20, kRowHeight - 20, 3, captionSize);
    // Callers with a fixed text pass no pointer; the label is still made, as a child of the
    // button.
    if (caption)
        *caption = &label;
    return object;
}

// A null control, or one without a collider, is silently skipped.
void LoginViewParts::SetTouchable(engine::Component* control, bool touchable) {
    if (!control)
        return;
    if (auto* area = control->GetComponent<engine::UIBoxCollider>())
        area->SetEnabled(touchable);
}

// False can mean disabled, but also a null control or one without a collider; the result does not
// tell these apart.
bool LoginViewParts::Touchable(const engine::Component* control) {
    const auto* area = control ? control->GetComponent<engine::UIBoxCollider>() : nullptr;
    return area && area->enabled();
}
