#pragma once
// The shark escape's loading scene: the kit's loading screen (CommonLoading) loading the game scene
// of the level being played (BSGlobal::selectSceneId) after a wait of `waitTime`, its marker
// travelling from -posX at 0 % to posX at 100 %.

#include <array>
#include <string>

#include "games/common/CommonLoading.h"
#include "games/solo/shark/BSGlobal.h"

namespace shark {

class BSLoading : public gamekit::CommonLoading {
public:
    static constexpr float kMarkerTravel = 396;

    // The game scene of each level; CommonLoading::sceneName takes the one of the level played.
    std::array<std::string, BSGlobal::kLevels> sceneName;

    BSLoading() { posX = kMarkerTravel; }

    // The game scene of the level being played; level 0's (with an error line) for a level out of
    // range.
    [[nodiscard]] const std::string& LevelScene() const;

protected:
    void Start() override;
};

}  // namespace shark
