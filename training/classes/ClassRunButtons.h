#pragma once
// The buttons of a class scene, the same for both families: start, pause, music, leave, the
// cadence/heart-rate switch, the chart tabs and the pair of panel buttons of the result and the
// record detail. Each acts on the object it is clicked on (gamekit::SceneButton).

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/SceneButton.h"

namespace classes {

// Shows the countdown and the pause button in its own place.
class ClassButtonStart : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> countDown;
    engine::Ref<engine::GameObject> btnPause;

    void OnClick() override;
};

// Pauses the class and resumes it, in turn; the sprite "zanting" shows while the class runs,
// "kaishi" while it is paused. A click during the countdown makes the class start paused.
class ClassButtonPause : public gamekit::SceneButton {
public:
    bool isPause = false;

    void OnClick() override;
};

// The class music: started from the beginning with the class, paused while the class is paused,
// and played or paused as the rider wants it (a click flips that). Before the class and after it
// nothing changes: music that plays at the end goes on playing.
class ClassButtonAudio : public gamekit::SceneButton {
public:
    bool isPlayAudio = false;  // the rider wants music
    engine::Ref<engine::AudioSource> bgm;
    bool isStart = false;  // the music was started for this class

    void OnClick() override;

protected:
    void Update() override;

private:
    void Pause();
};

// Leaves the class for `sceneName`. A class left with distance ridden uploads the workout
// statistics (no class record), plays the unfinished-class clip and leaves 4 s later, further
// clicks doing nothing meanwhile; one without distance, and any class that is over (its result
// has uploaded already), leaves at once.
class ClassButtonBack : public gamekit::SceneButton {
public:
    static constexpr float kLeaveAfter = 4;

    std::string sceneName;
    engine::Ref<engine::GameObject> voiceUnfinish;

    void OnClick() override;
    void Leave();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
};

// Switches the live cell between cadence (tab 0, the sprite "yundong") and heart rate (tab 1,
// "yundong1"), only while the class runs; every time it is shown it starts at cadence.
class ClassButtonChange : public gamekit::SceneButton {
public:
    int tabId = 0;
    engine::Ref<engine::UISprite> itemTab;
    engine::Ref<engine::GameObject> labelRPM;
    engine::Ref<engine::GameObject> tableRPM;
    engine::Ref<engine::GameObject> labelHeart;
    engine::Ref<engine::GameObject> tableHeart;

    void OnClick() override;

protected:
    void OnEnable() override;

private:
    void Show(bool cadenceTable) const;
};

// One tab of a tab row, only while the class runs: tab i shows the sprite names[i] when it is this
// button's, else names[i] + "1", and only this button's table is shown.
class ClassButtonTab : public gamekit::SceneButton {
public:
    std::vector<engine::Ref<engine::UISprite>> tabs;
    gamekit::ObjectList tables;
    std::vector<std::string> names;
    int index = 0;

    void OnClick() override;
};

// One of a pair of buttons that shows its table in place of the partner's (not tied to the class
// flags): only the button that is enabled acts; it then shows itself by `nameShow` and its partner
// by `nameHide`, and the partner becomes the enabled one.
class ClassButtonHeart : public gamekit::SceneButton {
public:
    engine::Ref<ClassButtonHeart> btnHeart;
    std::string nameShow;
    std::string nameHide;
    bool isEnable = false;
    engine::Ref<engine::GameObject> tableShow;
    engine::Ref<engine::GameObject> tableHide;

    void OnClick() override;
};

// On a voice clip: the class music at 0.1 while the clip's object is active, back at 1 after it.
class ClassBgmVoice : public engine::Component {
public:
    static constexpr float kUnderVoice = 0.1f;

    engine::Ref<engine::AudioSource> bgm;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace classes
