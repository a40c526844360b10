#pragma once
// The pointer that interface controls follow: the first touch when the screen is touched, else
// pointer button 0 at the mouse position. Positions in screen pixels, origin at the bottom left.

#include "engine/math/Vector2.h"

namespace engine {

struct PrimaryPointer {
    Vector2 position;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
    bool held = false;  // down now
    bool isTouch = false;

    [[nodiscard]] static PrimaryPointer Read();
};

}  // namespace engine
