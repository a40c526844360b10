#pragma once
// The menu's three-way target carousel (time, calories, distance; BTGlobal.selectIndex): when the
// index changes, the captions show the new target and its value, and the three pictures turn one
// place towards the direction of the step within `duration`; then they rest again, the side
// pictures showing the neighbouring targets. Nothing outside the menu reads its values.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace rowing {

class BTSelect : public engine::Component {
public:
    engine::Ref<engine::UILabel> labelValue;
    engine::Ref<engine::UILabel> labelTitle;
    engine::Ref<engine::UILabel> labelUnit;
    std::array<std::string, 3> title{"目标时间", "目标卡路里", "目标里程"};
    std::array<std::string, 3> unit{"min", "kcal", "km"};
    std::array<engine::Ref<engine::UISprite>, 3> spriteTable;  // left, middle, right
    std::array<engine::Vector3, 3> spritePosition;
    std::array<engine::Vector3, 3> spriteScale;
    engine::Ref<engine::GameObject> target;  // hidden while the carousel turns
    std::array<std::string, 3> spriteName;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float duration = 0.2f;
    float time = 0;
    bool isMove = false;
    std::int32_t lastIndex = 0;

    // The value of target `index` (0 minutes, 1 kcal, 2 km).
    [[nodiscard]] static float ValueOf(std::int32_t index);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowIndex();
    void Turn();
    void Rest();
};

}  // namespace rowing
