#include "games/common/CommonSetSportData.h"

#include <string>

#include "device/KelvoGlobal.h"
#include "engine/text/NumberFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/ResultUpload.h"
#include "games/common/TargetRunTotals.h"

namespace gamekit {
namespace {

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

void CommonSetSportData::OnEnable() {
    if (isTargetTraining && !CommonGlobal::resultTotalsAdded) {
        AddPlanTotals();
        CommonGlobal::resultTotalsAdded = true;
    }
    ShowFigures();
    ResultUpload::StartOnce(*this);
    SetActive(audio, false);
}

void CommonSetSportData::AddPlanTotals() {
    KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    workout.Second += static_cast<float>(TargetRunTotals::totalSportTime);
    workout.Distance += TargetRunTotals::totalSportDistance;
    KelvoGlobal::calorie += TargetRunTotals::totalSportCalories;
}

float CommonSetSportData::StrokesPerMinute() const {
    const float seconds = KelvoGlobal::playerStatistics.Second;
    if (seconds <= 0)
        return 0;
    const std::int32_t planStrokes = isTargetTraining ? TargetRunTotals::totalSportCount : 0;
    return static_cast<float>(KelvoGlobal::rowingcount + planStrokes) / (seconds / 60);
}

void CommonSetSportData::ShowFigures() const {
    const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    SetText(labelTime, CommonGlobal::SetTimeFormatMS(workout.Second));
    SetText(labelDistance, engine::text::Fixed(workout.Distance, 0));
    SetText(labelCalories, std::to_string(KelvoGlobal::calorie));
    SetText(labelSPM, engine::text::Fixed(StrokesPerMinute(), 0));
}

}  // namespace gamekit
