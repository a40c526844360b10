/*
 * Looks up a rider's appearance and animation by index and keeps no state of its own. Dress
 * replaces an unknown model by 0, while Play refuses an unknown id and leaves the animation
 * untouched; every id that IdForSpeed returns is one Play accepts.
 */
#include "games/online/scenic/SCRiderLook.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace scenic {
namespace {

struct Clip {
    const char* name;
    float speed;
};

// The index is the animation id, so the order must match IdForSpeed. Ids 2 and 3 share a clip and
// differ only in its speed.
constexpr std::array<Clip, 4> kClips{{{"stand", 1}, {"move", 1}, {"fastmove", 1}, {"fastmove", 2}}};

void Wear(engine::Renderer* renderer, const std::vector<std::shared_ptr<engine::Material>>& materials,
          std::int32_t model) {
    // A list too short for the model leaves the renderer's material unchanged. The cast relies on
    // Dress having ruled out negative models.
    if (renderer && model < static_cast<std::int32_t>(materials.size()))
        renderer->SetSharedMaterial(materials[static_cast<std::size_t>(model)]);
}

}  // namespace

void SCRiderLook::Dress(std::int32_t model) const {
    if (model < 0 || model >= kModels) {
        engine::Log::Warning("scenic", "Unknown model:" + std::to_string(model) + ", model 0 is used");
        model = 0;
    }
    Wear(manRenderer.get(), manMaterials, model);
    Wear(bikeRenderer.get(), bikeMaterials, model);
}

std::int32_t SCRiderAnimation::IdForSpeed(float kmh) {
    if (kmh <= 0)
        return 0;
    // Upper limits are inclusive: 20 gives 1, 20.5 gives 2 and 30.5 gives 3.
    if (kmh <= 20)
        return 1;
    if (kmh <= 30)
        return 2;
    return 3;
}

bool SCRiderAnimation::Play(engine::Animation& animation, std::int32_t id) {
    if (id < 0 || id >= static_cast<std::int32_t>(kClips.size()))
        return false;
    const Clip& clip = kClips[static_cast<std::size_t>(id)];
    if (engine::AnimationState* state = animation[clip.name])
        state->SetSpeed(clip.speed);
    animation.CrossFade(clip.name);
    return true;
}

}  // namespace scenic
