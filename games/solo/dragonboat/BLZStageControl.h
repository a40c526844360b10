#pragma once
// The dragon-boat race's stage (the rowing game stage with the race's table): event "龙舟竞技",
// its own reset BLZGlobal::InitData, the live rank panel shown when the opening ends, and the
// result panel `result` once the user's boat has finished (the rank panel stays).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/RowingStage.h"

namespace dragonboat {

class BLZStageControl : public gamekit::RowingStage {
public:
    static constexpr gamekit::RowingStageTable kTable{"龙舟竞技", /*showsResult=*/true};

    // The result is shown, or the scene is being left; defined beside its reset and registration.
    static bool isOver;

    engine::Ref<engine::GameObject> rank;
    engine::Ref<engine::GameObject> result;

    BLZStageControl() : RowingStage(kTable, isOver) {}

protected:
    void InitGameData() override;
    void ShowAtOpeningEnd() override;
    void ShowResult() override;
};

}  // namespace dragonboat
