#pragma once
// Building blocks of the ski scenes' builders: the landscape widget root, labels and pictures of
// the display, and the pieces of the 3D world (boxes drawn in a colour, trigger zones).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace ski::parts {

// The scene's widget root, scaled so that the 1920 × 1080 design fills the screen's height.
engine::Transform& LandscapeUIRoot();
// A label of the display at a position of the design canvas.
engine::UILabel& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                      const engine::Vector3& position, int width = 400, int fontSize = 40);
// A picture of that sprite name and size.
engine::UISprite& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
                          const engine::Vector3& position, int width, int height, int depth = 2);
// A horizontal bar that fills from the left: its backdrop and the filled sprite, returned empty.
engine::UISprite& FillBar(engine::Transform& parent, const std::string& name, const engine::Vector3& position,
                          int width, int height);
// An object drawn as a box of its scale in a colour, without a collider.
engine::GameObject& Block(const std::string& name, engine::Transform* parent, const engine::Vector3& position,
                          const engine::Vector3& scale, const engine::Color& color);
// A trigger zone of that size on a new object.
engine::BoxCollider& Zone(const std::string& name, engine::Transform* parent, const engine::Vector3& position,
                          const engine::Vector3& size);
// A music or sound object: an audio source of the clip, playing while the object is shown.
engine::GameObject& Sound(const std::string& name, engine::Transform& parent, const std::string& clip,
                          float length, bool loop, bool shown);

}  // namespace ski::parts
