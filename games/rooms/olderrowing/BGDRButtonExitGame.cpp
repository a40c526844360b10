/*
 * Leaves the race through one path for both click and key, so the two cannot differ. Without a
 * race control neither does anything.
 */
#include "games/rooms/olderrowing/BGDRButtonExitGame.h"

#include "engine/core/Input.h"
#include "games/rooms/olderrowing/BGDRGameControl.h"

namespace olderrowing {

void BGDRButtonExitGame::DoOnClick() {
    if (auto* game = BGDRGameControl::Instance.get())
        game->BackToHall();
}

void BGDRButtonExitGame::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        DoOnClick();
}

}  // namespace olderrowing
