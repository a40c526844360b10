#pragma once
// The one loading loop of the loading screens: the application's LoadingScene and the game kit's
// CommonLoading are two faces of it. After a short wait it loads the target scene in the background
// with its activation held (the engine's progress then stops at 0.9), moves the shown value one step
// of a hundred per frame while it is behind the load, runs it on to the full hundred once the load
// waits at 0.9, and only then lets the engine switch. The bar so never moves faster than one step
// per frame, and a scene that loads at once takes a hundred frames of bar.
//
// A face says when the shown step is behind the load (each compares in its own units) and draws the
// step. The loop ends with the screen's component, as every routine does.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

class LoadingScreenBase : public engine::Component {
public:
    static constexpr int kSteps = 100;

    // The running background load; none before the wait has passed.
    engine::AsyncOperation op;

protected:
    // Waits `wait` seconds (none at 0 or less), then runs the load of `scene` to its switch.
    [[nodiscard]] engine::Routine LoadInSteps(std::string scene, float wait);

    // The load begins: the shown step is 0.
    virtual void BeginLoad() {}
    // Whether the shown step (0 to kSteps) is behind the load's progress (0 to 0.9).
    [[nodiscard]] virtual bool Behind(int shownStep, float progress) = 0;
    // The load waits at 0.9 for its activation; the bar runs on to the end.
    virtual void LoadReady() {}
    virtual void ShowStep(int step) = 0;
};
