/*
 * Registers the application scene and assembles it on loading. Build() creates the widget root
 * first, then the view parent and the message layer below it, and hands both to the controller
 * together with the template names. The controller, the status bar and the orientation object are
 * created without a parent, outside the widget tree.
 */
#include "app/views/AppScene.h"

#include <memory>

#include "app/kit/AppControl.h"
#include "app/kit/AppStatusBar.h"
#include "app/kit/OrientationControl.h"
#include "app/views/AppTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/image/Picture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace {

// Shown for a user without a head picture until the views bring their own artwork.
std::shared_ptr<const engine::Picture> DefaultHead() {
    // A plain grey square of 132 by 132 pixels, created anew for each build of the scene and
    // shared as read-only from then on.
    constexpr int kSide = 132;
    auto head = std::make_shared<engine::Picture>(kSide, kSide);
    head->Fill(engine::Color32(200, 200, 200));
    return head;
}

// The message layer arrives as a live object, while the back-end client, the device bridge and the
// views are passed as template names. The views pushed over the Personal tab are not wired here.
void WireControl(AppControl& control, engine::Transform& viewParent, engine::GameObject* tipsView) {
    control.PhpTemplate = AppTemplates::php;
    control.DeviceTemplate = AppTemplates::device;
    control.defaultHead = DefaultHead();
    control.viewParent = &viewParent;
    control.tipsView = tipsView;
    control.loginView = AppTemplates::loginView;
    control.registerView = AppTemplates::registerView;
    control.agreementView = AppTemplates::agreementView;
    control.hallView = AppTemplates::hallView;
    control.shopView = AppTemplates::shopView;
    control.rankView = AppTemplates::rankView;
    control.personalView = AppTemplates::personalView;
    control.classView = AppTemplates::classView;
}

}  // namespace

void AppScene::Register() {
    // The templates come first because Build() instantiates the message layer by name, so that
    // name has to be known before the scene can be loaded.
    AppTemplates::Register();
    engine::SceneManager::Register(kName, &Build);
}

void AppScene::Build() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::GameObject& viewParent = engine::GameObject::Create("ViewParent", &root.transform());
    viewParent.AddComponent<engine::UIPanel>();
    // A sibling of ViewParent rather than its child, so the message layer is not among the views
    // placed under that parent.
    engine::GameObject* tipsView = engine::Templates::Instantiate(AppTemplates::tipsView, &root.transform());

    engine::GameObject& control = engine::GameObject::Create("AppControl");
    WireControl(control.AddComponent<AppControl>(), viewParent.transform(), tipsView);

    engine::GameObject::Create("AppStatusBar").AddComponent<AppStatusBar>().statusBar = true;
    engine::GameObject::Create("OrientationControl").AddComponent<OrientationControl>().orientation =
        engine::ScreenOrientation::Portrait;
}
