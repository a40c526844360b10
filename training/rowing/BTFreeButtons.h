#pragma once
// The buttons of free rowing: start (the workout begins, paused until the first stroke), end (the
// exit dialog opens over the paused workout) and the heart-level steps within 0 to 5.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/SceneButton.h"

namespace rowing {

class BTButtonFreeStart : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> buttonEnd;

    void OnClick() override;
};

class BTButtonFreeEnd : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> exitDialog;

    void OnClick() override;
};

class BTButtonFreeChangeLevel : public gamekit::SceneButton {
public:
    bool isAdd = true;

    void OnClick() override;
};

}  // namespace rowing
