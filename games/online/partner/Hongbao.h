#pragma once
// A shown red packet: `hongbao` knows which record of the batch it shows (the own avatar sends
// both fields when it touches the packet) and hides itself, with the take sound, once that record
// is taken or gone, or at once when an avatar touches it. `hongbaomove` bobs it up and down.

#include <cstdint>

#include "engine/core/Component.h"

namespace partner {

class hongbao : public engine::Component {
public:
    static constexpr float kRecheckDelay = 2;
    static constexpr float kSoundVolume = 100;

    std::int32_t index = 0;
    std::int32_t id = 0;

    // Shows the packet exactly while its record is in the batch and not taken.
    void UpdateHongBaoStatus();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    [[nodiscard]] bool InPlay() const;
    void Take();
};

class hongbaomove : public engine::Component {
public:
    static constexpr float kStep = 0.01f;
    static constexpr float kTop = 0.5f;

    bool yidong = true;  // rising

protected:
    void Update() override;
};

}  // namespace partner
