/*
 * Picks the race scene from the shared room choice, then leaves waiting and loading to the base
 * class's routine, which calls back into Behind.
 */
#include "games/rooms/cycling/CCLoadingScene.h"

#include "engine/core/SceneManager.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/TMGameGlobal.h"

namespace cyclingrooms {

std::string CCLoadingScene::SceneOf(int sceneid, const std::string& preset) {
    // The negative test comes first because the cast to an unsigned type would hide the sign.
    if (sceneid < 0 || static_cast<std::size_t>(sceneid) >= CCGameGlobal::sceneNames.size())
        return preset;
    return CCGameGlobal::sceneNames[static_cast<std::size_t>(sceneid)];
}

void CCLoadingScene::Start() {
    scenename = SceneOf(TMGameGlobal::sceneid, scenename);
    StartRoutine(LoadInSteps(scenename, waitLength));
}

bool CCLoadingScene::Behind(int shownStep, float progress) {
    // Sets the goal as a side effect: progress 0.5 gives half of kSteps, with fractions cut off.
    toProgress = static_cast<int>(progress * static_cast<float>(kSteps));
    return shownStep < toProgress;
}

void CCLoadingScene::LoadLevel() {
    engine::SceneManager::LoadScene(scenename);
}

}  // namespace cyclingrooms
