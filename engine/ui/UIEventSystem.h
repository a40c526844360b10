#pragma once
// Pointer dispatch of the widget toolkit. Once per frame, before the updates, it reads the primary
// pointer (the first touch, else pointer button 0) and sends the toolkit's notifications by method
// name to the object that was hit:
//   OnPress(bool)       true when pressed, false when released
//   OnClick()           released over the same object without having dragged
//   OnDragStart(), OnDrag(Vector2 pixels), OnDragEnd()   once the pointer moved past the threshold
//   OnHover(bool)       the mouse (not a touch) enters or leaves the object
//   OnScroll(float)     the wheel turned over the object by so many notches (away from the user > 0)
//   OnSelect(bool)      a press moves the selection to the pressed object (or to none)
// Only objects with an enabled UIBoxCollider on an active object are hit, and only inside the clip
// area of the panels above them; of several, the one drawn on top wins.

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine {

class UIEventSystem {
public:
    // Hooks the dispatch into the frame (once; colliders call it when they are enabled).
    static void Install();

    // The top object at a screen point, or none.
    [[nodiscard]] static GameObject* HitTest(const Vector2& screenPoint);

    // A direct click, as a test or a front end gives it: OnPress(true), OnPress(false), OnClick().
    // Refused (false, nothing sent) for an inactive object or one whose collider is disabled.
    static bool Click(GameObject& target);

    [[nodiscard]] static GameObject* pressedObject();
    [[nodiscard]] static GameObject* hoveredObject();
    [[nodiscard]] static GameObject* selectedObject();
    // Moves the selection, sending OnSelect(false) to the old object and OnSelect(true) to the new.
    static void SetSelected(GameObject* target);
    // The pointer position of this frame, in screen pixels.
    [[nodiscard]] static Vector2 pointerPosition();

    // Pixels the pointer must move from the press before the press becomes a drag.
    [[nodiscard]] static float dragThreshold();
    static void SetDragThreshold(float pixels);

private:
    static void Process();
    static void Reset();
};

}  // namespace engine
