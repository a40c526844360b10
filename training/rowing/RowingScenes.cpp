/*
 * Sets up the back-end client object with its loading overlay, and ties each scene name to the
 * function that builds it.
 */
#include "training/rowing/RowingScenes.h"

#include "app/kit/ViewBuilder.h"
#include "engine/core/SceneManager.h"
#include "training/rowing/BTPhp.h"
#include "training/rowing/BTScenesBuild.h"
#include "training/rowing/BTViewParts.h"

namespace rowing {

void BuildClient(engine::Transform& ui) {
    engine::GameObject& client = engine::GameObject::Create("BTPhp");
    auto& php = client.AddComponent<BTPhp>();
    // The overlay starts hidden at depth 30, above parts of lower depth, and is handed to the
    // client below through its `load` field.
    engine::GameObject& load = BTViewParts::Overlay("Loading", ui, 30, false);
    ViewBuilder::Sprite(ViewBuilder::Node("Spinner", load.transform(), engine::Vector3(0, 60, 0)), "loading",
                        160, 160, 1);
    BTViewParts::Label(load.transform(), "Label", "加载中…", engine::Vector3(0, -80, 0), 400);
    php.load = &load;
}

void Register() {
    // Scenes are loaded by name, so a name must be registered here before anything loads it.
    engine::SceneManager::Register(RowingScenes::menu, &BuildMenuScene);
    engine::SceneManager::Register(RowingScenes::target, &BuildTargetScene);
    engine::SceneManager::Register(RowingScenes::free, &BuildFreeScene);
}

}  // namespace rowing
