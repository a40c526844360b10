#pragma once
// The ski course's result buttons: ski again (the active scene afresh; the workout statistics and
// the keyboard mode stay) and leave for the application scene.

#include "games/common/SceneButton.h"

namespace ski {

class SKIButtonAgain : public gamekit::SceneButton {
public:
    void OnClick() override;
};

class SKIButtonExit : public gamekit::SceneButton {
public:
    void OnClick() override;
};

}  // namespace ski
