#pragma once
// The result panel of a rowing course, filled each time it is shown: distance, machine calories,
// mean stroke rate and rowing time of the workout, the heart verdict on the course's heart target
// and the completion score; it starts the statistics upload (once per run, none without distance)
// and reveals itself: trophy or failure, then the finished or unfinished banner, then the data.
// Only a finished course offers the detail sheet.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace course {

class BCResultControl : public engine::Component {
public:
    static constexpr float kFirstWait = 0.2f;
    static constexpr float kStepWait = 1.5f;

    engine::Ref<engine::GameObject> txJiangBei;
    engine::Ref<engine::GameObject> finishObj;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::GameObject> unfinishObj;
    engine::Ref<engine::GameObject> dataObj;
    engine::Ref<engine::GameObject> btnDetail;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelSPM;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelFinishProgress;
    engine::Ref<engine::UILabel> labelHeart;

    void SetData();
    [[nodiscard]] engine::Routine Show();
    [[nodiscard]] static std::string SetTimeFormat(float t);
    // The mean stroke rate of the workout's rowing time, "0" without time.
    [[nodiscard]] static std::string StrokeRateText();
    // "达标" when the mean heart rate is above the course's heart target.
    [[nodiscard]] static std::string HeartVerdict(int avgHeart, int heartTarget);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
};

}  // namespace course
