/*
 * Leaves a scene when Escape is released. GetKeyUp holds only in the frame of the release, so a
 * key held down does not trigger it repeatedly.
 */
#include "games/solo/citycycling/CSEscapeKeys.h"

#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "games/solo/citycycling/CSGameControl.h"

namespace citycycling {

void CSBack::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape))
        return;
    if (CSGameControl* control = CSGameControl::Instance.get())
        control->BackToSelect();
}

void CSExit::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape))
        return;
    // Same order as CSExitButton: the resistance first, then the scene.
    KelvoDeviceAndroid::SetCurrentResistance(0);
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace citycycling
