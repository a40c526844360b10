/*
 * Builds the shark escape's scenes out of the kit's parts and registers a builder for each under
 * its scene name. The player goes from the level select through the loading scene into a game
 * scene, where the world, the screens and the stage are made separately and then tied together by
 * pointers. The level number, counted from 0, links a button, its course and its scene name.
 */
#include "games/solo/shark/SharkScenes.h"

#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "games/common/BackKeyButton.h"
#include "games/common/KitScreens.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"
#include "games/common/TimedSimpleEffects.h"
#include "games/solo/shark/BSButtonToGameScene.h"
#include "games/solo/shark/BSLoading.h"
#include "games/solo/shark/BSPhp.h"
#include "games/solo/shark/BSSelect.h"
#include "games/solo/shark/BSStageControl.h"
#include "games/solo/shark/SharkCourse.h"
#include "games/solo/shark/SharkHud.h"
#include "games/solo/shark/SharkWorld.h"

namespace shark {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using gamekit::RowingScreenParts;

constexpr float kHintSeconds = 2.5f;
constexpr float kButtonSpacing = 540;

void BackButton(Transform& ui, const char* scene) {
    GameObject& back = RowingScreenParts::Button(ui, "BackButton", "返回", Vector3(-780, 420, 0), 240);
    back.AddComponent<gamekit::CommonButtonBack>().sceneName = scene;
    back.AddComponent<gamekit::BackKeyButton>();
}

// A level's button: its picture, title and lock mark, and the hint a click on a closed level shows.
void LevelButton(Transform& list, BSSelect& select, int level) {
    // The middle level sits at x = 0: levels 0, 1 and 2 land at -540, 0 and 540.
    const float x = kButtonSpacing * static_cast<float>(level - 1);
    GameObject& button = ViewBuilder::Node("Level" + std::to_string(level + 1), list, Vector3(x, 0, 0));
    // sceneButton and lockMarks are filled by appending, so a level's index in them is right only
    // while the levels are built in order from 0.
    select.sceneButton.emplace_back(&ViewBuilder::Sprite(button, "", 460, 340, 2));
    ViewBuilder::TouchArea(button);
    RowingScreenParts::Text(button.transform(), "Title", CourseOfLevel(level).title, Vector3(0, 60, 0), 440,
                            RowingScreenParts::kCaptionFontSize - 8);
    GameObject& lock =
        RowingScreenParts::Text(button.transform(), "Lock", "未解锁", Vector3(0, -60, 0), 440).gameObject();
    select.lockMarks.emplace_back(&lock);

    // The hint hangs under the list, not the button, at the button's x and 230 below the row.
    engine::UILabel& hint = RowingScreenParts::Text(list, "Hint" + std::to_string(level + 1),
                                                    "请先通过上一关", Vector3(x, -230, 0), 500);
    hint.SetColor(engine::Color(1.f, 0.75f, 0.3f));
    hint.gameObject().AddComponent<gamekit::CommonTimedInactive>().duration = kHintSeconds;
    // Hidden until a click on a closed level needs it; the timer added above sets how long it then
    // shows.
    hint.gameObject().SetActive(false);

    auto& toGame = button.AddComponent<BSButtonToGameScene>();
    toGame.lockLevel = level;
    toGame.sceneName = SharkScenes::loading;
    toGame.hint = &hint;
}

void BuildSelect() {
    GameObject& ui = RowingScreenParts::LandscapeRoot();
    ViewBuilder::Sprite(ui, "shark_bg", 1920, 1920, 0);
    RowingScreenParts::Text(ui.transform(), "Title", "鲨口脱险", Vector3(0, 400, 0), 1000,
                            RowingScreenParts::kCaptionFontSize);
    RowingScreenParts::Text(ui.transform(), "About", "划船躲开鲨鱼，抵达终点即可解锁下一关",
                            Vector3(0, -400, 0), 1400);
    BackButton(ui.transform(), SharkScenes::menu);

    auto& select = GameObject::Create("BSSelect").AddComponent<BSSelect>();
    GameObject::Create("BSPhp").AddComponent<BSPhp>();
    select.loading =
        &RowingScreenParts::Text(ui.transform(), "Loading", "正在读取关卡…", Vector3::zero(), 800)
             .gameObject();
    select.buttonList = &ViewBuilder::Node("ButtonList", ui.transform(), Vector3(0, 40, 0));
    for (int level = 0; level < BSGlobal::kLevels; ++level)
        LevelButton(select.buttonList->transform(), select, level);
    // The scene opens with the loading text showing and the buttons built but hidden.
    select.buttonList->SetActive(false);
}

void BuildLoading() {
    GameObject& ui = RowingScreenParts::LandscapeRoot();
    GameObject& screen = GameObject::Create("BSLoading", &ui.transform());
    auto& loading = screen.AddComponent<BSLoading>();
    // The loading screen gets the scene names by level, so index 0 leads to BSGameScene1.
    for (std::size_t level = 0; level < SharkScenes::levels.size(); ++level)
        loading.sceneName[level] = SharkScenes::levels[level];
    gamekit::screens::CommonLoadingParts(screen, loading);
}

void WireStage(BSStageControl& stage, const SharkWorld& world, const SharkHud& hud) {
    hud.rowing.Wire(stage, world.audios);
    stage.smallCamera = world.smallCamera;
    stage.result = hud.result;
    stage.success = hud.success;
    stage.fail = hud.fail;
}

void BuildGame(int level) {
    const SharkCourse& course = CourseOfLevel(level);
    GameObject& ui = RowingScreenParts::LandscapeRoot();
    // The screens need the world's sound object and the stage needs both, which fixes this order.
    const SharkWorld world = SharkWorld::Build(course);
    const SharkHud hud = SharkHud::Build(ui.transform(), course, *world.audios);
    world.shark->warning = hud.warning;
    // BSStageControl::SaveLevel looks up BSPhp::Instance; without this object a win is logged as
    // an error and not saved.
    GameObject::Create("BSPhp").AddComponent<BSPhp>();
    WireStage(GameObject::Create("Stage").AddComponent<BSStageControl>(), world, hud);
}

}  // namespace

void Register() {
    engine::SceneManager::Register(SharkScenes::select, &BuildSelect);
    engine::SceneManager::Register(SharkScenes::loading, &BuildLoading);
    // The builders run when a scene is loaded, after this loop has ended, so each captures its own
    // copy of level.
    for (std::size_t level = 0; level < SharkScenes::levels.size(); ++level)
        engine::SceneManager::Register(SharkScenes::levels[level],
                                       [level] { BuildGame(static_cast<int>(level)); });
}

}  // namespace shark
