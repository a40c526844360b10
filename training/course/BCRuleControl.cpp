/*
 * Plays the panels as a small state machine that Update advances on each unpaused frame. index
 * names the current panel and lastIndex the one opened last; when they differ, PlayRule opens the
 * panel, and once its duration has passed it closes the panel and moves index on for the next
 * frame. playTime counts from the panel's start and drives the camera, the effect and the rower's
 * animationID alike.
 */
#include "training/course/BCRuleControl.h"

#include <cstddef>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "games/common/CommonGlobal.h"
#include "training/course/CourseParts.h"

namespace course {
void BCRuleControl::OnEnable() {
    Init();
}

void BCRuleControl::Update() {
    if (!gamekit::CommonGlobal::pause)
        PlayRule();
}

void BCRuleControl::Init() {
    const engine::Vector3* position = At(cameraPostionFrom, 0);
    const engine::Vector3* angles = At(cameraAngleFrom, 0);
    if (cameraObj && position && angles) {
        cameraObj->SetPosition(*position);
        cameraObj->SetEulerAngles(*angles);
    }
    index = 0;
    // No panel has this index, so the first PlayRule opens panel 0.
    lastIndex = -1;
    playTime = 0;
    isPlay = false;
    gamekit::SetAllActive(rules, false);
    gamekit::CommonGlobal::pause = false;
}

void BCRuleControl::PlayRule() {
    const int panels = static_cast<int>(duration.size());
    if (panels == 0)
        return;
    const int i = index;
    if (i != lastIndex) {
        isPlay = true;
        if (const auto* panel = At(rules, i))
            gamekit::SetActive(*panel, true);
        lastIndex = i;
    }
    if (!isPlay)
        return;
    playTime += engine::Time::deltaTime();
    if (playTime < kCameraMove) {
        // Half of playTime maps the two seconds of kCameraMove onto the curve's 0 to 1, so the two
        // numbers must change together.
        MoveCamera(i, curve.Evaluate(playTime * 0.5f));
        if (i == panels - 1)
            SetEffect(i, true);
    } else {
        MoveCamera(i, 1);
        if (i != 3)
            SetEffect(i, true);
        // Tested only after the camera move, so a panel stays for at least two seconds even with a
        // shorter duration.
        if (playTime > duration[static_cast<std::size_t>(i)]) {
            if (const auto* panel = At(rules, i))
                gamekit::SetActive(*panel, false);
            SetEffect(i, false);
            index = (i + 1) % panels;
            playTime = 0;
            isPlay = false;
            // Leaving here matters for panel 3: SetRower would switch the effect just hidden on
            // again.
            return;
        }
    }
    SetRower(i);
}

void BCRuleControl::MoveCamera(int panel, float phase) const {
    const engine::Vector3* from = At(cameraPostionFrom, panel);
    const engine::Vector3* to = At(cameraPostionTo, panel);
    const engine::Vector3* angleFrom = At(cameraAngleFrom, panel);
    const engine::Vector3* angleTo = At(cameraAngleTo, panel);
    if (!cameraObj || !from || !to || !angleFrom || !angleTo)
        return;
    cameraObj->SetLocalPosition(engine::Vector3::Lerp(*from, *to, phase));
    cameraObj->SetLocalEulerAngles(engine::Vector3::Lerp(*angleFrom, *angleTo, phase));
}

void BCRuleControl::SetEffect(int panel, bool shown) const {
    if (const auto* effect = At(txTieXie, panel))
        gamekit::SetActive(*effect, shown);
}

void BCRuleControl::SetRower(int panel) {
    if (!player)
        return;
    std::int32_t& id = player->animationID;
    switch (panel) {
        case 0:
        case 1:
        case 6:
            id = 0;
            break;
        case 2: {
            // Time since the camera came to rest; until then the id left by the previous panel
            // stays. The id is 1 from second 2 to second 11 of the panel and 2 afterwards.
            const float a = playTime - kCameraMove;
            if (a > 0 && a < 9)
                id = 1;
            else if (a >= 9)
                id = 2;
            break;
        }
        case 3:
            id = playTime < 6 ? 3 : 4;
            SetEffect(panel, true);
            break;
        case 4:
            id = playTime < 6.1f ? 5 : 0;
            break;
        case 5:
            id = 6;
            break;
        default:
            break;
    }
}

}  // namespace course
