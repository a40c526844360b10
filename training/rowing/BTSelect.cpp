/*
 * Animates the target carousel from a shared index. The arrow buttons change BTGlobal::selectIndex
 * and fingerLeft; Update sees that the index differs from lastIndex, lets ShowIndex write the
 * captions and start the turn, and then calls Turn each frame until Rest ends it. While turning,
 * the middle picture stands in for the `target` object; at rest it is the other way round.
 */
#include "training/rowing/BTSelect.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIButton.h"
#include "games/common/ObjectSwitch.h"
#include "training/rowing/BTGlobal.h"

namespace rowing {
namespace {

constexpr int kMiddle = 1;
constexpr std::size_t kSprites = 3;

void SetTextOf(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// A side picture shows a target's picture, also as its button's picture at rest.
void ShowPicture(engine::UISprite& sprite, const std::string& name) {
    sprite.SetSpriteName(name);
    if (auto* button = sprite.GetComponent<engine::UIButton>())
        button->SetSprites(name, "", "", "");
}

}  // namespace

float BTSelect::ValueOf(std::int32_t index) {
    switch (index) {
        case 1:
            return BTGlobal::calories;
        case 2:
            return BTGlobal::distance;
        default:
            return BTGlobal::time;
    }
}

void BTSelect::Awake() {
    BTGlobal::time = 30;
    BTGlobal::distance = 1;
    BTGlobal::calories = 100;
    // The layout as built is the resting layout. It has to be saved before the first turn, since
    // Turn interpolates between these places and Rest returns to them.
    for (std::size_t j = 0; j < kSprites; ++j) {
        if (engine::UISprite* sprite = spriteTable[j].get()) {
            spritePosition[j] = sprite->transform().localPosition();
            spriteScale[j] = sprite->transform().localScale();
        }
    }
    time = 0;
    isMove = false;
}

void BTSelect::Update() {
    // A change during a turn does not reset `time`: the running turn goes on, and Rest picks the
    // pictures by the latest index.
    if (BTGlobal::selectIndex != lastIndex)
        ShowIndex();
    if (isMove)
        Turn();
}

void BTSelect::ShowIndex() {
    const std::int32_t index = BTGlobal::selectIndex;
    gamekit::SetActive(target, false);
    if (engine::UISprite* middle = spriteTable[kMiddle].get())
        middle->gameObject().SetActive(true);
    // A negative index becomes a huge unsigned number, so the one comparison below rejects both
    // ends.
    const auto at = static_cast<std::size_t>(index);
    if (at < kSprites) {
        SetTextOf(labelTitle, title[at]);
        SetTextOf(labelUnit, unit[at]);
    }
    SetTextOf(labelValue, engine::text::Shortest(ValueOf(index)));
    isMove = true;
    lastIndex = index;
}

void BTSelect::Turn() {
    time += engine::Time::deltaTime();
    if (time > duration) {
        Rest();
        return;
    }
    // Halfway, 0.1 of 0.2 seconds, the curve is read at 0.5.
    const float c = curve.Evaluate(time / duration);
    for (std::size_t j = 0; j < kSprites; ++j) {
        engine::UISprite* sprite = spriteTable[j].get();
        if (!sprite)
            continue;
        // The place picture j moves to. With fingerLeft 0 goes to 1, 1 to 2 and 2 to 0; otherwise
        // 0 goes to 2, 1 to 0 and 2 to 1. Adding kSprites - 1 instead of subtracting 1 keeps the
        // unsigned value from wrapping at 0.
        const std::size_t m = BTGlobal::fingerLeft ? (j + 1) % kSprites : (j + kSprites - 1) % kSprites;
        sprite->transform().SetLocalPosition(spritePosition[j] + (spritePosition[m] - spritePosition[j]) * c);
        sprite->transform().SetLocalScale(spriteScale[j] + (spriteScale[m] - spriteScale[j]) * c);
    }
}

void BTSelect::Rest() {
    if (engine::UISprite* middle = spriteTable[kMiddle].get())
        middle->gameObject().SetActive(false);
    for (std::size_t j = 0; j < kSprites; ++j) {
        if (engine::UISprite* sprite = spriteTable[j].get()) {
            sprite->transform().SetLocalPosition(spritePosition[j]);
            sprite->transform().SetLocalScale(spriteScale[j]);
        }
    }
    const auto index = static_cast<std::size_t>(BTGlobal::selectIndex);
    // Adding 2 modulo 3 is one step back: at index 0 the left picture shows target 2 and the right
    // one target 1.
    if (engine::UISprite* left = spriteTable[0].get())
        ShowPicture(*left, spriteName[(index + 2) % kSprites]);
    if (engine::UISprite* right = spriteTable[2].get())
        ShowPicture(*right, spriteName[(index + 1) % kSprites]);
    gamekit::SetActive(target, true);
    time = 0;
    isMove = false;
}

}  // namespace rowing
