#pragma once
// What the two rowing run screens (the target run and free rowing) share: the user's age from the
// birthday, the heart-rate and blood-oxygen labels with the heart icon and the over-maximum
// warning, the music that follows the pause, and the device-link banner.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace rowing {

struct BTHeartWidgets {
    engine::Ref<engine::UILabel> labelHeart;
    engine::Ref<engine::UILabel> labelSpo;
    engine::Ref<engine::UISprite> spriteHeart;
    engine::Ref<engine::GameObject> spriteOverHeart;
};

class BTRunScreen {
public:
    static constexpr int kMostAge = 120;
    static constexpr int kHeartRateCeiling = 220;  // the maximum heart rate is 220 minus the age

    // The current calendar year minus the year the birthday begins with, within 0 to 120; none when
    // the birthday does not begin with a four-digit year.
    [[nodiscard]] static std::optional<int> BirthdayToAge();
    // The age's maximum heart rate; none without an age.
    [[nodiscard]] static std::optional<int> MaxHeartRate();

    // The heart rate and blood oxygen while the sensor state gives them (0 or 2); the icon
    // `noHeartSprite` without a heart rate, else with the band (state 2) "xin" and the warning
    // while the heart rate is above the maximum (never without an age). Other states leave all as
    // they are.
    static void ShowHeart(const BTHeartWidgets& heart, const char* noHeartSprite);

    // The music object's source paused, or played on from where it paused (a source switched off
    // stays silent).
    static void PauseMusic(const engine::Ref<engine::GameObject>& music);
    static void ResumeMusic(const engine::Ref<engine::GameObject>& music);

    // The banner shown or hidden, only on change; the lane effect `tx` (when there is one) goes the
    // other way.
    static void ShowBanner(const engine::Ref<engine::GameObject>& banner,
                           const engine::Ref<engine::GameObject>& tx, bool shown);

    BTRunScreen() = delete;
};

}  // namespace rowing
