#pragma once
// Shares a screenshot through the messaging service: the frame as drawn is read back from the
// screen, written as "BoatClassShare.png" to the temporary cache (replacing the last one) and
// handed to the plug-in's share call. Hiding the button's panel ends a share that has not reached
// the plug-in yet.

#include <string>

#include "engine/core/Routine.h"
#include "games/common/SceneButton.h"

namespace gamekit {

class CommonButtonWXShare : public SceneButton {
public:
    static constexpr const char* kFileName = "BoatClassShare.png";

    void OnClick() override;
    // The path the screenshot is written to.
    [[nodiscard]] static std::string SharePath();

private:
    [[nodiscard]] engine::Routine CaptureAndShare();
};

}  // namespace gamekit
