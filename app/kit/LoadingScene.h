#pragma once
// The application's loading screen: a scene component that, when its scene starts, waits
// `waitLength` seconds and then loads `sceneName` behind a bar that shows the fraction 0 to 1 (the
// face of LoadingScreenBase with a fractional bar). Without a bar it still loads and switches.

#include <string>

#include "app/kit/LoadingScreenBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"

class LoadingScene : public LoadingScreenBase {
public:
    float waitLength = 1;
    std::string sceneName;
    float displayProgress = 0;
    float toProgress = 0;
    engine::Ref<engine::UIProgressBar> progressBar;

    // Loads `sceneName` at once, without the bar.
    void LoadLevel();
    [[nodiscard]] engine::Routine IEStartLoading(std::string scenename);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;

    void BeginLoad() override;
    [[nodiscard]] bool Behind(int shownStep, float progress) override;
    void LoadReady() override;
    void ShowStep(int step) override;
};
