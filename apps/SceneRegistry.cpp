/*
 * Registers the application's scenes by calling four registration functions, one after another, in
 * a fixed order.
 */
#include "apps/SceneRegistry.h"

#include "app/AppScene.h"
#include "app/ModeScenes.h"
#include "app/views/DeviceTestScenes.h"
#include "app/views/HttpTestLoader.h"

void RegisterApplicationScenes() {
    AppScene::Register();
    ModeScenes::Register();
    DeviceTestScenes::Register();
    HttpTestLoader::RegisterScene();
}
