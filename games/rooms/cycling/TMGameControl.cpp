/*
 * Drives one race through the flags in TMGameGlobal, which the HUD reads as well. Awake clears
 * them, Start asks the HUD for the tip or the countdown, and GameStart opens the part of Update
 * that reads the bicycle and runs the clock. Both endings go through End, which closes that part
 * again and has the HUD show the result.
 */
#include "games/rooms/cycling/TMGameControl.h"

#include "app/backend/AppPhp.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/text/TimeFormat.h"
#include "games/rooms/cycling/TMGameGlobal.h"
#include "games/rooms/cycling/TMGameUIControl.h"

namespace cyclingrooms {

void TMGameControl::Awake() {
    Instance.Set(this);
    // These are statics and outlive the scene, so a new race must clear what the last one left.
    // `sceneid` is left alone, since it carries the chosen scene across loads.
    TMGameGlobal::gameStart = false;
    TMGameGlobal::gameOver = false;
    TMGameGlobal::gameWin = false;
    TMGameGlobal::teamDistance = 0;
    TMGameGlobal::currentDistance = 0;
    TMGameGlobal::pointIndex = -1;
}

void TMGameControl::OnDestroy() {
    Instance.Clear(this);
}

void TMGameControl::Start() {
    auto* ui = TMGameUIControl::Instance.get();
    if (!ui)
        return;
    if (AppPhp::Instance)
        ui->ShowStartTip(true);
    else
        ui->StartCountdown();
}

void TMGameControl::Update() {
    // Stands before the `gameStart` check because End clears that flag, so the key would never be
    // read below it.
    if (TMGameGlobal::gameOver && engine::Input::GetKeyDown(engine::KeyCode::Return))
        Restart();
    if (!TMGameGlobal::gameStart)
        return;
    // The device is read first, then the statistics are advanced.
    KelvoDeviceAndroid::GetBicycleData();
    KelvoDeviceAndroid::CalculateStatistics();
    gameTime += engine::Time::deltaTime();
}

void TMGameControl::GameStart() {
    TMGameGlobal::gameStart = true;
}

void TMGameControl::GameOver() {
    End(false);
}

void TMGameControl::GameWin() {
    End(true);
}

void TMGameControl::End(bool win) {
    // The flags change before the HUD is called, so its own Update has stopped refreshing by then.
    TMGameGlobal::gameStart = false;
    TMGameGlobal::gameOver = true;
    TMGameGlobal::gameWin = win;
    if (auto* ui = TMGameUIControl::Instance.get())
        ui->ShowEndEffect();
}

void TMGameControl::Restart() {
    engine::SceneManager::LoadScene(kLoadingScene);
}

void TMGameControl::QuitGame() {
    // Repeated calls ask for the scene load only once.
    if (isQuit_)
        return;
    isQuit_ = true;
    engine::SceneManager::LoadScene(kLoadingScene);
}

std::string TMGameControl::GetGameTime() const {
    return engine::text::HoursMinutesSeconds(gameTime);
}

std::string TMGameControl::GetGameTimeChn(float seconds) {
    // Fractions are dropped and zero or less gives 0: 125.7 becomes 125 and reads "2分5秒". Minutes
    // are not split into hours, so 3700 reads "61分40秒".
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    return std::to_string(whole / 60) + "分" + std::to_string(whole % 60) + "秒";
}

}  // namespace cyclingrooms
