#pragma once
// The buttons of the statistics views: a machine of the summary, a period tab of the per-machine
// view, and one bar of its list, which sums the records of its period.

#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace community {

enum class StatisticsDateType { None = 0, Day = 1, Week = 2, Month = 3, Total = 4 };

// Opens the per-machine view of its machine.
class DeviceStatisticsButton : public KelvoButtonBase {
public:
    AppGlobal::DeviceType deviceType = AppGlobal::DeviceType::Rowing;

    void DoOnClick() override;
};

class StatisticsDateButton : public KelvoButtonBase {
public:
    StatisticsDateType dateType = StatisticsDateType::Day;
    // Shown while the tab is selected.
    engine::Ref<engine::GameObject> activeObj;

    void DoOnClick() override;
    void UpdateSelectStatus() override;
};

// One bar: the sum of the day entries of its period.
class StatisticsDetailButton : public KelvoButtonBase {
public:
    std::string date;
    engine::Ref<engine::UILabel> dateLabel;
    engine::Ref<engine::UIProgressBar> progressBar;
    KelvoGlobal::Statistics statistics;
    int statisticsCount = 0;

    void SetButtonInfo(const std::string& label, float progress);
    void AddStatistics(const KelvoGlobal::Statistics& record);
    void DoOnClick() override;
};

}  // namespace community
