/*
 * Loads the named scene on the frame Escape goes down; an empty name leaves the key without
 * effect.
 */
#include "games/rooms/cycling/CCTimedEffects.h"

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"

namespace cyclingrooms {

void CCExit::Update() {
    if (!sceneName.empty() && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::SceneManager::LoadScene(sceneName);
}

}  // namespace cyclingrooms
