/*
 * Keeps one list of enabled colliders shared by the program and works out their touch rectangles.
 * OnEnable appends and OnDisable removes, which makes the list order the order of enabling. Active
 * returns plain pointers from it.
 */
#include "engine/ui/UIBoxCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

std::vector<Ref<UIBoxCollider>>& Registry() {
    static std::vector<Ref<UIBoxCollider>> registry;
    return registry;
}

}  // namespace

Rect UIBoxCollider::localRect() const {
    if (size_ == Vector2::zero()) {
        if (const auto* widget = GetComponent<UIWidget>())
            return widget->localRect();
    }
    // The rectangle starts at its low corner: centre (10, 0) and size (4, 2) give (8, -1). A zero
    // size without a widget also lands here and yields an empty area.
    return Rect(center_ - size_ * 0.5f, size_);
}

Rect UIBoxCollider::screenRect() const {
    return UIRoot::LocalRectToScreen(transform(), localRect());
}

std::vector<UIBoxCollider*> UIBoxCollider::Active() {
    std::vector<UIBoxCollider*> active;
    // Dropping dead references first is what allows the loop below to dereference each entry
    // unchecked.
    std::erase_if(Registry(), [](const Ref<UIBoxCollider>& ref) { return !ref; });
    for (const Ref<UIBoxCollider>& ref : Registry())
        if (ref->isActiveAndEnabled())
            active.push_back(ref.get());
    return active;
}

void UIBoxCollider::OnEnable() {
    // Runs at every enable, so Install has to cope with repeated calls.
    UIEventSystem::Install();
    Registry().emplace_back(this);
}

void UIBoxCollider::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<UIBoxCollider>& ref) { return !ref || ref.get() == this; });
}

}  // namespace engine
