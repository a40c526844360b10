#pragma once
// A clickable control: runs its click list when clicked while enabled. It is enabled exactly while
// the collider on its object is enabled, so a disabled button also receives no touches. It shows its
// state on a target object (itself unless set): colour tweens to the hover, pressed or disabled
// colour, and optionally a sprite name per state.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventList.h"

namespace engine {

class UIButton : public Component {
public:
    [[nodiscard]] EventList& onClick() { return onClick_; }

    // Enabled state of the collider on this object; false without one (then setting does nothing).
    [[nodiscard]] bool isEnabled() const;
    void SetIsEnabled(bool enabled);

    [[nodiscard]] GameObject* tweenTarget() const;
    void SetTweenTarget(GameObject* target) { tweenTarget_ = target; }
    void SetColors(const Color& normal, const Color& hover, const Color& pressed, const Color& disabled);
    [[nodiscard]] const Color& normalColor() const { return normal_; }
    [[nodiscard]] const Color& hoverColor() const { return hover_; }
    [[nodiscard]] const Color& pressedColor() const { return pressed_; }
    [[nodiscard]] const Color& disabledColor() const { return disabled_; }
    // Sprite names per state, applied to a sprite on the target; empty names leave the sprite alone.
    void SetSprites(std::string normal, std::string hover, std::string pressed, std::string disabled);
    [[nodiscard]] float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }

    // The button whose click list is running, for its handlers; none otherwise.
    [[nodiscard]] static UIButton* current();

protected:
    void RegisterMethods(MethodTable& table) override;
    void Start() override;

    void OnClick();
    void OnPress(bool pressed);
    void OnHover(bool hovered);

private:
    enum class State { Normal, Hover, Pressed, Disabled };
    void Show(State state, bool instant);

    EventList onClick_;
    Ref<GameObject> tweenTarget_;
    Color normal_ = Color::white();
    bool normalSet_ = false;
    Color hover_{0.9f, 0.9f, 0.9f, 1.f};
    Color pressed_{0.7f, 0.7f, 0.7f, 1.f};
    Color disabled_ = Color::gray();
    std::string normalSprite_;
    std::string hoverSprite_;
    std::string pressedSprite_;
    std::string disabledSprite_;
    float duration_ = 0.2f;
};

}  // namespace engine
