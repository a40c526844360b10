#pragma once
// The loading screen between a game's select scene and its game scene: the percentage face of the
// one loading loop (LoadingScreenBase). The bar shows whole per cents of the load, and a marker
// travels along it from -posX at 0 % to +posX at 100 %.

#include <string>

#include "app/kit/LoadingScreenBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"

namespace gamekit {

class CommonLoading : public LoadingScreenBase {
public:
    std::string sceneName;
    float waitTime = 1;
    float proLoadingBar = 0;
    engine::Ref<engine::UIProgressBar> pb;
    engine::Ref<engine::Transform> percent;
    float posX = 398;

    // Starts the load again (for a button; the screen starts it by itself).
    void LoadGame();
    [[nodiscard]] engine::Routine StartLoading(std::string scene, float time);
    void SetLoadingPercentage(int DisplayProgress);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;

    [[nodiscard]] bool Behind(int shownStep, float progress) override;
    void ShowStep(int step) override;
};

}  // namespace gamekit
