#include "apps/SceneRegistry.h"

#include "engine/core/SceneManager.h"

void RegisterApplicationScenes() {
    // The application scene; its views come with the application shell.
    engine::SceneManager::Register("AppScene", [] {});
}
