#pragma once
// The statistics of one machine, pushed over the summary: its records merged per day, shown as
// bars per day, week or month of this year (one bar made per frame, the newest first, each bar's
// figures in the detail panel when it is tapped), or as the totals of every day; and a share of
// the screen to the messaging service.

#include <string>
#include <vector>

#include "app/kit/BaseView.h"
#include "community/records/StatisticsButtons.h"
#include "community/records/StatisticsPeriods.h"
#include "device/KelvoGlobal.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"
#include "engine/ui/UILabel.h"

namespace community {

class DeviceStatisticsControl : public BaseView {
public:
    using DateType = StatisticsDateType;

    static constexpr const char* kTemplate = "DeviceStatisticsView";
    static constexpr const char* kBarTemplate = "StatisticsDetailItem";

    // The first per-machine view made, until it is destroyed.
    static inline engine::InstanceSlot<DeviceStatisticsControl> Instance;

    // The shared screenshot: the folder prefix and the file.
    std::string sharePath;
    std::string imagepath;
    // The moment the view opened; every period counts back from it.
    engine::text::DateTime dateTime;

    // Wired in the template.
    engine::Ref<engine::UILabel> devicetypeLabel;
    DateType dateType = DateType::Day;
    DateType lastDateType = DateType::None;
    std::vector<engine::Ref<StatisticsDateButton>> rankDateButtons;
    engine::Ref<KelvoButtonBase> currentButton;
    std::vector<KelvoGlobal::Statistics> datalist;
    engine::Ref<engine::GameObject> detailView;
    engine::Ref<engine::GameObject> totalView;
    engine::Ref<engine::GameObject> itemParent;
    engine::Vector2 itemBasePos;
    std::string detailItem = kBarTemplate;
    engine::Vector3 startPosition{400, 250, 0};
    engine::Vector3 itemInterval{-200, 0, 0};
    engine::Ref<engine::UILabel> detailDateLabel;
    engine::Ref<engine::UILabel> detailTimeLabel;
    engine::Ref<engine::UILabel> detailDistanceLabel;
    engine::Ref<engine::UILabel> detailCalorieLabel;
    engine::Ref<engine::UILabel> detailSpeedTitleLabel;
    engine::Ref<engine::UILabel> detailSpeedLabel;
    engine::Ref<engine::UILabel> detailCountLabel;
    engine::Ref<engine::GameObject> detailDistanceView;
    engine::Ref<engine::GameObject> detailSpeedView;
    engine::Ref<engine::GameObject> detailCountView;
    engine::Ref<engine::UILabel> taotalTimeLabel;
    engine::Ref<engine::UILabel> taotalDistanceLabel;
    engine::Ref<engine::UILabel> taotalCalorieLabel;
    engine::Ref<engine::UILabel> totalSpeedTitleLabel;
    engine::Ref<engine::UILabel> taotalSpeedLabel;
    engine::Ref<engine::UILabel> taotalCountLabel;
    engine::Ref<engine::GameObject> totalDistanceView;
    engine::Ref<engine::GameObject> totalSpeedView;
    engine::Ref<engine::GameObject> totalCountView;
    // The selected bar.
    engine::Ref<StatisticsDetailButton> sdButton;
    // Kilometres that fill a day's, a week's and a month's bar.
    float maxDayDistance = 12;
    float maxWeekDistance = 70;
    float maxMonthDistance = 240;

    // Merges the records (ordered by time) into one entry per day: the sums of the day's records
    // with the mean of their speeds.
    void SetDataList(const std::vector<KelvoGlobal::Statistics>& list);
    void SelectDateType(DateType type, KelvoButtonBase* button);
    void ShowStatisticsDetail(StatisticsDetailButton* button);
    void CalculateTotalStatistics();
    [[nodiscard]] static int GetDayOfWeek(engine::text::DayOfWeek day);
    void Share();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowMachine();
    void StopBuilders();
    void ClearBars();
    [[nodiscard]] engine::Routine CreateDayStatisticsList();
    [[nodiscard]] engine::Routine CreateWeekStatisticsList();
    [[nodiscard]] engine::Routine CreateMonthStatisticsList();
    // Makes one bar per period, one a frame, while `type` stays the shown tab (for ever when
    // `untilDone`).
    [[nodiscard]] engine::Routine CreateBars(std::vector<StatisticsPeriod> periods, float maximum,
                                             DateType type, bool untilDone);
    [[nodiscard]] engine::Routine IEShare();

    // Where the bar list stands before it is scrolled.
    engine::Vector3 itemStart_;
};

}  // namespace community
