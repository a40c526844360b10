/*
 * Picks the scene by the single-player flag and stores it in `sceneName` before the kit's Start
 * runs.
 */
#include "games/rooms/rowing/BJSSTLoading.h"

#include "games/rooms/rowing/BJSSTGlobal.h"

namespace rowingrooms {

const std::string& BJSSTLoading::ChosenScene() const {
    return BJSSTGlobal::isDanRenGame ? sceneNameList[0] : sceneNameList[1];
}

void BJSSTLoading::Start() {
    sceneName = ChosenScene();
    CommonLoading::Start();
}

}  // namespace rowingrooms
