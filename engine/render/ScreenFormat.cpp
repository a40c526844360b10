/*
 * Watches the screen's orientation and resizes the screen to the matching arrangement of two fixed
 * side lengths. The constructor applies it once and registers Apply with the loop; the destructor
 * takes it out again.
 */
#include "engine/render/ScreenFormat.h"

#include <algorithm>

#include "engine/core/Loop.h"

namespace engine {

// The sides are sorted, so they may be given in either order.
ScreenFormat::ScreenFormat(int shortSide, int longSide)
    : shortSide_(std::min(shortSide, longSide)), longSide_(std::max(shortSide, longSide)) {
    Apply();
    // The callback holds this object's address, so it must be removed before the object is gone.
    system_ = Loop::AddSystem(FramePhase::FrameStart, [this] { Apply(); });
}

ScreenFormat::~ScreenFormat() {
    Loop::RemoveSystem(system_);
}

ScreenFormat::Size ScreenFormat::SizeFor(ScreenOrientation orientation, int shortSide, int longSide,
                                         Size current) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
            return Size{shortSide, longSide};
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            return Size{longSide, shortSide};
        case ScreenOrientation::AutoRotation:
            break;
    }
    return current;
}

void ScreenFormat::Apply() const {
    const Size size =
        SizeFor(Screen::orientation(), shortSide_, longSide_, Size{Screen::width(), Screen::height()});
    // The resolution is set only when it differs, not anew in each frame.
    if (size.width != Screen::width() || size.height != Screen::height())
        Screen::SetResolution(size.width, size.height);
}

}  // namespace engine
