/*
 * Builds the screens around the single-player race and registers its scenes together. The select
 * screen's race button carries BJSSTButtonSelectScene as the way in, and its back button leads to
 * the menu. The loading scene and the family's BuildLoadingScreen both go through
 * BJSSTLoading::Build, so a change there reaches both.
 */
#include "games/rooms/rowing/BJSSTSoloScenes.h"

#include "app/kit/ViewBuilder.h"
#include "engine/core/SceneManager.h"
#include "games/common/KeyShortcut.h"
#include "games/common/KitScreens.h"
#include "games/common/KitViewParts.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/rowing/BJSSTButtonSelectScene.h"
#include "games/rooms/rowing/BJSSTFamily.h"
#include "games/rooms/rowing/BJSSTSoloRace.h"

namespace rowingrooms {
namespace {

using engine::GameObject;
using engine::Vector3;
using gamekit::KitViewParts;

void BuildSelect() {
    GameObject& ui = gamekit::RowingScreenParts::LandscapeRoot();
    ViewBuilder::Sprite(ui, "menu_bg", 1920, 1920, 0);
    KitViewParts::Caption(ui.transform(), "Title", "竞速赛艇", Vector3(0, 400, 0), 1000);
    KitViewParts::Caption(ui.transform(), "About", "与电脑赛艇同场竞速一圈，率先冲过终点即获胜",
                          Vector3(0, -300, 0), 1400);
    GameObject& solo =
        KitViewParts::Button(ui.transform(), "SoloRaceButton", "单人竞速", Vector3::zero(), 480);
    solo.AddComponent<BJSSTButtonSelectScene>();
    GameObject& back = KitViewParts::Button(ui.transform(), "BackButton", "返回", Vector3(-780, 420, 0), 240);
    back.AddComponent<gamekit::CommonButtonBack>().sceneName = BJSSTSoloScenes::kMenu;
    back.AddComponent<gamekit::KeyShortcut>();
}

void BuildLoading() {
    // This scene starts without a screen, so a landscape root is made here; BuildLoadingScreen
    // below gets its root from the caller.
    rooms::BJSSTLoading::Build(gamekit::RowingScreenParts::LandscapeRoot().transform());
}

}  // namespace

void BJSSTSoloScenes::Register() {
    engine::SceneManager::Register(kSelect, &BuildSelect);
    engine::SceneManager::Register(kLoading, &BuildLoading);
    // The race is registered here too, so one call covers the whole path from select to race.
    BJSSTSoloRace::Register();
}

void BJSSTFamily::BuildLoadingScreen(engine::Transform& ui) {
    rooms::BJSSTLoading::Build(ui);
}

}  // namespace rowingrooms
