/*
 * Turns a click on a level button into a recorded level, a scene load or a hint.
 */
#include "games/solo/shark/BSButtonToGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "games/solo/shark/BSGlobal.h"

namespace shark {

void BSButtonToGameScene::DoOnClick() {
    // Recorded ahead of both checks, so a closed level's click changes it too; BSLoading picks the
    // game scene by it.
    BSGlobal::selectSceneId = lockLevel;
    if (!BSGlobal::isGetLevel)
        return;
    if (BSGlobal::lockLevel < lockLevel) {
        if (hint)
            hint->gameObject().SetActive(true);
        return;
    }
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace shark
