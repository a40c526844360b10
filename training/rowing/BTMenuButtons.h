#pragma once
// The plan buttons of the target-training menu: a preset plan or one of the user's self-made plans
// becomes the active plan (BTGlobal.targetList and trainingTitle) and the preview page opens in
// place of the menu.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/common/SceneButton.h"

namespace rowing {

// A pick's switch to the preview: `fromPannel` and `fromButton` hidden, `toPannel` and `toButton`
// shown.
class BTPlanPickButton : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> fromPannel;
    engine::Ref<engine::GameObject> toPannel;
    engine::Ref<engine::GameObject> fromButton;
    engine::Ref<engine::GameObject> toButton;

    void OnClick() override;
    // Makes the plan the active one; false when there is no such plan (the preview stays shut).
    virtual bool SetData() = 0;
    void ToStartUI() const;
};

// Three work groups with two relax steps between them, and an estimated duration in minutes:
// 750 m each with 1 minute relax (15.5), 10 minutes with 2 (34), 15 minutes with 4 (53).
class BTButtonTarget : public BTPlanPickButton {
public:
    enum class Type : std::int32_t { Target15 = 0, Target30 = 1, Target60 = 2 };

    Type type = Type::Target15;
    std::string title;  // the plan's display name

    bool SetData() override;
};

// Self-made plan `id` of BTGlobal.targetListSelfStr, read from its plan text.
class BTButtonSelfTarget : public BTPlanPickButton {
public:
    std::int32_t id = 0;

    bool SetData() override;
};

}  // namespace rowing
