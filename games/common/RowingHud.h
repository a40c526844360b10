#pragma once
// The screens every rowing game's stage shows on the 1920 × 1080 landscape canvas: the head-up
// bar with the game's title and the five figures (time, distance, stroke rate, calories, heart
// rate), the ready and go signs over a dimmed screen, the connection banner and a line on the keys.
// Wire() hands them to the game's stage. Also the result panel, the pause panel and the exit button
// that pauses.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "games/common/RowingStage.h"

namespace gamekit {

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
    // Only the signs, the banner and the keys line, for a game that draws its own bar of figures
    // with Bar() and Figure().
    static RowingHud Signs(engine::Transform& ui, const std::string& keys);
    // The empty head-up bar with the game's title.
    static engine::Transform& Bar(engine::Transform& ui, const std::string& title);
    // A figure of the bar at `x`: its caption above its value; the value's label is returned.
    static engine::UILabel& Figure(engine::Transform& bar, const std::string& name,
                                   const std::string& caption, float x);
    // The stage's figures, signs and banner; `audios` is the scene's music object.
    void Wire(RowingStage& stage, engine::GameObject* audios) const;

    // The kit's result panel under `ui` (hidden), which silences `audios` when it shows; none when
    // the kit's template is missing.
    static engine::GameObject* ResultPanel(engine::Transform& ui, engine::GameObject& audios);
    // The pause panel (hidden): go on rowing (`stayCaption`), or end the game's stage and leave for
    // `sceneName` through the kit's page button (`leaveCaption`); `about` says what leaving means.
    static engine::GameObject& PausePanel(engine::Transform& ui, const std::string& about,
                                          const std::string& stayCaption, const std::string& leaveCaption,
                                          const std::string& sceneName);
    // The exit button in the bar's left corner (Escape presses it too): it opens `dialog` and
    // pauses the game.
    static engine::GameObject& ExitButton(engine::Transform& ui, engine::GameObject* dialog);
};

}  // namespace gamekit
