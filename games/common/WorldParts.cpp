/*
 * Builds ready-made scene objects in code, each function creating a node, placing it, adding its
 * components and returning the node or its text. The water grid is itself made of many thin blocks
 * under one parent node.
 */
#include "games/common/WorldParts.h"

#include <memory>

#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/physics/BoxCollider.h"

namespace gamekit {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

const engine::Color kWaterColor{0.17f, 0.3f, 0.42f};

}  // namespace

GameObject& WorldParts::Block(const std::string& name, Transform* parent, const Vector3& localPosition,
                              const Vector3& size, const engine::Color& color) {
    GameObject& block = GameObject::Create(name, parent);
    block.transform().SetLocalPosition(localPosition);
    // The size is stored as the node's scale, so anything parented to the block is scaled with it.
    // A zone instead puts its size on the collider and leaves the scale alone.
    block.transform().SetLocalScale(size);
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    block.AddComponent<engine::Renderer>().SetSharedMaterial(std::move(material));
    return block;
}

GameObject& WorldParts::Zone(const std::string& name, Transform* parent, const Vector3& position,
                             const engine::Quaternion& facing, const Vector3& size, const std::string& tag) {
    GameObject& zone = GameObject::Create(name, parent);
    zone.SetTag(tag);
    zone.transform().SetPosition(position);
    zone.transform().SetRotation(facing);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // As a trigger the box reports contact without blocking what passes through it.
    box.SetIsTrigger(true);
    box.SetSize(size);
    return zone;
}

void WorldParts::WaterGrid(const Vector3& low, const Vector3& high, float y, float spacing) {
    GameObject& water = GameObject::Create("Water");
    const Vector3 centre = (low + high) * 0.5f;
    // The lines start at the low edge and include the high edge only if a step lands on it: from 0
    // to 100 with spacing 30 they stand at 0, 30, 60 and 90. The spacing must be above zero, or
    // the loop would not end.
    for (float x = low.x; x <= high.x; x += spacing)
        Block("Line", &water.transform(), Vector3(x, y, centre.z), Vector3(0.2f, 0.02f, high.z - low.z),
              kWaterColor);
    for (float z = low.z; z <= high.z; z += spacing)
        Block("Line", &water.transform(), Vector3(centre.x, y, z), Vector3(high.x - low.x, 0.02f, 0.2f),
              kWaterColor);
}

engine::TextMesh& WorldParts::NameTag(Transform& parent, float height, const engine::Color& color) {
    GameObject& tag = GameObject::Create("NameTag", &parent);
    tag.transform().SetLocalPosition(Vector3(0, height, 0));
    auto& text = tag.AddComponent<engine::TextMesh>();
    text.SetCharacterSize(1.6f);
    text.SetColor(color);
    return text;
}

GameObject& WorldParts::FollowCamera(Transform& target, float distance, float height) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    // The camera starts where it is meant to follow from: for a target at the origin facing along
    // z, distance 10 and height 4 give (0, 4, -10). LookAt comes after this because the direction
    // depends on the position.
    eye.transform().SetPosition(target.position() - target.forward() * distance + Vector3(0, height, 0));
    eye.transform().LookAt(target);
    eye.AddComponent<engine::Camera>().SetFarClipPlane(1500);
    auto& follow = eye.AddComponent<engine::SmoothFollow>();
    follow.SetTarget(&target);
    follow.SetDistance(distance);
    follow.SetHeight(height);
    return eye;
}

GameObject& WorldParts::Music(const std::string& clip, float seconds) {
    GameObject& audios = GameObject::Create("Audios");
    auto& music = audios.AddComponent<engine::AudioSource>();
    music.SetClip(engine::AudioClip::Register(clip, seconds));
    music.SetLoop(true);
    audios.SetActive(false);
    return audios;
}

}  // namespace gamekit
