/*
 * Holds the screen settings in one process-wide record that the static methods read and write;
 * setting a value here only stores it.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
void Screen::SetResolution(int width, int height) {
    // Each side is at least 1, so a size of 0 by -5 becomes 1 by 1 and an aspect ratio never
    // divides by zero.
    state().width = std::max(1, width);
    state().height = std::max(1, height);
}
ScreenOrientation Screen::orientation() {
    return state().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    state().orientation = orientation;
}
int Screen::sleepTimeout() {
    return state().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    state().sleepTimeout = timeout;
}
// A fixed density, independent of the resolution set.
float Screen::dpi() {
    return 160.0f;
}
void Screen::Reset() {
    state() = ScreenState{};
}

}  // namespace engine
