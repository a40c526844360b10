/*
 * Turns the workout's running totals into label texts, then reveals the panel in timed steps.
 * OnEnable runs SetData before it starts the Show routine, so the texts are ready when the data
 * block appears. SetData also writes the mean heart rate and mean force back to BCGlobal, and the
 * heart verdict reads the first of them there.
 */
#include "training/course/BCResultControl.h"

#include "device/KelvoGlobal.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/ResultUpload.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCStageControl.h"
#include "training/course/CourseParts.h"

namespace course {
void BCResultControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Show", &BCResultControl::Show);
}

void BCResultControl::OnEnable() {
    SetData();
    StartRoutine(Show());
}

std::string BCResultControl::SetTimeFormat(float t) {
    return engine::text::MinutesSeconds(t);
}

// Strokes divided by minutes: 150 strokes in 300 seconds give 150 / 5 = 30. The check on seconds
// keeps a workout without rowing time from dividing by zero.
std::string BCResultControl::StrokeRateText() {
    const float seconds = KelvoGlobal::playerStatistics.Second;
    if (seconds <= 0)
        return "0";
    return engine::text::Fixed(static_cast<float>(KelvoGlobal::rowingcount) / (seconds / 60.f), 0);
}

// A mean equal to the target still counts as missed.
std::string BCResultControl::HeartVerdict(int avgHeart, int heartTarget) {
    return avgHeart > heartTarget ? "达标" : "未达标";
}

void BCResultControl::SetData() {
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    SetText(labelDistance, engine::text::Fixed(statistics.Distance, 0) + "m");
    SetText(labelCalories, std::to_string(KelvoGlobal::calorie) + "kcal");
    SetText(labelSPM, StrokeRateText());
    SetText(labelTime, SetTimeFormat(statistics.Second));
    // Must come before the verdict below, which reads avgHeart from BCGlobal.
    BCGlobal::avgHeart = BCGlobal::IntegerMean(BCGlobal::heartList);
    BCGlobal::avgForce = BCGlobal::IntegerMean(BCGlobal::forceList);
    const float completion = BCGlobal::Completion(BCStageControl::totalIndex);
    SetText(labelFinishProgress, engine::text::Fixed(completion * 100.f, 1) + "%");
    SetText(labelHeart, HeartVerdict(BCGlobal::avgHeart, BCGlobal::heartTarget));
    gamekit::ResultUpload::StartOnce(*this);
}

engine::Routine BCResultControl::Show() {
    co_await engine::WaitForSeconds(kFirstWait);
    // Read once, so that the trophy, the detail button and the later banner agree even if the flag
    // changes during the waits.
    const bool finished = BCGlobal::isFinishTotal;
    gamekit::SetActive(finished ? txJiangBei : fail, true);
    gamekit::SetActive(btnDetail, finished);
    co_await engine::WaitForSeconds(kStepWait);
    gamekit::SetActive(finished ? finishObj : unfinishObj, true);
    co_await engine::WaitForSeconds(kStepWait);
    gamekit::SetActive(dataObj, true);
}

}  // namespace course
