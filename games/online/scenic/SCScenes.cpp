/*
 * Registers the scenic ride's templates and scene builders, and assembles the hall and the ride
 * from nodes and components in code. The hall is wired directly: its component receives the
 * template name, the picture and the online label as they are created. The ride is built in stages
 * that share one SCRideParts, which carries the pointers from the control object to the world and
 * screen builders and back.
 */
#include "games/online/scenic/SCScenes.h"

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIRoot.h"
#include "games/online/scenic/MountainRoad.h"
#include "games/online/scenic/SCAudioControl.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGameClient.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCHallButtons.h"
#include "games/online/scenic/SCHallControl.h"
#include "games/online/scenic/SCPhp.h"
#include "games/online/scenic/SCRideParts.h"

namespace scenic {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kRideScene = "20210330mountain road_1";

// Adds the sprite, touch area and caption but no click behaviour; the caller puts the button
// component on the returned object.
GameObject& HallButton(engine::Transform& parent, const char* name, const Vector3& at, const char* caption) {
    GameObject& button = ViewBuilder::Node(name, parent, at);
    ViewBuilder::Sprite(button, "button", 360, 110, 2);
    ViewBuilder::TouchArea(button);
    ViewBuilder::Label(ViewBuilder::Node("Label", button.transform()), caption, 340, 90, 3);
    return button;
}

}  // namespace

void Register() {
    SCScenes::Register();
}

void SCScenes::Register() {
    SCClient::RegisterTemplate();
    RegisterWorldTemplates();
    RegisterScreenTemplates();
    engine::SceneManager::Register(SCHallControl::kSceneName, [] { BuildHall(); });
    // BuildRide needs a length, so the lambda supplies the whole road here.
    engine::SceneManager::Register(kRideScene, [] { BuildRide(road::FullLength()); });
}

void SCScenes::BuildHall() {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    auto& hall = root.AddComponent<SCHallControl>();
    hall.clientTemplate = SCClient::kTemplate;
    ViewBuilder::Label(ViewBuilder::Node("Title", root.transform(), Vector3(0, 760, 0)), "山地骑行", 800, 100,
                       1);

    GameObject& select = HallButton(root.transform(), "SelectSceneButton", Vector3(0, 250, 0), "");
    select.transform().SetLocalScale(Vector3::one());
    // The scene's picture sits on a child node of the button, and the hall keeps a pointer to its
    // sprite.
    hall.gameSprite = &ViewBuilder::Sprite(ViewBuilder::Node("Picture", select.transform()),
                                           SCHallControl::kSceneSprite, 800, 450, 1);
    select.AddComponent<SCSelectSceneButton>().sceneID = 0;
    hall.onlineLabel = &ViewBuilder::Label(
        ViewBuilder::Node("OnlineLabel", root.transform(), Vector3(0, -60, 0)), "", 800, 80, 1);
    HallButton(root.transform(), "StartGameButton", Vector3(0, -300, 0), "开始骑行")
        .AddComponent<SCStartGameButton>();
    // This click is bound to the hall by the handler's name as text, so a rename in SCHallControl
    // has to be repeated here.
    HallButton(root.transform(), "BackButton", Vector3(0, -500, 0), "返回")
        .AddComponent<BackButton>()
        .events.Add(hall, "Back");
}

// The parts object is a local that ends with this function. Whatever the components need later
// must be copied into them before it returns.
void SCScenes::BuildRide(float roadLength) {
    SCRideParts parts;
    GameObject& control = GameObject::Create("GameControl");
    parts.game = &control.AddComponent<SCGameControl>();
    parts.client = &control.AddComponent<SCGameClient>();
    control.AddComponent<SCPhp>();
    auto& audio = control.AddComponent<SCAudioControl>();
    audio.audioTemplate = kSoundTemplate;
    // The game and client pointers are already in parts at this point, so both builders can use
    // them.
    BuildWorld(parts, roadLength);
    BuildScreen(parts);
    // Nothing in this function sets parts.player, so these links wait until both builders have
    // run. Made earlier, they would copy whatever the field held at creation.
    parts.game->playerObj = parts.player;
    parts.client->playerTrans = parts.player;
    parts.client->netPlayerTemplate = kNetPlayerTemplate;
}

}  // namespace scenic
