/*
 * Routes taps on the statistics buttons to the view that is alive, and sums workout records into
 * bars. Each click handler looks up the view's Instance at the moment of the tap and does nothing
 * when the slot is empty, so no button holds a pointer to a view.
 */
#include "community/records/StatisticsButtons.h"

#include "community/records/DeviceStatisticsControl.h"
#include "community/records/StatisticsControl.h"

namespace community {

void DeviceStatisticsButton::DoOnClick() {
    if (StatisticsControl* view = StatisticsControl::Instance.get())
        view->ShowDeviceStatistics(deviceType);
}

void StatisticsDateButton::DoOnClick() {
    if (DeviceStatisticsControl* view = DeviceStatisticsControl::Instance.get())
        view->SelectDateType(dateType, this);
}

void StatisticsDateButton::UpdateSelectStatus() {
    KelvoButtonBase::UpdateSelectStatus();
    if (activeObj)
        activeObj->SetActive(isSelected);
}

void StatisticsDetailButton::SetButtonInfo(const std::string& label, float progress) {
    date = label;
    if (dateLabel)
        dateLabel->SetText(label);
    if (progressBar)
        progressBar->SetValue(progress);
}

void StatisticsDetailButton::AddStatistics(const KelvoGlobal::Statistics& record) {
    // The first record is assigned rather than added, so whatever the sums held before it is
    // dropped.
    if (statisticsCount == 0) {
        statistics.Second = record.Second;
        statistics.Distance = record.Distance;
        statistics.Calories = record.Calories;
        statistics.Speed = record.Speed;
        statistics.Count = record.Count;
    } else {
        statistics.Second += record.Second;
        statistics.Distance += record.Distance;
        statistics.Calories += record.Calories;
        // Speed is a plain sum like the rest: records of 20 and 22 leave 42 here, and
        // statisticsCount tells how many records went into it.
        statistics.Speed += record.Speed;
        statistics.Count += record.Count;
    }
    ++statisticsCount;
}

void StatisticsDetailButton::DoOnClick() {
    if (DeviceStatisticsControl* view = DeviceStatisticsControl::Instance.get())
        view->ShowStatisticsDetail(this);
}

}  // namespace community
