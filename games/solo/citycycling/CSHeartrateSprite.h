#pragma once
// The heart of the city scene's display: shown solid without a heart rate, otherwise blinking on
// the race clock, every 2 s at rest and faster as the heart rate rises, down to every 0.5 s from
// 150 beats per minute. On the race clock it stands still before the start and after the end.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"

namespace citycycling {

class CSHeartrateSprite : public engine::Component {
public:
    engine::Ref<engine::UISprite> hrSprite;
    bool isShow = true;
    float curTime = 0;
    float lastTime = 0;
    float interval = 1;
    float maxInterval = 2;
    float minInterval = 0.5f;
    float maxHr = 150;
    int hr = 0;

protected:
    void Update() override;
};

}  // namespace citycycling
