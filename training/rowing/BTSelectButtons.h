#pragma once
// The buttons of the menu's target carousel: the previous and next target, and the value of the
// current target up and down within its bounds (time 5 to 60 minutes in steps of 5, calories 100
// to 1000 in steps of 100, distance 1 to 10 km in steps of 1), written to their value label.

#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "games/common/SceneButton.h"

namespace rowing {

class BTButtonLeft : public gamekit::SceneButton {
public:
    void OnClick() override;
};

class BTButtonRight : public gamekit::SceneButton {
public:
    void OnClick() override;
};

// The value change of one direction; the subclasses say which.
class BTCarouselValueButton : public gamekit::SceneButton {
public:
    engine::Ref<engine::UILabel> labelValue;

    void OnClick() override;

protected:
    [[nodiscard]] virtual bool up() const = 0;
};

class BTButtonAdd : public BTCarouselValueButton {
protected:
    [[nodiscard]] bool up() const override { return true; }
};

class BTButtonCut : public BTCarouselValueButton {
protected:
    [[nodiscard]] bool up() const override { return false; }
};

}  // namespace rowing
