#pragma once
// Small helpers of the builders of view templates: a positioned node, a sprite, a label and a
// touch area, each on the given object. Labels take one of the FontSizes.

#include <string>

#include "app/kit/FontSizes.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class ViewBuilder {
public:
    static engine::GameObject& Node(const std::string& name, engine::Transform& parent,
                                    const engine::Vector3& position = engine::Vector3::zero());
    static engine::UISprite& Sprite(engine::GameObject& object, const std::string& spriteName, int width,
                                    int height, int depth);
    static engine::UILabel& Label(engine::GameObject& object, const std::string& text, int width, int height,
                                  int depth, int fontSize = FontSizes::kBody);
    // A collider that follows the widget on the object.
    static engine::UIBoxCollider& TouchArea(engine::GameObject& object);

    ViewBuilder() = delete;
};
