/*
 * Redraws the ride screen by polling: on each Update it copies the shared statistics, rider list
 * and queued chat lines to labels, rows and markup, and samples the charts at intervals. Start
 * loads the settings from SCGlobal into the controls; the change handlers write them back, and
 * SetViewConfig applies the chat and chart choices to the view. ShowReport fills the end view, and
 * SetBestReport adds the best result once the backend has replied. An unset label or view is
 * skipped.
 */
#include "games/online/scenic/SCGameUIControl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/kit/LoadURLTexture.h"
#include "device/KelvoGlobal.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/LabelMarkup.h"
#include "games/online/scenic/SCAudioControl.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCNetGlobal.h"

namespace scenic {
namespace {

// One label per 5 s from 0 s to 300 s: 60 steps plus the starting zero.
constexpr int kPreparedLabels = 61;
const engine::Vector3 kReportMarkerOffset(-10, 42, 0);

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

float Kilometres(float metres) {
    return metres * 0.001f;
}

}  // namespace

// ShowReport starts its routine by the string registered here, so renaming the routine means
// changing both places.
void SCGameUIControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("IEShowReport", &SCGameUIControl::IEShowReport);
    table.Add("SetVolume", &SCGameUIControl::SetVolume);
    table.Add("SetShowChat", &SCGameUIControl::SetShowChat);
    table.Add("SetShowHeartrate", &SCGameUIControl::SetShowHeartrate);
    table.Add("SetShowPower", &SCGameUIControl::SetShowPower);
    table.Add("SetViewConfig", &SCGameUIControl::SetViewConfig);
    table.Add("HideChart", &SCGameUIControl::HideChart);
    table.Add("ChangeFunctionShow", &SCGameUIControl::ChangeFunctionShow);
    table.Add("VolumeChanged", &SCGameUIControl::VolumeChanged);
    table.Add("ChatToggleChanged", &SCGameUIControl::ChatToggleChanged);
    table.Add("HeartrateToggleChanged", &SCGameUIControl::HeartrateToggleChanged);
    table.Add("PowerToggleChanged", &SCGameUIControl::PowerToggleChanged);
}

void SCGameUIControl::Awake() {
    if (!Instance)
        Instance.Set(this);
}

void SCGameUIControl::OnDestroy() {
    Instance.Clear(this);
}

// SCGlobal outlives the scene, so a setting chosen in an earlier ride shows again in the controls.
void SCGameUIControl::Start() {
    if (volumeSlider)
        volumeSlider->SetValue(SCGlobal::volume);
    ShowPair(chatToggle, SCGlobal::showChat);
    ShowPair(heartrateToggle, SCGlobal::showHeartrateChart);
    ShowPair(powerToggle, SCGlobal::showPowerChart);
    PrepareCharts();
    Show(gameView, true);
    Show(settingView, false);
    Show(endView, false);
}

void SCGameUIControl::ShowPair(const TogglePair& pair, bool flag) {
    if (pair.on)
        pair.on->SetValue(flag);
    if (pair.off)
        pair.off->SetValue(!flag);
}

// Label i stands for i times refreshInterval, so label 12 is 60 s. The canvas starts hidden
// whatever the chart flags say; SetViewConfig shows it.
void SCGameUIControl::PrepareCharts() {
    for (engine::LineChart* chart : {heartrateChart.get(), powerChart.get()}) {
        if (!chart)
            continue;
        chart->SetXAxisMaxCache(maxCacheDataNumber);
        chart->SetSeriesMaxCache(0, maxCacheDataNumber);
        for (int i = 0; i < kPreparedLabels; ++i)
            chart->AddXAxisData(engine::text::MinutesSeconds(static_cast<float>(i) * refreshInterval));
    }
    Show(chartCanvas, false);
}

void SCGameUIControl::Update() {
    UpdateLiveValues();
    DistanceRank();
    ShowChat();
    SampleCharts();
}

void SCGameUIControl::UpdateLiveValues() {
    // The statistics are in metres but totalDistance is in km. After 2500 m of a 10 km ride the
    // label shows 2.5 and the bar gets 0.25.
    const float km = Kilometres(KelvoGlobal::playerStatistics.Distance);
    SetText(speedLabel, engine::text::Fixed(KelvoGlobal::playerDeviceSpeed, 1));
    SetText(distanceLabel, engine::text::Fixed(km, 1));
    if (auto* game = SCGameControl::Instance.get())
        SetText(timeLabel, game->GetFormatGameTime());
    SetText(powerLabel, engine::text::Fixed(SCGlobal::power, 0) + "w");
    SetText(heartrateLabel, std::to_string(KelvoGlobal::heartrate));
    if (distanceProgress && SCGlobal::totalDistance > 0)
        distanceProgress->SetValue(km / SCGlobal::totalDistance);
}

// Sorts pointers, so userlist keeps its arrival order and no record is copied. They hold only
// while userlist is unchanged, as it is during this call.
void SCGameUIControl::DistanceRank() {
    std::vector<const SCClientData::UserData*> ranked;
    ranked.reserve(SCNetGlobal::userlist.size());
    for (const SCClientData::UserData& user : SCNetGlobal::userlist) ranked.push_back(&user);
    // Stable, so riders level on distance keep their arrival order and their rows do not swap
    // between frames: for distances 3, 7, 7 the second rider leads, then the third.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto* a, const auto* b) { return a->distance > b->distance; });
    for (std::size_t row = 0; row < useritems.size(); ++row) {
        SCUserItem* item = useritems[row].get();
        if (!item)
            continue;
        // Rows past the last rider are reset, or a rider who has left would stay listed; with
        // three riders, rows four and five are cleared.
        if (row < ranked.size())
            item->UpdateItemData(ranked[row]->userid, ranked[row]->username, ranked[row]->like,
                                 ranked[row]->power, ranked[row]->distance);
        else
            item->InitItemData();
    }
    SetText(onlineCountLabel, std::to_string(SCNetGlobal::userlist.size()));
}

void SCGameUIControl::ShowChat() {
    if (!SCGlobal::showChat)
        return;
    while (!SCNetGlobal::umlist.empty()) {
        // Moved out because pop_front destroys the entry. Popping before the label is made lets
        // the loop end even when the template yields nothing; that line is then dropped.
        const SCNetGlobal::UserMessage line = std::move(SCNetGlobal::umlist.front());
        SCNetGlobal::umlist.pop_front();
        engine::GameObject* made = engine::Templates::Instantiate(chatLabelTemplate, chatParent.get());
        if (!made)
            continue;
        made->transform().SetLocalPosition(
            engine::Vector3(960, engine::Random::Range(chatHeightMin, chatHeightMax), 0));
        made->transform().SetLocalScale(engine::Vector3::one());
        if (auto* label = made->GetComponent<engine::UILabel>())
            label->SetText(engine::LabelMarkup::Escape(line.username) + ":" +
                           engine::LabelMarkup::Escape(line.message));
    }
}

void SCGameUIControl::SampleCharts() {
    currentTime += engine::Time::deltaTime();
    if (currentTime - refreshTime < refreshInterval)
        return;
    // Rounded down so that late frames do not add up: a sample taken at 5.02 s stores 5, and the
    // next is due at 10 s instead of 10.02 s.
    refreshTime = std::floor(currentTime);
    ++currentDataCount;
    // The first 60 samples rely on the labels from PrepareCharts. From sample 61 on, a label is
    // added with each point, so the axis continues after 300 s with 305 s.
    for (engine::LineChart* chart : {heartrateChart.get(), powerChart.get()})
        if (chart && currentDataCount > maxCacheDataNumber)
            chart->AddXAxisData(engine::text::MinutesSeconds(std::floor(currentTime)));
    if (heartrateChart) {
        heartrateChart->AddData(0, static_cast<float>(KelvoGlobal::heartrate));
        heartrateChart->RefreshChart();
    }
    if (powerChart) {
        powerChart->AddData(0, SCGlobal::power);
        powerChart->RefreshChart();
    }
}

// World z runs along the map's x axis, and world x, negated, along its y axis; height is dropped.
// At size 360 the scale is 360 / 2048, about 0.176, so a point 1024 past the centre in z lands at
// x = 180, and one 512 past it in x lands at y = -90.
engine::Vector3 SCGameUIControl::CaluateSmallMapPosition(const engine::Vector3& pos, int smsize) {
    const float scale = static_cast<float>(smsize) / kMapWorldSize;
    return {(pos.z - kMapCentreZ) * scale, -(pos.x - kMapCentreX) * scale, 0};
}

// Places the marker once; moving and destroying it is left to the caller, as SCNetPlayerControl
// does. Null when the template yields no object.
engine::GameObject* SCGameUIControl::CreateSmallMapSprite(bool ismy, const engine::Vector3& pos) {
    engine::GameObject* marker =
        engine::Templates::Instantiate(ismy ? smallmapMySprite : smallmapOtherSprite, smallmapParent.get());
    if (!marker)
        return nullptr;
    marker->transform().SetLocalScale(engine::Vector3::one());
    marker->transform().SetLocalPosition(CaluateSmallMapPosition(pos, kRideMapSize));
    return marker;
}

void SCGameUIControl::SetVolume(float volume) {
    SCGlobal::volume = volume;
    if (auto* audio = SCAudioControl::Instance.get())
        audio->UpdateVolume(volume);
}

void SCGameUIControl::SetShowChat(bool show) {
    SCGlobal::showChat = show;
}

// Only records the choice: the chart appears or disappears when SetViewConfig runs, and it is
// sampled either way.
void SCGameUIControl::SetShowHeartrate(bool show) {
    SCGlobal::showHeartrateChart = show;
}

void SCGameUIControl::SetShowPower(bool show) {
    SCGlobal::showPowerChart = show;
}

void SCGameUIControl::VolumeChanged() {
    if (volumeSlider)
        SetVolume(volumeSlider->value());
}

void SCGameUIControl::ChatToggleChanged() {
    if (chatToggle.on)
        SetShowChat(chatToggle.on->value());
}

void SCGameUIControl::HeartrateToggleChanged() {
    if (heartrateToggle.on)
        SetShowHeartrate(heartrateToggle.on->value());
}

void SCGameUIControl::PowerToggleChanged() {
    if (powerToggle.on)
        SetShowPower(powerToggle.on->value());
}

// One enabled chart is enough to show the canvas and hide functions, so the two are not shown
// together after this call.
void SCGameUIControl::SetViewConfig() {
    if (chatParent)
        chatParent->gameObject().SetActive(SCGlobal::showChat);
    const bool anyChart = SCGlobal::showHeartrateChart || SCGlobal::showPowerChart;
    Show(functions, !anyChart);
    if (heartrateChart)
        heartrateChart->gameObject().SetActive(SCGlobal::showHeartrateChart);
    if (powerChart)
        powerChart->gameObject().SetActive(SCGlobal::showPowerChart);
    Show(chartCanvas, anyChart);
    Show(settingView, false);
}

// Flags and toggles are cleared along with the charts; otherwise the next SetViewConfig would
// bring the charts back.
void SCGameUIControl::HideChart() {
    SCGlobal::showHeartrateChart = false;
    SCGlobal::showPowerChart = false;
    ShowPair(heartrateToggle, false);
    ShowPair(powerToggle, false);
    if (heartrateChart)
        heartrateChart->gameObject().SetActive(false);
    if (powerChart)
        powerChart->gameObject().SetActive(false);
    Show(chartCanvas, false);
    Show(functions, true);
}

void SCGameUIControl::ChangeFunctionShow() {
    if (functions)
        functions->SetActive(!functions->activeSelf());
}

void SCGameUIControl::TestChartData() {
    KelvoGlobal::heartrate = engine::Random::Range(60, 200);
    SCGlobal::power = static_cast<float>(engine::Random::Range(0, 300));
}

void SCGameUIControl::ShowReport() {
    StartRoutine("IEShowReport");
}

engine::Routine SCGameUIControl::IEShowReport() {
    const SCGameControl* game = SCGameControl::Instance.get();
    const float km = Kilometres(KelvoGlobal::playerStatistics.Distance);
    SetText(resultPowerLabel, engine::text::Fixed(game ? game->MeanPower() : 0, 0) + "w");
    SetText(resultDistanceLabel, engine::text::Fixed(km, 2) + "km");
    SetText(resultTimeLabel, game ? game->GetFormatGameTime() : engine::text::MinutesSeconds(0));
    SetText(resultCalorieLabel, engine::text::Fixed(KelvoGlobal::playerStatistics.Calories, 0) + "kcal");
    SetText(resultLikeLabel, std::to_string(SCGlobal::like));
    // Capped because a rider can pass the ride's length: 12 km of 10 km gives 120, shown as 100%.
    // A length of zero gives 0 instead of a division by zero.
    const float percent =
        SCGlobal::totalDistance > 0 ? std::min(km / SCGlobal::totalDistance * 100, 100.f) : 0;
    SetText(resultPercentLabel, engine::text::Fixed(percent, 0) + "%");
    // Clears the result of an earlier reply, so the current best result has to be set after this
    // step.
    SetBestReport("", "", "", "", "");
    if (resultSmallmapSprite && game && game->playerObj)
        resultSmallmapSprite->transform().SetLocalPosition(
            CaluateSmallMapPosition(game->playerObj->transform().position(), kReportMapSize) +
            kReportMarkerOffset);
    Show(endView, true);
    // This wait makes the function a coroutine; the report is already filled and visible when it
    // is reached.
    co_await engine::WaitForEndOfFrame();
}

// The name is another user's text, so it is escaped to be shown literally. An empty headurl
// removes the picture instead of starting a download.
void SCGameUIControl::SetBestReport(const std::string& mybestrank, const std::string& mybesttime,
                                    const std::string& bestname, const std::string& headurl,
                                    const std::string& besttime) {
    SetText(resultMyBestRankLabel, mybestrank);
    SetText(resultMyBestTimeLabel, mybesttime);
    SetText(resultBestNameLabel, engine::LabelMarkup::Escape(bestname));
    SetText(resultBestTimeLabel, besttime);
    if (!resultBestHeadTexture)
        return;
    if (headurl.empty())
        resultBestHeadTexture->SetPicture(nullptr);
    else
        StartRoutine(LoadURLTexture::IELoadImage(resultBestHeadTexture, headurl, true));
}

}  // namespace scenic
