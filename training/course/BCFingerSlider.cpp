/*
 * Turns pointer drags into steps of the course choice. Update reads the pointer once per frame; a
 * press sets the start point, and the following held frames are measured against it at intervals.
 * The result goes into the static index and isAdd of BCSelectClass.
 */
#include "training/course/BCFingerSlider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/PrimaryPointer.h"
#include "training/course/BCSelectClass.h"

namespace course {

void BCFingerSlider::Update() {
    const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
    if (pointer.down)
        OnPointerPress(pointer.position);
    else if (pointer.held)
        OnPointerDrag(pointer.position);
}

void BCFingerSlider::OnPointerPress(const engine::Vector2& position) {
    touchFirst = position;
}

void BCFingerSlider::OnPointerDrag(const engine::Vector2& position) {
    touchSecond = position;
    timer += engine::Time::deltaTime();
    if (timer <= offsetTime)
        return;
    // The move in screen coordinates with y growing downward: positive y is a move up.
    const float dx = touchFirst.x - position.x;
    const float dy = position.y - touchFirst.y;
    const int last = BCSelectClass::kButtons - 1;
    // The vertical way must beat the sideways way by more than SlidingDistance: with 50 px and 30
    // px sideways, 90 px turns the choice and 70 px does not.
    if (dy > std::fabs(dx) + SlidingDistance) {
        currentVector = slideVector::up;
        // Wraps round at both ends, and an index outside the range also lands on a valid course.
        BCSelectClass::index = BCSelectClass::index >= last ? 0 : BCSelectClass::index + 1;
        BCSelectClass::isAdd = false;
    } else if (-dy > std::fabs(dx) + SlidingDistance) {
        currentVector = slideVector::down;
        BCSelectClass::index = BCSelectClass::index <= 0 ? last : BCSelectClass::index - 1;
        BCSelectClass::isAdd = true;
    }
    // Starts a new look from here even if nothing turned, so slow movement does not add up across
    // looks, while a long fast drag can turn several courses.
    timer = 0;
    touchFirst = position;
}

}  // namespace course
