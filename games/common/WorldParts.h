#pragma once
// The drawing parts of the rowing games' 3D scenes, which the front end draws as coloured boxes:
// a box without a collider, a tagged trigger zone, a grid of lines on the water, a name tag, the
// follow camera behind a boat and the scene's music object.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextMesh.h"

namespace gamekit {

class WorldParts {
public:
    // A drawn box of that size at a local position, without a collider.
    static engine::GameObject& Block(const std::string& name, engine::Transform* parent,
                                     const engine::Vector3& localPosition, const engine::Vector3& size,
                                     const engine::Color& color);
    // A trigger box of that size and tag at a world pose.
    static engine::GameObject& Zone(const std::string& name, engine::Transform* parent,
                                    const engine::Vector3& position, const engine::Quaternion& facing,
                                    const engine::Vector3& size, const std::string& tag);
    // Lines every `spacing` units over the rectangle from `low` to `high` (x and z) at height `y`.
    static void WaterGrid(const engine::Vector3& low, const engine::Vector3& high, float y, float spacing);
    // A name tag `height` above its parent's origin.
    static engine::TextMesh& NameTag(engine::Transform& parent, float height, const engine::Color& color);
    // The main camera, following the target from behind and above.
    static engine::GameObject& FollowCamera(engine::Transform& target, float distance, float height);
    // The scene's music, looped; hidden, so that it plays when the stage shows it.
    static engine::GameObject& Music(const std::string& clip, float seconds);

    WorldParts() = delete;
};

}  // namespace gamekit
