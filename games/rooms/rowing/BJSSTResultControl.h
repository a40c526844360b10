#pragma once
// The single-player race's result panel. When it is shown it writes the outcome (a win when the
// user's distance is at least the computer's: the first place and the trophy; else the second
// place and the medal) and the workout's figures, starts the statistics upload once per race (none
// for a race without distance), and reveals its parts: the place for 2.5 s, then the place slides
// away (the kit's timed move on `myRank`) as the figures appear, and 1 s later the exit countdown:
// 10 s back to the select scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace rowingrooms {

class BJSSTResultControl : public engine::Component {
public:
    static constexpr float kPlaceSeconds = 2.5f;
    static constexpr float kRowSeconds = 0.5f;
    static constexpr float kCountdownSeconds = 10;
    // Where the place slides to.
    static constexpr float kPlaceOffX = -2100;

    engine::Ref<engine::GameObject> myRank;
    engine::Ref<engine::GameObject> myData;
    engine::Ref<engine::GameObject> myDataTime;
    engine::Ref<engine::GameObject> data;
    engine::Ref<engine::UISprite> spriteRank;
    engine::Ref<engine::UISprite> spriteRank2;
    engine::Ref<engine::GameObject> jiangBei;
    engine::Ref<engine::GameObject> jiangPai;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelSPM;
    engine::Ref<engine::UILabel> labelPower;
    engine::Ref<engine::UILabel> labelCountDown;
    float timeOut = 0;
    bool isCount = false;
    std::string sceneName = "BJSSTSelectScene";

    void SetUIData();
    [[nodiscard]] engine::Routine ShowUI();
    // One frame of the exit countdown.
    void SetCount();
    [[nodiscard]] static std::string SetTimeFormat(float t);
    // Strokes a minute over the seconds rowed; 0 before a second was rowed.
    [[nodiscard]] static std::string StrokeRate(int strokes, float seconds);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace rowingrooms
