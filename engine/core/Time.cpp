/*
 * Keeps one process-wide clock that BeginFrame advances and the getters read. Fixed steps run
 * between BeginFixedStep and EndFixedStep, which swap the frame delta for the fixed step and back
 * without moving the time totals.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // The totals add up in double, since small frame deltas would get lost in a large float sum.
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    long long frameCount = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixed = false;
    float frameDeltaBeforeFixed = 0;
};

Clock& clock() {
    static Clock c;
    return c;
}

}  // namespace

float Time::deltaTime() {
    return clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(clock().time);
}
double Time::timeAsDouble() {
    return clock().time;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return clock().realtime;
}
long long Time::frameCount() {
    return clock().frameCount;
}
float Time::timeScale() {
    return clock().timeScale;
}
// Zero freezes scaled time; negative scales become zero, so time never runs backwards.
void Time::SetTimeScale(float scale) {
    clock().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    clock().fixedDeltaTime = std::max(0.0001f, step);
}
float Time::maximumDeltaTime() {
    return clock().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    clock().maximumDeltaTime = std::max(0.001f, seconds);
}
bool Time::inFixedTimeStep() {
    return clock().inFixed;
}

void Time::Reset() {
    clock() = Clock{};
}

// Real time takes the full delta, the other totals the capped one. With a delta of 0.5, a cap of
// 1/3 and a scale of 2, realtime grows by 0.5, unscaledTime by 0.333 and time by 0.667.
void Time::BeginFrame(float realDelta) {
    auto& c = clock();
    realDelta = std::max(0.0f, realDelta);
    c.realtime += realDelta;
    c.unscaledDeltaTime = std::min(realDelta, c.maximumDeltaTime);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.unscaledTime += c.unscaledDeltaTime;
    c.time += c.deltaTime;
    ++c.frameCount;
}

// Must be paired with EndFixedStep before the next begin: a nested call would save the fixed step
// as the frame delta.
void Time::BeginFixedStep() {
    auto& c = clock();
    c.inFixed = true;
    c.frameDeltaBeforeFixed = c.deltaTime;
    c.deltaTime = c.fixedDeltaTime;
}

void Time::EndFixedStep() {
    auto& c = clock();
    c.inFixed = false;
    c.deltaTime = c.frameDeltaBeforeFixed;
}

}  // namespace engine
