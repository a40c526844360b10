/*
 * Outside Android the object destroys itself and leaves its state untouched; on Android dimmed_
 * starts as the opposite of statusBar.
 */
#include "app/views/AppStatusBar.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

void AppStatusBar::Awake() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        engine::Destroy(gameObject());
        return;
    }
    dimmed_ = !statusBar;
    state_ = states;
}
