/*
 * Fills and plays the result panel each time it is enabled. OnEnable resets the countdown, writes
 * the figures, starts the upload and launches ShowUI. That routine reveals the parts one after
 * another and sets `isCount` last; from then on Update runs SetCount, until the time is up and the
 * scene named by `sceneName` is loaded.
 */
#include "games/rooms/rowing/BJSSTResultControl.h"

#include <cmath>

#include "device/KelvoGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/text/NumberFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/ResultUpload.h"
#include "games/common/TimedTransformEffects.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTRank.h"

namespace rowingrooms {
namespace {

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void SetSprite(const engine::Ref<engine::UISprite>& sprite, std::string name) {
    if (sprite)
        sprite->SetSpriteName(std::move(name));
}

}  // namespace

void BJSSTResultControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("SetUIData", &BJSSTResultControl::SetUIData);
    table.Add("ShowUI", &BJSSTResultControl::ShowUI);
    table.Add("SetCount", &BJSSTResultControl::SetCount);
}

std::string BJSSTResultControl::SetTimeFormat(float t) {
    return gamekit::CommonGlobal::SetTimeFormatMS(t);
}

std::string BJSSTResultControl::StrokeRate(int strokes, float seconds) {
    // Guards the division below. As an example, 60 strokes in 120 s give 60 / 2 = 30.
    if (seconds <= 0)
        return "0";
    return engine::text::General(static_cast<float>(strokes) / (seconds / 60));
}

void BJSSTResultControl::OnEnable() {
    // Without this reset a panel shown again would resume the old countdown, and before its parts
    // were revealed.
    timeOut = 0;
    isCount = false;
    SetUIData();
    gamekit::ResultUpload::StartOnce(*this);
    StartRoutine(ShowUI());
}

void BJSSTResultControl::SetUIData() {
    // The ranking's own rule decides, so the panel cannot contradict the last row order, and a tie
    // is a win.
    const bool won = BJSSTRank::UserLeads();
    SetSprite(spriteRank, won ? "jie3" : "jie3-1");
    SetSprite(spriteRank2, won ? "1" : "2");
    gamekit::SetActive(jiangBei, won);
    gamekit::SetActive(jiangPai, !won);
    const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    SetText(labelTime, SetTimeFormat(workout.Second));
    // The distance is held in metres: 1500 is shown as 1.50KM.
    SetText(labelDistance, "里程 " + engine::text::Fixed(workout.Distance / 1000, 2) + "KM");
    SetText(labelCalories, "卡路里 " + std::to_string(KelvoGlobal::calorie) + "KCAL");
    SetText(labelSPM, "桨频 " + StrokeRate(KelvoGlobal::rowingcount, workout.Second) + "SPM");
    SetText(labelPower, "总功率 " + std::to_string(std::lround(BJSSTGlobal::power)) + "N");
}

engine::Routine BJSSTResultControl::ShowUI() {
    gamekit::SetActive(myRank, true);
    co_await engine::WaitForSeconds(kPlaceSeconds);
    // Without `myRank` or its timed move the slide is skipped, and the rest of the reveal still
    // runs.
    if (auto* slide = myRank ? myRank->GetComponent<gamekit::CommonTimedFloat>() : nullptr) {
        slide->from = engine::Vector3::zero();
        slide->to = engine::Vector3(kPlaceOffX, 0, 0);
        // Switching it off first makes the enabling a real change even if the move was already on.
        slide->SetEnabled(false);
        slide->SetEnabled(true);
    }
    gamekit::SetActive(myData, true);
    co_await engine::WaitForSeconds(kRowSeconds);
    gamekit::SetActive(myDataTime, true);
    co_await engine::WaitForSeconds(kRowSeconds);
    gamekit::SetActive(data, true);
    if (labelCountDown)
        labelCountDown->gameObject().SetActive(true);
    // Reached 2.5 + 0.5 + 0.5 = 3.5 s after the panel was enabled.
    isCount = true;
}

void BJSSTResultControl::Update() {
    if (isCount)
        SetCount();
}

void BJSSTResultControl::SetCount() {
    timeOut += engine::Time::deltaTime();
    // The added 1 makes the truncated number start at 10: after 0.02 s it is 10.98, shown as 10.
    // After 9.5 s it shows 1, and just past 10 s it reaches 0.
    const int left = static_cast<int>(kCountdownSeconds - timeOut + 1);
    SetText(labelCountDown, "离退出还有[ffee00]" + std::to_string(left) + "[-]秒");
    if (left <= 0) {
        // Cleared first, so that no later Update asks for the scene again.
        isCount = false;
        engine::SceneManager::LoadScene(sceneName);
    }
}

}  // namespace rowingrooms
