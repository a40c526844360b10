/*
 * Switches an effect between its three states and, unless told otherwise, hands the same state to
 * the effects below it.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    Set(State::Playing, withChildren);
}
void ParticleSystem::Pause(bool withChildren) {
    Set(State::Paused, withChildren);
}
void ParticleSystem::Stop(bool withChildren) {
    Set(State::Stopped, withChildren);
}

void ParticleSystem::Set(State state, bool withChildren) {
    state_ = state;
    if (!withChildren)
        return;
    // Writes the state directly, since this one search already covers the deeper effects.
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true))
        if (child != this)
            child->state_ = state;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_)
        state_ = State::Playing;
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
}

}  // namespace engine
