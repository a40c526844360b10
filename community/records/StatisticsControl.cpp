/*
 * Fills the statistics summary from four lists of records, one per machine. Start asks the backend
 * for the user's statistics and shows the loading tip. SetStatisticsView only reads the lists, so
 * they have to be filled before it is called, and it recomputes its figures from scratch each
 * time.
 */
#include "community/records/StatisticsControl.h"

#include <cmath>
#include <vector>

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "engine/text/NumberFormat.h"

namespace community {
namespace {

using Records = std::vector<KelvoGlobal::Statistics>;

// Minutes of the summed seconds, counted up.
std::string Minutes(float seconds) {
    // Rounds up after summing, so 61 seconds read 2. The rows can therefore add up to more than
    // the total: two machines with 61 seconds each show 2 and 2, while their 122 seconds together
    // show 3.
    return engine::text::Fixed(std::ceil(seconds / 60.f), 0);
}

// The member pointer picks the field, so one loop serves seconds, distance and calories; an empty
// list gives 0.
float SumOf(const Records& records, float KelvoGlobal::Statistics::*field) {
    float sum = 0;
    for (const KelvoGlobal::Statistics& record : records) sum += record.*field;
    return sum;
}

void ShowMachine(const Records& records, const engine::Ref<engine::UILabel>& time,
                 const engine::Ref<engine::UILabel>& distance) {
    if (time)
        time->SetText(Minutes(SumOf(records, &KelvoGlobal::Statistics::Second)));
    if (distance)
        distance->SetText(engine::text::Fixed(SumOf(records, &KelvoGlobal::Statistics::Distance), 1));
}

}  // namespace

void StatisticsControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    CommunityViews::statistics.Set(this);
}

void StatisticsControl::Start() {
    ResizeUI();
    AppPhp* php = AppPhp::Require("StatisticsControl");
    // Without a backend no request starts, so the loading tip is not shown either.
    if (!php)
        return;
    StartRoutine(php->GetUserStatistics());
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

void StatisticsControl::Update() {
    KeyControl();
}

void StatisticsControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::statistics.Clear(this);
}

void StatisticsControl::SetStatisticsView() {
    float seconds = 0;
    float calories = 0;
    for (const Records* records : {&rowinglist, &bicyclelist, &treadmilllist, &skilist}) {
        seconds += SumOf(*records, &KelvoGlobal::Statistics::Second);
        calories += SumOf(*records, &KelvoGlobal::Statistics::Calories);
    }
    if (totalTimeLabel)
        totalTimeLabel->SetText(Minutes(seconds));
    if (totalCalorieLabel)
        totalCalorieLabel->SetText(engine::text::Fixed(calories, 0));
    ShowMachine(rowinglist, rowingTimeLabel, rowingDistanceLabel);
    ShowMachine(bicyclelist, bicycleTimeLabel, bicycleDistanceLabel);
    ShowMachine(skilist, skiTimeLabel, skiDistanceLabel);
    // The treadmill's records are listed too, so its row is filled like the others.
    ShowMachine(treadmilllist, treadmillTimeLabel, treadmillDistanceLabel);
}

void StatisticsControl::ShowDeviceStatistics(AppGlobal::DeviceType type) {
    // Stored before ChangeViewStay, so that a view made during that call can already read the
    // chosen machine.
    deviceType = type;
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(deviceStatisticsView);
}

}  // namespace community
