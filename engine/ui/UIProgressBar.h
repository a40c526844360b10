#pragma once
// A bar that shows a value from 0 to 1 on its foreground widget: a filled sprite gets the value as
// its fill amount, any other widget is sized to that part of its full length. Setting a different
// value runs the change list; handlers read the bar from current(). With numberOfSteps above 1 the
// value snaps to that many evenly spaced positions.

#include "engine/core/Ref.h"
#include "engine/ui/EventList.h"

namespace engine {

class UIWidget;

class UIProgressBar : public Component {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    [[nodiscard]] float value() const { return value_; }
    // Clamped to [0, 1] (NaN counts as 0) and snapped to the steps.
    void SetValue(float value);
    [[nodiscard]] int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps) { numberOfSteps_ = steps; }
    [[nodiscard]] FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { fillDirection_ = direction; }
    [[nodiscard]] UIWidget* foreground() const { return foreground_.get(); }
    // The widget at its current size is the full bar.
    void SetForeground(UIWidget* widget);
    [[nodiscard]] EventList& onChange() { return onChange_; }

    [[nodiscard]] static UIProgressBar* current();

protected:
    [[nodiscard]] bool horizontal() const;
    void ShowValue();

private:
    float value_ = 1.f;
    int numberOfSteps_ = 0;
    FillDirection fillDirection_ = FillDirection::LeftToRight;
    Ref<UIWidget> foreground_;
    int fullLength_ = 0;
    EventList onChange_;
};

}  // namespace engine
