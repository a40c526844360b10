/*
 * Fills the labels from the run's record and the workout statistics whenever the panel is enabled,
 * then leaves the timed reveal to a coroutine. The rows and the music object must start inactive,
 * as nothing here hides them.
 */
#include "games/solo/ski/GSSJResultControl.h"

#include <string>

#include "device/KelvoGlobal.h"
#include "engine/text/NumberFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/solo/ski/GSSJGlobal.h"

namespace ski {
namespace {

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

void GSSJResultControl::OnEnable() {
    const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    SetText(labelTotalScore, std::to_string(GSSJGlobal::score));
    SetText(labelTime, gamekit::CommonGlobal::SetTimeFormatHMS(workout.Second));
    // Metres to kilometres: 1234 m is shown as 1.23.
    SetText(labelDistance, engine::text::Fixed(GSSJGlobal::distance / 1000, 2));
    SetText(labelCalories, engine::text::Fixed(workout.Calories, 2));
    SetText(labelZACount, "穿过" + std::to_string(GSSJGlobal::count) + "个障碍");
    StartRoutine(ShowData());
}

engine::Routine GSSJResultControl::ShowData() {
    co_await engine::WaitForSeconds(kFirstRow);
    for (std::size_t row = 0; row < dataObj.size(); ++row) {
        // The first row has already had its own wait, so the five rows appear at 0.5, 0.8, 1.1,
        // 1.4 and 1.7 s, and the music at 2 s.
        if (row > 0)
            co_await engine::WaitForSeconds(kNextRow);
        gamekit::SetActive(dataObj[row], true);
    }
    co_await engine::WaitForSeconds(kNextRow);
    gamekit::SetActive(endBgm, true);
}

}  // namespace ski
