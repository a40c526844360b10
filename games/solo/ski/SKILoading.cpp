/*
 * Waits `sec` seconds in a routine begun at Start, then loads the target scene.
 */
#include "games/solo/ski/SKILoading.h"

#include "engine/core/SceneManager.h"

namespace ski {

void SKILoading::Start() {
    StartRoutine(Load());
}

engine::Routine SKILoading::Load() {
    co_await engine::WaitForSeconds(sec);
    engine::SceneManager::LoadScene(kTarget);
}

}  // namespace ski
