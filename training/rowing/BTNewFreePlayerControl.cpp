/*
 * Drives two dials and a four-digit stroke counter from the live device values. A timer calls
 * SetValue, which stores a new target in each dial, and Update moves the dials towards it while
 * the workout runs. The timer starts and stops with the component, whereas the running mean is
 * reset only in InitData and so carries on when the component is enabled again.
 */
#include "training/rowing/BTNewFreePlayerControl.h"

#include <algorithm>

#include "device/KelvoGlobal.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "games/common/CommonGlobal.h"
#include "training/rowing/BTFreeStageControl.h"

namespace rowing {
namespace {

using gamekit::CommonGlobal;

constexpr float kMostStrokeRate = 60;

void SetUp(BTDial& dial, float fullScale, float numberStep, std::function<std::string(float)> text) {
    dial.value = dial.last = dial.cur = 0;
    dial.isChange = false;
    dial.angleZValue = BTDial::kNeedleAngle;
    dial.tableMaxValue = fullScale;
    dial.numberStep = numberStep;
    dial.text = std::move(text);
}

}  // namespace

void BTNewFreePlayerControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // The timer goes by this string, so it has to match the ones in OnEnable and OnDisable.
    table.Add("SetValue", &BTNewFreePlayerControl::SetValue);
}

void BTNewFreePlayerControl::InitData() {
    SetUp(dialSPM, kMostStrokeRate, 5, [](float spm) { return engine::text::Fixed(spm, 0); });
    SetUp(dialSpeed, kMostPace, 1, [](float pace) { return engine::text::Pace(pace); });
    sumSpeed = 0;
    speedCount = 0;
    lastCount = 0;
    unitCount = {};
    const int numbers = dialSPM.numbers ? dialSPM.numbers->transform().childCount() : 0;
    dialSPM.GetNumber(numbers);
    dialSpeed.GetNumber(numbers);
}

void BTNewFreePlayerControl::OnEnable() {
    InvokeRepeating("SetValue", kFirstSample, kSampleEvery);
}

void BTNewFreePlayerControl::OnDisable() {
    CancelInvoke("SetValue");
}

void BTNewFreePlayerControl::SetValue() {
    dialSPM.value = static_cast<float>(KelvoGlobal::tempo);
    ++speedCount;
    sumSpeed += KelvoGlobal::playerDeviceSpeed;
    const float mean = sumSpeed / static_cast<float>(speedCount);
    // A mean of 2.5 m/s is 150 m a minute, and 500 / 150 gives 3.33 minutes, a pace of 3:20.
    // Without movement the pace is 0, which avoids a division by zero.
    dialSpeed.value = mean > 0 ? 500 / (mean * 60) : 0;
    dialSPM.isChange = true;
    dialSpeed.isChange = true;
}

void BTNewFreePlayerControl::Update() {
    if (CommonGlobal::pause || !CommonGlobal::start || CommonGlobal::over || BTFreeStageControl::pause)
        return;
    const float frame = engine::Time::deltaTime();
    if (dialSPM.Step(dialSPM.value, frame))
        dialSPM.last = dialSPM.value;
    // At a mean of 0.5 m/s the pace is 16.7, but the target is held at 12. `last` takes the end
    // Step returns, because dialSpeed.value can lie past the scale.
    if (const std::optional<float> end = dialSpeed.Step(std::min(dialSpeed.value, kMostPace), frame))
        dialSpeed.last = *end;
    SetTempoCount();
}

void BTNewFreePlayerControl::SetTempoCount() {
    const std::int32_t count = KelvoGlobal::rowingcount;
    // lastCount starts at 0, so the labels are first written when the count leaves 0.
    if (count == lastCount)
        return;
    // A count of 37 becomes 0, 0, 3, 7.
    unitCount = {count / 1000, count % 1000 / 100, count % 100 / 10, count % 10};
    for (std::size_t i = 0; i < labelRowingCount.size(); ++i)
        if (labelRowingCount[i])
            labelRowingCount[i]->SetText(std::to_string(unitCount[i]));
    lastCount = count;
}

}  // namespace rowing
