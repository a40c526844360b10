#pragma once
// Cycles a sprite through its names while enabled and shown ("TimeSprite"); disabled, it stops
// and shows the first name again. The overlay's heart icon is one.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class UISprite;
}

namespace partner {

class TamsuTimeSprite : public engine::Component {
public:
    engine::Ref<engine::UISprite> sprite;  // scene
    std::vector<std::string> spritenames;  // scene
    int index = 0;
    float changeInterval = 0.5f;

    [[nodiscard]] engine::Routine TimeSprite();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace partner
