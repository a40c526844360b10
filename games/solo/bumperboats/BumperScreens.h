#pragma once
// The screens of the bumper-boat match on the pixel-perfect landscape display: the rules view with
// its start button, the match display (the clock, the distance, a row per boat with its colour,
// name, score and leader mark, and the exit button), the start countdown, the last five seconds'
// count, the layer of floating score labels, the effects' layer, the game-over picture and the
// result view with its four rows, the again button and the exit button. Build() fills the display
// control's fields; the countdown's end and the buttons are wired by the scene.

#include "engine/core/GameObject.h"
#include "games/common/StartCountdown.h"
#include "games/solo/bumperboats/PPCUIControl.h"

namespace bumperboats {

struct BumperScreens {
    static constexpr const char* addScore = "PPCAddScore";
    static constexpr const char* niceEffect = "PPCNiceEffect";
    static constexpr const char* greatEffect = "PPCGreatEffect";

    gamekit::StartCountdown* countdown = nullptr;
    engine::GameObject* startButton = nullptr;  // of the rules view
    engine::GameObject* againButton = nullptr;  // of the result view
    engine::Transform* effects = nullptr;

    static BumperScreens Build(engine::Transform& ui, PPCUIControl& control);
    // The floating score label and the display's effects.
    static void RegisterTemplates();
};

}  // namespace bumperboats
