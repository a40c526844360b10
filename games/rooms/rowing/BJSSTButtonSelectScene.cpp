#include "games/rooms/rowing/BJSSTButtonSelectScene.h"

#include "engine/core/SceneManager.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

namespace rowingrooms {

void BJSSTButtonSelectScene::DoOnClick() {
    BJSSTGlobal::isDanRenGame = isDanRenGame;
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace rowingrooms
