#pragma once
// The screens over a shark escape's game scene, on the 1920 × 1080 landscape canvas: the head-up
// bar with the level's title and the five figures, the exit button (Escape presses it too) and
// its dialog, the ready and go signs, the shark warning, the connection banner, a line on the
// keys, and the result: the kit's result panel with the win or the loss above its figures and a
// way to the level select.

#include "engine/core/GameObject.h"
#include "games/common/RowingHud.h"
#include "games/solo/shark/SharkCourse.h"

namespace shark {

struct SharkHud {
    // The bar, ready and go, the banner and the keys line of every rowing game.
    gamekit::RowingHud rowing;
    engine::GameObject* warning = nullptr;
    engine::GameObject* result = nullptr;
    engine::GameObject* success = nullptr;
    engine::GameObject* fail = nullptr;

    // `audios` is the sound object that the result panel silences.
    static SharkHud Build(engine::Transform& ui, const SharkCourse& course, engine::GameObject& audios);
};

}  // namespace shark
