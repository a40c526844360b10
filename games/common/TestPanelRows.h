#pragma once
// The rows of a game client's test panel: buttons 200 × 100 down the screen's left edge, from
// 220 pixels below its top, 10 apart.

#include "engine/math/Rect.h"

namespace gamekit {

[[nodiscard]] inline engine::Rect TestPanelRow(int i) {
    constexpr float kWidth = 200;
    constexpr float kHeight = 100;
    constexpr float kTop = 220;
    constexpr float kGap = 10;
    return engine::Rect(0, kTop + static_cast<float>(i) * (kHeight + kGap), kWidth, kHeight);
}

}  // namespace gamekit
