/*
 * Keeps the fill fraction between 0 and 1, with NaN included.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void UISprite::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

}  // namespace engine
