#pragma once
// The slalom's result panel: each time it is shown it writes the score, the workout's time, the
// counted distance, the calories and the items passed, then reveals its rows one by one (the
// first after 0.5 s, then one every 0.3 s) and, 0.3 s after the last, the end music.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace ski {

class GSSJResultControl : public engine::Component {
public:
    static constexpr float kFirstRow = 0.5f;
    static constexpr float kNextRow = 0.3f;

    engine::Ref<engine::UILabel> labelTotalScore;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelZACount;
    std::array<engine::Ref<engine::GameObject>, 5> dataObj;
    engine::Ref<engine::GameObject> endBgm;

    [[nodiscard]] engine::Routine ShowData();

protected:
    void OnEnable() override;
};

}  // namespace ski
