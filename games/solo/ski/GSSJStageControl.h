#pragma once
// The slalom's stage: it sets the run up when the scene is made (event name, live values and
// statistics, the workout flags, the run record), plays the opening "ready", "go", reads the ski
// machine every frame, integrates the workout statistics and fills the display while the run
// goes, animates the score (a count-up on a gain, a falling label on a loss), and after the finish
// shows the banner and, 4 s later, the result panel. Escape leaves for the application scene at
// any time, also while paused.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace ski {

class GSSJStageControl : public engine::Component {
public:
    static constexpr const char* kEventName = "滑雪—高山速降";
    static constexpr float kResultDelay = 4;
    // The machine speed (km/h) that fills the speed bar.
    static constexpr float kFullSpeedBar = 30;

    engine::Ref<engine::GameObject> ready;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::GameObject> readyGoBg;
    engine::Ref<engine::GameObject> bgm;
    engine::Ref<engine::GameObject> gameOver;
    engine::Ref<engine::UILabel> labelScore;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelSpeed;
    engine::Ref<engine::UISprite> spriteSpeed;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelZACount;
    engine::AnimationCurve curveScoreChange = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float durationScore = 0.5f;
    int fromScore = 0;
    int toScore = 0;
    float scoreChangeTime = 0;
    bool scoreChange = false;
    engine::Ref<engine::GameObject> center;
    engine::Ref<engine::Transform> cutScore;
    // The template of one falling deduction label.
    std::string labelCutScore;
    engine::Ref<engine::GameObject> pannelResult;
    float gameTime = 0;
    int lastScore = 0;
    bool isOver = false;

    void InitData();
    [[nodiscard]] engine::Routine StartGame();
    void SetData();
    void SetScore();
    void SetScoreChange();
    void CreateCutScore();
    void SetOver();
    [[nodiscard]] engine::Routine ShowResult();
    // The lowest left and right pull forces of a rest-force check (kept; the slalom does not call it).
    void InitForce();

protected:
    void Awake() override;
    void Update() override;

private:
    void StartCountUp();
};

}  // namespace ski
