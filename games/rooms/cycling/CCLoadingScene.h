#pragma once
// The loading screen before a cycling race: the face without a bar of the one loading loop
// (LoadingScreenBase). It loads the race scene that the room chose (TMGameGlobal.sceneid; another
// value keeps `scenename`) after `waitLength`, and counts to a hundred shown nowhere.

#include <string>

#include "app/kit/LoadingScreenBase.h"

namespace cyclingrooms {

class CCLoadingScene : public LoadingScreenBase {
public:
    float waitLength = 1;
    std::string scenename = "CCRacetrackScene";
    int displayProgress = 0;  // the counter, one step a frame
    int toProgress = 0;       // its goal

    // The race scene of the room's scene id.
    [[nodiscard]] static std::string SceneOf(int sceneid, const std::string& preset);
    // Loads the race scene at once; nothing calls it.
    void LoadLevel();

protected:
    void Start() override;
    [[nodiscard]] bool Behind(int shownStep, float progress) override;
    void LoadReady() override { toProgress = kSteps; }
    void ShowStep(int step) override { displayProgress = step; }
};

}  // namespace cyclingrooms
