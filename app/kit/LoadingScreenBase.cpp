#include "app/kit/LoadingScreenBase.h"

namespace {

// The engine holds a background load at this progress until its activation is allowed.
constexpr float kHeldProgress = 0.9f;

}  // namespace

engine::Routine LoadingScreenBase::LoadInSteps(std::string scene, float wait) {
    if (wait > 0)
        co_await engine::WaitForSeconds(wait);
    int shown = 0;
    BeginLoad();
    op = engine::SceneManager::LoadSceneAsync(scene);
    if (!op.valid())
        co_return;  // an unknown scene; the scene manager has logged it
    op.SetAllowSceneActivation(false);
    while (op.progress() < kHeldProgress) {
        if (Behind(shown, op.progress()))
            ShowStep(++shown);
        co_await engine::WaitForEndOfFrame();
    }
    LoadReady();
    while (shown < kSteps) {
        ShowStep(++shown);
        co_await engine::WaitForEndOfFrame();
    }
    op.SetAllowSceneActivation(true);
}
