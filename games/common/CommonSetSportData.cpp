/*
 * On each showing, Result picks one source for all four figures and Show formats them without
 * knowing which source it was. The mean stroke rate is derived here from strokes and seconds
 * rather than read from the machine.
 */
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

// Strokes per minute; 0 without time.
float StrokesPerMinute(int strokes, float seconds) {
    // 60 strokes in 150 seconds are 60 / 2.5 = 24; the test avoids dividing by zero.
    return seconds > 0 ? static_cast<float>(strokes) / (seconds / 60) : 0;
}

}  // namespace

void CommonSetSportData::OnEnable() {
    Show(Result());
    if (!isTargetTraining)
        ResultUpload::StartOnce(*this);
    SetActive(audio, false);
}

// Figures is filled by position, so both returns must keep the order seconds, metres, calories,
// strokes.
CommonSetSportData::Figures CommonSetSportData::Result() const {
    if (isTargetTraining)
        return {static_cast<float>(TargetRunTotals::totalSportTime), TargetRunTotals::totalSportDistance,
                TargetRunTotals::totalSportCalories, TargetRunTotals::totalSportCount};
    return {KelvoGlobal::playerStatistics.Second, KelvoGlobal::playerStatistics.Distance,
            KelvoGlobal::calorie, KelvoGlobal::rowingcount};
}

void CommonSetSportData::Show(const Figures& result) const {
    SetText(labelTime, CommonGlobal::SetTimeFormatMS(result.seconds));
    SetText(labelDistance, engine::text::Fixed(result.metres, 0));
    SetText(labelCalories, std::to_string(result.calories));
    SetText(labelSPM, engine::text::Fixed(StrokesPerMinute(result.strokes, result.seconds), 0));
}

}  // namespace gamekit
