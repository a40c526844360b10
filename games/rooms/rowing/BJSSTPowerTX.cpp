/*
 * Eases the texture tiling of two objects after the machine's speed in two alternating phases.
 * While `isChangeXValue` is clear, SetX samples the speed and sets a target; while it is set, SetX
 * advances the easing and writes the tiling, then clears the flag at the end.
 */
#include "games/rooms/rowing/BJSSTPowerTX.h"

#include <algorithm>

#include "device/KelvoGlobal.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "games/common/CommonGlobal.h"

namespace rowingrooms {

void BJSSTPowerTX::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("SetX", &BJSSTPowerTX::SetX);
}

float BJSSTPowerTX::SetLiuGuang(float speed) {
    if (speed <= 0)
        return 0;
    // A speed of 3.5 gives 0.7 + 0.5 × 3.5 / 7 = 0.95; a speed of 14 would give 1.7 and is capped
    // at 1.2.
    return std::min(kSlowestTiling + (kFastestTiling - kSlowestTiling) * speed / kFastestSpeed,
                    kFastestTiling);
}

void BJSSTPowerTX::Update() {
    using gamekit::CommonGlobal;
    if (!CommonGlobal::pause && CommonGlobal::start && !CommonGlobal::over)
        SetX();
}

void BJSSTPowerTX::SetX() {
    if (!isChangeXValue) {
        targetTiling_X = SetLiuGuang(KelvoGlobal::playerDeviceSpeed);
        isChangeXValue = true;
        return;
    }
    timeXValue += engine::Time::deltaTime();
    // A duration of 0 goes straight to the else branch, so the division below never sees it.
    if (durationXValue > timeXValue) {
        tiling_X = lastTiling_X +
                   (targetTiling_X - lastTiling_X) * curveXValue.Evaluate(timeXValue / durationXValue);
    } else {
        tiling_X = lastTiling_X = targetTiling_X;
        timeXValue = 0;
        isChangeXValue = false;
    }
    ApplyTiling();
}

void BJSSTPowerTX::ApplyTiling() const {
    for (const engine::Ref<engine::GameObject>& object : {pre, pre2})
        if (auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr)
            renderer->material().mainTextureScale = engine::Vector2(tiling_X, 1);
}

}  // namespace rowingrooms
