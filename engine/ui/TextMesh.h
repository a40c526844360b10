#pragma once
// Text in the 3D scene (a name tag over a rider, a boat or an avatar): drawn at the object's world
// position, facing the camera, in world-sized characters. Mark-up is read as in labels.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class TextMesh : public Component {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    // World units per character height at font size 10.
    [[nodiscard]] float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    [[nodiscard]] std::string plainText() const;

private:
    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 10;
    float characterSize_ = 0.1f;
};

}  // namespace engine
