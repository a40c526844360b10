/*
 * Keeps toggles in a registry of enabled instances, through which a group finds its members.
 * Clicks go through SetValue, which applies the group rules, then Apply, which stores the state,
 * updates the active widget and notifies.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

UIToggle*& Current() {
    static UIToggle* current = nullptr;
    return current;
}

std::vector<Ref<UIToggle>>& Registry() {
    static std::vector<Ref<UIToggle>> registry;
    return registry;
}

}  // namespace

UIToggle* UIToggle::current() {
    return Current();
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (const Ref<UIToggle>& toggle : Registry())
        if (toggle && toggle->group_ == group && toggle->value_)
            return toggle.get();
    return nullptr;
}

void UIToggle::RegisterMethods(MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("OnClick", &UIToggle::OnClick);
}

void UIToggle::OnEnable() {
    Registry().emplace_back(this);
}

void UIToggle::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<UIToggle>& ref) { return !ref || ref.get() == this; });
}

void UIToggle::Start() {
    // Only syncs the widget's alpha; the value is unchanged, so Apply would not notify and the
    // starting report is made separately.
    Apply(value_, false);
    if (value_)
        Notify();
}

void UIToggle::SetActiveWidget(UIWidget* widget) {
    activeWidget_ = widget;
    if (widget)
        widget->SetAlpha(value_ ? 1.f : 0.f);
}

void UIToggle::OnClick() {
    const auto* collider = GetComponent<UIBoxCollider>();
    if (collider && !collider->enabled())
        return;
    SetValue(!value_);
}

void UIToggle::SetValue(bool value) {
    // The one that is on in a group stays on unless the group may be left empty.
    if (!value && value_ && group_ != 0 && !optionCanBeNone_)
        return;
    if (value == value_)
        return;
    if (value && group_ != 0) {
        // Copied because change handlers may enable or disable toggles and so alter the registry
        // during the loop.
        const std::vector<Ref<UIToggle>> members = Registry();
        for (const Ref<UIToggle>& other : members)
            if (other && other.get() != this && other->group_ == group_ && other->value_)
                other->Apply(false, true);
    }
    // Runs after the others are off, so this toggle's handlers never find an old member still on
    // because of the switch order.
    Apply(value, true);
}

void UIToggle::Apply(bool value, bool notify) {
    const bool changed = value != value_;
    value_ = value;
    if (activeWidget_)
        activeWidget_->SetAlpha(value ? 1.f : 0.f);
    if (notify && changed)
        Notify();
}

void UIToggle::Notify() {
    // Saved and restored so that a handler changing another toggle gets its own current() back
    // afterwards.
    UIToggle* previous = Current();
    Current() = this;
    onChange_.Execute();
    Current() = previous;
}

}  // namespace engine
