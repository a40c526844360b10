#pragma once
// The drag detector of the course choice: while the pointer drags, every `offsetTime` seconds the
// way travelled since the last look is compared with `SlidingDistance` pixels; a mostly vertical
// move beyond it turns the carousel by one course (up: the next course, down: the previous one).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace course {

class BCFingerSlider : public engine::Component {
public:
    enum class slideVector : std::int32_t { nullVector = 0, up = 1, down = 2, left = 3, right = 4 };

    engine::Vector2 touchFirst;
    engine::Vector2 touchSecond;
    slideVector currentVector = slideVector::nullVector;
    float timer = 0;
    float offsetTime = 0.1f;
    float SlidingDistance = 50;

    // A press at a point (screen pixels, y growing upward as the pointer reports it).
    void OnPointerPress(const engine::Vector2& position);
    // One frame of a drag at a point.
    void OnPointerDrag(const engine::Vector2& position);

protected:
    void Update() override;
};

}  // namespace course
