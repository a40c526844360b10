/*
 * Keeps a set of named clip states per component and moves them forward once per frame. Enabling a
 * component puts it on a shared list, which a frame hook walks, passing the frame time down to
 * every state. Play, CrossFade and Stop only change the states; the movement follows in the next
 * advance.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {

// Advances every enabled Animation once per frame, after the updates and before the late
// updates, so that a late update sees this frame's poses.
class AnimationSystem {
public:
    static AnimationSystem& Get() {
        static AnimationSystem* system = [] {
            // The frame hook is registered together with the one instance, so it cannot be added
            // twice.
            auto* s = new AnimationSystem();  // never destroyed: animations may unregister at exit
            Loop::AddSystem(FramePhase::AfterUpdate, [] { Get().Advance(); });
            return s;
        }();
        return *system;
    }
    void Add(Animation& animation) { animations_.push_back(&animation); }
    // The list holds plain pointers and owns nothing, so a component must be taken off before it
    // is destroyed.
    void Remove(Animation& animation) { std::erase(animations_, &animation); }

private:
    void Advance() {
        const float seconds = Time::deltaTime();
        // The list must not change during this loop, since Add and Remove would invalidate its
        // iterators.
        for (Animation* animation : animations_) animation->Advance(seconds);
    }
    std::vector<Animation*> animations_;
};

void Animation::OnEnable() {
    AnimationSystem::Get().Add(*this);
}

void Animation::OnDisable() {
    AnimationSystem::Get().Remove(*this);
}

void Animation::AddClip(std::string name, float length, WrapMode wrapMode) {
    auto state = std::make_unique<AnimationState>(name, length, wrapMode);
    for (auto& existing : states_) {
        if (existing->name() != name)
            continue;
        // Replaces the clip in place, which destroys the old state; pointers obtained earlier from
        // operator[] must not be used afterwards.
        existing = std::move(state);
        return;
    }
    states_.push_back(std::move(state));
}

AnimationState* Animation::operator[](std::string_view name) const {
    for (const auto& state : states_)
        if (state->name() == name)
            return state.get();
    return nullptr;
}

// Adds a warning to the plain lookup. IsPlaying uses operator[] instead, so asking about an
// unknown clip stays silent.
AnimationState* Animation::Find(std::string_view name, const char* action) const {
    AnimationState* state = (*this)[name];
    if (!state)
        Log::Warning("anim", std::string("Animation.") + action + " on \"" + gameObject().name() +
                                 "\": no clip named \"" + std::string(name) + "\"");
    return state;
}

void Animation::SetClip(std::string_view name) {
    if (Find(name, "clip"))
        clip_ = std::string(name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name, "Play");
    if (!target)
        return false;
    // The name is checked first, so an unknown clip leaves the current ones playing.
    for (auto& state : states_)
        if (state.get() != target)
            state->Rewind();
    target->Start(1, 0);
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = Find(name, "CrossFade");
    if (!target)
        return false;
    for (auto& state : states_)
        if (state.get() != target)
            state->FadeOut(fadeLength);
    target->Start(1, fadeLength);
    return true;
}

void Animation::Stop() {
    for (auto& state : states_) state->Rewind();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Find(name, "Stop"))
        state->Rewind();
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = (*this)[name];
    return state && state->playing();
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->playing(); });
}

void Animation::Advance(float seconds) {
    for (auto& state : states_) {
        // The clip's own mode wins, then the component's, and Once applies if both are Default.
        WrapMode wrap = state->wrapMode() == WrapMode::Default ? wrapMode_ : state->wrapMode();
        if (wrap == WrapMode::Default)
            wrap = WrapMode::Once;
        state->Advance(seconds, wrap);
    }
}

}  // namespace engine
