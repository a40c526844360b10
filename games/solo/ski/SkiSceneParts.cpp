/*
 * Creates the objects that the ski scene builders are assembled from. Text and Picture hang a new
 * node under the given parent, and FillBar stacks two Pictures. Block gives something to see and
 * Zone something to touch, so a gate or a finish pairs them. Sound sets up its audio source first
 * and shows or hides the object last.
 */
#include "games/solo/ski/SkiSceneParts.h"

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIRoot.h"
#include "games/common/GameSceneUtilities.h"

namespace ski::parts {

engine::Transform& LandscapeUIRoot() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    auto& scaling = root.AddComponent<engine::UIRoot>();
    // With a fixed height of 1080 units, the width in units follows the screen's shape, so a
    // narrower screen loses the sides of the 1920 design.
    scaling.SetScaling(engine::UIRoot::Scaling::FixedHeight);
    scaling.SetManualHeight(1080);
    root.AddComponent<gamekit::CommonLandScape>();
    return root.transform();
}

engine::UILabel& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                      const engine::Vector3& position, int width, int fontSize) {
    // The label is 20 units taller than its font, so the default 40 gives 60; depth 5 puts it over
    // FillBar's 3 and 4.
    return ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width, fontSize + 20, 5,
                              fontSize);
}

engine::UISprite& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
                          const engine::Vector3& position, int width, int height, int depth) {
    return ViewBuilder::Sprite(ViewBuilder::Node(name, parent, position), sprite, width, height, depth);
}

engine::UISprite& FillBar(engine::Transform& parent, const std::string& name, const engine::Vector3& position,
                          int width, int height) {
    engine::UISprite& back = Picture(parent, name, "bar_bg", position, width, height, 3);
    back.SetColor(engine::Color(0.3f, 0.3f, 0.3f, 1));
    // The fill is a child of the backdrop at zero offset, so moving the backdrop moves both.
    engine::UISprite& fill =
        Picture(back.transform(), "Front", "bar_fg", engine::Vector3::zero(), width, height, 4);
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    fill.SetFillAmount(0);
    return fill;
}

engine::GameObject& Block(const std::string& name, engine::Transform* parent, const engine::Vector3& position,
                          const engine::Vector3& scale, const engine::Color& color) {
    engine::GameObject& block = engine::GameObject::Create(name, parent);
    block.transform().SetLocalPosition(position);
    block.transform().SetLocalScale(scale);
    // The scale is on the block's own transform, so a child of the block would be stretched with
    // it.
    block.AddComponent<engine::Renderer>().material().color = color;
    return block;
}

engine::BoxCollider& Zone(const std::string& name, engine::Transform* parent, const engine::Vector3& position,
                          const engine::Vector3& size) {
    engine::GameObject& zone = engine::GameObject::Create(name, parent);
    zone.transform().SetLocalPosition(position);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // The size goes to the collider, and the object's own scale stays untouched.
    box.SetSize(size);
    box.SetIsTrigger(true);
    return box;
}

engine::GameObject& Sound(const std::string& name, engine::Transform& parent, const std::string& clip,
                          float length, bool loop, bool shown) {
    engine::GameObject& sound = engine::GameObject::Create(name, &parent);
    auto& source = sound.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Register(clip, length));
    source.SetLoop(loop);
    sound.SetActive(shown);
    return sound;
}

}  // namespace ski::parts
