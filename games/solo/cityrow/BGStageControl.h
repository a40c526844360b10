#pragma once
// The city row's stage (the rowing game stage with the row's table): event "城市风光", no end and
// so no result; every running frame it counts the 200 m milestones of the rowed distance and
// switches the milestone effect on for each new one.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/RowingStage.h"

namespace cityrow {

class BGStageControl : public gamekit::RowingStage {
public:
    static constexpr gamekit::RowingStageTable kTable{"城市风光", /*showsResult=*/false};
    static constexpr float kMilestoneMetres = 200;

    // The scene is being left; defined beside its reset and registration.
    static bool isOver;

    engine::Ref<engine::GameObject> txBGL;  // the milestone effect
    int count = 0;                          // milestones passed
    int lastCount = 0;                      // the milestone last shown

    BGStageControl() : RowingStage(kTable, isOver) {}

    // At most one milestone a frame; the distance comes from the machine only.
    void SetTX();

protected:
    void RegisterMethods(engine::MethodTable& table) override;

    void InitGameData() override;
    void RunningStep() override { SetTX(); }
};

}  // namespace cityrow
