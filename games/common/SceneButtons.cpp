/*
 * Carries out the clicks of the shared buttons by loading scenes and by switching objects and
 * dialogs. CommonGlobal::pause ties the exit dialog to the running game: the back button sets it
 * and the cancel button clears it. The OK button leaves it set, so the game stays paused behind
 * the data dialog.
 */
#include "games/common/SceneButtons.h"

#include "app/state/AppGlobal.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "games/common/CommonGlobal.h"
#include "games/common/StageEndFlags.h"

namespace gamekit {

void CommonButtonAgain::OnClick() {
    engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex());
}

void CommonButtonBack::OnClick() {
    switch (times) {
        case LoadScene:
            engine::SceneManager::LoadScene(sceneName);
            break;
        case OpenExitDialog:
            SetActive(exitDialog, true);
            CommonGlobal::pause = true;
            SetAllActive(showUI, true);
            // Applied after showUI, so an object in both lists ends up hidden.
            SetAllActive(hideUI, false);
            break;
        case Quit:
            engine::Application::Quit();
            break;
        case SwitchOnly:
            SetAllActive(showUI, true);
            SetAllActive(hideUI, false);
            break;
        default:
            break;
    }
}

void CommonButtonCancel::OnClick() {
    CommonGlobal::pause = false;
    SetAllActive(showUI, true);
    SetAllActive(hideUI, false);
    SetActive(exitDialog, false);
}

void CommonButtonOK::OnClick() {
    SetActive(exitDialog, false);
    SetActive(dataDialog, true);
}

void CommonButtonNotOpen::OnClick() {
    SetActive(label, true);
}

void CommonButtonToPage::OnClick() {
    if (id == 1) {
        // Set before the load, so the stage being left already finds its flag set if it updates
        // again.
        StageEndFlags::SetAll();
        engine::SceneManager::LoadScene(sceneName);
    }
    SetAllActive(showUI, true);
    SetAllActive(hideUI, false);
}

void CommonButtonToScene::OnClick() {
    // An empty name keeps the event that was set before.
    if (!gamename.empty())
        AppGlobal::sportEvent = gamename;
    if (abcontrol)
        abcontrol->StartGame(sceneName, gamename, subpath, abname);
    else
        engine::SceneManager::LoadScene(sceneName);
}

}  // namespace gamekit
