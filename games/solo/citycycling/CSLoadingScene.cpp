/*
 * Waits on a timer and then switches to the scene chosen beforehand in the shared game state. The
 * timed call finds its method by name, so it relies on the registration made here.
 */
#include "games/solo/citycycling/CSLoadingScene.h"

#include <cmath>

#include "engine/core/SceneManager.h"
#include "games/solo/citycycling/CSGameGlobal.h"

namespace citycycling {

void CSLoadingScene::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("LoadLevel", &CSLoadingScene::LoadLevel);
    table.Add("LoadLevelAsync", &CSLoadingScene::LoadLevelAsync);
}

void CSLoadingScene::Start() {
    Invoke("LoadLevel", waitLength);
}

void CSLoadingScene::LoadLevel() {
    if (!CSGameGlobal::gameSceneName.empty())
        sceneName = CSGameGlobal::gameSceneName;
    engine::SceneManager::LoadScene(sceneName);
}

// Takes sceneName as it stands; only LoadLevel copies the globally chosen name into it.
engine::Routine CSLoadingScene::LoadLevelAsync() {
    const engine::AsyncOperation operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation.valid())
        co_return;
    while (!operation.isDone()) {
        if (percentLabel)
            percentLabel->SetText(std::to_string(static_cast<int>(std::floor(operation.progress() * 100))) +
                                  "%");
        // Hands control back once per frame, so that the load can advance and the label can redraw
        // between two readings.
        co_await engine::NextFrame();
    }
}

}  // namespace citycycling
