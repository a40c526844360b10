#pragma once
// What the own and the remote riders share: the look of each of the eight models (one material
// per model on the man's and on the bicycle's renderer) and the animation table (the clip and its
// speed per animation id, and the id the own rider takes at a bicycle speed).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Ref.h"

namespace scenic {

struct SCRiderLook {
    static constexpr std::int32_t kModels = 8;

    engine::Ref<engine::Renderer> manRenderer;
    engine::Ref<engine::Renderer> bikeRenderer;
    std::vector<std::shared_ptr<engine::Material>> manMaterials;   // one per model
    std::vector<std::shared_ptr<engine::Material>> bikeMaterials;  // one per model

    // Dresses man and bicycle in the model's materials; a model outside 0 to 7 (a server may send
    // anything) gets model 0's, with a log line.
    void Dress(std::int32_t model) const;
};

struct SCRiderAnimation {
    // 0 standing, 1 riding up to 20 km/h, 2 riding fast up to 30 km/h, 3 faster.
    [[nodiscard]] static std::int32_t IdForSpeed(float kmh);
    // Plays the id's clip at its speed (speed set, then cross-fade); false for an unknown id.
    static bool Play(engine::Animation& animation, std::int32_t id);
};

}  // namespace scenic
