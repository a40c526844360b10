/*
 * Runs the countdown as nested routines: CountNew awaits one picture routine at a time, and each
 * of those shows its picture, poses it once a frame and hides it again. The start flag is set
 * last, so whatever waits on it stays held until the "go" picture is gone.
 */
#include "games/solo/ski/SKICountDown.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/common/ObjectSwitch.h"
#include "games/solo/ski/SKIGlobal.h"

namespace ski {

void SKICountDown::OnEnable() {
    // Refilled on each enable, because CountNew counts this same field down to 0.
    countTimes = 3;
    StartRoutine(CountNew());
}

void SKICountDown::PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!audioSource || !clip)
        return;
    audioSource->SetLoop(false);
    audioSource->SetClip(clip);
    audioSource->Play();
}

engine::Routine SKICountDown::CountNew() {
    // The count is also the picture's index, so it takes 3, 2, 1 and leaves index 0 for "go".
    for (; countTimes > 0; --countTimes) {
        PlayOnce(ding);
        co_await StartRoutine(MoveCountDown(CountDowns[static_cast<std::size_t>(countTimes)], kDigitSeconds));
    }
    PlayOnce(go);
    co_await StartRoutine(ScaleCountDown(CountDowns[0], kGoSeconds));
    gamekit::SetActive(bgm, true);
    SKIGlobal::start = true;
}

engine::Routine SKICountDown::MoveCountDown(engine::Ref<engine::GameObject> countDown, float duration) {
    gamekit::SetActive(countDown, true);
    // The picture is tested again after every frame's wait, so one destroyed meanwhile ends the
    // loop early.
    for (float elapsed = 0; elapsed < duration && countDown; elapsed += engine::Time::deltaTime()) {
        engine::Transform& picture = countDown->transform();
        const engine::Vector3 at = picture.localPosition();
        // The curve sets the x position outright: a value of 0.5 with refPositionX 100 puts the
        // picture at 50.
        picture.SetLocalPosition(engine::Vector3(moveCurve.Evaluate(elapsed) * refPositionX, at.y, at.z));
        const engine::Vector3 angles = picture.localEulerAngles();
        picture.SetLocalEulerAngles(
            engine::Vector3(angles.x, angles.y, angleCurve.Evaluate(elapsed) * refAngleZ));
        co_await engine::NextFrame();
    }
    gamekit::SetActive(countDown, false);
}

engine::Routine SKICountDown::ScaleCountDown(engine::Ref<engine::GameObject> countDown, float duration) {
    gamekit::SetActive(countDown, true);
    for (float elapsed = 0; elapsed < duration && countDown; elapsed += engine::Time::deltaTime()) {
        countDown->transform().SetLocalScale(refScale * scaleCurve.Evaluate(elapsed));
        co_await engine::NextFrame();
    }
    gamekit::SetActive(countDown, false);
}

}  // namespace ski
