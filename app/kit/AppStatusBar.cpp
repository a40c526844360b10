#include "app/kit/AppStatusBar.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"

void AppStatusBar::Awake() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        engine::Destroy(gameObject());
        return;
    }
    dimmed_ = !statusBar;
    state_ = states;
}

namespace {

// Every engine reset shows the status bar as at start.
const engine::ResetHook resetStatusBar{&AppStatusBar::ResetState};

}  // namespace
