/*
 * Turns clicks into scene changes. The select scene's buttons first mark themselves in its view
 * and then act through DoOnClick, which can also be called alone to act without selecting. The
 * back button leaves the change to CSGameControl and does nothing without one.
 */
#include "games/solo/citycycling/CSButtons.h"

#include "device/KelvoDeviceAndroid.h"
#include "engine/core/SceneManager.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSSelectSceneControl.h"

namespace citycycling {
namespace {

void SelectInView(KelvoButtonBase& button) {
    if (CSSelectSceneControl* view = CSSelectSceneControl::Instance.get())
        view->SelectButton(&button);
}

}  // namespace

void CSSelectSceneButton::OnClick() {
    SelectInView(*this);
    DoOnClick();
}

void CSSelectSceneButton::DoOnClick() {
    if (CSSelectSceneControl* view = CSSelectSceneControl::Instance.get())
        view->StartGame(id);
}

void CSExitButton::OnClick() {
    SelectInView(*this);
    DoOnClick();
}

void CSExitButton::DoOnClick() {
    // Set before the scene is left, so the bicycle does not keep its load in the menu.
    KelvoDeviceAndroid::SetCurrentResistance(0);
    engine::SceneManager::LoadScene(sceneName);
}

void CSBackButton::OnClick() {
    if (CSGameControl* control = CSGameControl::Instance.get())
        control->BackToSelect();
}

}  // namespace citycycling
