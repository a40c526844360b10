#pragma once
// The buttons of the course choice: a side button of the carousel chooses the course it shows, and
// the confirm button loads the course scene for the chosen course.

#include <cstdint>
#include <string>

#include "games/common/SceneButton.h"

namespace course {

class BCButtonSelectIndex : public gamekit::SceneButton {
public:
    bool isAdd = false;      // the direction of the turn it starts
    std::int32_t index = 0;  // the course it shows

    void OnClick() override;
};

class BCButtonSelect : public gamekit::SceneButton {
public:
    std::string className;
    std::string sceneName;

    void OnClick() override;
};

}  // namespace course
