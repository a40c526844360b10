#pragma once
// The hall's pet: it idles, plays a random clip after a while, jumps to a random place after
// another while, and so on; it greets the user once per run and now and then cheers them on.
//
// Cycle: state Animation waits animationInterval, plays a random clip (never the idle clip, entry
// 0 of animationNames, and never the same clip twice in a row when there are two or more to choose
// from), cross-fades back to idle and turns to Move; Move waits moveInterval, hides the body,
// jumps to a random local position in xRange × yRange, shows the body 0.5 s later and turns back
// to Animation. Each wait counts from the start of the last timed action.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class PetControl : public engine::Component {
public:
    enum class PetState { None = 0, Animation = 1, Move = 2 };
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    // The greeting is still due in this run.
    static inline bool sayHi = true;

    // Wired in the view's design data. petObj is the visible body, a child of the pet.
    engine::Ref<engine::GameObject> petObj;
    engine::Ref<engine::Animation> petAnimation;
    PetState petState = PetState::Animation;
    float curTime = 0;
    float animationInterval = 30;
    std::vector<std::string> animationNames;
    std::vector<float> animationSpeeds;
    std::vector<float> animationLengths;
    int animationCount = 0;
    int animationID = -1;
    int lastAnimationID = -1;
    float moveInterval = 30;
    engine::Vector2 xRange;
    engine::Vector2 yRange;
    engine::Ref<engine::AudioSource> audioSource;
    Clips hiClips;
    Clips comeonClips;
    float comeonTime = 0;
    float comeonInterval = 300;

    void PlayAnimation(const std::string& name);
    void CrossFadeAnimation(const std::string& name);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] engine::Routine IEPlayRandomAnimation();
    [[nodiscard]] engine::Routine IEMoveRandomPosition();
    void PlayHiSound();
    void PlayComeonSound();
    void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip);
    [[nodiscard]] float SpeedOf(std::size_t clip) const;
};
