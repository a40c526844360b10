#pragma once
// The heart-rate view: the live heart rate with a beating heart, and a line chart that takes one
// point every `refreshInterval` seconds and scrolls once `maxCacheDataNumber` points are on it.

#include <string>

#include "app/kit/BaseView.h"
#include "engine/charts/LineChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"

class HeartRateControl : public BaseView {
public:
    static constexpr const char* kTemplate = "HeartRateView";
    // The chart object the view creates each time it is shown.
    static constexpr const char* kChartTemplate = "HeartRateTable";
    // The design's height; taller screens move the chart up.
    static constexpr int kDesignHeight = 1920;
    static constexpr float kTallScreenShift = 0.22f;

    static inline engine::InstanceSlot<HeartRateControl> Instance;

    // Wired in the template.
    engine::Ref<engine::TweenScale> heartrateSprite;
    engine::Ref<engine::UILabel> heartrateLabel;
    std::string chartTemplate = kChartTemplate;

    engine::Ref<engine::GameObject> heartrateTable;
    engine::Ref<engine::LineChart> chart;
    int currentDataCount = 0;
    int maxCacheDataNumber = 60;
    float currentTime = 0;
    float refreshTime = 0;
    int refreshInterval = 5;

    void Back() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateChart();
    void UpdateHeartRate();
};
