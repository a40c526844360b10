#pragma once
// An oar's trigger zone on the city row: each time the oar dips into the water (a body tagged
// "ShuiHua" enters the zone) it makes a splash and a ripple from their templates, each skipped
// when its template is not set. The splash sits under `parent` at (posX, posY, posZ), scaled 0.4
// and turned (−90, 0, 0); the ripple under `parent` at the world position of `point`, scale 1,
// turned (0, 180, 0). The templates end themselves (the kit's timed removal), so an endless row
// keeps a bounded number of them.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace cityrow {

class BGJiangControl : public engine::Component {
public:
    static constexpr const char* kWaterTag = "ShuiHua";
    static constexpr float kSplashScale = 0.4f;

    std::string txShuiHua;  // template of the splash; "" for none
    std::string txBoWen;    // template of the ripple; "" for none
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> point;
    float posX = 0;
    float posY = 0;
    float posZ = 0;

    void CreateShuiHua();
    void CreateBoWen();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace cityrow
