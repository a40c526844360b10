/*
 * Samples the current input into one record; while a touch exists, the mouse is not consulted.
 */
#include "engine/ui/PrimaryPointer.h"

#include "engine/core/Input.h"

namespace engine {

PrimaryPointer PrimaryPointer::Read() {
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        // A cancelled touch also reports up, so a control following the pointer still sees its
        // press end.
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        return PrimaryPointer{touch.position, touch.phase == TouchPhase::Began, ended, !ended, true};
    }
    const Vector3 mouse = Input::mousePosition();
    return PrimaryPointer{Vector2(mouse.x, mouse.y), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                          Input::GetMouseButton(0), false};
}

}  // namespace engine
