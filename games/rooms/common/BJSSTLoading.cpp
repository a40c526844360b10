/*
 * Picks the race scene that the common loading screen will load. The choice rests on two statics
 * read at different moments: Build copies roomRace into the scene list, and Start reads
 * isDanRenGame, so each must be set before its step.
 */
#include "games/rooms/common/BJSSTLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "games/common/KitScreens.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

bool BJSSTLoading::isDanRenGame = true;
std::string BJSSTLoading::roomRace = RoomScenes::kRace;

namespace {

// Restores both statics to their initial values; keep these in step with the definitions above.
const engine::ResetHook resetLoaderChoice{[] {
    BJSSTLoading::isDanRenGame = true;
    BJSSTLoading::roomRace = RoomScenes::kRace;
}};

}  // namespace

const std::string& BJSSTLoading::ChosenScene() const {
    return isDanRenGame ? sceneNameList[0] : sceneNameList[1];
}

BJSSTLoading& BJSSTLoading::Build(engine::Transform& ui) {
    engine::GameObject& screen = engine::GameObject::Create("BJSSTLoading", &ui);
    auto& loading = screen.AddComponent<BJSSTLoading>();
    loading.sceneNameList = {RoomScenes::kSoloRace, roomRace};
    gamekit::screens::CommonLoadingParts(screen, loading);
    return loading;
}

void BJSSTLoading::Start() {
    // The name is chosen before the base class starts, so its start step finds the scene already
    // set.
    sceneName = ChosenScene();
    CommonLoading::Start();
}

}  // namespace rooms
