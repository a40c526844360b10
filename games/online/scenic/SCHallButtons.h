#pragma once
// The hall's buttons: one selects a ride scene, the other starts the selected ride once.

#include <cstdint>

#include "app/kit/KelvoButtonBase.h"

namespace scenic {

class SCSelectSceneButton : public KelvoButtonBase {
public:
    std::int32_t sceneID = 0;
    void DoOnClick() override;
};

class SCStartGameButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace scenic
