/*
 * Drives a ride from set-up to the return to the hall through the shared flags in SCGlobal. Start
 * resets the ride's values and sets gameStart; while that is true, Update reads the bicycle and
 * adds up time and power. GameOver clears it, which freezes the figures for the report, and starts
 * the save of the ride. BackToSelect uploads the workout statistics, releases the resistance,
 * tells the server and loads the hall after a short delay.
 */
#include "games/online/scenic/SCGameControl.h"

#include "app/backend/AppPhp.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/text/TimeFormat.h"
#include "games/online/scenic/SCAudioControl.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCHallControl.h"
#include "games/online/scenic/SCPhp.h"
#include "games/online/scenic/SCPlayerControl.h"
#include "games/online/scenic/SCResistanceControl.h"

namespace scenic {

void SCGameControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // Invoke in BackToSelect finds LoadHallScene by this string, so the two must match.
    table.Add("LoadHallScene", &SCGameControl::LoadHallScene);
    table.Add("BackToSelect", &SCGameControl::BackToSelect);
}

void SCGameControl::Awake() {
    Instance.Set(this);
}

void SCGameControl::OnDestroy() {
    Instance.Clear(this);
}

void SCGameControl::Start() {
    KelvoDeviceAndroid::InitStatistics();
    SCGlobal::gameStart = false;
    SCGlobal::gameOver = false;
    SCGlobal::power = 0;
    SCGlobal::sumPower = 0;
    SCGlobal::saved = false;
    SCGlobal::like = 0;
    gameTime = 0;
    if (playerObj) {
        // The model is set before the rider is activated, so code that runs on activation already
        // finds it.
        if (auto* player = playerObj->GetComponent<SCPlayerControl>())
            player->model = engine::Random::Range(0, SCRiderLook::kModels);
        playerObj->SetActive(true);
    }
    SCGlobal::gameStart = true;
    if (auto* audio = SCAudioControl::Instance.get())
        audio->PlayBGM(SCGlobal::volume);
}

void SCGameControl::Update() {
    // Keys are read before the gameStart test, so Escape also leaves the scene after the ride has
    // ended.
    KeyEvent();
    if (!SCGlobal::gameStart)
        return;
    KelvoDeviceAndroid::GetBicycleData();
    // Runs between the bicycle reading and the statistics, so a speed it changes counts in this
    // frame's figures.
    if (auto* player = playerObj ? playerObj->GetComponent<SCPlayerControl>() : nullptr)
        player->HoldChosenSpeed();
    KelvoDeviceAndroid::CalculateBicycleStatistics(kStatisticsRate);
    CalculateGameTime();
    if (KelvoGlobal::playerDeviceSpeed > 0) {
        SCGlobal::power = KelvoDeviceAndroid::CalculatePower();
        // Power times frame time adds up to energy in joules, which MeanPower divides by the
        // riding time.
        SCGlobal::sumPower += SCGlobal::power * engine::Time::deltaTime();
    }
}

void SCGameControl::KeyEvent() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        BackToSelect();
}

void SCGameControl::CalculateGameTime() {
    gameTime += engine::Time::deltaTime();
}

// Time without pedalling counts too: 200 W for 60 s gives 12000 J, and after another 20 s at a
// standstill the mean is 12000 / 80 = 150 W.
float SCGameControl::MeanPower() const {
    return gameTime > 0 ? SCGlobal::sumPower / gameTime : 0;
}

std::string SCGameControl::GetFormatGameTime() const {
    return engine::text::MinutesSeconds(gameTime);
}

void SCGameControl::GameOver() {
    // Cleared before the report is shown, so that Update no longer changes the time and power it
    // displays.
    SCGlobal::gameStart = false;
    SCGlobal::gameOver = true;
    if (auto* screen = SCGameUIControl::Instance.get())
        screen->ShowReport();
    if (auto* audio = SCAudioControl::Instance.get())
        audio->PlayResultBGM(1);
    SaveGameData();
}

// Saves the ride through SCPhp, apart from the statistics upload in SaveData, and does not use the
// saved flag.
void SCGameControl::SaveGameData() {
    if (SCPhp* php = SCPhp::Instance.get())
        php->StartRoutine(php->SaveData());
}

void SCGameControl::ShowReport() {
    if (auto* screen = SCGameUIControl::Instance.get())
        screen->ShowReport();
    if (SCPhp* php = SCPhp::Instance.get())
        php->StartRoutine(php->GetRank());
}

void SCGameControl::SaveData() {
    AppPhp* php = AppPhp::Instance.get();
    // A ride without distance is not uploaded. The flag stays false then, and also when there is
    // no AppPhp, so a later call can still upload.
    if (SCGlobal::saved || KelvoGlobal::playerStatistics.Distance <= 0 || !php)
        return;
    // Set before the upload starts, so a second Escape during the 0.5 s leave delay does not start
    // another one.
    SCGlobal::saved = true;
    // On the persistent client, so that the upload outlives the ride scene.
    php->StartRoutine(php->SaveStatistics());
}

void SCGameControl::BackToSelect() {
    SaveData();
    // The bicycle must not stay hard to pedal outside the ride.
    if (auto* slope = playerObj ? playerObj->GetComponent<SCResistanceControl>() : nullptr)
        slope->Stop();
    // The hall loads 0.5 s later, so the out-of-game message below is sent while the ride scene is
    // still loaded.
    Invoke("LoadHallScene", kLeaveDelay);
    if (SCClient* client = SCClient::Instance.get())
        client->SendOutGameMsg();
}

void SCGameControl::LoadHallScene() {
    engine::SceneManager::LoadScene(SCHallControl::kSceneName);
}

}  // namespace scenic
