#pragma once
// The ski course's screen adaptation: the application's ResizeUI with its full-screen list (the
// objects the course calls `quanpings`: width / 1920, height / 1080) and its uniform list (the
// course's `buyingdongs`: width / 1920 on both axes). It also records where two lists of panels
// stand when the scene starts.

#include <vector>

#include "app/kit/ResizeUI.h"
#include "engine/math/Vector3.h"

namespace ski {

class SKIResizeUI : public ResizeUI {
public:
    Nodes firstPanels;
    Nodes secondPanels;
    std::vector<engine::Vector3> firstPanelPositions;
    std::vector<engine::Vector3> secondPanelPositions;

protected:
    void Start() override;
};

}  // namespace ski
