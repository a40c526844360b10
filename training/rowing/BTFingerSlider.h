#pragma once
// The drag detector of the menu's target carousel: a quick drag to the left steps the carousel's
// target forward (BTGlobal.selectIndex + 1, wrapping), to the right backwards. A step needs more
// than `SlidingDistance` of movement from the reference point, which follows the pointer every
// `offsetTime` seconds unless the drag goes on in the direction just stepped; so one drag steps at
// most once until it turns, and a slow or purely vertical drag steps nothing.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace rowing {

class BTFingerSlider : public engine::Component {
public:
    enum class slideVector { nullVector = 0, up = 1, down = 2, left = 3, right = 4 };

    engine::Vector2 touchFirst;
    engine::Vector2 touchSecond;
    slideVector currentVector = slideVector::nullVector;
    float timer = 0;
    float offsetTime = 0.1f;
    float SlidingDistance = 50;

    // The interface layer's pointer events on the carousel's object.
    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);

protected:
    void RegisterMethods(engine::MethodTable& table) override;

private:
    // Steps the carousel once for a drag `v` (reference minus pointer) that goes far enough; false
    // when the drag goes on in the direction just stepped.
    bool Slide(const engine::Vector2& v);
};

}  // namespace rowing
