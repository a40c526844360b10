#pragma once
// The ski course's stage: it measures the course's checkpoint legs when the scene starts, waits
// for the ski machine (the notice shows until it is connected; Space starts without it, F12
// switches to the keyboard mode), then, once the countdown has set the run going, reads the
// machine every frame, integrates the workout statistics and shows the time. After the last lap it
// shows the result with the music lowered. Space after the end loads the first scene of the build,
// Escape the application scene at any moment.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace ski {

class SKIStageControl : public engine::Component {
public:
    static constexpr float kLoweredMusic = 0.3f;

    float gameTime = 0;
    int igameTime = 0;
    int min = 0;
    int sec = 0;
    engine::Ref<engine::UILabel> TimeLabel;
    engine::Ref<engine::GameObject> WaitHint;
    engine::Ref<engine::GameObject> CountDown;
    engine::Ref<engine::GameObject> endMusic;
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::GameObject> Result;
    // The parent of the checkpoints "Cube0" to "Cube(n-1)".
    engine::Ref<engine::GameObject> path;
    int pathNodeLength = 0;
    int curIndex = 0;
    float totalDis = 0;
    int lines = 2;

    [[nodiscard]] engine::Routine StartHint();
    void SetUI();
    void KeyEvent();
    // The legs of the closed loop of checkpoints, their running sums, one lap and all laps.
    void CalculatePathDis();
    // Ends the run (kept; the end point ends it in the game).
    void JudgeGameOver();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowResult();
};

}  // namespace ski
