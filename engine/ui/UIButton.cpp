/*
 * Handles click, press and hover calls that arrive by method name and shows the resulting state on
 * the target object. Whether the button is enabled is read from the collider each time rather than
 * stored, and the three handlers do nothing while it is disabled. State changes go through Show,
 * which starts the colour tween and swaps the sprite.
 */
#include "engine/ui/UIButton.h"

#include "engine/ui/Tweens.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"

namespace engine {

namespace {

// One slot shared by all buttons, returned by reference so that OnClick can set and restore it.
UIButton*& Current() {
    static UIButton* current = nullptr;
    return current;
}

}  // namespace

UIButton* UIButton::current() {
    return Current();
}

void UIButton::RegisterMethods(MethodTable& table) {
    Component::RegisterMethods(table);
    // These strings are the names callers look up, so renaming one breaks lists and messages that
    // use it.
    table.Add("OnClick", &UIButton::OnClick);
    table.Add("OnPress", &UIButton::OnPress);
    table.Add("OnHover", &UIButton::OnHover);
}

bool UIButton::isEnabled() const {
    const auto* collider = GetComponent<UIBoxCollider>();
    return collider && collider->enabled();
}

void UIButton::SetIsEnabled(bool enabled) {
    auto* collider = GetComponent<UIBoxCollider>();
    // Returning when nothing changes avoids restarting the colour tween and resetting a hovered or
    // pressed look.
    if (!collider || collider->enabled() == enabled)
        return;
    collider->SetEnabled(enabled);
    Show(enabled ? State::Normal : State::Disabled, true);
}

GameObject* UIButton::tweenTarget() const {
    return tweenTarget_ ? tweenTarget_.get() : &gameObject();
}

void UIButton::SetColors(const Color& normal, const Color& hover, const Color& pressed,
                         const Color& disabled) {
    normal_ = normal;
    // Tells Start to keep this colour instead of taking over the one on the target's widget.
    normalSet_ = true;
    hover_ = hover;
    pressed_ = pressed;
    disabled_ = disabled;
}

void UIButton::SetSprites(std::string normal, std::string hover, std::string pressed, std::string disabled) {
    normalSprite_ = std::move(normal);
    hoverSprite_ = std::move(hover);
    pressedSprite_ = std::move(pressed);
    disabledSprite_ = std::move(disabled);
}

void UIButton::Start() {
    // Unless a normal colour was given, the button's normal look is the colour its target has.
    if (!normalSet_) {
        if (const auto* widget = tweenTarget()->GetComponent<UIWidget>())
            normal_ = widget->color();
    }
    // Only a disabled button is painted at start; an enabled one keeps the look its target already
    // has.
    if (!isEnabled())
        Show(State::Disabled, true);
}

void UIButton::OnClick() {
    if (!isEnabled())
        return;
    // Restored rather than cleared, so clicks can nest: if a handler of A clicks B, current() is
    // A, then B, then A again, and null once A's list is done.
    UIButton* previous = Current();
    Current() = this;
    onClick_.Execute();
    Current() = previous;
}

void UIButton::OnPress(bool pressed) {
    // A release shows the normal look, even if the pointer is still over the button, until the
    // next hover call.
    if (isEnabled())
        Show(pressed ? State::Pressed : State::Normal, false);
}

void UIButton::OnHover(bool hovered) {
    if (isEnabled())
        Show(hovered ? State::Hover : State::Normal, false);
}

void UIButton::Show(State state, bool instant) {
    struct Look {
        const Color& color;
        const std::string& sprite;
    };
    // The order must follow the State enum, whose value is the index: Hover is 1 and picks hover_.
    // The entries hold references to the members, so nothing is copied.
    const Look looks[] = {{normal_, normalSprite_},
                          {hover_, hoverSprite_},
                          {pressed_, pressedSprite_},
                          {disabled_, disabledSprite_}};
    const Look& look = looks[static_cast<int>(state)];
    GameObject* target = tweenTarget();
    TweenColor::Begin(*target, instant ? 0.f : duration_, look.color);
    if (auto* sprite = target->GetComponent<UISprite>(); sprite && !look.sprite.empty()) {
        sprite->SetSpriteName(look.sprite);
    }
}

}  // namespace engine
