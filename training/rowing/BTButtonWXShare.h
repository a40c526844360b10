#pragma once
// Shares the target run's result: the frame as drawn is read back from the screen, written as
// "BoatTargetShare.png" to the temporary cache (replacing the last one) and handed to the plug-in's
// share call. A second click while a share runs starts another that writes the same file again.
//
// It is the kit's screenshot share (gamekit::CommonButtonWXShare, "BoatClassShare.png") under the
// target run's own file name.

#include <string>

#include "engine/core/Routine.h"
#include "games/common/SceneButton.h"

namespace rowing {

class BTButtonWXShare : public gamekit::SceneButton {
public:
    static constexpr const char* kFileName = "BoatTargetShare.png";

    void OnClick() override { StartRoutine(CaptureScreen()); }
    [[nodiscard]] engine::Routine CaptureScreen();
    // The path the screenshot is written to.
    [[nodiscard]] static std::string SharePath();
};

}  // namespace rowing
