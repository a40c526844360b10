/*
 * Holds the state shared by the whole application: user data, login flags, the selected device,
 * scene tables and asset bundle locations. ResetToDefaults returns it to its starting values and
 * is registered as an engine reset hook, so nothing of one run carries over into the next. Two
 * helpers turn device types and game modes into names.
 */
#include "app/state/AppGlobal.h"

#include "app/state/AppSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"

namespace {
// An empty scene name means the mode is not offered.
const AppGlobal::SceneTable kRowingScenes = {"BoatBaseSceneSelect", "BoatGameSceneSelect",
                                             "BoatGameDuoRenRoomScene", "BCSelectScene"};
// The fourth entry is empty, so bicycles offer three modes.
const AppGlobal::SceneTable kBicycleScenes = {"BikeTrainSelectScene", "BikeHappySelectScene",
                                              "BikeCompetionSelectScene", ""};
const AppGlobal::SceneTable kSkiScenes = {"SkiFreeExerciseScene", "GSSJLoadingScene", "SKILoadingScene",
                                          "SkiClassSelectScene"};
const AppGlobal::SceneTable kMoreScenes = {"TamsuLoadingScene", "", "", ""};
const std::string kDefaultGender = "1";
}  // namespace

// Statics in one source file are initialised in order of definition, so the constants copied here
// must stay above these lines; moved below, they would be read before they are constructed.
std::string AppGlobal::gender = kDefaultGender;
AppGlobal::SceneTable AppGlobal::rowingGameScene = kRowingScenes;
AppGlobal::SceneTable AppGlobal::bicycleGameScene = kBicycleScenes;
AppGlobal::SceneTable AppGlobal::skiGameScene = kSkiScenes;
AppGlobal::SceneTable AppGlobal::moreGameScene = kMoreScenes;

// The switch has no default, which lets compilers warn about an enumerator without a case. A value
// that matches none, say 42, comes back as its number, "42".
std::string AppGlobal::DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::None:
            return "None";
        case DeviceType::More:
            return "More";
        case DeviceType::Bicycle:
            return "Bicycle";
        case DeviceType::Rowing:
            return "Rowing";
        case DeviceType::SkiMachine:
            return "SkiMachine";
        case DeviceType::Treadmill:
            return "Treadmill";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// Falls back to the number in the same way as DeviceTypeName.
std::string AppGlobal::GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Base:
            return "Base";
        case GameMode::Single:
            return "Single";
        case GameMode::Multi:
            return "Multi";
        case GameMode::Coach:
            return "Coach";
    }
    return std::to_string(static_cast<std::int32_t>(mode));
}

void AppGlobal::ResetToDefaults() {
    // Comes first because the key, the special account and the download address below are taken
    // from the settings.
    AppSettings::Reload();
    const AppSettings& settings = AppSettings::Current();
    userid.clear();
    username.clear();
    headurl.clear();
    gender = kDefaultGender;
    birthday.clear();
    height.clear();
    weight.clear();
    phone.clear();
    city.clear();
    restingHR.clear();
    wxname.clear();
    sdk_ticket.clear();
    wxCode.clear();
    wxOpenid.clear();
    wxUnionid.clear();
    appkey = settings.appkey;
    isLogin = false;
    agreement = false;
    isSpecial = false;
    specialAccount = settings.specialAccount;
    sportEvent.clear();
    deviceType = DeviceType::None;
    // These four tables return to their built-in scenes; the ones in the loop below have none and
    // become empty. An empty treadmill scene table means that no treadmill mode is offered.
    rowingGameScene = kRowingScenes;
    bicycleGameScene = kBicycleScenes;
    skiGameScene = kSkiScenes;
    moreGameScene = kMoreScenes;
    // A table added to the class must also be listed here or restored above, or its contents would
    // survive a reset.
    for (SceneTable* table :
         {&treadmillGameScene, &rowingGameSubpaths, &rowingGameABNames, &bicycleGameSubpaths,
          &bicycleGameABNames, &skiGameSubpaths, &skiGameABNames, &treadmillGameSubpaths,
          &treadmillGameABNames, &moreGameSubpaths, &moreGameABNames})
        *table = {};
    ab.reset();
    // Assigned afresh before the suffix is added, so repeated resets do not pile up suffixes: a
    // data path of /data/x gives /data/x/AssetBundles/ each time. Both locations end in a slash,
    // so a relative name can be appended directly.
    abSavePath = engine::Application::persistentDataPath();
    abSavePath += "/AssetBundles/";
    abDownloadUrl = settings.BackendAddress();
    abDownloadUrl += "/PelmarSports/AssetBundles/Android/";
}

namespace {

// Every engine reset starts a clean run of the application.
const engine::ResetHook resetAppGlobal{&AppGlobal::ResetToDefaults};

}  // namespace
