#pragma once
// Draws its object with a material (state for a front end). The shared material may be used by
// many renderers; material() gives this renderer its own copy the first time it is asked for,
// so tinting one surface leaves the others as they are.

#include <memory>

#include "engine/anim/Material.h"
#include "engine/core/Component.h"

namespace engine {

class Renderer final : public Component {
public:
    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material (a copy of the shared one, or a new one when there is none).
    [[nodiscard]] Material& material();

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
