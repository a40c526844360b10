#pragma once
// Frame time. Set by the loop once per frame; read by everyone. Inside a fixed-step update the
// frame time reads as the fixed step.

namespace engine {

class Time {
public:
    // Seconds of the current frame, scaled by the time scale (the fixed step inside FixedUpdate).
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    // Scaled seconds since the start.
    [[nodiscard]] static float time();
    [[nodiscard]] static double timeAsDouble();
    [[nodiscard]] static float unscaledTime();
    // Unscaled seconds since the start as the loop measured them (driven by the test's steps).
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static double realtimeSinceStartupAsDouble();
    [[nodiscard]] static long long frameCount();

    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // A frame longer than this is counted as this long (keeps the fixed-step catch-up bounded).
    [[nodiscard]] static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    [[nodiscard]] static bool inFixedTimeStep();

private:
    friend class Loop;
    static void Reset();
    static void BeginFrame(float realDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
