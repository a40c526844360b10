#pragma once
// The statistics summary, pushed over the Personal tab: the total minutes and calories of every
// uploaded workout and the minutes and distance per machine; a machine's row opens the
// per-machine view over it.

#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace community {

class StatisticsControl : public BaseView, public CommunityViews::Statistics {
public:
    static constexpr const char* kTemplate = "StatisticsView";

    // The first summary made, until it is destroyed.
    static inline engine::InstanceSlot<StatisticsControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> totalTimeLabel;
    engine::Ref<engine::UILabel> totalCalorieLabel;
    engine::Ref<engine::UILabel> rowingTimeLabel;
    engine::Ref<engine::UILabel> rowingDistanceLabel;
    engine::Ref<engine::UILabel> bicycleTimeLabel;
    engine::Ref<engine::UILabel> bicycleDistanceLabel;
    engine::Ref<engine::UILabel> treadmillTimeLabel;
    engine::Ref<engine::UILabel> treadmillDistanceLabel;
    engine::Ref<engine::UILabel> skiTimeLabel;
    engine::Ref<engine::UILabel> skiDistanceLabel;
    // The machine whose view is opened.
    AppGlobal::DeviceType deviceType = AppGlobal::DeviceType::Rowing;
    std::string deviceStatisticsView;

    void SetStatisticsView() override;
    void ShowDeviceStatistics(AppGlobal::DeviceType type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace community
