#pragma once
// The loading scene between the select scene and a city (and back): after waitLength seconds it
// opens the scene that CSGameGlobal.gameSceneName names, or its own sceneName when that is empty.
// Its background-loading routine (with a percentage label) is not used by these scenes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

namespace citycycling {

class CSLoadingScene : public engine::Component {
public:
    float waitLength = 1;
    std::string sceneName;
    engine::Ref<engine::UILabel> percentLabel;

    void LoadLevel();
    // Loads sceneName in the background, showing its progress as a percentage, and opens it.
    engine::Routine LoadLevelAsync();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
};

}  // namespace citycycling
