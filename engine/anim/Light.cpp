/*
 * Keeps the intensity at 0 or above and derives from it whether the light shines.
 */
#include "engine/anim/Light.h"

#include <cmath>

namespace engine {

void Light::SetIntensity(float intensity) {
    intensity_ = std::isnan(intensity) ? 0.f : std::fmax(0.f, intensity);
}

bool Light::isShining() const {
    return isActiveAndEnabled() && intensity_ > 0;
}

}  // namespace engine
