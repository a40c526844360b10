/*
 * Shows the polled heart rate every frame and feeds a line chart at a slower pace. Each enabling
 * resets the counters and builds a new chart from a template; Update then shows the global heart
 * rate, adds a point when one is due and asks the device for data. The view owns the chart object
 * and destroys it on rebuilding, on Back and on its own destruction.
 */
#include "app/views/HeartRateControl.h"

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/text/TimeFormat.h"

void HeartRateControl::Awake() {
    // The first view keeps the slot; a second one does not replace it.
    if (!Instance)
        Instance.Set(this);
}

void HeartRateControl::OnEnable() {
    currentDataCount = 0;
    currentTime = 0;
    refreshTime = static_cast<float>(-refreshInterval);  // the first point comes in the first frame
    CreateChart();
}

void HeartRateControl::Start() {
    ResizeUI();
}

void HeartRateControl::CreateChart() {
    // Shown again after a page over it: the old chart goes, so only one is ever on screen.
    engine::Destroy(heartrateTable.get());
    heartrateTable = engine::Templates::Instantiate(chartTemplate, &transform());
    if (!heartrateTable)
        return;
    const int height = engine::Screen::height();
    if (height > kDesignHeight)
        if (engine::Transform* lineChart = heartrateTable->transform().Find("LineChart")) {
            const float shift = static_cast<float>(kDesignHeight - height) * kTallScreenShift;
            lineChart->SetLocalPosition(lineChart->localPosition() + engine::Vector3(0, shift, 0));
        }
    chart = heartrateTable->GetComponentInChildren<engine::LineChart>();
    if (!chart)
        return;
    chart->SetXAxisMaxCache(maxCacheDataNumber);
    chart->SetSeriesMaxCache(0, maxCacheDataNumber);
    // The labels are laid out ahead of the points: with an interval of 5 seconds, i = 3 gives the
    // label for 15 seconds.
    for (int i = 0; i <= maxCacheDataNumber; ++i)
        chart->AddXAxisData(engine::text::MinutesSeconds(static_cast<float>(i * refreshInterval)));
}

void HeartRateControl::Update() {
    KeyControl();
    UpdateHeartRate();
    // Read after showing: the view shows what the previous frame polled.
    KelvoDeviceAndroid::GetDeviceData();
}

void HeartRateControl::UpdateHeartRate() {
    const int heartrate = KelvoGlobal::heartrate;
    // A rate of 0 switches the heart animation off, but the label and the chart still take the 0.
    if (heartrateSprite)
        heartrateSprite->SetEnabled(heartrate > 0);
    if (heartrateLabel)
        heartrateLabel->SetText(std::to_string(heartrate));
    currentTime += engine::Time::deltaTime();
    if (currentTime - refreshTime < static_cast<float>(refreshInterval))
        return;
    // The next interval counts from this frame, so points lie at least refreshInterval apart: one
    // taken at 5.02 s puts the next at 10.02 s or later.
    refreshTime = currentTime;
    ++currentDataCount;
    if (!chart)
        return;
    // Earlier points use the labels CreateChart laid out; from here on each point brings its own,
    // the elapsed time cut to whole seconds.
    if (currentDataCount > maxCacheDataNumber)
        chart->AddXAxisData(engine::text::MinutesSeconds(static_cast<float>(static_cast<int>(currentTime))));
    chart->AddData(0, static_cast<float>(heartrate));
    chart->RefreshChart();
}

void HeartRateControl::Back() {
    engine::Destroy(heartrateTable.get());
    BaseView::Back();
}

void HeartRateControl::OnDestroy() {
    Instance.Clear(this);
    engine::Destroy(heartrateTable.get());
}
