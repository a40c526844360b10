/*
 * Polls for an Escape press each frame and passes it on as an ordinary click.
 */
#include "games/common/BackKeyButton.h"

#include "engine/core/Input.h"
#include "engine/ui/UIEventSystem.h"

namespace gamekit {

void BackKeyButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::UIEventSystem::Click(gameObject());
}

}  // namespace gamekit
