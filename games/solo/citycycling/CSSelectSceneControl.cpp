/*
 * Runs the city menu: keys move a single selection along the button list or click the selected
 * button, and a chosen city's scene name is handed to the loading scene through shared game state.
 * The index is the one record of what is selected, so each change deselects the old button, moves
 * the index and selects the new one.
 */
#include "games/solo/citycycling/CSSelectSceneControl.h"

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/LabelMarkup.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSGameGlobal.h"

namespace citycycling {
namespace {

using engine::Input;
using engine::KeyCode;

}  // namespace

void CSSelectSceneControl::Awake() {
    Instance.Set(this);
}

void CSSelectSceneControl::OnDestroy() {
    Instance.Clear(this);
}

void CSSelectSceneControl::Start() {
    KelvoDeviceAndroid::KelvoInitDevice();
    index = 0;
    SetSelected(index, true);
    // Escaped so that characters in the name that look like label markup are shown as text.
    if (usernameLabel)
        usernameLabel->SetText(engine::LabelMarkup::Escape(AppGlobal::username));
}

void CSSelectSceneControl::Update() {
    KelvoDeviceAndroid::GetKeyData();
    if (Input::GetKeyDown(KeyCode::A) || Input::GetKeyDown(KeyCode::LeftArrow)) {
        if (index >= 1)
            MoveSelection(-1);
    } else if (Input::GetKeyDown(KeyCode::D) || Input::GetKeyDown(KeyCode::RightArrow)) {
        // The cast keeps the comparison signed. With index -1 (none selected) and four buttons, -1
        // < 3 holds and the right key selects the first; an unsigned comparison would fail.
        if (index < static_cast<int>(buttons.size()) - 1)
            MoveSelection(1);
    } else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(engine::JoystickButton(0))) {
        if (index >= 0 && static_cast<std::size_t>(index) < buttons.size() &&
            buttons[static_cast<std::size_t>(index)])
            buttons[static_cast<std::size_t>(index)]->DoOnClick();
    }
}

// An index outside the list or an empty reference is ignored, so callers may pass -1 for no
// selection.
void CSSelectSceneControl::SetSelected(int at, bool selected) {
    if (at < 0 || static_cast<std::size_t>(at) >= buttons.size())
        return;
    if (KelvoButtonBase* button = buttons[static_cast<std::size_t>(at)].get()) {
        button->isSelected = selected;
        button->UpdateSelectStatus();
    }
}

// Does no range check of its own; Update tests the ends of the list before calling it.
void CSSelectSceneControl::MoveSelection(int step) {
    SetSelected(index, false);
    index += step;
    SetSelected(index, true);
}

void CSSelectSceneControl::SelectButton(KelvoButtonBase* button) {
    SetSelected(index, false);
    index = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].get() == button)
            index = static_cast<int>(i);
    SetSelected(index, true);
}

void CSSelectSceneControl::StartGame(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= gameSceneNames.size()) {
        engine::Log::Warning("citycycling", "no city scene for button " + std::to_string(id));
        return;
    }
    // Stored before the scene change, because the loading scene reads this name to know which city
    // to open.
    CSGameGlobal::gameSceneName = gameSceneNames[static_cast<std::size_t>(id)];
    engine::SceneManager::LoadScene(CSGameControl::kLoadingScene);
}

}  // namespace citycycling
