/*
 * Supplies the fractional bar to the base's loading loop: Start launches the routine, and the loop
 * then calls the overrides below to compare, finish and draw.
 */
#include "app/kit/LoadingScene.h"

#include <any>

void LoadingScene::RegisterMethods(engine::MethodTable& table) {
    LoadingScreenBase::RegisterMethods(table);
    table.Add("LoadLevel", &LoadingScene::LoadLevel);
    table.Add("IEStartLoading", &LoadingScene::IEStartLoading);
}

void LoadingScene::Start() {
    // Started by name, so it depends on the registration above; the scene name travels as the
    // std::string the routine takes.
    StartRoutine("IEStartLoading", std::any(sceneName));
}

void LoadingScene::LoadLevel() {
    engine::SceneManager::LoadScene(sceneName);
}

engine::Routine LoadingScene::IEStartLoading(std::string scenename) {
    return LoadInSteps(std::move(scenename), waitLength);
}

void LoadingScene::BeginLoad() {
    displayProgress = 0;
    toProgress = 0;
}

bool LoadingScene::Behind(int /*shownStep*/, float progress) {
    toProgress = progress;
    // At step 30 the bar shows 0.3, so a progress of 0.35 asks for another step and 0.3 does not.
    return displayProgress < toProgress;
}

void LoadingScene::LoadReady() {
    toProgress = 1;
}

// The shown fraction is counted in whole steps, so a hundred steps end at exactly 1.
void LoadingScene::ShowStep(int step) {
    displayProgress = static_cast<float>(step) / static_cast<float>(kSteps);
    if (progressBar)
        progressBar->SetValue(displayProgress);
}
