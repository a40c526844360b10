/*
 * Turns the primary pointer's state into messages sent by name to the object under it. Process
 * handles press, drag and release first, then hover, then the wheel, and asks HitTest for the
 * target where a new one is needed. What must survive between frames lives in one PointerState,
 * which the accessors read and Reset clears. Click sends the press messages directly, without
 * touching that state.
 */
#include "engine/ui/UIEventSystem.h"

#include <any>
#include <climits>
#include <string_view>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/ui/PrimaryPointer.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// The pressed object remains the target of drags until the release, wherever the pointer goes.
// held is kept apart from it because a press over empty space is also held, with pressed null.
struct PointerState {
    Ref<GameObject> pressed;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    Vector2 pressPosition;
    Vector2 lastPosition;
    Vector2 position;
    bool held = false;
    bool dragging = false;
    float dragThreshold = 10.f;
};

PointerState& state() {
    static PointerState s;
    return s;
}

// Null and inactive targets are skipped here, so callers can pass a HitTest result or the content
// of a Ref unchecked.
void Send(GameObject* target, std::string_view method) {
    if (target && target->activeInHierarchy())
        target->SendMessage(method);
}

void Send(GameObject* target, std::string_view method, std::any argument) {
    if (target && target->activeInHierarchy())
        target->SendMessage(method, std::move(argument));
}

// Drawing order of what a collider covers: the widget on its object, else the front-most widget
// below it; the hierarchy level breaks ties, so a child lies over its parent.
struct HitOrder {
    int panelDepth = 0;
    // A collider with no widget keeps this value and so sorts beneath the widgets at the same
    // panel depth.
    int widgetDepth = INT_MIN;
    int level = 0;

    [[nodiscard]] bool Below(const HitOrder& other) const {
        if (panelDepth != other.panelDepth)
            return panelDepth < other.panelDepth;
        if (widgetDepth != other.widgetDepth)
            return widgetDepth < other.widgetDepth;
        return level < other.level;
    }
};

HitOrder OrderOf(const UIBoxCollider& collider) {
    HitOrder order;
    // Counts the ancestors: a grandchild of a top-level object gets level 2.
    for (const Transform* t = collider.transform().parent(); t; t = t->parent()) ++order.level;
    const UIWidget* front = collider.GetComponent<UIWidget>();
    if (!front) {
        for (const UIWidget* w : collider.GetComponentsInChildren<UIWidget>())
            if (!front || UIWidget::DrawsBelow(*front, *w))
                front = w;
    }
    if (front) {
        const UIPanel* panel = front->panel();
        order.panelDepth = panel ? panel->depth() : 0;
        order.widgetDepth = front->depth();
    } else if (const UIPanel* panel = collider.GetComponentInParent<UIPanel>()) {
        order.panelDepth = panel->depth();
    }
    return order;
}

void MoveDrag(PointerState& s, const Vector2& position) {
    GameObject* pressed = s.pressed.get();
    if (!pressed || position == s.lastPosition)
        return;
    // With a threshold of 10 and a press at x 100, a move to 106 sends nothing, a move to 112
    // sends OnDragStart and a drag of 12, and a move to 115 then sends a drag of 3.
    if (!s.dragging && Vector2::Distance(position, s.pressPosition) > s.dragThreshold) {
        s.dragging = true;
        Send(pressed, "OnDragStart");
        // The first drag step covers the whole way from the press, so nothing of the movement is lost.
        Send(pressed, "OnDrag", position - s.pressPosition);
    } else if (s.dragging) {
        Send(pressed, "OnDrag", position - s.lastPosition);
    }
    s.lastPosition = position;
}

void Release(PointerState& s, const Vector2& position) {
    GameObject* pressed = s.pressed.get();
    // Cleared before any message goes out, so a handler that asks for pressedObject() during the
    // release already gets null.
    s.pressed.Reset();
    s.held = false;
    if (!pressed)
        return;
    Send(pressed, "OnPress", false);
    if (s.dragging) {
        Send(pressed, "OnDragEnd");
    } else if (UIEventSystem::HitTest(position) == pressed) {
        Send(pressed, "OnClick");
    }
    s.dragging = false;
}

void UpdateHover(PointerState& s, const PrimaryPointer& pointer) {
    // Hover is frozen during a touch or a hold, so dragging across other objects sends them no
    // OnHover. The comparison below catches up once the pointer is free again.
    if (pointer.isTouch || pointer.held)
        return;
    GameObject* now = UIEventSystem::HitTest(pointer.position);
    if (now == s.hovered.get())
        return;
    Send(s.hovered.get(), "OnHover", false);
    // Stored between the two messages: the handler of OnHover(false) still reads the old object
    // from hoveredObject(), the handler of OnHover(true) the new one.
    s.hovered = now;
    Send(now, "OnHover", true);
}

}  // namespace

void UIEventSystem::Install() {
    // The initialiser of a function's static runs once, so repeated calls add the system and the
    // hook a single time.
    static const bool installed = [] {
        Loop::AddSystem(FramePhase::FrameStart, &UIEventSystem::Process);
        Loop::AddResetHook(&UIEventSystem::Reset);
        return true;
    }();
    (void)installed;
}

void UIEventSystem::Reset() {
    // The threshold is a setting rather than pointer progress, so it is carried over the reset.
    const float threshold = state().dragThreshold;
    state() = PointerState{};
    state().dragThreshold = threshold;
}

GameObject* UIEventSystem::HitTest(const Vector2& screenPoint) {
    UIBoxCollider* best = nullptr;
    HitOrder bestOrder;
    for (UIBoxCollider* collider : UIBoxCollider::Active()) {
        if (!collider->screenRect().Contains(screenPoint))
            continue;
        if (!UIPanel::IsInsideClipping(collider->transform(), screenPoint))
            continue;
        const HitOrder order = OrderOf(*collider);
        // Only a collider strictly below the best is passed over, so on a full tie the later one
        // in the list wins.
        if (!best || !order.Below(bestOrder)) {
            best = collider;
            bestOrder = order;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

bool UIEventSystem::Click(GameObject& target) {
    if (!target.activeInHierarchy())
        return false;
    // An object without a collider is accepted; only a disabled collider refuses the click.
    if (const auto* collider = target.GetComponent<UIBoxCollider>(); collider && !collider->enabled())
        return false;
    Send(&target, "OnPress", true);
    Send(&target, "OnPress", false);
    Send(&target, "OnClick");
    return true;
}

GameObject* UIEventSystem::pressedObject() {
    return state().pressed.get();
}
GameObject* UIEventSystem::hoveredObject() {
    return state().hovered.get();
}
GameObject* UIEventSystem::selectedObject() {
    return state().selected.get();
}
Vector2 UIEventSystem::pointerPosition() {
    return state().position;
}
float UIEventSystem::dragThreshold() {
    return state().dragThreshold;
}
void UIEventSystem::SetDragThreshold(float pixels) {
    state().dragThreshold = pixels;
}

void UIEventSystem::SetSelected(GameObject* target) {
    PointerState& s = state();
    if (s.selected.get() == target)
        return;
    GameObject* previous = s.selected.get();
    // Stored before either message, so handlers see the new selection, and a handler that selects
    // the same object again returns at once instead of recursing.
    s.selected = target;
    Send(previous, "OnSelect", false);
    Send(target, "OnSelect", true);
}

void UIEventSystem::Process() {
    PointerState& s = state();
    const PrimaryPointer pointer = PrimaryPointer::Read();
    s.position = pointer.position;
    if (pointer.down) {
        if (s.held)
            Release(s, s.lastPosition);  // a press that never saw its release
        GameObject* hit = HitTest(pointer.position);
        s.pressed = hit;
        s.held = true;
        s.dragging = false;
        s.pressPosition = s.lastPosition = pointer.position;
        // The selection moves before OnPress is sent, so the old object is deselected first. A
        // press over nothing passes null and clears the selection.
        SetSelected(hit);
        Send(hit, "OnPress", true);
    } else if (s.held) {
        MoveDrag(s, pointer.position);
    }
    // Not an else branch, because a press and its release can fall in one frame. The last MoveDrag
    // lets a movement that crosses the threshold in the release frame end as a drag and not as a
    // click.
    if (pointer.up && s.held) {
        MoveDrag(s, pointer.position);
        Release(s, pointer.position);
    }
    UpdateHover(s, pointer);
    if (const float notches = Input::mouseScrollDelta().y; notches != 0.f && !pointer.isTouch)
        Send(HitTest(pointer.position), "OnScroll", notches);
}

}  // namespace engine
