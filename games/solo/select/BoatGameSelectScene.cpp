#include "games/solo/select/BoatGameSelectScene.h"

#include "app/kit/ViewBuilder.h"
#include "app/views/AppScene.h"
#include "engine/core/SceneManager.h"
#include "games/common/SceneButtons.h"
#include "games/solo/common/BackKeyButton.h"
#include "games/solo/common/RowingScreenParts.h"

namespace soloselect {
namespace {

using engine::Vector3;
using solo::RowingScreenParts;

struct GameEntry {
    const char* name;
    const char* title;
    const char* about;
    const char* scene;
    const char* event;
};

// The rowing games on offer, in menu order.
constexpr GameEntry kGames[] = {
    {"SharkButton", "鲨口脱险", "划船逃离鲨鱼的追赶，抵达终点解锁下一关", BoatGameSelectScene::kSharkScene,
     BoatGameSelectScene::kSharkEvent},
};

void GameButton(engine::Transform& list, const GameEntry& game, float y) {
    engine::GameObject& button = ViewBuilder::Node(game.name, list, Vector3(0, y, 0));
    ViewBuilder::Sprite(button, game.name, 1100, 220, 2);
    ViewBuilder::TouchArea(button);
    RowingScreenParts::Text(button.transform(), "Title", game.title, Vector3(0, 40, 0), 1000,
                            RowingScreenParts::kCaptionFontSize);
    RowingScreenParts::Text(button.transform(), "About", game.about, Vector3(0, -50, 0), 1000);
    auto& toScene = button.AddComponent<gamekit::CommonButtonToScene>();
    toScene.sceneName = game.scene;
    toScene.gamename = game.event;
}

void Build() {
    engine::GameObject& root = RowingScreenParts::LandscapeRoot();
    ViewBuilder::Sprite(root, "menu_bg", 1920, 1920, 0);
    RowingScreenParts::Text(root.transform(), "Title", "划船游戏", Vector3(0, 400, 0), 1200,
                            RowingScreenParts::kCaptionFontSize);
    engine::GameObject& list = ViewBuilder::Node("Games", root.transform(), Vector3(0, 120, 0));
    float y = 0;
    for (const GameEntry& game : kGames) {
        GameButton(list.transform(), game, y);
        y -= 260;
    }
    engine::GameObject& back =
        RowingScreenParts::Button(root.transform(), "BackButton", "返回", Vector3(-780, 420, 0), 240);
    auto& toApp = back.AddComponent<gamekit::CommonButtonBack>();
    toApp.sceneName = AppScene::kName;
    back.AddComponent<solo::BackKeyButton>();
}

}  // namespace

void Register() {
    engine::SceneManager::Register(BoatGameSelectScene::kName, &Build);
}

}  // namespace soloselect
