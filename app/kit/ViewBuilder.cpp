/*
 * Creates positioned nodes and adds widgets or colliders to them. Each helper returns a reference
 * to what it made, so a builder can nest calls, set further properties or store the address in a
 * view's field.
 */
#include "app/kit/ViewBuilder.h"

engine::GameObject& ViewBuilder::Node(const std::string& name, engine::Transform& parent,
                                      const engine::Vector3& position) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    // Set after the parent is given, so the position is relative to that parent.
    object.transform().SetLocalPosition(position);
    return object;
}

engine::UISprite& ViewBuilder::Sprite(engine::GameObject& object, const std::string& spriteName, int width,
                                      int height, int depth) {
    auto& sprite = object.AddComponent<engine::UISprite>();
    sprite.SetSpriteName(spriteName);
    sprite.SetDimensions(width, height);
    sprite.SetDepth(depth);
    return sprite;
}

engine::UILabel& ViewBuilder::Label(engine::GameObject& object, const std::string& text, int width,
                                    int height, int depth, int fontSize) {
    auto& label = object.AddComponent<engine::UILabel>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetDimensions(width, height);
    label.SetDepth(depth);
    return label;
}

// Takes no size because the collider follows the object's widget; the object therefore needs a
// sprite or label as well.
engine::UIBoxCollider& ViewBuilder::TouchArea(engine::GameObject& object) {
    return object.AddComponent<engine::UIBoxCollider>();
}
