#pragma once
// The small race frame's heads-up display: speed, distance, time and calories while the race
// runs, the start tip, the 3-2-1, the end effect and the end text.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace cyclingrooms {

class TMCountdown;

class TMGameUIControl : public engine::Component {
public:
    static constexpr float kEndViewDelay = 3;

    static inline engine::InstanceSlot<TMGameUIControl> Instance;

    engine::Ref<engine::UILabel> speedLabel;
    engine::Ref<engine::UILabel> distanceLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> calorieLabel;
    engine::Ref<engine::UILabel> endDataLabel;
    engine::Ref<engine::GameObject> startTip;
    engine::Ref<engine::GameObject> endEffect;
    engine::Ref<engine::GameObject> endView;
    engine::Ref<TMCountdown> countdown;
    float refreshInterval = 1;

    void ShowStartTip(bool state);
    void StartCountdown();
    void ShowEndEffect();
    void ShowEndView();
    void SetEndData();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshLabels();
    void RefreshSpeed();

    float sinceSpeed_ = 0;
};

}  // namespace cyclingrooms
