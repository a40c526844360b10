#pragma once
// A picture from the interface's sprite set, named. A filled sprite shows only the fraction
// fillAmount of itself (bars, rings, pie slices), growing in its fill direction.

#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    [[nodiscard]] const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    [[nodiscard]] FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { fillDirection_ = direction; }
    [[nodiscard]] bool invert() const { return invert_; }
    void SetInvert(bool invert) { invert_ = invert; }
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

private:
    std::string spriteName_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    bool invert_ = false;
    float fillAmount_ = 1.f;
};

}  // namespace engine
