// HallControl: the mode buttons and the start of a mode by the scene tables, directly or from its
// content bundle.

#include <array>

#include "app/kit/AssetBundleControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "app/views/HallControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/SceneManager.h"

namespace {

using Kind = AppGlobal::DeviceType;
using Pictures = std::array<const char*, 4>;

// Bounds both the pictures per kind and the entries read from the scene tables, so a button
// position and a mode number share the range 0 to 3.
constexpr std::size_t kModes = 4;

// The pictures of the four mode buttons, by position, and how many of them are enabled.
struct ModeButtons {
    Pictures pictures;
    std::size_t enabled;
};

// Kinds that leave the switch by break get no pictures and zero enabled buttons, which makes
// SetGameButton show the note instead. More enables just its first button; the other three get an
// empty picture name.
ModeButtons ModeButtonsOf(Kind kind) {
    switch (kind) {
        case Kind::Rowing:
            return {{"jichu", "changj", "lianwang", "jiaolian"}, kModes};
        case Kind::Bicycle:
            return {{"bike_danxunlian", "bike_danyule", "bike_danjingji", "bike_jiaolian"}, kModes};
        case Kind::SkiMachine:
            return {{"ski_danxunlian", "ski_danyule", "ski_danjingji", "ski_jiaolian"}, kModes};
        case Kind::More:
            return {{"zonghegame", "", "", ""}, 1};
        case Kind::Treadmill:
        case Kind::None:
            break;
    }
    return {{"", "", "", ""}, 0};
}

// The three tables are read with the same mode number, so entry n of each must describe the same
// mode.
struct SceneTables {
    const AppGlobal::SceneTable* scenes;
    const AppGlobal::SceneTable* subpaths;
    const AppGlobal::SceneTable* abnames;
};

// The kind's three tables; none for the kind None.
std::optional<SceneTables> TablesOf(Kind kind) {
    switch (kind) {
        case Kind::Rowing:
            return SceneTables{&AppGlobal::rowingGameScene, &AppGlobal::rowingGameSubpaths,
                               &AppGlobal::rowingGameABNames};
        case Kind::Bicycle:
            return SceneTables{&AppGlobal::bicycleGameScene, &AppGlobal::bicycleGameSubpaths,
                               &AppGlobal::bicycleGameABNames};
        case Kind::SkiMachine:
            return SceneTables{&AppGlobal::skiGameScene, &AppGlobal::skiGameSubpaths,
                               &AppGlobal::skiGameABNames};
        case Kind::Treadmill:
            return SceneTables{&AppGlobal::treadmillGameScene, &AppGlobal::treadmillGameSubpaths,
                               &AppGlobal::treadmillGameABNames};
        case Kind::More:
            return SceneTables{&AppGlobal::moreGameScene, &AppGlobal::moreGameSubpaths,
                               &AppGlobal::moreGameABNames};
        case Kind::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

void HallControl::SetGameButton() {
    if (gameButtons.empty()) {
        if (nogameTips)
            nogameTips->SetActive(true);
        return;
    }
    const ModeButtons buttons = ModeButtonsOf(AppGlobal::deviceType);
    // Stops at the shorter of the wired buttons and the four pictures. For More, enabled is 1, so
    // button 0 is enabled and buttons 1 to 3 are disabled.
    for (std::size_t i = 0; i < gameButtons.size() && i < kModes; ++i) {
        GameModeButton* button = gameButtons[i].get();
        if (!button)
            continue;
        button->SetSprite(buttons.pictures[i]);
        button->SetIsEnabled(i < buttons.enabled);
    }
    if (nogameTips)
        nogameTips->SetActive(buttons.enabled == 0);
}

// Looks up the mode in the tables of the chosen kind and takes one of three ways: through a
// bundle, a tip that there is nothing to start, or a direct scene load. The results stay in the
// members because DownloadGame reads them later.
void HallControl::StartGame(AppGlobal::GameMode mode) {
    AppGlobal::sportEvent = AppGlobal::GameModeName(mode);
    igameMode = static_cast<int>(mode);
    gamescene.clear();
    subpath.clear();
    abname.clear();
    // A negative mode number becomes a huge unsigned value here and fails the entry check, leaving
    // the three names empty.
    const auto entry = static_cast<std::size_t>(igameMode);
    if (const std::optional<SceneTables> tables = TablesOf(AppGlobal::deviceType); tables && entry < kModes) {
        gamescene = (*tables->scenes)[entry];
        subpath = (*tables->subpaths)[entry];
        abname = (*tables->abnames)[entry];
    }
    // A bundle needs both its sub-path and its name; with either one empty the scene is taken as
    // loadable directly.
    if (!subpath.empty() && !abname.empty()) {
        AssetBundleControl::EnterBundleScene(*this, subpath, abname, gamescene, "是否要下载当前资源");
        return;
    }
    if (gamescene.empty()) {
        TipsControl::Tip(ConstString::FunctionToBeContinue);
        return;
    }
    // Reached on the direct way only, and set before the scene change is asked for.
    KelvoDeviceAndroid::SetAutoScan(true);
    engine::SceneManager::LoadScene(gamescene);
}

// Works on the names left by the last StartGame, so that must have run first. The directory is
// made before the download starts, and the flag lets UpdateProgress follow it.
void HallControl::DownloadGame() {
    download = true;
    AssetBundleControl::CreateDirectory(subpath);
    StartRoutine(AssetBundleControl::DownloadSceneAsset(subpath, abname));
}

void HallControl::UpdateProgress() {
    // Progress is asked for only while a download started here runs; the first true answer ends
    // the polling.
    if (download && AssetBundleControl::ReportDownloadProgress())
        download = false;
}
