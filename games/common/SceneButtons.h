#pragma once
// The buttons that game and training scenes share to leave, pause, restart or change the scene.
// The exit dialog of a scene is built from three of them: the back button (`times` 1) opens it and
// pauses the run, the cancel button closes it and resumes, and the OK button swaps it for the
// scene's data dialog, where the user confirms the end. The page button leaves for the
// application scene and first ends every registered stage (StageEndFlags), so that no result panel
// or connection notice is shown while the scene is left.

#include <cstdint>
#include <string>

#include "app/kit/DownloadABControl.h"
#include "app/kit/GenericButtons.h"
#include "engine/core/Ref.h"
#include "games/common/SceneButton.h"

namespace gamekit {

// Reloads the active scene (by its build index), which restarts the run.
class CommonButtonAgain : public SceneButton {
public:
    void OnClick() override;
};

class CommonButtonBack : public SceneButton {
public:
    enum Times : std::int32_t { LoadScene = 0, OpenExitDialog = 1, Quit = 2, SwitchOnly = 3 };

    std::string sceneName;
    std::int32_t times = LoadScene;
    engine::Ref<engine::GameObject> exitDialog;
    Objects hideUI;
    Objects showUI;

    void OnClick() override;
};

// Closes the exit dialog and resumes the run.
class CommonButtonCancel : public SceneButton {
public:
    engine::Ref<engine::GameObject> exitDialog;
    Objects hideUI;
    Objects showUI;

    void OnClick() override;
};

// Swaps the exit dialog for the scene's data dialog.
class CommonButtonOK : public SceneButton {
public:
    engine::Ref<engine::GameObject> exitDialog;
    engine::Ref<engine::GameObject> dataDialog;

    void OnClick() override;
};

// Shows the notice that the function is not open yet.
class CommonButtonNotOpen : public SceneButton {
public:
    engine::Ref<engine::GameObject> label;

    void OnClick() override;
};

// With `id` 1: ends every registered stage and loads `sceneName`; always switches its lists.
class CommonButtonToPage : public SceneButton {
public:
    std::string sceneName = "AppScene";
    Objects showUI;
    Objects hideUI;
    std::int32_t id = 0;

    void OnClick() override;
};

// Starts another scene under the event name `gamename` (when not empty): directly, or through the
// scene's bundle starter, which may offer to download the scene's bundle first.
class CommonButtonToScene : public SceneButton {
public:
    std::string sceneName;
    std::string gamename;
    std::string subpath;
    std::string abname = "scenebundle";
    engine::Ref<DownloadABControl> abcontrol;

    void OnClick() override;
};

// The games' own back control: runs its event list when clicked, with the button base's feedback.
class GameBackButton : public EventButton {};

}  // namespace gamekit
