#pragma once
// Base of every button of the application's views: a component on an object with a collider, which
// the widget toolkit sends its press and click notifications to.
//
// - Enabled state: the enabled flag of the collider on the button's own object, so a disabled
//   button receives no touches. Without a collider the button reads as disabled.
// - Feedback on press and on selection on a target object (the button's own unless set), by any
//   mix of four effects: sprite name, colour tween, scale tween and position tween, each tween
//   ease-in-out over `duration` seconds and replacing a running tween of its kind.
// - The click notification runs the virtual DoOnClick; UpdateSelectStatus redraws the selected or
//   unselected look after a group (a tab bar, a list) changed isSelected.
//
// Three options let a family's buttons differ without a copy of the base: a hover reaction (the
// toolkit's hover message animates to the hover look and back, as a press does to its look), the
// press sprite as the selected sprite, and an animated (not immediate) change of the enabled look.
//
// Scales are captured from the target, and the position from the button's own object, when the
// button is created; later changes of them are not noticed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class KelvoButtonBase : public engine::Component {
public:
    struct Options {
        bool reactToHover = false;
        bool pressSpriteWhenSelected = false;
        bool animateEnabledChange = false;
    };

    Options options;
    engine::Ref<engine::GameObject> tweenTarget;
    bool changeColor = false;
    engine::Color disableColore{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color initColor{1.f, 1.f, 1.f, 1.f};
    engine::Color hoverColor{1.f, 0.92156863f, 0.015686275f, 1.f};
    bool changeSprite = false;
    std::string disableSpriteName;
    std::string initSpriteName;
    std::string hoverSpriteName;
    std::string pressSpriteName;
    bool changeSize = false;
    engine::Vector3 hoverSize{1.1f, 1.1f, 1.1f};
    engine::Vector3 pressSize{1.05f, 1.05f, 1.05f};
    engine::Vector3 initScale;
    engine::Vector3 hoverScale;
    engine::Vector3 pressScale;
    float damping = 0.2f;
    bool changePosition = false;
    engine::Vector3 initPosition;
    engine::Vector3 offset;
    float duration = 0.2f;
    bool isSelected = false;

    [[nodiscard]] bool isEnabled() const;
    // Only when a collider exists and the value differs: sets it and redraws at once.
    void SetIsEnabled(bool value);
    // Draws the enabled or disabled look; nothing without a target or while selected.
    void UpdateStatus(bool shouldBeEnabled, bool immediate);

    virtual void UpdateSelectStatus();
    virtual void DoOnClick();
    // Disables the button for `length` seconds.
    engine::Routine IEWait(float length);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;

    // The toolkit's notifications.
    void OnPress(bool pressed);
    void OnHover(bool hovered);
    virtual void OnClick() { DoOnClick(); }

private:
    void CaptureScales();
    // The press or hover feedback: to the given look (`on`) or back to the initial one.
    void React(bool on, const std::string& spriteName, const engine::Vector3& scale);
    void SetSprite(const std::string& spriteName) const;
    void TweenColorTo(const engine::Color& color) const;
    void TweenScaleTo(const engine::Vector3& scale) const;
    void TweenPositionTo(const engine::Vector3& position) const;
};
