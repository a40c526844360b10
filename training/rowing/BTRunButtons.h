#pragma once
// The small buttons of the rowing run screens: pause, continue and end (each switching its lists of
// objects, the first on, then the second off, so an object on both lists ends up off), the music
// switch of two buttons that replace each other, the hint shown and hidden, and the skip of the
// target run's relax.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/SceneButton.h"

namespace rowing {

// A button that switches its lists on a click: every object of `showUI` on, then of `hideUI` off.
class BTSwitchButton : public gamekit::SceneButton {
public:
    gamekit::ObjectList hideUI;
    gamekit::ObjectList showUI;

    void OnClick() override { SwitchUI(); }

protected:
    void SwitchUI() const;
};

// Pauses the run (CommonGlobal.pause).
class BTButtonPause : public BTSwitchButton {
public:
    void OnClick() override;
};

// Resumes the run.
class BTButtonContinue : public BTSwitchButton {
public:
    void OnClick() override;
};

// Opens the screen that ends the run; the run itself goes on behind it.
class BTButtonOver : public BTSwitchButton {};

// Shown while the music plays: switches the music object off and shows its partner.
class BTButtonVoiceOn : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> bgm;
    engine::Ref<engine::GameObject> turn;

    void OnClick() override;
};

// Shown while the music is off: switches the music object on and shows its partner.
class BTButtonVoiceOff : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> bgm;
    engine::Ref<engine::GameObject> turn;

    void OnClick() override;
};

class BTButtonShowHit : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> hit;

    void OnClick() override { gamekit::SetActive(hit, true); }
};

class BTButtonHideHit : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> hit;

    void OnClick() override { gamekit::SetActive(hit, false); }
};

// Cuts the target run's relax short.
class BTButtonJumpRelax : public BTSwitchButton {
public:
    void OnClick() override;
};

}  // namespace rowing
