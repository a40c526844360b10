#pragma once
// A paddle of the boat: when it dips into a trigger tagged "Water" a splash (a copy of
// `ShuiHuaObj` named after the paddle with "(ShuiHua)") shows under `parent` for 0.5 s.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace partner {

class Paddle : public engine::Component {
public:
    static constexpr float kSplashLength = 0.5f;

    engine::Ref<engine::GameObject> parent;
    std::string ShuiHuaObj;  // the splash template
    engine::Vector3 position{1.25f, 0, -0.2f};

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace partner
