#pragma once
// The ski course's entry: a short pause, then the course scene.

#include "engine/core/Component.h"

namespace ski {

class SKILoading : public engine::Component {
public:
    static constexpr const char* kTarget = "SKIGameScene";

    float sec = 2;

    [[nodiscard]] engine::Routine Load();

protected:
    void Start() override;
};

}  // namespace ski
