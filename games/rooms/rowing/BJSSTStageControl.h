#pragma once
// The single-player race's stage (the rowing game stage with the race's table): event "竞速赛艇",
// its own reset (the race's total pull force and the power gauge), the music and the ranking shown
// when the opening ends, the race's figures (kilometres, pull force and the power gauge, which
// fills with each stroke's pull force), the music kept playing while the race is not paused, and
// once the user's boat has finished the result panel, with the music and the back button hidden.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/RowingStage.h"

namespace rowingrooms {

class BJSSTStageControl : public gamekit::RowingStage {
public:
    static constexpr gamekit::RowingStageTable kTable{"竞速赛艇", /*showsResult=*/true};
    // The gauge is full at this much pull force, and starts again from 0 past it.
    static constexpr float kFullPower = 100;
    // The marker's travel from an empty to a full gauge, and its height.
    static constexpr float kMarkerTravel = 390;
    static constexpr float kMarkerY = -390;

    // The result is shown, or the scene is being left; defined beside its reset and registration.
    static bool isOver;

    engine::Ref<engine::UILabel> labelPower;
    engine::Ref<engine::UILabel> labelForce;
    engine::Ref<engine::UISprite> spritePower;
    engine::Ref<engine::Transform> txPower;
    float posX = -203;
    float power = 0;
    float lastrowingcount = 0;
    engine::Ref<engine::GameObject> bgm;
    engine::Ref<engine::GameObject> rank;
    engine::Ref<engine::GameObject> result;
    engine::Ref<engine::GameObject> buttonBack;

    BJSSTStageControl() : RowingStage(kTable, isOver) {}

    void SetData() override;
    // mm:ss of the whole seconds of t.
    [[nodiscard]] static std::string SetTimeFormat(float t);

protected:
    void InitGameData() override;
    void ShowAtOpeningEnd() override;
    void ShowResult() override;
    void EveryFrameStep() override;

private:
    void SetPower();
};

}  // namespace rowingrooms
