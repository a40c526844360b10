#pragma once
// A light on its object, as state for a front end: its kind, colour and intensity. It shines while
// its object is active and the component enabled; a scene switches it off by disabling it.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light final : public Component {
public:
    enum class Type { Directional, Point, Spot };

    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    [[nodiscard]] float intensity() const { return intensity_; }
    // Negative and not-a-number intensities count as 0.
    void SetIntensity(float intensity);
    // Active, enabled and with some intensity.
    [[nodiscard]] bool isShining() const;

private:
    Type type_ = Type::Directional;
    Color color_ = Color::white();
    float intensity_ = 1;
};

}  // namespace engine
