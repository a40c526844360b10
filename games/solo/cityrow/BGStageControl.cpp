/*
 * Counts milestones of the rowed distance and switches the effect on when the count differs from
 * the one last shown. Both counters restart together in InitGameData.
 */
#include "games/solo/cityrow/BGStageControl.h"

#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/StageEndFlags.h"

namespace cityrow {

bool BGStageControl::isOver = false;

namespace {

const gamekit::StageEndFlag registerIsOver{BGStageControl::isOver};
const engine::ResetHook resetIsOver{[] { BGStageControl::isOver = false; }};

}  // namespace

void BGStageControl::RegisterMethods(engine::MethodTable& table) {
    RowingStage::RegisterMethods(table);
    table.Add("SetTX", &BGStageControl::SetTX);
}

void BGStageControl::InitGameData() {
    count = 0;
    lastCount = 0;
}

void BGStageControl::SetTX() {
    // Strictly more: exactly 200 m counts nothing yet, 200.5 m gives 1. A jump to 650 m takes
    // three frames to reach 3 and stops there, as 650 is not above 800.
    if (KelvoGlobal::playerStatistics.Distance > static_cast<float>(count + 1) * kMilestoneMetres)
        ++count;
    if (count != lastCount) {
        gamekit::SetActive(txBGL, true);
        lastCount = count;
    }
}

}  // namespace cityrow
