#pragma once
// The small components of a race course and of the own figure: the two wheel probes against the
// ground ("Terrain"), the checkpoints of the wrong-way check, the bend zones, the fireworks zone
// and the resistance zones that set the bicycle's braking level. Zones act for the own figure
// alone, the only body tagged "Player".

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cyclingrooms {

class CCPlayerControl;

// A wheel probe: a small trigger at its wheel that tells the own rider whether the wheel touches
// a collider tagged "Terrain".
class CCWheel : public engine::Component {
public:
    static constexpr const char* kGroundTag = "Terrain";

    engine::Ref<CCPlayerControl> playerControl;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void SetOnFloor(CCPlayerControl& rider, bool onFloor) const = 0;

private:
    void Touch(const engine::Collider& other, bool onFloor) const;
};

class CCWheelFront : public CCWheel {
protected:
    void SetOnFloor(CCPlayerControl& rider, bool onFloor) const override;
};

class CCWheelBack : public CCWheel {
protected:
    void SetOnFloor(CCPlayerControl& rider, bool onFloor) const override;
};

// A checkpoint "CPoint (n)": the own rider passing it takes n as the checkpoint to face.
class CCNiXingTrigger : public engine::Component {
public:
    int index = -1;  // -1 when the name carries no number

    // The number of a checkpoint name, or -1.
    [[nodiscard]] static int IndexOf(std::string_view name);

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// A bend zone (tagged "RotateTrigger"): the own rider leaving it turns by 90°.
class CCAutoRotateTrigger : public engine::Component {
public:
    bool directionZ = true;
    float rotateLength = 4.1f;
    int roadIndex = 0;
    // Shown or hidden in turn as the rider leaves the zone.
    std::vector<engine::Ref<engine::GameObject>> exchangeObjs;
};

// Shows its fireworks when the own rider enters.
class CCYanHuaTrigger : public engine::Component {
public:
    engine::Ref<engine::GameObject> yanhua;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The own rider's braking level by the zone it entered last ("CPing" 10, "CPo1" 15, "CPo2" 20,
// "CXia" 0), sent to the connected bicycle on each change.
class CCPlayerResistance : public engine::Component {
public:
    std::int32_t resistance = 10;
    std::int32_t lastResistance = 0;
    std::int32_t baseResistance = 5;  // not used
    std::int32_t playerId = 0;        // not used

    // The level of a zone name, or -1 for another object.
    [[nodiscard]] static std::int32_t LevelOf(std::string_view zone);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace cyclingrooms
