/*
 * Supplies the inherited loading loop with its step rule and its display: Behind decides whether
 * the shown step still trails the load, and ShowStep moves the bar and the marker.
 */
#include "games/common/CommonLoading.h"

#include "engine/math/Vector3.h"

namespace gamekit {

void CommonLoading::RegisterMethods(engine::MethodTable& table) {
    LoadingScreenBase::RegisterMethods(table);
    table.Add("LoadGame", &CommonLoading::LoadGame);
    table.Add("SetLoadingPercentage", &CommonLoading::SetLoadingPercentage);
}

void CommonLoading::Start() {
    LoadGame();
}

void CommonLoading::LoadGame() {
    StartRoutine(StartLoading(sceneName, waitTime));
}

engine::Routine CommonLoading::StartLoading(std::string scene, float time) {
    return LoadInSteps(std::move(scene), time);
}

bool CommonLoading::Behind(int shownStep, float progress) {
    // The cast truncates: progress worth 41.7 steps gives 41, so a shown step of 41 is not behind.
    const int target = static_cast<int>(progress * static_cast<float>(kSteps));
    return shownStep < target;
}

void CommonLoading::ShowStep(int step) {
    SetLoadingPercentage(step);
}

void CommonLoading::SetLoadingPercentage(int DisplayProgress) {
    proLoadingBar = static_cast<float>(DisplayProgress) * 0.01f;
    if (pb)
        pb->SetValue(proLoadingBar);
    if (!percent)
        return;
    const float value = pb ? pb->value() : proLoadingBar;
    const engine::Vector3 at = percent->localPosition();
    // With posX 398, a value of 0.25 gives 199 - 398 = -199, halfway between the left end and the
    // centre.
    percent->SetLocalPosition(engine::Vector3(posX * 2 * value - posX, at.y, 0));
}

}  // namespace gamekit
