/*
 * Stores the chosen race kind in a static before loading, so the next scene can read it.
 */
#include "games/rooms/rowing/BJSSTButtonSelectScene.h"

#include "engine/core/SceneManager.h"
#include "games/rooms/common/BJSSTLoading.h"

namespace rowingrooms {

void BJSSTButtonSelectScene::DoOnClick() {
    rooms::BJSSTLoading::isDanRenGame = isDanRenGame;
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace rowingrooms
