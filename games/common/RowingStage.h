#pragma once
// The rowing game stage: the one design behind the stage controllers of the rowing-machine games
// (the shark escape's BSStageControl, the dragon-boat race's BLZStageControl, the city row's
// BGStageControl, the single-player rowing race's BJSSTStageControl). A stage sets the workout up
// when its object is created, opens the game with a ready and go sign, polls the rowing machine
// every frame, keeps the game clock and the head-up figures, shows the result once the game has
// ended, shows the connection banner while no machine is connected, and lets each release of F12
// switch the boats between the machine and the number keys. It moves nothing: the boats and the
// shark read the workout flags it sets (CommonGlobal) and they are the ones that end the game.
//
// A variant is a table and a few hooks: its event name, whether it shows a result, and its own
// reset, opening end, figures, running step, result and a step of every frame. Each variant keeps its own
// static `isOver` (the result is shown, or the scene is being left), registered with gamekit::StageEndFlags
// in its source file so that the kit's page button sets it.
//
// One frame of the stage, before the boats (it polls the machine that they read):
//   the machine's keys and values, whatever the state;
//   unless paused: while the game runs the statistics, the clock, the figures and the running
//   step; once it has ended the result (variants with one), the first such frame only;
//   the variant's step of every frame, the banner and the F12 switch, also while paused.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace gamekit {

struct RowingStageTable {
    // Written into AppGlobal::sportEvent at set-up: the event of the statistics upload.
    std::string_view sportEvent;
    // The game ends (by the boats or the shark) and then shows its result.
    bool showsResult;
};

class RowingStage : public engine::Component {
public:
    // Polls the machine before the boats of the scene read it.
    static constexpr int kExecutionOrder = -10;
    static constexpr float kOpeningDelay = 0.5f;
    static constexpr float kSignSeconds = 1.f;

    engine::Ref<engine::GameObject> ready;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::GameObject> readyGoBg;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelSPM;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelBPM;
    float gameTime = 0;  // seconds; advances only while the game runs
    engine::Ref<engine::GameObject> audios;
    engine::Ref<engine::GameObject> bleConncet;

    // The set-up; runs when the stage's object is created.
    void Init();
    // The opening: 0.5 s, the ready sign for 1 s, the go sign for 1 s, then the game runs.
    [[nodiscard]] engine::Routine StartGame();
    void SetTime();
    // The head-up figures of a running frame: the distance in metres, the stroke rate, the
    // calories and the heart rate; a variant with other figures shows its own.
    virtual void SetData();
    void SetResult();
    void SetBleControl();
    void KeyEvent();

protected:
    RowingStage(const RowingStageTable& table, bool& isOver);

    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The variant's own reset at set-up, after the workout's.
    virtual void InitGameData() {}
    // What the variant shows when the opening ends, besides `audios`.
    virtual void ShowAtOpeningEnd() {}
    // The variant's step in every running frame, after the figures.
    virtual void RunningStep() {}
    // The variant's result, after `audios` was hidden.
    virtual void ShowResult() {}
    // The variant's step in every frame, paused or not, before the banner.
    virtual void EveryFrameStep() {}

private:
    const RowingStageTable& table_;
    bool& isOver_;
};

}  // namespace gamekit
