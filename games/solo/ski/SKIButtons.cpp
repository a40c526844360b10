/*
 * Loads a scene on each click: the active one by its name, or "AppScene".
 */
#include "games/solo/ski/SKIButtons.h"

#include "engine/core/SceneManager.h"

namespace ski {

void SKIButtonAgain::OnClick() {
    engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName());
}

void SKIButtonExit::OnClick() {
    engine::SceneManager::LoadScene("AppScene");
}

}  // namespace ski
