#pragma once
// The four buttons of the playlist (CommonAudioControl.instance): previous and next track while the
// music is on, and the music switch, two buttons of which the visible one shows the current state
// and replaces itself by the other when clicked.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/SceneButton.h"

namespace gamekit {

class CommonButtonAudioLast : public SceneButton {
public:
    void OnClick() override;
};

class CommonButtonAudioNext : public SceneButton {
public:
    void OnClick() override;
};

// Shown while the music is off: switches it on (the track goes on where it paused).
class CommonButtonAudioOff : public SceneButton {
public:
    engine::Ref<engine::GameObject> on;  // the button shown while the music is on

    void OnClick() override;
};

// Shown while the music is on: switches it off.
class CommonButtonAudioOn : public SceneButton {
public:
    engine::Ref<engine::GameObject> off;  // the button shown while the music is off

    void OnClick() override;
};

}  // namespace gamekit
