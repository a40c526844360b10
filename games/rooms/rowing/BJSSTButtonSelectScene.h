#pragma once
// A button of the race select scene: a click records whether the single-player race was chosen
// (BJSSTLoading::isDanRenGame) and loads `sceneName`, the races' loading scene unless set otherwise.

#include <string>

#include "app/kit/KelvoButtonBase.h"

namespace rowingrooms {

class BJSSTButtonSelectScene : public KelvoButtonBase {
public:
    std::string sceneName = "BJSSTLoadingScene";
    bool isDanRenGame = true;

    void DoOnClick() override;
};

}  // namespace rowingrooms
