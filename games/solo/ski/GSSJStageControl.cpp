/*
 * Takes the slalom from countdown to result panel. Awake clears the records and starts the
 * countdown, which sets the shared start flag; from then on each frame refreshes the display and
 * compares the shared score with the last one seen. A gain starts a count-up and a loss drops a
 * label. When the over flag is set and start is cleared, the result coroutine is launched once.
 */
#include "games/solo/ski/GSSJStageControl.h"

#include <algorithm>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/TimedTransformEffects.h"
#include "games/solo/ski/GSSJGlobal.h"

namespace ski {
namespace {

using gamekit::CommonGlobal;
using gamekit::SetActive;

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

void GSSJStageControl::Awake() {
    InitData();
    StartRoutine(StartGame());
}

void GSSJStageControl::InitData() {
    AppGlobal::sportEvent = kEventName;
    KelvoDeviceAndroid::KelvoDataInit();
    CommonGlobal::InitData();
    GSSJGlobal::InitData();
    isOver = false;
    gameTime = 0;
    // Zeroed together with the shared score, so the first frame sees no change.
    lastScore = 0;
}

engine::Routine GSSJStageControl::StartGame() {
    co_await engine::WaitForSeconds(0.5f);
    SetActive(readyGoBg, true);
    SetActive(ready, true);
    co_await engine::WaitForSeconds(1);
    SetActive(ready, false);
    SetActive(go, true);
    co_await engine::WaitForSeconds(1);
    SetActive(go, false);
    SetActive(readyGoBg, false);
    SetActive(bgm, true);
    // Set last, 2.5 s after Awake; the display and the skier's run both wait for this flag.
    CommonGlobal::start = true;
}

void GSSJStageControl::Update() {
    // Outside the pause check, so the machine is also read during the countdown, a pause and the
    // result.
    KelvoDeviceAndroid::GetSkiMachineData();
    if (!CommonGlobal::pause) {
        if (CommonGlobal::start && !CommonGlobal::over) {
            // This order lets a gain found by SetScore begin its count-up in the same frame.
            SetData();
            SetScore();
            SetScoreChange();
        }
        if (CommonGlobal::over && !CommonGlobal::start)
            SetOver();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::SceneManager::LoadScene("AppScene");
}

void GSSJStageControl::SetData() {
    KelvoDeviceAndroid::CalculateSkiStatistics(1);
    gameTime += engine::Time::deltaTime();
    SetText(labelTime, CommonGlobal::SetTimeFormatHMS(gameTime));
    SetText(labelSpeed, engine::text::Fixed(GSSJGlobal::speed, 1));
    // The bar follows the machine's speed, unlike the label above, and is capped at full.
    if (spriteSpeed)
        spriteSpeed->SetFillAmount(std::min(KelvoGlobal::playerDeviceSpeed / kFullSpeedBar, 1.f));
    SetText(labelDistance, engine::text::Fixed(GSSJGlobal::distance / 1000, 2) + "km");
    SetText(labelZACount, std::to_string(GSSJGlobal::count));
}

void GSSJStageControl::SetScore() {
    const int score = GSSJGlobal::score;
    if (score == lastScore)
        return;
    if (score > lastScore) {
        StartCountUp();
    } else {
        CreateCutScore();
        // The label keeps its value; the next gain counts up from the lowered score.
        GSSJGlobal::score = std::max(score, 0);
    }
    // Stored after the floor at 0: if 2 drops to -1, both values become 0. Keeping -1 would look
    // like a gain in the next frame.
    lastScore = GSSJGlobal::score;
}

void GSSJStageControl::StartCountUp() {
    if (center) {
        if (engine::Transform* pulse = center->transform().Find("SpriteJaYou"))
            if (auto* scale = pulse->gameObject().GetComponent<gamekit::CommonTimedScale>())
                scale->SetEnabled(true);
        // Switching off and on runs the object's enable steps again, even if it was still showing
        // an earlier gain.
        center->SetActive(false);
        center->SetActive(true);
    }
    // Must run before SetScore updates `lastScore`. A gain during a running count starts from the
    // previous target: with 10 to 20 under way, a rise to 30 restarts at 20.
    fromScore = lastScore;
    toScore = GSSJGlobal::score;
    scoreChangeTime = 0;
    scoreChange = true;
}

void GSSJStageControl::SetScoreChange() {
    if (!scoreChange)
        return;
    scoreChangeTime += engine::Time::deltaTime();
    if (scoreChangeTime <= durationScore) {
        // The curve bends the time share: from 10 to 20, a curve value of 0.5 shows 15.
        const float shown = engine::Mathf::Lerp(static_cast<float>(fromScore), static_cast<float>(toScore),
                                                curveScoreChange.Evaluate(scoreChangeTime / durationScore));
        SetText(labelScore, engine::text::Fixed(shown, 0));
    } else {
        // Writes the exact target, whatever value the curve ended on.
        SetText(labelScore, std::to_string(toScore));
        scoreChange = false;
    }
}

void GSSJStageControl::CreateCutScore() {
    if (!cutScore)
        return;
    engine::GameObject* label = engine::Templates::Instantiate(labelCutScore, cutScore.get());
    if (!label)
        return;
    // Placed after parenting, so the offset of 150 is relative to `cutScore`.
    engine::Transform& node = label->transform();
    node.SetLocalPosition(engine::Vector3(0, 150, 0));
    node.SetLocalScale(engine::Vector3::one());
    node.SetLocalRotation(engine::Quaternion::identity());
    label->SetActive(true);
}

void GSSJStageControl::SetOver() {
    // Update calls this every frame after the finish; the flag lets only the first call start the
    // result.
    if (isOver)
        return;
    isOver = true;
    StartRoutine(ShowResult());
}

engine::Routine GSSJStageControl::ShowResult() {
    SetActive(bgm, false);
    SetActive(gameOver, true);
    co_await engine::WaitForSeconds(kResultDelay);
    SetActive(pannelResult, true);
}

// The first call of a run stores both forces and the position; later calls keep the lower force of
// each side. Readings of 12, 9 and 11 leave 9. The position stays that of the first call.
void GSSJStageControl::InitForce() {
    if (!GSSJGlobal::isInit) {
        GSSJGlobal::leftForceInit = KelvoGlobal::leftForce;
        GSSJGlobal::rightForceInit = KelvoGlobal::rightForce;
        GSSJGlobal::position = KelvoGlobal::position;
        GSSJGlobal::isInit = true;
        return;
    }
    GSSJGlobal::leftForceInit = std::min(GSSJGlobal::leftForceInit, KelvoGlobal::leftForce);
    GSSJGlobal::rightForceInit = std::min(GSSJGlobal::rightForceInit, KelvoGlobal::rightForce);
}

}  // namespace ski
