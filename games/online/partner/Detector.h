#pragma once
// The cyclist's ground contact: the wheel detectors `WheelFront` and `WheelBack` on their base
// `Detector`, and the scene's tag lists `GameColliders` that tell floor, border and players apart.
// A wheel without `myCollider` takes the GameColliders of the object named "GameColliders".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace partner {

class GameColliders : public engine::Component {
public:
    static constexpr const char* kObjectName = "GameColliders";

    std::vector<std::string> floorTag;
    std::vector<std::string> borderTag;
    std::vector<std::string> playerTag;
};

class Detector : public engine::Component {
public:
    bool isFloor = false;
    bool isBorder = false;
    bool collideOther = false;
    engine::Ref<GameColliders> myCollider;

    // The object's tag is one of the tags and not the detector's own.
    [[nodiscard]] bool CheckString(const engine::GameObject& obj, const std::vector<std::string>& tags) const;

protected:
    void Start() override;
};

class WheelBack : public Detector {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class WheelFront : public Detector {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Touch(const engine::GameObject& other, bool touching);
};

}  // namespace partner
