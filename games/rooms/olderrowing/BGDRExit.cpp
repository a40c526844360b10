/*
 * Sends the Escape key to the lobby's own way out, and does nothing when no scene control exists.
 */
#include "games/rooms/olderrowing/BGDRExit.h"

#include "engine/core/Input.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"

namespace olderrowing {

void BGDRExit::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape))
        return;
    if (auto* scene = BGDRSceneControl::Instance.get())
        scene->BackToPlatfrom();
}

}  // namespace olderrowing
