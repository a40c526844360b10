#pragma once
// The dials and the stroke counter of free rowing. One second after the dials appear, and then
// every 1.5 s, a sample arrives whether or not the workout runs: the stroke rate, and the pace per
// 500 m of the mean of every speed sample since the dials appeared. While the workout runs (started,
// not over, not paused by hand or by standstill) each dial tweens to its sample and the four digit
// labels show the stroke count.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"
#include "training/rowing/BTDial.h"

namespace rowing {

class BTNewFreePlayerControl : public engine::Component {
public:
    static constexpr float kFirstSample = 1;
    static constexpr float kSampleEvery = 1.5f;
    static constexpr float kMostPace = 12;  // minutes per 500 m at full scale

    BTDial dialSPM;    // strokes a minute, 0 to 60 (a higher rate turns past full scale)
    BTDial dialSpeed;  // minutes per 500 m, 0 to 12
    float sumSpeed = 0;
    std::int32_t speedCount = 0;
    std::array<engine::Ref<engine::UILabel>, 4> labelRowingCount;  // thousands, hundreds, tens, units
    std::array<std::int32_t, 4> unitCount{};
    std::int32_t lastCount = 0;

    void InitData();
    void SetValue();
    void SetTempoCount();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override { InitData(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace rowing
