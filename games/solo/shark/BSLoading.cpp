/*
 * Chooses the game scene of the played level and hands it to the kit's loading screen.
 */
#include "games/solo/shark/BSLoading.h"

#include "engine/core/Log.h"

namespace shark {

const std::string& BSLoading::LevelScene() const {
    const int level = BSGlobal::selectSceneId;
    if (level < 0 || level >= BSGlobal::kLevels) {
        engine::Log::Error("shark", "BSLoading: no level " + std::to_string(level) + "; loading level 0");
        return sceneName[0];
    }
    return sceneName[static_cast<std::size_t>(level)];
}

void BSLoading::Start() {
    // Qualified because this class's own sceneName array hides the base's string; it has to be set
    // before the base Start runs.
    CommonLoading::sceneName = LevelScene();
    CommonLoading::Start();
}

}  // namespace shark
