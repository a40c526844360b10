/*
 * Each frame the device's heart rate sets a blink interval, and the sprite's alpha flips once the
 * race clock has advanced by at least that interval since the last flip.
 */
#include "games/solo/citycycling/CSHeartrateSprite.h"

#include <algorithm>

#include "device/KelvoGlobal.h"
#include "games/solo/citycycling/CSGameControl.h"

namespace citycycling {

void CSHeartrateSprite::Update() {
    hr = KelvoGlobal::heartrate;
    if (hr <= 0) {
        if (hrSprite)
            hrSprite->SetAlpha(1);
        isShow = true;
        return;
    }
    // At 75 beats the interval is 2 - 1.5 * 75 / 150 = 1.25 s; above 150 the lower bound holds it
    // at 0.5 s.
    interval =
        std::max(maxInterval - (maxInterval - minInterval) * static_cast<float>(hr) / maxHr, minInterval);
    const CSGameControl* control = CSGameControl::Instance.get();
    curTime = control ? control->gameTime : 0;
    if (curTime - lastTime < interval)
        return;
    isShow = !isShow;
    if (hrSprite)
        hrSprite->SetAlpha(isShow ? 1.f : 0.f);
    lastTime = curTime;
}

}  // namespace citycycling
