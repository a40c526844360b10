/*
 * Turns press, hover, enabled and selected states into a look on tweenTarget. Awake captures the
 * resting scale and position first, and the later methods ease between those and the derived
 * looks. A selected button keeps its look: press, hover and enabled changes leave it alone until
 * isSelected is cleared, and UpdateSelectStatus then draws the new state. The four change flags
 * are tested separately, so effects combine freely.
 */
#include "app/kit/KelvoButtonBase.h"

#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace {

template <class Tween>
void Ease(Tween& tween) {
    tween.SetMethod(engine::UITweener::Method::EaseInOut);
}

}  // namespace

// Makes the methods reachable by name for messages and for routines started by name. The base's
// entries go in first.
void KelvoButtonBase::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("OnPress", &KelvoButtonBase::OnPress);
    table.Add("OnHover", &KelvoButtonBase::OnHover);
    table.Add("OnClick", &KelvoButtonBase::OnClick);
    table.Add("UpdateSelectStatus", &KelvoButtonBase::UpdateSelectStatus);
    table.Add("DoOnClick", &KelvoButtonBase::DoOnClick);
    table.Add("IEWait", &KelvoButtonBase::IEWait);
}

void KelvoButtonBase::Awake() {
    if (!tweenTarget)
        tweenTarget = &gameObject();
    CaptureScales();
    initPosition = transform().localPosition();
    // Drawn at once, without a tween, so the button appears in its proper look from the start. It
    // comes after the default target is set, because without a target nothing is drawn.
    UpdateStatus(isEnabled(), true);
}

void KelvoButtonBase::CaptureScales() {
    if (!tweenTarget)
        return;
    initScale = tweenTarget->transform().localScale();
    // Multiplied per component, so the look is relative to the target's own size: a scale of 2
    // with the default sizes gives 2.2 for hover and 2.1 for press.
    hoverScale = engine::Vector3::Scale(initScale, hoverSize);
    pressScale = engine::Vector3::Scale(initScale, pressSize);
}

bool KelvoButtonBase::isEnabled() const {
    const auto* collider = GetComponent<engine::UIBoxCollider>();
    return collider && collider->enabled();
}

void KelvoButtonBase::SetIsEnabled(bool value) {
    auto* collider = GetComponent<engine::UIBoxCollider>();
    // An unchanged value returns before the redraw, so repeated calls restart no tween.
    if (!collider || collider->enabled() == value)
        return;
    collider->SetEnabled(value);
    UpdateStatus(value, !options.animateEnabledChange);
}

void KelvoButtonBase::UpdateStatus(bool shouldBeEnabled, bool immediate) {
    if (!tweenTarget || isSelected)
        return;
    // The sprite changes at once even when `immediate` is false; only the colour can be animated.
    if (changeSprite)
        SetSprite(shouldBeEnabled ? initSpriteName : disableSpriteName);
    if (changeColor) {
        const engine::Color& color = shouldBeEnabled ? initColor : disableColore;
        if (!immediate) {
            TweenColorTo(color);
        } else if (auto* widget = tweenTarget->GetComponent<engine::UIWidget>()) {
            widget->SetColor(color);
        }
    }
}

void KelvoButtonBase::OnPress(bool pressed) {
    React(pressed, pressSpriteName, pressScale);
}

void KelvoButtonBase::OnHover(bool hovered) {
    if (options.reactToHover)
        React(hovered, hoverSpriteName, hoverScale);
}

// Press and hover share this path and differ only in sprite and scale; both use hoverColor and the
// same offset. With `on` false every effect returns to its initial value, whichever of the two
// started it.
void KelvoButtonBase::React(bool on, const std::string& spriteName, const engine::Vector3& scale) {
    if (!isEnabled() || isSelected || !tweenTarget)
        return;
    if (changeSprite)
        SetSprite(on ? spriteName : initSpriteName);
    if (changeColor)
        TweenColorTo(on ? hoverColor : initColor);
    if (changeSize)
        TweenScaleTo(on ? scale : initScale);
    if (changePosition)
        TweenPositionTo(on ? initPosition + offset : initPosition);
}

void KelvoButtonBase::UpdateSelectStatus() {
    if (!tweenTarget)
        return;
    if (changeColor)
        TweenColorTo(!isEnabled() ? disableColore : isSelected ? hoverColor : initColor);
    if (changeSprite)
        SetSprite(!isSelected                       ? initSpriteName
                  : options.pressSpriteWhenSelected ? pressSpriteName
                                                    : hoverSpriteName);
    if (changeSize) {
        // A zero scale means none was captured yet, as when a group selects the button before its
        // Awake. Without the capture the tween would shrink the target to nothing.
        if (initScale == engine::Vector3::zero())
            CaptureScales();
        TweenScaleTo(isSelected ? hoverScale : initScale);
    }
    if (changePosition)
        TweenPositionTo(isSelected ? initPosition + offset : initPosition);
}

void KelvoButtonBase::DoOnClick() {
    engine::Log::Info("kit", "DoOnClick");
}

engine::Routine KelvoButtonBase::IEWait(float length) {
    SetIsEnabled(false);
    co_await engine::WaitForSeconds(length);
    SetIsEnabled(true);
}

// The four helpers below dereference tweenTarget without a test, so callers must check it first. A
// target without a sprite component is left as it is.
void KelvoButtonBase::SetSprite(const std::string& spriteName) const {
    if (auto* sprite = tweenTarget->GetComponent<engine::UISprite>())
        sprite->SetSpriteName(spriteName);
}

void KelvoButtonBase::TweenColorTo(const engine::Color& color) const {
    Ease(engine::TweenColor::Begin(*tweenTarget, duration, color));
}

void KelvoButtonBase::TweenScaleTo(const engine::Vector3& scale) const {
    Ease(engine::TweenScale::Begin(*tweenTarget, duration, scale));
}

void KelvoButtonBase::TweenPositionTo(const engine::Vector3& position) const {
    Ease(engine::TweenPosition::Begin(*tweenTarget, duration, position));
}
