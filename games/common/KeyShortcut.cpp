/*
 * Polls its key once a frame and turns a press into a click.
 */
#include "games/common/KeyShortcut.h"

#include "engine/ui/UIEventSystem.h"

namespace gamekit {

void KeyShortcut::Update() {
    if (engine::Input::GetKeyDown(key))
        engine::UIEventSystem::Click(gameObject());
}

}  // namespace gamekit
