#pragma once
// The builders of the target-training scene's parts (BTTargetScene.cpp puts them together): the run
// screen, the relax panel, the count-in, the dialogs and the banner, and the result panel. Each
// fills and wires the controllers it is given.

#include "engine/core/GameObject.h"
#include "training/rowing/BTNewTargetPlayerControl.h"
#include "training/rowing/BTTargetStageControl.h"

namespace rowing::views {

struct TargetScene {
    engine::Transform* ui = nullptr;
    BTTargetStageControl* stage = nullptr;
    BTNewTargetPlayerControl* sequencer = nullptr;
    engine::GameObject* pauseDialog = nullptr;
    engine::GameObject* endDialog = nullptr;
    engine::GameObject* hintPanel = nullptr;
    engine::GameObject* music = nullptr;
};

// The run screen: running time, the step's bar and hint, the lane, the live figures, the buttons.
void RunScreen(TargetScene& scene);
void RelaxPanel(TargetScene& scene);
void CountIn(TargetScene& scene);
// The pause and end dialogs, the hint and the device-link banner.
void RunDialogs(TargetScene& scene);
void ResultPanel(TargetScene& scene);

}  // namespace rowing::views
