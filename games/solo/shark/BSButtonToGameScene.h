#pragma once
// A level button of the shark escape's select scene. A click records its level as the one to
// play; once the back end's answer is there it loads `sceneName` (the loading scene) for an open
// level, or shows its `hint` for a closed one. Before the answer a click only records the level.

#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace shark {

class BSButtonToGameScene : public KelvoButtonBase {
public:
    int lockLevel = 0;  // the level of this button
    std::string sceneName;
    engine::Ref<engine::UILabel> hint;

    void DoOnClick() override;
};

}  // namespace shark
