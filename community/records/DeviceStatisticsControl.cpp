/*
 * Condenses one machine's records to one entry per day and shows them as a row of bars or as one
 * set of totals. Start stores the chosen tab and then fills datalist from the summary. A change of
 * tab only sets dateType; Update sees that it differs from lastDateType, stops the running builder
 * and starts the matching one, or adds up the totals. Builders and totals both read datalist, so
 * it has to be filled before either runs. Builders are started and stopped by their registered
 * names.
 */
#include "community/records/DeviceStatisticsControl.h"

#include <cmath>

#include "app/kit/TipsControl.h"
#include "community/records/StatisticsControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/image/Picture.h"
#include "engine/image/ScreenCapture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UIPanel.h"

namespace community {
namespace {

using Records = std::vector<KelvoGlobal::Statistics>;

// Update indexes this array by the distance of the tab from Day, so the order must follow the
// enum. The strings must equal those given to RegisterMethods, because routines are started and
// stopped by them.
constexpr const char* kBuilders[] = {"CreateDayStatisticsList", "CreateWeekStatisticsList",
                                     "CreateMonthStatisticsList"};

// Rounds up to whole minutes: 61 seconds give 2, one second gives 1, and 0 stays 0.
std::string Minutes(float seconds) {
    return engine::text::Fixed(std::ceil(seconds / 60.f), 0);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A week's label "3/1-3/7" as the detail panel says it: "3月1日-3月7日".
std::string WeekDate(const std::string& label) {
    std::string text;
    for (const char c : label) {
        if (c == '/')
            text += "月";
        else if (c == '-')
            text += "日-";
        else
            text += c;
    }
    // The last day has no '-' behind it to bring its day sign, so the sign is added here.
    return text + "日";
}

// The records and the panels' look of each machine.
struct Machine {
    const char* name;
    const char* speedTitle;
    // Decides whether ShowMachine shows the speed and count views; the distance views are shown
    // for each machine.
    bool speedAndCount;
};

Machine MachineOf(AppGlobal::DeviceType type) {
    switch (type) {
        case AppGlobal::DeviceType::Bicycle:
            return {"骑行", "速度", false};
        case AppGlobal::DeviceType::SkiMachine:
            return {"滑雪", "速度", false};
        case AppGlobal::DeviceType::Treadmill:
            return {"跑步", "速度", false};
        // Types without a case of their own get the rowing texts. RecordsOf falls back to the
        // rowing list in the same way, so titles and records stay matched.
        default:
            return {"划船", "桨频", true};
    }
}

// The result refers to a list inside the summary and lives no longer than it does; SetDataList
// copies the entries at once.
const Records& RecordsOf(const StatisticsControl& summary, AppGlobal::DeviceType type) {
    switch (type) {
        case AppGlobal::DeviceType::Bicycle:
            return summary.bicyclelist;
        case AppGlobal::DeviceType::SkiMachine:
            return summary.skilist;
        case AppGlobal::DeviceType::Treadmill:
            return summary.treadmilllist;
        default:
            return summary.rowinglist;
    }
}

}  // namespace

void DeviceStatisticsControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("CreateDayStatisticsList", &DeviceStatisticsControl::CreateDayStatisticsList);
    table.Add("CreateWeekStatisticsList", &DeviceStatisticsControl::CreateWeekStatisticsList);
    table.Add("CreateMonthStatisticsList", &DeviceStatisticsControl::CreateMonthStatisticsList);
    table.Add("CalculateTotalStatistics", &DeviceStatisticsControl::CalculateTotalStatistics);
    table.Add("Share", &DeviceStatisticsControl::Share);
}

void DeviceStatisticsControl::Awake() {
    if (!Instance)
        Instance.Set(this);
}

void DeviceStatisticsControl::Start() {
    ResizeUI();
    sharePath = engine::Application::persistentDataPath() + "/share";
    dateTime = engine::text::Now();
    // None differs from the Day tab that is about to be shown, so the first Update builds the
    // bars.
    lastDateType = DateType::None;
    // The position and the clip offset are taken before anyone can scroll, because ClearBars
    // returns the list to them.
    if (itemParent)
        itemStart_ = itemParent->transform().localPosition();
    if (auto* panel = itemParent ? itemParent->GetComponent<engine::UIPanel>() : nullptr)
        itemBasePos = panel->clipOffset();
    // This only notes the tab and marks its button. The records loaded by ShowMachine below are
    // therefore in place before Update starts a builder.
    if (!rankDateButtons.empty() && rankDateButtons.front())
        SelectDateType(DateType::Day, rankDateButtons.front().get());
    ShowMachine();
}

void DeviceStatisticsControl::Update() {
    KeyControl();
    // Comparing states instead of reacting to the press means that several presses within one
    // frame lead to one build at most, and a press on the shown tab to none.
    if (dateType == lastDateType)
        return;
    lastDateType = dateType;
    // The month builder does not look at dateType while it runs, so this stop is what ends it when
    // another tab is chosen.
    StopBuilders();
    // The totals leave the old bars in place and only hide their view; they are cleared when a bar
    // tab is chosen next.
    if (dateType == DateType::Total) {
        CalculateTotalStatistics();
        Show(detailView, false);
        Show(totalView, true);
        return;
    }
    ClearBars();
    // The subtraction is unsigned: a type before Day would wrap round to a huge number, which the
    // bound check below turns away.
    const std::size_t builder = static_cast<std::size_t>(dateType) - static_cast<std::size_t>(DateType::Day);
    if (builder < std::size(kBuilders))
        StartRoutine(kBuilders[builder]);
    Show(detailView, true);
    Show(totalView, false);
}

void DeviceStatisticsControl::OnDestroy() {
    Instance.Clear(this);
}

void DeviceStatisticsControl::ShowMachine() {
    const StatisticsControl* summary = StatisticsControl::Instance.get();
    if (!summary)
        return;
    const Machine machine = MachineOf(summary->deviceType);
    SetText(devicetypeLabel, machine.name);
    SetText(detailSpeedTitleLabel, machine.speedTitle);
    SetText(totalSpeedTitleLabel, machine.speedTitle);
    Show(detailDistanceView, true);
    Show(totalDistanceView, true);
    for (const auto* view : {&detailSpeedView, &detailCountView, &totalSpeedView, &totalCountView})
        Show(*view, machine.speedAndCount);
    SetDataList(RecordsOf(*summary, summary->deviceType));
}

// Merges neighbours only, so all records of a day must stand together. Speeds of 20, 30 and 25 on
// one day, followed by 18 on the next, become two entries with 75 / 3 = 25 and 18.
void DeviceStatisticsControl::SetDataList(const Records& list) {
    datalist.clear();
    int run = 1;
    // Turns the summed speed of the finished day into a mean. It runs at each change of day and
    // once after the loop, as nothing follows the last day to close it. A run of 1 needs no
    // division, and that test also keeps back() from being called on an empty list.
    const auto closeRun = [&] {
        if (run > 1)
            datalist.back().Speed /= static_cast<float>(run);
        run = 1;
    };
    for (const KelvoGlobal::Statistics& record : list) {
        // The first ten characters of addtime serve as the day's key.
        if (!datalist.empty() && datalist.back().addtime.substr(0, 10) == record.addtime.substr(0, 10)) {
            KelvoGlobal::Statistics& day = datalist.back();
            day.Speed += record.Speed;
            day.Distance += record.Distance;
            day.Calories += record.Calories;
            day.Second += record.Second;
            day.Count += record.Count;
            ++run;
            continue;
        }
        closeRun();
        // The copied first record becomes the day's accumulator, and its addtime stands for the
        // whole day.
        datalist.push_back(record);
    }
    closeRun();
}

void DeviceStatisticsControl::SelectDateType(DateType type, KelvoButtonBase* button) {
    dateType = type;
    // The type is already stored at this point, so a call with the same button but another type
    // still reaches Update.
    if (button == currentButton.get())
        return;
    if (currentButton) {
        currentButton->isSelected = false;
        currentButton->UpdateSelectStatus();
    }
    currentButton = button;
    if (button) {
        button->isSelected = true;
        button->UpdateSelectStatus();
    }
}

void DeviceStatisticsControl::StopBuilders() {
    for (const char* builder : kBuilders) StopRoutine(builder);
}

void DeviceStatisticsControl::ClearBars() {
    // The selected bar is among those destroyed below, so it is forgotten first; otherwise
    // ShowStatisticsDetail would try to deselect it.
    sdButton = nullptr;
    if (!itemParent)
        return;
    for (engine::Transform* bar : itemParent->transform().children()) engine::Destroy(&bar->gameObject());
    itemParent->transform().SetLocalPosition(itemStart_);
    if (auto* panel = itemParent->GetComponent<engine::UIPanel>())
        panel->SetClipOffset(itemBasePos);
}

engine::Routine DeviceStatisticsControl::CreateDayStatisticsList() {
    return CreateBars(StatisticsPeriods::Days(dateTime), maxDayDistance, DateType::Day, false);
}

engine::Routine DeviceStatisticsControl::CreateWeekStatisticsList() {
    return CreateBars(StatisticsPeriods::Weeks(dateTime), maxWeekDistance, DateType::Week, false);
}

// Passes true for untilDone, unlike the day and week builders, which also end by themselves once
// their tab is left.
engine::Routine DeviceStatisticsControl::CreateMonthStatisticsList() {
    return CreateBars(StatisticsPeriods::Months(dateTime), maxMonthDistance, DateType::Month, true);
}

// The periods are taken by value because the coroutine goes on over many frames, long after the
// caller's temporary list is gone.
engine::Routine DeviceStatisticsControl::CreateBars(std::vector<StatisticsPeriod> periods, float maximum,
                                                    DateType type, bool untilDone) {
    for (std::size_t i = 0; i < periods.size() && (untilDone || dateType == type); ++i) {
        // Tested on every pass, since other code runs between two frames.
        if (!itemParent)
            co_return;
        engine::GameObject* object = engine::Templates::Instantiate(detailItem, &itemParent->transform());
        auto* bar = object ? object->GetComponent<StatisticsDetailButton>() : nullptr;
        if (!bar)
            co_return;
        // With the default values the bars stand at x = 400, 200, 0 and so on, the newest on the
        // right and older ones to its left.
        object->transform().SetLocalPosition(startPosition + itemInterval * static_cast<float>(i));
        object->transform().SetLocalScale(engine::Vector3::one());
        for (const KelvoGlobal::Statistics& entry : datalist)
            if (StatisticsPeriods::Contains(periods[i], entry.addtime))
                bar->AddStatistics(entry);
        // The second argument is the share of the period's maximum: 6 km against a day's 12 give
        // 0.5. More than the maximum gives a value above 1.
        bar->SetButtonInfo(periods[i].label, bar->statistics.Distance / maximum);
        // The newest period opens the detail panel. This comes after the summing because the panel
        // reads the bar's statistics at once.
        if (i == 0)
            ShowStatisticsDetail(bar);
        co_await engine::WaitForEndOfFrame();
    }
}

void DeviceStatisticsControl::ShowStatisticsDetail(StatisticsDetailButton* button) {
    // A tap on the bar already shown changes nothing.
    if (!button || button == sdButton.get())
        return;
    if (sdButton) {
        sdButton->isSelected = false;
        sdButton->UpdateSelectStatus();
    }
    sdButton = button;
    button->isSelected = true;
    button->UpdateSelectStatus();
    const KelvoGlobal::Statistics& sum = button->statistics;
    // Only week labels hold a range that needs rewording; day and month labels are shown as they
    // are.
    SetText(detailDateLabel, dateType == DateType::Week ? WeekDate(button->date) : button->date);
    SetText(detailTimeLabel, Minutes(sum.Second));
    SetText(detailDistanceLabel, engine::text::Fixed(sum.Distance, 3));
    SetText(detailCalorieLabel, engine::text::Fixed(sum.Calories, 0));
    // A bar without records has no mean speed: it shows 0.
    const float speed =
        button->statisticsCount > 0 ? sum.Speed / static_cast<float>(button->statisticsCount) : 0.f;
    SetText(detailSpeedLabel, engine::text::Fixed(speed, 0));
    SetText(detailCountLabel, std::to_string(sum.Count));
}

// The speed is a mean of daily means, so each day weighs the same however many records it had:
// days of 25 and 18 give 21.5, even if the first was merged from three records.
void DeviceStatisticsControl::CalculateTotalStatistics() {
    KelvoGlobal::Statistics sum;
    for (const KelvoGlobal::Statistics& entry : datalist) {
        sum.Second += entry.Second;
        sum.Distance += entry.Distance;
        sum.Calories += entry.Calories;
        sum.Speed += entry.Speed;
        sum.Count += entry.Count;
    }
    const float speed = datalist.empty() ? 0.f : sum.Speed / static_cast<float>(datalist.size());
    SetText(taotalTimeLabel, Minutes(sum.Second));
    SetText(taotalDistanceLabel, engine::text::Fixed(sum.Distance, 1));
    SetText(taotalCalorieLabel, engine::text::Fixed(sum.Calories, 0));
    SetText(taotalSpeedLabel, engine::text::Fixed(speed, 0));
    SetText(taotalCountLabel, std::to_string(sum.Count));
}

int DeviceStatisticsControl::GetDayOfWeek(engine::text::DayOfWeek day) {
    return StatisticsPeriods::DaysSinceMonday(day);
}

void DeviceStatisticsControl::Share() {
    // sharePath ends in "share" without a slash, so the fourteen digits join the file name.
    // dateTime is fixed in Start, so sharing again from the same view uses the same path.
    imagepath = sharePath + engine::text::FormatDateTime(dateTime, "yyyyMMddHHmmss") + ".jpg";
    StartRoutine(IEShare());
}

engine::Routine DeviceStatisticsControl::IEShare() {
    // The screen is read once the frame has been drawn, and before the loading sign is put up,
    // which keeps the sign out of the picture.
    co_await engine::WaitForEndOfFrame();
    const engine::Picture screen = engine::ScreenCapture::ReadScreen(engine::PictureFormat::RGB24);
    TipsControl* tips = TipsControl::Instance.get();
    if (tips)
        tips->ShowDataLoading();
    const std::vector<std::uint8_t> jpeg = screen.EncodeToJPG();
    // An empty encoding counts as a failure and skips the write.
    const bool written =
        !jpeg.empty() &&
        engine::Files::WriteAtomically(
            imagepath, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
    // Taken down before the result is tested, so the sign goes away after a failure too.
    if (tips)
        tips->HideDataLoading();
    if (!written) {
        engine::Log::Warning("community",
                             "DeviceStatisticsControl: could not write the share picture " + imagepath);
        co_return;
    }
    KelvoDeviceAndroid::SendWechatShareImage(1, imagepath);
}

}  // namespace community
