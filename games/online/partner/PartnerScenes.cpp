/*
 * Connects the partner world's scene names to the functions that build them. Register sets up the
 * avatar and HUD templates first, then the two scene builders. The loading screen is told to go on
 * to the world scene.
 */
#include "games/online/partner/PartnerScenes.h"

#include <string>

#include "app/kit/GenericButtons.h"
#include "app/kit/LoadingScene.h"
#include "app/kit/TipsControl.h"
#include "app/kit/ViewBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIRoot.h"
#include "games/common/KitScenes.h"
#include "games/online/partner/PartnerAvatars.h"
#include "games/online/partner/PartnerHud.h"
#include "games/online/partner/PartnerWorld.h"

namespace partner {
namespace {

void BuildLoadingScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::GameObject* loading =
        engine::Templates::Instantiate(gamekit::KitTemplates::loadingScene, &root.transform());
    // If the template gives no object, or one without a LoadingScene, the target name is simply
    // not set.
    if (auto* screen = loading ? loading->GetComponent<LoadingScene>() : nullptr)
        screen->sceneName = PartnerScenes::worldScene;
}

}  // namespace

void Register() {
    RegisterAvatarTemplates();
    RegisterHudTemplates();
    engine::SceneManager::Register(PartnerScenes::loadingScene, &BuildLoadingScene);
    engine::SceneManager::Register(PartnerScenes::worldScene, &BuildWorldScene);
}

}  // namespace partner
