#pragma once
// The buttons of the rowing course scene: start the course, skip the current period, and end the
// course early (the confirm button of the exit dialog, which the kit's back button opens).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/SceneButton.h"

namespace course {

// Switches its lists and lets the course engine start its count-down.
class BCButtonStart : public gamekit::SceneButton {
public:
    Objects showUI;
    Objects hideUI;

    void OnClick() override;
};

// Skips the current period, once per showing of the button (the row and rest views that carry it
// are shown anew with each period).
class BCButtonJump : public gamekit::SceneButton {
public:
    bool isEnable = true;

    void OnClick() override;

protected:
    void OnEnable() override;
};

// Ends the course unfinished and swaps the exit dialog for the data dialog (the result panel).
class BCButtonEndOK : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> dataDialog;
    engine::Ref<engine::GameObject> exitDialog;

    void OnClick() override;
};

}  // namespace course
