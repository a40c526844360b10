#pragma once
// A particle effect as state: playing, paused or stopped. A front end draws it from that state;
// nothing is simulated here. Play, Pause and Stop act on the effects under the object too.
// With playOnAwake (the default) the effect plays whenever its object becomes active, and it
// stops when the object goes inactive.

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    void Play(bool withChildren = true);
    // Holds the effect where it is; Play goes on from there.
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);

    [[nodiscard]] bool isPlaying() const { return state_ == State::Playing; }
    [[nodiscard]] bool isPaused() const { return state_ == State::Paused; }
    [[nodiscard]] bool isStopped() const { return state_ == State::Stopped; }
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void Set(State state, bool withChildren);

    State state_ = State::Stopped;
    bool playOnAwake_ = true;
};

}  // namespace engine
