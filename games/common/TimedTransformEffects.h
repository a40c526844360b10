#pragma once
// The timed effects on a node's local scale, position and Euler angles. Enabling one (or activating
// its object) restarts it; disabling it freezes the property where it is.

#include <cstdint>

#include "games/common/TimedCurveEffect.h"

namespace gamekit {

// The model of the family. Once runs from `from` to `to` and disables itself; PingPong runs there
// and back once and then idles, still enabled, until it is enabled again; OncePingPong does the same
// and disables itself; LoopPingPong repeats for ever.
class CommonTimedScale : public TimedCurveEffect {
public:
    enum Type : std::int32_t { Once = 0, PingPong = 1, OncePingPong = 2, LoopPingPong = 3 };
    Type type = Once;

protected:
    void OnEnable() override;
    void Update() override;
    void Apply(const engine::Vector3& value) override;
};

// The local position. Enabling restarts the time only; a ping-pong runs while `isChange` is set
// (a scene setting) and, unless `isLoop`, clears it and disables itself after one cycle.
class CommonTimedFloat : public TimedCurveEffect {
public:
    enum Type : std::int32_t { Once = 0, PingPong = 1 };
    Type type = Once;
    bool isLoop = false;

protected:
    void OnEnable() override;
    void Update() override;
    void Apply(const engine::Vector3& value) override;
};

// The local Euler angles, once from `from` to `to`.
class CRTimedRotate : public TimedCurveEffect {
public:
    enum Type : std::int32_t { Once = 0 };
    Type type = Once;

protected:
    void OnEnable() override;
    void Update() override;
    void Apply(const engine::Vector3& value) override;
};

}  // namespace gamekit
