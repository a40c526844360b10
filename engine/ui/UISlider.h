#pragma once
// A progress bar the user moves: a press or a drag on its collider sets the value from where the
// pointer is along the bar (the rectangle of the widget on the slider's object).

#include "engine/math/Vector2.h"
#include "engine/ui/UIProgressBar.h"

namespace engine {

class UISlider : public UIProgressBar {
public:
    // The value the bar takes for a screen point: its position along the bar, clamped.
    [[nodiscard]] float ValueAt(const Vector2& screenPoint) const;

protected:
    void RegisterMethods(MethodTable& table) override;

    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);
};

}  // namespace engine
