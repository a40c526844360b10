#pragma once
// The shark escape's stage (the rowing game stage with the shark escape's table): event
// "鲨口脱险", its own reset BSGlobal::InitGameData, the small map shown when the opening ends, and
// a result of `success` (a win, which saves the level it opens) or `fail` (caught), then `result`;
// the sounds and the small map are hidden at the result.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/RowingStage.h"

namespace shark {

class BSStageControl : public gamekit::RowingStage {
public:
    static constexpr gamekit::RowingStageTable kTable{"鲨口脱险", /*showsResult=*/true};

    // The result is shown, or the scene is being left (the kit's page button sets it). Defined
    // beside its reset and its registration with the page button, so that a binary that uses the
    // flag always has both.
    static bool isOver;

    engine::Ref<engine::GameObject> smallCamera;
    engine::Ref<engine::GameObject> result;
    engine::Ref<engine::GameObject> success;
    engine::Ref<engine::GameObject> fail;

    BSStageControl() : RowingStage(kTable, isOver) {}

    // After a win: the level above the highest open one, at most the highest level, goes to the
    // back end (so winning any level opens the next closed one).
    void SaveLevel();

protected:
    void RegisterMethods(engine::MethodTable& table) override;

    void InitGameData() override;
    void ShowAtOpeningEnd() override;
    void ShowResult() override;
};

}  // namespace shark
