/*
 * Runs the pet as a two-state timer loop. Update adds up the frame time and, when the interval of
 * the current state has passed, starts that state's routine by name; the routine does its work
 * over several frames and sets the other state as its last step. Start must run first, since it
 * fills animationCount and animationLengths, which the clip routine reads. The sounds share one
 * audio source and hang on the same flow: the greeting on Start, the cheer on the start of a clip.
 */
#include "app/views/PetControl.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr float kHiDelay = 1.f;
constexpr float kJumpHidden = 0.5f;
constexpr std::size_t kIdleClip = 0;

}  // namespace

void PetControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // StartRoutine and Invoke look methods up by these strings, so a renamed method needs the same
    // change here and at its call.
    table.Add("IEPlayRandomAnimation", &PetControl::IEPlayRandomAnimation);
    table.Add("IEMoveRandomPosition", &PetControl::IEMoveRandomPosition);
    table.Add("PlayHiSound", &PetControl::PlayHiSound);
    table.Add("PlayComeonSound", &PetControl::PlayComeonSound);
    table.Add("PlayAnimation", &PetControl::PlayAnimation);
    table.Add("CrossFadeAnimation", &PetControl::CrossFadeAnimation);
}

void PetControl::Start() {
    petState = PetState::Animation;
    animationCount = static_cast<int>(animationNames.size());
    // One entry per name keeps the indexes of names and lengths equal. A clip that is not found
    // keeps 0, so its routine waits 0 seconds for it.
    animationLengths.assign(animationNames.size(), 0.f);
    for (std::size_t i = 0; i < animationNames.size(); ++i) {
        engine::AnimationState* clip = petAnimation ? (*petAnimation)[animationNames[i]] : nullptr;
        if (!clip)
            continue;
        clip->SetSpeed(SpeedOf(i));
        // The time the clip really takes: a clip of 3 s at speed 1.5 is over after 2 s. The speed
        // must be set before this line.
        animationLengths[i] = clip->length() / clip->speed();
    }
    animationID = lastAnimationID = -1;
    // Reads and clears the flag in one step, so a pet started later in the same run stays silent.
    if (std::exchange(sayHi, false))
        Invoke("PlayHiSound", kHiDelay);
    comeonTime = 0;
}

// A clip plays at its listed speed; a missing or non-positive speed would make its play time
// endless or negative, so it plays at normal speed.
float PetControl::SpeedOf(std::size_t clip) const {
    if (clip < animationSpeeds.size() && animationSpeeds[clip] > 0)
        return animationSpeeds[clip];
    engine::Log::Warning(
        "views", "PetControl: no usable speed for the clip " + animationNames[clip] + ", playing at 1");
    return 1.f;
}

void PetControl::Update() {
    curTime += engine::Time::deltaTime();
    comeonTime += engine::Time::deltaTime();
    // curTime restarts when an action begins, not when it ends. With an interval of 30 and a clip
    // of 4 s, Move is set 4 s after the clip starts and the jump follows about 26 s later.
    if (petState == PetState::Animation && curTime >= animationInterval) {
        curTime = 0;
        StartRoutine("IEPlayRandomAnimation");
    } else if (petState == PetState::Move && curTime >= moveInterval) {
        curTime = 0;
        StartRoutine("IEMoveRandomPosition");
    }
}

engine::Routine PetControl::IEPlayRandomAnimation() {
    // Draws from the clips after the idle one; with a single one it repeats, with none the pet
    // only idles until its next jump.
    const int choices = animationCount - 1;
    if (choices >= 1) {
        // The upper bound has to be exclusive, as the result indexes animationNames: four names
        // give 1, 2 or 3.
        animationID = engine::Random::Range(1, animationCount);
        co_await engine::WaitForEndOfFrame();
        // Draws again once per frame until the clip differs from the last one. Without the test on
        // choices, a single clip would loop here forever.
        while (choices > 1 && animationID == lastAnimationID) {
            co_await engine::NextFrame();
            animationID = engine::Random::Range(1, animationCount);
        }
        const auto id = static_cast<std::size_t>(animationID);
        PlayAnimation(animationNames[id]);
        lastAnimationID = animationID;
        // Tested only when a clip starts. With the default intervals clips start about every 60 s,
        // at 30, 90 and so on, so the first cheer comes near 330 s, not at 300.
        if (comeonTime >= comeonInterval) {
            comeonTime = 0;
            PlayComeonSound();
        }
        co_await engine::WaitForSeconds(animationLengths[id]);
        if (animationCount > 0)
            CrossFadeAnimation(animationNames[kIdleClip]);
    }
    // Set outside the block above, so the pet goes on jumping even when it has no clip to play.
    petState = PetState::Move;
}

engine::Routine PetControl::IEMoveRandomPosition() {
    const float x = engine::Random::Range(xRange.x, xRange.y);
    const float y = engine::Random::Range(yRange.x, yRange.y);
    // Hides only the body while the pet's own transform moves, so the jump itself is not seen.
    if (petObj)
        petObj->SetActive(false);
    transform().SetLocalPosition(engine::Vector3(x, y, 0));
    co_await engine::WaitForSeconds(kJumpHidden);
    if (petObj)
        petObj->SetActive(true);
    petState = PetState::Animation;
}

void PetControl::PlayAnimation(const std::string& name) {
    if (petAnimation)
        petAnimation->Play(name);
}

void PetControl::CrossFadeAnimation(const std::string& name) {
    if (petAnimation)
        petAnimation->CrossFade(name);
}

void PetControl::PlayHiSound() {
    if (hiClips.empty())
        return;
    PlayOnce(hiClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hiClips.size())))]);
}

void PetControl::PlayComeonSound() {
    if (!comeonClips.empty())
        PlayOnce(comeonClips.front());
}

void PetControl::PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!audioSource || !clip)
        return;
    audioSource->SetLoop(false);
    audioSource->SetClip(clip);
    audioSource->Play();
}

namespace {

// Every engine reset lets the pet greet again.
const engine::ResetHook resetPetGreeting{[] { PetControl::sayHi = true; }};

}  // namespace
