#pragma once
// The screens every rowing game's stage shows on the 1920 × 1080 landscape canvas: the head-up
// bar with the game's title and the five figures (time, distance, stroke rate, calories, heart
// rate), the ready and go signs over a dimmed screen, the connection banner and a line on the keys.
// Wire() hands them to the game's stage. Also the result panel and the exit button that pauses.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "games/common/RowingStage.h"

namespace solo {

struct RowingHud {
    static constexpr float kBarY = 475;

    engine::UILabel* labelTime = nullptr;
    engine::UILabel* labelDistance = nullptr;
    engine::UILabel* labelSPM = nullptr;
    engine::UILabel* labelCalories = nullptr;
    engine::UILabel* labelBPM = nullptr;
    engine::GameObject* ready = nullptr;
    engine::GameObject* go = nullptr;
    engine::GameObject* readyGoBg = nullptr;
    engine::GameObject* bleConncet = nullptr;

    // The bar, the signs (hidden), the banner (hidden) and the keys line under `ui`.
    static RowingHud Build(engine::Transform& ui, const std::string& title, const std::string& keys);
    // The stage's figures, signs and banner; `audios` is the scene's music object.
    void Wire(gamekit::RowingStage& stage, engine::GameObject* audios) const;

    // The kit's result panel under `ui` (hidden), which silences `audios` when it shows; none when
    // the kit's template is missing.
    static engine::GameObject* ResultPanel(engine::Transform& ui, engine::GameObject& audios);
    // The exit button in the bar's left corner (Escape presses it too): it opens `dialog` and
    // pauses the game.
    static void ExitButton(engine::Transform& ui, engine::GameObject* dialog);
};

}  // namespace solo
