#pragma once
// The screen of a desktop run, as a phone's would be: a fixed design size whose long side is
// upright while the screen's orientation is portrait and lies flat while it is landscape. Applied
// at once and then at the start of every frame while the object lives, so a scene that turns the
// screen gets the turned size from the next frame on. Auto-rotation keeps the size as it is.

#include "engine/core/Screen.h"

namespace engine {

class ScreenFormat {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    ScreenFormat(int shortSide, int longSide);
    ~ScreenFormat();
    ScreenFormat(const ScreenFormat&) = delete;
    ScreenFormat& operator=(const ScreenFormat&) = delete;

    // The screen size for an orientation; `current` for auto-rotation.
    [[nodiscard]] static Size SizeFor(ScreenOrientation orientation, int shortSide, int longSide,
                                      Size current);
    void Apply() const;

private:
    int shortSide_;
    int longSide_;
    int system_ = 0;
};

}  // namespace engine
