#pragma once
// The small race frame's controller: a single bicycle race with its own clock. Without the
// application's web client it counts 3-2-1 and starts; with it, it shows the start tip. While the
// race runs it reads the bicycle and advances the workout statistics.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

namespace cyclingrooms {

class TMGameControl : public engine::Component {
public:
    static constexpr const char* kLoadingScene = "CCLoadingScene";

    static inline engine::InstanceSlot<TMGameControl> Instance;

    float gameTime = 0;  // seconds since the start

    void GameStart();
    // End the race (flags and the HUD's end effect); nothing calls them.
    void GameOver();
    void GameWin();
    // After the end: the Return key runs the race again.
    void Restart();
    // Once: leaves the race.
    void QuitGame();

    // "hh:mm:ss" of the race time.
    [[nodiscard]] std::string GetGameTime() const;
    // Whole minutes + "分" + seconds + "秒".
    [[nodiscard]] static std::string GetGameTimeChn(float seconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void End(bool win);

    bool isQuit_ = false;
};

}  // namespace cyclingrooms
