#pragma once
// The screen: size in pixels, orientation and sleep time-out. A front end sets the size of its
// window; tests set it to exercise screen adaptation.

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    static void SetResolution(int width, int height);
    [[nodiscard]] static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    [[nodiscard]] static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    [[nodiscard]] static float dpi();
    static void Reset();
};

}  // namespace engine
