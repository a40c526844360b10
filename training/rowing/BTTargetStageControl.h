#pragma once
// The controller of the target-training scene: it sets the run up, counts the user in (the start
// clip at 0.5 s, four count-down images from 3.5 s one second each, the start at 7.5 s with the
// music and the lane effect), reads the machine every frame, and while the run goes advances the
// workout statistics and fills the live labels: the pace per 500 m of the mean of one speed sample
// a second since set-up, heart rate and blood oxygen by the sensor state, calories, pull force,
// stroke rate and strokes. The music follows the pause and stops after the end; the device-link
// banner shows while the machine is lost.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "training/rowing/BTRunScreen.h"

namespace rowing {

class BTTargetStageControl : public engine::Component {
public:
    static constexpr const char* kSportEvent = "目标训练";

    std::vector<float> speedlist;  // one machine speed a second since set-up
    float interval = 0;
    float avgSpeed = 0;  // minutes per 500 m
    // The user is leaving the scene (set by the page button, cleared at set-up).
    static inline bool isOver = false;

    engine::Ref<engine::GameObject> audios;
    engine::Ref<engine::GameObject> turnOn;
    engine::Ref<engine::GameObject> countsBG;
    std::array<engine::Ref<engine::GameObject>, 4> counts;
    engine::Ref<engine::GameObject> countTX;
    engine::Ref<engine::UILabel> labelSpeed;
    engine::Ref<engine::UILabel> labelForce;
    engine::Ref<engine::UILabel> labelSPM;
    engine::Ref<engine::UILabel> labelCount;
    engine::Ref<engine::UILabel> labelCalories;
    BTHeartWidgets heart;
    engine::Ref<engine::GameObject> tx;
    engine::Ref<engine::GameObject> bleConncet;

    void Init();
    [[nodiscard]] engine::Routine StartTraining();
    void SetData();
    void SetAVGSpeed();
    void SetBleControl() const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace rowing
