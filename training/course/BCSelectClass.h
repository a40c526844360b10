#pragma once
// The course choice: a vertical carousel of five buttons with the chosen course in the middle.
// Button i shows course (i + index + 3) mod 5, so buttons 0 and 1 show the two courses before the
// chosen one and buttons 3 and 4 the two after it, wrapping. A change of the chosen course plays a
// short turn: every button slides towards its target (posTo/scaleTo when turning to an earlier
// course, posTo1/scaleTo1 to a later one), then all snap back to their resting places, relabelled.
// The chosen course travels to the course scene in `index`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace course {

class BCSelectClass : public engine::Component {
public:
    static constexpr int kButtons = 5;
    static constexpr int kMiddle = 2;

    static inline std::int32_t index = 0;
    std::int32_t lastIndex = kMiddle;
    std::array<std::string, kButtons> className = {"耐力进阶", "高强训练", "基础入门", "增强塑形",
                                                   "耐力燃脂"};
    std::array<engine::Ref<engine::GameObject>, kButtons> btnObjs;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float duration = 0.2f;
    std::array<engine::Vector3, kButtons> posFrom{};
    std::array<engine::Vector3, kButtons> scaleFrom{};
    std::array<engine::Vector3, kButtons> posTo{};
    std::array<engine::Vector3, kButtons> scaleTo{};
    std::array<engine::Vector3, kButtons> posTo1{};
    std::array<engine::Vector3, kButtons> scaleTo1{};
    std::vector<std::string> content;
    float playTime = 0;
    static inline bool isAdd = false;
    bool isChange = false;

    // The course button i shows while `chosen` is in the middle.
    [[nodiscard]] static int CourseOf(int button, int chosen);
    void PlayButtonChange();
    void SetButtonIndex(int id);

    static void ResetToDefaults();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetLabel(int button, const std::string& text) const;
    void SetMiddleSprite(const std::string& sprite) const;
    void Place(int button, const engine::Vector3& position, const engine::Vector3& scale) const;
};

}  // namespace course
