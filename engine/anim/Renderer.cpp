/*
 * Swaps a shared material for a private copy on the first material() call and keeps that copy
 * until SetSharedMaterial.
 */
#include "engine/anim/Renderer.h"

#include <utility>

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

}  // namespace engine
