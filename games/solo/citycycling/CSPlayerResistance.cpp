#include "games/solo/citycycling/CSPlayerResistance.h"

#include <cmath>

#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Transform.h"

namespace citycycling {
namespace {

constexpr int kLevelsPerBase = 4;
// The pitch read back from the rider's rotation carries float noise (a 10° climb reads 350.00002° or
// 349.99998°); the levels step at whole degrees, so the angle is taken to a ten-thousandth.
constexpr float kPitchResolution = 1e4f;

}  // namespace

void CSPlayerResistance::Start() {
    baseResistance = static_cast<int>(std::floor(resistanceRange.y)) / kLevelsPerBase;
}

int CSPlayerResistance::ResistanceOfPitch(float x) const {
    int level = baseResistance;
    if (x >= 1 && x < 179)
        level = baseResistance - static_cast<int>(std::floor(x * angleFactor));
    else if (x > 181 && x <= 359)
        level = baseResistance + static_cast<int>(std::floor(angleFactor * (360 - x)));
    if (resistanceRange.x > static_cast<float>(level))
        level = static_cast<int>(std::floor(resistanceRange.x));
    if (static_cast<float>(level) > resistanceRange.y)
        level = static_cast<int>(std::floor(resistanceRange.y));
    return level;
}

void CSPlayerResistance::Update() {
    float pitch = std::round(transform().localEulerAngles().x * kPitchResolution) / kPitchResolution;
    pitch = std::fmod(pitch, 360.f);
    if (pitch < 0)
        pitch += 360;
    resistance = ResistanceOfPitch(pitch);
    if (resistance == lastResistance)
        return;
    KelvoDeviceAndroid::SetCurrentResistance(resistance);
    lastResistance = resistance;
}

}  // namespace citycycling
